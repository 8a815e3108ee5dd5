#!/usr/bin/env bash
# Under a real X server and window manager (Xvfb and openbox): a click on the
# felt keeps the table where it is among other programs' windows. A window of
# another program that lies below the table stays below it.
#
#   check-stacking.sh PROGRAM
set -euo pipefail
program=${1:?usage: check-stacking.sh PROGRAM}

for tool in Xvfb openbox xdotool xmessage xprop xdpyinfo; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is not installed (scripts/install-deps --tests): stacking not checked"
        exit 77
    fi
done

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

# A display no other run uses: Xvfb takes the first free one and says which.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 300); do
    [[ -s "$work/display" ]] && break
    sleep 0.1
done
[[ -s "$work/display" ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n 1 "$work/display")"
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)

# Waits up to a minute for a command to succeed.
wait_until() {
    for _ in $(seq 600); do
        if "$@" >/dev/null 2>&1; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
wait_until wm_running || fail "openbox did not start"

# A portable copy in a fresh folder: the user's files are never touched.
mkdir -p "$work/copy" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
cp "$program" "$work/copy/kelvane-blackjack"
: >"$work/copy/portable"
HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb \
    "$work/copy/kelvane-blackjack" >"$work/program.log" 2>&1 &
pids+=($!)

window_named() { xdotool search --onlyvisible --name "$1" | head -n 1; }
has_window() { [[ -n "$(window_named "$1")" ]]; }
wait_until has_window '^Kelvane BlackJack$' || fail "no splash window: $(cat "$work/program.log")"
xdotool key --window "$(window_named '^Kelvane BlackJack$')" Return
wait_until has_window '^Kelvane BlackJack .*Decks' || fail "no table window: $(cat "$work/program.log")"
table=$(window_named '^Kelvane BlackJack .*Decks')

xmessage -name otherprogram -geometry 300x100+10+10 "another program" >/dev/null 2>&1 &
pids+=($!)
wait_until has_window '^otherprogram$' || fail "no xmessage window"
other=$(window_named '^otherprogram$')

# Position of a window in the stacking order, bottom first.
stack_place() {
    xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*' | while read -r id; do
        printf '%d\n' "$id"
    done | grep -n -x "$1" | cut -d: -f1
}
table_above_other() { (($(stack_place "$table") > $(stack_place "$other"))); }

xdotool windowactivate --sync "$table"
wait_until table_above_other || fail "the table could not be raised above another program's window"

# The felt's left edge, below the menu bar and clear of cards and chips.
for _ in 1 2 3; do
    xdotool mousemove --window "$table" 30 400 click 1
    # Give the window manager time to act on whatever the click asked for.
    for _ in $(seq 20); do
        table_above_other || fail "a click on the felt put the table below another program's window"
        sleep 0.1
    done
done
echo "the table stays above another program's window after clicks on the felt"

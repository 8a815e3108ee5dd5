#!/usr/bin/env bash
# --help and --version of both programs: exit code 0, the project's version,
# every simulator flag shown with its default, and the trainer's answers given
# without a display.
#
#   check-help.sh KELVANE-SIM KELVANE-BLACKJACK VERSION
set -euo pipefail
sim=${1:?kelvane-sim}
trainer=${2:?kelvane-blackjack}
version=${3:?version}

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The simulator.
out=$("$sim" --version) || fail "kelvane-sim --version exits with $?"
[[ "$out" == "kelvane-sim $version" ]] || fail "kelvane-sim --version says: $out"
help=$("$sim" --help) || fail "kelvane-sim --help exits with $?"
for flag in --rounds --seed --threads --settings --strategy --seats --json --help --version; do
    grep -q -- "$flag\b" <<<"$help" || fail "kelvane-sim --help does not list $flag"
done
# Every option that takes a value names its default: CLI11 shows it in square
# brackets after the type (a range check "[1 - 256]" is no default), or the
# description says "(default: ...)". An option's entry runs from its line to
# the next option's.
entries=$(awk '/^  -/ { if (entry) print entry; entry = $0; next } entry { entry = entry " " $0 } END { if (entry) print entry }' <<<"$help")
while IFS= read -r entry; do
    name=$(grep -oE -- '--[a-z][a-z-]*' <<<"$entry" | head -n 1)
    # A switch (no type such as INT or TEXT after its name) takes no value.
    grep -qE -- "$name [A-Z]" <<<"$entry" || continue
    sed -E 's/\[[^] ]+ - [^] ]+\]//g' <<<"$entry" | grep -qiE '\[[^]]+\]|default' || fail "kelvane-sim --help gives no default for $name: $entry"
done <<<"$entries"
# A switch that changes what the seats do says what they do without it.
table_seats=$(grep -- '--table-seats' <<<"$entries") || fail "kelvane-sim --help does not list --table-seats"
grep -qi 'default' <<<"$table_seats" || fail "kelvane-sim --help gives no default for --table-seats: $table_seats"
"$sim" --no-such-flag >/dev/null 2>&1 && fail "kelvane-sim accepts --no-such-flag"

# The trainer answers --help and --version with no window system at all.
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
out=$("${nodisplay[@]}" "$trainer" --version) || fail "kelvane-blackjack --version exits with $?"
[[ "$out" == "Kelvane BlackJack $version" ]] || fail "kelvane-blackjack --version says: $out"
out=$("${nodisplay[@]}" "$trainer" -v) || fail "kelvane-blackjack -v exits with $?"
[[ "$out" == "Kelvane BlackJack $version" ]] || fail "kelvane-blackjack -v says: $out"
help=$("${nodisplay[@]}" "$trainer" --help) || fail "kelvane-blackjack --help exits with $?"
for word in --help --help-all --version -platform; do
    grep -q -- "$word" <<<"$help" || fail "kelvane-blackjack --help does not mention $word"
done
# Qt's own options beside ours, and single-dash words not read as letters
# (-stylesheet holds no -h, -style no -v).
out=$("${nodisplay[@]}" "$trainer" -platform offscreen -stylesheet none.qss --version) ||
    fail "kelvane-blackjack with Qt options and --version exits with $?"
[[ "$out" == "Kelvane BlackJack $version" ]] || fail "kelvane-blackjack with Qt options says: $out"

# Once Qt has taken its options, what is left must be known: an unknown option
# ends the program with exit code 1 before any window opens (the timeout
# catches a program that starts anyway).
status=0
err=$(QT_QPA_PLATFORM=offscreen timeout 30 "$trainer" --no-such-option 2>&1 >/dev/null) || status=$?
[[ "$status" == 1 ]] || fail "kelvane-blackjack --no-such-option exits with $status"
grep -q "no-such-option" <<<"$err" || fail "kelvane-blackjack --no-such-option does not name it: $err"
# --help-all lists Qt's own options, which only a running Qt knows.
help=$(QT_QPA_PLATFORM=offscreen timeout 30 "$trainer" --help-all) || fail "kelvane-blackjack --help-all exits with $?"
grep -q -- "-platform" <<<"$help" || fail "kelvane-blackjack --help-all does not list -platform"

if ((failures > 0)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "--help and --version of both programs checked"

# Players, opened from the Game menu while the first bet is asked for.
# shellcheck shell=bash
wait_for_window '^Player 1 Bet$' 100 >/dev/null || true
sleep 0.5
# The Game menu and its command, clicked where they lie.
eval "$(xdotool getwindowgeometry --shell "$table")"
xdotool mousemove $((X + 62)) $((Y + 9)) click 1
sleep 0.5
xdotool mousemove $((X + 90)) $((Y + 51)) click 1
wait_for_window '^Players$' 50 >/dev/null || { echo "no Players window" >&2; exit 1; }
sleep 1

# The strategy editor on its play table tab, with a block of cells selected.
# shellcheck shell=bash
wait_for_window '^Player 1 Bet$' 100 >/dev/null || true
sleep 0.5
# Strategy, Edit Strategy: the menu clicked where it lies, then its first item.
eval "$(xdotool getwindowgeometry --shell "$table")"
xdotool mousemove $((X + 120)) $((Y + 9)) click 1
sleep 0.5
xdotool mousemove $((X + 140)) $((Y + 32)) click 1
editor=$(wait_for_window '^Strategy File' 50) || { echo "no strategy editor" >&2; exit 1; }
sleep 0.5
# The second tab, then a block of soft hands: a click and a shift-click.
eval "$(xdotool getwindowgeometry --shell "$editor")"
xdotool mousemove $((X + 170)) $((Y + 12)) click 1
sleep 0.5
xdotool mousemove $((X + 110)) $((Y + 60)) click 1
sleep 0.2
xdotool keydown shift mousemove $((X + 170)) $((Y + 100)) click 1 keyup shift
sleep 1

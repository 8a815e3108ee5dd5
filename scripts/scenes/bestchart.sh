# The strategy editor's play table after "Best Chart for These Rules" under
# early surrender: the cells whose surrender the chart changed are marked.
# shellcheck shell=bash
wait_for_window '^Player 1 Bet$' 100 >/dev/null || true
sleep 0.5
xdotool windowfocus "$table" 2>/dev/null || true
xdotool key alt+t
sleep 0.5
xdotool key e
editor=$(wait_for_window '^Strategy File' 50) || { echo "no strategy editor" >&2; exit 1; }
sleep 0.5
xdotool windowfocus "$editor" 2>/dev/null || true
xdotool key ctrl+Tab
sleep 0.5
# The button at the right of the grid, where it lies in the editor.
eval "$(xdotool getwindowgeometry --shell "$editor")"
xdotool mousemove $((X + 513)) $((Y + 323)) click 1
sleep 3
# The grid's hard totals 12 to 17 in view: its first cell, then down.
xdotool mousemove $((X + 124)) $((Y + 156)) click 1
xdotool key --repeat 12 --delay 20 Down
sleep 1

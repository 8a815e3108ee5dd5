# The strategy editor on its play table tab, with a block of cells selected.
# shellcheck shell=bash
wait_for_window '^Player 1 Bet$' 100 >/dev/null || true
xdotool windowactivate --sync "$table" 2>/dev/null || true
xdotool key --window "$table" alt+t
editor=$(wait_for_window '^Strategy File' 50) || { echo "no strategy editor" >&2; exit 1; }
sleep 0.5
xdotool windowactivate --sync "$editor" 2>/dev/null || true
# The second tab, then a block of soft hands picked with the keyboard.
eval "$(xdotool getwindowgeometry --shell "$editor")"
xdotool mousemove $((X + 170)) $((Y + 12)) click 1
sleep 0.5
xdotool mousemove $((X + 140)) $((Y + 88)) click 1
sleep 0.2
for _ in 1 2; do xdotool key shift+Down; done
xdotool key shift+Right
sleep 1

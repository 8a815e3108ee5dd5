# Progress after two short sessions: seat 1 bets three units and stands
# whatever it holds, Start Game again, two units and the same; then
# Statistics, Progress, and the first of the situations played wrong most
# often picked out.
# shellcheck shell=bash
# shellcheck source=lib/rounds.sh
source "$scenes/lib/rounds.sh"
play_rounds 4 3
wait_for_window '^Player 1 Bet$' 150 >/dev/null || true
xdotool windowactivate --sync "$table" 2>/dev/null || xdotool windowfocus "$table" 2>/dev/null || true
# Game, Start Game: a second session.
xdotool key --window "$table" alt+g
sleep 0.5
xdotool key Return
play_rounds 4 2
wait_for_window '^Player 1 Bet$' 150 >/dev/null || true
xdotool windowactivate --sync "$table" 2>/dev/null || xdotool windowfocus "$table" 2>/dev/null || true
xdotool key --window "$table" alt+a
sleep 0.5
xdotool key p
progress=$(wait_for_window '^Progress$' 50) || { echo "no Progress window" >&2; exit 1; }
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$progress")"
# The first row of the situations' table, just under its heading row.
xdotool mousemove $((X + 200)) $((Y + HEIGHT - 195)) click 1
sleep 1

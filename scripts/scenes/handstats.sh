# Hand Statistics after a few rounds: seat 1 bets two units and stands, the
# computer seats play on; then Statistics, Hand Stats, player 1 and the chart.
# shellcheck shell=bash
# shellcheck source=lib/rounds.sh
source "$scenes/lib/rounds.sh"
play_rounds 5 2
xdotool windowactivate --sync "$table" 2>/dev/null || xdotool windowfocus "$table" 2>/dev/null || true
xdotool key --window "$table" alt+a
sleep 0.5
xdotool key h
stats=$(wait_for_window '^Hand Statistics' 50) || { echo "no Hand Statistics window" >&2; exit 1; }
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$stats")"
xdotool mousemove $((X + 94)) $((Y + 18)) click 1     # player 1
sleep 0.3
xdotool mousemove $((X + 249)) $((Y + 356)) click 1   # Chart >>
sleep 1

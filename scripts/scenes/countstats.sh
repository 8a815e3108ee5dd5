# Count Statistics after a few rounds: seat 1 bets one unit and stands, the
# computer seats play on; then Statistics, Count Stats, player 3 (who bets by
# the count) and the chart.
# shellcheck shell=bash
# shellcheck source=lib/rounds.sh
source "$scenes/lib/rounds.sh"
play_rounds 6 1
xdotool windowactivate --sync "$table" 2>/dev/null || xdotool windowfocus "$table" 2>/dev/null || true
xdotool key --window "$table" alt+a
sleep 0.5
xdotool key c
stats=$(wait_for_window '^Count Statistics$' 50) || { echo "no Count Statistics window" >&2; exit 1; }
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$stats")"
xdotool mousemove $((X + 158)) $((Y + 15)) click 1    # player 3
sleep 0.3
xdotool mousemove $((X + 268)) $((Y + 15)) click 1    # Chart >>
sleep 1

# Betting/Playing Errors after a few rounds in which seat 1 bets three units
# (the ladder mostly says one) and stands whatever it holds; then Statistics,
# Error Stats and the chart.
# shellcheck shell=bash
# shellcheck source=lib/rounds.sh
source "$scenes/lib/rounds.sh"
play_rounds 4 3
wait_for_window '^Player 1 Bet$' 150 >/dev/null || true
xdotool windowactivate --sync "$table" 2>/dev/null || xdotool windowfocus "$table" 2>/dev/null || true
xdotool key --window "$table" alt+a
sleep 0.5
xdotool key e
errors=$(wait_for_window '^Betting/Playing Errors$' 50) || { echo "no errors window" >&2; exit 1; }
sleep 0.5
# Chart >>, the next button after OK, which has the focus.
xdotool windowfocus "$errors" 2>/dev/null || true
xdotool key Tab space
sleep 1

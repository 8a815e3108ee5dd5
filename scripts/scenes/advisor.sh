# The advisor beside the table at the human's first decision: Recommendation,
# Show Advisor while the first bet is asked for, then a bet and the deal.
# shellcheck shell=bash
bet=$(wait_for_window '^Player 1 Bet$' 100) || { echo "no bet dialog" >&2; exit 1; }
xdotool windowactivate --sync "$table" 2>/dev/null || true
# The Recommendation menu, clicked where it lies, and its second command.
eval "$(xdotool getwindowgeometry --shell "$table")"
xdotool mousemove $((X + 283)) $((Y + 9)) click 1
sleep 0.5
xdotool key Down Down Return
sleep 1
xdotool windowactivate --sync "$bet" 2>/dev/null || true
xdotool key 2 Return
# The deal, then the values worked out for the first decision.
sleep 12

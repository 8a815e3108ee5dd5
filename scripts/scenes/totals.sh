# Hand totals: seat 1 bets, the cards are dealt and the picture is taken
# while seat 1 is asked to play, each hand with its total above its top card.
bet=$(wait_for_window '^Player 1 Bet$' 100) || { echo "no bet dialog" >&2; exit 1; }
xdotool windowactivate --sync "$bet" 2>/dev/null || true
xdotool key 1 Return
sleep 5

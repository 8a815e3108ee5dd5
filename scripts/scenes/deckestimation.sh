# Deck estimation over the table: the bet is confirmed so that the table has
# the keyboard again, then Game, Deck Estimation Drill (which ends the waiting
# round); the deck marks are shown and one answer is given.
# shellcheck shell=bash
if bet=$(wait_for_window '^Player 1 Bet$' 50); then
    xdotool windowactivate --sync "$bet" 2>/dev/null || true
    xdotool key Return
fi
sleep 2
xdotool windowfocus "$table" 2>/dev/null || true
xdotool key alt+g
sleep 0.5
xdotool key e
drill=$(wait_for_window '^Deck Estimation$' 50) || { echo "the deck estimation drill did not open" >&2; exit 1; }
sleep 0.5
xdotool windowfocus "$drill" 2>/dev/null || true
xdotool key alt+m
sleep 0.3
# The answer box has the keyboard: three decks, then Return answers.
xdotool key ctrl+a 3 Return
sleep 1

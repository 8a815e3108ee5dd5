# The playing drill over the table: the bet is confirmed so that the table
# has the keyboard again, then Game, Playing Drill, File, Start Drill, and the
# picture once the hand is dealt and waits for an answer.
if bet=$(wait_for_window '^Player 1 Bet$' 50); then
    xdotool windowactivate --sync "$bet" 2>/dev/null || true
    xdotool key Return
fi
sleep 2
xdotool windowfocus "$table" 2>/dev/null || true
xdotool key alt+g
sleep 0.5
xdotool key d
drill=$(wait_for_window '^Playing Drill$' 50) || { echo "the playing drill did not open" >&2; exit 1; }
sleep 0.5
xdotool windowfocus "$drill" 2>/dev/null || true
xdotool key alt+f
sleep 0.5
xdotool key s
# Four cards, each with its sound and a pause.
sleep 2.5

# The counting drill over the table: the bet is confirmed so that the table
# has the keyboard again, then Game, Counting Drill (which ends the waiting
# round), and a few cards dealt with the Hit button's access key.
if bet=$(wait_for_window '^Player 1 Bet$' 50); then
    xdotool windowactivate --sync "$bet" 2>/dev/null || true
    xdotool key Return
fi
sleep 2
xdotool windowfocus "$table" 2>/dev/null || true
xdotool key alt+g
sleep 0.5
xdotool key c
drill=$(wait_for_window '^Counting Drill$' 50) || { echo "the counting drill did not open" >&2; exit 1; }
# The shuffle notice blinks first.
sleep 2.5
xdotool windowfocus "$drill" 2>/dev/null || true
for _ in 1 2 3 4 5; do
    xdotool key alt+h
    sleep 0.4
done
sleep 1

# The counting drill over the table: Game, Counting Drill, then a few cards
# dealt with the Hit button's access key.
sleep 1
xdotool windowactivate --sync "$table" 2>/dev/null || xdotool windowfocus "$table"
xdotool key --window "$table" alt+g
sleep 0.5
xdotool key c
drill=$(wait_for_window '^Counting Drill$' 50) || { echo "the counting drill did not open" >&2; exit 1; }
# The shuffle notice blinks first.
sleep 2.5
xdotool windowactivate --sync "$drill" 2>/dev/null || xdotool windowfocus "$drill"
for _ in 1 2 3 4 5; do
    xdotool key alt+h
    sleep 0.4
done
sleep 1

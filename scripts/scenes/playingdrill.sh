# The playing drill over the table: Game, Playing Drill, File, Start Drill,
# and the picture once the hand is dealt and waits for an answer.
sleep 1
xdotool windowactivate --sync "$table" 2>/dev/null || xdotool windowfocus "$table"
xdotool key --window "$table" alt+g
sleep 0.5
xdotool key d
drill=$(wait_for_window '^Playing Drill$' 50) || { echo "the playing drill did not open" >&2; exit 1; }
sleep 0.5
xdotool windowactivate --sync "$drill" 2>/dev/null || xdotool windowfocus "$drill"
xdotool key alt+f
sleep 0.5
xdotool key s
# Four cards, each with its sound and a pause.
sleep 2.5

# The true count drill over the table: the bet is confirmed so that the table
# has the keyboard again, then Game, True Count Drill (which ends the waiting
# round), and one answer given.
# shellcheck shell=bash
if bet=$(wait_for_window '^Player 1 Bet$' 50); then
    xdotool windowactivate --sync "$bet" 2>/dev/null || true
    xdotool key Return
fi
sleep 2
xdotool windowfocus "$table" 2>/dev/null || true
xdotool key alt+g
sleep 0.5
xdotool key t
drill=$(wait_for_window '^True Count Drill$' 50) || { echo "the true count drill did not open" >&2; exit 1; }
sleep 0.5
xdotool windowfocus "$drill" 2>/dev/null || true
# The answer box has the keyboard: a true count of 2, then Return answers.
xdotool key ctrl+a 2 Return
sleep 1

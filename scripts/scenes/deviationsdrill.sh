# The deviations drill over the table: the bet is confirmed so that the table
# has the keyboard again, then Game, Deviations Drill (which ends the waiting
# round), the running count chosen, and one question answered by its key.
# shellcheck shell=bash
if bet=$(wait_for_window '^Player 1 Bet$' 50); then
    xdotool windowactivate --sync "$bet" 2>/dev/null || true
    xdotool key Return
fi
sleep 2
xdotool windowfocus "$table" 2>/dev/null || true
xdotool key alt+g
sleep 0.5
xdotool key v
drill=$(wait_for_window '^Deviations Drill$' 50) || { echo "the deviations drill did not open" >&2; exit 1; }
sleep 0.5
xdotool windowfocus "$drill" 2>/dev/null || true
# The running count and the decks left, then the answer S (a wrong one is
# as good as a right one here: the verdict names the index either way).
xdotool key alt+c Down
sleep 0.3
xdotool key S
sleep 1

# The strategy editor on its betting strategy tab, the ladder's rows chosen
# as true counts.
# shellcheck shell=bash
wait_for_window '^Player 1 Bet$' 100 >/dev/null || true
sleep 0.5
xdotool windowfocus "$table" 2>/dev/null || true
xdotool key alt+t
sleep 0.5
xdotool key e
editor=$(wait_for_window '^Strategy File' 50) || { echo "no strategy editor" >&2; exit 1; }
sleep 0.5
xdotool windowfocus "$editor" 2>/dev/null || true
sleep 0.5
xdotool key --delay 400 ctrl+Tab ctrl+Tab
sleep 0.3
# Rows are, by its access key; the second choice.
xdotool key alt+r
xdotool key Down
sleep 1

# The strategy editor on its count deviations tab, the shipped index plays
# listed and the second one picked.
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
xdotool key --delay 200 ctrl+Tab ctrl+Tab ctrl+Tab
sleep 0.3
# Index plays, by its access key; the second play.
xdotool key alt+p
xdotool key --delay 100 Down Down
sleep 1

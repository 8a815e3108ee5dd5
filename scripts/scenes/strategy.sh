# The strategy editor on its play table tab, with a block of soft hands
# selected.
# shellcheck shell=bash
wait_for_window '^Player 1 Bet$' 100 >/dev/null || true
sleep 0.5
# Strategy, Edit Strategy, from the keyboard (the menus' places follow the font).
xdotool windowfocus "$table" 2>/dev/null || true
xdotool key alt+t
sleep 0.5
xdotool key e
editor=$(wait_for_window '^Strategy File' 50) || { echo "no strategy editor" >&2; exit 1; }
sleep 0.5
# The second tab, Tab from its strip past Decks, Save, Exit and Load to the
# grid's first cell; then A2 to A9 against 2 to 6, from the keyboard.
xdotool windowfocus "$editor" 2>/dev/null || true
xdotool key ctrl+Tab
sleep 0.5
xdotool key --delay 100 Tab Tab Tab Tab Tab
sleep 0.3
xdotool key --repeat 17 --delay 20 Down
xdotool keydown shift
xdotool key --repeat 7 --delay 20 Down
xdotool key --repeat 4 --delay 20 Right
xdotool keyup shift
sleep 1

# House Rules, opened from the Game menu while the first bet is asked for.
# shellcheck shell=bash
wait_for_window '^Player 1 Bet$' 100 >/dev/null || true
sleep 0.5
# Game, Rules, from the keyboard (the menus' places follow the font).
xdotool windowfocus "$table" 2>/dev/null || true
xdotool key alt+g
sleep 0.5
xdotool key r
wait_for_window '^House Rules$' 50 >/dev/null || { echo "no House Rules window" >&2; exit 1; }
sleep 1

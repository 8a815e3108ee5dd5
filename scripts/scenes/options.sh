# Play Options, opened from the Game menu while the first bet is asked for.
# shellcheck shell=bash
wait_for_window '^Player 1 Bet$' 100 >/dev/null || true
sleep 0.5
# Game, Options, from the keyboard (the menus' places follow the font).
xdotool windowfocus "$table" 2>/dev/null || true
xdotool key alt+g
sleep 0.5
xdotool key o
wait_for_window '^Play Options$' 50 >/dev/null || { echo "no Play Options window" >&2; exit 1; }
sleep 1

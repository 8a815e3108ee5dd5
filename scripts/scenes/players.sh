# Players, opened from the Game menu while the first bet is asked for.
# shellcheck shell=bash
wait_for_window '^Player 1 Bet$' 100 >/dev/null || true
sleep 0.5
# Game, Players, from the keyboard (the menus' places follow the font).
xdotool windowfocus "$table" 2>/dev/null || true
xdotool key alt+g
sleep 0.5
xdotool key p
wait_for_window '^Players$' 50 >/dev/null || { echo "no Players window" >&2; exit 1; }
sleep 1

# Players, opened from the Game menu while the first bet is asked for.
# shellcheck shell=bash
wait_for_window '^Player 1 Bet$' 100 >/dev/null || true
xdotool windowactivate --sync "$table" 2>/dev/null || true
xdotool key --window "$table" alt+g
sleep 0.5
xdotool key p
wait_for_window '^Players$' 50 >/dev/null || { echo "no Players window" >&2; exit 1; }
sleep 1

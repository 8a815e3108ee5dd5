# The action bar offering Surrender under late surrender: seat 1 bets two
# units and the first two cards are dealt.
# shellcheck shell=bash
sleep 2
if bet=$(wait_for_window '^Player 1 Bet$' 50); then
    xdotool windowactivate --sync "$bet" 2>/dev/null || true
    xdotool key 2 Return
fi
sleep 10

# The playing drill dealing the situations due: seat 1 bets one unit and
# stands whatever it holds for a few rounds (the hands it should have hit
# are its mistakes), Start Game begins the next session, in which they are
# due; then Game, Playing Drill, Hands, My Mistakes, File, Start Drill, and
# the picture once the hand is dealt.
# shellcheck shell=bash
# shellcheck source=lib/rounds.sh
source "$scenes/lib/rounds.sh"
play_rounds 5 1
wait_for_window '^Player 1 Bet$' 150 >/dev/null || true
xdotool windowactivate --sync "$table" 2>/dev/null || xdotool windowfocus "$table" 2>/dev/null || true
xdotool key --window "$table" alt+g
sleep 0.5
xdotool key Return
if bet=$(wait_for_window '^Player 1 Bet$' 50); then
    xdotool windowactivate --sync "$bet" 2>/dev/null || true
    xdotool key Return
fi
sleep 2
xdotool windowfocus "$table" 2>/dev/null || true
xdotool key alt+g
sleep 0.5
xdotool key d
drill=$(wait_for_window '^Playing Drill$' 50) || { echo "the playing drill did not open" >&2; exit 1; }
sleep 0.5
xdotool windowfocus "$drill" 2>/dev/null || true
xdotool key alt+h
sleep 0.5
xdotool key y
sleep 0.5
xdotool key alt+f
sleep 0.5
xdotool key s
# Four cards, each with its sound and a pause.
sleep 2.5

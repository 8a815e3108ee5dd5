# Hand Statistics after a few rounds: seat 1 bets two units and stands, the
# computer seats play on; then Statistics, Hand Stats, player 1 and the chart.
# shellcheck shell=bash
play_rounds() {
    local bet insurance
    for _ in $(seq "$1"); do
        bet=$(wait_for_window '^Player 1 Bet$' 150) || return 0
        xdotool windowactivate --sync "$bet" 2>/dev/null || xdotool windowfocus "$bet" 2>/dev/null || true
        xdotool key "$2" Return
        sleep 1
        # Stand (again and again until the table takes it), answering No to
        # insurance, until the next bet is asked for.
        for _ in $(seq 60); do
            if insurance=$(wait_for_window '^Player 1$' 1); then
                eval "$(xdotool getwindowgeometry --shell "$insurance")"
                xdotool mousemove $((X + 131)) $((Y + 134)) click 1
            fi
            wait_for_window '^Player 1 Bet$' 2 >/dev/null && break
            xdotool key --window "$table" s
        done
    done
}
play_rounds 5 2
xdotool windowactivate --sync "$table" 2>/dev/null || xdotool windowfocus "$table" 2>/dev/null || true
xdotool key --window "$table" alt+a
sleep 0.5
xdotool key h
stats=$(wait_for_window '^Hand Statistics' 50) || { echo "no Hand Statistics window" >&2; exit 1; }
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$stats")"
xdotool mousemove $((X + 94)) $((Y + 18)) click 1     # player 1
sleep 0.3
xdotool mousemove $((X + 249)) $((Y + 356)) click 1   # Chart >>
sleep 1

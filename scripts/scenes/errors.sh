# Betting/Playing Errors after a few rounds in which seat 1 bets three units
# (the ladder mostly says one) and stands whatever it holds; then Statistics,
# Error Stats and the chart.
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
play_rounds 4 3
wait_for_window '^Player 1 Bet$' 150 >/dev/null || true
xdotool windowactivate --sync "$table" 2>/dev/null || xdotool windowfocus "$table" 2>/dev/null || true
xdotool key --window "$table" alt+a
sleep 0.5
xdotool key e
errors=$(wait_for_window '^Betting/Playing Errors$' 50) || { echo "no errors window" >&2; exit 1; }
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$errors")"
xdotool mousemove $((X + 376)) $((Y + 264)) click 1   # Chart >>
sleep 1

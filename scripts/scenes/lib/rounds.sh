# Plays rounds at seat 1 for the scenes: play_rounds N KEY bets KEY units and
# stands, answering No to insurance, N times.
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
                xdotool windowfocus "$insurance" 2>/dev/null || true
                xdotool key --window "$insurance" n
            fi
            wait_for_window '^Player 1 Bet$' 2 >/dev/null && break
            xdotool key --window "$table" s
        done
    done
}

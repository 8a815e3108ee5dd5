#pragma once

#include "state/GameState.h"

namespace kelvane {

// The game as the table has finished showing it. The engine plays and
// settles a round at once and the table shows it over seconds; the
// statistics and errors windows read this copy, so that they never show a
// result the table has not shown yet.
class ShownGame {
public:
    // The table shows everything the engine has done so far; `waitingSeat`
    // is the seat whose bet, insurance answer or action the engine waits for
    // (0 for none). The copy's curSeat is the seat the table waits for, or
    // the one it waited for last while it waits for none: the seat whose
    // hands the errors window divides by.
    void CatchUp(const GameState& game, int waitingSeat)
    {
        const int16_t seat = waitingSeat >= 1 && waitingSeat <= kSeats ? static_cast<int16_t>(waitingSeat) : seat_;
        state_ = game;
        seat_ = seat;
        state_.curSeat = seat_;
    }
    const GameState& state() const { return state_; }

private:
    GameState state_;
    int16_t seat_ = 0;
};

} // namespace kelvane

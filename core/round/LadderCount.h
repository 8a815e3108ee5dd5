#pragma once

// The count a strategy's bet ladder is read at.

#include "round/Turn.h"
#include "state/GameState.h"

namespace kelvane {

// PlayCountOf out of line, so that the seats' betting loop stays as lean
// with it as with a ladder of running counts alone.
[[gnu::noinline, gnu::cold]] inline int TrueLadderCountOf(const GameState& gs) { return PlayCountOf(gs); }

// The count the bet ladder's rows are compared with: the running count for
// a ladder of running counts; for a ladder of true counts the count the
// deviations compare (PlayCountOf: the true count at the trainer's
// resolution and rounding, or the running count of an unbalanced count).
// The one lookup the seats betting by the count, the betting tutor, the
// Recommendation, the bet dialog and the round recording all call.
inline int LadderCountOf(const GameState& gs)
{
    return gs.deviations.ladder == LadderCount::True ? TrueLadderCountOf(gs) : gs.runningCount;
}

} // namespace kelvane

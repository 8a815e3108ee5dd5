#pragma once

#include <optional>

#include "drills/DrillDeck.h"
#include "state/Random.h"
#include "progress/ProgressRecords.h"
#include "state/StrategyTables.h"

namespace kelvane {

// Whether a play-table row can be dealt as a two-card hand: hard 5..19 (two
// different cards, no ace), soft A2..A9 and every pair. Hard 2..4 (a lone
// card after a split), hard 20 and 21 (three cards or more, or a pair of
// tens, which is a row of its own) and row 21 as a soft 12 cannot.
bool SituationDealable(int row);

// A hand that deals the situation: two player cards making its row and the
// dealer's up card, judged by the current play table. The cards are chosen at
// random among those that make the row (a hard 12 is 10+2, 9+3, 8+4 or 7+5,
// a ten any of the four ten-cards), in random suits. Nothing when the row
// cannot be dealt as two cards, the up card is not 2..11, or the table's cell
// is not H, S, D or P.
std::optional<DrillHand> SituationHand(const StrategyTables& tables, Situation situation, Random& random);

} // namespace kelvane

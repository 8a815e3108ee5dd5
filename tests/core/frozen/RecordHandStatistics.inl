#pragma once

// Member definitions of the round engine; engine/Engine.cpp compiles them once
// for the scripted and the silent engine.

#include <cmath>

namespace kelvane::frozen {

template <bool kScripted>
void BasicEngine<kScripted>::RecordHandStatistics()
{
    const int s = gs_.curSeat;
    const int64_t bet = gs_.seats[s].bet;
    auto& outcomes = gs_.statistics.outcomeCounts[s];
    // resultFactor is one of -2, -1, 0, 1, 1.5 and 2: twice it is a whole number.
    switch (static_cast<int>(gs_.resultFactor * 2)) {
    case 2:
        ++outcomes[kHandsWon];
        ++outcomes[kSingleWon];
        gs_.handWager = bet;
        gs_.handWon = bet;
        break;
    case 3:
        ++outcomes[kHandsWon];
        ++outcomes[kBlackJack];
        gs_.handWager = bet;
        gs_.handWon = static_cast<int64_t>(std::nearbyint(static_cast<double>(bet) * 1.5));
        break;
    case 4:
        ++outcomes[kHandsWon];
        ++outcomes[kDoubleWon];
        gs_.handWager = 2 * bet;
        gs_.handWon = 2 * bet;
        break;
    case -2:
        ++outcomes[kHandsLost];
        ++outcomes[kSingleLost];
        gs_.handWager = bet;
        gs_.handWon = -bet;
        break;
    case -4:
        ++outcomes[kHandsLost];
        ++outcomes[kDoubleLost];
        gs_.handWager = 2 * bet;
        gs_.handWon = -2 * bet;
        break;
    default:
        ++outcomes[kHandsPushed];
        gs_.handWager = 0;
        gs_.handWon = 0;
        break;
    }
    gs_.seats[s].totalWagered += gs_.handWager;
    const int bucket = CountBucket(gs_.roundStartCount);
    auto& stats = gs_.statistics.countStats[s];
    stats[1][bucket] += 1;
    stats[2][bucket] += gs_.handWager;
    stats[3][bucket] += gs_.handWon;
    // The bankroll chart's history: kept for the table only, never in the
    // simulator's silent engine or with the script switched off.
    if (ui()) {
        const double after = gs_.seats[s].bankroll;
        gs_.statistics.bankrollHistory[s].Record(after - gs_.resultFactor * bet, after);
    }
}

} // namespace kelvane::frozen

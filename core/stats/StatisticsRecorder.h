#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>

#include "round/RoundEvents.h"
#include "state/GameState.h"
#include "state/Statistics.h"

namespace kelvane {

// Counts every settled hand into the statistics: the outcome, the money
// wagered and won by the count the round started at, and each seat's total
// wagered. It listens to the round (RoundEvents.h).
//
// kHistory: whether it also keeps each seat's bankroll history for the
// bankroll chart; it then does so while keepHistory() says so (the table
// keeps it while its script is on). The simulator's recorder keeps none and
// asks nothing.
template <bool kHistory> class BasicStatisticsRecorder {
public:
    explicit BasicStatisticsRecorder(GameState& gs) : gs_(gs) {}

    void KeepHistoryWhile(std::function<bool()> keepHistory) { keepHistory_ = std::move(keepHistory); }

    void On(const event::GameReset&)
    {
        gs_.statistics = Statistics{};
        for (int s = 1; s <= kSeats; ++s) {
            gs_.seats[s].totalWagered = 0;
        }
    }

    void On(const event::IndexPlayed&) { ++gs_.statistics.indexPlays[gs_.curSeat]; }

    void On(const event::HandSettled&)
    {
        const int s = gs_.curSeat;
        const int64_t bet = gs_.seats[s].bet;
        auto& outcomes = gs_.statistics.outcomeCounts[s];
        // resultFactor is one of -2, -1, -0.5 (a surrender), 0, 1, 2 and the
        // blackjack's win (1.5 or 1.2): the result names the last two.
        const int twice = gs_.handResult == Message::HandBlackJack  ? 3
                          : gs_.handResult == Message::HandSurrender ? -1
                                                                     : static_cast<int>(gs_.resultFactor * 2);
        switch (twice) {
        case -1:
            // A surrendered hand is lost, for half its bet.
            ++outcomes[kHandsLost];
            ++gs_.statistics.surrendered[s];
            gs_.statistics.surrenderedLoss[s] += static_cast<double>(bet) / 2;
            gs_.handWager = bet;
            gs_.handWon = static_cast<int64_t>(std::nearbyint(static_cast<double>(bet) * gs_.resultFactor));
            break;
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
            gs_.handWon = static_cast<int64_t>(std::nearbyint(static_cast<double>(bet) * gs_.resultFactor));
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
        if constexpr (kHistory) {
            if (keepHistory_ && keepHistory_()) {
                const double after = gs_.seats[s].bankroll;
                gs_.statistics.bankrollHistory[s].Record(after - gs_.resultFactor * bet, after);
            }
        }
    }

private:
    GameState& gs_;
    std::function<bool()> keepHistory_;
};

using StatisticsRecorder = BasicStatisticsRecorder<true>;
using SilentStatisticsRecorder = BasicStatisticsRecorder<false>;

} // namespace kelvane

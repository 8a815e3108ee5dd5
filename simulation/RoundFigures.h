#pragma once

#include <array>
#include <cstdint>

#include "BankrollFan.h"
#include "rules/TrueCount.h"
#include "state/GameState.h"
#include "risk/RiskFigures.h"

namespace kelvane {

// What the money figures need of every round, gathered by one thread: the
// table's result per round in units and its powers, each seat's result per
// unit bet filed by the true count at the start of the round, and bankroll
// paths of whole trips (with, when asked, the bankroll along each trip for
// a fan chart). Plain sums that merge by addition.
struct RoundFigures {
    Moments rounds;
    std::array<TrueCountTally, kTrueCountRows> trueCounts{};
    TripPaths trips;
    BankrollFan fan;

    void Merge(const RoundFigures& other)
    {
        rounds.Merge(other.rounds);
        for (int r = 0; r < kTrueCountRows; ++r) {
            trueCounts[static_cast<std::size_t>(r)].Merge(other.trueCounts[static_cast<std::size_t>(r)]);
        }
        trips.Merge(other.trips);
        fan.Merge(other.fan);
    }
};

// Files the rounds of one thread's shoe. The true count row of each running
// count and number of decks left is worked out once, so a round costs two
// look-ups (a count beyond the table is worked out on the spot).
class RoundFiguresRecorder {
public:
    RoundFiguresRecorder(const GameState& gs, TrueCountResolution resolution, TrueCountRounding rounding,
                         const std::array<int, kSeats>& occupied, int seats, double tripBankrollDollars,
                         int64_t tripRounds, int fanPoints = 0, int64_t fanTrips = 0)
        : rounding_(rounding)
    {
        const int decks = gs.settings.decks < 1 ? 1 : gs.settings.decks > 8 ? 8 : gs.settings.decks;
        const int cards = decks * 52;
        for (int next = 0; next < static_cast<int>(halfDecksAt_.size()); ++next) {
            halfDecksAt_[static_cast<std::size_t>(next)] =
                static_cast<uint8_t>(HalfDecksLeft(CardsLeftInShoe(cards, next < 1 ? 1 : next, decks), resolution));
        }
        for (int halfDecks = 1; halfDecks < kMostHalfDecks; ++halfDecks) {
            for (int count = -kTableCount; count <= kTableCount; ++count) {
                rowAt_[static_cast<std::size_t>(halfDecks)][static_cast<std::size_t>(count + kTableCount)] =
                    static_cast<uint8_t>(TrueCountRow(TrueCountFor(count, halfDecks, rounding)));
            }
        }
        for (int i = 0; i < seats; ++i) {
            const int s = occupied[static_cast<std::size_t>(i)];
            const double unit = gs.settings.betUnit[s] < 1 ? 1.0 : gs.settings.betUnit[s];
            perUnit_[static_cast<std::size_t>(i)] = 1.0 / unit;
        }
        const double firstUnit = seats > 0 ? 1.0 / perUnit_[0] : 1.0;
        figures.trips = TripPaths(tripBankrollDollars / firstUnit, tripRounds);
        if (fanPoints > 0 && fanTrips > 0) {
            figures.fan = BankrollFan(tripBankrollDollars / firstUnit, tripRounds, fanPoints, fanTrips);
        }
    }

    // After a round, in three steps so that the caller's own loop over the
    // seats serves: the row of the round's true count, each seat's result
    // (returned in units), then the round's result in units.
    TrueCountTally& Row(const GameState& gs)
    {
        const auto next = static_cast<unsigned>(gs.roundStartNextCard);
        const int halfDecks = halfDecksAt_[next < halfDecksAt_.size() ? next : 0];
        const int count = gs.roundStartCount;
        const auto column = static_cast<unsigned>(count + kTableCount);
        const int row = column <= 2 * kTableCount ? rowAt_[static_cast<std::size_t>(halfDecks)][column]
                                                  : TrueCountRow(TrueCountFor(count, halfDecks, rounding_));
        return figures.trueCounts[static_cast<std::size_t>(row)];
    }
    double Seat(TrueCountTally& row, int seatIndex, double net, double bet)
    {
        const double perUnit = perUnit_[static_cast<std::size_t>(seatIndex)];
        row.Add(net / bet, bet * perUnit);
        return net * perUnit;
    }
    void EndRound(double units)
    {
        figures.rounds.Add(units);
        if (figures.trips.on()) {
            figures.trips.Add(units);
            if (figures.fan.on()) {
                figures.fan.Add(units);
            }
        }
    }

    RoundFigures figures;

private:
    // Eight decks are sixteen half decks.
    static constexpr int kMostHalfDecks = 17;
    static constexpr int kTableCount = 256;
    std::array<uint8_t, kShoeCapacity + 2> halfDecksAt_{};
    std::array<std::array<uint8_t, 2 * kTableCount + 1>, kMostHalfDecks> rowAt_{};
    TrueCountRounding rounding_;
    std::array<double, kSeats> perUnit_{};
};

} // namespace kelvane

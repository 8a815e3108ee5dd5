#pragma once

// The house rules, options and seat mixes the engine's long checks play
// through (the referee and the side-by-side checks).

#include <cstdint>
#include <random>
#include <sstream>
#include <string>

#include "TableFixture.h"
#include "strategy/StrategyFile.h"

namespace kelvane::testing {

// One combination of house rules, options and seats.
struct TableMix {
    Settings settings;
    StrategyTables strategy;
    bool seatsKeepRules = false;
    std::string name;
};

// Index i picks every rule, option and seat mix in turn; consecutive indexes
// differ in the house rules first, so a short run covers them all.
inline TableMix Combination(int64_t i, std::mt19937_64& rng)
{
    TableMix t;
    Settings& s = t.settings;
    s = TestSettings();
    int64_t k = i;
    const int doubling = static_cast<int>(k % 4); // any two, 9-11, 10-11, none
    k /= 4;
    s.doubleAny2 = doubling == 0;
    s.double9to11 = doubling == 1;
    s.double10to11 = doubling == 2;
    s.splitOnce = static_cast<int16_t>(k % 2);
    s.splitMultiple = static_cast<int16_t>(1 - s.splitOnce);
    k /= 2;
    s.doubleAfterSplit = static_cast<int16_t>(k % 2);
    k /= 2;
    s.dealerHitsSoft17 = static_cast<int16_t>(k % 2);
    k /= 2;
    s.insuranceOffered = static_cast<int16_t>(k % 2);
    k /= 2;
    s.handsDown = static_cast<int16_t>(k % 2);
    k /= 2;
    // Seats: empty, human, computer betting flat, computer betting by the count.
    int mix = static_cast<int>(k % 64);
    k /= 64;
    for (int seat = 1; seat <= kSeats; ++seat) {
        const int kind = mix % 4;
        mix /= 4;
        s.seatType[seat] = kind == 0 ? SeatKind::None : (kind == 1 ? SeatKind::Human : SeatKind::Computer);
        s.betStrategy[seat] = static_cast<int16_t>(kind == 3 ? 1 : 0);
        s.betUnit[seat] = static_cast<int16_t>(1 + rng() % 50);
    }
    // The computer seats play their table as it says, or within the rules.
    t.seatsKeepRules = k % 2 != 0;
    k /= 2;
    s.decks = static_cast<int16_t>(1 + (i + k) % 8);
    s.penetration = std::to_string(50 + 5 * ((i / 7) % 7)) + "%";

    t.strategy = DefaultStrategy();
    if (i % 3 == 2) {
        // A hand-edited table: any letter anywhere, and cells the play does
        // not know, so that computer seats split non-pairs, double three
        // cards and meet unknown advice.
        static const char* const kCells[] = {"H", "S", "D", "P", "H", "S", "X", ""};
        for (int up = 2; up <= 11; ++up) {
            for (int row = kFirstPlayRow; row <= kLastPlayRow; ++row) {
                t.strategy.playStrategy[up][row] = kCells[rng() % 8];
            }
        }
    }
    std::ostringstream name;
    name << "combination " << i << ": decks " << s.decks << " " << s.penetration << " double "
         << (doubling == 0   ? "any2"
             : doubling == 1 ? "9-11"
             : doubling == 2 ? "10-11"
                             : "none")
         << " split " << (s.splitOnce != 0 ? "once" : "multiple") << " DAS " << s.doubleAfterSplit << " H17 "
         << s.dealerHitsSoft17 << " insurance " << s.insuranceOffered << " hands-down " << s.handsDown << " seats "
         << static_cast<int>(s.seatType[1]) << static_cast<int>(s.seatType[2]) << static_cast<int>(s.seatType[3]) << " count-bets " << s.betStrategy[1] << s.betStrategy[2]
         << s.betStrategy[3] << (i % 3 == 2 ? " edited table" : " basic table")
         << (t.seatsKeepRules ? ", seats keep the rules" : "");
    t.name = name.str();
    return t;
}

constexpr int64_t kCombinations = 4 * 2 * 2 * 2 * 2 * 2 * 64 * 2; // rules x hands-down x seat mixes x seat play

} // namespace kelvane::testing

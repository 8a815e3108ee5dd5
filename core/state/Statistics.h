#pragma once

#include <array>
#include <cstdint>

#include "state/BankrollHistory.h"

namespace kelvane {

constexpr int kOutcomes = 8;
constexpr int kCountBuckets = 14;

// Outcome rows of the hand statistics.
enum Outcome : int {
    kHandsWon = 0,
    kSingleWon = 1,
    kBlackJack = 2,
    kDoubleWon = 3,
    kHandsLost = 4,
    kSingleLost = 5,
    kDoubleLost = 6,
    kHandsPushed = 7,
};

// Per-seat hand and count statistics; seats 1..3. Sums are 64-bit so that a
// long game or simulation never wraps.
struct Statistics {
    std::array<std::array<int64_t, kOutcomes>, 4> outcomeCounts{}; // [seat][outcome]
    // countStats[seat][measure 1..3][bucket]: hands, dollars wagered, dollars won.
    std::array<std::array<std::array<int64_t, kCountBuckets>, 4>, 4> countStats{};
    // Each seat's bankroll after every settled hand, while the table's script
    // is on (the simulator keeps none).
    std::array<BankrollHistory, 4> bankrollHistory{};
    // Hands surrendered (also counted among the hands lost) and the dollars
    // they gave up, exact.
    std::array<int64_t, 4> surrendered{};
    std::array<double, 4> surrenderedLoss{};
    // Decisions of a seat playing by the count where an index changed the
    // play: a deviation taken in place of the play table's advice, or
    // insurance taken at the insurance index.
    std::array<int64_t, 4> indexPlays{};
};

// Bucket 0..13 of a running count taken at the start of a round.
constexpr int CountBucket(int count)
{
    if (count <= -10) return 0;
    if (count >= 11) return 13;
    if (count <= 0) return (count + 11) / 2; // -9,-8 -> 1 ... -1,0 -> 5
    if (count <= 4) return count + 5;        // 1..4 -> 6..9
    return (count + 15) / 2;                 // 5,6 -> 10; 7,8 -> 11; 9,10 -> 12
}

// Row label of a bucket as the count statistics show it.
const char* CountBucketLabel(int bucket);

} // namespace kelvane

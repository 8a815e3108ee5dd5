#pragma once

#include <cstdint>

#include "rules/HandKind.h"

namespace kelvane {

// Whether a deviation holds at or above its index, or below it.
enum class CountDirection : uint8_t { AtOrAbove, Below };

// An index play: with the hand against the up card, when the count is at or
// above (or below) the index, play the action instead of the play table's
// advice: 'H', 'S', 'D', 'P' or 'R' (surrender).
struct Deviation {
    HandKind kind = HandKind::Hard;
    int hand = 0;   // hard total 5..20, soft total 13..20 or the pair's card 2..11
    int upCard = 2; // 2..11
    CountDirection direction = CountDirection::AtOrAbove;
    int index = 0;
    char action = 'S';

    bool operator==(const Deviation&) const = default;
};

// A hand that basic strategy surrenders against the up card whenever
// surrender is allowed, whatever the count.
struct SurrenderEntry {
    HandKind kind = HandKind::Hard;
    int hand = 0;
    int upCard = 10;

    bool operator==(const SurrenderEntry&) const = default;
};

// The play-table row a deviation's hand reads (PlayTableRow's numbering):
// hard totals 5..20 their own, soft 13..20 rows 22..29, pairs rows 30..39.
constexpr int DeviationRow(HandKind kind, int hand)
{
    switch (kind) {
    case HandKind::Hard:
        return hand;
    case HandKind::Soft:
        return hand + 9;
    case HandKind::Pair:
        return hand + 28;
    }
    return 0;
}

// Whether the count meets the deviation's condition.
constexpr bool DeviationHolds(CountDirection direction, int index, int count)
{
    return direction == CountDirection::AtOrAbove ? count >= index : count < index;
}

// The hands a deviation may name, by kind: the rows of the play table a
// hand of two cards or more can be played from.
constexpr bool DeviationHandValid(HandKind kind, int hand)
{
    switch (kind) {
    case HandKind::Hard:
        return hand >= 5 && hand <= 20;
    case HandKind::Soft:
        return hand >= 13 && hand <= 20;
    case HandKind::Pair:
        return hand >= 2 && hand <= 11;
    }
    return false;
}

// The actions a deviation may take: split only for a pair.
constexpr bool DeviationActionValid(HandKind kind, char action)
{
    return action == 'H' || action == 'S' || action == 'D' || action == 'R' ||
           (action == 'P' && kind == HandKind::Pair);
}

} // namespace kelvane

#pragma once

#include <cstdint>

namespace kelvane {

// The most hands a seat can hold: two splits.
constexpr int kMostSeatHands = 3;

// The doubling rule of the house.
enum class DoubleRule : uint8_t { AnyTwo, NineToEleven, TenToEleven, Never };

// The rule the settings' three doubling switches choose: the first one set,
// in this order; none set allows no double.
constexpr DoubleRule DoubleRuleOf(bool anyTwo, bool nineToEleven, bool tenToEleven)
{
    return anyTwo         ? DoubleRule::AnyTwo
           : nineToEleven ? DoubleRule::NineToEleven
           : tenToEleven  ? DoubleRule::TenToEleven
                          : DoubleRule::Never;
}

// Whether the doubling rule allows a two-card hand whose total counts an Ace
// as 11 (a pair of Aces totals 22): a soft hand never doubles under 9-11 or
// 10-11.
constexpr bool DoubleRuleAllows(DoubleRule rule, int twoCardTotal)
{
    switch (rule) {
    case DoubleRule::AnyTwo:
        return true;
    case DoubleRule::NineToEleven:
        return twoCardTotal > 8 && twoCardTotal < 12;
    case DoubleRule::TenToEleven:
        return twoCardTotal >= 10 && twoCardTotal <= 11;
    case DoubleRule::Never:
        return false;
    }
    return false;
}

// The house rules that say which actions a hand may take.
struct PlayRules {
    DoubleRule doubling = DoubleRule::AnyTwo;
    bool doubleAfterSplit = true;
    int maxHands = kMostSeatHands; // 2: split once; 3: up to three hands
};

// Most hands the splitting rule allows a seat.
constexpr int MaxHandsOf(bool splitOnce)
{
    return splitOnce ? 2 : kMostSeatHands;
}

// A hand at its next action.
struct TurnHand {
    int total = 0;     // best total: an Ace counts 11 while that stays within 21 (A,A is a soft 12)
    bool soft = false; // an Ace counts 11 in the total
    int cards = 0;     // cards held; 1 for a hand just split
    int pairCard = 0;  // the value of two equal cards, else 0
    int seatHands = 1; // hands the seat holds

    // The total the doubling rule reads: every Ace 11.
    constexpr int TotalWithAcesEleven() const { return pairCard == 11 ? 22 : total; }
};

constexpr bool DoubleAllowed(const TurnHand& hand, const PlayRules& rules)
{
    return hand.cards == 2 && (hand.seatHands == 1 || rules.doubleAfterSplit) &&
           DoubleRuleAllows(rules.doubling, hand.TotalWithAcesEleven());
}

constexpr bool SplitAllowed(const TurnHand& hand, const PlayRules& rules)
{
    return hand.pairCard != 0 && hand.seatHands < rules.maxHands && hand.seatHands < kMostSeatHands;
}

// The play table's row for the hand: a pair's row (30..39), a soft total's
// (22..29 for soft 13..20) or the total's (2..21; rows 2..11 also hold the
// single card of a hand just split). 0 for a soft 12, which has no row.
constexpr int PlayTableRow(const TurnHand& hand)
{
    if (hand.pairCard != 0) {
        return hand.pairCard + 28;
    }
    if (hand.soft && hand.total != 21) {
        return hand.total == 12 ? 0 : hand.total + 9;
    }
    return hand.total;
}

// A play-table cell as advice: a "D" for a hand of other than two cards is
// an "H"; every other cell is its own advice.
constexpr char TableAdvice(char cell, int cards)
{
    return cell == 'D' && cards != 2 ? 'H' : cell;
}

} // namespace kelvane

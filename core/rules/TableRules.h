#pragma once

#include <cstdint>

#include "rules/HandRules.h"

namespace kelvane {

// Whether a hand may give up half its bet: never, after the dealer has
// looked under a ten or an Ace and found no blackjack (late), or before that
// look (early; against a 2..9 there is no look, so early and late are one).
enum class SurrenderRule : uint8_t { None, Late, Early };

// What a blackjack pays: 3 to 2 or 6 to 5.
enum class BlackjackPayout : uint8_t { ThreeToTwo, SixToFive };

// A blackjack's win in bets.
constexpr double BlackjackWin(BlackjackPayout payout)
{
    return payout == BlackjackPayout::SixToFive ? 1.2 : 1.5;
}

// A hand may surrender on its first two cards, before the seat has split,
// when the rule allows surrender at all.
constexpr bool SurrenderAllowed(const TurnHand& hand, SurrenderRule rule)
{
    return rule != SurrenderRule::None && hand.cards == 2 && hand.seatHands == 1;
}

// Early surrender against a ten or an Ace comes before the dealer's look.
constexpr bool SurrenderBeforePeek(SurrenderRule rule, int upCard)
{
    return rule == SurrenderRule::Early && (upCard == 10 || upCard == 11);
}

// The words the options file and the simulator use: "none", "late", "early";
// "3:2", "6:5".
const char* SurrenderKey(SurrenderRule rule);
const char* PayoutKey(BlackjackPayout payout);

} // namespace kelvane

#pragma once

#include <array>

#include "analysis/ShoeComposition.h"

namespace kelvane {

// Where the dealer's hand ends.
enum class DealerEnd { Seventeen, Eighteen, Nineteen, Twenty, TwentyOne, Bust, Blackjack };
constexpr int kDealerEnds = 7;

// Probabilities of the dealer's final hand, indexed by DealerEnd.
using DealerOdds = std::array<double, kDealerEnds>;

// The dealer's final-total probabilities for an up card (2..11) drawing the
// hole card and every later card from the shoe, exact for the composition
// (the up card is no longer in it). The dealer draws to 17 and, when
// hitsSoft17, on a soft 17 too; two cards of 21 are a blackjack.
//
// afterPeek: the dealer has looked under a ten or an Ace and found no
// blackjack, so the odds are conditioned on that (the blackjack entry is 0).
// Up cards 2..9 are never looked under and cannot make a blackjack.
//
// Throws AnalysisError when the shoe is empty, or runs out before the dealer
// can finish on some order of the cards.
DealerOdds ComputeDealerOdds(const ShoeComposition& shoe, int upCard, bool hitsSoft17, bool afterPeek);

// The same odds, worked out by following the dealer's draws card by card
// (ComputeDealerOdds works from the sets of cards he can draw, and follows
// the draws only for a shoe so short that he may run out).
DealerOdds DealerOddsByDraws(const ShoeComposition& shoe, int upCard, bool hitsSoft17, bool afterPeek);

// The probability that the hole card makes a blackjack with the up card.
double DealerBlackjackChance(const ShoeComposition& shoe, int upCard);

} // namespace kelvane

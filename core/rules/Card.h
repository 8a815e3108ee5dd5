#pragma once

#include <cstdint>

namespace kelvane {

// A card id is suit block x 13 + rank (1..52); blocks are clubs, diamonds,
// hearts, spades and rank 1 is the Ace, 11..13 the court cards.
constexpr int kCardBack = 100;

constexpr int CardRank(int cardId) { return (cardId - 1) % 13 + 1; }
constexpr int CardSuitBlock(int cardId) { return (cardId - 1) / 13; }
constexpr int CardValue(int cardId)
{
    const int rank = CardRank(cardId);
    return rank == 1 ? 11 : (rank > 10 ? 10 : rank);
}
constexpr int CardPicture(int cardId) { return 100 + cardId; }

} // namespace kelvane

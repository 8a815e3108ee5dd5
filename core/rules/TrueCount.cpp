#include "rules/TrueCount.h"

#include <algorithm>


namespace kelvane {

namespace {

constexpr int kCardsPerHalfDeck = 26;

// a / b rounded down, for b > 0.
int64_t FloorDiv(int64_t a, int64_t b)
{
    const int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

} // namespace

int HalfDecksLeft(int cardsLeft, TrueCountResolution resolution)
{
    // Steps of one half deck (26 cards) or of two; a card count halfway
    // between two steps goes up.
    const int step = resolution == TrueCountResolution::FullDeck ? 2 : 1;
    const int stepCards = step * kCardsPerHalfDeck;
    const int cards = std::max(cardsLeft, 0);
    const int steps = (2 * cards + stepCards) / (2 * stepCards);
    return std::max(steps, 1) * step;
}

int RoundQuotient(int64_t numerator, int64_t denominator, TrueCountRounding rounding)
{
    switch (rounding) {
    case TrueCountRounding::Floor:
        return static_cast<int>(FloorDiv(numerator, denominator));
    case TrueCountRounding::Truncate:
        return static_cast<int>(numerator / denominator);
    case TrueCountRounding::Nearest: {
        // Halves away from zero: |n| / d rounded half up, then the sign back.
        const int64_t magnitude = numerator < 0 ? -numerator : numerator;
        const int64_t rounded = (2 * magnitude + denominator) / (2 * denominator);
        return static_cast<int>(numerator < 0 ? -rounded : rounded);
    }
    }
    return 0;
}

int TrueCountFor(int runningCount, int halfDecksLeft, TrueCountRounding rounding)
{
    // count / (halfDecks / 2) = 2 * count / halfDecks.
    return RoundQuotient(2 * static_cast<int64_t>(runningCount), std::max(halfDecksLeft, 1), rounding);
}

int CardsLeftInShoe(int shoeSize, int nextCard, int decks)
{
    if (shoeSize <= 0) {
        return std::max(decks, 1) * 52;
    }
    return std::clamp(shoeSize - nextCard + 1, 0, shoeSize);
}

std::string SignedCountText(int count)
{
    return count > 0 ? "+" + std::to_string(count) : std::to_string(count);
}

std::string TrueCountCaptionText(int trueCount) { return "  True: " + SignedCountText(trueCount); }

std::string HalfDecksText(int halfDecks)
{
    std::string text = std::to_string(halfDecks / 2);
    if (halfDecks % 2 != 0) {
        text += ".5";
    }
    return text;
}

const char* ResolutionKey(TrueCountResolution resolution)
{
    return resolution == TrueCountResolution::FullDeck ? "full" : "half";
}

const char* RoundingKey(TrueCountRounding rounding)
{
    switch (rounding) {
    case TrueCountRounding::Floor:
        return "floor";
    case TrueCountRounding::Truncate:
        return "truncate";
    case TrueCountRounding::Nearest:
        return "nearest";
    }
    return "floor";
}

} // namespace kelvane

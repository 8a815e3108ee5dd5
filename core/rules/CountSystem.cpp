#include "rules/CountSystem.h"

#include <algorithm>

namespace kelvane {

namespace {

// Values for the cards 2..9, ten, Ace.
constexpr std::array<int16_t, 12> Values(int two, int three, int four, int five, int six, int seven, int eight,
                                         int nine, int ten, int ace)
{
    return {0,
            0,
            static_cast<int16_t>(two),
            static_cast<int16_t>(three),
            static_cast<int16_t>(four),
            static_cast<int16_t>(five),
            static_cast<int16_t>(six),
            static_cast<int16_t>(seven),
            static_cast<int16_t>(eight),
            static_cast<int16_t>(nine),
            static_cast<int16_t>(ten),
            static_cast<int16_t>(ace)};
}

constexpr std::array<CountSystem, 7> kPresets{{
    {"Hi-Lo", Values(1, 1, 1, 1, 1, 0, 0, 0, -1, -1), 1},
    {"KO", Values(1, 1, 1, 1, 1, 1, 0, 0, -1, -1), 1},
    {"Hi-Opt I", Values(0, 1, 1, 1, 1, 0, 0, 0, -1, 0), 1},
    {"Hi-Opt II", Values(1, 1, 2, 2, 1, 1, 0, 0, -2, 0), 1},
    {"Omega II", Values(1, 1, 2, 2, 2, 1, 0, -1, -2, 0), 1},
    {"Zen", Values(1, 1, 2, 2, 2, 1, 0, 0, -2, -1), 1},
    // +0.5, +1, +1, +1.5, +1, +0.5, 0, -0.5, -1, -1, doubled.
    {"Wong Halves", Values(1, 2, 2, 3, 2, 1, 0, -1, -2, -2), 2},
}};

} // namespace

std::span<const CountSystem> CountSystemPresets()
{
    return kPresets;
}

int DeckSum(const std::array<int16_t, 12>& values)
{
    int sum = 0;
    for (int card = 2; card <= 11; ++card) {
        sum += values[card] * (card == 10 ? 16 : 4);
    }
    return sum;
}

int InitialRunningCount(const std::array<int16_t, 12>& values, int decks)
{
    return -DeckSum(values) * (std::max(decks, 1) - 1);
}

int ComparedCount(int runningCount, int cardsLeft, bool balanced, int scale, TrueCountResolution resolution,
                  TrueCountRounding rounding)
{
    if (!balanced) {
        return runningCount;
    }
    // count / (halfDecks / 2) / scale, rounded once.
    return RoundQuotient(2 * static_cast<int64_t>(runningCount),
                         static_cast<int64_t>(HalfDecksLeft(cardsLeft, resolution)) * std::max(scale, 1), rounding);
}

} // namespace kelvane

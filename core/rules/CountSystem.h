#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "rules/TrueCount.h"

namespace kelvane {

// A card-counting system: the value added to the running count for each
// card value (index 2..11; 10 stands for every ten-valued card), and how
// its count is compared with indexes.
struct CountSystem {
    std::string_view name;
    std::array<int16_t, 12> values{};
    // The values are whole numbers this many times the system's published
    // ones (Wong Halves' halves doubled); the true count is divided back.
    int scale = 1;
};

// The systems offered, in the order a list shows them: Hi-Lo, KO, Hi-Opt I,
// Hi-Opt II, Omega II, Zen, Wong Halves.
std::span<const CountSystem> CountSystemPresets();

// The sum of the values over one deck (four cards of each value, sixteen
// tens): 0 for a balanced count.
int DeckSum(const std::array<int16_t, 12>& values);

// A count is balanced when a whole deck sums to zero; an unbalanced one
// (KO) is compared as a running count.
inline bool IsBalanced(const std::array<int16_t, 12>& values)
{
    return DeckSum(values) == 0;
}

// The running count at the shuffle: 0 for a balanced count; for an
// unbalanced one, minus the deck sum for every deck past the first, so that
// the whole shoe ends at one deck's sum (KO: 4 - 4 x decks, ending at +4).
int InitialRunningCount(const std::array<int16_t, 12>& values, int decks);

// The count a deviation or a bet ladder is compared with: the running count
// for an unbalanced system; for a balanced one the true count at the
// trainer's resolution and rounding, divided by the system's scale.
int ComparedCount(int runningCount, int cardsLeft, bool balanced, int scale, TrueCountResolution resolution,
                  TrueCountRounding rounding);

} // namespace kelvane

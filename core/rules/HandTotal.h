#pragma once

#include <span>
#include <string>

namespace kelvane {

// The soft-total rule, for every hand the program counts: a hand whose
// cards add up to `hard` with every Ace as 1 counts one Ace as 11 when it
// holds one and that keeps it at 21 or less. The total it counts, and
// whether an Ace counts 11 in it (a soft hand).
constexpr bool IsSoftTotal(int hard, bool ace) { return ace && hard + 10 <= 21; }
constexpr int TotalOf(int hard, bool ace) { return IsSoftTotal(hard, ace) ? hard + 10 : hard; }

// The total of a hand of card values (2..10, Ace 11). `hard` counts every
// Ace as 1; `soft` counts one Ace as 11 when that keeps the hand at 21 or
// less (TotalOf), and equals `hard` otherwise.
struct HandTotal {
    int hard = 0;
    int soft = 0;
    bool IsSoft() const { return soft != hard; }
    bool operator==(const HandTotal&) const = default;
};

HandTotal TotalOfValues(std::span<const int> values);

// How the table shows a total: "17", or a soft total as "7 / 17". A soft 21
// is shown as "21" alone: nothing is left to decide.
std::string HandTotalText(const HandTotal& total);

} // namespace kelvane

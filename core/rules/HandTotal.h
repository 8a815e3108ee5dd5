#pragma once

#include <span>
#include <string>

namespace kelvane {

// The total of a hand of card values (2..10, Ace 11). `hard` counts every
// Ace as 1; `soft` counts one Ace as 11 when that keeps the hand at 21 or
// less, and equals `hard` otherwise.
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

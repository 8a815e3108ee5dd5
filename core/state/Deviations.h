#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/Deviation.h"

namespace kelvane {

// A strategy's count-driven play beside its play table: the index plays (in
// the order they are checked: the first that holds decides), the insurance
// index (take insurance, or even money, at or above it; none: never) and the
// hands basic strategy surrenders. Empty: the play table alone.
struct Deviations {
    std::vector<Deviation> plays;
    std::optional<int> insuranceIndex;
    std::vector<SurrenderEntry> surrenders;
    // The count system the strategy's count values were picked as (empty:
    // values of the user's own) and the factor its values were multiplied
    // by to make them whole (Wong Halves: 2); the count compared is divided
    // back by it. Neither changes which action is played.
    std::string countSystem;
    int countScale = 1;

    [[nodiscard]] bool Empty() const { return plays.empty() && !insuranceIndex && surrenders.empty(); }
    bool operator==(const Deviations&) const = default;
};

} // namespace kelvane

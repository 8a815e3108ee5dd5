#pragma once

#include <optional>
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

    [[nodiscard]] bool Empty() const { return plays.empty() && !insuranceIndex && surrenders.empty(); }
    bool operator==(const Deviations&) const = default;
};

} // namespace kelvane

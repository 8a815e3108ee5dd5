#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/Deviation.h"

namespace kelvane {

// What the rows of a strategy's bet ladder count: running counts (the
// default, as every strategy before the choice) or true counts.
enum class LadderCount : uint8_t { Running, True };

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
    // Which count the bet ladder's rows are (kept here, beside the strategy
    // file, so that the file stays as it is).
    LadderCount ladder = LadderCount::Running;

    [[nodiscard]] bool Empty() const { return plays.empty() && !insuranceIndex && surrenders.empty(); }
    bool operator==(const Deviations&) const = default;
};

} // namespace kelvane

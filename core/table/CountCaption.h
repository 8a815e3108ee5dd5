#pragma once

#include <optional>
#include <string>

namespace kelvane {

struct TrainerOptions;

// What the caption adds after the running count: the true count of that
// count and the cards then left, when the options ask for it and the count
// is shown; empty otherwise.
std::string TrueCountCaptionPart(const TrainerOptions& options, bool showCount, int runningCount, int cardsLeft);
// The same true count as a number, for the caption's message; none when the
// caption shows no true count.
std::optional<int> CaptionTrueCount(const TrainerOptions& options, bool showCount, int runningCount, int cardsLeft);

} // namespace kelvane

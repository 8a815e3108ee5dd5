#pragma once

#include <string>

namespace kelvane {

struct TrainerOptions;

// What the caption adds after the running count: the true count of that
// count and the cards then left, when the options ask for it and the count
// is shown; empty otherwise.
std::string TrueCountCaptionPart(const TrainerOptions& options, bool showCount, int runningCount, int cardsLeft);

} // namespace kelvane

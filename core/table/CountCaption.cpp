#include "table/CountCaption.h"

#include "rules/TrueCount.h"
#include "state/TrainerOptions.h"

namespace kelvane {

std::optional<int> CaptionTrueCount(const TrainerOptions& options, bool showCount, int runningCount, int cardsLeft)
{
    if (!options.showTrueCount || !showCount) {
        return std::nullopt;
    }
    return TrueCount(runningCount, cardsLeft, options.trueCountResolution, options.trueCountRounding);
}

std::string TrueCountCaptionPart(const TrainerOptions& options, bool showCount, int runningCount, int cardsLeft)
{
    const auto trueCount = CaptionTrueCount(options, showCount, runningCount, cardsLeft);
    return trueCount ? TrueCountCaptionText(*trueCount) : std::string();
}

} // namespace kelvane

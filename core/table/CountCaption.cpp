#include "table/CountCaption.h"

#include "rules/TrueCount.h"
#include "state/TrainerOptions.h"

namespace kelvane {

std::string TrueCountCaptionPart(const TrainerOptions& options, bool showCount, int runningCount, int cardsLeft)
{
    if (!options.showTrueCount || !showCount) {
        return {};
    }
    return TrueCountCaptionText(
        TrueCount(runningCount, cardsLeft, options.trueCountResolution, options.trueCountRounding));
}

} // namespace kelvane

#include "state/Statistics.h"

namespace kelvane {

const char* CountBucketLabel(int bucket)
{
    static constexpr std::array<const char*, kCountBuckets> kLabels{
        "<=-10", "<=- 8", "<=- 6", "<=- 4", "<=- 2", "<=  0", "<=+1",
        "<=+2",  "<=+3",  "<=+4",  "<=+6",  "<=+8",  "<=+10", ">  +10"};
    if (bucket < 0 || bucket >= kCountBuckets) {
        return "";
    }
    return kLabels[bucket];
}

} // namespace kelvane

#include "drills/DrillTable.h"

#include <cstdio>

namespace kelvane {

std::string FormatDrillClock(int64_t milliseconds)
{
    if (milliseconds < 0) {
        milliseconds = 0;
    }
    const int64_t hundredths = milliseconds / 10;
    const int64_t minutes = hundredths / 6000;
    const int64_t seconds = hundredths / 100 % 60;
    char text[40];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(minutes),
                  static_cast<long long>(seconds), static_cast<long long>(hundredths % 100));
    return text;
}

} // namespace kelvane

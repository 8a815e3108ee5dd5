#include "progress/Leitner.h"

#include <algorithm>

namespace kelvane {

int LeitnerBoxAfter(int box, bool right)
{
    if (!right) {
        return 1;
    }
    return std::min(std::max(box, 1) + 1, kLeitnerTopBox);
}

int LeitnerIntervalSessions(int box)
{
    return 1 << (std::clamp(box, 1, kLeitnerTopBox) - 1);
}

bool LeitnerDue(int box, int64_t lastAnsweredSession, int64_t currentSession)
{
    return currentSession - lastAnsweredSession >= LeitnerIntervalSessions(box);
}

} // namespace kelvane

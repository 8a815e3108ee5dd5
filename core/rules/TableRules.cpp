#include "rules/TableRules.h"

namespace kelvane {

const char* SurrenderKey(SurrenderRule rule)
{
    switch (rule) {
    case SurrenderRule::None:
        return "none";
    case SurrenderRule::Late:
        return "late";
    case SurrenderRule::Early:
        return "early";
    }
    return "none";
}

const char* PayoutKey(BlackjackPayout payout)
{
    return payout == BlackjackPayout::SixToFive ? "6:5" : "3:2";
}

} // namespace kelvane

#include "rules/HandTotal.h"

namespace kelvane {

HandTotal TotalOfValues(std::span<const int> values)
{
    HandTotal total;
    bool ace = false;
    for (const int value : values) {
        const bool isAce = value == 11 || value == 1;
        ace = ace || isAce;
        total.hard += isAce ? 1 : value;
    }
    total.soft = TotalOf(total.hard, ace);
    return total;
}

std::string HandTotalText(const HandTotal& total)
{
    if (total.IsSoft() && total.soft < 21) {
        return std::to_string(total.hard) + " / " + std::to_string(total.soft);
    }
    return std::to_string(total.soft);
}

} // namespace kelvane

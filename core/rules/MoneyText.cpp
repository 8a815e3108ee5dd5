#include "rules/MoneyText.h"

#include <charconv>

namespace kelvane {

std::string FormatReal(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, result.ptr};
}

std::string FormatMoney(double amount) { return "$" + FormatReal(amount); }

} // namespace kelvane

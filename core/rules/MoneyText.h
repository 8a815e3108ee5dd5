#pragma once

#include <string>

namespace kelvane {

// "$" followed by the amount, with a fraction only when there is one
// ("$1022.5", "$-15").
std::string FormatMoney(double amount);
// Shortest decimal form of a real (3, 1.5, 0.4, -37.5).
std::string FormatReal(double value);

} // namespace kelvane

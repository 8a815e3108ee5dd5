#include "settings/SettingsValidation.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <system_error>

namespace kelvane {

namespace {

// Longer texts are refused before any conversion: no accepted value needs them.
constexpr std::size_t kMaxDigits = 12;

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())) != 0) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0) {
        text.remove_suffix(1);
    }
    return text;
}

bool AllDigits(std::string_view text)
{
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) {
            return false;
        }
    }
    return true;
}

// A whole number written with digits only, within [min, max].
std::optional<int64_t> WholeNumber(std::string_view text, int64_t min, int64_t max)
{
    if (!AllDigits(text) || text.size() > kMaxDigits) {
        return std::nullopt;
    }
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

// Digits with at most one decimal point and at least one digit, such as "2",
// "2.5", ".5" or "2.".
bool PlainDecimal(std::string_view text)
{
    if (text.empty() || text.size() > kMaxDigits) {
        return false;
    }
    int points = 0;
    int digits = 0;
    for (char c : text) {
        if (c == '.') {
            ++points;
        } else if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
            ++digits;
        } else {
            return false;
        }
    }
    return points <= 1 && digits > 0;
}

double DecimalValue(std::string_view text)
{
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string_view WithoutDollar(std::string_view text)
{
    text = Trimmed(text);
    if (!text.empty() && text.front() == '$') {
        text.remove_prefix(1);
    }
    return text;
}

} // namespace

std::optional<int16_t> ParseDecks(std::string_view text)
{
    const auto value = WholeNumber(Trimmed(text), kMinDecks, kMaxDecks);
    if (!value) {
        return std::nullopt;
    }
    return static_cast<int16_t>(*value);
}

std::optional<std::string> ParsePenetration(std::string_view text)
{
    text = Trimmed(text);
    if (text.size() < 2 || text.back() != '%') {
        return std::nullopt;
    }
    text.remove_suffix(1);
    // The shoe reads the first two characters as the percentage, so the
    // number is kept to exactly two digits.
    if (text.size() != 2) {
        return std::nullopt;
    }
    const auto value = WholeNumber(text, kMinPenetration, kMaxPenetration);
    if (!value) {
        return std::nullopt;
    }
    return std::to_string(*value) + "%";
}

std::optional<double> ParseDelay(std::string_view text)
{
    text = Trimmed(text);
    if (!PlainDecimal(text)) {
        return std::nullopt;
    }
    const double value = DecimalValue(text);
    if (value < 0 || value > kMaxDelayTenths) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> ParseBankroll(std::string_view text)
{
    const auto value = WholeNumber(WithoutDollar(text), 1, kMaxBankroll);
    if (!value) {
        return std::nullopt;
    }
    return static_cast<double>(*value);
}

std::optional<int16_t> ParseBetUnit(std::string_view text)
{
    const auto value = WholeNumber(WithoutDollar(text), 1, kMaxBetUnit);
    if (!value) {
        return std::nullopt;
    }
    return static_cast<int16_t>(*value);
}

std::optional<int16_t> ParseTableNumber(std::string_view text, int min, int max)
{
    text = Trimmed(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (!PlainDecimal(text)) {
        return std::nullopt;
    }
    // The default rounding mode rounds halves to the even neighbour.
    double value = std::nearbyint(DecimalValue(text));
    if (negative) {
        value = -value;
    }
    if (value < min || value > max) {
        return std::nullopt;
    }
    return static_cast<int16_t>(value);
}

Text RefusalText(const Text& box, Message accepted) { return Text(Message::Refusal, {box, accepted}); }

} // namespace kelvane

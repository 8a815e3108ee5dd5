#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvane {

// The boxes of the settings dialogs and of the strategy editor take typed
// text. Each reader below answers the value the text stands for, or nothing
// when the box does not hold what it accepts; blanks around the text are
// ignored. The k...Accepted texts say in words what a box accepts.

inline constexpr int kMinDecks = 1;
inline constexpr int kMaxDecks = 8;
inline constexpr int kMinPenetration = 50;
inline constexpr int kMaxPenetration = 95;
inline constexpr double kMaxDelayTenths = 100;
inline constexpr int64_t kMaxBankroll = 1'000'000'000;
inline constexpr int kMaxBetUnit = 32767;

inline constexpr std::string_view kDecksAccepted = "a whole number of decks from 1 to 8";
inline constexpr std::string_view kPenetrationAccepted = "a whole number from 50 to 95 followed by \"%\", such as 75%";
inline constexpr std::string_view kDelayAccepted = "a number of tenths of a second from 0 to 100, such as 2.5";
inline constexpr std::string_view kBankrollAccepted = "a whole number of dollars from $1 to $1000000000";
inline constexpr std::string_view kBetUnitAccepted = "a whole number of dollars from $1 to $32767";

// Decks in the shoe, 1..8.
std::optional<int16_t> ParseDecks(std::string_view text);
// A penetration such as "75%"; answers it written plainly ("075 %" is not
// accepted, " 75% " gives "75%").
std::optional<std::string> ParsePenetration(std::string_view text);
// A pause in tenths of a second, 0..100, written with digits and at most one
// decimal point.
std::optional<double> ParseDelay(std::string_view text);
// A starting bankroll in whole dollars, 1..1,000,000,000, with or without a
// leading "$".
std::optional<double> ParseBankroll(std::string_view text);
// A bet unit in whole dollars, 1..32767, with or without a leading "$".
std::optional<int16_t> ParseBetUnit(std::string_view text);

// A number of the strategy tables: digits with an optional sign and decimal
// point, rounded to the nearest whole number with halves to even ("2.5" is 2,
// "3.5" is 4), then kept only when it lies within [min, max].
std::optional<int16_t> ParseTableNumber(std::string_view text, int min = INT16_MIN, int max = INT16_MAX);

// "Decks: please enter a whole number of decks from 1 to 8."
std::string RefusalText(std::string_view box, std::string_view accepted);

} // namespace kelvane

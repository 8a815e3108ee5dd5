#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "text/Messages.h"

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

// What each box accepts, in words.
inline constexpr Message kDecksAccepted = Message::AcceptedDecks;
inline constexpr Message kPenetrationAccepted = Message::AcceptedPenetration;
inline constexpr Message kDelayAccepted = Message::AcceptedDelay;
inline constexpr Message kBankrollAccepted = Message::AcceptedBankroll;
inline constexpr Message kBetUnitAccepted = Message::AcceptedBetUnit;
// A strategy table's number: bet units (at least 1) or any other number.
constexpr Message TableNumberAccepted(int min)
{
    return min > 0 ? Message::AcceptedUnits : Message::AcceptedTableNumber;
}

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
Text RefusalText(const Text& box, Message accepted);

} // namespace kelvane

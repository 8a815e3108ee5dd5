#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "state/Statistics.h"
#include "text/Messages.h"

namespace kelvane {

struct GameState;

// The figures of the statistics and errors windows as the windows show them.

// The whole part (rounded toward minus infinity) of part / whole * 100,
// followed by "%"; "0%" when whole is 0. A loss of 12.5 percent is "-13%".
std::string PercentText(int64_t part, int64_t whole);
// The same for an amount of money, which moves in halves of a dollar.
std::string PercentText(double part, int64_t whole);
// part / whole * 100 as a real, 0 when whole is 0 (for the charts).
double Percent(double part, double whole);
// "$" followed by the amount, a minus sign after the "$" ("$-40").
std::string DollarText(int64_t amount);

// Row labels of the hand statistics ("Hands Won", "Single", ...).
Text OutcomeLabel(int outcome);
// Whether an outcome row is indented under "Hands Won" or "Hands Lost".
bool IsOutcomeSubRow(int outcome);

// The Hand Statistics window for one player.
struct HandStatsTexts {
    Text title; // "Hand Statistics    Player:2"
    std::array<std::string, kOutcomes> numbers;
    std::array<std::string, kOutcomes> percents;
    std::string totalHands;
};
HandStatsTexts HandStatsFor(const GameState& gs, int player);

// One row of the Count Statistics window.
struct CountStatsRow {
    std::string hands;
    std::string wagered;
    std::string won;
    std::string percent;
    bool operator==(const CountStatsRow&) const = default;
};
struct CountStatsTexts {
    std::array<CountStatsRow, kCountBuckets> buckets;
    // From the bankroll: insurance and exact blackjack payouts included.
    CountStatsRow total;
};
CountStatsTexts CountStatsFor(const GameState& gs, int player);

// The errors window: counts of all seats together, percentages of the hands
// of the seat the round is on ("0%" when no seat is). Playing errors are the
// basic-strategy ones; index errors are kept apart.
struct ErrorStatsTexts {
    std::string bettingTotal;
    std::string playingTotal;
    std::string bettingPercent;
    std::string playingPercent;
    std::string indexTotal;
    std::string indexPercent;
};
ErrorStatsTexts ErrorStatsFor(const GameState& gs);

// The count chart: one bar per count range.
struct CountBar {
    std::string label;  // the row label, "<=+1"
    int64_t hands = 0;  // hands recorded in the range
    double percent = 0; // dollars won per dollar wagered, in percent
    std::string percentText;
};
std::array<CountBar, kCountBuckets> CountBarsFor(const GameState& gs, int player);

// The errors chart: errors per 100 hands of the human seats so far.
struct ErrorRates {
    int64_t hands = 0;
    double betting = 0;
    double playing = 0; // basic-strategy errors
    double index = 0;   // index errors
};
ErrorRates ErrorRatesFor(const GameState& gs);

} // namespace kelvane

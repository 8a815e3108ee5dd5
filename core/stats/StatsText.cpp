#include "stats/StatsText.h"

#include <cmath>
#include <limits>

#include "rules/MoneyText.h"
#include "state/GameState.h"

namespace kelvane {

namespace {

constexpr int64_t kExactLimit = std::numeric_limits<int64_t>::max() / 200;

bool ValidSeat(int seat)
{
    return seat >= 1 && seat <= kSeats;
}

std::string PercentOf(long double value)
{
    return std::to_string(static_cast<int64_t>(std::floor(value))) + "%";
}

} // namespace

std::string PercentText(int64_t part, int64_t whole)
{
    if (whole == 0) {
        return "0%";
    }
    if (whole < 0) {
        part = -part;
        whole = -whole;
    }
    if (part > kExactLimit || part < -kExactLimit) {
        return PercentOf(static_cast<long double>(part) * 100 / whole);
    }
    // Exactly, in whole numbers: 29 of 100 is 29%, not the 28.999... of a
    // division in binary fractions.
    const int64_t scaled = part * 100;
    int64_t quotient = scaled / whole;
    if (scaled % whole != 0 && scaled < 0) {
        --quotient;
    }
    return std::to_string(quotient) + "%";
}

std::string PercentText(double part, int64_t whole)
{
    if (whole == 0 || !std::isfinite(part)) {
        return "0%";
    }
    const double twice = part * 2;
    if (twice == std::floor(twice) && std::fabs(twice) < 9e15 && whole < kExactLimit && whole > -kExactLimit) {
        return PercentText(static_cast<int64_t>(twice), whole * 2);
    }
    return PercentOf(static_cast<long double>(part) * 100 / whole);
}

double Percent(double part, double whole)
{
    return whole == 0 ? 0 : part / whole * 100;
}

std::string DollarText(int64_t amount)
{
    return "$" + std::to_string(amount);
}

Text OutcomeLabel(int outcome)
{
    static constexpr std::array<Message, kOutcomes> kLabels{
        Message::StatsHandsWon,  Message::StatsSingle, Message::StatsBlackJack,  Message::StatsDoubleDown,
        Message::StatsHandsLost, Message::StatsSingle, Message::StatsDoubleDown, Message::StatsHandsPushed};
    if (outcome < 0 || outcome >= kOutcomes) {
        return Text();
    }
    return kLabels[outcome];
}

bool IsOutcomeSubRow(int outcome)
{
    return outcome == kSingleWon || outcome == kBlackJack || outcome == kDoubleWon || outcome == kSingleLost ||
           outcome == kDoubleLost;
}

HandStatsTexts HandStatsFor(const GameState& gs, int player)
{
    HandStatsTexts texts;
    texts.title = Text(Message::StatsTitle, {std::to_string(player)});
    if (!ValidSeat(player)) {
        texts.numbers.fill("0");
        texts.percents.fill("0%");
        texts.totalHands = "0";
        return texts;
    }
    const int64_t hands = gs.seats[player].handsPlayed;
    const auto& counts = gs.statistics.outcomeCounts[player];
    for (int k = 0; k < kOutcomes; ++k) {
        texts.numbers[k] = std::to_string(counts[k]);
        texts.percents[k] = PercentText(counts[k], hands);
    }
    texts.totalHands = std::to_string(hands);
    return texts;
}

CountStatsTexts CountStatsFor(const GameState& gs, int player)
{
    CountStatsTexts texts;
    if (!ValidSeat(player)) {
        texts.buckets.fill({"0", "$0", "$0", "0%"});
        texts.total = {"0", "$0", "$0", "0%"};
        return texts;
    }
    const auto& stats = gs.statistics.countStats[player];
    for (int b = 0; b < kCountBuckets; ++b) {
        texts.buckets[b] = {std::to_string(stats[1][b]), DollarText(stats[2][b]), DollarText(stats[3][b]),
                            PercentText(stats[3][b], stats[2][b])};
    }
    const Seat& seat = gs.seats[player];
    const double result = seat.bankroll - gs.settings.startBankroll[player];
    texts.total = {std::to_string(seat.handsPlayed), DollarText(seat.totalWagered), FormatMoney(result),
                   PercentText(result, seat.totalWagered)};
    return texts;
}

ErrorStatsTexts ErrorStatsFor(const GameState& gs)
{
    // Before any game or drill no seat is current: there are no hands to
    // divide by, and both percentages read "0%".
    const int64_t hands = ValidSeat(gs.curSeat) ? gs.seats[gs.curSeat].handsPlayed : 0;
    return {std::to_string(gs.bettingErrors), std::to_string(gs.playingErrors),
            PercentText(static_cast<int64_t>(gs.bettingErrors), hands),
            PercentText(static_cast<int64_t>(gs.playingErrors), hands), std::to_string(gs.indexErrors),
            PercentText(static_cast<int64_t>(gs.indexErrors), hands)};
}

std::array<CountBar, kCountBuckets> CountBarsFor(const GameState& gs, int player)
{
    std::array<CountBar, kCountBuckets> bars;
    for (int b = 0; b < kCountBuckets; ++b) {
        bars[b].label = CountBucketLabel(b);
        if (ValidSeat(player)) {
            const auto& stats = gs.statistics.countStats[player];
            bars[b].hands = stats[1][b];
            bars[b].percent = Percent(static_cast<double>(stats[3][b]), static_cast<double>(stats[2][b]));
            bars[b].percentText = PercentText(stats[3][b], stats[2][b]);
        } else {
            bars[b].percentText = "0%";
        }
    }
    return bars;
}

ErrorRates ErrorRatesFor(const GameState& gs)
{
    ErrorRates rates;
    for (int s = 1; s <= kSeats; ++s) {
        if (gs.settings.seatType[s] == SeatKind::Human) {
            rates.hands += gs.seats[s].handsPlayed;
        }
    }
    const auto hands = static_cast<double>(rates.hands);
    rates.betting = Percent(static_cast<double>(gs.bettingErrors), hands);
    rates.playing = Percent(static_cast<double>(gs.playingErrors), hands);
    rates.index = Percent(static_cast<double>(gs.indexErrors), hands);
    return rates;
}

} // namespace kelvane

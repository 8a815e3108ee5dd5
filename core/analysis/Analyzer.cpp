#include "analysis/Analyzer.h"

#include <string>

#include "analysis/HandEvaluator.h"

namespace kelvane {

namespace {

PlayerNode NodeOf(const DecisionHand& hand)
{
    PlayerNode node;
    node.hands = hand.seatHands;
    for (size_t i = 0; i < hand.cards.size(); ++i) {
        const int value = hand.cards[i];
        if (i == 0) {
            node.hard = value == 11 ? 1 : value;
            node.ace = value == 11;
            node.cards = 1;
        } else {
            node = node.With(value);
        }
    }
    return node;
}

bool ChartSurrenders(std::span<const SurrenderEntry> surrenders, const PlayerNode& node, int up)
{
    const int row = PlayTableRow(node.Turn());
    for (const SurrenderEntry& entry : surrenders) {
        if (entry.upCard == up && DeviationRow(entry.kind, entry.hand) == row) {
            return true;
        }
    }
    return false;
}

double RoundValue(const AnalysisRules& rules, const StrategyTables* chart, SeatPlay seatPlay,
                  const ShoeComposition& shoe, std::span<const SurrenderEntry> surrenders)
{
    const double blackjackWin = BlackjackWin(rules.blackjackPays);
    const bool mayGiveUp = rules.surrender != SurrenderRule::None;
    const int total = shoe.Total();
    if (total == 0) {
        throw AnalysisError(Message::AnalysisShoeEmpty);
    }
    if (total < 4) {
        throw AnalysisError(Text(Message::AnalysisShoeTooFewForRound, {std::to_string(total)}));
    }
    double value = 0;
    for (int up = 2; up <= 11; ++up) {
        if (shoe.counts[up] == 0) {
            continue;
        }
        const double upChance = static_cast<double>(shoe.counts[up]) / total;
        ShoeComposition rest = shoe;
        rest.Remove(up);
        HandEvaluator evaluator(rules, up, rest, chart != nullptr ? Policy::Chart : Policy::Best, chart, seatPlay);
        for (int first = 2; first <= 11; ++first) {
            if (evaluator.counts()[first] == 0) {
                continue;
            }
            const double firstChance = static_cast<double>(evaluator.counts()[first]) / evaluator.left();
            evaluator.Remove(first);
            for (int second = first; second <= 11; ++second) {
                if (evaluator.counts()[second] == 0) {
                    continue;
                }
                // Both orders of two different cards.
                const double chance = upChance * firstChance * (first == second ? 1 : 2) *
                                      static_cast<double>(evaluator.counts()[second]) / evaluator.left();
                evaluator.Remove(second);
                const double blackjack = evaluator.BlackjackChance();
                if (first + second == 21) {
                    // Paid as the rules say unless the dealer has one too (a push).
                    value += chance * blackjackWin * (1 - blackjack);
                } else {
                    PlayerNode node;
                    node.hard = first == 11 ? 1 : first;
                    node.ace = first == 11;
                    node.cards = 1;
                    node = node.With(second);
                    // Played out: the dealer's blackjack takes the bet first.
                    const double played = evaluator.Value(node) - blackjack;
                    // Given up: half the bet, and the whole bet to a dealer's
                    // blackjack unless surrender comes before his look.
                    const double givenUp =
                        SurrenderBeforePeek(rules.surrender, up) ? -0.5 : -0.5 * (1 - blackjack) - blackjack;
                    const bool givesUp =
                        mayGiveUp && (chart == nullptr ? givenUp > played : ChartSurrenders(surrenders, node, up));
                    value += chance * (givesUp ? givenUp : played);
                }
                evaluator.Restore(second);
            }
            evaluator.Restore(first);
        }
    }
    return value;
}

} // namespace

std::optional<double> ActionValues::Value(char letter) const
{
    switch (letter) {
    case 'S':
        return stand;
    case 'H':
        return hit;
    case 'D':
        return doubleDown;
    case 'P':
        return split;
    case 'R':
        return surrender;
    default:
        return std::nullopt;
    }
}

ActionValues AnalyzeDecision(const AnalysisRules& rules, const DecisionHand& hand, int upCard,
                             const ShoeComposition& known)
{
    if (hand.cards.empty() || hand.cards.size() > 21) {
        throw AnalysisError(Message::AnalysisHandCards);
    }
    for (int value : hand.cards) {
        if (value < 2 || value > 11) {
            throw AnalysisError(Text(Message::AnalysisCardValue, {std::to_string(value)}));
        }
    }
    if (hand.seatHands < 1 || hand.seatHands > 3) {
        throw AnalysisError(Message::AnalysisSeatHands);
    }
    const PlayerNode node = NodeOf(hand);
    if (node.Total() > 21) {
        throw AnalysisError(Message::AnalysisHandOver21);
    }
    HandEvaluator evaluator(rules, upCard, known, Policy::Best);
    const double noBlackjack = 1 - evaluator.BlackjackChance();
    if (noBlackjack <= 0) {
        throw AnalysisError(Message::AnalysisAllBlackjack);
    }
    ActionValues values;
    values.stand = evaluator.Stand(node) / noBlackjack;
    values.hit = evaluator.Hit(node) / noBlackjack;
    values.best = values.hit > values.stand ? 'H' : 'S';
    double bestValue = std::max(values.hit, values.stand);
    if (evaluator.DoubleAllowed(node)) {
        values.doubleDown = evaluator.Double(node) / noBlackjack;
        if (*values.doubleDown > bestValue) {
            bestValue = *values.doubleDown;
            values.best = 'D';
        }
    }
    if (evaluator.SplitAllowed(node)) {
        // Last: a shoe too short for the split hands to be sure of finishing
        // leaves the split without a value (and the evaluator unusable).
        try {
            values.split = evaluator.Split(node) / noBlackjack;
        } catch (const AnalysisError&) {
            values.split.reset();
        }
        if (values.split && *values.split > bestValue) {
            bestValue = *values.split;
            values.best = 'P';
        }
    }
    if (SurrenderAllowed(node.Turn(), rules.surrender)) {
        values.surrender = -0.5;
        if (SurrenderBeforePeek(rules.surrender, upCard)) {
            // Each action before the look: the dealer's blackjack takes the
            // bet, and only the bet, before any of them is played.
            const double bj = 1 - noBlackjack;
            const auto before = [bj](double after) { return after * (1 - bj) - bj; };
            values.beforePeek = true;
            values.stand = before(values.stand);
            values.hit = before(values.hit);
            if (values.doubleDown) {
                values.doubleDown = before(*values.doubleDown);
            }
            if (values.split) {
                values.split = before(*values.split);
            }
            bestValue = before(bestValue);
        }
        if (*values.surrender > bestValue) {
            values.best = 'R';
        }
    }
    return values;
}

std::optional<double> PriceOfAction(const ActionValues& values, char letter)
{
    const std::optional<double> taken = values.Value(letter);
    if (!taken) {
        return std::nullopt;
    }
    return values.BestValue() - *taken;
}

double ChartRoundValue(const AnalysisRules& rules, const StrategyTables& chart, SeatPlay seatPlay,
                       const ShoeComposition& shoe, std::span<const SurrenderEntry> surrenders)
{
    return RoundValue(rules, &chart, seatPlay, shoe, surrenders);
}

double BestRoundValue(const AnalysisRules& rules, const ShoeComposition& shoe)
{
    return RoundValue(rules, nullptr, SeatPlay::KeepHouseRules, shoe, {});
}

std::array<DealerOdds, 12> DealerOddsByUpCard(const ShoeComposition& shoe, bool hitsSoft17)
{
    std::array<DealerOdds, 12> table{};
    for (int up = 2; up <= 11; ++up) {
        ShoeComposition rest = shoe;
        if (!rest.Remove(up)) {
            continue;
        }
        table[up] = ComputeDealerOdds(rest, up, hitsSoft17, true);
    }
    return table;
}

} // namespace kelvane

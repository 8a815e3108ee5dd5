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

double RoundValue(const AnalysisRules& rules, const StrategyTables* chart, SeatPlay seatPlay,
                  const ShoeComposition& shoe)
{
    const int total = shoe.Total();
    if (total == 0) {
        throw AnalysisError("the shoe holds no cards");
    }
    if (total < 4) {
        throw AnalysisError("the shoe's " + std::to_string(total) + " cards are too few to deal a round");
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
                    // Paid 3 to 2 unless the dealer has one too (a push).
                    value += chance * 1.5 * (1 - blackjack);
                } else {
                    PlayerNode node;
                    node.hard = first == 11 ? 1 : first;
                    node.ace = first == 11;
                    node.cards = 1;
                    node = node.With(second);
                    value += chance * (evaluator.Value(node) - blackjack);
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
    default:
        return std::nullopt;
    }
}

ActionValues AnalyzeDecision(const AnalysisRules& rules, const DecisionHand& hand, int upCard,
                             const ShoeComposition& known)
{
    if (hand.cards.empty() || hand.cards.size() > 21) {
        throw AnalysisError("a hand at a decision holds 1 to 21 cards");
    }
    for (int value : hand.cards) {
        if (value < 2 || value > 11) {
            throw AnalysisError("card values run from 2 to 11, not " + std::to_string(value));
        }
    }
    if (hand.seatHands < 1 || hand.seatHands > 3) {
        throw AnalysisError("a seat holds 1 to 3 hands");
    }
    const PlayerNode node = NodeOf(hand);
    if (node.Total() > 21) {
        throw AnalysisError("the hand is already over 21");
    }
    HandEvaluator evaluator(rules, upCard, known, Policy::Best);
    const double noBlackjack = 1 - evaluator.BlackjackChance();
    if (noBlackjack <= 0) {
        throw AnalysisError("every card left would give the dealer a blackjack");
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
            values.best = 'P';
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
                       const ShoeComposition& shoe)
{
    return RoundValue(rules, &chart, seatPlay, shoe);
}

double BestRoundValue(const AnalysisRules& rules, const ShoeComposition& shoe)
{
    return RoundValue(rules, nullptr, SeatPlay::KeepHouseRules, shoe);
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

#include "analysis/HandEvaluator.h"

#include <algorithm>
#include <string>

namespace kelvane {

PlayerNode PlayerNode::With(int value) const
{
    PlayerNode next = *this;
    next.hard += value == 11 ? 1 : value;
    next.ace = ace || value == 11;
    next.pair = 0;
    if (cards == 1) {
        const int first = ace ? 11 : hard;
        next.pair = first == value ? value : 0;
    }
    next.cards = cards + 1;
    return next;
}

HandEvaluator::HandEvaluator(const AnalysisRules& rules, int upCard, const ShoeComposition& shoe, Policy policy,
                             const StrategyTables* chart)
    : rules_(rules), up_(upCard), policy_(chart != nullptr ? policy : Policy::Best), chart_(chart),
      dealer_(std::clamp(upCard, 2, 11), rules.dealerHitsSoft17, shoe.counts)
{
    if (upCard < 2 || upCard > 11) {
        throw AnalysisError("the dealer's up card must be a value from 2 to 11, not " + std::to_string(upCard));
    }
    for (int v = 2; v <= 11; ++v) {
        counts_[v] = std::max(0, shoe.counts[v]);
        left_ += counts_[v];
    }
    startLeft_ = left_;
    if (left_ == 0) {
        throw AnalysisError("the shoe holds no cards");
    }
    values_.reserve(8192);
}

void HandEvaluator::NeedCards() const
{
    if (left_ == 0) {
        throw AnalysisError("the shoe's " + std::to_string(startLeft_) +
                            " cards are too few: a hand can run out of cards before the round is finished");
    }
}

void HandEvaluator::Remove(int value)
{
    if (counts_[value] == 0) {
        throw AnalysisError("the shoe holds no card of value " + std::to_string(value) + " to take out");
    }
    --counts_[value];
    --left_;
    removedKey_ += uint64_t{1} << (5 * (value - 2));
    dealer_.Remove(value);
}

void HandEvaluator::Restore(int value)
{
    ++counts_[value];
    ++left_;
    removedKey_ -= uint64_t{1} << (5 * (value - 2));
    dealer_.Restore();
}

double HandEvaluator::BlackjackChance() const
{
    if (left_ == 0) {
        return 0;
    }
    if (up_ == 11) {
        return static_cast<double>(counts_[10]) / left_;
    }
    if (up_ == 10) {
        return static_cast<double>(counts_[11]) / left_;
    }
    return 0;
}

const DealerOdds& HandEvaluator::OddsNow()
{
    NeedCards();
    try {
        return dealer_.Odds();
    } catch (const AnalysisError&) {
        throw AnalysisError("the shoe's " + std::to_string(startLeft_) +
                            " cards are too few: the dealer can run out of cards before the round is finished");
    }
}

uint64_t HandEvaluator::NodeKey(const PlayerNode& node) const
{
    const uint64_t signature = static_cast<uint64_t>(node.hard) | (static_cast<uint64_t>(node.ace) << 5) |
                               (static_cast<uint64_t>(std::min(node.cards, 3)) << 6) |
                               (static_cast<uint64_t>(node.pair) << 8) |
                               (static_cast<uint64_t>(std::clamp(node.hands, 1, 3) - 1) << 12);
    return removedKey_ | (signature << 50);
}

double HandEvaluator::Stand(const PlayerNode& node)
{
    const int total = node.Total();
    if (total > 21) {
        return Bust();
    }
    const DealerOdds& odds = OddsNow();
    double value = odds[static_cast<int>(DealerEnd::Bust)];
    for (int dealer = 17; dealer <= 21; ++dealer) {
        const double p = odds[dealer - 17];
        if (total > dealer) {
            value += p;
        } else if (total < dealer) {
            value -= p;
        }
    }
    return value;
}

double HandEvaluator::ValueAfter(const PlayerNode& child)
{
    return child.Total() > 21 ? Bust() : Value(child);
}

double HandEvaluator::Hit(const PlayerNode& node)
{
    NeedCards();
    double value = 0;
    const double share = 1.0 / left_;
    for (int v = 2; v <= 11; ++v) {
        if (counts_[v] == 0) {
            continue;
        }
        const double p = share * counts_[v];
        Remove(v);
        value += p * ValueAfter(node.With(v));
        Restore(v);
    }
    return value;
}

double HandEvaluator::Double(const PlayerNode& node)
{
    NeedCards();
    double value = 0;
    const double share = 1.0 / left_;
    for (int v = 2; v <= 11; ++v) {
        if (counts_[v] == 0) {
            continue;
        }
        const double p = share * counts_[v];
        Remove(v);
        value += p * Stand(node.With(v));
        Restore(v);
    }
    return 2 * value;
}

double HandEvaluator::Split(const PlayerNode& node)
{
    NeedCards();
    const int card = node.pair;
    const double share = 1.0 / left_;
    // Each split hand holds one card of the pair and no longer splits itself;
    // re-splits are counted below.
    PlayerNode single;
    single.hard = card == 11 ? 1 : card;
    single.ace = card == 11;
    single.cards = 1;
    single.hands = 3;
    if (card == 11) {
        // Split Aces take one card each.
        double value = 0;
        for (int v = 2; v <= 11; ++v) {
            if (counts_[v] == 0) {
                continue;
            }
            const double p = share * counts_[v];
            Remove(v);
            value += p * Stand(single.With(v));
            Restore(v);
        }
        return 2 * value;
    }
    if (policy_ == Policy::Chart && ChartLetter(single) == 'S') {
        return 2 * Stand(single);
    }
    double other = 0;  // second card not of the pair, weighted by its chance
    double paired = 0; // second card of the pair, played without a further split
    for (int v = 2; v <= 11; ++v) {
        if (counts_[v] == 0) {
            continue;
        }
        const double p = share * counts_[v];
        Remove(v);
        const double value = p * ValueAfter(single.With(v));
        Restore(v);
        (v == card ? paired : other) += value;
    }
    const int maxHands = policy_ == Policy::Chart ? 3 : rules_.maxHands;
    const int resplits = maxHands - (node.hands + 1);
    const double each = other + paired;
    if (resplits <= 0) {
        return 2 * each;
    }
    // Up to three hands: the first hand may draw a card of the pair and split
    // again (three hands, none splitting further); if it does not, the second
    // hand may.
    const double p = share * counts_[card];
    const double q = 1 - p;
    return other * (1 + q) + each * p * (2 * q + 3);
}

bool HandEvaluator::DoubleAllowed(const PlayerNode& node) const
{
    if (node.cards != 2 || (node.hands > 1 && !rules_.doubleAfterSplit)) {
        return false;
    }
    return DoubleRuleAllows(rules_.doubleRule, node.RawTwoCardTotal());
}

bool HandEvaluator::SplitAllowed(const PlayerNode& node) const
{
    return node.cards == 2 && node.pair != 0 && node.hands < 3 && node.hands < rules_.maxHands;
}

char HandEvaluator::ChartLetter(const PlayerNode& node) const
{
    if (chart_ == nullptr) {
        return '?';
    }
    int row = node.Total();
    if (node.cards == 2 && node.pair != 0) {
        row = node.pair + 28;
    } else if (node.Soft() && node.Total() != 21) {
        row = node.Total() + 9;
    }
    if (row < kFirstPlayRow || row > kLastPlayRow) {
        return '?';
    }
    const std::string& cell = chart_->playStrategy[up_][row];
    if (cell.size() != 1) {
        return '?';
    }
    if (cell[0] == 'D' && node.cards != 2) {
        return 'H';
    }
    return cell[0];
}

double HandEvaluator::HitCeiling(const PlayerNode& node)
{
    NeedCards();
    double ceiling = 0;
    const double share = 1.0 / left_;
    for (int v = 2; v <= 11; ++v) {
        if (counts_[v] == 0) {
            continue;
        }
        double child = 1;
        if (node.hard + (v == 11 ? 1 : v) > 21) {
            Remove(v);
            child = Bust();
            Restore(v);
        }
        ceiling += share * counts_[v] * child;
    }
    return ceiling;
}

double HandEvaluator::BestOfStandAndHit(const PlayerNode& node)
{
    // Two exact shortcuts, not approximations.
    if (!node.ace && node.hard <= 11) {
        // No card busts a hard 11 or less, and every total it reaches stands
        // at least as well against any dealer hand; a card the dealer does not
        // see leaves his odds as they were, on average over the card. So a
        // hit is worth at least a stand.
        return Hit(node);
    }
    const double stand = Stand(node);
    // A hit wins at most one bet on each card that does not bust; when even
    // that does not reach the stand, the hands behind the hit need no look.
    if (!node.Soft() && HitCeiling(node) <= stand) {
        return stand;
    }
    return std::max(stand, Hit(node));
}

double HandEvaluator::Value(const PlayerNode& node)
{
    const uint64_t key = NodeKey(node);
    auto found = values_.find(key);
    if (found != values_.end()) {
        return found->second;
    }
    double value = 0;
    if (policy_ == Policy::Chart) {
        switch (ChartLetter(node)) {
        case 'S':
            value = Stand(node);
            break;
        case 'D':
            value = Double(node);
            break;
        case 'P':
            // A computer seat splits any pair the table says to, up to three
            // hands; a split cell on anything else, or a fourth hand, is a hit.
            value = node.cards == 2 && node.pair != 0 && node.hands < 3 ? Split(node) : Hit(node);
            break;
        case 'H':
            value = Hit(node);
            break;
        default:
            value = node.Total() >= 17 ? Stand(node) : Hit(node);
            break;
        }
    } else {
        value = BestOfStandAndHit(node);
        if (DoubleAllowed(node)) {
            value = std::max(value, Double(node));
        }
        if (SplitAllowed(node)) {
            value = std::max(value, Split(node));
        }
    }
    values_.emplace(key, value);
    return value;
}

} // namespace kelvane

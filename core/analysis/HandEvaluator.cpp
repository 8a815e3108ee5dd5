#include "analysis/HandEvaluator.h"

#include <algorithm>
#include <stdexcept>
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
                             const StrategyTables* chart, SeatPlay seatPlay)
    : rules_(rules), up_(upCard), policy_(chart != nullptr ? policy : Policy::Best), chart_(chart), seatPlay_(seatPlay),
      dealer_(std::clamp(upCard, 2, 11), rules.dealerHitsSoft17, shoe.counts)
{
    if (upCard < 2 || upCard > 11) {
        throw AnalysisError(Text(Message::AnalysisUpCard, {std::to_string(upCard)}));
    }
    for (int v = 2; v <= 11; ++v) {
        counts_[v] = std::max(0, shoe.counts[v]);
        left_ += counts_[v];
    }
    startLeft_ = left_;
    if (left_ == 0) {
        throw AnalysisError(Message::AnalysisShoeEmpty);
    }
    values_.reserve(8192);
}

void HandEvaluator::NeedCards() const
{
    if (left_ == 0) {
        throw AnalysisError(Text(Message::AnalysisShoeTooFewForHand, {std::to_string(startLeft_)}));
    }
}

void HandEvaluator::Remove(int value)
{
    if (counts_[value] == 0) {
        throw AnalysisError(Text(Message::AnalysisNoCardToTake, {std::to_string(value)}));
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
        throw AnalysisError(Text(Message::AnalysisShoeTooFewForDealer, {std::to_string(startLeft_)}));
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

template <class Visit> void HandEvaluator::ForEachNextCard(Visit&& visit)
{
    NeedCards();
    const double share = 1.0 / left_;
    for (int v = 2; v <= 11; ++v) {
        if (counts_[v] == 0) {
            continue;
        }
        const double p = share * counts_[v];
        Remove(v);
        visit(v, p);
        Restore(v);
    }
}

double HandEvaluator::Hit(const PlayerNode& node)
{
    double value = 0;
    ForEachNextCard([&](int v, double p) { value += p * ValueAfter(node.With(v)); });
    return value;
}

double HandEvaluator::Double(const PlayerNode& node)
{
    double value = 0;
    ForEachNextCard([&](int v, double p) { value += p * Stand(node.With(v)); });
    return 2 * value;
}

HandEvaluator::SplitHandValue HandEvaluator::SplitHand(const PlayerNode& single, int card)
{
    SplitHandValue result;
    ForEachNextCard([&](int v, double p) {
        const double value = p * ValueAfter(single.With(v));
        result.any += value;
        if (v != card) {
            result.notPair += value;
        }
    });
    return result;
}

double HandEvaluator::ChanceLess(int value, int out) const
{
    const int n = counts_[value] - (value == pairCard_ ? out : 0);
    const int all = left_ - out;
    return n <= 0 || all <= 0 ? 0.0 : static_cast<double>(n) / all;
}

HandEvaluator::Later HandEvaluator::PlannedBust() const
{
    Later bust{};
    const int blackjackCard = up_ == 11 ? 10 : (up_ == 10 ? 11 : 0);
    for (int out = 1; out <= 2; ++out) {
        bust[out - 1] = -(1 - (blackjackCard == 0 ? 0.0 : ChanceLess(blackjackCard, out)));
    }
    return bust;
}

HandEvaluator::Later HandEvaluator::PlannedStand(const PlayerNode& node)
{
    const int total = node.Total();
    if (total > 21) {
        return PlannedBust();
    }
    std::array<DealerOdds, 2> odds{};
    try {
        odds = dealer_.OddsLessOneAndTwo(pairCard_);
    } catch (const AnalysisError&) {
        throw AnalysisError(Text(Message::AnalysisShoeTooFewForDealer, {std::to_string(startLeft_)}));
    }
    Later value{};
    for (int i = 0; i < 2; ++i) {
        // Nothing from a shoe this hand cannot be drawn from.
        double v = odds[i][static_cast<int>(DealerEnd::Bust)];
        for (int dealer = 17; dealer <= 21; ++dealer) {
            const double p = odds[i][dealer - 17];
            if (total > dealer) {
                v += p;
            } else if (total < dealer) {
                v -= p;
            }
        }
        value[i] = v;
    }
    return value;
}

HandEvaluator::Later HandEvaluator::PlannedDraw(const PlayerNode& node, bool doubled)
{
    NeedCards();
    Later value{};
    for (int v = 2; v <= 11; ++v) {
        if (counts_[v] == 0) {
            continue;
        }
        const Later chance{ChanceLess(v, 1), ChanceLess(v, 2)};
        Remove(v);
        const PlayerNode child = node.With(v);
        const Later after = doubled ? PlannedStand(child) : (child.Total() > 21 ? PlannedBust() : Planned(child));
        Restore(v);
        for (int i = 0; i < 2; ++i) {
            value[i] += (doubled ? 2 : 1) * chance[i] * after[i];
        }
    }
    return value;
}

HandEvaluator::Later HandEvaluator::Planned(const PlayerNode& node)
{
    const uint64_t key = NodeKey(node);
    auto found = planned_.find(key);
    if (found != planned_.end()) {
        return found->second;
    }
    // The action the best play chose for this hand from the shoe as it stands.
    Value(node);
    Later value{};
    switch (values_.at(key).action) {
    case 'S':
        value = PlannedStand(node);
        break;
    case 'H':
        value = PlannedDraw(node, false);
        break;
    case 'D':
        value = PlannedDraw(node, true);
        break;
    default:
        throw std::logic_error("a split hand's plan holds an action it cannot take");
    }
    planned_.emplace(key, value);
    return value;
}

void HandEvaluator::SplitHandsFinish(int card, int hands) const
{
    // Each hand draws while its hard total (every Ace 1) is 21 or less, the
    // dealer while his is 16 or less: the cards drawn before each one's last
    // add up to no more than those limits less the starting cards, so no
    // more of them can be drawn than the smallest cards of the shoe that add
    // up to that; then one last card each. The further cards of the pair that
    // start the hands past two come out of the shoe first. Split Aces take
    // one card each, their last.
    std::array<int, 12> pool = counts_;
    const int extra = card == 11 ? 0 : std::clamp(hands - 2, 0, pool[card]);
    pool[card] -= extra;
    const int handRoom = card == 11 ? 0 : 21 - card;
    int room = (2 + extra) * handRoom + 16 - (up_ == 11 ? 1 : up_);
    int drawn = 0;
    for (int rank = 1; rank <= 10 && room > 0; ++rank) {
        const int value = rank == 1 ? 11 : rank;
        const int taken = std::min(pool[value], room / rank);
        drawn += taken;
        room -= taken * rank;
    }
    if (extra + drawn + (2 + extra) + 1 > left_) {
        throw AnalysisError(Text(Message::AnalysisShoeTooFewForSplit, {std::to_string(startLeft_)}));
    }
}

double HandEvaluator::Split(const PlayerNode& node)
{
    NeedCards();
    const int card = node.pair;
    // Each split hand holds one card of the pair and does not split itself:
    // a further card of the pair is counted below as a new hand.
    PlayerNode single;
    single.hard = card == 11 ? 1 : card;
    single.ace = card == 11;
    single.cards = 1;
    single.hands = 3;
    if (card == 11) {
        // Split Aces take one card each.
        SplitHandsFinish(card, 2);
        double value = 0;
        const double share = 1.0 / left_;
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
    if (policy_ == Policy::Chart && SeatActionFor(single) == 'S') {
        return 2 * Stand(single);
    }
    // Values of one split hand, every one played by the same plan: the best
    // play for the shoe as it is now (or the play table). With a plan that
    // does not look at the other hands, the hands and the dealer take their
    // cards in runs that can be swapped for one another without changing any
    // chance, so a hand's value depends only on what is known of the other
    // runs: how many cards of the pair they took out, and which of them began
    // with a card not of the pair. "Not of the pair" is "any card" less "of
    // the pair", so every value comes from the shoe less 0, 1 or 2 further
    // cards of the pair.
    const int maxHands = policy_ == Policy::Chart && seatPlay_ == SeatPlay::FollowTable
                             ? kMostSeatHands
                             : std::min(rules_.maxHands, kMostSeatHands);
    SplitHandsFinish(card, maxHands - node.hands + 1);
    if (maxHands - (node.hands + 1) <= 0 || counts_[card] == 0) {
        // No further split: two hands, each worth the same.
        return 2 * SplitHand(single, card).any;
    }
    const double pairCards = counts_[card];
    const double one = pairCards / left_;                   // a given card is of the pair
    const double two = one * (pairCards - 1) / (left_ - 1); // two given cards are
    SplitHandValue none;
    SplitHandValue oneOut;
    SplitHandValue twoOut;
    if (policy_ == Policy::Best) {
        // The best play for the shoe as it stands, then the same play's
        // values from the shoe less one and two cards of the pair.
        none = SplitHand(single, card);
        pairCard_ = card;
        planned_.clear();
        NeedCards();
        for (int v = 2; v <= 11; ++v) {
            if (counts_[v] == 0) {
                continue;
            }
            const Later chance{ChanceLess(v, 1), ChanceLess(v, 2)};
            Remove(v);
            const PlayerNode child = single.With(v);
            const Later after = child.Total() > 21 ? PlannedBust() : Planned(child);
            Restore(v);
            oneOut.any += chance[0] * after[0];
            twoOut.any += chance[1] * after[1];
            if (v != card) {
                oneOut.notPair += chance[0] * after[0];
                twoOut.notPair += chance[1] * after[1];
            }
        }
    } else {
        // The play table needs no plan: each shoe on its own.
        none = SplitHand(single, card);
        Remove(card);
        oneOut = SplitHand(single, card);
        if (counts_[card] > 0) {
            Remove(card);
            twoOut = SplitHand(single, card);
            Restore(card);
        }
        Restore(card);
    }
    // Up to three hands, hands played in turn. The first hand draws a card of
    // the pair: three hands, any second card for each (3 x, each weighed by
    // one). It does not (an N hand): the second hand draws one of the pair
    // (the first hand's value with that card out, the other two hands any
    // second card with the first hand's card not of the pair), or does not
    // (two N hands, each with the other's second card not of the pair).
    //   3 one X1 + one N1 + 2 (one X1 - two X2) + 2 (N0 - one N1)
    return 2 * none.notPair - one * oneOut.notPair + 5 * one * oneOut.any - 2 * two * twoOut.any;
}

bool HandEvaluator::DoubleAllowed(const PlayerNode& node) const
{
    return kelvane::DoubleAllowed(node.Turn(), rules_.Play());
}

bool HandEvaluator::SplitAllowed(const PlayerNode& node) const
{
    return kelvane::SplitAllowed(node.Turn(), rules_.Play());
}

char HandEvaluator::SeatActionFor(const PlayerNode& node) const
{
    return ComputerSeatAction(node.Turn(), rules_.Play(), seatPlay_, [this](int row) {
        if (row < kFirstPlayRow || row > kLastPlayRow) {
            return '?';
        }
        const std::string& cell = chart_->playStrategy[up_][row];
        return cell.size() == 1 ? cell[0] : '?';
    });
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

double HandEvaluator::BestOfStandAndHit(const PlayerNode& node, char& action)
{
    // Two exact shortcuts, not approximations.
    if (!node.ace && node.hard <= 11) {
        // No card busts a hard 11 or less, and every total it reaches stands
        // at least as well against any dealer hand; a card the dealer does not
        // see leaves his odds as they were, on average over the card. So a
        // hit is worth at least a stand.
        action = 'H';
        return Hit(node);
    }
    const double stand = Stand(node);
    // A hit wins at most one bet on each card that does not bust; when even
    // that does not reach the stand, the hands behind the hit need no look.
    action = 'S';
    if (!node.Soft() && HitCeiling(node) <= stand) {
        return stand;
    }
    const double hit = Hit(node);
    if (hit > stand) {
        action = 'H';
        return hit;
    }
    return stand;
}

double HandEvaluator::Value(const PlayerNode& node)
{
    const uint64_t key = NodeKey(node);
    auto found = values_.find(key);
    if (found != values_.end()) {
        return found->second.value;
    }
    double value = 0;
    char action = '?';
    if (policy_ == Policy::Chart) {
        switch (SeatActionFor(node)) {
        case 'S':
            value = Stand(node);
            break;
        case 'D':
            value = Double(node);
            break;
        case 'P':
            value = Split(node);
            break;
        default:
            value = Hit(node);
            break;
        }
    } else {
        value = BestOfStandAndHit(node, action);
        if (DoubleAllowed(node)) {
            const double doubled = Double(node);
            if (doubled > value) {
                value = doubled;
                action = 'D';
            }
        }
        if (SplitAllowed(node)) {
            const double split = Split(node);
            if (split > value) {
                value = split;
                action = 'P';
            }
        }
    }
    values_.emplace(key, Entry{value, action});
    return value;
}

} // namespace kelvane

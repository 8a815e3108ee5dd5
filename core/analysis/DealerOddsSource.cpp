#include "analysis/DealerOddsSource.h"

#include <algorithm>

namespace kelvane {

namespace {

constexpr uint64_t Tally(int value) { return uint64_t{1} << (6 * (value - 2)); }

} // namespace

DealerOddsSource::DealerOddsSource(int upCard, bool hitsSoft17, const std::array<int, 12>& counts)
    : hands_(DealerHandsFor(upCard, hitsSoft17)), up_(upCard), hitsSoft17_(hitsSoft17)
{
    for (int v = 2; v <= 11; ++v) {
        start_[v] = std::max(0, counts[v]);
        startLeft_ += start_[v];
    }
    counts_ = start_;
    left_ = startLeft_;
    odds_.reserve(4096);
}

void DealerOddsSource::Remove(int value)
{
    --counts_[value];
    --left_;
    keys_.push_back(keys_.back() + Tally(value));
    drawn_.push_back(value);
}

void DealerOddsSource::Restore()
{
    const int value = drawn_.back();
    drawn_.pop_back();
    keys_.pop_back();
    ++counts_[value];
    ++left_;
}

int DealerOddsSource::CountAt(size_t depth, int value) const
{
    int n = start_[value];
    for (size_t i = 0; i < depth; ++i) {
        n -= drawn_[i] == value ? 1 : 0;
    }
    return n;
}

const DealerOdds& DealerOddsSource::Odds()
{
    const uint64_t key = keys_.back();
    if (auto found = odds_.find(key); found != odds_.end()) {
        return found->second;
    }
    DealerOdds odds{};
    if (!Quick(left_)) {
        ShoeComposition shoe;
        shoe.counts = counts_;
        odds = ComputeDealerOdds(shoe, up_, hitsSoft17_, false);
    } else if (drawn_.empty()) {
        odds = DealerOddsFromHands(hands_, counts_, left_);
    } else {
        const Level& parent = LevelAt(drawn_.size() - 1);
        const int c = drawn_.back();
        const double n = counts_[c] + 1;
        const double scale = (left_ + 1) / n;
        const std::vector<DealerHands::Holding>& holdings = hands_.withValue[c];
        const double* q = parent.q.data();
        for (int e = 0; e < kDealerEnds; ++e) {
            double withC = 0;
            for (size_t h = hands_.withValueEndStart[c][e]; h < hands_.withValueEndStart[c][e + 1]; ++h) {
                withC += q[holdings[h].hand] * holdings[h].count;
            }
            odds[e] = scale * (n * parent.sum[e] - withC);
        }
    }
    return odds_.emplace(key, odds).first->second;
}

const DealerOddsSource::Level& DealerOddsSource::LevelAt(size_t depth)
{
    if (levels_.size() <= depth) {
        levels_.resize(depth + 1);
    }
    if (levels_[depth].key == keys_[depth]) {
        return levels_[depth];
    }
    const size_t count = hands_.hands.size();
    const uint8_t* cardsOf = hands_.cardsOf.data();
    const Level* parent = depth > 0 ? &LevelAt(depth - 1) : nullptr;
    Level& level = levels_[depth];
    std::vector<double>& q = level.q;
    q.resize(count);
    const double whole = startLeft_ - static_cast<double>(depth); // this shoe's cards
    if (depth == 0) {
        // Every set's chance: the orders of its cards times the product of
        // what the shoe holds of each value, over the product of all.
        constexpr int kMost = 32;
        std::array<std::array<double, kMost>, 12> falling;
        std::array<double, kMost> overAll;
        const int most = std::min(kMost - 1, std::max(hands_.mostCards, hands_.mostOfOneValue));
        for (int v = 2; v <= 11; ++v) {
            falling[v][0] = 1;
            for (int k = 1; k <= most; ++k) {
                falling[v][k] = falling[v][k - 1] * std::max(0, start_[v] - k + 1);
            }
        }
        overAll[0] = 1;
        for (int k = 1; k <= most; ++k) {
            overAll[k] = overAll[k - 1] / (startLeft_ - k + 1);
        }
        const DealerHands::Part* parts = hands_.parts.data();
        for (size_t i = 0; i < count; ++i) {
            const DealerHands::Hand& hand = hands_.hands[i];
            double p = hand.orders * overAll[hand.cards];
            for (int j = 0; j < hand.partCount; ++j) {
                const DealerHands::Part& part = parts[hand.firstPart + j];
                p *= falling[part.value][part.count];
            }
            q[i] = p / (whole - hand.cards);
        }
    } else {
        const int c = drawn_[depth - 1];
        const double n = CountAt(depth - 1, c);
        // q' = q (n - k) N / (n (N - 1 - j)), N the parent shoe's cards.
        std::array<double, 32> bySize{};
        for (int j = 0; j <= hands_.mostCards; ++j) {
            bySize[j] = (whole + 1) / (n * (whole - j));
        }
        const double* countOfC = hands_.countOf.data() + c * count;
        const double* from = parent->q.data();
        for (size_t i = 0; i < count; ++i) {
            q[i] = from[i] * (n - countOfC[i]) * bySize[cardsOf[i]];
        }
    }
    for (int e = 0; e < kDealerEnds; ++e) {
        double sum = 0;
        for (size_t i = hands_.endStart[e]; i < hands_.endStart[e + 1]; ++i) {
            sum += q[i];
        }
        level.sum[e] = sum;
    }
    level.key = keys_[depth];
    return level;
}

} // namespace kelvane

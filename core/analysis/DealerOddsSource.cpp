#include "analysis/DealerOddsSource.h"

#include <algorithm>

namespace kelvane {

namespace {

constexpr uint64_t Tally(int value) { return uint64_t{1} << (6 * (value - 2)); }

// The sum of a run of numbers, in four running sums that need not wait for
// one another: a quarter of the wait of one running sum, and the same sum but
// for rounding in the last places.
double SumOf(const double* first, const double* last)
{
    std::array<double, 4> sums{};
    const double* p = first;
    for (; last - p >= 4; p += 4) {
        sums[0] += p[0];
        sums[1] += p[1];
        sums[2] += p[2];
        sums[3] += p[3];
    }
    for (int i = 0; p != last; ++p, ++i) {
        sums[i] += *p;
    }
    return (sums[0] + sums[1]) + (sums[2] + sums[3]);
}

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

DealerOddsSource::Level& DealerOddsSource::LevelAt(size_t depth)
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
        level.sum[e] = SumOf(q.data() + hands_.endStart[e], q.data() + hands_.endStart[e + 1]);
    }
    level.key = keys_[depth];
    level.byCountOf = 0;
    return level;
}

DealerOdds DealerOddsSource::OddsLessPlain(int value, int howMany)
{
    // Take them out, ask, put them back.
    for (int i = 0; i < howMany; ++i) {
        Remove(value);
    }
    DealerOdds odds{};
    try {
        odds = Odds();
    } catch (...) {
        for (int i = 0; i < howMany; ++i) {
            Restore();
        }
        throw;
    }
    for (int i = 0; i < howMany; ++i) {
        Restore();
    }
    return odds;
}

std::array<DealerOdds, 2> DealerOddsSource::OddsLessOneAndTwo(int value)
{
    const int c = value;
    if (drawn_.empty() || !Quick(left_ - 2) || counts_[c] < 2) {
        std::array<DealerOdds, 2> plain{};
        if (counts_[c] >= 1) {
            plain[0] = OddsLessPlain(c, 1);
        }
        if (counts_[c] >= 2) {
            plain[1] = OddsLessPlain(c, 2);
        }
        return plain;
    }
    // From the parent shoe (N cards, n_v of value v) take out the last card
    // drawn, d, and h cards c (h = 1, 2): m = 1 + h cards, m_v of value v. A
    // set of j cards holding k_v of each value then has the chance
    //   P prod_v (n_v - k_v)_(m_v) / (n_v)_(m_v) x (N)_m / (N - j)_m
    // ((x)_k the falling product x (x-1) ... (x-k+1)), and with q = P / (N - j)
    // that is q (N)_m / prod_v (n_v)_(m_v) x prod_v (n_v - k_v)_(m_v) / (N - j - 1)_(m - 1).
    // The sums of q by end, size and count of c (kept with the parent) give
    // every term but the one in k_d, for which only the sets holding a d are
    // visited: (n_d - k_d) (n_c - k_c)_h = n_d (n_c - k_c)_h - k_d (n_c - k_c)_h.
    Level& parent = LevelAt(drawn_.size() - 1);
    SumByCountOf(parent, c);
    const int d = drawn_.back();
    const auto falling = [](double x, int k) {
        double product = 1;
        for (int i = 0; i < k; ++i) {
            product *= x - i;
        }
        return product;
    };
    const double whole = left_ + 1; // the parent shoe's cards
    const double nd = counts_[d] + 1;
    const double nc = counts_[c] + (c == d ? 1 : 0);
    const int sizes = std::min(kSizes - 1, hands_.mostCards);
    const int ks = CountsOfOneValue();
    std::array<double, 2> scale{};
    std::array<std::array<double, kSizes>, 2> weight{};
    std::array<std::array<double, kSizes>, 2> byC{}; // (n_c - k_c)_(cards of c out)
    for (int h = 1; h <= 2; ++h) {
        const int m = 1 + h;
        const int ofC = c == d ? h + 1 : h;
        scale[h - 1] = falling(whole, m) / (c == d ? falling(nc, ofC) : nd * falling(nc, ofC));
        for (int j = 0; j <= sizes; ++j) {
            weight[h - 1][j] = 1.0 / falling(whole - j - 1, m - 1);
        }
        for (int k = 0; k < ks; ++k) {
            byC[h - 1][k] = falling(nc - k, ofC);
        }
    }
    const size_t count = hands_.hands.size();
    const double* countOfC = hands_.countOf.data() + static_cast<size_t>(c) * count;
    const uint8_t* cardsOf = hands_.cardsOf.data();
    const double* q = parent.q.data();
    const std::vector<DealerHands::Holding>& withD = hands_.withValue[d];
    std::array<DealerOdds, 2> odds{};
    for (int e = 0; e < kDealerEnds; ++e) {
        double one = 0;
        double two = 0;
        for (int j = 0; j <= sizes; ++j) {
            const double* byK = parent.byCount.data() + (static_cast<size_t>(e) * Sizes() + j) * ks;
            double inner1 = 0;
            double inner2 = 0;
            // A set of j cards holds at most j of the value: the rest is 0.
            const int most = std::min(ks, j + 1);
            for (int k = 0; k < most; ++k) {
                inner1 += byK[k] * byC[0][k];
                inner2 += byK[k] * byC[1][k];
            }
            one += weight[0][j] * inner1;
            two += weight[1][j] * inner2;
        }
        if (c != d) {
            one *= nd;
            two *= nd;
            for (size_t h = hands_.withValueEndStart[d][e]; h < hands_.withValueEndStart[d][e + 1]; ++h) {
                const size_t hand = withD[h].hand;
                const double base = q[hand] * withD[h].count;
                const int k = static_cast<int>(countOfC[hand]);
                const int size = cardsOf[hand];
                one -= base * weight[0][size] * byC[0][k];
                two -= base * weight[1][size] * byC[1][k];
            }
        }
        odds[0][e] = scale[0] * one;
        odds[1][e] = scale[1] * two;
    }
    return odds;
}

int DealerOddsSource::Sizes() const
{
    return std::min(kSizes - 1, hands_.mostCards) + 1;
}

int DealerOddsSource::CountsOfOneValue() const
{
    return std::min(kSizes, hands_.mostOfOneValue + 1);
}

void DealerOddsSource::SumByCountOf(Level& level, int value)
{
    if (level.byCountOf == value) {
        return;
    }
    const int ks = CountsOfOneValue();
    level.byCount.assign(static_cast<size_t>(kDealerEnds) * Sizes() * ks, 0.0);
    const size_t count = hands_.hands.size();
    const double* countOf = hands_.countOf.data() + static_cast<size_t>(value) * count;
    const uint8_t* cardsOf = hands_.cardsOf.data();
    for (int e = 0; e < kDealerEnds; ++e) {
        double* byEnd = level.byCount.data() + static_cast<size_t>(e) * Sizes() * ks;
        for (size_t i = hands_.endStart[e]; i < hands_.endStart[e + 1]; ++i) {
            byEnd[cardsOf[i] * ks + static_cast<int>(countOf[i])] += level.q[i];
        }
    }
    level.byCountOf = value;
}

} // namespace kelvane

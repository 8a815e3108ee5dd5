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

// The sum of q[hand] times the cards of the value in it over a run of the
// hands holding a value, in four running sums as SumOf.
double HoldingSum(const DealerHands::Holding* first, const DealerHands::Holding* last, const double* q)
{
    std::array<double, 4> sums{};
    const DealerHands::Holding* h = first;
    for (; last - h >= 4; h += 4) {
        sums[0] += q[h[0].hand] * h[0].count;
        sums[1] += q[h[1].hand] * h[1].count;
        sums[2] += q[h[2].hand] * h[2].count;
        sums[3] += q[h[3].hand] * h[3].count;
    }
    for (int i = 0; h != last; ++h, ++i) {
        sums[i] += q[h->hand] * h->count;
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
        const DealerHands::Holding* holdings = hands_.withValue[c].data();
        const double* q = parent.q.data();
        for (int e = 0; e < kDealerEnds; ++e) {
            const double withC =
                HoldingSum(holdings + hands_.withValueEndStart[c][e], holdings + hands_.withValueEndStart[c][e + 1], q);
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
        // q' = q (n - k) N / (n (N - 1 - j)), N the parent shoe's cards: one
        // factor for each run of sets of j cards.
        const double* countOfC = hands_.countOf.data() + c * count;
        const double* from = parent->q.data();
        double* to = q.data();
        for (const DealerHands::Run& run : hands_.runs) {
            const double bySize = (whole + 1) / (n * (whole - run.cards));
            for (uint32_t i = run.first; i < run.last; ++i) {
                to[i] = from[i] * (n - countOfC[i]) * bySize;
            }
        }
    }
    for (int e = 0; e < kDealerEnds; ++e) {
        level.sum[e] = SumOf(q.data() + hands_.endStart[e], q.data() + hands_.endStart[e + 1]);
    }
    level.key = keys_[depth];
    level.lessOf = 0;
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
    // that is (N)_m / prod_v (n_v)_(m_v) x q prod_v (n_v - k_v)_(m_v) w_h(j),
    // w_h(j) = 1 / (N - j - 1)_h. With c not d the product is
    // (n_d - k_d) (n_c - k_c)_h, so with g_h = q w_h (n_c - k_c)_h (kept with
    // the parent) a set weighs n_d g_h - k_d g_h: the sum of g_h over the end,
    // less a sum over the sets holding a d only. With c = d it is
    // (n_c - k_c)_(h+1) = (n_c - k_c)_h (n_c - h - k_c): the same with n_c - h
    // for n_d.
    Level& parent = LevelAt(drawn_.size() - 1);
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
    WeighForLessOf(parent, c, whole, nc);
    std::array<double, 2> scale{};
    std::array<double, 2> ofAll{};
    for (int h = 1; h <= 2; ++h) {
        scale[h - 1] = falling(whole, 1 + h) / (c == d ? falling(nc, h + 1) : nd * falling(nc, h));
        ofAll[h - 1] = c == d ? nc - h : nd;
    }
    const DealerHands::Holding* withD = hands_.withValue[d].data();
    std::array<DealerOdds, 2> odds{};
    for (int h = 0; h < 2; ++h) {
        const double* g = parent.less[h].data();
        for (int e = 0; e < kDealerEnds; ++e) {
            const double holdingD =
                HoldingSum(withD + hands_.withValueEndStart[d][e], withD + hands_.withValueEndStart[d][e + 1], g);
            odds[h][e] = scale[h] * (ofAll[h] * parent.lessSum[h][e] - holdingD);
        }
    }
    return odds;
}

void DealerOddsSource::WeighForLessOf(Level& level, int value, double whole, double ofValue)
{
    if (level.lessOf == value) {
        return;
    }
    const size_t count = hands_.hands.size();
    const double* countOf = hands_.countOf.data() + static_cast<size_t>(value) * count;
    const double* q = level.q.data();
    level.less[0].resize(count);
    level.less[1].resize(count);
    double* g1 = level.less[0].data();
    double* g2 = level.less[1].data();
    for (const DealerHands::Run& run : hands_.runs) {
        const double w1 = 1.0 / (whole - run.cards - 1);
        const double w2 = w1 / (whole - run.cards - 2);
        for (uint32_t i = run.first; i < run.last; ++i) {
            const double x = ofValue - countOf[i];
            g1[i] = q[i] * x * w1;
            g2[i] = q[i] * x * (x - 1) * w2;
        }
    }
    for (int h = 0; h < 2; ++h) {
        const double* g = level.less[h].data();
        for (int e = 0; e < kDealerEnds; ++e) {
            level.lessSum[h][e] = SumOf(g + hands_.endStart[e], g + hands_.endStart[e + 1]);
        }
    }
    level.lessOf = value;
}

} // namespace kelvane

#include "analysis/DealerOddsSource.h"

#include <algorithm>
#include <cstring>

namespace kelvane {

namespace {

constexpr uint64_t Tally(int value) { return uint64_t{1} << (6 * (value - 2)); }

// Two numbers side by side, added and multiplied as one (the compiler's
// vector type: one instruction for both on any x86-64).
using Two = double __attribute__((vector_size(16)));

Two LoadTwo(const double* p)
{
    Two two;
    std::memcpy(&two, p, sizeof two);
    return two;
}

void StoreTwo(double* p, Two two)
{
    std::memcpy(p, &two, sizeof two);
}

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

// to[i] = from[i] (n - count[i]) factor over a run of sets; returns the sum
// of the run's new values (in running sums that need not wait for one
// another, as SumOf).
double ScaleRun(const double* __restrict from, const double* __restrict count, double* __restrict to, size_t first,
                size_t last, double n, double factor)
{
    const Two nTwo{n, n};
    const Two factorTwo{factor, factor};
    std::array<Two, 2> sums{};
    size_t i = first;
    for (; i + 4 <= last; i += 4) {
        const Two a = LoadTwo(from + i) * (nTwo - LoadTwo(count + i)) * factorTwo;
        const Two b = LoadTwo(from + i + 2) * (nTwo - LoadTwo(count + i + 2)) * factorTwo;
        StoreTwo(to + i, a);
        StoreTwo(to + i + 2, b);
        sums[0] += a;
        sums[1] += b;
    }
    const Two both = sums[0] + sums[1];
    double sum = both[0] + both[1];
    for (; i < last; ++i) {
        to[i] = from[i] * (n - count[i]) * factor;
        sum += to[i];
    }
    return sum;
}

// g1[i] = q[i] x w1 and g2[i] = q[i] x (x - 1) w2 with x = n - count[i] over
// a run of sets; returns the sums of the two.
Two WeighRun(const double* __restrict q, const double* __restrict count, double* __restrict g1,
             double* __restrict g2, size_t first, size_t last, double n, double w1, double w2)
{
    const Two nTwo{n, n};
    const Two one{1, 1};
    const Two w1Two{w1, w1};
    const Two w2Two{w2, w2};
    Two sum1{};
    Two sum2{};
    size_t i = first;
    for (; i + 2 <= last; i += 2) {
        const Two x = nTwo - LoadTwo(count + i);
        const Two qx = LoadTwo(q + i) * x;
        const Two a = qx * w1Two;
        const Two b = qx * (x - one) * w2Two;
        StoreTwo(g1 + i, a);
        StoreTwo(g2 + i, b);
        sum1 += a;
        sum2 += b;
    }
    Two sums{sum1[0] + sum1[1], sum2[0] + sum2[1]};
    for (; i < last; ++i) {
        const double x = n - count[i];
        g1[i] = q[i] * x * w1;
        g2[i] = q[i] * x * (x - 1) * w2;
        sums += Two{g1[i], g2[i]};
    }
    return sums;
}

// The sum of q over the hands of a list, in four running sums.
double SumAt(const uint16_t* first, const uint16_t* last, const double* q)
{
    std::array<double, 4> sums{};
    const uint16_t* h = first;
    for (; last - h >= 4; h += 4) {
        sums[0] += q[h[0]];
        sums[1] += q[h[1]];
        sums[2] += q[h[2]];
        sums[3] += q[h[3]];
    }
    for (int i = 0; h != last; ++h, ++i) {
        sums[i] += q[*h];
    }
    return (sums[0] + sums[1]) + (sums[2] + sums[3]);
}

// The same for two numbers a hand, from two arrays at once.
Two SumAt(const uint16_t* first, const uint16_t* last, const double* a, const double* b)
{
    std::array<Two, 2> sums{};
    const uint16_t* h = first;
    for (; last - h >= 2; h += 2) {
        sums[0] += Two{a[h[0]], b[h[0]]};
        sums[1] += Two{a[h[1]], b[h[1]]};
    }
    if (h != last) {
        sums[0] += Two{a[*h], b[*h]};
    }
    return sums[0] + sums[1];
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
        const uint16_t* holders = hands_.holders[c].data();
        const DealerHands::HolderRun* runs = hands_.holderRuns[c].data();
        const double* q = parent.q.data();
        for (int e = 0; e < kDealerEnds; ++e) {
            double withC = 0;
            for (size_t r = hands_.holderRunStart[c][e]; r < hands_.holderRunStart[c][e + 1]; ++r) {
                withC += runs[r].count * SumAt(holders + runs[r].first, holders + runs[r].last, q);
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
        for (int e = 0; e < kDealerEnds; ++e) {
            level.sum[e] = SumOf(q.data() + hands_.endStart[e], q.data() + hands_.endStart[e + 1]);
        }
    } else {
        const int c = drawn_[depth - 1];
        const double n = CountAt(depth - 1, c);
        // q' = q (n - k) N / (n (N - 1 - j)), N the parent shoe's cards: one
        // factor for each run of sets of j cards.
        const double* countOfC = hands_.countOf.data() + c * count;
        std::array<double, DealerHands::kMostCards + 1> bySize{};
        for (int j = 0; j <= hands_.mostCards; ++j) {
            bySize[j] = (whole + 1) / (n * (whole - j));
        }
        for (int e = 0; e < kDealerEnds; ++e) {
            double sum = 0;
            for (size_t r = hands_.endRunStart[e]; r < hands_.endRunStart[e + 1]; ++r) {
                const DealerHands::Run& run = hands_.runs[r];
                sum += ScaleRun(parent->q.data(), countOfC, q.data(), run.first, run.last, n, bySize[run.cards]);
            }
            level.sum[e] = sum;
        }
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
    const uint16_t* holders = hands_.holders[d].data();
    const DealerHands::HolderRun* runs = hands_.holderRuns[d].data();
    const double* g1 = parent.less[0].data();
    const double* g2 = parent.less[1].data();
    std::array<DealerOdds, 2> odds{};
    for (int e = 0; e < kDealerEnds; ++e) {
        Two holdingD{};
        for (size_t r = hands_.holderRunStart[d][e]; r < hands_.holderRunStart[d][e + 1]; ++r) {
            holdingD += runs[r].count * SumAt(holders + runs[r].first, holders + runs[r].last, g1, g2);
        }
        for (int h = 0; h < 2; ++h) {
            odds[h][e] = scale[h] * (ofAll[h] * parent.lessSum[e][h] - holdingD[h]);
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
    for (int e = 0; e < kDealerEnds; ++e) {
        Two sums{};
        for (size_t r = hands_.endRunStart[e]; r < hands_.endRunStart[e + 1]; ++r) {
            const DealerHands::Run& run = hands_.runs[r];
            const double w1 = 1.0 / (whole - run.cards - 1);
            const double w2 = w1 / (whole - run.cards - 2);
            sums += WeighRun(q, countOf, g1, g2, run.first, run.last, ofValue, w1, w2);
        }
        level.lessSum[e] = {sums[0], sums[1]};
    }
    level.lessOf = value;
}

} // namespace kelvane

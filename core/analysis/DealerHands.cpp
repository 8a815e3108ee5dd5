#include "analysis/DealerHands.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <mutex>

#include "rules/HandTotal.h"

namespace kelvane {

namespace {

// Follows every order of draws and tallies the orders of each set.
class HandsBuilder {
  public:
    HandsBuilder(int upCard, bool hitsSoft17) : hitsSoft17_(hitsSoft17)
    {
        Draw(upCard == 11 ? 1 : upCard, upCard == 11, 0);
    }

    DealerHands Table() const
    {
        DealerHands table;
        table.hands.reserve(sets_.size());
        for (const auto& [key, set] : sets_) {
            DealerHands::Hand hand;
            hand.end = static_cast<uint8_t>(set.end);
            hand.firstPart = static_cast<uint16_t>(table.parts.size());
            for (int v = 2; v <= 11; ++v) {
                const int count = static_cast<int>((key >> (5 * (v - 2))) & 31);
                if (count == 0) {
                    continue;
                }
                table.parts.push_back({static_cast<uint8_t>(v), static_cast<uint8_t>(count)});
                hand.cards = static_cast<uint8_t>(hand.cards + count);
                table.mostOfOneValue = std::max(table.mostOfOneValue, count);
            }
            hand.partCount = static_cast<uint8_t>(table.parts.size() - hand.firstPart);
            hand.orders = set.orders;
            table.mostCards = std::max(table.mostCards, static_cast<int>(hand.cards));
            table.hands.push_back(hand);
        }
        const auto byEndThenCards = [](const DealerHands::Hand& a, const DealerHands::Hand& b) {
            return a.end != b.end ? a.end < b.end : a.cards < b.cards;
        };
        std::stable_sort(table.hands.begin(), table.hands.end(), byEndThenCards);
        for (int e = 0; e <= kDealerEnds; ++e) {
            table.endStart[e] = static_cast<size_t>(
                std::lower_bound(table.hands.begin(), table.hands.end(), e,
                                 [](const DealerHands::Hand& hand, int end) { return hand.end < end; }) -
                table.hands.begin());
        }
        for (int e = 0; e < kDealerEnds; ++e) {
            table.endRunStart[e] = table.runs.size();
            for (size_t i = table.endStart[e]; i < table.endStart[e + 1]; ++i) {
                if (i == table.endStart[e] || table.hands[i].cards != table.runs.back().cards) {
                    table.runs.push_back({static_cast<uint32_t>(i), static_cast<uint32_t>(i), table.hands[i].cards});
                }
                table.runs.back().last = static_cast<uint32_t>(i + 1);
            }
        }
        table.endRunStart[kDealerEnds] = table.runs.size();
        const size_t count = table.hands.size();
        table.countOf.assign(12 * count, 0);
        for (size_t i = 0; i < count; ++i) {
            const DealerHands::Hand& hand = table.hands[i];
            for (int j = 0; j < hand.partCount; ++j) {
                const DealerHands::Part& part = table.parts[hand.firstPart + j];
                table.countOf[part.value * count + i] = part.count;
            }
        }
        for (int v = 2; v <= 11; ++v) {
            for (int e = 0; e < kDealerEnds; ++e) {
                table.holderRunStart[v][e] = table.holderRuns[v].size();
                for (int cards = 1; cards <= table.mostOfOneValue; ++cards) {
                    const auto first = static_cast<uint32_t>(table.holders[v].size());
                    for (size_t i = table.endStart[e]; i < table.endStart[e + 1]; ++i) {
                        if (table.countOf[v * count + i] == cards) {
                            table.holders[v].push_back(static_cast<uint16_t>(i));
                        }
                    }
                    const auto last = static_cast<uint32_t>(table.holders[v].size());
                    if (last > first) {
                        table.holderRuns[v].push_back({first, last, static_cast<double>(cards)});
                    }
                }
            }
            table.holderRunStart[v][kDealerEnds] = table.holderRuns[v].size();
        }
        return table;
    }

  private:
    struct Set {
        int end = 0;
        double orders = 0;
    };

    void Draw(int hard, bool ace, int drawn)
    {
        for (int v = 2; v <= 11; ++v) {
            const int newHard = hard + (v == 11 ? 1 : v);
            const bool newAce = ace || v == 11;
            const bool soft = IsSoftTotal(newHard, newAce);
            const int total = TotalOf(newHard, newAce);
            key_ += uint64_t{1} << (5 * (v - 2));
            if (drawn == 0 && total == 21) {
                Stop(static_cast<int>(DealerEnd::Blackjack));
            } else if (total > 21) {
                Stop(static_cast<int>(DealerEnd::Bust));
            } else if (total > 17 || (total == 17 && !(soft && hitsSoft17_))) {
                Stop(total - 17);
            } else {
                Draw(newHard, newAce, drawn + 1);
            }
            key_ -= uint64_t{1} << (5 * (v - 2));
        }
    }

    void Stop(int end)
    {
        Set& set = sets_[key_];
        set.end = end;
        set.orders += 1;
    }

    bool hitsSoft17_;
    uint64_t key_ = 0;
    std::map<uint64_t, Set> sets_;
};

} // namespace

const DealerHands& DealerHandsFor(int upCard, bool hitsSoft17)
{
    static std::array<std::once_flag, 24> built;
    static std::array<std::unique_ptr<DealerHands>, 24> tables;
    const int index = upCard * 2 + (hitsSoft17 ? 1 : 0);
    std::call_once(built[index], [&] {
        tables[index] = std::make_unique<DealerHands>(HandsBuilder(upCard, hitsSoft17).Table());
    });
    return *tables[index];
}

DealerOdds DealerOddsFromHands(const DealerHands& table, const std::array<int, 12>& counts, int left)
{
    // falling[v][k]: n(n-1)...(n-k+1) for the n cards of value v;
    // overAll[k]: 1 / left(left-1)...(left-k+1).
    constexpr int kMost = 32;
    std::array<std::array<double, kMost>, 12> falling;
    std::array<double, kMost> overAll;
    const int most = std::min(kMost - 1, std::max(table.mostCards, table.mostOfOneValue));
    for (int v = 2; v <= 11; ++v) {
        falling[v][0] = 1;
        for (int k = 1; k <= most; ++k) {
            falling[v][k] = falling[v][k - 1] * std::max(0, counts[v] - k + 1);
        }
    }
    overAll[0] = 1;
    for (int k = 1; k <= most; ++k) {
        overAll[k] = overAll[k - 1] / (left - k + 1);
    }
    DealerOdds odds{};
    const DealerHands::Part* parts = table.parts.data();
    for (const DealerHands::Hand& hand : table.hands) {
        double p = hand.orders * overAll[hand.cards];
        for (int i = 0; i < hand.partCount; ++i) {
            const DealerHands::Part& part = parts[hand.firstPart + i];
            p *= falling[part.value][part.count];
        }
        odds[hand.end] += p;
    }
    return odds;
}

} // namespace kelvane

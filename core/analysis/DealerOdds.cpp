#include "analysis/DealerOdds.h"

#include "analysis/DealerHands.h"

#include <memory>
#include <string>

#include "rules/HandTotal.h"

namespace kelvane {

namespace {

// Follows the dealer's hand card by card, weighting each card by its share
// of what is left at that moment. The hand is kept as its sum with Aces
// counted 1 and whether it holds an Ace. Every order of the same cards leaves
// the same shoe and the same hand, so the odds onward from a set of drawn
// cards are kept and reused (a small table that lives with the thread and is
// emptied by a new generation number, not by clearing).
class DealerWalk {
  public:
    DealerWalk(const ShoeComposition& shoe, bool hitsSoft17) : hitsSoft17_(hitsSoft17)
    {
        for (int v = 2; v <= 11; ++v) {
            counts_[v] = shoe.counts[v];
            left_ += shoe.counts[v];
        }
        Memo& memo = TheMemo();
        ++memo.generation;
        if (memo.generation == 0) {
            memo.slots.fill(Slot{});
            memo.generation = 1;
        }
    }

    // The odds onward from the hand (hard, ace) of `cards` cards, whose cards
    // after the up card are `drawn` (five bits a value).
    void Draw(int hard, bool ace, int cards, uint64_t drawn, DealerOdds& out)
    {
        out.fill(0);
        if (left_ == 0) {
            ranOut_ = true;
            return;
        }
        const double share = 1.0 / left_;
        for (int v = 2; v <= 11; ++v) {
            const int n = counts_[v];
            if (n == 0) {
                continue;
            }
            const double p = share * n;
            const int newHard = hard + (v == 11 ? 1 : v);
            const bool newAce = ace || v == 11;
            const bool soft = IsSoftTotal(newHard, newAce);
            const int total = TotalOf(newHard, newAce);
            if (cards == 1 && total == 21) {
                out[static_cast<int>(DealerEnd::Blackjack)] += p;
            } else if (total > 21) {
                out[static_cast<int>(DealerEnd::Bust)] += p;
            } else if (total > 17 || (total == 17 && !(soft && hitsSoft17_))) {
                out[total - 17] += p;
            } else {
                const uint64_t key = drawn + (uint64_t{1} << (5 * (v - 2)));
                const DealerOdds& onward = Onward(newHard, newAce, cards + 1, key, v);
                for (int e = 0; e < kDealerEnds; ++e) {
                    out[e] += p * onward[e];
                }
            }
        }
    }

    bool ranOut() const { return ranOut_; }

  private:
    struct Slot {
        uint64_t key = 0;
        uint32_t generation = 0;
        DealerOdds odds{};
    };
    static constexpr size_t kSlots = 1 << 13;
    struct Memo {
        std::array<Slot, kSlots> slots{};
        uint32_t generation = 0;
    };
    static Memo& TheMemo()
    {
        thread_local std::unique_ptr<Memo> memo = std::make_unique<Memo>();
        return *memo;
    }

    const DealerOdds& Onward(int hard, bool ace, int cards, uint64_t key, int value)
    {
        Memo& memo = TheMemo();
        size_t index = (key * 0x9e3779b97f4a7c15ULL) >> (64 - 13);
        for (size_t probe = 0; probe < kSlots; ++probe, index = (index + 1) & (kSlots - 1)) {
            Slot& slot = memo.slots[index];
            if (slot.generation == memo.generation && slot.key == key) {
                return slot.odds;
            }
            if (slot.generation != memo.generation) {
                --counts_[value];
                --left_;
                DealerOdds odds;
                Draw(hard, ace, cards, key, odds);
                ++counts_[value];
                ++left_;
                // The walk below may have filled this slot's neighbours, never
                // this slot itself: it was free and its key is not theirs.
                Slot& free = FreeSlotFor(key);
                free.key = key;
                free.generation = memo.generation;
                free.odds = odds;
                return free.odds;
            }
        }
        // A full table: work it out without keeping it.
        --counts_[value];
        --left_;
        DealerOdds odds;
        Draw(hard, ace, cards, key, odds);
        ++counts_[value];
        ++left_;
        scratch_ = odds;
        return scratch_;
    }

    Slot& FreeSlotFor(uint64_t key)
    {
        Memo& memo = TheMemo();
        size_t index = (key * 0x9e3779b97f4a7c15ULL) >> (64 - 13);
        for (size_t probe = 0; probe < kSlots; ++probe, index = (index + 1) & (kSlots - 1)) {
            if (memo.slots[index].generation != memo.generation) {
                return memo.slots[index];
            }
        }
        return overflow_;
    }

    std::array<int, 12> counts_{};
    int left_ = 0;
    bool hitsSoft17_;
    bool ranOut_ = false;
    DealerOdds scratch_{};
    Slot overflow_{};
};

} // namespace

double DealerBlackjackChance(const ShoeComposition& shoe, int upCard)
{
    const int total = shoe.Total();
    if (total == 0) {
        return 0;
    }
    if (upCard == 11) {
        return static_cast<double>(shoe.counts[10]) / total;
    }
    if (upCard == 10) {
        return static_cast<double>(shoe.counts[11]) / total;
    }
    return 0;
}

namespace {

int CheckedCards(const ShoeComposition& shoe, int upCard)
{
    if (upCard < 2 || upCard > 11) {
        throw AnalysisError(Text(Message::AnalysisUpCard, {std::to_string(upCard)}));
    }
    const int cards = shoe.Total();
    if (cards == 0) {
        throw AnalysisError(Message::AnalysisShoeEmpty);
    }
    return cards;
}

DealerOdds AfterPeek(DealerOdds odds)
{
    const double blackjack = odds[static_cast<int>(DealerEnd::Blackjack)];
    odds[static_cast<int>(DealerEnd::Blackjack)] = 0;
    if (blackjack < 1) {
        for (double& p : odds) {
            p /= 1 - blackjack;
        }
    }
    return odds;
}

} // namespace

DealerOdds DealerOddsByDraws(const ShoeComposition& shoe, int upCard, bool hitsSoft17, bool afterPeek)
{
    const int cards = CheckedCards(shoe, upCard);
    DealerWalk walk(shoe, hitsSoft17);
    DealerOdds odds;
    walk.Draw(upCard == 11 ? 1 : upCard, upCard == 11, 1, 0, odds);
    if (walk.ranOut()) {
        throw AnalysisError(Text(Message::AnalysisShoeTooFewForDealer, {std::to_string(cards)}));
    }
    return afterPeek ? AfterPeek(odds) : odds;
}

DealerOdds ComputeDealerOdds(const ShoeComposition& shoe, int upCard, bool hitsSoft17, bool afterPeek)
{
    const int cards = CheckedCards(shoe, upCard);
    const DealerHands& hands = DealerHandsFor(upCard, hitsSoft17);
    if (cards <= hands.mostCards) {
        // A shoe this short may run out under the dealer.
        return DealerOddsByDraws(shoe, upCard, hitsSoft17, afterPeek);
    }
    const DealerOdds odds = DealerOddsFromHands(hands, shoe.counts, cards);
    return afterPeek ? AfterPeek(odds) : odds;
}

} // namespace kelvane

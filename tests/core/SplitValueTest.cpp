#include <gtest/gtest.h>

#include <array>
#include <map>
#include <tuple>
#include <vector>

#include "ShoeFixtures.h"
#include "analysis/Analyzer.h"
#include "analysis/DealerOddsSource.h"

namespace kelvane {
namespace {

// A split played out card by card on a small shoe, written apart from the
// analyzer: the dealer's hole card is dealt first (a blackjack under a ten or
// an Ace ends the round before anyone plays, so it is left out), the hands are
// played in turn, a card of the pair on a hand of one card makes a new hand
// while the seat holds fewer than the most, and the dealer draws last from
// what the hands left. Every order of the cards is weighed by its chance.
//
// Each split hand is played by one plan: the best stand, hit or double for
// the shoe at the split less that hand's own cards, as if it were the only
// hand (worked out here by a plain search of its own).
class SplitByEveryOrder {
  public:
    SplitByEveryOrder(const AnalysisRules& rules, int up, int pair, const std::array<int, 12>& shoe)
        : rules_(rules), up_(up), pair_(pair), start_(shoe)
    {
    }

    // The split's value in bets, given that the dealer has no blackjack.
    double Value()
    {
        std::array<int, 12> counts = start_;
        double value = 0;
        double noBlackjack = 0;
        const int left = Left(counts);
        for (int hole = 2; hole <= 11; ++hole) {
            if (counts[hole] == 0 || IsBlackjack(hole)) {
                continue;
            }
            const double p = static_cast<double>(counts[hole]) / left;
            noBlackjack += p;
            --counts[hole];
            hole_ = hole;
            std::vector<Hand> hands(2);
            for (Hand& h : hands) {
                h.hard = pair_;
            }
            value += p * Play(counts, hands, 0);
            ++counts[hole];
        }
        return value / noBlackjack;
    }

    bool ranOut() const { return ranOut_; }

  private:
    struct Hand {
        int hard = 0;
        bool ace = false;
        int cards = 1;
        bool doubled = false;
        bool done = false;
        std::array<int, 12> drawn{};
        int Total() const { return ace && hard + 10 <= 21 ? hard + 10 : hard; }
    };

    static int Left(const std::array<int, 12>& counts)
    {
        int left = 0;
        for (int v = 2; v <= 11; ++v) {
            left += counts[v];
        }
        return left;
    }
    bool IsBlackjack(int hole) const { return (up_ == 11 && hole == 10) || (up_ == 10 && hole == 11); }
    static void Add(Hand& h, int card)
    {
        h.hard += card == 11 ? 1 : card;
        h.ace = h.ace || card == 11;
        ++h.cards;
        ++h.drawn[card];
    }

    // The dealer's result against every hand once all are played.
    double Settle(std::array<int, 12>& counts, const std::vector<Hand>& hands, int hard, bool ace)
    {
        const int total = ace && hard + 10 <= 21 ? hard + 10 : hard;
        const bool soft17 = ace && hard + 10 == 17;
        if (total < 17 || (soft17 && rules_.dealerHitsSoft17)) {
            const int left = Left(counts);
            if (left == 0) {
                ranOut_ = true;
                return 0;
            }
            double value = 0;
            for (int v = 2; v <= 11; ++v) {
                if (counts[v] == 0) {
                    continue;
                }
                const double p = static_cast<double>(counts[v]) / left;
                --counts[v];
                value += p * Settle(counts, hands, hard + (v == 11 ? 1 : v), ace || v == 11);
                ++counts[v];
            }
            return value;
        }
        double value = 0;
        for (const Hand& h : hands) {
            const int stake = h.doubled ? 2 : 1;
            const int player = h.Total();
            if (player > 21 || (total <= 21 && total > player)) {
                value -= stake;
            } else if (total > 21 || player > total) {
                value += stake;
            }
        }
        return value;
    }

    double Play(std::array<int, 12>& counts, std::vector<Hand>& hands, size_t turn)
    {
        while (turn < hands.size() && (hands[turn].done || hands[turn].Total() > 21)) {
            ++turn;
        }
        if (turn == hands.size()) {
            const int upHard = up_ == 11 ? 1 : up_;
            return Settle(counts, hands, upHard + (hole_ == 11 ? 1 : hole_), up_ == 11 || hole_ == 11);
        }
        const Hand& h = hands[turn];
        char action = 'H';
        if (h.cards >= 2) {
            action = Plan(h);
        }
        if (action == 'S') {
            std::vector<Hand> next = hands;
            next[turn].done = true;
            return Play(counts, next, turn + 1);
        }
        const int left = Left(counts);
        if (left == 0) {
            ranOut_ = true;
            return 0;
        }
        double value = 0;
        for (int v = 2; v <= 11; ++v) {
            if (counts[v] == 0) {
                continue;
            }
            const double p = static_cast<double>(counts[v]) / left;
            --counts[v];
            std::vector<Hand> next = hands;
            if (h.cards == 1 && v == pair_ && static_cast<int>(hands.size()) < rules_.maxHands) {
                next.emplace_back();
                next.back().hard = pair_;
            } else {
                Add(next[turn], v);
                next[turn].doubled = action == 'D';
                next[turn].done = action == 'D';
            }
            value += p * Play(counts, next, turn);
            ++counts[v];
        }
        return value;
    }

    // The plan's action for a hand of two cards or more.
    char Plan(const Hand& h)
    {
        std::array<int, 12> counts = start_;
        for (int v = 2; v <= 11; ++v) {
            counts[v] -= h.drawn[v];
        }
        return Best(counts, h.hard, h.ace, h.cards).second;
    }

    // The hand's value standing, times "the dealer has no blackjack", with
    // the dealer drawing his hole card from what the hand left.
    double Stand(std::array<int, 12>& counts, int player)
    {
        const int left = Left(counts);
        double value = 0;
        for (int hole = 2; hole <= 11; ++hole) {
            if (counts[hole] == 0 || IsBlackjack(hole)) {
                continue;
            }
            const double p = static_cast<double>(counts[hole]) / left;
            --counts[hole];
            Hand alone;
            alone.hard = player;
            const int upHard = up_ == 11 ? 1 : up_;
            value += p * Settle(counts, {alone}, upHard + (hole == 11 ? 1 : hole), up_ == 11 || hole == 11);
            ++counts[hole];
        }
        return value;
    }

    double BustValue(const std::array<int, 12>& counts) const
    {
        const double left = Left(counts);
        const double blackjack = up_ == 11 ? counts[10] / left : (up_ == 10 ? counts[11] / left : 0.0);
        return -(1 - blackjack);
    }

    // The best of stand, hit and (on two cards) double, and its letter.
    std::pair<double, char> Best(std::array<int, 12>& counts, int hard, bool ace, int cards)
    {
        const auto key = std::make_tuple(counts, hard, ace, cards);
        if (auto found = plans_.find(key); found != plans_.end()) {
            return found->second;
        }
        const int total = ace && hard + 10 <= 21 ? hard + 10 : hard;
        std::pair<double, char> best{Stand(counts, total), 'S'};
        const int left = Left(counts);
        double hit = 0;
        double doubled = 0;
        for (int v = 2; v <= 11; ++v) {
            if (counts[v] == 0) {
                continue;
            }
            const double p = static_cast<double>(counts[v]) / left;
            --counts[v];
            const int nextHard = hard + (v == 11 ? 1 : v);
            const bool nextAce = ace || v == 11;
            const int nextTotal = nextAce && nextHard + 10 <= 21 ? nextHard + 10 : nextHard;
            if (nextHard > 21) {
                hit += p * BustValue(counts);
                doubled += 2 * p * BustValue(counts);
            } else {
                hit += p * Best(counts, nextHard, nextAce, cards + 1).first;
                doubled += 2 * p * Stand(counts, nextTotal);
            }
            ++counts[v];
        }
        if (hit > best.first || (!ace && hard <= 11 && hit >= best.first)) {
            best = {hit, 'H'};
        }
        const bool mayDouble = cards == 2 && rules_.doubleAfterSplit &&
                               DoubleRuleAllows(rules_.doubleRule, ace ? hard + 10 : hard);
        if (mayDouble && doubled > best.first) {
            best = {doubled, 'D'};
        }
        plans_.emplace(key, best);
        return best;
    }

    AnalysisRules rules_;
    int up_;
    int pair_;
    std::array<int, 12> start_;
    int hole_ = 0;
    bool ranOut_ = false;
    std::map<std::tuple<std::array<int, 12>, int, bool, int>, std::pair<double, char>> plans_;
};

using test::FullShoeLess;
using test::Shoe;

// The split's value against a play-out of every order of the cards, split
// once and up to three hands, on shoes of a few dozen cards where a split
// hand's cards change what the others and the dealer draw a great deal.
TEST(SplitValue, AgreesWithEveryOrderOfTheCardsOnASmallShoe)
{
    struct Case {
        const char* name;
        int pair;
        int up;
        ShoeComposition shoe; // less the pair and the up card
        bool hitsSoft17;
        bool doubleAfterSplit;
    };
    const Case cases[] = {
        {"8s against 7", 8, 7, Shoe({{3, 2}, {5, 2}, {8, 3}, {10, 10}, {11, 2}}), false, true},
        {"8s against 10, the peek", 8, 10, Shoe({{3, 2}, {5, 2}, {8, 3}, {10, 9}, {11, 2}}), false, true},
        {"3s against Ace, hits soft 17", 3, 11, Shoe({{3, 3}, {6, 2}, {9, 2}, {10, 10}, {11, 1}}), true, true},
        {"9s against 6, no double after split", 9, 6, Shoe({{2, 2}, {9, 3}, {10, 10}, {11, 2}, {4, 2}}), false,
         false},
    };
    for (const Case& c : cases) {
        for (int maxHands : {2, 3}) {
            AnalysisRules rules;
            rules.decks = 1;
            rules.dealerHitsSoft17 = c.hitsSoft17;
            rules.doubleAfterSplit = c.doubleAfterSplit;
            rules.maxHands = maxHands;
            SplitByEveryOrder brute(rules, c.up, c.pair, c.shoe.counts);
            const double expected = brute.Value();
            ASSERT_FALSE(brute.ranOut()) << c.name << ": the shoe must be large enough for every order";
            const ActionValues values = AnalyzeDecision(rules, {{c.pair, c.pair}}, c.up, c.shoe);
            ASSERT_TRUE(values.split) << c.name;
            EXPECT_NEAR(*values.split, expected, 1e-9) << c.name << ", up to " << maxHands << " hands";
        }
    }
}

// A shoe of 2s only: three split hands drawing to 20 and the dealer to 18
// need 36 cards. From 30 the play-out runs out of cards and the split has no
// value (the other actions keep theirs); from 50 it has the play-out's value,
// three hands won. The same for split Aces, one card each.
TEST(SplitValue, NoValueWhenTheSplitHandsCanRunOutOfCards)
{
    AnalysisRules rules;
    rules.decks = 1;
    for (const auto& [twos, runsOut] : {std::pair{30, true}, std::pair{50, false}}) {
        const ShoeComposition shoe = Shoe({{2, twos}});
        SplitByEveryOrder brute(rules, 2, 2, shoe.counts);
        const double expected = brute.Value();
        EXPECT_EQ(brute.ranOut(), runsOut) << twos;
        const ActionValues values = AnalyzeDecision(rules, {{2, 2}}, 2, shoe);
        EXPECT_NEAR(values.hit, 1.0, 1e-12) << twos;
        if (runsOut) {
            EXPECT_FALSE(values.split) << twos;
        } else {
            ASSERT_TRUE(values.split) << twos;
            EXPECT_NEAR(*values.split, expected, 1e-9);
            EXPECT_NEAR(*values.split, 3.0, 1e-9);
        }
    }
    // Split Aces against a 6 with three tens left: each Ace takes a ten, the
    // dealer's ten makes 16 and he has no card to draw; with four he busts.
    for (const auto& [tens, runsOut] : {std::pair{3, true}, std::pair{4, false}}) {
        const ActionValues values = AnalyzeDecision(rules, {{11, 11}}, 6, Shoe({{10, tens}}));
        EXPECT_EQ(!values.split, runsOut) << tens << " tens";
        if (values.split) {
            EXPECT_NEAR(*values.split, 2.0, 1e-12);
        }
    }
}

// Figures of an independent exact analyzer, off the top of full shoes,
// double any two, double after split, up to three hands.
TEST(SplitValue, FullShoeValuesOfAnIndependentAnalyzer)
{
    struct Case {
        const char* name;
        int decks;
        bool hitsSoft17;
        int pair;
        int up;
        double split;         // in bets, to the figures' last place
        double tolerance;
        char best;
    };
    const Case cases[] = {
        // Splitting beats standing here (-18.61 %); a re-split count that
        // ignores the cards already out says stand.
        {"9s against Ace, one deck, hits soft 17", 1, true, 9, 11, -0.1841, 0.00005, 'P'},
        {"8s against 10, six decks", 6, false, 8, 10, -0.476, 0.0005, 'P'},
    };
    for (const Case& c : cases) {
        AnalysisRules rules;
        rules.decks = c.decks;
        rules.dealerHitsSoft17 = c.hitsSoft17;
        const ActionValues values =
            AnalyzeDecision(rules, {{c.pair, c.pair}}, c.up, FullShoeLess(c.decks, {c.pair, c.pair, c.up}));
        ASSERT_TRUE(values.split) << c.name;
        EXPECT_NEAR(*values.split, c.split, c.tolerance) << c.name;
        EXPECT_EQ(values.best, c.best) << c.name;
    }
    AnalysisRules oneDeck;
    oneDeck.decks = 1;
    oneDeck.dealerHitsSoft17 = true;
    EXPECT_NEAR(AnalyzeDecision(oneDeck, {{9, 9}}, 11, FullShoeLess(1, {9, 9, 11})).stand, -0.1861, 0.00005);
}

// The dealer's odds for the shoe less one and less two cards of a value,
// worked out from the sets without taking the cards out, are those of the
// shoe with them taken out.
TEST(SplitValue, DealerOddsLessCardsOfAValueAreThoseOfTheSmallerShoe)
{
    for (int up : {2, 6, 10, 11}) {
        for (int decks : {1, 6}) {
            for (int pair : {2, 8, 10, 11}) {
                const std::array<int, 12> counts = ShoeComposition::FullShoe(decks).counts;
                DealerOddsSource quick(up, decks == 1, counts);
                DealerOddsSource plain(up, decks == 1, counts);
                for (int drawn : {pair, 5, 11, 2}) {
                    quick.Remove(drawn);
                    plain.Remove(drawn);
                    const std::array<DealerOdds, 2> less = quick.OddsLessOneAndTwo(pair);
                    for (int out = 1; out <= 2; ++out) {
                        for (int i = 0; i < out; ++i) {
                            plain.Remove(pair);
                        }
                        const DealerOdds expected = plain.Odds();
                        for (int i = 0; i < out; ++i) {
                            plain.Restore();
                        }
                        for (int e = 0; e < kDealerEnds; ++e) {
                            EXPECT_NEAR(less[out - 1][e], expected[e], 1e-12)
                                << "up " << up << ", " << decks << " decks, pair " << pair << ", after a " << drawn
                                << ", less " << out << ", end " << e;
                        }
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace kelvane

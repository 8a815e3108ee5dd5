// Count-driven play: which action the deviations, the surrender entries and
// the play table give at a count, the count they are compared with, and the
// count systems.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "rules/CountPlay.h"
#include "rules/CountSystem.h"

namespace kelvane {
namespace {

// Two cards, before any split.
TurnHand Hard(int total, int cards = 2, int seatHands = 1)
{
    return TurnHand{total, false, cards, 0, seatHands};
}

TurnHand Pair(int card, int seatHands = 1)
{
    return TurnHand{2 * card, false, 2, card, seatHands};
}

const PlayRules kAnyDouble{DoubleRule::AnyTwo, true, kMostSeatHands};

CountedPlay Play(const TurnHand& hand, int up, int count, char table, const std::vector<Deviation>& plays,
                 const std::vector<SurrenderEntry>& surrenders = {}, SurrenderRule surrender = SurrenderRule::None,
                 const PlayRules& rules = kAnyDouble)
{
    return CountedAction(PlayTableRow(hand), up, count, table, plays, surrenders,
                         AllowedActionsFor(hand, rules, surrender));
}

Deviation At(HandKind kind, int hand, int up, int index, char action)
{
    return Deviation{kind, hand, up, CountDirection::AtOrAbove, index, action};
}

Deviation Below(HandKind kind, int hand, int up, int index, char action)
{
    return Deviation{kind, hand, up, CountDirection::Below, index, action};
}

TEST(CountPlay, EachDeviationAtItsIndexMinusOneAtItAndPlusOne)
{
    struct Case {
        const char* name;
        TurnHand hand;
        int up;
        char table;
        Deviation deviation;
        char below; // at index - 1
        char at;    // at the index
        char above; // at index + 1
    };
    const Case cases[] = {
        {"16 v 10 stands at 0", Hard(16), 10, 'H', At(HandKind::Hard, 16, 10, 0, 'S'), 'H', 'S', 'S'},
        {"12 v 4 hits below 0", Hard(12), 4, 'S', Below(HandKind::Hard, 12, 4, 0, 'H'), 'H', 'S', 'S'},
        {"13 v 2 hits below -1", Hard(13), 2, 'S', Below(HandKind::Hard, 13, 2, -1, 'H'), 'H', 'S', 'S'},
        {"10 v 10 doubles at +4", Hard(10), 10, 'H', At(HandKind::Hard, 10, 10, 4, 'D'), 'H', 'D', 'D'},
        {"10,10 v 5 splits at +5", Pair(10), 5, 'S', At(HandKind::Pair, 10, 5, 5, 'P'), 'S', 'P', 'P'},
        {"A,7 v 2 stands below +1", TurnHand{18, true, 2, 0, 1}, 2, 'D', Below(HandKind::Soft, 18, 2, 1, 'S'), 'S', 'D',
         'D'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Deviation> plays{c.deviation};
        const int index = c.deviation.index;
        const CountedPlay below = Play(c.hand, c.up, index - 1, c.table, plays);
        const CountedPlay at = Play(c.hand, c.up, index, c.table, plays);
        const CountedPlay above = Play(c.hand, c.up, index + 1, c.table, plays);
        EXPECT_EQ(below.action, c.below);
        EXPECT_EQ(at.action, c.at);
        EXPECT_EQ(above.action, c.above);
        // Which rule gave it: the deviation where it held, else the table.
        for (const CountedPlay* p : {&below, &at, &above}) {
            const bool byIndex = p->action != c.table;
            EXPECT_EQ(p->source, byIndex ? PlaySource::Deviation : PlaySource::PlayTable);
            EXPECT_EQ(p->entry, byIndex ? 0 : -1);
        }
    }
    // A deviation of another hand or up card leaves the table's advice: 8,8
    // is no hard 16, and 16 against a 9 is another cell.
    const std::vector<Deviation> sixteen{At(HandKind::Hard, 16, 10, 0, 'S')};
    EXPECT_EQ(Play(Pair(8), 10, 5, 'P', sixteen).action, 'P');
    EXPECT_EQ(Play(Hard(16), 9, 5, 'H', sixteen).action, 'H');
    // The first deviation that holds decides.
    const std::vector<Deviation> two{At(HandKind::Hard, 12, 2, 3, 'S'), At(HandKind::Hard, 12, 2, 1, 'D')};
    EXPECT_EQ(Play(Hard(12), 2, 3, 'H', two), (CountedPlay{'S', PlaySource::Deviation, 0}));
    EXPECT_EQ(Play(Hard(12), 2, 2, 'H', two), (CountedPlay{'D', PlaySource::Deviation, 1}));
}

TEST(CountPlay, ADeviationTheRulesForbidLeavesThePlayTable)
{
    const std::vector<Deviation> plays{At(HandKind::Hard, 11, 11, 1, 'D'), At(HandKind::Hard, 9, 2, 1, 'D'),
                                       At(HandKind::Pair, 10, 5, 5, 'P'), At(HandKind::Hard, 14, 10, 3, 'R')};
    // Three cards: no double.
    EXPECT_EQ(Play(Hard(11, 3), 11, 4, 'H', plays), (CountedPlay{'H', PlaySource::PlayTable, -1}));
    // Doubling on 10 and 11 only.
    const PlayRules tenEleven{DoubleRule::TenToEleven, true, kMostSeatHands};
    EXPECT_EQ(Play(Hard(9), 2, 4, 'H', plays, {}, SurrenderRule::None, tenEleven).action, 'H');
    EXPECT_EQ(Play(Hard(11), 11, 4, 'H', plays, {}, SurrenderRule::None, tenEleven).action, 'D');
    // No double after a split.
    const PlayRules noDas{DoubleRule::AnyTwo, false, kMostSeatHands};
    EXPECT_EQ(Play(Hard(11, 2, 2), 11, 4, 'H', plays, {}, SurrenderRule::None, noDas).action, 'H');
    // A split past the last hand the rules allow.
    const PlayRules once{DoubleRule::AnyTwo, true, 2};
    EXPECT_EQ(Play(Pair(10, 2), 5, 6, 'S', plays, {}, SurrenderRule::None, once).action, 'S');
    EXPECT_EQ(Play(Pair(10, 1), 5, 6, 'S', plays, {}, SurrenderRule::None, once).action, 'P');
    // Surrender where the house offers none.
    EXPECT_EQ(Play(Hard(14), 10, 4, 'H', plays).action, 'H');
    EXPECT_EQ(Play(Hard(14), 10, 4, 'H', plays, {}, SurrenderRule::Late).action, 'R');
}

TEST(CountPlay, SurrenderComesFirstAndAnIndexTakesItsCell)
{
    // 16 v 10 surrenders by basic strategy and stands at 0 or more when it
    // cannot; 15 v 10 surrenders at 0 or more (the index, not the entry),
    // stands at +4 when it cannot.
    const std::vector<SurrenderEntry> entries{{HandKind::Hard, 15, 10}, {HandKind::Hard, 16, 10}};
    const std::vector<Deviation> plays{At(HandKind::Hard, 16, 10, 0, 'S'), At(HandKind::Hard, 15, 10, 4, 'S'),
                                       At(HandKind::Hard, 15, 10, 0, 'R')};
    struct Case {
        const char* name;
        TurnHand hand;
        int count;
        SurrenderRule rule;
        CountedPlay expected;
    };
    const Case cases[] = {
        {"16 late, any count", Hard(16), -5, SurrenderRule::Late, {'R', PlaySource::SurrenderEntry, 1}},
        {"16 early", Hard(16), 3, SurrenderRule::Early, {'R', PlaySource::SurrenderEntry, 1}},
        {"16 no surrender, at 0", Hard(16), 0, SurrenderRule::None, {'S', PlaySource::Deviation, 0}},
        {"16 no surrender, at -1", Hard(16), -1, SurrenderRule::None, {'H', PlaySource::PlayTable, -1}},
        {"16 of three cards", Hard(16, 3), 0, SurrenderRule::Late, {'S', PlaySource::Deviation, 0}},
        {"16 after a split", Hard(16, 2, 2), -1, SurrenderRule::Late, {'H', PlaySource::PlayTable, -1}},
        {"15 at -1: the index, not the entry", Hard(15), -1, SurrenderRule::Late, {'H', PlaySource::PlayTable, -1}},
        {"15 at 0", Hard(15), 0, SurrenderRule::Late, {'R', PlaySource::Deviation, 2}},
        {"15 at +1", Hard(15), 1, SurrenderRule::Late, {'R', PlaySource::Deviation, 2}},
        {"15 of three cards at +4", Hard(15, 3), 4, SurrenderRule::Late, {'S', PlaySource::Deviation, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Play(c.hand, 10, c.count, 'H', plays, entries, c.rule), c.expected);
    }
}

TEST(CountPlay, InsuranceAndEvenMoneyAtTheInsuranceIndex)
{
    // One rule for any hand: even money on a blackjack is insurance, and a
    // soft hand insures as a hard one does.
    EXPECT_FALSE(TakeInsurance(3, 2));
    EXPECT_TRUE(TakeInsurance(3, 3));
    EXPECT_TRUE(TakeInsurance(3, 4));
    EXPECT_FALSE(TakeInsurance(std::nullopt, 40)) << "without an index, never";
}

TEST(CountPlay, SurrenderOnlyOnTheFirstTwoCardsOfAnUnsplitHand)
{
    EXPECT_FALSE(SurrenderAllowed(Hard(16), SurrenderRule::None));
    EXPECT_TRUE(SurrenderAllowed(Hard(16), SurrenderRule::Late));
    EXPECT_TRUE(SurrenderAllowed(Hard(16), SurrenderRule::Early));
    EXPECT_FALSE(SurrenderAllowed(Hard(16, 3), SurrenderRule::Late));
    EXPECT_FALSE(SurrenderAllowed(Hard(16, 2, 2), SurrenderRule::Early));
    EXPECT_TRUE(SurrenderBeforePeek(SurrenderRule::Early, 10));
    EXPECT_TRUE(SurrenderBeforePeek(SurrenderRule::Early, 11));
    EXPECT_FALSE(SurrenderBeforePeek(SurrenderRule::Early, 9));
    EXPECT_FALSE(SurrenderBeforePeek(SurrenderRule::Late, 11));
    EXPECT_EQ(BlackjackWin(BlackjackPayout::ThreeToTwo), 1.5);
    EXPECT_EQ(BlackjackWin(BlackjackPayout::SixToFive), 1.2);
}

// ------------------------------------------------------------ the count compared

TEST(ComparedCount, BalancedByTheTrueCountsRoundingAndResolutionUnbalancedByTheRunningCount)
{
    using R = TrueCountRounding;
    using Res = TrueCountResolution;
    struct Case {
        const char* name;
        int running;
        int cardsLeft;
        bool balanced;
        int scale;
        Res resolution;
        R rounding;
        int expected;
    };
    const Case cases[] = {
        // -1 over two decks is -0.5.
        {"-0.5 floor", -1, 104, true, 1, Res::HalfDeck, R::Floor, -1},
        {"-0.5 truncate", -1, 104, true, 1, Res::HalfDeck, R::Truncate, 0},
        {"-0.5 nearest", -1, 104, true, 1, Res::HalfDeck, R::Nearest, -1},
        // -1 over three decks is -0.33.
        {"-0.33 floor", -1, 156, true, 1, Res::HalfDeck, R::Floor, -1},
        {"-0.33 truncate", -1, 156, true, 1, Res::HalfDeck, R::Truncate, 0},
        {"-0.33 nearest", -1, 156, true, 1, Res::HalfDeck, R::Nearest, 0},
        // +5 over 2.5 decks (half decks) or 3 (whole decks, halfway goes up).
        {"+5 over 2.5 decks", 5, 130, true, 1, Res::HalfDeck, R::Floor, 2},
        {"+5 over 3 decks", 5, 130, true, 1, Res::FullDeck, R::Floor, 1},
        // Wong Halves' doubled values: +8 over two decks is +4, halved: +2.
        {"doubled values halved back", 8, 104, true, 2, Res::HalfDeck, R::Floor, 2},
        {"doubled values, 7", 7, 104, true, 2, Res::HalfDeck, R::Floor, 1},
        {"doubled values, -7 truncated", -7, 104, true, 2, Res::HalfDeck, R::Truncate, -1},
        // Unbalanced: the running count, however many cards are left.
        {"KO, six decks left", 3, 312, false, 1, Res::HalfDeck, R::Floor, 3},
        {"KO, one deck left", 3, 52, false, 1, Res::FullDeck, R::Nearest, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ComparedCount(c.running, c.cardsLeft, c.balanced, c.scale, c.resolution, c.rounding), c.expected);
    }
}

// The count compared decides the play at the index minus one, at it and
// plus one: 16 v 10 stands at 0 (Hi-Lo, balanced) and at a running count of
// +4 (an unbalanced count's index).
TEST(ComparedCount, DecidesTheDeviationForBalancedAndUnbalancedCounts)
{
    const std::vector<Deviation> trueIndex{At(HandKind::Hard, 16, 10, 0, 'S')};
    const std::vector<Deviation> runningIndex{At(HandKind::Hard, 16, 10, 4, 'S')};
    struct Case {
        int running;
        int cardsLeft;
        bool balanced;
        TrueCountRounding rounding;
        char expected;
    };
    const Case cases[] = {
        {-2, 104, true, TrueCountRounding::Floor, 'H'},                                                   // -1
        {-1, 104, true, TrueCountRounding::Floor, 'H'},                                                   // -0.5 -> -1
        {-1, 104, true, TrueCountRounding::Truncate, 'S'},                                                // -0.5 -> 0
        {-1, 104, true, TrueCountRounding::Nearest, 'H'},                                                 // -0.5 -> -1
        {0, 104, true, TrueCountRounding::Floor, 'S'},     {2, 104, true, TrueCountRounding::Floor, 'S'}, // +1
        {3, 52, false, TrueCountRounding::Floor, 'H'},     {4, 52, false, TrueCountRounding::Floor, 'S'},
        {5, 312, false, TrueCountRounding::Floor, 'S'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.running << " with " << c.cardsLeft << " cards left");
        const int count =
            ComparedCount(c.running, c.cardsLeft, c.balanced, 1, TrueCountResolution::HalfDeck, c.rounding);
        EXPECT_EQ(Play(Hard(16), 10, count, 'H', c.balanced ? trueIndex : runningIndex).action, c.expected);
    }
}

// ------------------------------------------------------------ count systems

TEST(CountSystems, PresetsTheirBalanceAndTheInitialRunningCount)
{
    const auto presets = CountSystemPresets();
    std::vector<std::string> names;
    for (const CountSystem& system : presets) {
        names.emplace_back(system.name);
        SCOPED_TRACE(system.name);
        EXPECT_EQ(IsBalanced(system.values), system.name != "KO");
        EXPECT_EQ(system.scale, system.name == "Wong Halves" ? 2 : 1);
        if (IsBalanced(system.values)) {
            EXPECT_EQ(InitialRunningCount(system.values, 6), 0);
        }
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"Hi-Lo", "KO", "Hi-Opt I", "Hi-Opt II", "Omega II", "Zen", "Wong Halves"}));
    // KO starts at 4 - 4 x decks, so that the whole shoe ends at +4.
    const auto& ko = presets[1].values;
    EXPECT_EQ(DeckSum(ko), 4);
    for (const auto& [decks, start] : std::vector<std::pair<int, int>>{{1, 0}, {2, -4}, {6, -20}, {8, -28}}) {
        EXPECT_EQ(InitialRunningCount(ko, decks), start) << decks << " decks";
    }
    // Hi-Lo by value: 2..6 +1, 7..9 0, ten and Ace -1.
    EXPECT_EQ(presets[0].values, (std::array<int16_t, 12>{0, 0, 1, 1, 1, 1, 1, 0, 0, 0, -1, -1}));
    // A user's own values are balanced or not by their sum over a deck.
    std::array<int16_t, 12> own{0, 0, 1, 1, 1, 1, 1, 1, 1, 0, -1, -1};
    EXPECT_FALSE(IsBalanced(own));
    EXPECT_EQ(InitialRunningCount(own, 2), -8);
    own[8] = 0;
    own[9] = -1;
    EXPECT_TRUE(IsBalanced(own));
}

} // namespace
} // namespace kelvane

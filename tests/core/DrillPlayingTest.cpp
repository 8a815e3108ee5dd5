// The playing drill's state machine, its verdicts, the hands drawn from the
// play table, the deck's validation and the drill records file.
#include <gtest/gtest.h>

#include <map>

#include "TableFixture.h"
#include "TempFolder.h"
#include "drills/DrillDeck.h"
#include "drills/DrillRecords.h"
#include "drills/DrillTable.h"
#include "drills/PlayingDrill.h"
#include "progress/RoundRecording.h"
#include "strategy/StrategyFile.h"

namespace kelvane {
namespace {

using testing::CountSteps;
using testing::Table;
using test_support::TempFolder;

struct PlayingTable : Table {
    PlayingDrill drill{engine};

    PlayingTable()
    {
        drill.SetDeck(DefaultDrillDeck());
        drill.Open();
        engine.presenter().DropScript();
    }
};

TEST(PlayingDrill, DealShowsTwoCardsTheUpCardAndABackWithSoundsAndPauses)
{
    PlayingTable t;
    const int countBefore = t.gs.runningCount;
    const auto outcomesBefore = t.gs.statistics.outcomeCounts;
    const auto countStatsBefore = t.gs.statistics.countStats;
    const DrillHand hand{"12 against a 2", "H", 25, 2, 28};
    t.drill.Deal(hand, 2);
    EXPECT_EQ(t.drill.phase(), PlayingDrillPhase::Dealing);
    EXPECT_EQ(t.gs.curHand, 2);
    EXPECT_EQ(t.script(), (std::vector<Step>{
                              PlaySoundStep{Sound::PlayerCard}, Pause{1}, SetCard{kDrillSlot1, 125, true}, Pause{2},
                              PlaySoundStep{Sound::PlayerCard}, Pause{1}, SetCard{kDrillSlot2, 102, true}, Pause{2},
                              PlaySoundStep{Sound::DealerCard}, Pause{1}, SetDealerCard{1, 128, true}, Pause{2},
                              PlaySoundStep{Sound::DealerCard}, Pause{1}, SetDealerCard{2, kCardBack, true}, Pause{2},
                          }));
    // Answers wait until the deal has been shown.
    EXPECT_FALSE(t.drill.Answer('H'));
    t.drill.DealShown();
    const auto verdict = t.drill.Answer('H');
    ASSERT_TRUE(verdict);
    EXPECT_EQ(*verdict, "12 against a 2  You're Right!");
    EXPECT_FALSE(t.screen().cards[2][1][6].visible);
    EXPECT_FALSE(t.screen().cards[2][3][6].visible);
    EXPECT_FALSE(t.screen().dealerCards[1].visible);
    EXPECT_FALSE(t.screen().dealerCards[2].visible);
    EXPECT_EQ(t.gs.runningCount, countBefore);
    EXPECT_EQ(t.gs.statistics.outcomeCounts, outcomesBefore);
    EXPECT_EQ(t.gs.statistics.countStats, countStatsBefore);
    EXPECT_EQ(CountSteps(t.script(), SetCaption{}), 0);
}

TEST(PlayingDrill, VerdictsAndScores)
{
    struct Case {
        std::string answer;
        char letter;
        std::string message;
        bool right;
    };
    const Case cases[] = {
        {"P", 'H', "Pair  Should've Split", false},  {"H", 'S', "Pair  Should've Hit", false},
        {"S", 'D', "Pair  Should've Stood", false},  {"D", 'P', "Pair  Should've Doubled", false},
        {"D", 'D', "Pair  You're Right!", true},     {"P", 'P', "Pair  You're Right!", true},
    };
    PlayingTable t;
    int player = 0;
    int house = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        t.gs.strategy.playStrategy[6][36] = c.answer; // the play table agrees with the hand
        t.drill.Deal(DrillHand{"Pair", c.answer, 8, 21, 6}, 1);
        t.drill.DealShown();
        EXPECT_EQ(t.drill.Answer(c.letter), c.message);
        EXPECT_EQ(t.drill.lastRight(), c.right);
        (c.right ? player : house) += 1;
        EXPECT_EQ(t.drill.playerScore(), player);
        EXPECT_EQ(t.drill.houseScore(), house);
        // A second answer to the same hand counts for nothing.
        EXPECT_FALSE(t.drill.Answer(c.letter));
        EXPECT_EQ(t.drill.phase(), PlayingDrillPhase::Verdict);
        t.drill.VerdictShown();
    }
    // Not an answer letter; lower case is not one either.
    t.drill.Deal(DrillHand{"Pair", "P", 8, 21, 6}, 1);
    t.drill.DealShown();
    EXPECT_FALSE(t.drill.Answer('p'));
    EXPECT_FALSE(t.drill.Answer('X'));
    EXPECT_EQ(t.drill.phase(), PlayingDrillPhase::Dealt);
}

TEST(PlayingDrill, DeckHandsAreJudgedByThePlayTable)
{
    // The deck's "11 against an Ace" says hit, as for a dealer who stands on
    // soft 17; a player whose dealer hits soft 17 doubles it in their table.
    const DrillHand elevenVsAce{"11 against an Ace: double or not?", "H", 33, 43, 1};
    struct Case {
        const char* cell; // the play table's cell for 11 against an Ace
        char letter;
        bool right;
        std::string verdict;
    };
    const Case cases[] = {
        {"D", 'D', true, "11 against an Ace: double or not?  You're Right! (your play table; the deck says Hit)"},
        {"D", 'H', false, "11 against an Ace: double or not?  Should've Doubled (your play table; the deck says Hit)"},
        {"H", 'H', true, "11 against an Ace: double or not?  You're Right!"},
        {"H", 'D', false, "11 against an Ace: double or not?  Should've Hit"},
        // A cell the table leaves open: the deck's answer stands.
        {"X", 'H', true, "11 against an Ace: double or not?  You're Right!"},
        {"", 'D', false, "11 against an Ace: double or not?  Should've Hit"},
    };
    PlayingTable t;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cell) + " " + c.letter);
        t.gs.strategy.playStrategy[11][11] = c.cell;
        t.drill.Deal(elevenVsAce, 7);
        t.drill.DealShown();
        EXPECT_EQ(t.drill.Answer(c.letter), c.verdict);
        EXPECT_EQ(t.drill.lastRight(), c.right);
        t.drill.VerdictShown();
        // The history files the answer as the drill judged it.
        const PlayingDrillAnswer record = DrillAnswerRecord(t.gs.strategy, elevenVsAce, c.letter, DrillHandSource::Deck);
        EXPECT_EQ(record.answer == record.given, c.right);
    }

    // With the shipped play table no hand of the shipped deck is overruled:
    // the drill reads as it always did.
    const StrategyTables shipped = DefaultStrategy();
    for (const DrillHand& hand : DefaultDrillDeck()) {
        EXPECT_FALSE(JudgeDrillHand(shipped, hand).Overrules()) << hand.message;
    }
}

TEST(PlayingDrill, NothingToAnswerBeforeTheFirstDeal)
{
    PlayingTable t;
    for (char letter : {'H', 'S', 'D', 'P'}) {
        EXPECT_FALSE(t.drill.Answer(letter));
    }
    EXPECT_EQ(t.drill.playerScore() + t.drill.houseScore(), 0);
    EXPECT_TRUE(t.script().empty());
}

TEST(PlayingDrill, DrawsEveryRecordOfTheDeck)
{
    PlayingTable t;
    std::map<int, int> seen;
    for (int i = 0; i < 2000; ++i) {
        ASSERT_TRUE(t.drill.DealNext());
        const int record = t.drill.record();
        ASSERT_GE(record, 1);
        ASSERT_LE(record, kDrillHands);
        EXPECT_EQ(t.drill.hand(), t.drill.deck()[static_cast<std::size_t>(record - 1)]);
        ++seen[record];
    }
    EXPECT_EQ(static_cast<int>(seen.size()), kDrillHands);
    // Without a whole deck nothing is dealt.
    t.drill.SetDeck({});
    t.engine.presenter().DropScript();
    EXPECT_FALSE(t.drill.DealNext());
    EXPECT_TRUE(t.script().empty());
}

TEST(PlayingDrill, HandsFromThePlayTableAreJudgedByIt)
{
    const StrategyTables tables = testing::SimpleStrategy();
    struct Case {
        int card1, card2, up;
        std::string message;
        std::string answer;
        HandKind kind;
    };
    const Case cases[] = {
        {8, 21, 6, "Pair of 8s against a 6", "P", HandKind::Pair},
        {1, 14, 40, "Pair of Aces against an Ace", "P", HandKind::Pair},
        {13, 23, 10, "Pair of 10s against a 10", "S", HandKind::Pair}, // King and Jack
        {1, 6, 8, "Soft 17 against an 8", "H", HandKind::Soft},
        {1, 33, 2, "Soft 18 against a 2", "S", HandKind::Soft},
        {10, 6, 7, "Hard 16 against a 7", "H", HandKind::Hard},
        {5, 19, 4, "Hard 11 against a 4", "D", HandKind::Hard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const auto hand = StrategyDrillHand(tables, c.card1, c.card2, c.up);
        ASSERT_TRUE(hand);
        EXPECT_EQ(hand->message, c.message);
        EXPECT_EQ(hand->answer, c.answer);
        EXPECT_EQ(KindOfHand(c.card1, c.card2), c.kind);
    }
    // A blackjack asks nothing; a cell that is no answer is skipped.
    EXPECT_FALSE(StrategyDrillHand(tables, 1, 13, 5));
    StrategyTables broken = tables;
    broken.playStrategy[5][16] = "X";
    EXPECT_FALSE(StrategyDrillHand(broken, 10, 6, 5));

    PlayingTable t;
    t.drill.SetSource(DrillHandSource::Strategy);
    t.drill.SetDeck({});
    int answered = 0;
    for (int i = 0; i < 300; ++i) {
        ASSERT_TRUE(t.drill.DealNext());
        EXPECT_EQ(t.drill.record(), 0);
        const DrillHand hand = t.drill.hand();
        EXPECT_NE(CardValue(hand.playerCard1) + CardValue(hand.playerCard2), 21);
        EXPECT_EQ(hand.answer, t.gs.strategy.playStrategy[CardValue(hand.dealerCard)]
                                                         [TwoCardPlayRow(hand.playerCard1, hand.playerCard2)]);
        t.drill.DealShown();
        // Always answer Hit: right exactly when the table says Hit.
        ASSERT_TRUE(t.drill.Answer('H'));
        ++answered;
        t.drill.VerdictShown();
    }
    int right = 0;
    int total = 0;
    for (const KindScore& k : t.drill.kindScores()) {
        right += k.right;
        total += k.answered;
        EXPECT_GT(k.answered, 0);
    }
    EXPECT_EQ(total, answered);
    EXPECT_EQ(right, t.drill.playerScore());
}

// ---------------------------------------------------------------- deck validation

TEST(DrillDeckValidation, RefusesBadAnswersAndNamesTheHand)
{
    const std::vector<DrillHand> good = DefaultDrillDeck();
    struct Case {
        std::string answer;
        bool accepted;
    };
    const Case cases[] = {{"H", true}, {"S", true}, {"D", true}, {"P", true},
                          {"h", false}, {"", false}, {"HS", false}, {"X", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        std::vector<DrillHand> hands = good;
        hands[4].answer = c.answer;
        const std::string text = FormatDrillDeck("title", hands);
        std::vector<DrillHand> read = good;
        const auto error = ParseDrillDeck(text, "borderline.dck", read);
        EXPECT_EQ(!error, c.accepted);
        if (error) {
            EXPECT_EQ(error->line, 6);
            EXPECT_EQ(error->Text(), "borderline.dck, line 6: hand 5: the answer must be \"H\", \"S\", \"D\" or \"P\", found \"" +
                                         c.answer + "\"");
            EXPECT_EQ(read, good);
        }
    }
}

TEST(DrillDeckValidation, ShortDecksAndBadCardsNameTheHand)
{
    std::vector<DrillHand> hands = DefaultDrillDeck();
    std::vector<DrillHand> read;
    hands.pop_back();
    auto error = ParseDrillDeck(FormatDrillDeck("t", hands), "borderline.dck", read);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, "hand 32: expected a hand's message, found the end of the file");

    for (int bad : {0, 53}) {
        hands = DefaultDrillDeck();
        hands[30].dealerCard = static_cast<int16_t>(bad);
        error = ParseDrillDeck(FormatDrillDeck("t", hands), "borderline.dck", read);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->line, 32);
        EXPECT_EQ(error->message, "hand 31: expected a whole number from 1 to 52, found " + std::to_string(bad));
    }
    EXPECT_TRUE(read.empty());
}

// ---------------------------------------------------------------- records

TEST(DrillRecords, BestTimesAndAnswersRoundTripThroughTheFile)
{
    DrillRecords records;
    EXPECT_EQ(BestTimeText(records, 8), "Best: none");
    EXPECT_EQ(CountsRightText(records), "Counts right: 0 of 0 (0%)");
    EXPECT_TRUE(records.RecordTime(8, 300450));
    EXPECT_FALSE(records.RecordTime(8, 300450));
    EXPECT_FALSE(records.RecordTime(8, 400000));
    EXPECT_TRUE(records.RecordTime(8, 299999));
    EXPECT_TRUE(records.RecordTime(1, 41230));
    EXPECT_FALSE(records.RecordTime(9, 1000));
    EXPECT_FALSE(records.RecordTime(2, 0));
    records.RecordAnswer(true);
    records.RecordAnswer(false);
    records.RecordAnswer(true);
    EXPECT_EQ(BestTimeText(records, 8), "Best: 04:59:99");
    EXPECT_EQ(BestTimeText(records, 2), "Best: none");
    EXPECT_EQ(CountsRightText(records), "Counts right: 2 of 3 (66%)");
    EXPECT_EQ(FormatDrillRecords(records),
              "\"Kelvane counting drill records\"\r\n3,2\r\n41.23,0,0,0,0,0,0,299.999\r\n");

    TempFolder folder;
    DrillRecords loaded;
    ASSERT_FALSE(LoadDrillRecords(folder.Path(), loaded)); // no file yet: nothing kept
    EXPECT_EQ(loaded, DrillRecords{});
    ASSERT_FALSE(SaveDrillRecords(folder.Path(), records).error);
    ASSERT_FALSE(LoadDrillRecords(folder.Path(), loaded));
    EXPECT_EQ(loaded, records);
}

TEST(DrillRecords, DamagedFilesAreRefusedAndKeepTheRecords)
{
    const std::string cases[] = {
        "\"t\"\r\n3,2\r\n1,2,3\r\n",
        "\"t\"\r\n2,3\r\n0,0,0,0,0,0,0,0\r\n",
        "\"t\"\r\n-1,0\r\n0,0,0,0,0,0,0,0\r\n",
        "\"t\"\r\nx,0\r\n0,0,0,0,0,0,0,0\r\n",
        "\"t\"\r\n1,0\r\n0,0,0,0,0,0,0,0,9\r\n",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        DrillRecords records;
        records.RecordAnswer(true);
        const DrillRecords before = records;
        const auto error = ParseDrillRecords(text, records);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->file, "drills.txt");
        EXPECT_EQ(records, before);
    }
}

} // namespace
} // namespace kelvane

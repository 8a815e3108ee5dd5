// The deck-estimation and true count drills: questions, judgement, score,
// time and the session's end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drills/DeckEstimationDrill.h"
#include "drills/TrueCountDrill.h"
#include "progress/ProgressRecords.h"

namespace kelvane {
namespace {

TEST(DeckEstimationDrill, JudgesToTheHalfDeckWithHalvesUp)
{
    struct Case {
        int decks;
        int cardsInTray;
        int expectedHalfDecks;
    };
    const std::vector<Case> cases{
        {6, 52, 10},  // 5 decks left
        {6, 39, 11},  // 5.25 goes up to 5.5
        {6, 40, 10},  // 5.23 -> 5
        {6, 64, 10},  // 4.77 -> 5
        {6, 65, 10},  // 4.75 goes up to 5
        {6, 66, 9},   // 4.73 -> 4.5
        {1, 39, 1},   // a quarter deck left counts as a half
        {1, 13, 2},   // 0.75 -> 1
        {2, 78, 1},   // 0.5
        {8, 403, 1},  // the most a tray of 8 decks holds here
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.decks) + " decks, " + std::to_string(c.cardsInTray) + " in the tray");
        DeckEstimationDrill drill(c.decks, 1);
        ASSERT_TRUE(drill.SetQuestion(c.cardsInTray));
        EXPECT_EQ(drill.expectedHalfDecks(), c.expectedHalfDecks);
        // The progress history judges the same answers right.
        EXPECT_TRUE(EstimationRight(c.expectedHalfDecks / 2.0, drill.decksLeft()));
        EXPECT_FALSE(EstimationRight((c.expectedHalfDecks + 1) / 2.0, drill.decksLeft()));
        const auto verdict = drill.Answer(c.expectedHalfDecks, 1500);
        ASSERT_TRUE(verdict);
        EXPECT_TRUE(verdict->right);
    }
}

TEST(DeckEstimationDrill, EveryTrayItAsksIsJudgedAsTheHistoryJudgesIt)
{
    for (int decks = 1; decks <= 8; ++decks) {
        for (int tray = DeckEstimationDrill::FewestCardsInTray(decks);
             tray <= DeckEstimationDrill::MostCardsInTray(decks); ++tray) {
            DeckEstimationDrill drill(decks, 7);
            ASSERT_TRUE(drill.SetQuestion(tray));
            const int expected = drill.expectedHalfDecks();
            ASSERT_GE(expected, 1);
            for (int given = expected - 2; given <= expected + 2; ++given) {
                ASSERT_EQ(EstimationRight(given / 2.0, drill.decksLeft()), given == expected)
                    << decks << " decks, tray " << tray << ", answer " << given;
            }
        }
    }
}

TEST(DeckEstimationDrill, ASessionAsksScoresTimesAndEnds)
{
    DeckEstimationDrill drill(6, 42, 3);
    EXPECT_EQ(drill.state(), QuestionDrillState::Asking);
    EXPECT_EQ(drill.questionNumber(), 1);
    EXPECT_FALSE(drill.Next()) << "no next question while one waits";
    EXPECT_FALSE(drill.SetQuestion(12)) << "below a quarter deck";
    EXPECT_FALSE(drill.SetQuestion(6 * 52 - 12)) << "less than a quarter deck left";

    ASSERT_TRUE(drill.SetQuestion(104)); // 4 decks left
    auto verdict = drill.Answer(8, 2000);
    ASSERT_TRUE(verdict);
    EXPECT_TRUE(verdict->right);
    EXPECT_EQ(drill.state(), QuestionDrillState::Judged);
    EXPECT_FALSE(drill.Answer(8, 10)) << "one answer a question";
    EXPECT_FALSE(drill.SetQuestion(52)) << "the question judged stays";

    ASSERT_TRUE(drill.Next());
    ASSERT_TRUE(drill.SetQuestion(156)); // 3 decks left
    verdict = drill.Answer(7, 4000);
    ASSERT_TRUE(verdict);
    EXPECT_FALSE(verdict->right);
    EXPECT_EQ(verdict->expectedHalfDecks, 6);
    EXPECT_EQ(verdict->givenHalfDecks, 7);

    ASSERT_TRUE(drill.Next());
    EXPECT_EQ(drill.questionNumber(), 3);
    ASSERT_TRUE(drill.Answer(drill.expectedHalfDecks(), -5)) << "a clock that went back counts as no time";
    EXPECT_EQ(drill.state(), QuestionDrillState::Finished);
    EXPECT_FALSE(drill.Next());
    EXPECT_EQ(drill.score(), (QuestionScore{3, 2, 6000}));
    EXPECT_EQ(drill.score().percentRight(), 66);
    EXPECT_EQ(drill.score().averageMs(), 2000);

    drill.Restart();
    EXPECT_EQ(drill.state(), QuestionDrillState::Asking);
    EXPECT_EQ(drill.score(), QuestionScore{});
    EXPECT_FALSE(drill.lastVerdict());
}

TEST(DeckEstimationDrill, QuestionsStayInTheShoeAndVary)
{
    for (int decks : {1, 2, 6, 8}) {
        DeckEstimationDrill drill(decks, 99, 200);
        int lowest = 1000;
        int highest = 0;
        for (int i = 0; i < 200 && drill.state() == QuestionDrillState::Asking; ++i) {
            lowest = std::min(lowest, drill.cardsInTray());
            highest = std::max(highest, drill.cardsInTray());
            ASSERT_TRUE(drill.Answer(0, 1));
            drill.Next();
        }
        EXPECT_GE(lowest, 13);
        EXPECT_LE(highest, decks * 52 - 13);
        EXPECT_GE(highest - lowest, (decks * 52 - 26) * 3 / 4) << decks << " decks";
    }
}

TEST(TrueCountDrill, ExpectsTheRoundingItIsSetTo)
{
    struct Case {
        TrueCountResolution resolution;
        TrueCountRounding rounding;
        int count;
        int halfDecks;
        int expected;
    };
    using R = TrueCountRounding;
    constexpr auto kHalf = TrueCountResolution::HalfDeck;
    constexpr auto kFull = TrueCountResolution::FullDeck;
    const std::vector<Case> cases{
        {kHalf, R::Floor, -7, 4, -4},   {kHalf, R::Truncate, -7, 4, -3}, {kHalf, R::Nearest, -7, 4, -4},
        {kHalf, R::Nearest, 7, 4, 4},   {kHalf, R::Floor, 5, 3, 3},      {kHalf, R::Floor, -5, 3, -4},
        {kFull, R::Truncate, -9, 4, -4}, {kFull, R::Nearest, -5, 4, -3}, {kHalf, R::Floor, 3, 1, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " over " + std::to_string(c.halfDecks) + " half decks");
        TrueCountDrill drill(6, c.resolution, c.rounding, 3);
        ASSERT_TRUE(drill.SetQuestion(c.count, c.halfDecks));
        EXPECT_EQ(drill.expected(), c.expected);
        const auto wrong = drill.Answer(c.expected + 1, 900);
        ASSERT_TRUE(wrong);
        EXPECT_FALSE(wrong->right);
        EXPECT_EQ(wrong->expected, c.expected);
    }
}

TEST(TrueCountDrill, DecksLeftAreStepsOfTheResolution)
{
    TrueCountDrill full(6, TrueCountResolution::FullDeck, TrueCountRounding::Floor, 5, 300);
    EXPECT_FALSE(full.SetQuestion(4, 3)) << "1.5 decks is no step of a whole deck";
    EXPECT_FALSE(full.SetQuestion(4, 14)) << "more than the shoe";
    EXPECT_FALSE(full.SetQuestion(4, 0));
    for (int i = 0; i < 300 && full.state() == QuestionDrillState::Asking; ++i) {
        EXPECT_EQ(full.halfDecksLeft() % 2, 0);
        EXPECT_GE(full.halfDecksLeft(), 2);
        EXPECT_LE(full.halfDecksLeft(), 10);
        EXPECT_LE(std::abs(full.runningCount()), full.countLimit());
        ASSERT_TRUE(full.Answer(full.expected(), 100));
        full.Next();
    }
    EXPECT_EQ(full.score().right, 300);

    TrueCountDrill half(1, TrueCountResolution::HalfDeck, TrueCountRounding::Nearest, 5, 50);
    bool sawNegative = false;
    for (int i = 0; i < 50 && half.state() == QuestionDrillState::Asking; ++i) {
        EXPECT_EQ(half.halfDecksLeft(), 1) << "one deck dealt from leaves half a deck";
        sawNegative = sawNegative || half.runningCount() < 0;
        ASSERT_TRUE(half.Answer(0, 100));
        half.Next();
    }
    EXPECT_TRUE(sawNegative);

    TrueCountDrill oneDeck(1, TrueCountResolution::FullDeck, TrueCountRounding::Floor, 5);
    EXPECT_EQ(oneDeck.halfDecksLeft(), 2);
}

TEST(TrueCountDrill, ChangingTheWayOfCountingStartsANewSession)
{
    TrueCountDrill drill(6, TrueCountResolution::HalfDeck, TrueCountRounding::Floor, 11, 2);
    ASSERT_TRUE(drill.Answer(drill.expected(), 1200));
    ASSERT_TRUE(drill.Next());
    ASSERT_TRUE(drill.Answer(drill.expected() - 1, 800));
    EXPECT_EQ(drill.state(), QuestionDrillState::Finished);
    EXPECT_EQ(drill.score(), (QuestionScore{2, 1, 2000}));
    drill.Set(2, TrueCountResolution::FullDeck, TrueCountRounding::Truncate);
    EXPECT_EQ(drill.state(), QuestionDrillState::Asking);
    EXPECT_EQ(drill.score(), QuestionScore{});
    EXPECT_EQ(drill.halfDecksLeft(), 2) << "two decks dealt from leave one";
    EXPECT_EQ(drill.rounding(), TrueCountRounding::Truncate);
}

TEST(QuestionDrillTexts, ScoreTimeDecksAndWorking)
{
    EXPECT_EQ(ScoreText(QuestionScore{}), "Score: none yet");
    EXPECT_EQ(ScoreText(QuestionScore{3, 2, 6350}), "Score: 2 of 3 right (66%), 2.1 s an answer");
    EXPECT_EQ(ScoreText(QuestionScore{1, 1, 99}), "Score: 1 of 1 right (100%), 0.0 s an answer");
    EXPECT_EQ(SecondsText(12345), "12.3 s");
    EXPECT_EQ(DecksText(1), "0.5 decks");
    EXPECT_EQ(DecksText(2), "1 deck");
    EXPECT_EQ(DecksText(9), "4.5 decks");

    const std::vector<std::pair<Text, std::string>> workings{
        {TrueCountWorking(-7, 4, TrueCountRounding::Floor, -4), "-7 / 2 = -3.5, floor: -4"},
        {TrueCountWorking(5, 3, TrueCountRounding::Nearest, 3), "5 / 1.5 = 3.33, nearest: 3"},
        {TrueCountWorking(-5, 3, TrueCountRounding::Truncate, -3), "-5 / 1.5 = -3.33, truncate: -3"},
        {TrueCountWorking(-1, 12, TrueCountRounding::Truncate, 0), "-1 / 6 = -0.17, truncate: 0"},
        {TrueCountWorking(12, 4, TrueCountRounding::Floor, 6), "12 / 2 = 6, floor: 6"},
        {TrueCountWorking(1, 5, TrueCountRounding::Floor, 0), "1 / 2.5 = 0.4, floor: 0"},
        {TrueCountWorking(0, 7, TrueCountRounding::Nearest, 0), "0 / 3.5 = 0, nearest: 0"},
    };
    for (const auto& [text, expected] : workings) {
        EXPECT_EQ(text, expected);
    }
}

} // namespace
} // namespace kelvane

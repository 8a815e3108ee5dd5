// The true count: decks left at a resolution, the division and its roundings,
// the caption's part, and the options that choose them in trainer.ini.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/TrueCount.h"
#include "table/CountCaption.h"
#include "state/TrainerOptions.h"
#include "settings/TrainerOptionsFile.h"

namespace kelvane {
namespace {

constexpr auto kFull = TrueCountResolution::FullDeck;
constexpr auto kHalf = TrueCountResolution::HalfDeck;
constexpr auto kFloor = TrueCountRounding::Floor;
constexpr auto kTruncate = TrueCountRounding::Truncate;
constexpr auto kNearest = TrueCountRounding::Nearest;

TEST(TrueCount, DecksLeftInStepsOfTheResolutionNeverBelowOneStep)
{
    struct Case {
        int cards;
        TrueCountResolution resolution;
        int halfDecks;
    };
    const std::vector<Case> cases{
        {312, kHalf, 12}, {312, kFull, 12}, // six decks either way
        {38, kHalf, 1},   {39, kHalf, 2},   // 1.46 half decks -> 1, 1.5 goes up to 2
        {64, kHalf, 2},   {65, kHalf, 3},   // 2.5 half decks goes up
        {77, kFull, 2},   {78, kFull, 4},   // 1.5 decks goes up to 2
        {130, kFull, 6},  {129, kFull, 4},  // 2.5 -> 3, 2.48 -> 2
        {13, kHalf, 1},   {12, kHalf, 1},   {0, kHalf, 1}, {-3, kHalf, 1}, // never below a half deck
        {25, kFull, 2},   {0, kFull, 2},    // never below a deck
        {416, kHalf, 16}, {415, kHalf, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cards) + (c.resolution == kFull ? " full" : " half"));
        EXPECT_EQ(HalfDecksLeft(c.cards, c.resolution), c.halfDecks);
        EXPECT_DOUBLE_EQ(DecksLeft(c.cards, c.resolution), c.halfDecks / 2.0);
    }
}

TEST(TrueCount, DivisionAndRoundingsWithNegativeCounts)
{
    // Nearest rounds halves away from zero: 3.5 -> 4, -3.5 -> -4, -2.5 -> -3.
    struct Case {
        int count;
        int cards;
        TrueCountResolution resolution;
        int floor;
        int truncate;
        int nearest;
    };
    const std::vector<Case> cases{
        {-7, 104, kHalf, -4, -3, -4}, // -3.5
        {7, 104, kHalf, 3, 3, 4},     // 3.5
        {-5, 78, kFull, -3, -2, -3},  // 78 cards make 2 decks: -2.5
        {5, 78, kFull, 2, 2, 3},      // 2.5
        {5, 78, kHalf, 3, 3, 3},      // 1.5 decks: 3.33
        {-5, 78, kHalf, -4, -3, -3},  // -3.33
        {-1, 312, kHalf, -1, 0, 0},   // -0.17
        {1, 312, kHalf, 0, 0, 0},     // 0.17
        {-4, 312, kHalf, -1, 0, -1},  // -0.67
        {0, 50, kHalf, 0, 0, 0},
        {4, 10, kHalf, 8, 8, 8},      // divided by the last half deck
        {4, 10, kFull, 4, 4, 4},      // or by the last deck
        {-9, 129, kHalf, -4, -3, -4}, // 129 cards round to 2.5 decks: -3.6
        {9, 130, kFull, 3, 3, 3},     // 3 decks
        {-12, 156, kFull, -4, -4, -4},// exact
        {-13, 208, kHalf, -4, -3, -3},// -3.25
        {-30, 52, kHalf, -30, -30, -30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " with " + std::to_string(c.cards) + " cards" +
                     (c.resolution == kFull ? " full" : " half"));
        EXPECT_EQ(TrueCount(c.count, c.cards, c.resolution, kFloor), c.floor);
        EXPECT_EQ(TrueCount(c.count, c.cards, c.resolution, kTruncate), c.truncate);
        EXPECT_EQ(TrueCount(c.count, c.cards, c.resolution, kNearest), c.nearest);
    }
}

TEST(TrueCount, RoundQuotientOnExactHalves)
{
    struct Case {
        int64_t numerator;
        int64_t denominator;
        int floor;
        int truncate;
        int nearest;
    };
    const std::vector<Case> cases{
        {-7, 2, -4, -3, -4}, {7, 2, 3, 3, 4}, {-1, 2, -1, 0, -1}, {1, 2, 0, 0, 1},
        {-5, 2, -3, -2, -3}, {-6, 3, -2, -2, -2}, {-7, 3, -3, -2, -2}, {-8, 3, -3, -2, -3},
        {0, 7, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.numerator) + "/" + std::to_string(c.denominator));
        EXPECT_EQ(RoundQuotient(c.numerator, c.denominator, kFloor), c.floor);
        EXPECT_EQ(RoundQuotient(c.numerator, c.denominator, kTruncate), c.truncate);
        EXPECT_EQ(RoundQuotient(c.numerator, c.denominator, kNearest), c.nearest);
    }
}

TEST(TrueCount, CardsLeftInTheShoe)
{
    EXPECT_EQ(CardsLeftInShoe(312, 1, 6), 312);
    EXPECT_EQ(CardsLeftInShoe(312, 100, 6), 213);
    EXPECT_EQ(CardsLeftInShoe(312, 313, 6), 0);
    EXPECT_EQ(CardsLeftInShoe(0, 1, 2), 104) << "no shoe built yet: a full one of the set decks";
    EXPECT_EQ(CardsLeftInShoe(104, 400, 2), 0);
}

TEST(TrueCount, CaptionPartOnlyWhenAskedForAndTheCountShows)
{
    TrainerOptions options;
    EXPECT_EQ(TrueCountCaptionPart(options, true, -7, 104), "") << "off by default";
    options.showTrueCount = true;
    EXPECT_EQ(TrueCountCaptionPart(options, true, -7, 104), "  True: -4");
    EXPECT_EQ(TrueCountCaptionPart(options, false, -7, 104), "") << "a hidden count hides its true count";
    options.trueCountRounding = kTruncate;
    EXPECT_EQ(TrueCountCaptionPart(options, true, -7, 104), "  True: -3");
    EXPECT_EQ(TrueCountCaptionPart(options, true, 7, 104), "  True: +3");
    EXPECT_EQ(TrueCountCaptionPart(options, true, 1, 312), "  True: 0");
    options.trueCountResolution = kFull;
    EXPECT_EQ(TrueCountCaptionPart(options, true, 9, 130), "  True: +3");
}

TEST(TrueCount, HalfDecksText)
{
    EXPECT_EQ(HalfDecksText(1), "0.5");
    EXPECT_EQ(HalfDecksText(2), "1");
    EXPECT_EQ(HalfDecksText(15), "7.5");
}

TEST(TrueCountOptions, ReadFromTheOptionsFileOldFilesKeepTheDefaults)
{
    struct Case {
        std::string text;
        bool show;
        TrueCountResolution resolution;
        TrueCountRounding rounding;
    };
    const std::vector<Case> cases{
        {"showHandTotals=0\r\n", false, kHalf, kFloor}, // a file from before the true count
        {"showTrueCount=1\r\ntrueCountResolution=full\r\ntrueCountRounding=nearest\r\n", true, kFull, kNearest},
        {" trueCountRounding = truncate \n", false, kHalf, kTruncate},
        {"trueCountResolution=half\ntrueCountRounding=floor\nshowTrueCount=0\n", false, kHalf, kFloor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TrainerOptions options;
        ASSERT_FALSE(ParseTrainerOptions(c.text, "trainer.ini", options));
        EXPECT_EQ(options.showTrueCount, c.show);
        EXPECT_EQ(options.trueCountResolution, c.resolution);
        EXPECT_EQ(options.trueCountRounding, c.rounding);
    }

    // Every combination survives a write and a read.
    for (auto resolution : {kFull, kHalf}) {
        for (auto rounding : {kFloor, kTruncate, kNearest}) {
            TrainerOptions options;
            options.showTrueCount = true;
            options.trueCountResolution = resolution;
            options.trueCountRounding = rounding;
            TrainerOptions back;
            ASSERT_FALSE(ParseTrainerOptions(FormatTrainerOptions(options), "trainer.ini", back));
            EXPECT_EQ(back, options);
        }
    }
}

TEST(TrueCountOptions, BadWordsNameTheFileAndLineAndChangeNothing)
{
    const std::vector<std::pair<std::string, std::string>> cases{
        {"showTrueCount=1\ntrueCountResolution=quarter\n",
         "trainer.ini, line 2: trueCountResolution takes full or half, found \"quarter\""},
        {"trueCountRounding=\r\n", "trainer.ini, line 1: trueCountRounding takes floor, truncate or nearest, found nothing"},
        {"trueCountRounding=Floor\r\n",
         "trainer.ini, line 1: trueCountRounding takes floor, truncate or nearest, found \"Floor\""},
        {"showTrueCount=2\r\n", "trainer.ini, line 1: showTrueCount takes 0 or 1, found \"2\""},
    };
    for (const auto& [text, message] : cases) {
        TrainerOptions options;
        const auto error = ParseTrainerOptions(text, "trainer.ini", options);
        ASSERT_TRUE(error) << text;
        EXPECT_EQ(error->Text(), message);
        EXPECT_EQ(options, TrainerOptions{}) << "left untouched";
    }
}

} // namespace
} // namespace kelvane

// The deviations file beside a strategy file: its records, its refusals
// (file and line), the shipped presets, and loading and saving with the
// same care as the other files.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "EmbeddedDefaults.h"
#include "TempFolder.h"
#include "settings/DataFiles.h"
#include "strategy/DeviationsFile.h"
#include "strategy/StrategyFile.h"

namespace kelvane {
namespace {

namespace fs = std::filesystem;
using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;

const std::string kHeader = "\"================= count deviations =================\"\r\n";

TEST(DeviationsFile, NamedAfterTheStrategyFile)
{
    EXPECT_EQ(DeviationsFileName("basic.stg"), "basic.dev");
    EXPECT_EQ(DeviationsFileName("six.decks.stg"), "six.decks.dev");
    EXPECT_EQ(DeviationsFileName("mine"), "mine.dev");
}

TEST(DeviationsFile, RecordsReadInAnyOrderAndAreWrittenBackTheSame)
{
    const std::string text = kHeader + "\"play\",\"hard\",16,10,\"at or above\",0,\"S\"\n"
                                       "\n"
                                       "  \"surrender\" , \"pair\" , 8 , 11\r\n"
                                       "\"insurance\",3\r\n"
                                       "\"play\",\"pair\",10,5,\"at or above\",5,\"P\"\r\n"
                                       "\"play\",\"soft\",19,6,\"below\",1,\"S\"\r\n"
                                       "\"play\",\"hard\",14,10,\"at or above\",-3,\"R\"";
    Deviations read;
    ASSERT_FALSE(ParseDeviations(text, "basic.dev", read));
    ASSERT_EQ(read.plays.size(), 4U);
    EXPECT_EQ(read.plays[0], (Deviation{HandKind::Hard, 16, 10, CountDirection::AtOrAbove, 0, 'S'}));
    EXPECT_EQ(read.plays[1], (Deviation{HandKind::Pair, 10, 5, CountDirection::AtOrAbove, 5, 'P'}));
    EXPECT_EQ(read.plays[2], (Deviation{HandKind::Soft, 19, 6, CountDirection::Below, 1, 'S'}));
    EXPECT_EQ(read.plays[3], (Deviation{HandKind::Hard, 14, 10, CountDirection::AtOrAbove, -3, 'R'}));
    EXPECT_EQ(read.insuranceIndex, 3);
    ASSERT_EQ(read.surrenders.size(), 1U);
    EXPECT_EQ(read.surrenders[0], (SurrenderEntry{HandKind::Pair, 8, 11}));

    const std::string written = FormatDeviations(read);
    EXPECT_EQ(written, kHeader + "\"insurance\",3\r\n"
                                 "\"surrender\",\"pair\",8,11\r\n"
                                 "\"play\",\"hard\",16,10,\"at or above\",0,\"S\"\r\n"
                                 "\"play\",\"pair\",10,5,\"at or above\",5,\"P\"\r\n"
                                 "\"play\",\"soft\",19,6,\"below\",1,\"S\"\r\n"
                                 "\"play\",\"hard\",14,10,\"at or above\",-3,\"R\"\r\n");
    Deviations back;
    ASSERT_FALSE(ParseDeviations(written, "basic.dev", back));
    EXPECT_EQ(back, read);

    // The count system the values were picked as, with its scale; a file
    // without the record (as above) names none and has a scale of 1.
    EXPECT_EQ(read.countSystem, "");
    EXPECT_EQ(read.countScale, 1);
    Deviations halves = read;
    halves.countSystem = "Wong Halves";
    halves.countScale = 2;
    const std::string withCount = FormatDeviations(halves);
    EXPECT_TRUE(withCount.starts_with(kHeader + "\"count\",\"Wong Halves\",2\r\n\"insurance\",3\r\n")) << withCount;
    Deviations halvesBack;
    ASSERT_FALSE(ParseDeviations(withCount, "basic.dev", halvesBack));
    EXPECT_EQ(halvesBack, halves);

    // The bet ladder's rows: running counts unless the file says true counts;
    // written only when they are true counts, after the count system.
    EXPECT_EQ(read.ladder, LadderCount::Running);
    Deviations trueLadder = halves;
    trueLadder.ladder = LadderCount::True;
    const std::string withLadder = FormatDeviations(trueLadder);
    EXPECT_TRUE(withLadder.starts_with(kHeader + "\"count\",\"Wong Halves\",2\r\n\"ladder\",\"true count\"\r\n"
                                                 "\"insurance\",3\r\n"))
        << withLadder;
    Deviations ladderBack;
    ASSERT_FALSE(ParseDeviations(withLadder, "basic.dev", ladderBack));
    EXPECT_EQ(ladderBack, trueLadder);
    for (const auto& [word, kind] : {std::pair{"running count", LadderCount::Running},
                                     std::pair{"true count", LadderCount::True}}) {
        Deviations ladderOnly;
        ladderOnly.ladder = kind == LadderCount::True ? LadderCount::Running : LadderCount::True;
        ASSERT_FALSE(ParseDeviations(kHeader + "\"ladder\",\"" + word + "\"\r\n", "basic.dev", ladderOnly));
        EXPECT_EQ(ladderOnly.ladder, kind) << word;
        EXPECT_TRUE(ladderOnly.Empty()) << "the ladder's count plays no hand";
    }

    // The header alone: no deviations, the play table alone.
    Deviations none;
    ASSERT_FALSE(ParseDeviations(kHeader, "basic.dev", none));
    EXPECT_TRUE(none.Empty());
    EXPECT_EQ(FormatDeviations(none), kHeader);
}

TEST(DeviationsFile, BadLinesAreRefusedWithFileAndLineAndNothingChanges)
{
    struct Case {
        std::string text;
        std::string message;
    };
    const std::vector<Case> cases{
        {"\"deviations\"\r\n", "basic.dev, line 1: expected the header \"================= count deviations "
                               "=================\", found \"deviations\""},
        {"", "basic.dev, line 1: expected the header, found the end of the file"},
        {kHeader + "\"insurance\",3\r\n\"insurance\",2\r\n",
         "basic.dev, line 3: a second insurance index; the first is on line 2"},
        {kHeader + "\"insurance\",3,4\r\n", "basic.dev, line 2: expected the line to end, found more values"},
        {kHeader + "\"index\",\"hard\",16,10\r\n",
         "basic.dev, line 2: expected a record \"insurance\", \"surrender\", \"play\", \"count\" or \"ladder\", "
         "found \"index\""},
        {kHeader + "\"insurance\",3\r\n\"ladder\",\"true counts\"\r\n",
         "basic.dev, line 3: expected the ladder's count \"running count\" or \"true count\", found \"true counts\""},
        {kHeader + "\"ladder\",\"true count\"\r\n\"ladder\",\"running count\"\r\n",
         "basic.dev, line 3: a second ladder record; the first is on line 2"},
        {kHeader + "\"ladder\"\r\n\"true count\"\r\n",
         "basic.dev, line 2: expected the ladder's count \"running count\" or \"true count\", found the end of the "
         "line"},
        {kHeader + "\"ladder\",\"true count\",2\r\n",
         "basic.dev, line 2: expected the line to end, found more values"},
        {kHeader + "\"count\",\"KO\",1\r\n\"count\",\"Zen\",1\r\n",
         "basic.dev, line 3: a second count system; the first is on line 2"},
        {kHeader + "\"count\",\"\",1\r\n",
         "basic.dev, line 2: expected the count system's name, 1 to 40 characters, found \"\""},
        {kHeader + "\"count\",\"Wong Halves\",0\r\n",
         "basic.dev, line 2: expected a whole number from 1 to 100, found 0"},
        {kHeader + "\"count\",\"Wong Halves\"\r\n",
         "basic.dev, line 2: expected the count system's scale, found the end of the line"},
        {kHeader + "\"surrender\",\"firm\",16,10\r\n",
         "basic.dev, line 2: expected a hand \"hard\", \"soft\" or \"pair\", found \"firm\""},
        {kHeader + "\"surrender\",\"hard\",21,10\r\n",
         "basic.dev, line 2: expected a whole number from 5 to 20, found 21"},
        {kHeader + "\"surrender\",\"soft\",12,10\r\n",
         "basic.dev, line 2: expected a whole number from 13 to 20, found 12"},
        {kHeader + "\"play\",\"hard\",16,1,\"at or above\",0,\"S\"\r\n",
         "basic.dev, line 2: expected a whole number from 2 to 11, found 1"},
        {kHeader + "\"play\",\"hard\",16,10,\"above\",0,\"S\"\r\n",
         "basic.dev, line 2: expected a direction \"at or above\" or \"below\", found \"above\""},
        {kHeader + "\"play\",\"hard\",16,10,\"below\",1000,\"S\"\r\n",
         "basic.dev, line 2: expected a whole number from -999 to 999, found 1000"},
        {kHeader + "\"play\",\"hard\",16,10,\"below\",0,\"X\"\r\n",
         "basic.dev, line 2: expected an action \"H\", \"S\", \"D\", \"P\" or \"R\", found \"X\""},
        {kHeader + "\"play\",\"hard\",16,10,\"below\",0,\"P\"\r\n",
         "basic.dev, line 2: only a pair can split (\"P\"); this hand is hard"},
        {kHeader + "\"insurance\",3\r\n\r\n\"play\",\"hard\",16,10,\"below\",0\r\n",
         "basic.dev, line 4: expected an action, found the end of the line"},
        {kHeader + "\"play\",\"hard\",16,10,\"below\",0",
         "basic.dev, line 2: expected an action, found the end of the file"},
        {kHeader + "\"surrender\",\"hard\",16\r\n10\r\n",
         "basic.dev, line 2: expected the up card, found the end of the line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Deviations deviations;
        deviations.insuranceIndex = 7;
        const auto error = ParseDeviations(c.text, "basic.dev", deviations);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->Text(), c.message);
        EXPECT_EQ(deviations.insuranceIndex, 7) << "left untouched";
        EXPECT_TRUE(deviations.plays.empty());
        EXPECT_EQ(deviations.ladder, LadderCount::Running);
        // The sentence comes from the catalogue, file and line in their
        // places, so that a translation can say it whole.
        EXPECT_EQ(error->file, "basic.dev");
        EXPECT_NE(error->message.id, Message::Verbatim) << "a plain English string";
        const Text described = error->Described();
        EXPECT_EQ(described.id, Message::FileProblemAtLine);
        ASSERT_EQ(described.args.size(), 3U);
        EXPECT_EQ(described.args[0].value(), "basic.dev");
        EXPECT_EQ(described.args[1].value(), std::to_string(error->line));
    }
}

// The shipped presets: Hi-Lo, the Illustrious 18 (the insurance index and
// 17 plays) and the four surrender indexes, for a dealer who stands on soft
// 17 and one who hits it.
TEST(DeviationsFile, ShippedPresetsReadAndHoldThePublishedIndexes)
{
    const Deviations s17 = DefaultDeviations(false);
    const Deviations h17 = DefaultDeviations(true);
    for (const Deviations* d : {&s17, &h17}) {
        EXPECT_EQ(d->insuranceIndex, 3);
        EXPECT_EQ(d->plays.size(), 21U);
        int surrenderPlays = 0;
        for (const Deviation& play : d->plays) {
            surrenderPlays += play.action == 'R' ? 1 : 0;
        }
        EXPECT_EQ(surrenderPlays, 4);
    }
    const auto index = [](const Deviations& d, int hand, int up, char action) {
        for (const Deviation& play : d.plays) {
            if (play.kind == HandKind::Hard && play.hand == hand && play.upCard == up && play.action == action) {
                return play.index;
            }
        }
        return -1000;
    };
    EXPECT_EQ(index(s17, 16, 10, 'S'), 0);
    EXPECT_EQ(index(s17, 11, 11, 'D'), 1);
    EXPECT_EQ(index(h17, 11, 11, 'D'), -1);
    EXPECT_EQ(index(s17, 15, 11, 'R'), 1);
    EXPECT_EQ(index(h17, 15, 11, 'R'), -1);
    EXPECT_EQ(index(s17, 13, 3, 'H'), -2);
    // Written back, each is its shipped file byte for byte.
    EXPECT_EQ(FormatDeviations(s17), embedded::kEmbedded_basic_dev);
    EXPECT_EQ(FormatDeviations(h17), embedded::kEmbedded_basic_h17_dev);
}

// The shipped true-count strategy: basic's count values, play table and
// deviations, with a ladder of true counts (1 unit up to +1, 2, 4, 6, then 8
// units from +5 on).
TEST(DeviationsFile, ShippedTrueCountStrategyIsBasicWithATrueCountLadder)
{
    StrategyTables basic;
    StrategyTables hiLoTrue;
    ASSERT_FALSE(ParseStrategy(embedded::kEmbedded_basic_stg, "basic.stg", basic));
    ASSERT_FALSE(ParseStrategy(embedded::kEmbedded_hilo_true_stg, "hilo-true.stg", hiLoTrue));
    EXPECT_EQ(hiLoTrue.countValues, basic.countValues);
    EXPECT_EQ(hiLoTrue.initialRunningCount, basic.initialRunningCount);
    EXPECT_EQ(hiLoTrue.playStrategy, basic.playStrategy);
    EXPECT_EQ(FormatStrategy(hiLoTrue), embedded::kEmbedded_hilo_true_stg);
    const int units[] = {1, 1, 1, 2, 4, 6, 8, 8, 8, 8, 8}; // true counts -1 .. +9
    for (int tc = -1; tc <= 9; ++tc) {
        EXPECT_EQ(ComputerBetUnits(hiLoTrue, tc), units[tc + 1]) << tc;
    }

    Deviations read;
    ASSERT_FALSE(ParseDeviations(embedded::kEmbedded_hilo_true_dev, "hilo-true.dev", read));
    EXPECT_EQ(read.ladder, LadderCount::True);
    Deviations asBasic = read;
    asBasic.ladder = LadderCount::Running;
    EXPECT_EQ(asBasic, DefaultDeviations(false));
    EXPECT_EQ(FormatDeviations(read), embedded::kEmbedded_hilo_true_dev);
}

TEST(DeviationsFile, AStrategyWithoutTheFilePlaysItsTableAlone)
{
    TempFolder folder;
    DataFiles files(folder.Path());
    Deviations deviations;
    EXPECT_TRUE(files.LoadDeviations("basic.stg", deviations).empty());
    EXPECT_TRUE(deviations.Empty());
    const DeviationsLoad load = LoadDeviationsFile(folder.Path(), "basic.stg", deviations);
    EXPECT_FALSE(load.present);
    EXPECT_FALSE(load.error);
}

TEST(DeviationsFile, ABrokenFileIsNotHalfLoadedAndIsKeptAsideBeforeASave)
{
    TempFolder folder;
    const std::string broken = kHeader + "\"insurance\",2\r\n\"play\",\"hard\",16,10,\"at or above\",zero,\"S\"\r\n";
    WriteBytes(folder.Path() / "six.dev", broken);
    DataFiles files(folder.Path());
    Deviations deviations;
    const std::vector<Text> messages = files.LoadDeviations("six.stg", deviations);
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_EQ(messages[0].id, Message::LoadedFileKept) << "a sentence of the catalogue";
    EXPECT_EQ(English(messages[0]), "six.dev, line 3: expected a whole number, found \"zero\". The play table of six.stg is "
                           "used alone, without deviations. It is left as it is; before a save replaces it, a copy "
                           "is kept as six.dev.broken.");
    EXPECT_TRUE(deviations.Empty()) << "the good insurance line before the bad one is not taken";
    EXPECT_EQ(ReadBytes(folder.Path() / "six.dev"), broken);

    const Deviations preset = DefaultDeviations(false);
    ASSERT_FALSE(SaveDeviationsFile(folder.Path(), "six.stg", preset));
    EXPECT_EQ(ReadBytes(folder.Path() / "six.dev.broken"), broken);
    EXPECT_EQ(ReadBytes(folder.Path() / "six.dev"), embedded::kEmbedded_basic_dev);
    EXPECT_FALSE(fs::exists(folder.Path() / "six.dev.tmp"));
    Deviations back;
    EXPECT_TRUE(files.LoadDeviations("six.stg", back).empty());
    EXPECT_EQ(back, preset);
}

} // namespace
} // namespace kelvane

// Reading and saving the data files as a whole: what start-up keeps when a
// file is broken, copies of unreadable files, saves that replace all files or
// none, links, read-only folders, oversized and special files, and the
// trainer's options file.

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "EmbeddedDefaults.h"
#include "TempFolder.h"
#include "ChildProcess.h"
#include "drills/DrillDeck.h"
#include "files/AtomicFile.h"
#include "settings/DataFiles.h"
#include "settings/DataFolder.h"
#include "files/FileError.h"
#include "files/LineRecordReader.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsValidation.h"
#include "settings/TrainerOptionsFile.h"
#include "strategy/StrategyFile.h"

namespace kelvane {
namespace {

namespace fs = std::filesystem;
using test_support::ReadBytes;
using test_support::RunUnprivileged;
using test_support::TempFolder;
using test_support::WriteBytes;

const std::string kShippedSettings(embedded::kEmbedded_bj_rul);
const std::string kShippedStrategy(embedded::kEmbedded_basic_stg);

// The shipped settings file with one line replaced (lines are 1-based).
std::string SettingsWithLine(int line, const std::string& by)
{
    std::string text = kShippedSettings;
    std::size_t start = 0;
    for (int i = 1; i < line; ++i) {
        start = text.find("\r\n", start) + 2;
    }
    const std::size_t end = text.find("\r\n", start);
    return text.replace(start, end - start, by);
}

// The shipped strategy file with its last ladder row replaced.
std::string StrategyWithLastLadderRow(const std::string& by)
{
    std::string text = kShippedStrategy;
    const std::size_t end = text.rfind("\r\n");
    const std::size_t start = text.rfind("\r\n", end - 1) + 2;
    return text.replace(start, end - start, by);
}

// The reader of a kind of file that takes any text.
bool ReadsAnything(std::string_view /*text*/)
{
    return true;
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// ------------------------------------------------------------ reading limits

TEST(ReadFileText, RefusesFoldersDevicesPipesAndFilesOverOneMegabyte)
{
    TempFolder folder;
    const fs::path fifo = folder.Path() / "pipe.stg";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folder.Path() / "bj.rul");
    fs::create_directory(folder.Path() / "folder.stg");
    WriteBytes(folder.Path() / "large.stg", std::string(kMaxDataFileBytes + 1, '1'));
    struct Case {
        fs::path path;
        std::string message;
    };
    const std::vector<Case> cases{
        {fifo, "is not a regular file"},
        {folder.Path() / "bj.rul", "is not a regular file"},
        {"/dev/null", "is not a regular file"},
        {folder.Path() / "folder.stg", "it is a folder"},
        {folder.Path() / "large.stg", "is larger than 1 MB"},
        {folder.Path() / "missing.stg", "cannot be opened (No such file or directory)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        std::string text = "untouched";
        const auto error = ReadFileText(c.path, text);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->file, c.path.filename().string());
        EXPECT_TRUE(Contains(English(error->message), c.message)) << error->Text();
        EXPECT_EQ(text, "untouched");
    }
    // Exactly the limit is read.
    WriteBytes(folder.Path() / "limit.stg", std::string(kMaxDataFileBytes, '1'));
    std::string text;
    ASSERT_FALSE(ReadFileText(folder.Path() / "limit.stg", text));
    EXPECT_EQ(text.size(), kMaxDataFileBytes);

    // Start-up through a link to a device ends at once with a message.
    Settings settings = DefaultSettings();
    const auto error = LoadSettingsFile(folder.Path(), settings);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Text(), "bj.rul: is not a regular file (a device, a pipe or a socket); it is not read");
}

TEST(LineRecordReader, LongValuesAreQuotedShortWithTheFileAndLine)
{
    const std::string huge(500'000, '7');
    struct Case {
        std::string text;
        int line;
        std::string message;
    };
    const std::vector<Case> cases{
        {SettingsWithLine(1, huge), 1,
         "expected a whole number from 1 to 8, found \"7777777777777777777777777777777777777777...\""},
        {SettingsWithLine(1, "00000000000000000000000000000000000000000000009"), 1,
         "expected a whole number from 1 to 8, found \"0000000000000000000000000000000000000000...\""},
        {SettingsWithLine(10, "1000,2000000000." + std::string(500'000, '0') + ",1000"), 10,
         "expected a number from 1 to 1000000000, found \"2000000000.00000000000000000000000000000..."},
        {SettingsWithLine(10, "1000," + huge + ",1000"), 10, "expected a number, found \"777"},
        {SettingsWithLine(10, "1000,x" + huge + ",1000"), 10, "expected a number, found \"x777"},
        {SettingsWithLine(2, "\"" + huge + "%\""), 2, "expected a penetration"},
        {SettingsWithLine(20, "\"" + std::string(1000, '/') + "\""), 20, "is not a plain file name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Settings settings = DefaultSettings();
        const auto error = ParseSettings(c.text, "bj.rul", settings);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->line, c.line);
        EXPECT_TRUE(Contains(English(error->message), c.message)) << error->Text();
        EXPECT_LT(error->Text().size(), 200U) << error->Text();
        EXPECT_EQ(settings, DefaultSettings());
    }
}

TEST(LineRecordReader, AByteOrderMarkAtTheStartIsSkipped)
{
    const std::string mark = "\xEF\xBB\xBF";
    Settings settings;
    ASSERT_FALSE(ParseSettings(mark + kShippedSettings, "bj.rul", settings));
    EXPECT_EQ(settings, DefaultSettings());
    StrategyTables tables;
    ASSERT_FALSE(ParseStrategy(mark + kShippedStrategy, "basic.stg", tables));
    EXPECT_EQ(tables, DefaultStrategy());
    std::vector<DrillHand> hands;
    ASSERT_FALSE(ParseDrillDeck(mark + std::string(embedded::kEmbedded_borderline_dck), "borderline.dck", hands));
    EXPECT_EQ(hands, DefaultDrillDeck());
    TrainerOptions options;
    ASSERT_FALSE(ParseTrainerOptions(mark + "showHandTotals=0\n", "trainer.ini", options));
    EXPECT_FALSE(options.showHandTotals);
    // Only at the start: elsewhere the mark is text like any other.
    EXPECT_TRUE(ParseSettings(SettingsWithLine(3, mark + "1,0,0"), "bj.rul", settings));
}

// ------------------------------------------------------------ values refused

TEST(SettingsFile, PenetrationMustBeFiftyToNinetyFivePercent)
{
    const std::vector<std::pair<std::string, bool>> cases{
        {"50%", true},   {"75%", true},  {"95%", true},   {"100%", false}, {"96%", false}, {"49%", false},
        {"abc", false},  {"", false},    {"-5%", false},  {"75", false},   {"075%", false}, {"7%", false},
        {"75.5%", false}, {"75%%", false}, {"75 %", false}, {"5%0", false},
    };
    for (const auto& [penetration, valid] : cases) {
        SCOPED_TRACE(penetration);
        EXPECT_EQ(IsValidPenetration(penetration), valid);
        Settings settings = DefaultSettings();
        const auto error = ParseSettings(SettingsWithLine(2, "\"" + penetration + "\""), "bj.rul", settings);
        EXPECT_EQ(!error, valid);
        if (error) {
            EXPECT_EQ(error->Text(), "bj.rul, line 2: expected a penetration from \"50%\" to \"95%\" (a whole number "
                                     "and \"%\"), found \"" + penetration + "\"");
        } else {
            EXPECT_EQ(settings.penetration, penetration);
        }
    }
    // Unquoted, as some hand-edited files have it.
    Settings settings;
    EXPECT_FALSE(ParseSettings(SettingsWithLine(2, "80%"), "bj.rul", settings));
    EXPECT_EQ(settings.penetration, "80%");
}

// What the House Rules, Play Options and Players dialogs refuse, the reader
// refuses too, naming the file and the line.
TEST(SettingsFile, ValuesTheDialogsRefuseAreRefusedWithTheLine)
{
    struct Case {
        int line;
        std::string text;
        std::string refusal; // empty: read
    };
    const std::vector<Case> cases{
        {3, "0,1,0", ""},
        {3, "0,0,1", ""},
        {3, "0,0,0", "expected one of the three doubling rules to be 1 and the others 0, found 0,0,0"},
        {3, "1,1,1", "expected one of the three doubling rules to be 1 and the others 0, found 1,1,1"},
        {3, "1,1,0", "expected one of the three doubling rules to be 1 and the others 0, found 1,1,0"},
        {4, "1,0", ""},
        {4, "0,0", "expected one of the two splitting rules to be 1 and the others 0, found 0,0"},
        {4, "1,1", "expected one of the two splitting rules to be 1 and the others 0, found 1,1"},
        {10, "1,1000000000,2500.5", ""},
        {10, "1000,0,1000", "expected a number from 1 to 1000000000, found 0"},
        {10, "1000,1000,-50", "expected a number from 1 to 1000000000, found -50"},
        {10, "1000,1e17,1000", "expected a number from 1 to 1000000000, found 1e17"},
        {11, "5,10,32767", ""},
        {19, "0,100,0.5,100", ""},
        {19, "100.5,0,0,0", "expected a number from 0 to 100, found 100.5"},
        {19, "0,1000000,0,0", "expected a number from 0 to 100, found 1000000"},
        {19, "0,0,1e300,0", "expected a number from 0 to 100, found 1e300"},
        {19, "0,0,0,-1", "expected a number from 0 to 100, found -1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Settings settings = DefaultSettings();
        const auto error = ParseSettings(SettingsWithLine(c.line, c.text), "bj.rul", settings);
        if (c.refusal.empty()) {
            EXPECT_FALSE(error) << error->Text();
            EXPECT_NE(settings, DefaultSettings());
        } else {
            ASSERT_TRUE(error);
            EXPECT_EQ(error->Text(), "bj.rul, line " + std::to_string(c.line) + ": " + c.refusal);
            EXPECT_EQ(settings, DefaultSettings());
        }
    }
    // The limits are the dialogs' own: a delay the Play Options box takes is
    // read from the file, one it refuses is refused.
    for (const std::string delay : {"0", "2.5", "100", "100.01", "101", "1000000"}) {
        Settings settings;
        const bool read = !ParseSettings(SettingsWithLine(19, delay + ",0,0,0"), "bj.rul", settings);
        EXPECT_EQ(read, ParseDelay(delay).has_value()) << delay;
    }
}

// The letters the editor writes are the only cells read.
TEST(StrategyFile, PlayTableCellsOtherThanTheFourLettersAreRefusedWithTheLine)
{
    for (const std::string cell : {"X", "h", "", "HS", "D "}) {
        std::string text = kShippedStrategy;
        // Line 14 is the play table's first row, hard 5: "H","H",...
        const std::size_t row = text.find("\r\n\"H\",") + 2;
        text.replace(text.find("\"H\"", row), 3, "\"" + cell + "\"");
        StrategyTables tables = DefaultStrategy();
        const auto error = ParseStrategy(text, "mine.stg", tables);
        ASSERT_TRUE(error) << cell;
        EXPECT_EQ(error->Text(), "mine.stg, line 14: expected a play-table cell \"H\", \"S\", \"D\" or \"P\", found " +
                                     ShownInMessage(cell));
        EXPECT_EQ(tables, DefaultStrategy());
    }
}

TEST(StrategyFile, LadderUnitsBelowOneAreRefusedWithTheLine)
{
    for (const std::string units : {"0", "-1", "-32768"}) {
        StrategyTables tables = DefaultStrategy();
        const auto error = ParseStrategy(StrategyWithLastLadderRow("9," + units), "mine.stg", tables);
        ASSERT_TRUE(error) << units;
        EXPECT_EQ(error->Text(), "mine.stg, line 59: expected a whole number from 1 to 32767, found " + units);
        EXPECT_EQ(tables, DefaultStrategy());
    }
    StrategyTables tables;
    ASSERT_FALSE(ParseStrategy(StrategyWithLastLadderRow("9,1"), "mine.stg", tables));
    EXPECT_EQ(tables.betUnits[10], 1);
}

// ------------------------------------------------------------ trainer options

TEST(TrainerOptionsFile, KeyValueLinesWithUnknownKeysIgnored)
{
    struct Case {
        std::string text;
        bool showHandTotals;
    };
    const std::vector<Case> cases{
        {"showHandTotals=0\r\n", false},
        {"showHandTotals=1\n", true},
        {"showHandTotals=0", false},
        {"# written by a newer version\n[trainer]\n  showHandTotals = 0  \r\nnewerOption=whatever\n\n", false},
        {"", true},
        {"showHandTotals=0\nshowHandTotals=1\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TrainerOptions options;
        ASSERT_FALSE(ParseTrainerOptions(c.text, "trainer.ini", options));
        EXPECT_EQ(options.showHandTotals, c.showHandTotals);
    }
    TrainerOptions options;
    options.showHandTotals = false;
    EXPECT_EQ(FormatTrainerOptions(options),
              "showHandTotals=0\r\nshowTrueCount=0\r\nshowAdvisor=0\r\ncomputerSeatsKeepHouseRules=0\r\n"
              "trueCountResolution=half\r\ntrueCountRounding=floor\r\nsurrender=none\r\nblackjackPays=3:2\r\n");
    TrainerOptions back;
    ASSERT_FALSE(ParseTrainerOptions(FormatTrainerOptions(options), "trainer.ini", back));
    EXPECT_EQ(back, options);
    // Whether the advisor was shown, and how the computer seats play, come
    // back too.
    options.showAdvisor = true;
    options.computerSeatsKeepHouseRules = true;
    back = TrainerOptions{};
    ASSERT_FALSE(ParseTrainerOptions(FormatTrainerOptions(options), "trainer.ini", back));
    EXPECT_TRUE(back.showAdvisor);
    EXPECT_TRUE(back.computerSeatsKeepHouseRules);
}

// Surrender and the blackjack payout: a file written before them reads as
// no surrender and 3 to 2; each word reads back as written.
TEST(TrainerOptionsFile, HouseRulesBesideTheSettingsFile)
{
    TrainerOptions old;
    ASSERT_FALSE(ParseTrainerOptions("showHandTotals=1\r\ntrueCountRounding=floor\r\n", "trainer.ini", old));
    EXPECT_EQ(old.surrender, SurrenderRule::None);
    EXPECT_EQ(old.blackjackPays, BlackjackPayout::ThreeToTwo);

    struct Case {
        const char* text;
        SurrenderRule surrender;
        BlackjackPayout pays;
    };
    const Case cases[] = {
        {"surrender=late\nblackjackPays=6:5\n", SurrenderRule::Late, BlackjackPayout::SixToFive},
        {"surrender = early\r\nblackjackPays = 3:2\r\n", SurrenderRule::Early, BlackjackPayout::ThreeToTwo},
        {"surrender=none\n", SurrenderRule::None, BlackjackPayout::ThreeToTwo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TrainerOptions options;
        ASSERT_FALSE(ParseTrainerOptions(c.text, "trainer.ini", options));
        EXPECT_EQ(options.surrender, c.surrender);
        EXPECT_EQ(options.blackjackPays, c.pays);
        TrainerOptions back;
        ASSERT_FALSE(ParseTrainerOptions(FormatTrainerOptions(options), "trainer.ini", back));
        EXPECT_EQ(back, options);
    }
}

TEST(TrainerOptionsFile, BadLinesNameTheFileAndLine)
{
    const std::vector<std::pair<std::string, std::string>> cases{
        {"surrender=late\nblackjackPays=6-5\n", "trainer.ini, line 2: blackjackPays takes 3:2 or 6:5, found \"6-5\""},
        {"surrender=always\n", "trainer.ini, line 1: surrender takes none, late or early, found \"always\""},
        {"\nshowHandTotals=yes\n", "trainer.ini, line 2: showHandTotals takes 0 or 1, found \"yes\""},
        {"showHandTotals=\r\n", "trainer.ini, line 1: showHandTotals takes 0 or 1, found nothing"},
        {"# fine\r\nshowHandTotals\r\n",
         "trainer.ini, line 2: expected a line \"key=value\", found \"showHandTotals\""},
    };
    for (const auto& [text, message] : cases) {
        TrainerOptions options;
        options.showHandTotals = false;
        const auto error = ParseTrainerOptions(text, "trainer.ini", options);
        ASSERT_TRUE(error) << text;
        EXPECT_EQ(error->Text(), message);
        EXPECT_FALSE(options.showHandTotals) << "left untouched";
    }
}

// ------------------------------------------------------------ start-up and save

struct Loaded {
    Settings settings = DefaultSettings();
    StrategyTables tables = DefaultStrategy();
    TrainerOptions options;
    std::vector<Text> messages;
};

Loaded LoadAll(DataFiles& files)
{
    Loaded loaded;
    loaded.messages = files.Load(loaded.settings, loaded.tables, loaded.options);
    return loaded;
}

TEST(DataFiles, BrokenStrategyKeepsGoodSettingsAndIsCopiedBeforeTheFirstSave)
{
    TempFolder folder;
    const std::string settingsText = SettingsWithLine(11, "25,10,10");
    const std::string brokenStrategy = StrategyWithLastLadderRow("9,0");
    WriteBytes(folder.Path() / "bj.rul", settingsText);
    WriteBytes(folder.Path() / "basic.stg", brokenStrategy);
    WriteBytes(folder.Path() / "trainer.ini", "showHandTotals=0\r\n");

    DataFiles files(folder.Path());
    Loaded loaded = LoadAll(files);
    EXPECT_EQ(loaded.settings.betUnit[1], 25) << "the good settings are kept";
    EXPECT_EQ(loaded.tables, DefaultStrategy());
    EXPECT_FALSE(loaded.options.showHandTotals);
    ASSERT_EQ(loaded.messages.size(), 1U);
    EXPECT_EQ(loaded.messages[0], "basic.stg, line 59: expected a whole number from 1 to 32767, found 0. The settings "
                                  "in bj.rul are used, with the built-in strategy. It is left as it is; before a "
                                  "save replaces it, a copy is kept as basic.stg.broken.");
    EXPECT_EQ(ReadBytes(folder.Path() / "basic.stg"), brokenStrategy) << "reading changes nothing";

    DataFiles::SaveResult saved = files.Save(loaded.settings, loaded.tables, loaded.options);
    ASSERT_FALSE(saved.error) << *saved.error;
    ASSERT_EQ(saved.notes.size(), 1U);
    EXPECT_EQ(saved.notes[0], "basic.stg could not be read; it was kept as basic.stg.broken before it was replaced.");
    EXPECT_EQ(ReadBytes(folder.Path() / "basic.stg.broken"), brokenStrategy);
    EXPECT_EQ(ReadBytes(folder.Path() / "basic.stg"), kShippedStrategy);
    EXPECT_EQ(ReadBytes(folder.Path() / "bj.rul"), settingsText) << "bj.rul keeps its 20 lines byte for byte";
    EXPECT_EQ(ReadBytes(folder.Path() / "trainer.ini"),
              "showHandTotals=0\r\nshowTrueCount=0\r\nshowAdvisor=0\r\ncomputerSeatsKeepHouseRules=0\r\n"
              "trueCountResolution=half\r\ntrueCountRounding=floor\r\nsurrender=none\r\nblackjackPays=3:2\r\n");

    // Later saves replace the now good file without further copies.
    saved = files.Save(loaded.settings, loaded.tables, loaded.options);
    ASSERT_FALSE(saved.error);
    EXPECT_TRUE(saved.notes.empty());
    EXPECT_FALSE(fs::exists(folder.Path() / "basic.stg.2.broken"));
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
    }
}

TEST(DataFiles, BrokenSettingsAreCopiedAndAnOlderCopyIsKept)
{
    TempFolder folder;
    WriteBytes(folder.Path() / "bj.rul", "broken\r\n");
    WriteBytes(folder.Path() / "bj.rul.broken", "older copy");
    WriteBytes(folder.Path() / "trainer.ini", "showHandTotals=maybe\r\n");
    SeedDefaultFiles(folder.Path());
    DataFiles files(folder.Path());
    Loaded loaded = LoadAll(files);
    ASSERT_EQ(loaded.messages.size(), 2U);
    EXPECT_TRUE(Contains(English(loaded.messages[0]), "bj.rul, line 1: expected a whole number, found \"broken\". The built-in "
                                             "settings are used, with the strategy file basic.stg."))
        << loaded.messages[0];
    EXPECT_TRUE(Contains(English(loaded.messages[1]), "trainer.ini, line 1: showHandTotals takes 0 or 1, found \"maybe\". "
                                             "The trainer's built-in options are used."))
        << loaded.messages[1];
    const DataFiles::SaveResult saved = files.Save(loaded.settings, loaded.tables, loaded.options);
    ASSERT_FALSE(saved.error) << *saved.error;
    EXPECT_EQ(saved.notes.size(), 2U);
    EXPECT_EQ(ReadBytes(folder.Path() / "bj.rul.broken"), "older copy");
    EXPECT_EQ(ReadBytes(folder.Path() / "bj.rul.2.broken"), "broken\r\n");
    EXPECT_EQ(ReadBytes(folder.Path() / "trainer.ini.broken"), "showHandTotals=maybe\r\n");
    EXPECT_EQ(ReadBytes(folder.Path() / "bj.rul"), kShippedSettings);
}

TEST(DataFiles, AMissingOptionsFileIsNoProblemAndIsWrittenOnSave)
{
    TempFolder folder;
    SeedDefaultFiles(folder.Path());
    DataFiles files(folder.Path());
    Loaded loaded = LoadAll(files);
    EXPECT_TRUE(loaded.messages.empty());
    EXPECT_TRUE(loaded.options.showHandTotals);
    ASSERT_FALSE(files.Save(loaded.settings, loaded.tables, loaded.options).error);
    EXPECT_EQ(ReadBytes(folder.Path() / "trainer.ini"),
              "showHandTotals=1\r\nshowTrueCount=0\r\nshowAdvisor=0\r\ncomputerSeatsKeepHouseRules=0\r\n"
              "trueCountResolution=half\r\ntrueCountRounding=floor\r\nsurrender=none\r\nblackjackPays=3:2\r\n");
    EXPECT_EQ(ReadBytes(folder.Path() / "bj.rul"), kShippedSettings);
}

// A temporary file that cannot be written replaces nothing at all.
TEST(AtomicFile, SaveReplacesNoFileWhenAnyTemporaryFileFails)
{
    TempFolder folder;
    WriteBytes(folder.Path() / "bj.rul", "old settings");
    WriteBytes(folder.Path() / "basic.stg", "old strategy");
    fs::create_directory(TemporaryPathFor(folder.Path() / "basic.stg"));
    Settings settings = DefaultSettings();
    const auto error = SaveSettings(folder.Path(), settings, DefaultStrategy());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->file, "basic.stg");
    EXPECT_TRUE(Contains(English(error->message), "no file was replaced")) << error->Text();
    EXPECT_EQ(ReadBytes(folder.Path() / "bj.rul"), "old settings");
    EXPECT_EQ(ReadBytes(folder.Path() / "basic.stg"), "old strategy");
    EXPECT_FALSE(fs::exists(TemporaryPathFor(folder.Path() / "bj.rul")));
}

int renameCalls = 0;
int RenameFailingSecond(const char* from, const char* to)
{
    if (++renameCalls == 2) {
        errno = EBUSY;
        return -1;
    }
    return std::rename(from, to);
}

// A rename that fails after another succeeded: the message says which file
// holds what, and the new contents are not lost.
TEST(AtomicFile, AFailedRenameSaysWhichFileHoldsWhat)
{
    TempFolder folder;
    WriteBytes(folder.Path() / "bj.rul", "old settings");
    WriteBytes(folder.Path() / "basic.stg", "old strategy");
    WriteBytes(folder.Path() / "trainer.ini", "old options");
    renameCalls = 0;
    const WriteOutcome outcome = WriteFilesTogether({{folder.Path() / "bj.rul", "new settings", &ReadsAnything},
                                                     {folder.Path() / "basic.stg", "new strategy", &ReadsAnything},
                                                     {folder.Path() / "trainer.ini", "new options", &ReadsAnything}},
                                                    &RenameFailingSecond);
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->Text(),
              "basic.stg: cannot be replaced (Device or resource busy). bj.rul holds the new contents; basic.stg and "
              "trainer.ini still hold the old contents, and the new contents are in basic.stg.tmp and trainer.ini.tmp");
    EXPECT_EQ(ReadBytes(folder.Path() / "bj.rul"), "new settings");
    EXPECT_EQ(ReadBytes(folder.Path() / "basic.stg"), "old strategy");
    EXPECT_EQ(ReadBytes(folder.Path() / "basic.stg.tmp"), "new strategy");
    EXPECT_EQ(ReadBytes(folder.Path() / "trainer.ini.tmp"), "new options");
}

// A settings file that is a link keeps being a link: the file it leads to is
// replaced, atomically, in its own folder.
TEST(AtomicFile, ALinkedFileReplacesItsTargetAndStaysALink)
{
    TempFolder folder;
    fs::create_directories(folder.Path() / "data");
    fs::create_directories(folder.Path() / "dotfiles");
    WriteBytes(folder.Path() / "dotfiles" / "bj.rul", "old settings");
    fs::create_symlink("../dotfiles/bj.rul", folder.Path() / "data" / "bj.rul");
    // A chain of links ends at the same file.
    fs::create_symlink("bj.rul", folder.Path() / "data" / "second.rul");

    ASSERT_FALSE(WriteFileAtomically(folder.Path() / "data" / "second.rul", "new settings", &ReadsAnything).error);
    EXPECT_TRUE(fs::is_symlink(folder.Path() / "data" / "bj.rul"));
    EXPECT_TRUE(fs::is_symlink(folder.Path() / "data" / "second.rul"));
    EXPECT_EQ(ReadBytes(folder.Path() / "dotfiles" / "bj.rul"), "new settings");
    EXPECT_EQ(WriteTargetOf(folder.Path() / "data" / "second.rul"), folder.Path() / "dotfiles" / "bj.rul");
    EXPECT_FALSE(fs::exists(folder.Path() / "dotfiles" / "bj.rul.tmp"));
    EXPECT_FALSE(fs::exists(folder.Path() / "data" / "bj.rul.tmp"));

    // A link to a device is never written through.
    fs::create_symlink("/dev/null", folder.Path() / "data" / "basic.stg");
    const auto error = WriteFileAtomically(folder.Path() / "data" / "basic.stg", "new strategy", &ReadsAnything).error;
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Text(), "basic.stg: is not a regular file (or a link to one); the old file is kept");
    EXPECT_TRUE(fs::is_symlink(folder.Path() / "data" / "basic.stg"));
}

// A folder that cannot be written is still read; only saving is refused.
TEST(DataFiles, AReadOnlyFolderIsReadAndOnlySavingIsRefused)
{
    // Root writes into any folder: run as a user who cannot.
    RunUnprivileged([] {
        TempFolder exe;
        TempFolder user;
        const fs::path data = user.Path() / "kelvane-blackjack";
        fs::create_directories(data);
        WriteBytes(data / "bj.rul", SettingsWithLine(11, "25,10,10"));
        WriteBytes(data / "basic.stg", kShippedStrategy);
        fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec);

        const DataFolder found = LocateDataFolder(exe.Path(), user.Path().string(), "");
        EXPECT_EQ(found.path, data);
        EXPECT_TRUE(found.readOnly);
        EXPECT_TRUE(found.problems.empty());
        DataFiles files(found.path);
        Loaded loaded = LoadAll(files);
        EXPECT_TRUE(loaded.messages.empty());
        EXPECT_EQ(loaded.settings.betUnit[1], 25);
        const DataFiles::SaveResult saved = files.Save(loaded.settings, loaded.tables, loaded.options);
        ASSERT_TRUE(saved.error);
        EXPECT_EQ(*saved.error, "The data folder " + data.string() + " is read-only; nothing was saved.");
        fs::permissions(data, fs::perms::owner_all);
    });
}

} // namespace
} // namespace kelvane

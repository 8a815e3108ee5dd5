// The line-record reader and writer and the three file formats built on them:
// settings, strategy and drill deck.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "EmbeddedDefaults.h"
#include "TempFolder.h"
#include "drills/DrillDeck.h"
#include "files/LineRecordReader.h"
#include "files/LineRecordWriter.h"
#include "settings/SettingsFile.h"
#include "strategy/StrategyFile.h"

namespace kelvane {
namespace {

using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;

const std::filesystem::path kTestData = KELVANE_TEST_DATA;
const std::filesystem::path kShippedData = KELVANE_SHIPPED_DATA;

// Replaces every comma outside double quotes by `by`.
std::string ReplaceCommasOutsideQuotes(const std::string& text, const std::string& by)
{
    std::string result;
    bool quoted = false;
    for (const char c : text) {
        if (c == '"') {
            quoted = !quoted;
        }
        if (c == ',' && !quoted) {
            result += by;
        } else {
            result += c;
        }
    }
    return result;
}

std::string ReplaceAll(std::string text, const std::string& what, const std::string& by)
{
    for (auto pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + by.size())) {
        text.replace(pos, what.size(), by);
    }
    return text;
}

// Replaces line `line` (1-based) of a CR LF text.
std::string ReplaceLine(const std::string& text, int line, const std::string& by)
{
    std::size_t start = 0;
    for (int i = 1; i < line; ++i) {
        start = text.find("\r\n", start) + 2;
    }
    const std::size_t end = text.find("\r\n", start);
    return text.substr(0, start) + by + text.substr(end);
}

// The first `lines` lines of a CR LF text.
std::string FirstLines(const std::string& text, int lines)
{
    std::size_t end = 0;
    for (int i = 0; i < lines; ++i) {
        end = text.find("\r\n", end) + 2;
    }
    return text.substr(0, end);
}

// ---------------------------------------------------------------- reader

// Reads values by a plan: 'i' a 16-bit integer, 'r' a real, 's' a string,
// 'l' a whole line, 'e' the end. Returns the values as text, one per read.
std::vector<std::string> ReadByPlan(LineRecordReader& reader, std::string_view plan)
{
    std::vector<std::string> values;
    for (const char step : plan) {
        std::string text;
        int16_t integer = 0;
        double real = 0;
        switch (step) {
        case 'i':
            if (reader.ReadInt16(integer)) {
                values.push_back(std::to_string(integer));
            }
            break;
        case 'r':
            if (reader.ReadReal(real)) {
                values.push_back(LineRecordWriter().Real(real).Text());
            }
            break;
        case 's':
            if (reader.ReadString(text)) {
                values.push_back(text);
            }
            break;
        case 'l':
            if (reader.ReadWholeLine(text)) {
                values.push_back(text);
            }
            break;
        case 'e':
            reader.ExpectEnd();
            break;
        default:
            ADD_FAILURE() << "bad plan step " << step;
        }
    }
    return values;
}

TEST(LineRecordReader, ReadsValuesEndedByCommasAndAnyLineEnd)
{
    const std::string text = " 12 , \"a, b\" ,x y \r\n-3\n\"q\"\r  7\t,\r\n\"  padded  \"\r\n"
                             "\"a whole line, with commas\"\r\n2.5,-0.25,1000\r\n";
    LineRecordReader reader(text, "t.txt");
    const auto values = ReadByPlan(reader, "issisisslrrre");
    ASSERT_FALSE(reader.Error()) << reader.Error()->Text();
    const std::vector<std::string> expected{"12", "a, b", "x y", "-3", "q", "7", "",
                                            "  padded  ", "\"a whole line, with commas\"",
                                            "2.5", "-0.25", "1000"};
    EXPECT_EQ(values, expected);
    EXPECT_EQ(reader.Line(), 8);
}

TEST(LineRecordReader, MalformedInputGivesTheLineAndReason)
{
    struct Case {
        std::string text;
        std::string plan;
        int line;
        std::string message;
    };
    const std::vector<Case> cases{
        {"1\r\n2\r\nx\r\n", "iii", 3, "expected a whole number, found \"x\""},
        {"1\r\n", "ii", 2, "expected a whole number, found the end of the file"},
        {"", "s", 1, "expected a value, found the end of the file"},
        {"1,\r\n", "ii", 1, "expected a whole number, found an empty value"},
        {"\"abc\r\n\"def\"\r\n", "ss", 1, "the quoted text \"\"abc\" has no closing quote"},
        {"5\r\n\"abc", "is", 2, "has no closing quote"},
        {"40000", "i", 1, "expected a whole number from -32768 to 32767, found 40000"},
        {"-32769", "i", 1, "expected a whole number from -32768 to 32767, found -32769"},
        {"123456789012345678901234567890", "i", 1, "expected a whole number from -32768 to 32767, found"},
        {"1.5", "i", 1, "expected a whole number, found \"1.5\""},
        {"+5", "i", 1, "expected a whole number"},
        {"\"5\"", "i", 1, "expected a whole number, found the quoted text \"5\""},
        {"0x10", "i", 1, "expected a whole number"},
        {"1\r\n\"a\"b,2", "is", 2, "unexpected text \"b\" after the quoted text \"a\""},
        {"1e999", "r", 1, "expected a number, found \"1e999\""},
        {"nan", "r", 1, "expected a number"},
        {"1,2\r\nheader\r\n", "il", 1, "expected the line to end before the next header"},
        {"1\r\n", "il", 2, "expected a header line, found the end of the file"},
        {"1\r\n\r\n2,3\r\n", "ie", 3, "unexpected text \"2,3\" after the last value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LineRecordReader reader(c.text, "f.txt");
        ReadByPlan(reader, c.plan);
        ASSERT_TRUE(reader.Error());
        EXPECT_EQ(reader.Error()->file, "f.txt");
        EXPECT_EQ(reader.Error()->line, c.line);
        EXPECT_NE(English(reader.Error()->message).find(c.message), std::string::npos) << reader.Error()->message;
    }
}

TEST(LineRecordReader, KeepsTheFirstErrorAndRefusesLaterReads)
{
    LineRecordReader reader("x\r\n5\r\n", "f.txt");
    int16_t value = 99;
    EXPECT_FALSE(reader.ReadInt16(value));
    EXPECT_FALSE(reader.ReadInt16(value));
    EXPECT_EQ(value, 99);
    ASSERT_TRUE(reader.Error());
    EXPECT_EQ(reader.Error()->Text(), "f.txt, line 1: expected a whole number, found \"x\"");
}

TEST(LineRecordReader, RangeLimitsNameTheAllowedValues)
{
    LineRecordReader reader("3,9", "bj.rul");
    int16_t value = 0;
    EXPECT_TRUE(reader.ReadInt16(value, 1, 8));
    EXPECT_FALSE(reader.ReadInt16(value, 1, 8));
    EXPECT_EQ(value, 3);
    EXPECT_EQ(reader.Error()->Text(), "bj.rul, line 1: expected a whole number from 1 to 8, found 9");
}

// ---------------------------------------------------------------- writer

TEST(LineRecordWriter, JoinsValuesWithCommasAndEndsLinesWithCrLf)
{
    LineRecordWriter writer;
    writer.String("a, b").Integer(-3).Real(2.5).EndLine().Integer(7).EndLine().String("").EndLine();
    EXPECT_EQ(writer.Text(), "\"a, b\",-3,2.5\r\n7\r\n\"\"\r\n");
}

TEST(LineRecordWriter, QuotesAndLineBreaksCannotBreakAString)
{
    LineRecordWriter writer;
    writer.String("say \"hi\"\r\nnow").EndLine();
    EXPECT_EQ(writer.Text(), "\"say 'hi'  now\"\r\n");
    LineRecordReader reader(writer.Text(), "w");
    std::string value;
    EXPECT_TRUE(reader.ReadString(value));
    EXPECT_TRUE(reader.ExpectEnd());
}

TEST(LineRecordWriter, RealsInShortestFormWithoutPointWhenWhole)
{
    const std::vector<std::pair<double, std::string>> cases{
        {1000, "1000"},
        {2.5, "2.5"},
        {0.5, "0.5"},
        {-0.25, "-0.25"},
        {0.1, "0.1"},
        {static_cast<double>(0.1F), "0.1"},
        {static_cast<double>(1234.7F), "1234.7"},
        {1e20, "100000000000000000000"},
        {-0.0, "0"},
        {0, "0"},
        {-7, "-7"},
        {32768.5, "32768.5"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(LineRecordWriter().Real(value).Text(), text) << value;
        LineRecordReader reader(text, "r");
        double back = -1;
        ASSERT_TRUE(reader.ReadReal(back));
        EXPECT_EQ(LineRecordWriter().Real(back).Text(), text);
    }
}

TEST(LineRecordWriter, DecimalsAreExactAndReadBackAsTheSameScaledValue)
{
    // 1919931250 ms is exactly a single-precision number of seconds whose
    // shortest single-precision text ("1919931.2") reads back 50 ms short.
    const std::vector<std::tuple<long long, int, std::string>> cases{
        {1919931250, 3, "1919931.25"}, {12500, 3, "12.5"}, {83456, 3, "83.456"}, {7, 3, "0.007"},
        {1000, 3, "1"},                {0, 3, "0"},        {-250, 3, "-0.25"},   {42, 0, "42"},
        {1000000000000000, 3, "1000000000000"},
    };
    for (const auto& [scaled, places, text] : cases) {
        EXPECT_EQ(LineRecordWriter().Decimal(scaled, places).Text(), text) << scaled;
        LineRecordReader reader(text, "r");
        double back = 0;
        ASSERT_TRUE(reader.ReadReal(back));
        EXPECT_EQ(std::llround(back * std::pow(10.0, places)), scaled) << text;
    }
}

// ---------------------------------------------------------------- settings

Settings GoldenSettings()
{
    Settings s;
    s.decks = 3;
    s.penetration = "80%";
    s.doubleAny2 = 0;
    s.double9to11 = 1;
    s.double10to11 = 0;
    s.splitOnce = 1;
    s.splitMultiple = 0;
    s.doubleAfterSplit = 0;
    s.dealerHitsSoft17 = 1;
    s.insuranceOffered = 0;
    s.seatType = {SeatKind::None, SeatKind::Computer, SeatKind::None, SeatKind::Human};
    s.betStrategy = {0, 1, 0, 0};
    s.startBankroll = {0, 2500.5, 750, 1.25};
    s.betUnit = {0, 25, 5, 100};
    s.casinoSounds = 0;
    s.actionSounds = 1;
    s.peekDevice = 0;
    s.recordErrors = 1;
    s.bettingTutor = 0;
    s.playingTutor = 1;
    s.handsDown = 1;
    s.shuffleDelay = 0.5;
    s.dealDelay = 2;
    s.playDelay = 10;
    s.collectDelay = 7.5;
    s.strategyFileName = "my strategy, v2.stg";
    return s;
}

TEST(SettingsFile, GoldenFileReadsAndWritesBackByteForByte)
{
    const std::string golden = ReadBytes(kTestData / "golden.rul");
    Settings read;
    const auto error = ParseSettings(golden, "golden.rul", read);
    ASSERT_FALSE(error) << error->Text();
    EXPECT_EQ(read, GoldenSettings());
    EXPECT_EQ(FormatSettings(GoldenSettings()), golden);
}

TEST(SettingsFile, ValuesSpreadOverOtherLineBreaksReadTheSame)
{
    const std::string golden = ReadBytes(kTestData / "golden.rul");
    const std::vector<std::pair<std::string, std::string>> variants{
        {"every value on its own line", ReplaceCommasOutsideQuotes(golden, "\r\n")},
        {"all values on one line", ReplaceAll(golden.substr(0, golden.size() - 2), "\r\n", ",")},
        {"LF line ends and blanks", ReplaceCommasOutsideQuotes(ReplaceAll(golden, "\r\n", "\n"), " ,  ")},
        {"no line end at the end", golden.substr(0, golden.size() - 2)},
    };
    for (const auto& [what, text] : variants) {
        SCOPED_TRACE(what);
        Settings read;
        const auto error = ParseSettings(text, "bj.rul", read);
        ASSERT_FALSE(error) << error->Text();
        EXPECT_EQ(read, GoldenSettings());
    }
}

TEST(SettingsFile, MalformedFileNamesFileAndLineAndKeepsTheOldSettings)
{
    const std::string golden = ReadBytes(kTestData / "golden.rul");
    struct Case {
        std::string text;
        int line;
        std::string message;
    };
    const std::vector<Case> cases{
        {ReplaceLine(golden, 8, "2,0,x"), 8, "expected a whole number, found \"x\""},
        {ReplaceLine(golden, 1, "9"), 1, "expected a whole number from 1 to 8, found 9"},
        {ReplaceLine(golden, 2, "\"80%"), 2, "has no closing quote"},
        {ReplaceLine(golden, 10, "2500.5,much,1.25"), 10, "expected a number, found \"much\""},
        {ReplaceLine(golden, 11, "25,40000,100"), 11, "found 40000"},
        // Too large for any field: the message still gives the field's own range.
        {ReplaceLine(golden, 1, "70000"), 1, "expected a whole number from 1 to 8, found 70000"},
        {ReplaceLine(golden, 1, "-99999999999999999999"), 1, "expected a whole number from 1 to 8, found"},
        {ReplaceLine(golden, 12, "2"), 12, "expected a whole number from 0 to 1, found 2"},
        {ReplaceLine(golden, 19, "0.5,2,-1,7.5"), 19, "expected a number from 0 to 100, found -1"},
        {ReplaceLine(golden, 20, "\"../../etc/passwd\""), 20, "is not a plain file name"},
        {FirstLines(golden, 19), 20, "found the end of the file"},
        {ReplaceLine(golden, 3, "0,1"), 3, "expected one of the three doubling rules to be 1 and the others 0, found 0,1,1"},
        {golden + "extra\r\n", 21, "unexpected text \"extra\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        TempFolder folder;
        WriteBytes(folder.Path() / "bj.rul", c.text);
        Settings settings = DefaultSettings();
        const auto error = LoadSettingsFile(folder.Path(), settings);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->file, "bj.rul");
        EXPECT_EQ(error->line, c.line);
        EXPECT_NE(English(error->message).find(c.message), std::string::npos) << error->Text();
        EXPECT_EQ(settings, DefaultSettings());
    }
    Settings settings;
    EXPECT_EQ(ParseSettings(ReplaceLine(golden, 8, "2,0,x"), "bj.rul", settings)->Text(),
              "bj.rul, line 8: expected a whole number, found \"x\"");
}

TEST(SettingsFile, MissingFileIsAnErrorAndKeepsTheOldSettings)
{
    TempFolder folder;
    Settings settings = GoldenSettings();
    const auto error = LoadSettingsFile(folder.Path(), settings);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->file, "bj.rul");
    EXPECT_EQ(error->line, 0);
    EXPECT_EQ(error->Text().rfind("bj.rul: cannot be opened", 0), 0U) << error->Text();
    EXPECT_EQ(settings, GoldenSettings());
}

TEST(SettingsFile, SaveAndLoadBothFilesThroughAFolder)
{
    TempFolder folder;
    Settings settings = GoldenSettings();
    StrategyTables tables = DefaultStrategy();
    tables.countValues[5] = -4;
    tables.playStrategy[10][16] = "S";
    const auto saved = SaveSettings(folder.Path(), settings, tables);
    ASSERT_FALSE(saved) << saved->Text();
    EXPECT_EQ(ReadBytes(folder.Path() / "bj.rul"), ReadBytes(kTestData / "golden.rul"));
    EXPECT_EQ(ReadBytes(folder.Path() / "my strategy, v2.stg"), FormatStrategy(tables));

    Settings readSettings = DefaultSettings();
    StrategyTables readTables;
    const SettingsLoad loaded = LoadSettings(folder.Path(), readSettings, readTables);
    ASSERT_TRUE(loaded.problems.empty()) << loaded.problems.front().Text();
    EXPECT_TRUE(loaded.settingsRead && loaded.strategyRead);
    EXPECT_EQ(readSettings, settings);
    EXPECT_EQ(readTables, tables);
}

// Good settings are kept when the strategy file they name is missing or
// broken; the tables stay as they were (the built-in ones).
TEST(SettingsFile, GoodSettingsAreKeptWhenTheNamedStrategyFileFails)
{
    TempFolder folder;
    WriteBytes(folder.Path() / "bj.rul", ReadBytes(kTestData / "golden.rul"));
    Settings settings = DefaultSettings();
    StrategyTables tables = DefaultStrategy();

    SettingsLoad load = LoadSettings(folder.Path(), settings, tables);
    EXPECT_TRUE(load.settingsRead);
    EXPECT_FALSE(load.strategyRead);
    ASSERT_EQ(load.problems.size(), 1U);
    EXPECT_EQ(load.problems[0].file, "my strategy, v2.stg");
    EXPECT_TRUE(load.unreadable.empty()) << "a missing file holds nothing to keep";
    EXPECT_EQ(settings, GoldenSettings());
    EXPECT_EQ(tables, DefaultStrategy());

    WriteBytes(folder.Path() / "my strategy, v2.stg",
               ReplaceLine(ReadBytes(kTestData / "golden.stg"), 30, "\"H\",\"S"));
    settings = DefaultSettings();
    load = LoadSettings(folder.Path(), settings, tables);
    ASSERT_EQ(load.problems.size(), 1U);
    EXPECT_EQ(load.problems[0].Text(), "my strategy, v2.stg, line 30: the quoted text \"\"S\" has no closing quote");
    EXPECT_EQ(load.unreadable, std::vector<std::string>{"my strategy, v2.stg"});
    EXPECT_EQ(settings, GoldenSettings());
    EXPECT_EQ(tables, DefaultStrategy());
}

// Broken settings leave the built-in ones, and the strategy file those name
// is still read from the folder (a save writes the tables back to it).
TEST(SettingsFile, BrokenSettingsStillReadTheStrategyFileTheBuiltInOnesName)
{
    TempFolder folder;
    WriteBytes(folder.Path() / "bj.rul", "garbage\r\n");
    StrategyTables mine = DefaultStrategy();
    mine.betUnits[10] = 12;
    WriteBytes(folder.Path() / "basic.stg", FormatStrategy(mine));
    Settings settings = DefaultSettings();
    StrategyTables tables = DefaultStrategy();
    const SettingsLoad load = LoadSettings(folder.Path(), settings, tables);
    EXPECT_FALSE(load.settingsRead);
    EXPECT_TRUE(load.strategyRead);
    EXPECT_EQ(load.unreadable, std::vector<std::string>{"bj.rul"});
    EXPECT_EQ(settings, DefaultSettings());
    EXPECT_EQ(tables, mine);
}

TEST(SettingsFile, SaveRefusesAStrategyNameOutsideTheFolder)
{
    TempFolder folder;
    Settings settings = DefaultSettings();
    settings.strategyFileName = "../escape.stg";
    const auto error = SaveSettings(folder.Path(), settings, DefaultStrategy());
    ASSERT_TRUE(error);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "bj.rul"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path().parent_path() / "escape.stg"));
}

// ---------------------------------------------------------------- strategy

TEST(StrategyFile, GoldenFileReadsAndWritesBackByteForByte)
{
    const std::string golden = ReadBytes(kTestData / "golden.stg");
    StrategyTables tables;
    const auto error = ParseStrategy(golden, "golden.stg", tables);
    ASSERT_FALSE(error) << error->Text();

    EXPECT_EQ(tables.initialRunningCount, -2);
    const std::array<int16_t, 12> counts{0, 0, 1, 2, 2, 3, 2, 1, 0, -1, -3, -2};
    EXPECT_EQ(tables.countValues, counts);
    EXPECT_EQ(tables.playStrategy[2][5], "H");
    EXPECT_EQ(tables.playStrategy[4][12], "S");
    EXPECT_EQ(tables.playStrategy[10][16], "S");
    EXPECT_EQ(tables.playStrategy[11][16], "H");
    EXPECT_EQ(tables.playStrategy[11][27], "S");
    EXPECT_EQ(tables.playStrategy[11][36], "H");
    EXPECT_EQ(tables.playStrategy[5][38], "P");
    EXPECT_EQ(tables.playStrategy[11][39], "P");
    EXPECT_EQ(tables.betCountThreshold[1], -2);
    EXPECT_EQ(tables.betUnits[1], 1);
    EXPECT_EQ(tables.betCountThreshold[10], 9);
    EXPECT_EQ(tables.betUnits[10], 15);
    for (int upCard = 2; upCard <= 11; ++upCard) {
        for (int row = 2; row <= 4; ++row) {
            EXPECT_EQ(tables.playStrategy[upCard][row], "H");
        }
    }
    EXPECT_EQ(FormatStrategy(tables), golden);
}

TEST(StrategyFile, HeadersAreWrittenExactly)
{
    const std::string text = FormatStrategy(StrategyTables{});
    EXPECT_EQ(text.substr(0, 60), "\"=================count strategy values =================\"\r\n");
    EXPECT_NE(text.find("\r\n\"=================playing strategy values ===================\"\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("\r\n\"================== betting strategy values =================\"\r\n"),
              std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 59);
}

TEST(StrategyFile, RowsTwoToFourReadBackAsHit)
{
    StrategyTables tables = DefaultStrategy();
    for (int upCard = 2; upCard <= 11; ++upCard) {
        for (int row = 2; row <= 4; ++row) {
            tables.playStrategy[upCard][row] = "S";
        }
    }
    StrategyTables read = tables;
    ASSERT_FALSE(ParseStrategy(FormatStrategy(tables), "x.stg", read));
    for (int upCard = 2; upCard <= 11; ++upCard) {
        for (int row = 2; row <= 4; ++row) {
            EXPECT_EQ(read.playStrategy[upCard][row], "H");
            tables.playStrategy[upCard][row] = "H";
        }
    }
    EXPECT_EQ(read, tables);
}

TEST(StrategyFile, ValuesSpreadOverOtherLineBreaksReadTheSame)
{
    const std::string golden = ReadBytes(kTestData / "golden.stg");
    StrategyTables expected;
    ASSERT_FALSE(ParseStrategy(golden, "golden.stg", expected));

    // Count values joined on one line, every cell on its own line, the ladder
    // on one line: only the second and third headers keep their own lines.
    const std::size_t playing = golden.find("\"=================playing");
    const std::size_t betting = golden.find("\"================== betting");
    const std::size_t secondLine = golden.find("\r\n") + 2;
    std::string counts = golden.substr(secondLine, playing - secondLine);
    counts = ReplaceAll(counts.substr(0, counts.size() - 2), "\r\n", " , ") + "\r\n";
    const std::size_t rowsStart = golden.find("\r\n", playing) + 2;
    const std::string rows = ReplaceAll(golden.substr(rowsStart, betting - rowsStart), ",", "\n");
    const std::size_t ladderStart = golden.find("\r\n", betting) + 2;
    std::string ladder = golden.substr(ladderStart);
    ladder = ReplaceAll(ladder.substr(0, ladder.size() - 2), "\r\n", ",");
    const std::string spread = golden.substr(0, secondLine) + counts +
                               golden.substr(playing, rowsStart - playing) + rows +
                               golden.substr(betting, ladderStart - betting) + ladder;

    StrategyTables read;
    const auto error = ParseStrategy(spread, "spread.stg", read);
    ASSERT_FALSE(error) << error->Text();
    EXPECT_EQ(read, expected);

    // A header that does not start its own line is an error.
    const std::string joined = golden.substr(0, playing - 2) + "," + golden.substr(playing);
    const auto joinedError = ParseStrategy(joined, "joined.stg", read);
    ASSERT_TRUE(joinedError);
    EXPECT_EQ(joinedError->line, 12);
}

TEST(StrategyFile, MalformedFileNamesFileAndLineAndKeepsTheOldTables)
{
    const std::string golden = ReadBytes(kTestData / "golden.stg");
    struct Case {
        std::string text;
        int line;
        std::string message;
    };
    const std::vector<Case> cases{
        {ReplaceLine(golden, 5, "x"), 5, "expected a whole number, found \"x\""},
        {ReplaceLine(golden, 20, "\"H\",\"H\",\"S,\"S\",\"S\",\"H\",\"H\",\"H\",\"H\",\"H\""), 20,
         "unexpected text"},
        {ReplaceLine(golden, 20, "\"H\",\"H\",\"S\",\"S\",\"S\",\"H\",\"H\",\"H\",\"H\",\"H"), 20,
         "has no closing quote"},
        {ReplaceLine(golden, 52, "99999,2"), 52, "expected a whole number from -32768 to 32767, found 99999"},
        {ReplaceLine(golden, 2, "1.5"), 2, "expected a whole number, found \"1.5\""},
        {FirstLines(golden, 58), 59, "found the end of the file"},
        {FirstLines(golden, 12), 13, "expected a header line, found the end of the file"},
        {"", 1, "expected the first header, found the end of the file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        TempFolder folder;
        WriteBytes(folder.Path() / "mine.stg", c.text);
        StrategyTables tables = DefaultStrategy();
        const auto error = LoadStrategyFile(folder.Path(), "mine.stg", tables);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->file, "mine.stg");
        EXPECT_EQ(error->line, c.line);
        EXPECT_NE(English(error->message).find(c.message), std::string::npos) << error->Text();
        EXPECT_EQ(tables, DefaultStrategy());
    }
}

TEST(StrategyFile, LoadAndSaveRefuseNamesOutsideTheFolder)
{
    TempFolder folder;
    StrategyTables tables = DefaultStrategy();
    for (const char* name : {"../basic.stg", "sub/basic.stg", "", ".."}) {
        EXPECT_TRUE(LoadStrategyFile(folder.Path(), name, tables)) << name;
        EXPECT_TRUE(SaveStrategyFile(folder.Path(), name, tables)) << name;
    }
    EXPECT_EQ(tables, DefaultStrategy());
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

// Truncated and damaged copies of a good file never crash the reader, and a
// failed read leaves the tables as they were.
TEST(StrategyFile, DamagedFilesNeverHalfLoad)
{
    const std::string golden = ReadBytes(kTestData / "golden.stg");
    const StrategyTables before = DefaultStrategy();
    // Cutting the file anywhere before its last value leaves a value missing.
    const std::size_t lastComplete = golden.rfind(',') + 1;
    for (std::size_t size = 0; size <= lastComplete; ++size) {
        StrategyTables tables = before;
        ASSERT_TRUE(ParseStrategy(golden.substr(0, size), "cut.stg", tables)) << size;
        ASSERT_EQ(tables, before) << size;
    }
    std::mt19937 random(20240613);
    const std::string noise = "\",\r\n x-9";
    for (int round = 0; round < 2000; ++round) {
        std::string damaged = golden;
        for (int i = 0; i < 3; ++i) {
            damaged[random() % damaged.size()] = noise[random() % noise.size()];
        }
        StrategyTables tables = before;
        if (ParseStrategy(damaged, "damaged.stg", tables)) {
            ASSERT_EQ(tables, before);
        }
    }
}

// ---------------------------------------------------------------- drill deck

TEST(DrillDeck, MalformedDeckNamesFileAndLineAndKeepsTheOldHands)
{
    const std::string shipped = ReadBytes(kShippedData / "borderline.dck");
    struct Case {
        std::string text;
        int line;
        std::string message;
    };
    const std::vector<Case> cases{
        {ReplaceLine(shipped, 6, "\"13 v 2\",\"S\",48,30,53"), 6,
         "expected a whole number from 1 to 52, found 53"},
        {ReplaceLine(shipped, 9, "\"11 v A\",\"H\",x,30,1"), 9, "expected a whole number, found \"x\""},
        {ReplaceLine(shipped, 4, "\"12 v 3,\"H\",35,42,3"), 4, "unexpected text"},
        {ReplaceLine(shipped, 12, "\"9 v 7\",\"H\",19,29"), 13, "expected a whole number"},
        {FirstLines(shipped, 32), 33, "expected a hand's message, found the end of the file"},
        {shipped + "\"one more\",\"H\",1,2,3\r\n", 34, "unexpected text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        TempFolder folder;
        WriteBytes(folder.Path() / "borderline.dck", c.text);
        std::vector<DrillHand> hands = DefaultDrillDeck();
        const auto error = LoadDrillDeck(folder.Path(), hands);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->file, "borderline.dck");
        EXPECT_EQ(error->line, c.line);
        EXPECT_NE(English(error->message).find(c.message), std::string::npos) << error->Text();
        EXPECT_EQ(hands, DefaultDrillDeck());
    }
}

TEST(DrillDeck, ReadsRecordsSpreadOverLinesAndUnquotedStrings)
{
    std::vector<DrillHand> expected(kDrillHands, DrillHand{"Hand, with comma", "P", 8, 21, 52});
    std::string text = "Title without quotes\r\n";
    for (int i = 0; i < kDrillHands; ++i) {
        text += "\"Hand, with comma\"\r\nP , 8\r\n21,52\r\n";
    }
    std::vector<DrillHand> hands;
    std::string title;
    const auto error = ParseDrillDeck(text, "d.dck", hands, &title);
    ASSERT_FALSE(error) << error->Text();
    EXPECT_EQ(title, "Title without quotes");
    EXPECT_EQ(hands, expected);
}

// ---------------------------------------------------------------- shipped files

TEST(ShippedFiles, ParseAndWriteBackByteForByte)
{
    const std::string rul = ReadBytes(kShippedData / "bj.rul");
    const std::string stg = ReadBytes(kShippedData / "basic.stg");
    const std::string dck = ReadBytes(kShippedData / "borderline.dck");
    EXPECT_EQ(rul, embedded::kEmbedded_bj_rul);
    EXPECT_EQ(stg, embedded::kEmbedded_basic_stg);
    EXPECT_EQ(dck, embedded::kEmbedded_borderline_dck);

    Settings settings;
    auto error = ParseSettings(rul, "bj.rul", settings);
    ASSERT_FALSE(error) << error->Text();
    EXPECT_EQ(FormatSettings(settings), rul);
    EXPECT_EQ(std::count(rul.begin(), rul.end(), '\n'), 20);
    EXPECT_EQ(settings, DefaultSettings());

    StrategyTables tables;
    error = ParseStrategy(stg, "basic.stg", tables);
    ASSERT_FALSE(error) << error->Text();
    EXPECT_EQ(FormatStrategy(tables), stg);
    EXPECT_EQ(tables, DefaultStrategy());

    std::vector<DrillHand> hands;
    std::string title;
    error = ParseDrillDeck(dck, "borderline.dck", hands, &title);
    ASSERT_FALSE(error) << error->Text();
    EXPECT_EQ(FormatDrillDeck(title, hands), dck);
    EXPECT_EQ(hands, DefaultDrillDeck());
}

TEST(ShippedFiles, SettingsAreTheDocumentedDefaults)
{
    const Settings s = DefaultSettings();
    EXPECT_EQ(s.decks, 6);
    EXPECT_EQ(s.penetration, "75%");
    EXPECT_EQ((std::array<int16_t, 3>{s.doubleAny2, s.double9to11, s.double10to11}),
              (std::array<int16_t, 3>{1, 0, 0}));
    EXPECT_EQ(s.splitMultiple, 1);
    EXPECT_EQ(s.doubleAfterSplit, 1);
    EXPECT_EQ(s.dealerHitsSoft17, 0);
    EXPECT_EQ(s.seatType, (std::array<SeatKind, 4>{SeatKind::None, SeatKind::Human, SeatKind::Computer,
                                                   SeatKind::Computer}));
    EXPECT_EQ(s.betStrategy, (std::array<int16_t, 4>{0, 0, 0, 1}));
    EXPECT_EQ(s.startBankroll, (std::array<double, 4>{0, 1000, 1000, 1000}));
    EXPECT_EQ(s.strategyFileName, "basic.stg");
}

TEST(ShippedFiles, BasicStrategyIsHiLoWithARisingLadder)
{
    const StrategyTables t = DefaultStrategy();
    EXPECT_EQ(t.initialRunningCount, 0);
    const std::array<int16_t, 12> hiLo{0, 0, 1, 1, 1, 1, 1, 0, 0, 0, -1, -1};
    EXPECT_EQ(t.countValues, hiLo);
    for (int row = 2; row <= kLadderRows; ++row) {
        EXPECT_GT(t.betCountThreshold[row], t.betCountThreshold[row - 1]);
        EXPECT_GE(t.betUnits[row], t.betUnits[row - 1]);
    }
    EXPECT_EQ(t.betUnits[1], 1);
    EXPECT_EQ(t.betUnits[kLadderRows], 10);
    // No running count falls between the ladder's rows for the tutor.
    for (int count = -20; count <= 30; ++count) {
        EXPECT_TRUE(TutorBetUnits(t, count)) << count;
    }
}

TEST(ShippedFiles, BasicStrategyRowsForSixDecksStandOnSoft17)
{
    const StrategyTables t = DefaultStrategy();
    // Row, then the cells for up cards 2..10 and Ace.
    const std::vector<std::pair<int, std::string>> rows{
        {8, "HHHHHHHHHH"},  {9, "HDDDDHHHHH"},  {10, "DDDDDDDDHH"}, {11, "DDDDDDDDDH"},
        {12, "HHSSSHHHHH"}, {13, "SSSSSHHHHH"}, {16, "SSSSSHHHHH"}, {17, "SSSSSSSSSS"},
        {21, "SSSSSSSSSS"}, {22, "HHHDDHHHHH"}, {24, "HHDDDHHHHH"}, {26, "HDDDDHHHHH"},
        {27, "SDDDDSSHHH"}, {28, "SSSSSSSSSS"}, {29, "SSSSSSSSSS"}, {30, "PPPPPPHHHH"},
        {31, "PPPPPPHHHH"}, {32, "HHHPPHHHHH"}, {33, "DDDDDDDDHH"}, {34, "PPPPPHHHHH"},
        {35, "PPPPPPHHHH"}, {36, "PPPPPPPPPP"}, {37, "PPPPPSPPSS"}, {38, "SSSSSSSSSS"},
        {39, "PPPPPPPPPP"},
    };
    for (const auto& [row, cells] : rows) {
        for (int upCard = 2; upCard <= 11; ++upCard) {
            EXPECT_EQ(t.playStrategy[upCard][row], std::string(1, cells[upCard - 2]))
                << PlayRowLabel(row) << " against " << upCard;
        }
    }
    for (int row = 5; row <= kLastPlayRow; ++row) {
        for (int upCard = 2; upCard <= 11; ++upCard) {
            const std::string& cell = t.playStrategy[upCard][row];
            EXPECT_TRUE(cell == "H" || cell == "S" || cell == "D" || cell == "P") << row;
            EXPECT_TRUE(cell != "P" || row >= 30) << row;
        }
    }
}

int CardValue(int cardId)
{
    const int rank = (cardId - 1) % 13 + 1;
    if (rank == 1) {
        return 11;
    }
    return rank >= 10 ? 10 : rank;
}

// The play-table row of a two-card hand, as the play lookup finds it.
int TwoCardRow(int card1, int card2)
{
    const int v1 = CardValue(card1);
    const int v2 = CardValue(card2);
    if (v1 == v2) {
        return v1 + 28;
    }
    const int total = v1 + v2;
    if ((v1 == 11 || v2 == 11) && total != 21) {
        return total + 9;
    }
    return total;
}

TEST(ShippedFiles, DrillDeckAnswersAgreeWithTheBasicStrategy)
{
    const std::vector<DrillHand> hands = DefaultDrillDeck();
    const StrategyTables t = DefaultStrategy();
    ASSERT_EQ(hands.size(), static_cast<std::size_t>(kDrillHands));
    std::set<std::tuple<int, int>> situations;
    std::set<int> cards;
    std::set<std::string> answers;
    for (const DrillHand& hand : hands) {
        SCOPED_TRACE(hand.message);
        const int row = TwoCardRow(hand.playerCard1, hand.playerCard2);
        const int upCard = CardValue(hand.dealerCard);
        ASSERT_GE(row, 5);
        EXPECT_NE(row, 21) << "a blackjack is no drill";
        EXPECT_EQ(hand.answer, t.playStrategy[upCard][row]);
        EXPECT_TRUE(situations.emplace(row, upCard).second) << "hand given twice";
        EXPECT_FALSE(hand.message.empty());
        cards.insert(hand.playerCard1);
        cards.insert(hand.playerCard2);
        cards.insert(hand.dealerCard);
        answers.insert(hand.answer);
    }
    EXPECT_EQ(answers, (std::set<std::string>{"D", "H", "P", "S"}));
    // Cards from every suit.
    std::set<int> suits;
    for (const int card : cards) {
        suits.insert((card - 1) / 13);
    }
    EXPECT_EQ(suits.size(), 4U);
}

} // namespace
} // namespace kelvane

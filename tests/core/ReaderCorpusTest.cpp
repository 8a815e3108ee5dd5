// The fuzzers' seed corpus (tests/fuzz/corpus), shipped and broken files and
// the inputs the fuzzers found, replayed in the ordinary suite: every file
// that reads is written and reads back to the same values.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "drills/DrillDeck.h"
#include "drills/DrillRecords.h"
#include "files/LineRecordReader.h"
#include "settings/SettingsFile.h"
#include "settings/TrainerOptionsFile.h"
#include "strategy/DeviationsFile.h"
#include "strategy/StrategyFile.h"

namespace kelvane {
namespace {

const std::filesystem::path kCorpus = std::filesystem::path(KELVANE_TEST_DATA).parent_path() / "fuzz" / "corpus";

std::vector<std::filesystem::path> CorpusFiles(const char* reader)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(kCorpus / reader)) {
        files.push_back(entry.path());
    }
    return files;
}

TEST(ReaderCorpus, WhatReadsIsWrittenAndReadsBackTheSame)
{
    int read = 0;
    int refused = 0;
    for (const auto& file : CorpusFiles("settings")) {
        const std::string text = test_support::ReadBytes(file);
        Settings first;
        if (ParseSettings(text, kSettingsFileName, first)) {
            ++refused;
            continue;
        }
        ++read;
        Settings second;
        EXPECT_FALSE(ParseSettings(FormatSettings(first), kSettingsFileName, second)) << file;
        EXPECT_EQ(second, first) << file;
    }
    for (const auto& file : CorpusFiles("strategy")) {
        const std::string text = test_support::ReadBytes(file);
        StrategyTables first;
        if (ParseStrategy(text, "basic.stg", first)) {
            ++refused;
            continue;
        }
        ++read;
        StrategyTables second;
        EXPECT_FALSE(ParseStrategy(FormatStrategy(first), "basic.stg", second)) << file;
        EXPECT_EQ(second, first) << file;
    }
    for (const auto& file : CorpusFiles("deviations")) {
        const std::string text = test_support::ReadBytes(file);
        Deviations first;
        if (ParseDeviations(text, "basic.dev", first)) {
            ++refused;
            continue;
        }
        ++read;
        Deviations second;
        second.insuranceIndex = first.insuranceIndex ? std::nullopt : std::optional<int>(0);
        EXPECT_FALSE(ParseDeviations(FormatDeviations(first), "basic.dev", second)) << file;
        EXPECT_EQ(second, first) << file;
    }
    for (const auto& file : CorpusFiles("drill_deck")) {
        const std::string text = test_support::ReadBytes(file);
        std::vector<DrillHand> first;
        std::string title;
        if (ParseDrillDeck(text, kDrillDeckFileName, first, &title)) {
            ++refused;
            continue;
        }
        ++read;
        std::vector<DrillHand> second;
        std::string secondTitle;
        EXPECT_FALSE(ParseDrillDeck(FormatDrillDeck(title, first), kDrillDeckFileName, second, &secondTitle))
            << file;
        EXPECT_EQ(second, first) << file;
        EXPECT_EQ(secondTitle, title) << file;
    }
    for (const auto& file : CorpusFiles("trainer_options")) {
        const std::string text = test_support::ReadBytes(file);
        TrainerOptions first;
        if (ParseTrainerOptions(text, kTrainerOptionsFileName, first)) {
            ++refused;
            continue;
        }
        ++read;
        TrainerOptions second;
        second.showHandTotals = !first.showHandTotals;
        second.showTrueCount = !first.showTrueCount;
        EXPECT_FALSE(ParseTrainerOptions(FormatTrainerOptions(first), kTrainerOptionsFileName, second)) << file;
        EXPECT_EQ(second, first) << file;
    }
    for (const auto& file : CorpusFiles("drill_records")) {
        const std::string text = test_support::ReadBytes(file);
        DrillRecords first;
        if (ParseDrillRecords(text, first)) {
            ++refused;
            continue;
        }
        ++read;
        DrillRecords second;
        EXPECT_FALSE(ParseDrillRecords(FormatDrillRecords(first), second)) << file;
        EXPECT_EQ(second, first) << file;
    }
    // The shipped and golden files read; the broken ones do not.
    EXPECT_GE(read, 16);
    EXPECT_GE(refused, 20);
}

// Found by the drill deck's fuzzer: a value that lost its opening quote kept
// the closing one, which no file written back could hold.
TEST(ReaderCorpus, AQuoteInsideAnUnquotedValueIsRefused)
{
    struct Case {
        const char* text;
        bool reads;
    };
    const Case cases[] = {
        {"plain", true},       {"\"quoted, with a comma\"", true}, {"  \"blanks around\"  ", true},
        {"lost the opening\"", false}, {"J\"11 against an Ace\"", false}, {"in\"side", false},
    };
    for (const Case& c : cases) {
        LineRecordReader reader(c.text, "borderline.dck");
        std::string value;
        EXPECT_EQ(reader.ReadString(value), c.reads) << c.text;
        if (!c.reads) {
            ASSERT_TRUE(reader.Error().has_value());
            EXPECT_EQ(reader.Error()->line, 1);
        }
    }
}

} // namespace
} // namespace kelvane

// What the boxes of the settings dialogs and the strategy editor accept.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "settings/SettingsValidation.h"

namespace kelvane {
namespace {

template <typename T> struct Case {
    std::string text;
    std::optional<T> expected;
};

template <typename T, typename Parse> void ExpectAll(const std::vector<Case<T>>& cases, Parse parse)
{
    for (const auto& c : cases) {
        EXPECT_EQ(parse(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(SettingsValidation, Decks)
{
    ExpectAll<int16_t>({{"1", 1},
                        {"8", 8},
                        {" 6 ", 6},
                        {"06", 6},
                        {"0", std::nullopt},
                        {"9", std::nullopt},
                        {"-1", std::nullopt},
                        {"6.0", std::nullopt},
                        {"6 decks", std::nullopt},
                        {"", std::nullopt},
                        {"   ", std::nullopt},
                        {"99999999999999999999", std::nullopt}},
                       ParseDecks);
}

TEST(SettingsValidation, Penetration)
{
    ExpectAll<std::string>({{"75%", "75%"},
                            {"50%", "50%"},
                            {"95%", "95%"},
                            {" 80% ", "80%"},
                            {"49%", std::nullopt},
                            {"96%", std::nullopt},
                            {"100%", std::nullopt},
                            {"075%", std::nullopt},
                            {"75", std::nullopt},
                            {"75 %", std::nullopt},
                            {"7.5%", std::nullopt},
                            {"%", std::nullopt},
                            {"abc%", std::nullopt},
                            {"", std::nullopt}},
                           ParsePenetration);
}

TEST(SettingsValidation, Delay)
{
    ExpectAll<double>({{"0", 0.0},
                       {"100", 100.0},
                       {"2.5", 2.5},
                       {".5", 0.5},
                       {" 7 ", 7.0},
                       {"100.5", std::nullopt},
                       {"-1", std::nullopt},
                       {"1,5", std::nullopt},
                       {"1.2.3", std::nullopt},
                       {"1e1", std::nullopt},
                       {".", std::nullopt},
                       {"nan", std::nullopt},
                       {"inf", std::nullopt},
                       {"", std::nullopt}},
                      ParseDelay);
}

TEST(SettingsValidation, BankrollWithOrWithoutDollar)
{
    ExpectAll<double>({{"$750", 750.0},
                       {"750", 750.0},
                       {" $1000 ", 1000.0},
                       {"$1000000000", 1e9},
                       {"$1000000001", std::nullopt},
                       {"$0", std::nullopt},
                       {"$-5", std::nullopt},
                       {"$$750", std::nullopt},
                       {"$750.50", std::nullopt},
                       {"$1,000", std::nullopt},
                       {"$", std::nullopt},
                       {"", std::nullopt}},
                      ParseBankroll);
}

TEST(SettingsValidation, BetUnitFitsItsField)
{
    ExpectAll<int16_t>({{"$5", 5},
                        {"25", 25},
                        {"$32767", 32767},
                        {"$32768", std::nullopt},
                        {"$0", std::nullopt},
                        {"$2.5", std::nullopt},
                        {"five", std::nullopt},
                        {"", std::nullopt}},
                       ParseBetUnit);
}

TEST(SettingsValidation, TableNumbersRoundHalvesToEven)
{
    ExpectAll<int16_t>({{"2.5", 2},
                        {"3.5", 4},
                        {"-2.5", -2},
                        {"-3.5", -4},
                        {"2.4", 2},
                        {"2.6", 3},
                        {"+1", 1},
                        {" -1 ", -1},
                        {"0", 0},
                        {"32767", 32767},
                        {"-32768", -32768},
                        {"32767.4", 32767},
                        {"32767.5", std::nullopt},
                        {"40000", std::nullopt},
                        {"-", std::nullopt},
                        {"1-", std::nullopt},
                        {"--1", std::nullopt},
                        {"1e3", std::nullopt},
                        {"abc", std::nullopt},
                        {"", std::nullopt}},
                       [](const std::string& text) { return ParseTableNumber(text); });
}

TEST(SettingsValidation, TableNumbersWithinTheirRange)
{
    EXPECT_EQ(ParseTableNumber("1", 1, 32767), int16_t{1});
    EXPECT_EQ(ParseTableNumber("0", 1, 32767), std::nullopt);
    EXPECT_EQ(ParseTableNumber("0.5", 1, 32767), std::nullopt); // rounds to 0
    EXPECT_EQ(ParseTableNumber("1.5", 1, 32767), int16_t{2});
    EXPECT_EQ(ParseTableNumber("-3", 1, 32767), std::nullopt);
}

TEST(SettingsValidation, RefusalNamesTheBoxAndWhatItAccepts)
{
    EXPECT_EQ(RefusalText("Decks", kDecksAccepted), "Decks: please enter a whole number of decks from 1 to 8.");
}

} // namespace
} // namespace kelvane

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "analysis/BestChart.h"
#include "strategy/DeviationsFile.h"
#include "strategy/StrategyFile.h"

namespace kelvane {
namespace {

std::string ShippedLetters(int row)
{
    const StrategyTables shipped = DefaultStrategy();
    std::string letters;
    for (int up = 2; up <= 11; ++up) {
        letters += shipped.playStrategy[up][row];
    }
    return letters;
}

// Six decks, dealer stands on soft 17, double any two, double after split:
// the shipped play table is the basic strategy, cell for cell.
TEST(BestChart, SixDecksStandingOnSoft17IsTheShippedTable)
{
    AnalysisRules rules;
    rules.decks = 6;
    const BestChart chart = ComputeBestChart(rules);
    for (int row = kFirstPlayRow; row <= kLastPlayRow; ++row) {
        if (BestChartRow(row)) {
            EXPECT_EQ(BestChartLetters(chart, row), ShippedLetters(row)) << "row " << row;
        }
    }
    StrategyTables tables = DefaultStrategy();
    EXPECT_EQ(ApplyBestChart(chart, tables), 0);
    EXPECT_EQ(tables, DefaultStrategy());
}

// The published charts for a dealer hitting soft 17 (six decks) and for one
// deck (double any two, double after split), row by row (hard 5..21, soft
// A2..A9, pairs 2,2..A,A), and the cells in which they differ from the
// shipped one.
TEST(BestChart, OtherRulesGiveThePublishedCells)
{
    struct Cell {
        int row;
        int up;
        char letter;
    };
    struct Case {
        const char* name;
        int decks;
        bool hitsSoft17;
        std::vector<Cell> cells;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"six decks, hits soft 17",
         6,
         true,
         {{11, 11, 'D'}, {27, 2, 'D'}, {28, 6, 'D'}, {16, 10, 'H'}, {37, 11, 'S'}},
         {
             "HHHHHHHHHH", "HHHHHHHHHH", "HHHHHHHHHH", "HHHHHHHHHH", "HDDDDHHHHH", "DDDDDDDDHH", "DDDDDDDDDD",
             "HHSSSHHHHH", "SSSSSHHHHH", "SSSSSHHHHH", "SSSSSHHHHH", "SSSSSHHHHH", "SSSSSSSSSS", "SSSSSSSSSS",
             "SSSSSSSSSS", "SSSSSSSSSS", "SSSSSSSSSS", "HHHDDHHHHH", "HHHDDHHHHH", "HHDDDHHHHH", "HHDDDHHHHH",
             "HDDDDHHHHH", "DDDDDSSHHH", "SSSSDSSSSS", "SSSSSSSSSS", "PPPPPPHHHH", "PPPPPPHHHH", "HHHPPHHHHH",
             "DDDDDDDDHH", "PPPPPHHHHH", "PPPPPPHHHH", "PPPPPPPPPP", "PPPPPSPPSS", "SSSSSSSSSS", "PPPPPPPPPP",
         }},
        {"one deck, hits soft 17",
         1,
         true,
         {{8, 5, 'D'}, {9, 2, 'D'}, {11, 11, 'D'}, {37, 11, 'P'}, {32, 4, 'P'}, {35, 10, 'S'}},
         {
             "HHHHHHHHHH", "HHHHHHHHHH", "HHHHHHHHHH", "HHHDDHHHHH", "DDDDDHHHHH", "DDDDDDDDHH", "DDDDDDDDDD",
             "HHSSSHHHHH", "SSSSSHHHHH", "SSSSSHHHHH", "SSSSSHHHHH", "SSSSSHHHHH", "SSSSSSSSSS", "SSSSSSSSSS",
             "SSSSSSSSSS", "SSSSSSSSSS", "SSSSSSSSSS", "HHDDDHHHHH", "HHDDDHHHHH", "HHDDDHHHHH", "HHDDDHHHHH",
             "DDDDDHHHHH", "SDDDDSSHHH", "SSSSDSSSSS", "SSSSSSSSSS", "PPPPPPHHHH", "PPPPPPPHHH", "HHPPPHHHHH",
             "DDDDDDDDHH", "PPPPPPHHHH", "PPPPPPPHSH", "PPPPPPPPPP", "PPPPPSPPSP", "SSSSSSSSSS", "PPPPPPPPPP",
         }},
        {"one deck, stands on soft 17",
         1,
         false,
         {{37, 11, 'S'}, {27, 11, 'S'}, {34, 7, 'P'}},
         {
             "HHHHHHHHHH", "HHHHHHHHHH", "HHHHHHHHHH", "HHHDDHHHHH", "DDDDDHHHHH", "DDDDDDDDHH", "DDDDDDDDDD",
             "HHSSSHHHHH", "SSSSSHHHHH", "SSSSSHHHHH", "SSSSSHHHHH", "SSSSSHHHHH", "SSSSSSSSSS", "SSSSSSSSSS",
             "SSSSSSSSSS", "SSSSSSSSSS", "SSSSSSSSSS", "HHDDDHHHHH", "HHDDDHHHHH", "HHDDDHHHHH", "HHDDDHHHHH",
             "DDDDDHHHHH", "SDDDDSSHHS", "SSSSDSSSSS", "SSSSSSSSSS", "PPPPPPHHHH", "PPPPPPPHHH", "HHPPPHHHHH",
             "DDDDDDDDHH", "PPPPPPHHHH", "PPPPPPPHSH", "PPPPPPPPPP", "PPPPPSPPSS", "SSSSSSSSSS", "PPPPPPPPPP",
         }},
    };
    for (const Case& c : cases) {
        AnalysisRules rules;
        rules.decks = c.decks;
        rules.dealerHitsSoft17 = c.hitsSoft17;
        const BestChart chart = ComputeBestChart(rules);
        for (const Cell& cell : c.cells) {
            EXPECT_EQ(chart.cells[cell.row][cell.up], cell.letter)
                << c.name << ", row " << cell.row << " against " << cell.up;
        }
        std::vector<std::string> rows;
        for (int row = kFirstPlayRow; row <= kLastPlayRow; ++row) {
            if (BestChartRow(row)) {
                rows.push_back(BestChartLetters(chart, row));
            }
        }
        EXPECT_EQ(rows, c.rows) << c.name;
    }
}

// The doubling and splitting rules change the chart: no double on 9 or soft
// hands under 10-11 doubling, and splits that need a double after them go.
TEST(BestChart, TheRulesDecideWhichLettersCanAppear)
{
    AnalysisRules rules;
    rules.decks = 6;
    rules.doubleRule = DoubleRule::TenToEleven;
    rules.doubleAfterSplit = false;
    const BestChart chart = ComputeBestChart(rules);
    for (int up = 2; up <= 11; ++up) {
        EXPECT_NE(chart.cells[9][up], 'D') << "9 against " << up;
        for (int row = 22; row <= 29; ++row) {
            EXPECT_NE(chart.cells[row][up], 'D') << "soft row " << row << " against " << up;
        }
    }
    EXPECT_EQ(chart.cells[32][5], 'H') << "4s against 5 split only for a double after";
    EXPECT_EQ(chart.cells[27][2], 'S') << "soft 18 stands where it cannot double";
    EXPECT_EQ(chart.cells[22][5], 'H') << "soft 13 hits where it cannot double";
}

// Surrender in the chart: the published six-deck late-surrender hands
// (stands on soft 17: 15 against a ten, 16 against 9, ten and Ace; hits soft
// 17 adds 15, 17 and 8,8 against an Ace), those of the shipped .dev presets,
// and the published early-surrender hands. The play table keeps the best
// play other than surrender, so the surrender rule leaves it as it was;
// without surrender no cell surrenders. A 6:5 payout changes no decision.
TEST(BestChart, SurrenderCellsAreThePublishedOnes)
{
    using E = SurrenderEntry;
    const auto hard = [](int total, int up) { return E{HandKind::Hard, total, up}; };
    const auto pair = [](int card, int up) { return E{HandKind::Pair, card, up}; };
    struct Case {
        const char* name;
        bool hitsSoft17;
        SurrenderRule rule;
        std::vector<SurrenderEntry> entries; // row by row, up card by up card
    };
    const Case cases[] = {
        {"late, stands on soft 17",
         false,
         SurrenderRule::Late,
         {hard(15, 10), hard(16, 9), hard(16, 10), hard(16, 11)}},
        {"late, hits soft 17",
         true,
         SurrenderRule::Late,
         {hard(15, 10), hard(15, 11), hard(16, 9), hard(16, 10), hard(16, 11), hard(17, 11), pair(8, 11)}},
        {"early, stands on soft 17",
         false,
         SurrenderRule::Early,
         {hard(5, 11), hard(6, 11), hard(7, 11), hard(12, 11), hard(13, 11), hard(14, 10), hard(14, 11), hard(15, 10),
          hard(15, 11), hard(16, 9), hard(16, 10), hard(16, 11), hard(17, 11), pair(3, 11), pair(6, 11), pair(7, 10),
          pair(7, 11), pair(8, 10), pair(8, 11)}},
        {"none", false, SurrenderRule::None, {}},
    };
    for (const Case& c : cases) {
        AnalysisRules rules;
        rules.dealerHitsSoft17 = c.hitsSoft17;
        rules.surrender = c.rule;
        const BestChart chart = ComputeBestChart(rules);
        EXPECT_EQ(BestChartSurrenders(chart), c.entries) << c.name;
        if (c.rule == SurrenderRule::Late) {
            EXPECT_EQ(BestChartSurrenders(chart), DefaultDeviations(c.hitsSoft17).surrenders) << c.name;
        }
        if (!c.hitsSoft17) {
            StrategyTables tables = DefaultStrategy();
            EXPECT_EQ(ApplyBestChart(chart, tables), 0) << c.name;
        } else {
            AnalysisRules paysSixToFive = rules;
            paysSixToFive.blackjackPays = BlackjackPayout::SixToFive;
            const BestChart other = ComputeBestChart(paysSixToFive);
            EXPECT_EQ(BestChartSurrenders(other), c.entries) << c.name << ", 6:5";
            rules.surrender = SurrenderRule::None;
            EXPECT_EQ(ComputeBestChart(rules).cells, chart.cells) << c.name;
            EXPECT_EQ(other.cells, chart.cells) << c.name << ", 6:5";
        }
        if (c.rule == SurrenderRule::Late && !c.hitsSoft17) {
            EXPECT_EQ(BestChartLetters(chart, 16), "SSSSSHHRRR");
            EXPECT_EQ(BestChartLetters(chart, 15), "SSSSSHHHRH");
            EXPECT_EQ(chart.cells[16][10], 'H') << "the play table keeps the play under the surrender";
        }
    }
    // The published eight-deck chart without double after split, dealer
    // hitting soft 17, late surrender: its surrender rows and pairs.
    AnalysisRules noDas;
    noDas.decks = 8;
    noDas.dealerHitsSoft17 = true;
    noDas.doubleAfterSplit = false;
    noDas.surrender = SurrenderRule::Late;
    const BestChart chart = ComputeBestChart(noDas);
    const std::pair<int, const char*> rows[] = {
        {15, "SSSSSHHHRR"}, {16, "SSSSSHHRRR"}, {17, "SSSSSSSSSR"}, {27, "DDDDDSSHHH"},
        {28, "SSSSDSSSSS"}, {30, "HHPPPPHHHH"}, {31, "HHPPPPHHHH"}, {32, "HHHHHHHHHH"},
        {34, "HPPPPHHHHH"}, {35, "PPPPPPHHHH"}, {36, "PPPPPPPPPR"}, {37, "PPPPPSPPSS"},
    };
    for (const auto& [row, letters] : rows) {
        EXPECT_EQ(BestChartLetters(chart, row), letters) << "eight decks, no double after split, row " << row;
    }
    EXPECT_EQ(chart.cells[36][11], 'P') << "8, 8 against an Ace splits where surrender is not taken";
}

} // namespace
} // namespace kelvane

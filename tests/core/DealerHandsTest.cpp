/*
 * Checks that three ways of getting dealer odds agree: ComputeDealerOdds, DealerOddsByDraws and
 * DealerOddsSource. The first two are compared across many shoes, up cards, soft-17 rules and peek
 * settings. DealerOddsSource is updated in place as cards are removed and restored, and after
 * every step it is compared with a fresh DealerOddsByDraws count of the same shoe. Every one of
 * the kDealerEnds results must match to within 1e-13.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "analysis/DealerOdds.h"
#include "analysis/DealerOddsSource.h"

namespace kelvane {
namespace {

void ExpectSameOdds(const DealerOdds& a, const DealerOdds& b, const std::string& what)
{
    for (int e = 0; e < kDealerEnds; ++e) {
        // A tolerance of 1e-13 allows only rounding differences between the two methods.
        EXPECT_NEAR(a[e], b[e], 1e-13) << what << ", end " << e;
    }
}

// Shoes of every size the table uses, and some that lack whole values.
std::vector<std::pair<std::string, ShoeComposition>> Shoes()
{
    std::vector<std::pair<std::string, ShoeComposition>> shoes;
    for (int decks : {1, 2, 6, 8}) {
        shoes.emplace_back(std::to_string(decks) + " decks", ShoeComposition::FullShoe(decks));
    }
    ShoeComposition noSmall = ShoeComposition::FullShoe(1);
    for (int v = 2; v <= 6; ++v) {
        // Removing every card from 2 to 6 leaves a one-deck shoe that lacks those values entirely.
        noSmall.counts[v] = 0;
    }
    shoes.emplace_back("one deck without 2 to 6", noSmall);
    ShoeComposition tensAndAces;
    // This shoe holds only 20 cards, all tens and Aces, so most up cards are absent from it and
    // are skipped.
    tensAndAces.counts[10] = 16;
    tensAndAces.counts[11] = 4;
    shoes.emplace_back("tens and Aces", tensAndAces);
    // A fixed seed makes every run build the same shoes.
    std::mt19937 random(7);
    for (int i = 0; i < 6; ++i) {
        ShoeComposition shoe = ShoeComposition::FullShoe(2);
        for (int taken = 0; taken < 70; ++taken) {
            shoe.Remove(std::uniform_int_distribution<int>(2, 11)(random));
        }
        shoes.emplace_back("two decks less 70 cards, " + std::to_string(i), shoe);
    }
    return shoes;
}

TEST(DealerHands, TheSetsOfCardsGiveTheOddsOfFollowingEveryDraw)
{
    for (const auto& [name, shoe] : Shoes()) {
        for (bool hitsSoft17 : {false, true}) {
            for (int up = 2; up <= 11; ++up) {
                ShoeComposition rest = shoe;
                // An up card that is absent from the shoe cannot be dealt, so that case is
                // skipped. Otherwise the up card is taken out of the shoe before the odds are
                // computed.
                if (!rest.Remove(up)) {
                    continue;
                }
                for (bool peek : {false, true}) {
                    const std::string what = name + ", up " + std::to_string(up) + (hitsSoft17 ? ", H17" : ", S17") +
                                             (peek ? ", after the peek" : "");
                    ExpectSameOdds(ComputeDealerOdds(rest, up, hitsSoft17, peek),
                                   DealerOddsByDraws(rest, up, hitsSoft17, peek), what);
                }
            }
        }
    }
}

// The source is asked for the odds along a path of cards taken out and put
// back, down to shoes short enough for the dealer to run out, and must agree
// with a fresh count of each shoe every time, whatever was asked before.
TEST(DealerHands, TheSourceFollowsAShoeAsCardsComeOutAndGoBack)
{
    std::mt19937 random(11);
    for (int up : {2, 6, 10, 11}) {
        ShoeComposition shoe;
        for (int v = 2; v <= 11; ++v) {
            shoe.counts[v] = v == 10 ? 8 : 3;
        }
        shoe.Remove(up);
        DealerOddsSource source(up, true, shoe.counts);
        std::vector<int> out;
        for (int step = 0; step < 400; ++step) {
            // A card comes out when none is out, or two times in three while more than 6 cards
            // remain. Otherwise the last card taken out goes back, so Restore undoes removals in
            // reverse order.
            const bool takeOut = out.empty() || (shoe.Total() > 6 && random() % 3 != 0);
            if (takeOut) {
                int value = 0;
                do {
                    value = std::uniform_int_distribution<int>(2, 11)(random);
                } while (shoe.counts[value] == 0);
                shoe.Remove(value);
                source.Remove(value);
                out.push_back(value);
            } else {
                shoe.Add(out.back());
                source.Restore();
                out.pop_back();
            }
            const std::string what = "up " + std::to_string(up) + ", step " + std::to_string(step) + ", " +
                                     std::to_string(shoe.Total()) + " cards";
            DealerOdds expected{};
            bool runsOut = false;
            // When the shoe is too short for the dealer to finish, the fresh count throws
            // AnalysisError, and the source must throw as well.
            try {
                expected = DealerOddsByDraws(shoe, up, true, false);
            } catch (const AnalysisError&) {
                runsOut = true;
            }
            if (runsOut) {
                EXPECT_THROW(source.Odds(), AnalysisError) << what;
            } else {
                ExpectSameOdds(source.Odds(), expected, what);
            }
        }
    }
}

} // namespace
} // namespace kelvane

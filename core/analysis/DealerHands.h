#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "analysis/DealerOdds.h"

namespace kelvane {

// Every set of cards a dealer with a given up card can draw before he stops,
// worked out once. A set is drawn in some number of orders, and every order
// of the same cards is equally likely from any shoe (the product of what is
// left of each value, over what is left in all), so the odds for a shoe come
// from one pass over the sets, without following the draws again. That is
// what makes the odds quick enough to be asked for every hand a player can
// draw to.
struct DealerHands {
    // No draw is longer: every card adds at least 1 to the hand counted with
    // Aces as 1, which starts at 1 or more and stops by 17.
    static constexpr int kMostCards = 16;
    struct Hand {
        uint8_t end = 0;       // a DealerEnd
        uint8_t cards = 0;     // cards drawn after the up card
        uint16_t firstPart = 0; // its (value, count) parts, in `parts`
        uint8_t partCount = 0;
        double orders = 0;     // orders in which the dealer can draw them
    };
    struct Part {
        uint8_t value = 0;
        uint8_t count = 0;
    };
    std::vector<Hand> hands;
    std::vector<Part> parts;
    // The hands are in the order of their ends: those ending in end e are
    // hands[endStart[e]] up to hands[endStart[e + 1]].
    std::array<size_t, kDealerEnds + 1> endStart{};
    // Within an end they are in the order of their numbers of cards, so each
    // end is a few runs of hands of one size: runs[endRunStart[e]] up to
    // runs[endRunStart[e + 1]], hands[first] up to hands[last] each. A pass
    // over the hands that weighs them by their size takes one weight a run.
    struct Run {
        uint32_t first = 0;
        uint32_t last = 0;
        int cards = 0;
    };
    std::vector<Run> runs;
    std::array<size_t, kDealerEnds + 1> endRunStart{};
    // countOf[value * hands.size() + hand]: cards of the value in the hand.
    std::vector<double> countOf;
    // The hands holding each value, by end and then by the number of cards
    // of the value they hold: for value v, holderRuns[v][holderRunStart[v][e]]
    // up to holderRuns[v][holderRunStart[v][e + 1]] are those of end e, each
    // the hands holders[v][first] up to holders[v][last], every one holding
    // `count` cards of v. A sum over them weighed by the count takes one
    // multiplication a run. (No up card has 65,536 sets: a 2 has the most,
    // 2,112.)
    struct HolderRun {
        uint32_t first = 0;
        uint32_t last = 0;
        double count = 0;
    };
    std::array<std::vector<uint16_t>, 12> holders;
    std::array<std::vector<HolderRun>, 12> holderRuns;
    std::array<std::array<size_t, kDealerEnds + 1>, 12> holderRunStart{};
    int mostCards = 0;      // the longest draw (at most kMostCards)
    int mostOfOneValue = 0; // the most cards of one value in a draw
};

// The sets for an up card (2..11) and the soft-17 rule; built on first use
// and kept (safe to call from several threads).
const DealerHands& DealerHandsFor(int upCard, bool hitsSoft17);

// The odds (blackjack included: no peek) from a shoe that holds more cards
// than any draw can use, so the dealer cannot run out.
DealerOdds DealerOddsFromHands(const DealerHands& table, const std::array<int, 12>& counts, int left);

} // namespace kelvane

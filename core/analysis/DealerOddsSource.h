#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "analysis/DealerHands.h"

namespace kelvane {

// The dealer's odds for one up card, for each shoe an evaluator walks
// through as it takes a player's cards out of one starting shoe and puts
// them back, last out first back.
//
// Odds come from the dealer's sets of cards (DealerHands). The chance P of a
// set of j cards from a shoe of N cards follows from its chance in the shoe
// one card larger: taking out a card of value c, of which the larger shoe
// held n and the set holds k, makes it P (n - k) N / (n (N - j)). So for each
// shoe along the path of cards taken out this keeps, set by set,
// q = P / (N - j) (each shoe's from the one before), and per end the sum of
// q. The odds of the shoe less a card of value c are then, per end,
// N / n (n sum q - sum q k): the second sum runs only over the sets that hold
// a c. Shoes too short for the dealer to be sure of finishing are followed
// card by card instead (ComputeDealerOdds), which tells when he can run out.
class DealerOddsSource {
  public:
    DealerOddsSource(int upCard, bool hitsSoft17, const std::array<int, 12>& counts);

    // The shoe loses a card of the value, or gets back the last one it lost.
    void Remove(int value);
    void Restore();

    // The odds (blackjack included) for the shoe as it stands. Throws
    // AnalysisError when the dealer can run out of cards.
    const DealerOdds& Odds();
    // The odds for the shoe as it stands less one, and less two, further
    // cards of the value, without taking them out: from the shoe one card
    // larger, as a draw of the last card out and those cards together. The
    // result is not kept; odds of a shoe without such cards are all 0.
    // Throws as Odds does.
    std::array<DealerOdds, 2> OddsLessOneAndTwo(int value);

  private:
    // The shoe that had the first `depth` cards of the path taken out
    // (valid while `key` is that shoe's): q set by set, summed per end.
    struct Level {
        uint64_t key = ~uint64_t{0};
        std::vector<double> q;
        std::array<double, kDealerEnds> sum{};
        // When lessOf is a card value c (else 0), for the shoe less one and
        // less two further cards of it: set by set g_h = q w_h(j) (n_c - k_c)_h
        // (h = 1, 2; j cards in the set, k_c of them c, n_c in this shoe), and
        // summed per end. See OddsLessOneAndTwo.
        // less[h - 1][i] is set i's g_h, lessSum[e][h - 1] the sum over end e.
        int lessOf = 0;
        std::array<std::vector<double>, 2> less;
        std::array<std::array<double, 2>, kDealerEnds> lessSum{};
    };
    DealerOdds OddsLessPlain(int value, int howMany);
    void WeighForLessOf(Level& level, int value, double whole, double ofValue);

    bool Quick(int left) const { return left > hands_.mostCards; }
    Level& LevelAt(size_t depth);
    // Cards of the value in the shoe of the level at depth.
    int CountAt(size_t depth, int value) const;

    const DealerHands& hands_;
    int up_;
    bool hitsSoft17_;
    std::array<int, 12> start_{};
    int startLeft_ = 0;
    std::array<int, 12> counts_{};
    int left_ = 0;
    // The cards out, in order, and after each the tally of every card out
    // so far, six bits a value.
    std::vector<int> drawn_;
    std::vector<uint64_t> keys_{0};
    std::vector<Level> levels_;
    std::unordered_map<uint64_t, DealerOdds> odds_;
};

} // namespace kelvane

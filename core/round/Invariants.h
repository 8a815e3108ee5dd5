#pragma once

// Checks of the round engine's bookkeeping after every round. They are
// compiled in only with the KELVANE_INVARIANTS build option (the soak runs
// the simulator built so); a broken invariant prints what broke and aborts.

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "state/GameState.h"

namespace kelvane {

class RoundInvariants {
public:
    // Called as a round starts, before the cut card is looked at.
    void RoundStarts(const GameState& gs)
    {
        started_ = gs.gameMode == GameMode::Game;
        shuffles_ = gs.shuffles;
        nextCard_ = gs.nextCard;
        count_ = gs.runningCount;
        cut_ = gs.cutCardIndex;
        for (int s = 1; s <= kSeats; ++s) {
            bankroll_[s] = static_cast<double>(gs.seats[s].bankroll);
        }
    }

    // Called when the round is over.
    void RoundEnds(const GameState& gs)
    {
        if (!started_) {
            return;
        }
        started_ = false;
        ++rounds_;
        if (gs.shoeSize < 52 || gs.shoeSize > kShoeCapacity || gs.shoeSize % 52 != 0) {
            Broken(gs, "the shoe does not hold whole decks");
        }
        if (gs.nextCard < 1 || gs.nextCard > gs.shoeSize + 1) {
            Broken(gs, "the next card lies outside the shoe");
        }

        // Every card dealt since the round started has been shown and
        // counted once: the count moved by exactly their count values. Only
        // a round that reshuffled in its middle (old cards turned into a new
        // count) is not checked.
        const bool noShuffle = gs.shuffles == shuffles_;
        const bool shuffledAtStart = gs.shuffles == shuffles_ + 1 && nextCard_ >= cut_;
        if (noShuffle || shuffledAtStart) {
            int expected = noShuffle ? count_ : gs.strategy.initialRunningCount;
            for (int p = noShuffle ? nextCard_ : 1; p < gs.nextCard; ++p) {
                expected += gs.strategy.countValues[gs.shoe[p].value];
            }
            if (expected != gs.runningCount) {
                Broken(gs, "the running count is not the sum of the cards dealt");
            }
        }

        int hands = 0;
        for (int s = 1; s <= kSeats; ++s) {
            const Seat& seat = gs.seats[s];
            const bool occupied = gs.settings.seatType[s] != SeatKind::None;
            if (!occupied) {
                if (seat.handCount != 0 || static_cast<double>(seat.bankroll) != bankroll_[s]) {
                    Broken(gs, "an empty seat has hands or money moved");
                }
                continue;
            }
            if (seat.handCount < 1 || seat.handCount > kHandsPerSeat || seat.seatDone == 0) {
                Broken(gs, "a seat's hands are not all played");
            }
            hands += seat.handCount;
            for (int h = 1; h <= seat.handCount; ++h) {
                const Hand& hand = seat.hands[h];
                if (hand.handTotal != 0) {
                    Broken(gs, "a hand is left unpaid");
                }
                if (hand.cardCount < 1 || hand.cardCount > kMaxHandCards) {
                    Broken(gs, "a hand holds no cards or too many");
                }
            }
            // Money moves in whole cents (half dollars, or fifths of a bet
            // for a 6:5 blackjack), by at most two bets on each of three
            // hands plus an insurance stake.
            const double moved = static_cast<double>(seat.bankroll) - bankroll_[s];
            const auto bet = static_cast<double>(seat.bet);
            const double cents = moved * 100;
            if (std::fabs(cents - std::round(cents)) > 1e-6 || std::fabs(moved) > 7 * bet || bet < 0) {
                Broken(gs, "a bankroll moved by an amount no round can pay");
            }
        }
        if (gs.bustCount < 0 || gs.bustCount > hands) {
            Broken(gs, "more busts than hands");
        }
        if (gs.dealerCardNo < 2 || gs.dealerCardNo > kMaxDealerCards) {
            Broken(gs, "the dealer holds fewer than two cards or too many");
        }
        if (gs.dealerCardNo > 2 && gs.dealerTotal < 17) {
            Broken(gs, "the dealer drew and stopped below 17");
        }
    }

    int64_t rounds() const { return rounds_; }

private:
    [[noreturn]] void Broken(const GameState& gs, const char* what) const
    {
        std::fprintf(stderr,
                     "engine invariant broken after round %lld: %s (shuffle %lld, next card %d, count %d)\n",
                     static_cast<long long>(rounds_), what, static_cast<long long>(gs.shuffles), gs.nextCard,
                     gs.runningCount);
        std::abort();
    }

    bool started_ = false;
    int64_t shuffles_ = 0;
    int nextCard_ = 0;
    int count_ = 0;
    int cut_ = 0;
    std::array<double, kSeats + 1> bankroll_{};
    int64_t rounds_ = 0;
};

} // namespace kelvane

#pragma once

// An independent referee for the round engine, for tests only. It knows the
// rules of the table on its own (hand totals, what a seat may do, how the
// dealer draws, what every result pays, when each card is counted and when
// the shoe is reshuffled) and plays each round beside the engine from the
// same cards: the shoes the engine built, read position by position. At
// every point where a human seat must answer, and at the end of each round,
// it compares its own state with the engine's and throws RefereeMismatch at
// the first difference.

#include <array>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "state/GameState.h"
#include "state/Settings.h"
#include "state/StrategyTables.h"

namespace kelvane::referee {

struct RefereeMismatch : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What a human seat may do at its turn.
struct Allowed {
    bool doubleDown = false;
    bool split = false;
};

// Answers for the human seats. Each call is made when the referee reaches a
// point where a human must answer; the implementation checks that the engine
// waits there too, hands the answer to the engine and returns it.
class Decisions {
public:
    virtual ~Decisions() = default;
    virtual int Bet(int seat) = 0;
    virtual bool Insure(int seat) = 0;
    virtual char Act(int seat, int hand, const Allowed& allowed) = 0;
};

// Best blackjack total of card values (Aces given as 11): each Ace counts 11
// unless that takes the hand over 21.
struct Total {
    int value = 0;
    bool soft = false; // an Ace still counts 11
};
Total HandTotal(const std::vector<int>& values);

class Referee {
public:
  // Every shoe the engine builds must be shown to the referee (Capture)
  // before the referee reads it; the engine runs ahead, so the driver
  // captures after each call into the engine.
  // seatsKeepRules: the computer seats play their table within the house
  // rules (a double or split the rules forbid is played otherwise).
  Referee(const Settings& settings, const StrategyTables& strategy, bool seatsKeepRules = false);

  // Records the engine's current shoe if it is one the referee has not seen.
  void Capture(const GameState& gs);
  // At Start Game: the engine has shuffled; bankrolls start from the settings.
  void StartGame(const GameState& gs);
  // Plays one round beside the engine, asking `decisions` for the human
  // answers, then compares the end of the round with the engine's state.
  void PlayRound(Decisions& decisions, const GameState& gs);

  // Compares count, shoe position and bankrolls with the engine's; `where`
  // goes into the message.
  void Compare(const GameState& gs, const std::string& where) const;

  int64_t roundsPlayed() const { return rounds_; }
  int64_t handsPlayed() const { return hands_; }
  int64_t midRoundShuffles() const { return midRoundShuffles_; }
  double bankroll(int seat) const { return bankroll_[seat]; }

private:
    struct PlayerHand {
        std::vector<int> cards;
        bool doubled = false;
        bool settled = false;
        int doubleCard = 0; // value of the face-down double card, 0 if none
    };
    struct SeatRound {
        int64_t bet = 0;
        double insurance = 0;
        std::vector<PlayerHand> hands;
        bool split = false;
        std::array<int, 2> faceDown{}; // values of face-down cards, 0 once shown
        int busts = 0;
        bool blackjackPaid = false;
    };

    // Shoe and count.
    ShoeCard Draw();
    void Advance() { ++position_; }
    void Count(int value);
    void Shuffle(const char* why);
    int ShoeCards() const;

    // Round parts.
    void Deal();
    void Reveal(int seat);
    void PlayHuman(int seat, Decisions& decisions);
    void PlayComputer(int seat);
    // The play table's letter for the hand ('?' for none): the pair's row, or
    // with asTotal the row of its total.
    char Cell(const PlayerHand& hand, bool asTotal) const;
    Allowed AllowedFor(const SeatRound& s, const PlayerHand& hand) const;
    void HitHand(int seat, int hand);
    void DoubleHand(int seat, int hand);
    void SplitHand(int seat, int hand);
    void BustIfOver(int seat, int hand);
    void Pay(int seat, int hand, double factor);
    void PlayDealerAndSettle();

    bool IsHuman(int seat) const { return settings_.seatType[seat] == SeatKind::Human; }
    bool IsComputer(int seat) const { return settings_.seatType[seat] == SeatKind::Computer; }
    bool IsOccupied(int seat) const { return settings_.seatType[seat] != SeatKind::None; }
    [[noreturn]] void Fail(const std::string& what) const;

    Settings settings_;
    StrategyTables strategy_;
    bool seatsKeepRules_ = false;

    std::map<int64_t, std::vector<ShoeCard>> shoes_; // by the engine's shuffle number
    int64_t shoeNumber_ = 0;
    int position_ = 1; // next undealt shoe position
    int count_ = 0;
    bool inRound_ = false;

    std::array<double, kSeats + 1> bankroll_{};
    std::array<SeatRound, kSeats + 1> seats_{};
    std::vector<int> dealer_;

    int64_t rounds_ = 0;
    int64_t hands_ = 0;
    int64_t midRoundShuffles_ = 0;
};

} // namespace kelvane::referee

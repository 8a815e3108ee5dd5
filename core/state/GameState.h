#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rules/Card.h"
#include "state/Deviations.h"
#include "state/Random.h"
#include "state/Settings.h"
#include "state/Sound.h"
#include "state/TrainerOptions.h"
#include "state/Statistics.h"
#include "state/StrategyTables.h"
#include "text/Messages.h"

namespace kelvane {

constexpr int kSeats = 3;
constexpr int kHandsPerSeat = 3;
constexpr int kCardSlots = 7;       // card pictures per hand on the table
constexpr int kMaxHandCards = 22;   // 21 Aces and one more: no hand can hold more
constexpr int kMaxDealerCards = 18; // the dealer stops at 17 or more
constexpr int kShoeCapacity = 416;

enum class GameMode : int16_t { None = 0, Game = 1, CountingDrill = 2, PlayingDrill = 3 };

struct ShoeCard {
    int16_t cardId = 0;
    int16_t value = 0;
    bool operator==(const ShoeCard&) const = default;
};

struct Hand {
    std::array<int16_t, kMaxHandCards + 1> handCards{}; // values, cards 1..n
    int16_t cardCount = 0;   // cards held
    int16_t handTotal = 0;   // Aces as 11 until reduced; 0 once settled
    int16_t doubled = 0;
    int16_t doubleCardId = 0; // the face-down card of a double, turned at payout
    int16_t surrendered = 0;  // 1 once the hand gave up half its bet
};

struct Seat {
    int16_t seatDone = 0;
    double bankroll = 0;
    int64_t bet = 0; // the wager of each hand, whole dollars
    double insuranceBet = 0;
    int16_t handCount = 0;
    int16_t softAces = 0;
    int16_t hasSplit = 0; // -1 once the seat has split this round
    // A computer seat that plays by the count: the deviations, surrender
    // and the insurance index (CountedPlayOf, TakeInsurance) in place of the
    // play table alone. The simulator's I seats; the table has none.
    bool playsDeviations = false;
    int64_t handsPlayed = 0;
    int64_t totalWagered = 0;
    std::array<Hand, kHandsPerSeat + 1> hands{}; // hands 1..3
    // Card ids of the first two cards while they lie face down (hands-down
    // game); faceDownCardId[1] == 0 means nothing is face down.
    std::array<int16_t, 3> faceDownCardId{};
};

// Where a bound card slot sits on the table: seat, hand column and card row of
// the 3 x 3 x 7 grid of player card slots.
struct SlotRef {
    int8_t seat = 0;
    int8_t hand = 0;
    int8_t card = 0;
    bool operator==(const SlotRef&) const = default;
};

// Every field of the game. One instance per game; tests make their own.
struct GameState {
    // Shoe and count. Positions 1..shoeSize hold the cards built by the last
    // shuffle; nothing past shoeSize is ever read.
    std::array<ShoeCard, kShoeCapacity + 1> shoe{};
    int16_t shoeSize = 0;
    int16_t nextCard = 0;
    int16_t cutCardIndex = 0;
    int16_t runningCount = 0;
    // The count and the next card when the round's bets are taken (after a
    // shuffle at the cut card, so a fresh shoe's round starts at its count).
    int16_t roundStartCount = 0;
    int16_t roundStartNextCard = 0;
    int16_t showCount = 0;
    int64_t shuffles = 0; // shoes built since the program started

    std::array<Seat, kSeats + 1> seats{}; // seats 1..3

    // Dealer.
    std::array<int16_t, kMaxDealerCards + 1> dealerCards{};
    int16_t dealerCardNo = 0;
    int16_t holeCardId = 0;
    int16_t dealerUpCard = 0;
    int16_t dealerTotal = 0;
    int16_t dealerSoftAces = 0;
    // The dealer's result beside the total ("%1 Busted"); Verbatim: none.
    Message dealerResult = Message::Verbatim;

    // Turn cursor.
    int16_t curSeat = 0;
    int16_t curHand = 0;
    int16_t curCardNo = 0;

    // Result of the hand being settled.
    double resultFactor = 0;
    // The hand's result beside its total ("%1 Push"); Verbatim: none.
    Message handResult = Message::Verbatim;
    Sound resultSound = Sound::Stop;
    double resultSoundDelay = 0;
    int64_t handWager = 0;
    int64_t handWon = 0;

    GameMode gameMode = GameMode::None;
    int16_t betConfirmed = 0;
    int16_t bustCount = 0;
    int16_t largeScreen = 0;

    // Card slot bindings: cardImage[seat][hand][card] names the slot that
    // shows that card (cards 1..7).
    std::array<std::array<std::array<SlotRef, kCardSlots + 1>, kHandsPerSeat + 1>, kSeats + 1> cardImage{};

    Settings settings;
    TrainerOptions trainerOptions;
    StrategyTables strategy;
    // The strategy's count-driven play beside its play table (empty: the
    // play table alone).
    Deviations deviations;
    Statistics statistics;

    // The tutors' log of errors, oldest first (tutor/PlayJudgement.h tells
    // the kind of each line). playingErrors counts the basic-strategy errors
    // of decisions and insurance answers, indexErrors the index errors: a
    // decision or answer an index play decided, or one that took an index
    // play's action where its count does not hold.
    std::vector<Text> errorLog;
    int64_t bettingErrors = 0;
    int64_t playingErrors = 0;
    int64_t indexErrors = 0;

    Random random;
    bool fixedSeed = false; // tests and the simulator keep the seed they set
    // Card ids that the next shuffle puts at the front of the shoe, in order
    // (a stacked shoe for tests and demonstrations); used once.
    std::vector<int16_t> preparedShoe;
};

// The decks of the shoe in play: a changed deck setting counts from the
// shuffle that builds its shoe. Before the first shuffle, the setting.
inline int ShoeDecks(int shoeSize, int decksSetting)
{
    if (shoeSize > 0) {
        return shoeSize / 52;
    }
    return decksSetting < 1 ? 1 : (decksSetting > 8 ? 8 : decksSetting);
}

inline int ShoeDecks(const GameState& gs) { return ShoeDecks(gs.shoeSize, gs.settings.decks); }

} // namespace kelvane

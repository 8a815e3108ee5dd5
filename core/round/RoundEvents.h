#pragma once

// What a round tells its listeners (the table director, the tutor, the
// statistics recorder), in the order it happens. A listener hears an event by
// having `void On(const Event&)`, or `template <class R> void On(const Event&,
// R& round)` when it needs the round (its phase, or to tell an event in
// turn); the round calls it at once, with the game as it stands then. Events nobody listens to cost nothing: the call is not
// compiled at all.

#include <cstdint>

#include "rules/Action.h"
#include "state/GameState.h"
#include "state/Sound.h"
#include "text/Messages.h"

namespace kelvane {

// Where the round stands. The engine runs ahead on its own and stops only
// where a human seat must answer.
enum class Phase : uint8_t {
    Idle,           // no game (or a drill owns the table)
    RoundOver,      // a round has ended; Continue() plays the next
    AwaitBet,       // curSeat's bet: ConfirmBet()
    AwaitInsurance, // curSeat's insurance answer: AnswerInsurance()
    AwaitAction,    // curSeat's next action: Act()
    // Early surrender, before the dealer looks under a ten or an Ace:
    // curSeat's Act(Action::Surrender) gives the hand up, PlayOn() keeps it.
    AwaitSurrender,
};

namespace event {

// Game and table.
struct GameStarted {};      // the bankrolls start from the settings
struct GameReset {};        // statistics and error log start afresh
struct RoundAbandoned {};   // a round was cut off; nothing of it resumes
struct TableCleared {};     // the round's cards and chips leave the table
struct DrillTableSet {};    // the card slots are bound for a drill
struct CountChanged {};     // the running count or the shoe changed
struct ShoeShuffled {};     // a new shoe was built

// Bets and insurance.
struct BetPlaced {          // curSeat's bet is on its spot
    int64_t bet = 0;
    bool byHuman = false;
};
struct InsuranceAnswered {  // curSeat took insurance (or not)
    bool taken = false;
};
struct InsuranceLost {      // curSeat's insurance was taken
    int64_t amount = 0;
};
struct InsurancePaid {      // curSeat's insurance paid two to one
    int64_t amount = 0;
};

// Cards.
struct DealStarts {};       // the first cards are about to be dealt
struct PlayerCardDealt {    // a card lands on curSeat's hand `hand` as card `cardNo`
    int hand = 0;
    int cardNo = 0;
    ShoeCard card;
    bool faceDown = false;
};
struct InitialCardDealt {}; // one card of the first two rounds of dealing is out
struct CardInPlay {};       // a card reached a hand whose turn goes on
struct DealerCardDealt {    // the dealer's card number `index`
    int index = 0;
    ShoeCard card;
};
struct DealerDrew {};       // the dealer drew a card after the deal
struct HoleCardTurned {};   // the hole card is turned up
struct HoleCardShown {};    // ... and counted
struct FaceDownCardsTurned {}; // curSeat's face-down cards are turned up
struct FaceDownCardsShown {};  // ... and counted
struct DealerPeeks {        // the dealer looks under a Ten or an Ace
    bool blackjack = false;
};

// Turns.
struct SeatsBeginPlay {};   // the seats' turns start
struct TurnBegins {};       // curSeat's turn starts
struct NextHandBegins {};   // curSeat plays its next split hand
struct ActionsOffered {     // a human seat may act; which buttons
    bool doubleDown = false;
    bool split = false;
    bool surrender = false;
};
struct ActionsWithdrawn {}; // no human action until offered again
struct SurrenderOffered {}; // before the dealer's look: curSeat may surrender early (or play on)
struct EarlySurrenderDeclined {}; // curSeat plays on: a human seat's answer not to surrender early
struct IndexPlayed {};      // a seat playing by the count took an index play (a deviation, or insurance)
struct DecisionTaken {      // a human seat's action, before it is carried out
    Action action = Action::Hit;
};
struct Doubled {};          // curSeat doubles; its bet goes out again
struct DoubleCardDealt {};  // the double's card lands face down
struct HandSplit {};        // curSeat splits; a new bet goes out
struct SplitCardMoved {};   // the second card moved to the new hand
struct HandSurrenders {};   // curSeat gives its hand up: half the bet back, settled at once
struct AcesSplit {};        // split Aces take one card each; no more splitting
struct HandBusts {};        // curHand went over 21
struct BustPaid {};         // ... and is paid
struct DealerTurnBegins {};

// Settlement.
struct DealerSettles {};    // the dealer's total and result are known
struct HandSettling {};     // curHand's payout begins
struct DoubleCardTurned {}; // the double's face-down card is turned up
struct HandSettled {        // curHand was paid: the bankroll holds the result
    int visibleCards = 0;
};
struct SeatSettled {};      // every hand of a seat was paid
struct DealerBlackjackShown {};
struct DealerCardsCollected {}; // the dealer's cards go to the discard tray

// The tutor speaks (a wrong play or bet, or the recommendation).
struct TutorSpeaks {
    Text text;
    Sound sound = Sound::Stop;
    double tenths = 0;
};

} // namespace event
} // namespace kelvane

#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "round/RoundEvents.h"
#include "round/Turn.h"
#include "rules/Action.h"
#include "rules/SeatAction.h"
#include "rules/TrueCount.h"
#include "state/GameState.h"
#ifdef KELVANE_INVARIANTS
#include "round/Invariants.h"
#endif

namespace kelvane {

// The round: its state machine over the turn cursor, the shoe and the count,
// the money, and one way in for every player action (ConfirmBet,
// AnswerInsurance and Act, called alike by the window, the keys, the computer
// seats' play and the tests). It decides the game and tells its listeners
// what happens (RoundEvents.h); it shows nothing, judges no decision and
// counts no statistics itself.
//
// The listeners are a compile-time list, held by value: the table's engine
// hears with a director, a tutor and a statistics recorder, the simulator's
// with the recorder alone, and an event no listener hears is not compiled.
template <class... Listeners> class Round {
public:
    explicit Round(GameState& state) : gs_(state), listeners_(Listeners(state)...) {}

    GameState& state() { return gs_; }
    const GameState& state() const { return gs_; }
    Phase phase() const { return phase_; }
    bool WaitingForHuman() const
    {
        return phase_ == Phase::AwaitBet || phase_ == Phase::AwaitInsurance || phase_ == Phase::AwaitAction ||
               phase_ == Phase::AwaitSurrender;
    }

    template <class L> L& listener() { return std::get<L>(listeners_); }
    template <class L> const L& listener() const { return std::get<L>(listeners_); }

    // Tells every listener that hears it, in the order of the list.
    template <class E> void Tell(const E& event)
    {
        std::apply([&](auto&... listener) { (Deliver(listener, event), ...); }, listeners_);
    }

    // Start Game: abandons any round in progress, sets up the game and plays
    // until the first decision point or the end of the first round.
    void StartGame();
    // Start Game up to the first round: the bankrolls, statistics and table
    // start afresh on a new shoe; Continue() then plays the first round.
    void NewGame();
    // The Players dialog's OK: a round in progress ends as AbandonRound ends
    // it, the statistics and the error log start afresh and the table is
    // cleared. A game goes on: Continue() plays its next round under the new
    // seats, with the bankrolls as they are.
    void ChangePlayers();
    // Plays the next round after RoundOver, up to a decision point or its end.
    void Continue();
    // Ends a round in progress; nothing more of it is played or paid.
    void AbandonRound();

    // Human answers. Each returns false and changes nothing when the engine is
    // not waiting for it (or, for Act, when the action's button is disabled).
    bool ConfirmBet(int wager);
    bool AnswerInsurance(bool take);
    bool Act(Action action);
    bool ActionAllowed(Action action) const;
    // Early surrender declined: the hand plays on after the dealer's look.
    bool PlayOn();

    // The C key: toggles whether the caption shows the count. Whoever shows the
    // caption writes it again from the count the table shows.
    void ToggleCount() { gs_.showCount = gs_.showCount != 0 ? 0 : 1; }

    // Shoe and count. A new shoe of the deck setting, or of `decks` (the
    // counting drill's own choice, which leaves the setting alone).
    void ShuffleShoe() { ShuffleShoe(gs_.settings.decks); }
    void ShuffleShoe(int decks);
    void CountCard(int value)
    {
        gs_.runningCount = static_cast<int16_t>(gs_.runningCount + gs_.strategy.countValues[value]);
        Tell(event::CountChanged{});
        // About to run out in the middle of a round: a fresh shoe.
        if (gs_.nextCard + 1 == gs_.shoeSize && gs_.gameMode == GameMode::Game) {
            ShuffleShoe();
        }
    }
    // The card at nextCard, reshuffling first when the shoe holds no built
    // card there. Callers show the card, then advance nextCard.
    ShoeCard NextShoeCard()
    {
        if (gs_.nextCard < 1 || gs_.nextCard > gs_.shoeSize) {
            ShuffleShoe();
        }
        return gs_.shoe[gs_.nextCard];
    }

    // The table: card slots bound afresh (and, in a game, the statistics and
    // the error log started afresh), and the round's cards cleared away.
    void BindCardSlots();
    void ClearTable();

    // Lookups of the play table for the current hand.
    int PlayRow() const { return PlayRowOf(gs_); }
    char PlayAdvice() const { return PlayAdviceOf(gs_); }
    // The current hand as the play table and the house rules read it.
    TurnHand TurnHandNow() const { return TurnHandOf(gs_); }

private:
    template <class L, class E> void Deliver(L& listener, const E& event)
    {
        if constexpr (requires { listener.On(event, *this); }) {
            listener.On(event, *this);
        } else if constexpr (requires { listener.On(event); }) {
            listener.On(event);
        }
    }

    // Round cycle.
    void StartRound();
    void TakeBets(int fromSeat);
    void DealInitialHands();
    void DealerCheck();
    // Early surrender against a ten or an Ace, seat by seat from `fromSeat`
    // (a human seat is asked, a computer seat decides); then the dealer's
    // look, with insurance first under an Ace.
    void OfferEarlySurrender(int fromSeat);
    // After the deal (and any early surrender): the dealer looks under a
    // ten, offers insurance under an Ace first, then checks for blackjack.
    void DealerLooks();
    void OfferInsurance();
    void AfterInsurance();
    void PlaySeats();
    void FinishRound();
    void SettleDealerBlackjack();

    // Player actions.
    void Hit();
    void Stand();
    void DoubleDown();
    void Split();
    // The hand at the cursor gives up half its bet and is settled.
    void Surrender();
    // Whether the computer seat at the cursor surrenders its first two
    // cards: by the count for a seat playing the deviations, else by the
    // strategy's surrender entries. Only asked when the rule allows surrender.
    bool ComputerSeatSurrenders();
    void ReduceSoftAces();
    bool CheckBust();
    // Offers the action bar with the buttons the house rules allow; computer
    // seats have none.
    void OfferActions()
    {
        if (IsHuman(gs_.curSeat)) {
            OfferHumanActions();
        }
    }
    void OfferHumanActions();
    void WithdrawActions()
    {
        actionBarShown_ = false;
        Tell(event::ActionsWithdrawn{});
    }
    void PlayComputerSeat();
    template <SeatPlay kPlay> void PlayComputerHands(const PlayRules& rules);
    // A seat playing by the count: every decision CountedPlayOf's.
    void PlayCountedHands();
    void Perform(Action action);

    // Cards.
    void DealCardToSlot(int hand, int cardNo, const ShoeCard& card);
    void RevealFaceDownCards();
    void DealDealerCard(const ShoeCard& card);
    void RevealHoleCard();
    void PlayDealer();
    void AddDealerCard(int value);

    // Settlement.
    void SettleHands();
    void PayHand();

    Seat& seat() { return gs_.seats[gs_.curSeat]; }
    Hand& hand() { return gs_.seats[gs_.curSeat].hands[gs_.curHand]; }
    const Seat& seat() const { return gs_.seats[gs_.curSeat]; }
    const Hand& hand() const { return gs_.seats[gs_.curSeat].hands[gs_.curHand]; }
    bool IsHuman(int s) const { return gs_.settings.seatType[s] == SeatKind::Human; }
    bool IsOccupied(int s) const { return gs_.settings.seatType[s] != SeatKind::None; }

    GameState& gs_;
    std::tuple<Listeners...> listeners_;
    Phase phase_ = Phase::Idle;
    // Human seats answer actions only through buttons that OfferActions enabled.
    bool doubleEnabled_ = false;
    bool splitEnabled_ = false;
    bool surrenderEnabled_ = false;
    bool actionBarShown_ = false;
#ifdef KELVANE_INVARIANTS
    RoundInvariants invariants_;
#endif
};

} // namespace kelvane

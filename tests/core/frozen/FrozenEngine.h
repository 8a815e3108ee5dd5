// The round engine as it stood before it was split into the round and its
// listeners (director, tutor, statistics recorder), kept unchanged under its
// own namespace for tests only: EngineSideBySideTest plays it beside the
// split engine and requires the same script, money and statistics.

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "rules/TrueCount.h"
#include "state/GameState.h"
#include "rules/Action.h"
#include "rules/MoneyText.h"
#include "rules/SeatAction.h"
#include "table/Presenter.h"
#include "table/TableLayout.h"
#ifdef KELVANE_INVARIANTS
#include "round/Invariants.h"
#endif

namespace kelvane::frozen {

// Where the round stands. The engine runs ahead on its own and stops only
// where a human seat must answer.
enum class Phase : uint8_t {
    Idle,           // no game (or a drill owns the table)
    RoundOver,      // a round has ended; Continue() plays the next
    AwaitBet,       // curSeat's bet: ConfirmBet()
    AwaitInsurance, // curSeat's insurance answer: AnswerInsurance()
    AwaitAction,    // curSeat's next action: Act()
};

// The round engine. Every player action has one way in: ConfirmBet,
// AnswerInsurance and Act, called alike by the window, the keys, the
// computer seats' play and the tests.
//
// kScripted: whether the engine writes the presentation script at all. The
// table and the tests use the scripted engine (whose script can still be
// switched off at run time); the simulator uses the silent one, in which
// every presentation step is compiled away.
template <bool kScripted> class BasicEngine {
public:
    explicit BasicEngine(GameState& state);

    GameState& state() { return gs_; }
    const GameState& state() const { return gs_; }
    Presenter& presenter() { return presenter_; }
    const Presenter& presenter() const { return presenter_; }
    Phase phase() const { return phase_; }
    bool WaitingForHuman() const
    {
        return phase_ == Phase::AwaitBet || phase_ == Phase::AwaitInsurance || phase_ == Phase::AwaitAction;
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

    // The C key: toggles whether the caption shows the count. Whoever shows the
    // caption writes it again from the count the table shows (CaptionText).
    void ToggleCount() { gs_.showCount = gs_.showCount != 0 ? 0 : 1; }
    void UpdateCaption()
    {
        if (ui()) {
            presenter_.Emit(SetCaption{static_cast<int16_t>(ShoeDecks(gs_)), gs_.runningCount,
                                       CardsLeftInShoe(gs_.shoeSize, gs_.nextCard, ShoeDecks(gs_))});
        }
    }
    std::string CaptionText() const;
    // The Recommendation command.
    void ShowRecommendation(bool betDialogShown);

    // Shoe and count. A new shoe of the deck setting, or of `decks` (the
    // counting drill's own choice, which leaves the setting alone).
    void ShuffleShoe() { ShuffleShoe(gs_.settings.decks); }
    void ShuffleShoe(int decks);
    void CountCard(int value)
    {
        gs_.runningCount = static_cast<int16_t>(gs_.runningCount + gs_.strategy.countValues[value]);
        UpdateCaption();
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

    // Table operations.
    void BindCardSlots();
    void ClearTable();

    // Lookups of the play table for the current hand.
    int PlayRow() const;
    char PlayAdvice() const;
    // The current hand as the play table and the house rules read it.
    TurnHand TurnHandNow() const;

    // Emits the bankroll labels of the occupied seats.
    void ShowBankrolls();
    // Emits one seat's bankroll label.
    void ShowBankroll(int seat);
    void ShowTutorMessage(const Text& text, Sound sound, double tenths);

private:
    // Round cycle.
    void RunUntilDecision();
    void StartRound();
    void TakeBets(int fromSeat);
    void DealInitialHands();
    void DealerCheck();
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
    void ReduceSoftAces();
    bool CheckBust();
    // Shows the action bar with the buttons the house rules allow; computer
    // seats have none.
    void OfferActions()
    {
        if (IsHuman(gs_.curSeat)) {
            OfferHumanActions();
        }
    }
    void OfferHumanActions();
    void PlayComputerSeat();
    template <SeatPlay kPlay> void PlayComputerHands(const PlayRules& rules);
    // The play table's letter at a row for the dealer's up card; '?' for
    // a row or cell the table does not hold.
    char PlayTableCell(int row) const;
    void Perform(Action action);

    // Settlement.
    void SettleHands();
    void PayHand();
    void GrowDiscardTray(int cards);
    void RecordHandStatistics();

    // Dealer.
    void DealDealerCard(const ShoeCard& card);
    void RevealHoleCard();
    void RaisePeekDevice();
    void FlashPeekDevice(uint32_t rgb);
    void PlayDealer();
    void AddDealerCard(int value);

    // Table presentation.
    void DealCardToSlot(int hand, int cardNo, const ShoeCard& card);
    void RevealFaceDownCards();
    void MoveHandPointer()
    {
        if (ui()) {
            PointAtCurrentCard();
        }
    }
    void PointAtCurrentCard();
    void MoveHandPointerToSeat();
    // Shows or hides the pointer where it stands.
    void ShowPointer(bool visible);
    // Hides the action bar; no human action is taken until it is offered again.
    void HideActionBar();
    void MoveChips(int direction, int spotKind, int64_t amount);

    // Tutors.
    void CheckPlay(char letter);
    void RecordPlayingError(char advice, char letter, int row);
    void CheckBet();
    void RecordBettingError(int advisedUnits);
    void LogError(Text line);

    void PlaySound(Sound id, double tenths)
    {
        if constexpr (kScripted) {
            presenter_.PlaySound(id, tenths, gs_.settings);
        }
    }
    void Delay(double tenths)
    {
        if constexpr (kScripted) {
            presenter_.Delay(tenths);
        }
    }
    bool ui() const
    {
        if constexpr (kScripted) {
            return presenter_.on();
        } else {
            return false;
        }
    }

    Seat& seat() { return gs_.seats[gs_.curSeat]; }
    Hand& hand() { return gs_.seats[gs_.curSeat].hands[gs_.curHand]; }
    const Seat& seat() const { return gs_.seats[gs_.curSeat]; }
    const Hand& hand() const { return gs_.seats[gs_.curSeat].hands[gs_.curHand]; }
    bool IsHuman(int s) const { return gs_.settings.seatType[s] == SeatKind::Human; }
    bool IsOccupied(int s) const { return gs_.settings.seatType[s] != SeatKind::None; }

    GameState& gs_;
    Presenter presenter_;
    Phase phase_ = Phase::Idle;
    // Where the round resumes after a decision: the seat loop's position.
    int resumeSeat_ = 0;
    // Human seats answer actions only through buttons that OfferActions enabled.
    bool doubleEnabled_ = false;
    bool splitEnabled_ = false;
    bool actionBarShown_ = false;
#ifdef KELVANE_INVARIANTS
    RoundInvariants invariants_;
#endif
};

using Engine = BasicEngine<true>;
using SilentEngine = BasicEngine<false>;
extern template class BasicEngine<true>;
extern template class BasicEngine<false>;

} // namespace kelvane::frozen

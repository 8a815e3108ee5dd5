#pragma once

#include <cstdint>

#include "round/RoundEvents.h"
#include "state/GameState.h"
#include "table/Presenter.h"

namespace kelvane {

// Turns what happens in a round into the presentation script: where every
// card, chip, label and the pointer go, when the table pauses and which
// sounds play. It listens to the round (RoundEvents.h) and reads the game as
// the round leaves it at each event; it decides nothing of the game.
class TableDirector {
public:
    explicit TableDirector(GameState& gs) : gs_(gs) {}

    Presenter& presenter() { return presenter_; }
    const Presenter& presenter() const { return presenter_; }

    // The table's own commands.
    // The bankroll labels of the occupied seats, and of one seat.
    void ShowBankrolls();
    void ShowBankroll(int seat);
    // The caption's decks, count and cards left.
    void ShowCaption();
    // The tutor's balloon: beside the hand being decided while a human seat
    // is to act (phase), over the seat otherwise.
    void Say(const Text& text, Sound sound, double tenths, Phase phase);

    // Events of the round.
    void On(const event::GameStarted&) { ShowBankrolls(); }
    void On(const event::RoundAbandoned&);
    void On(const event::TableCleared&);
    void On(const event::DrillTableSet&);
    void On(const event::CountChanged&) { ShowCaption(); }
    void On(const event::ShoeShuffled&);
    void On(const event::BetPlaced& e);
    void On(const event::InsuranceAnswered& e);
    void On(const event::InsuranceLost& e);
    void On(const event::InsurancePaid& e);
    void On(const event::DealStarts&);
    void On(const event::PlayerCardDealt& e);
    void On(const event::InitialCardDealt&) { Delay(gs_.settings.dealDelay); }
    void On(const event::CardInPlay&) { Delay(gs_.settings.playDelay); }
    void On(const event::DealerCardDealt& e);
    void On(const event::DealerDrew&) { Delay(gs_.settings.playDelay); }
    void On(const event::HoleCardTurned&);
    void On(const event::HoleCardShown&) { Delay(gs_.settings.playDelay); }
    void On(const event::FaceDownCardsTurned&);
    void On(const event::FaceDownCardsShown&) { Delay(gs_.settings.playDelay); }
    void On(const event::DealerPeeks& e);
    void On(const event::SeatsBeginPlay&);
    void On(const event::TurnBegins&);
    void On(const event::NextHandBegins&) { MoveHandPointer(); }
    void On(const event::ActionsOffered& e);
    void On(const event::ActionsWithdrawn&);
    // Early surrender: the pointer goes to the seat being asked.
    void On(const event::SurrenderOffered&) { MoveHandPointerToSeat(); }
    void On(const event::Doubled&);
    void On(const event::DoubleCardDealt&);
    void On(const event::HandSplit&);
    void On(const event::SplitCardMoved&);
    void On(const event::AcesSplit&);
    void On(const event::HandBusts&) { ShowPointer(false); }
    void On(const event::BustPaid&) { ShowPointer(true); }
    void On(const event::DealerTurnBegins&);
    void On(const event::DealerSettles&);
    void On(const event::HandSettling&) { ShowPointer(false); }
    void On(const event::DoubleCardTurned&);
    void On(const event::HandSettled& e);
    void On(const event::SeatSettled&) { Delay(gs_.settings.collectDelay); }
    void On(const event::DealerBlackjackShown&) { Delay(gs_.settings.collectDelay); }
    void On(const event::DealerCardsCollected&);
    template <class R> void On(const event::TutorSpeaks& e, R& round) { Say(e.text, e.sound, e.tenths, round.phase()); }

private:
    bool on() const { return presenter_.on(); }
    void PlaySound(Sound id, double tenths) { presenter_.PlaySound(id, tenths, gs_.settings); }
    void Delay(double tenths) { presenter_.Delay(tenths); }
    void MoveHandPointer()
    {
        if (on()) {
            PointAtCurrentCard();
        }
    }
    void PointAtCurrentCard();
    // The pointer glides to the seat whose turn begins.
    void MoveHandPointerToSeat();
    // Shows or hides the pointer where it stands.
    void ShowPointer(bool visible);
    // Chips of `amount` for the seat at the cursor: onto a spot
    // (direction 0), paid out by the house (1) or taken by it (-1); spotKind
    // 0 is the hand's bet, 1 the seat's double or insurance spot.
    void MoveChips(int direction, int spotKind, int64_t amount);
    void GrowDiscardTray(int cards);
    void RaisePeekDevice();
    void FlashPeekDevice(uint32_t rgb);

    const GameState& gs_;
    Presenter presenter_;
};

} // namespace kelvane

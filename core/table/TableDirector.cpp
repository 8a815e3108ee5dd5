#include "table/TableDirector.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "rules/Card.h"
#include "rules/MoneyText.h"
#include "rules/TrueCount.h"
#include "table/TableLayout.h"

namespace kelvane {

namespace {

int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

// A total with the result beside it ("21 Push"), or the total alone.
Text ResultText(Message result, int total)
{
    if (result == Message::Verbatim) {
        return Text(std::to_string(total) + " ");
    }
    return Text(result, {std::to_string(total)});
}

} // namespace

void TableDirector::ShowBankrolls()
{
    if (!on()) {
        return;
    }
    for (int s = 1; s <= kSeats; ++s) {
        if (gs_.settings.seatType[s] != SeatKind::None) {
            ShowBankroll(s);
        }
    }
}

void TableDirector::ShowBankroll(int seat)
{
    if (on()) {
        const Point at = BankrollLabelPosition(seat, gs_.largeScreen != 0);
        presenter_.Emit(SetLabel{BankrollLabel(seat), FormatMoney(gs_.seats[seat].bankroll), at.x, at.y, true});
    }
}

void TableDirector::ShowCaption()
{
    if (on()) {
        presenter_.Emit(SetCaption{static_cast<int16_t>(ShoeDecks(gs_)), gs_.runningCount,
                                   CardsLeftInShoe(gs_.shoeSize, gs_.nextCard, ShoeDecks(gs_))});
    }
}

void TableDirector::Say(const Text& text, Sound sound, double tenths, Phase phase)
{
    if (!on()) {
        return;
    }
    PlaySound(sound, tenths);
    // Beside the hand being decided, which it must not hide; over the seat
    // for a bet.
    const bool aboutHand = phase == Phase::AwaitAction && gs_.curSeat >= 1 && gs_.curSeat <= kSeats &&
                           gs_.curHand >= 1 && gs_.curHand <= kHandsPerSeat;
    const int x = aboutHand ? BalloonLeftBeside(gs_.curSeat, gs_.curHand,
                                                gs_.seats[gs_.curSeat].hands[gs_.curHand].cardCount)
                            : BalloonLeft(gs_.curSeat);
    presenter_.Emit(SetBalloon{x, Text(), true, 0.75});
    presenter_.Emit(SetBalloon{x, text, true, 0});
    Delay(10);
    presenter_.Emit(SetBalloon{x, text, false, 0});
}

void TableDirector::On(const event::RoundAbandoned&)
{
    presenter_.DropScript();
    if (!on()) {
        return;
    }
    // Whoever plays the script drops what was still queued; these steps bring
    // everything that the dropped part may have left half-way back in line.
    const TableScreen& screen = presenter_.screen();
    presenter_.Emit(PlaySoundStep{Sound::Stop});
    presenter_.Emit(ClearRound{});
    presenter_.Emit(SetPeek{-40, false});
    presenter_.Emit(SetLamp{0});
    presenter_.Emit(SetBalloon{screen.balloonX, "", false, 0});
    presenter_.Emit(SetTray{screen.trayWidth, screen.trayVisible});
    presenter_.Emit(SetLabel{LabelId::Banner, screen.banner.text, kBannerPosition.x, kBannerPosition.y,
                             screen.banner.visible});
    ShowBankrolls();
    ShowCaption();
}

void TableDirector::On(const event::TableCleared&)
{
    if (on()) {
        presenter_.Emit(ClearRound{});
    }
}

void TableDirector::On(const event::DrillTableSet&)
{
    if (on()) {
        presenter_.Emit(SetTray{presenter_.screen().trayWidth, false});
    }
}

void TableDirector::On(const event::ShoeShuffled&)
{
    if (on()) {
        presenter_.Emit(SetTray{2, false});
    }
    ShowCaption();
    if (!on()) {
        return;
    }
    PlaySound(Sound::Shuffle, 1);
    for (int blink = 0; blink < 3; ++blink) {
        presenter_.Emit(SetLabel{LabelId::Banner, Message::Shuffling, kBannerPosition.x, kBannerPosition.y, true});
        Delay(gs_.settings.shuffleDelay);
        presenter_.Emit(SetLabel{LabelId::Banner, " ", kBannerPosition.x, kBannerPosition.y, true});
        Delay(gs_.settings.shuffleDelay);
    }
    presenter_.Emit(SetTray{2, true});
}

void TableDirector::On(const event::BetPlaced& e) { MoveChips(0, 0, e.bet); }

void TableDirector::On(const event::InsuranceAnswered& e)
{
    if (e.taken) {
        MoveChips(0, 1, static_cast<int64_t>(std::floor(gs_.seats[gs_.curSeat].insuranceBet)));
    }
}

void TableDirector::On(const event::InsuranceLost& e)
{
    MoveChips(-1, 1, e.amount);
    ShowBankroll(gs_.curSeat);
}

void TableDirector::On(const event::InsurancePaid& e)
{
    const int s = gs_.curSeat;
    MoveChips(1, 2, e.amount);
    ShowBankroll(s);
    Delay(gs_.settings.playDelay);
    if (on()) {
        presenter_.Emit(SetChipSpot{4 * s, 0, "", false});
        presenter_.Emit(SetPayoutSpot{s, 0, "", false});
    }
}

void TableDirector::On(const event::DealStarts&)
{
    if (on()) {
        presenter_.Emit(SetActionBar{false, presenter_.screen().actionBar.x, presenter_.screen().actionBar.y, true,
                                     true, false, false});
    }
}

void TableDirector::On(const event::PlayerCardDealt& e)
{
    MoveHandPointer();
    PlaySound(Sound::PlayerCard, 1);
    if (!on()) {
        return;
    }
    const SlotRef slot = e.cardNo <= kCardSlots ? gs_.cardImage[gs_.curSeat][e.hand][e.cardNo]
                                                : SlotRef{static_cast<int8_t>(gs_.curSeat), static_cast<int8_t>(e.hand),
                                                          static_cast<int8_t>(e.cardNo)};
    presenter_.Emit(
        SetCard{slot, static_cast<int16_t>(e.faceDown ? kCardBack : CardPicture(e.card.cardId)), true});
}

void TableDirector::On(const event::DealerCardDealt& e)
{
    PlaySound(Sound::DealerCard, 1);
    if (on()) {
        presenter_.Emit(
            SetDealerCard{e.index, static_cast<int16_t>(e.index == 2 ? kCardBack : CardPicture(e.card.cardId)), true});
    }
}

void TableDirector::On(const event::HoleCardTurned&)
{
    PlaySound(Sound::DealerCard, 1);
    if (on()) {
        presenter_.Emit(SetDealerCard{gs_.dealerCardNo, static_cast<int16_t>(CardPicture(gs_.holeCardId)), true});
    }
}

void TableDirector::On(const event::FaceDownCardsTurned&)
{
    if (on()) {
        const Seat& s = gs_.seats[gs_.curSeat];
        for (int c = 1; c <= 2; ++c) {
            presenter_.Emit(SetCard{gs_.cardImage[gs_.curSeat][1][c], static_cast<int16_t>(CardPicture(s.faceDownCardId[c])),
                                    true});
        }
    }
    PlaySound(Sound::DealerCard, 1);
}

void TableDirector::On(const event::DealerPeeks& e)
{
    if (on()) {
        RaisePeekDevice();
        FlashPeekDevice(e.blackjack ? 0xff0000 : 0x00ff00);
    }
}

void TableDirector::On(const event::SeatsBeginPlay&)
{
    if (on()) {
        presenter_.Emit(MovePointer{kPointerHome.x, kPointerHome.y, presenter_.screen().pointerVisible});
    }
}

void TableDirector::On(const event::TurnBegins&) { MoveHandPointerToSeat(); }

void TableDirector::On(const event::ActionsOffered& e)
{
    if (on()) {
        const int left = ActionBarLeft(gs_.curSeat, gs_.largeScreen != 0);
        presenter_.Emit(
            SetActionBar{true, left, ActionBarTop(gs_.largeScreen != 0), true, true, e.doubleDown, e.split, e.surrender});
    }
}

void TableDirector::On(const event::ActionsWithdrawn&)
{
    if (on()) {
        SetActionBar bar = presenter_.screen().actionBar;
        bar.visible = false;
        presenter_.Emit(bar);
    }
}

void TableDirector::On(const event::Doubled&) { MoveChips(0, 1, gs_.seats[gs_.curSeat].bet); }

void TableDirector::On(const event::DoubleCardDealt&)
{
    MoveHandPointer();
    PlaySound(Sound::PlayerCard, 1);
    if (on()) {
        presenter_.Emit(SetCard{gs_.cardImage[gs_.curSeat][gs_.curHand][3], kCardBack, true});
    }
}

void TableDirector::On(const event::HandSplit&) { MoveChips(0, 0, gs_.seats[gs_.curSeat].bet); }

void TableDirector::On(const event::SplitCardMoved&)
{
    if (on()) {
        const SlotRef moved = gs_.cardImage[gs_.curSeat][gs_.curHand][2];
        const int16_t picture = presenter_.screen().cards[moved.seat][moved.hand][moved.card].picture;
        presenter_.Emit(SetCard{moved, picture, false});
        presenter_.Emit(SetCard{gs_.cardImage[gs_.curSeat][gs_.seats[gs_.curSeat].handCount][1], picture, true});
    }
    MoveHandPointer();
}

void TableDirector::On(const event::AcesSplit&)
{
    if (on()) {
        SetActionBar bar = presenter_.screen().actionBar;
        bar.split = false;
        presenter_.Emit(bar);
    }
}

void TableDirector::On(const event::DealerTurnBegins&)
{
    if (!on()) {
        return;
    }
    const TableScreen& screen = presenter_.screen();
    int x = screen.pointerX;
    int y = screen.pointerY;
    const int dx = static_cast<int>(std::nearbyint((x - kPointerHome.x) / 5.0));
    const int dy = static_cast<int>(std::nearbyint(y / 5.0));
    for (int i = 0; i < 5; ++i) {
        x -= dx;
        y -= dy;
        Delay(0.1);
        presenter_.Emit(MovePointer{x, y, true});
    }
    presenter_.Emit(MovePointer{kPointerHome.x, kPointerHome.y, true});
    Delay(0.2);
    presenter_.Emit(MovePointer{kPointerHome.x, kPointerHome.y, false});
}

void TableDirector::On(const event::DealerSettles&)
{
    if (on()) {
        const Text text = ResultText(gs_.dealerResult, gs_.dealerTotal);
        presenter_.Emit(SetLabel{LabelId::DealerHand, text, 308 + 16 * gs_.dealerCardNo, kDealerLabelHome.y, true});
    }
}

void TableDirector::On(const event::DoubleCardTurned&)
{
    if (on()) {
        const Hand& current = gs_.seats[gs_.curSeat].hands[gs_.curHand];
        presenter_.Emit(SetCard{gs_.cardImage[gs_.curSeat][gs_.curHand][3],
                                static_cast<int16_t>(CardPicture(current.doubleCardId)), true});
    }
}

void TableDirector::On(const event::HandSettled& e)
{
    if (!on()) {
        return;
    }
    const Seat& seat = gs_.seats[gs_.curSeat];
    const Hand& current = seat.hands[gs_.curHand];
    const double factor = gs_.resultFactor;
    const int64_t bet = seat.bet;
    const Text text = ResultText(gs_.handResult, current.handTotal);
    const Point at = ResultLabelPosition(gs_.curSeat, gs_.curHand, e.visibleCards);
    presenter_.Emit(SetLabel{LabelId::PlayerHand, text, at.x, at.y, true});
    Delay(gs_.settings.collectDelay);
    PlaySound(gs_.resultSound, gs_.resultSoundDelay);
    if (factor == -2) {
        MoveChips(-1, 1, bet);
        MoveChips(-1, 0, bet);
    } else if (factor == -1) {
        MoveChips(-1, 0, bet);
    } else if (factor == -0.5) {
        // A surrender: the house takes half the chips; the other half goes
        // back to the bankroll with the cards.
        const int64_t taken = static_cast<int64_t>(std::ceil(static_cast<double>(bet) / 2));
        MoveChips(-1, 0, taken);
    } else if (factor > 0) {
        MoveChips(1, 2, static_cast<int64_t>(std::floor(factor * static_cast<double>(bet))));
    }
    for (int c = 1; c <= std::max<int>(current.cardCount, kCardSlots); ++c) {
        const SlotRef slot = c <= kCardSlots ? gs_.cardImage[gs_.curSeat][gs_.curHand][c]
                                             : SlotRef{static_cast<int8_t>(gs_.curSeat),
                                                       static_cast<int8_t>(gs_.curHand), static_cast<int8_t>(c)};
        const CardView& view = presenter_.screen().cards[slot.seat][slot.hand][slot.card];
        if (view.visible) {
            presenter_.Emit(SetCard{slot, view.picture, false});
        }
    }
    GrowDiscardTray(e.visibleCards);
    presenter_.Emit(SetLabel{LabelId::PlayerHand, text, at.x, at.y, false});
    ShowBankroll(gs_.curSeat);
}

void TableDirector::On(const event::DealerCardsCollected&)
{
    if (on()) {
        GrowDiscardTray(gs_.dealerCardNo);
    }
}

void TableDirector::PointAtCurrentCard()
{
    if (gs_.curCardNo < 3 && gs_.seats[gs_.curSeat].handCount < 2) {
        return;
    }
    const Point at = PointerTarget(gs_.curSeat, gs_.curHand, gs_.curCardNo);
    presenter_.Emit(MovePointer{at.x, at.y, true});
}

void TableDirector::MoveHandPointerToSeat()
{
    if (!on()) {
        return;
    }
    const int s = gs_.curSeat;
    if (s >= 1 && s <= kSeats) {
        // The glide ends where the pointer points at the seat's first two cards.
        const Point end = PointerTarget(s, 1, 2);
        int x = 0;
        int y = 0;
        int dx = 0;
        int dy = 0;
        if (s == 1) {
            x = kPointerHome.x;
            y = kPointerHome.y;
            dx = RoundHalfEven((end.x - x) / 5.0);
            dy = RoundHalfEven((end.y - y) / 5.0);
        } else {
            x = presenter_.screen().pointerX;
            y = presenter_.screen().pointerY;
            dx = -RoundHalfEven((x - end.x) / 5.0);
            dy = -RoundHalfEven((y - end.y) / 5.0);
        }
        for (int i = 0; i < 5; ++i) {
            Delay(0.1);
            x += dx;
            y += dy;
            presenter_.Emit(MovePointer{x, y, true});
        }
        presenter_.Emit(MovePointer{end.x, end.y, true});
    }
    Delay(gs_.settings.playDelay);
}

void TableDirector::ShowPointer(bool visible)
{
    if (on()) {
        const TableScreen& screen = presenter_.screen();
        presenter_.Emit(MovePointer{screen.pointerX, screen.pointerY, visible});
    }
}

void TableDirector::MoveChips(int direction, int spotKind, int64_t amount)
{
    if (!on() || direction < -1 || direction > 1) {
        return;
    }
    const int seatNo = gs_.curSeat;
    const int kind = ChipKind(amount);
    const int handNo = direction != 0 ? gs_.curHand : gs_.seats[seatNo].handCount;
    const int spot = spotKind == 1 ? 4 * seatNo : handNo + 4 * (seatNo - 1);
    const std::string text = std::to_string(amount);
    if (direction == 0) {
        presenter_.Emit(SetChipSpot{spot, kind, text, true});
        PlaySound(Sound::Chips, 2);
    } else if (direction == 1) {
        const Point payout = PayoutSpotPosition(seatNo);
        presenter_.Emit(ChipFlight{kind, kHouse.x, kHouse.y, payout.x, payout.y - 48, 10, 50, text});
        presenter_.Emit(SetPayoutSpot{seatNo, kind, text, true});
        PlaySound(Sound::Chips, 2);
        presenter_.Emit(ChipFlight{0, payout.x, payout.y - 48, kHouse.x, kHouse.y, 10, 50});
    } else {
        const Point at = BetSpotPosition(spot);
        presenter_.Emit(ChipFlight{0, kHouse.x, kHouse.y, at.x, at.y - 48, 10, 50});
        presenter_.Emit(SetChipSpot{spot, kind, text, false});
        presenter_.Emit(ChipFlight{kind, at.x, at.y - 48, kHouse.x, kHouse.y, 10, 50, text});
    }
}

void TableDirector::GrowDiscardTray(int cards)
{
    if (!on()) {
        return;
    }
    const TableScreen& screen = presenter_.screen();
    const double width = screen.trayWidth + static_cast<double>(cards) / (ShoeDecks(gs_) * 52) * 100;
    presenter_.Emit(SetTray{width, screen.trayVisible});
}

void TableDirector::RaisePeekDevice()
{
    if (gs_.settings.peekDevice == 0 || !on()) {
        return;
    }
    for (int y = -40; y <= 0; y += 10) {
        presenter_.Emit(SetPeek{y, true});
        Delay(1);
    }
}

void TableDirector::FlashPeekDevice(uint32_t rgb)
{
    if (gs_.settings.peekDevice == 0 || !on()) {
        return;
    }
    for (int i = 0; i < 3; ++i) {
        presenter_.Emit(SetLamp{rgb});
        Delay(2);
        presenter_.Emit(SetLamp{0});
        Delay(2);
    }
    for (int y = 0; y >= -40; y -= 10) {
        presenter_.Emit(SetPeek{y, true});
        Delay(1);
    }
    presenter_.Emit(SetPeek{-40, false});
}

} // namespace kelvane

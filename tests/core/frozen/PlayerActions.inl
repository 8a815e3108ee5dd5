#pragma once

// Member definitions of the round engine; engine/Engine.cpp compiles them once
// for the scripted and the silent engine.

namespace kelvane::frozen {

template <bool kScripted>
bool BasicEngine<kScripted>::ActionAllowed(Action action) const
{
    if (phase_ != Phase::AwaitAction || !actionBarShown_) {
        return false;
    }
    switch (action) {
    case Action::Hit:
    case Action::Stand:
        return true;
    case Action::Double:
        return doubleEnabled_;
    case Action::Split:
        return splitEnabled_;
    }
    return false;
}

template <bool kScripted>
bool BasicEngine<kScripted>::Act(Action action)
{
    if (!ActionAllowed(action)) {
        return false;
    }
    if (gs_.settings.recordErrors != 0) {
        CheckPlay(ActionLetter(action));
    }
    Perform(action);
    if (seat().seatDone != 0) {
        PlaySeats();
    }
    return true;
}

template <bool kScripted>
void BasicEngine<kScripted>::Perform(Action action)
{
    switch (action) {
    case Action::Hit:
        Hit();
        break;
    case Action::Stand:
        Stand();
        break;
    case Action::Double:
        DoubleDown();
        break;
    case Action::Split:
        Split();
        break;
    }
}

template <bool kScripted>
void BasicEngine<kScripted>::Hit()
{
    if (gs_.curCardNo >= kMaxHandCards) {
        // No hand can hold more cards than this; there is nothing left to draw for.
        Stand();
        return;
    }
    ++gs_.curCardNo;
    const ShoeCard card = NextShoeCard();
    Hand& h = hand();
    h.handCards[gs_.curCardNo] = card.value;
    h.cardCount = gs_.curCardNo;
    if (card.value == 11) {
        ++seat().softAces;
    }
    h.handTotal = static_cast<int16_t>(h.handTotal + card.value);
    DealCardToSlot(gs_.curHand, gs_.curCardNo, card);
    ++gs_.nextCard;
    ReduceSoftAces();
    if (CheckBust()) {
        Stand();
    }
}

template <bool kScripted>
void BasicEngine<kScripted>::Stand()
{
    ReduceSoftAces();
    Seat& s = seat();
    if (s.hasSplit != 0 && gs_.curHand < s.handCount) {
        gs_.curCardNo = 1;
        ++gs_.curHand;
        s.softAces = 0;
        ++s.handsPlayed;
        OfferActions();
        MoveHandPointer();
    } else {
        s.seatDone = 1;
    }
}

template <bool kScripted>
void BasicEngine<kScripted>::DoubleDown()
{
    Seat& s = seat();
    MoveChips(0, 1, s.bet);
    Hand& h = hand();
    h.doubled = 1;
    ++gs_.curCardNo;
    const ShoeCard card = NextShoeCard();
    h.handCards[gs_.curCardNo] = card.value;
    h.cardCount = gs_.curCardNo;
    if (card.value == 11) {
        ++s.softAces;
    }
    h.doubleCardId = card.cardId;
    ++gs_.nextCard;
    h.handTotal = static_cast<int16_t>(h.handTotal + card.value);
    MoveHandPointer();
    PlaySound(Sound::PlayerCard, 1);
    if (ui()) {
        presenter_.Emit(SetCard{gs_.cardImage[gs_.curSeat][gs_.curHand][3], kCardBack, true});
    }
    ReduceSoftAces();
    CheckBust();
    Stand();
}

template <bool kScripted>
void BasicEngine<kScripted>::Split()
{
    Seat& s = seat();
    s.hasSplit = -1;
    if (gs_.settings.seatType[gs_.curSeat] == SeatKind::Computer && s.handCount == 1 && gs_.settings.handsDown != 0) {
        RevealFaceDownCards();
    }
    ++s.handCount;
    if (s.handCount > kHandsPerSeat) {
        s.handCount = kHandsPerSeat;
        Hit();
        return;
    }
    MoveChips(0, 0, s.bet);
    Hand& current = hand();
    Hand& added = s.hands[s.handCount];
    current.handTotal = current.handCards[1];
    current.cardCount = 1;
    added = Hand{};
    added.handCards[1] = current.handCards[2];
    added.handTotal = current.handCards[2];
    added.cardCount = 1;
    if (ui()) {
        const SlotRef moved = gs_.cardImage[gs_.curSeat][gs_.curHand][2];
        const int16_t picture = presenter_.screen().cards[moved.seat][moved.hand][moved.card].picture;
        presenter_.Emit(SetCard{moved, picture, false});
        presenter_.Emit(SetCard{gs_.cardImage[gs_.curSeat][s.handCount][1], picture, true});
    }
    gs_.curCardNo = 1;
    MoveHandPointer();
    OfferActions();

    if (s.softAces == 2 && s.handCount == 2) {
        // Split Aces take one card each and the turn ends.
        for (int h = 1; h <= 2; ++h) {
            gs_.curHand = static_cast<int16_t>(h);
            gs_.curCardNo = 2;
            const ShoeCard card = NextShoeCard();
            Hand& aceHand = s.hands[h];
            aceHand.handCards[2] = card.value;
            aceHand.cardCount = 2;
            DealCardToSlot(h, 2, card);
            ++gs_.nextCard;
        }
        for (int h = 1; h <= 2; ++h) {
            Hand& aceHand = s.hands[h];
            aceHand.handTotal = static_cast<int16_t>(aceHand.handCards[1] + aceHand.handCards[2]);
            if (aceHand.handTotal > 21) {
                aceHand.handTotal = static_cast<int16_t>(aceHand.handTotal - 10);
            }
        }
        splitEnabled_ = false;
        if (ui()) {
            SetActionBar bar = presenter_.screen().actionBar;
            bar.split = false;
            presenter_.Emit(bar);
        }
        Stand();
    }
}

template <bool kScripted>
void BasicEngine<kScripted>::ReduceSoftAces()
{
    Hand& h = hand();
    Seat& s = seat();
    const int total = h.handTotal;
    if (total <= 21) {
        return;
    }
    const int aces = s.softAces;
    if (total - 10 * aces > 21) {
        h.handTotal = static_cast<int16_t>(total - 10 * aces);
        return;
    }
    for (int i = 1; i <= aces; ++i) {
        if (total - 10 * i <= 21) {
            h.handTotal = static_cast<int16_t>(total - 10 * i);
            s.softAces = static_cast<int16_t>(aces - i);
            return;
        }
    }
}

template <bool kScripted>
bool BasicEngine<kScripted>::CheckBust()
{
    Hand& h = hand();
    if (h.handTotal < 22) {
        return false;
    }
    ++gs_.bustCount;
    ShowPointer(false);
    gs_.resultSound = Sound::Bust;
    gs_.resultSoundDelay = 10;
    gs_.handResult = Message::Verbatim;
    gs_.resultFactor = h.doubled != 0 ? -2 : -1;
    PayHand();
    ShowPointer(true);
    return true;
}

template <bool kScripted>
void BasicEngine<kScripted>::OfferHumanActions()
{
    const TurnHand turn = TurnHandNow();
    const PlayRules rules = PlayRulesOf(gs_.settings);
    splitEnabled_ = SplitAllowed(turn, rules);
    doubleEnabled_ = DoubleAllowed(turn, rules);
    actionBarShown_ = true;
    if (ui()) {
        const int left = ActionBarLeft(gs_.curSeat, gs_.largeScreen != 0);
        presenter_.Emit(SetActionBar{true, left, ActionBarTop(gs_.largeScreen != 0), true, true, doubleEnabled_,
                                     splitEnabled_});
    }
}

template <bool kScripted>
void BasicEngine<kScripted>::PlayComputerSeat()
{
    Seat& s = seat();
    s.handCount = 1;
    gs_.curHand = 1;
    gs_.curCardNo = 2;
    if (gs_.trainerOptions.computerSeatsKeepHouseRules) {
        PlayComputerHands<SeatPlay::KeepHouseRules>(PlayRulesOf(gs_.settings));
    } else {
        // The table's own play reads no rule.
        PlayComputerHands<SeatPlay::FollowTable>(PlayRules{});
    }
}

template <bool kScripted>
template <SeatPlay kPlay>
void BasicEngine<kScripted>::PlayComputerHands(const PlayRules& rules)
{
    const Seat& s = seat();
    const auto cellAt = [this](int row) { return PlayTableCell(row); };
    while (s.seatDone == 0) {
        // Written out rather than through Perform: the simulator's inner loop
        // is measurably faster so.
        switch (static_cast<Action>(ComputerSeatAction<kPlay>(TurnHandNow(), rules, cellAt))) {
        case Action::Stand:
            Stand();
            break;
        case Action::Double:
            DoubleDown();
            break;
        case Action::Split:
            Split();
            break;
        default:
            Hit();
            break;
        }
    }
}

template <bool kScripted>
TurnHand BasicEngine<kScripted>::TurnHandNow() const
{
    const Hand& h = hand();
    TurnHand turn;
    turn.cards = gs_.curCardNo;
    turn.pairCard = gs_.curCardNo == 2 && h.handCards[1] == h.handCards[2] ? h.handCards[1] : 0;
    turn.soft = seat().softAces != 0;
    // A dealt pair of Aces holds 22 until its next card: a soft 12.
    turn.total = turn.pairCard == 11 ? 12 : h.handTotal;
    turn.seatHands = seat().handCount;
    return turn;
}

template <bool kScripted>
char BasicEngine<kScripted>::PlayTableCell(int row) const
{
    const int up = gs_.dealerUpCard;
    if (row < kFirstPlayRow || row > kLastPlayRow || up < 2 || up > 11) {
        return '?';
    }
    const std::string& cell = gs_.strategy.playStrategy[up][row];
    return cell.size() == 1 ? cell[0] : '?';
}

template <bool kScripted>
int BasicEngine<kScripted>::PlayRow() const
{
    return PlayTableRow(TurnHandNow());
}

template <bool kScripted>
char BasicEngine<kScripted>::PlayAdvice() const
{
    return TableAdvice(PlayTableCell(PlayRow()), gs_.curCardNo);
}

} // namespace kelvane::frozen

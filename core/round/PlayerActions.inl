#pragma once

// Member definitions of the round; engine/Engine.cpp compiles them once for
// each engine.

namespace kelvane {

template <class... Listeners>
bool Round<Listeners...>::ActionAllowed(Action action) const
{
    if (phase_ == Phase::AwaitSurrender) {
        return action == Action::Surrender;
    }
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
    case Action::Surrender:
        return surrenderEnabled_;
    }
    return false;
}

template <class... Listeners>
bool Round<Listeners...>::Act(Action action)
{
    if (!ActionAllowed(action)) {
        return false;
    }
    Tell(event::DecisionTaken{action});
    if (phase_ == Phase::AwaitSurrender) {
        Surrender();
        OfferEarlySurrender(gs_.curSeat + 1);
        return true;
    }
    Perform(action);
    if (seat().seatDone != 0) {
        PlaySeats();
    }
    return true;
}

template <class... Listeners>
bool Round<Listeners...>::PlayOn()
{
    if (phase_ != Phase::AwaitSurrender) {
        return false;
    }
    Tell(event::EarlySurrenderDeclined{});
    OfferEarlySurrender(gs_.curSeat + 1);
    return true;
}

template <class... Listeners>
void Round<Listeners...>::Perform(Action action)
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
    case Action::Surrender:
        Surrender();
        break;
    }
}

// The rarely taken paths stay out of line, so that the simulator's inner
// loop keeps its speed.
template <class... Listeners>
[[gnu::noinline]] void Round<Listeners...>::Surrender()
{
    Hand& h = hand();
    Tell(event::HandSurrenders{});
    h.surrendered = 1;
    // A dealt pair of Aces holds 22 until played: it is given up as a 12.
    if (h.handTotal == 22) {
        h.handTotal = 12;
    }
    // Out of play like a busted hand: the dealer draws for none of them.
    ++gs_.bustCount;
    gs_.handResult = Message::HandSurrender;
    gs_.resultFactor = -0.5;
    gs_.resultSound = Sound::Lose;
    gs_.resultSoundDelay = 5;
    PayHand();
}

template <class... Listeners>
[[gnu::noinline]] bool Round<Listeners...>::ComputerSeatSurrenders()
{
    if (seat().playsDeviations) {
        const CountedPlay play = CountedPlayOf(gs_);
        if (play.action != 'R') {
            return false;
        }
        if (play.source == PlaySource::Deviation) {
            Tell(event::IndexPlayed{});
        }
        return true;
    }
    // The play table's surrenders: the strategy's surrender entries alone.
    const AllowedActions onlySurrender{false, false, SurrenderAllowed(TurnHandNow(), gs_.trainerOptions.surrender)};
    return CountedAction(PlayRow(), gs_.dealerUpCard, 0, '?', {}, gs_.deviations.surrenders, onlySurrender).action ==
           'R';
}

template <class... Listeners>
void Round<Listeners...>::Hit()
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

template <class... Listeners>
void Round<Listeners...>::Stand()
{
    ReduceSoftAces();
    Seat& s = seat();
    if (s.hasSplit != 0 && gs_.curHand < s.handCount) {
        gs_.curCardNo = 1;
        ++gs_.curHand;
        s.softAces = 0;
        ++s.handsPlayed;
        OfferActions();
        Tell(event::NextHandBegins{});
    } else {
        s.seatDone = 1;
    }
}

template <class... Listeners>
void Round<Listeners...>::DoubleDown()
{
    Seat& s = seat();
    Tell(event::Doubled{});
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
    Tell(event::DoubleCardDealt{});
    ReduceSoftAces();
    CheckBust();
    Stand();
}

template <class... Listeners>
void Round<Listeners...>::Split()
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
    Tell(event::HandSplit{});
    Hand& current = hand();
    Hand& added = s.hands[s.handCount];
    current.handTotal = current.handCards[1];
    current.cardCount = 1;
    added = Hand{};
    added.handCards[1] = current.handCards[2];
    added.handTotal = current.handCards[2];
    added.cardCount = 1;
    gs_.curCardNo = 1;
    Tell(event::SplitCardMoved{});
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
        Tell(event::AcesSplit{});
        Stand();
    }
}

template <class... Listeners>
void Round<Listeners...>::ReduceSoftAces()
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

template <class... Listeners>
bool Round<Listeners...>::CheckBust()
{
    Hand& h = hand();
    if (h.handTotal < 22) {
        return false;
    }
    ++gs_.bustCount;
    Tell(event::HandBusts{});
    gs_.resultSound = Sound::Bust;
    gs_.resultSoundDelay = 10;
    gs_.handResult = Message::Verbatim;
    gs_.resultFactor = h.doubled != 0 ? -2 : -1;
    PayHand();
    Tell(event::BustPaid{});
    return true;
}

template <class... Listeners>
[[gnu::noinline]] void Round<Listeners...>::OfferHumanActions()
{
    const TurnHand turn = TurnHandNow();
    const PlayRules rules = PlayRulesOf(gs_.settings);
    splitEnabled_ = SplitAllowed(turn, rules);
    doubleEnabled_ = DoubleAllowed(turn, rules);
    // Early surrender against a ten or an Ace was offered before the look.
    surrenderEnabled_ = SurrenderAllowed(turn, gs_.trainerOptions.surrender) &&
                        !SurrenderBeforePeek(gs_.trainerOptions.surrender, gs_.dealerUpCard);
    actionBarShown_ = true;
    Tell(event::ActionsOffered{doubleEnabled_, splitEnabled_, surrenderEnabled_});
}

template <class... Listeners>
void Round<Listeners...>::PlayComputerSeat()
{
    Seat& s = seat();
    s.handCount = 1;
    gs_.curHand = 1;
    gs_.curCardNo = 2;
    // One test on the common path (no surrender, the play table alone); the
    // rest out of line.
    const auto playedByCount = [this]() __attribute__((noinline)) {
        const SurrenderRule surrender = gs_.trainerOptions.surrender;
        if (surrender != SurrenderRule::None && !SurrenderBeforePeek(surrender, gs_.dealerUpCard) &&
            ComputerSeatSurrenders()) {
            Surrender();
            return true;
        }
        if (seat().playsDeviations) {
            PlayCountedHands();
            return true;
        }
        return false;
    };
    if ((gs_.trainerOptions.surrender != SurrenderRule::None) | s.playsDeviations) [[unlikely]] {
        if (playedByCount()) {
            return;
        }
    }
    if (gs_.trainerOptions.computerSeatsKeepHouseRules) {
        PlayComputerHands<SeatPlay::KeepHouseRules>(PlayRulesOf(gs_.settings));
    } else {
        // The table's own play reads no rule.
        PlayComputerHands<SeatPlay::FollowTable>(PlayRules{});
    }
}

template <class... Listeners>
template <SeatPlay kPlay>
void Round<Listeners...>::PlayComputerHands(const PlayRules& rules)
{
    const Seat& s = seat();
    const auto cellAt = [this](int row) { return PlayTableCell(gs_, row); };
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

template <class... Listeners>
[[gnu::noinline]] void Round<Listeners...>::PlayCountedHands()
{
    const Seat& s = seat();
    const PlayRules rules = PlayRulesOf(gs_.settings);
    const auto cellAt = [this](int row) { return PlayTableCell(gs_, row); };
    while (s.seatDone == 0) {
        // Surrender was decided as the turn began (or before the look).
        AllowedActions allowed = AllowedActionsOf(gs_);
        allowed.surrender = false;
        const CountedPlay play = CountedAction(PlayRow(), gs_.dealerUpCard, PlayCountOf(gs_), PlayAdvice(),
                                               gs_.deviations.plays, gs_.deviations.surrenders, allowed);
        // The play table's advice, played within the house rules, unless an
        // index play holds.
        const char tableAction = ComputerSeatAction<SeatPlay::KeepHouseRules>(TurnHandNow(), rules, cellAt);
        char action = tableAction;
        if (play.source == PlaySource::Deviation) {
            if (play.action != tableAction) {
                Tell(event::IndexPlayed{});
            }
            action = play.action;
        }
        switch (static_cast<Action>(action)) {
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

} // namespace kelvane

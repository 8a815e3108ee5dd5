#include "drills/PlayingDrill.h"

#include "drills/DrillTable.h"

namespace kelvane {

namespace {

std::string CardName(int value)
{
    switch (value) {
    case 11:
        return "Ace";
    case 10:
        return "10";
    default:
        return std::to_string(value);
    }
}

// The hand against the dealer's up card: "Hard 16 against a 7".
Text AgainstText(Text hand, int upValue)
{
    if (upValue == 11) {
        return Text(Message::DrillAgainstAce, {std::move(hand)});
    }
    if (upValue == 8) {
        return Text(Message::DrillAgainstEight, {std::move(hand)});
    }
    return Text(Message::DrillAgainst, {std::move(hand), CardName(upValue)});
}

} // namespace

int TwoCardPlayRow(int cardId1, int cardId2)
{
    const int v1 = CardValue(cardId1);
    const int v2 = CardValue(cardId2);
    if (v1 == v2) {
        return v1 + 28;
    }
    const int total = v1 + v2;
    if ((v1 == 11 || v2 == 11) && total != 21) {
        return total + 9;
    }
    return total;
}

HandKind KindOfHand(int cardId1, int cardId2)
{
    const int v1 = CardValue(cardId1);
    const int v2 = CardValue(cardId2);
    if (v1 == v2) {
        return HandKind::Pair;
    }
    return v1 == 11 || v2 == 11 ? HandKind::Soft : HandKind::Hard;
}

std::string_view HandKindName(HandKind kind)
{
    switch (kind) {
    case HandKind::Hard:
        return "Hard";
    case HandKind::Soft:
        return "Soft";
    case HandKind::Pair:
        return "Pair";
    }
    return "";
}

std::string_view ShouldHaveWord(std::string_view answer)
{
    if (answer == "H") {
        return "Hit";
    }
    if (answer == "S") {
        return "Stood";
    }
    if (answer == "D") {
        return "Doubled";
    }
    if (answer == "P") {
        return "Split";
    }
    return "";
}

std::optional<Message> ActionWord(std::string_view answer)
{
    if (answer == "H") {
        return Message::WordHit;
    }
    if (answer == "S") {
        return Message::WordStand;
    }
    if (answer == "D") {
        return Message::WordDouble;
    }
    if (answer == "P") {
        return Message::WordSplit;
    }
    return std::nullopt;
}

DrillJudgement JudgeDrillHand(const StrategyTables& tables, const DrillHand& hand)
{
    DrillJudgement judgement{hand.answer, hand.answer};
    const int row = TwoCardPlayRow(hand.playerCard1, hand.playerCard2);
    const int up = CardValue(hand.dealerCard);
    if (row >= kFirstPlayRow && row <= kLastPlayRow && up >= 2 && up <= 11) {
        const std::string& cell = tables.playStrategy[static_cast<std::size_t>(up)][static_cast<std::size_t>(row)];
        if (!ShouldHaveWord(cell).empty()) {
            judgement.answer = cell;
        }
    }
    return judgement;
}

Text VerdictMessage(const Text& message, std::string_view answer, char letter)
{
    if (answer.size() == 1 && answer[0] == letter) {
        return Text(Message::VerdictRight, {message});
    }
    if (answer == "H") {
        return Text(Message::VerdictShouldHaveHit, {message});
    }
    if (answer == "S") {
        return Text(Message::VerdictShouldHaveStood, {message});
    }
    if (answer == "D") {
        return Text(Message::VerdictShouldHaveDoubled, {message});
    }
    if (answer == "P") {
        return Text(Message::VerdictShouldHaveSplit, {message});
    }
    // No play has this answer (the files and the play table let none
    // through): the message alone.
    return message;
}

std::optional<DrillHand> StrategyDrillHand(const StrategyTables& tables, int cardId1, int cardId2, int dealerCard)
{
    const int v1 = CardValue(cardId1);
    const int v2 = CardValue(cardId2);
    if (v1 + v2 == 21) {
        return std::nullopt;
    }
    const int up = CardValue(dealerCard);
    const std::string cell = JudgeDrillHand(tables, DrillHand{{}, {}, static_cast<int16_t>(cardId1),
                                                              static_cast<int16_t>(cardId2),
                                                              static_cast<int16_t>(dealerCard)})
                                 .answer;
    if (cell.empty()) {
        return std::nullopt;
    }
    Text hand;
    switch (KindOfHand(cardId1, cardId2)) {
    case HandKind::Pair:
        hand = v1 == 11 ? Text(Message::DrillPairOfAces) : Text(Message::DrillPairOf, {CardName(v1)});
        break;
    case HandKind::Soft:
        hand = Text(Message::DrillSoft, {std::to_string(v1 + v2)});
        break;
    case HandKind::Hard:
        hand = Text(Message::DrillHard, {std::to_string(v1 + v2)});
        break;
    }
    return DrillHand{AgainstText(std::move(hand), up), cell, static_cast<int16_t>(cardId1), static_cast<int16_t>(cardId2),
                     static_cast<int16_t>(dealerCard)};
}

DrillHand RandomStrategyHand(const StrategyTables& tables, Random& random)
{
    // A blackjack or a cell the table leaves open is drawn again; after
    // many such draws the last good hand of the table is as good as any.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const int c1 = 1 + static_cast<int>(random.Below(52));
        const int c2 = 1 + static_cast<int>(random.Below(52));
        const int up = 1 + static_cast<int>(random.Below(52));
        if (auto hand = StrategyDrillHand(tables, c1, c2, up)) {
            return *hand;
        }
    }
    return DrillHand{AgainstText(Text(Message::DrillHard, {"16"}), 10), "H", 49, 32, 26};
}

void PlayingDrill::Open()
{
    GameState& gs = engine_.state();
    gs.gameMode = GameMode::PlayingDrill;
    engine_.BindCardSlots();
    engine_.ClearTable();
    BindDrillSlots(gs);
    phase_ = PlayingDrillPhase::Idle;
}

bool PlayingDrill::CanDeal() const
{
    switch (source_) {
    case DrillHandSource::Strategy:
        return true;
    case DrillHandSource::Mistakes:
        return !due_.empty();
    case DrillHandSource::Deck:
        break;
    }
    return static_cast<int>(deck_.size()) == kDrillHands;
}

bool PlayingDrill::DealNext()
{
    if (!CanDeal()) {
        return false;
    }
    GameState& gs = engine_.state();
    if (!gs.fixedSeed) {
        gs.random.SeedFromClock();
    }
    if (source_ == DrillHandSource::Strategy) {
        Deal(RandomStrategyHand(gs.strategy, gs.random), 0);
    } else if (source_ == DrillHandSource::Mistakes) {
        Deal(due_.front(), 0);
        dealtFromDue_ = true;
    } else {
        const int record = 1 + static_cast<int>(gs.random.Below(kDrillHands));
        Deal(deck_[static_cast<std::size_t>(record - 1)], record);
    }
    return true;
}

void PlayingDrill::Deal(const DrillHand& hand, int record)
{
    GameState& gs = engine_.state();
    Presenter& presenter = engine_.presenter();
    hand_ = hand;
    judgement_ = JudgeDrillHand(gs.strategy, hand);
    dealtFromDue_ = false;
    gs.curHand = static_cast<int16_t>(record);
    phase_ = PlayingDrillPhase::Dealing;
    const auto deal = [&](const Step& step, Sound sound) {
        presenter.PlaySound(sound, 1, gs.settings);
        presenter.Emit(step);
        presenter.Delay(2);
    };
    deal(SetCard{gs.cardImage[1][1][1], static_cast<int16_t>(CardPicture(hand.playerCard1)), true}, Sound::PlayerCard);
    deal(SetCard{gs.cardImage[1][2][1], static_cast<int16_t>(CardPicture(hand.playerCard2)), true}, Sound::PlayerCard);
    deal(SetDealerCard{1, static_cast<int16_t>(CardPicture(hand.dealerCard)), true}, Sound::DealerCard);
    deal(SetDealerCard{2, kCardBack, true}, Sound::DealerCard);
}

void PlayingDrill::DealShown()
{
    if (phase_ == PlayingDrillPhase::Dealing) {
        phase_ = PlayingDrillPhase::Dealt;
    }
}

std::optional<Text> PlayingDrill::Answer(char letter)
{
    if (phase_ != PlayingDrillPhase::Dealt || ShouldHaveWord(std::string_view(&letter, 1)).empty()) {
        return std::nullopt;
    }
    const GameState& gs = engine_.state();
    Presenter& presenter = engine_.presenter();
    presenter.Emit(SetCard{gs.cardImage[1][1][1], presenter.screen().cards[kDrillSlot1.seat][kDrillSlot1.hand][kDrillSlot1.card].picture, false});
    presenter.Emit(SetCard{gs.cardImage[1][2][1], presenter.screen().cards[kDrillSlot2.seat][kDrillSlot2.hand][kDrillSlot2.card].picture, false});
    presenter.Emit(SetDealerCard{1, presenter.screen().dealerCards[1].picture, false});
    presenter.Emit(SetDealerCard{2, kCardBack, false});

    lastRight_ = judgement_.answer.size() == 1 && judgement_.answer[0] == letter;
    if (dealtFromDue_ && !due_.empty()) {
        due_.erase(due_.begin());
        dealtFromDue_ = false;
    }
    if (lastRight_) {
        ++playerScore_;
    } else {
        ++houseScore_;
    }
    if (gs.curHand == 0) {
        KindScore& kind = kindScores_[static_cast<std::size_t>(KindOfHand(hand_.playerCard1, hand_.playerCard2))];
        ++kind.answered;
        kind.right += lastRight_ ? 1 : 0;
    }
    phase_ = PlayingDrillPhase::Verdict;
    const Text verdict = VerdictMessage(hand_.message, judgement_.answer, letter);
    if (judgement_.Overrules()) {
        const auto deck = ActionWord(judgement_.handAnswer);
        return deck ? Text(Message::VerdictYourTableDeckSays, {verdict, *deck})
                    : Text(Message::VerdictYourTable, {verdict});
    }
    return verdict;
}

void PlayingDrill::VerdictShown()
{
    if (phase_ == PlayingDrillPhase::Verdict) {
        phase_ = PlayingDrillPhase::Idle;
    }
}

void PlayingDrill::Exit()
{
    phase_ = PlayingDrillPhase::Idle;
    engine_.ClearTable();
}

} // namespace kelvane

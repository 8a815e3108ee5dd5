#include "table/TableScreen.h"

#include "rules/TrueCount.h"

#include <type_traits>

namespace kelvane {

LabelView& LabelOf(TableScreen& screen, LabelId id)
{
    switch (id) {
    case LabelId::Bankroll1:
    case LabelId::Bankroll2:
    case LabelId::Bankroll3:
        return screen.bankroll[static_cast<int>(id)];
    case LabelId::DealerHand:
        return screen.dealerHand;
    case LabelId::PlayerHand:
        return screen.playerHand;
    case LabelId::Banner:
        break;
    }
    return screen.banner;
}

const LabelView& LabelOf(const TableScreen& screen, LabelId id)
{
    return LabelOf(const_cast<TableScreen&>(screen), id);
}

namespace {

void ClearRoundFrom(TableScreen& screen)
{
    screen.pointerVisible = false;
    screen.actionBar.visible = false;
    screen.dealerHand.visible = false;
    screen.playerHand.visible = false;
    for (auto& spot : screen.betSpots) {
        spot.visible = false;
    }
    for (auto& spot : screen.payoutSpots) {
        spot.visible = false;
    }
    for (auto& seat : screen.cards) {
        for (auto& hand : seat) {
            for (auto& card : hand) {
                card.visible = false;
            }
        }
    }
    for (auto& card : screen.dealerCards) {
        card.visible = false;
    }
}

} // namespace

void ApplyStepInPlace(TableScreen& screen, const Step& step)
{
    std::visit(
        [&screen](const auto& s) {
            using T = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<T, SetCard>) {
                screen.cards[s.slot.seat][s.slot.hand][s.slot.card] = {s.picture, s.visible};
            } else if constexpr (std::is_same_v<T, SetDealerCard>) {
                screen.dealerCards[s.index] = {s.picture, s.visible};
            } else if constexpr (std::is_same_v<T, SetLabel>) {
                LabelOf(screen, s.id) = {s.text, s.x, s.y, s.visible};
            } else if constexpr (std::is_same_v<T, SetChipSpot>) {
                screen.betSpots[s.spot] = {s.chipKind, s.amount, s.visible};
            } else if constexpr (std::is_same_v<T, SetPayoutSpot>) {
                screen.payoutSpots[s.seat] = {s.chipKind, s.amount, s.visible};
            } else if constexpr (std::is_same_v<T, SetTray>) {
                screen.trayWidth = s.width;
                screen.trayVisible = s.visible;
            } else if constexpr (std::is_same_v<T, SetPeek>) {
                screen.peekY = s.y;
                screen.peekVisible = s.visible;
            } else if constexpr (std::is_same_v<T, SetLamp>) {
                screen.lampRgb = s.rgb;
            } else if constexpr (std::is_same_v<T, MovePointer>) {
                screen.pointerX = s.x;
                screen.pointerY = s.y;
                screen.pointerVisible = s.visible;
            } else if constexpr (std::is_same_v<T, SetBalloon>) {
                screen.balloonX = s.x;
                screen.balloonText = s.text;
                screen.balloonVisible = s.visible;
            } else if constexpr (std::is_same_v<T, SetActionBar>) {
                screen.actionBar = s;
            } else if constexpr (std::is_same_v<T, SetCaption>) {
                screen.captionDecks = s.decks;
                screen.captionCount = s.count;
                screen.captionCardsLeft = s.cardsLeft;
            } else if constexpr (std::is_same_v<T, ClearRound>) {
                ClearRoundFrom(screen);
            } else {
                // Sounds, pauses and flights change nothing that stays on the table.
                static_assert(std::is_same_v<T, PlaySoundStep> || std::is_same_v<T, Pause> ||
                              std::is_same_v<T, ChipFlight>);
            }
        },
        step);
}

Text CaptionMessage(int decks, int count, bool showCount, std::optional<int> trueCount)
{
    if (!showCount) {
        return Text(Message::WindowCaption, {std::to_string(decks)});
    }
    if (trueCount) {
        return Text(Message::WindowCaptionWithTrueCount,
                    {std::to_string(decks), std::to_string(count), SignedCountText(*trueCount)});
    }
    return Text(Message::WindowCaptionWithCount, {std::to_string(decks), std::to_string(count)});
}

std::string CaptionText(int decks, int count, bool showCount)
{
    return English(CaptionMessage(decks, count, showCount));
}

TableScreen ApplyStep(TableScreen screen, const Step& step)
{
    ApplyStepInPlace(screen, step);
    return screen;
}

} // namespace kelvane

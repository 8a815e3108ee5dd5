#include "table/TableDescription.h"

#include <algorithm>
#include <array>

#include "rules/Card.h"
#include "state/GameState.h"
#include "rules/HandTotal.h"

namespace kelvane {

namespace {

constexpr std::array<Message, 14> kRankWords{Message::Verbatim, Message::RankAce,   Message::Verbatim,
                                             Message::Verbatim, Message::Verbatim,  Message::Verbatim,
                                             Message::Verbatim, Message::Verbatim,  Message::Verbatim,
                                             Message::Verbatim, Message::Verbatim,  Message::RankJack,
                                             Message::RankQueen, Message::RankKing};
constexpr std::array<Message, 4> kSuitWords{Message::SuitClubs, Message::SuitDiamonds, Message::SuitHearts,
                                            Message::SuitSpades};

// "10 of Hearts, 6 of Spades, total 16", or "No cards".
Text HandWords(std::vector<int16_t> pictures)
{
    if (pictures.empty()) {
        return Message::TableNoCards;
    }
    // The cards one after another, as a list of names.
    Text cards;
    std::vector<int> values;
    bool faceDown = false;
    for (const int16_t picture : pictures) {
        cards = cards.empty() ? CardWords(picture) : Text(Message::TableCardList, {cards, CardWords(picture)});
        faceDown = faceDown || picture <= kCardBack;
        if (picture > kCardBack) {
            values.push_back(CardValue(picture - kCardBack));
        }
    }
    if (faceDown) {
        return cards;
    }
    return {Message::TableCardsTotal, {cards, HandTotalText(TotalOfValues(values))}};
}

Rect Union(const Rect& a, const Rect& b)
{
    if (a.w == 0 || a.h == 0) {
        return b;
    }
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.w, b.x + b.w);
    const int bottom = std::max(a.y + a.h, b.y + b.h);
    return {left, top, right - left, bottom - top};
}

Rect CardRect(Point corner) { return {corner.x, corner.y, kCardWidth, kCardHeight}; }

// The seat's hands as far as the table lays out its first cards, its bet
// spots and its bankroll.
Rect SeatRect(int seat)
{
    Rect rect;
    for (int hand = 1; hand <= kHandsPerSeat; ++hand) {
        for (int card = 1; card <= 2; ++card) {
            rect = Union(rect, CardRect(CardSlotPosition(
                                   {static_cast<int8_t>(seat), static_cast<int8_t>(hand), static_cast<int8_t>(card)})));
        }
    }
    for (int spot = 1; spot <= 4; ++spot) {
        const Point p = BetSpotPosition((seat - 1) * 4 + spot);
        rect = Union(rect, Rect{p.x, p.y, 40, 30});
    }
    const Point bankroll = BankrollLabelPosition(seat, false);
    return Union(rect, Rect{bankroll.x, bankroll.y, 60, 14});
}

// A chip's amount as money: the chips show bare numbers.
std::string Dollars(const std::string& amount)
{
    return amount.empty() || amount.front() == '$' || amount.front() == '-' ? amount : "$" + amount;
}

} // namespace

Text CardWords(int picture)
{
    const int card = picture - kCardBack;
    if (card < 1 || card > 52) {
        return Message::TableFaceDownCard;
    }
    const int rank = CardRank(card);
    const Message rankWord = kRankWords[static_cast<std::size_t>(rank)];
    return {Message::TableCardOf,
            {rankWord == Message::Verbatim ? Text(std::to_string(rank)) : Text(rankWord),
             kSuitWords[static_cast<std::size_t>(CardSuitBlock(card))]}};
}

std::string EnglishDescription(const TableRegion& region)
{
    std::vector<std::string> sentences;
    for (const Text& sentence : region.description) {
        sentences.push_back(English(sentence));
    }
    return JoinedSentences(sentences);
}

std::vector<TableRegion> DescribeTable(const TableScreen& screen, bool showCount)
{
    std::vector<TableRegion> regions;

    std::vector<int16_t> dealer;
    for (int i = 1; i <= kMaxDealerCards; ++i) {
        if (screen.dealerCards[i].visible) {
            dealer.push_back(screen.dealerCards[i].picture);
        }
    }
    std::vector<Text> dealerText{HandWords(dealer)};
    if (screen.dealerHand.visible) {
        dealerText.push_back(screen.dealerHand.text);
    }
    regions.push_back({Message::TableDealer, dealerText, {192, 0, 260, 110}});

    for (int seat = 1; seat <= kSeats; ++seat) {
        std::vector<Text> text;
        int handsWithCards = 0;
        for (int hand = 1; hand <= kHandsPerSeat; ++hand) {
            handsWithCards += screen.cards[seat][hand][1].visible ? 1 : 0;
        }
        for (int hand = 1; hand <= kHandsPerSeat; ++hand) {
            std::vector<int16_t> cards;
            for (int c = 1; c <= kMaxHandCards; ++c) {
                if (screen.cards[seat][hand][c].visible) {
                    cards.push_back(screen.cards[seat][hand][c].picture);
                }
            }
            const ChipView& bet = screen.betSpots[(seat - 1) * 4 + hand];
            if (cards.empty() && !bet.visible) {
                continue;
            }
            Text sentence = HandWords(cards);
            if (bet.visible) {
                sentence = Text(Message::TableHandBet, {sentence, Dollars(bet.amount)});
            }
            if (handsWithCards > 1) {
                sentence = Text(Message::TableHandNumbered, {std::to_string(hand), sentence});
            }
            text.push_back(sentence);
        }
        const ChipView& side = screen.betSpots[(seat - 1) * 4 + 4];
        if (side.visible) {
            text.push_back(Text(Message::TableAlsoOnTable, {Dollars(side.amount)}));
        }
        const ChipView& payout = screen.payoutSpots[seat];
        if (payout.visible) {
            text.push_back(Text(Message::TablePaid, {Dollars(payout.amount)}));
        }
        if (text.empty()) {
            text.push_back(Message::TableNoCards);
        }
        if (screen.bankroll[seat].visible) {
            text.push_back(Text(Message::TableBankroll, {screen.bankroll[seat].text}));
        }
        regions.push_back({Text(Message::TableSeat, {std::to_string(seat)}), text, SeatRect(seat)});
    }

    const LabelView& result = screen.playerHand;
    regions.push_back({Message::TableResult,
                       result.visible ? std::vector<Text>{result.text} : std::vector<Text>{},
                       {result.x, result.y, 90, 16}});

    std::vector<Text> notes;
    if (showCount) {
        notes.push_back(Text(Message::TableRunningCount, {std::to_string(screen.captionCount)}));
    }
    if (screen.banner.visible) {
        notes.push_back(screen.banner.text);
    }
    if (screen.balloonVisible) {
        notes.push_back(screen.balloonText);
    }
    regions.push_back({Message::TableCountAndMessages, notes, {0, 0, 640, 480}});
    return regions;
}

} // namespace kelvane

#include "table/TableDescription.h"

#include <algorithm>
#include <array>

#include "rules/Card.h"
#include "state/GameState.h"
#include "rules/HandTotal.h"

namespace kelvane {

namespace {

constexpr std::array<const char*, 14> kRankWords{"",  "Ace", "2", "3",  "4",    "5",     "6",
                                                 "7", "8",   "9", "10", "Jack", "Queen", "King"};
constexpr std::array<const char*, 4> kSuitWords{"Clubs", "Diamonds", "Hearts", "Spades"};

// "10 of Hearts, 6 of Spades, total 16", or "no cards".
std::string HandWords(std::vector<int16_t> pictures)
{
    if (pictures.empty()) {
        return "No cards";
    }
    std::string text;
    std::vector<int> values;
    bool faceDown = false;
    for (const int16_t picture : pictures) {
        if (!text.empty()) {
            text += ", ";
        }
        text += CardWords(picture);
        faceDown = faceDown || picture <= kCardBack;
        if (picture > kCardBack) {
            values.push_back(CardValue(picture - kCardBack));
        }
    }
    if (!faceDown) {
        text += ", total " + HandTotalText(TotalOfValues(values));
    }
    return text;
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

void AddSentence(std::string& text, const std::string& sentence)
{
    if (sentence.find_first_not_of(" \t\r\n") == std::string::npos) {
        return;
    }
    if (!text.empty()) {
        text += ' ';
    }
    text += sentence;
    if (text.back() != '.') {
        text += '.';
    }
}

} // namespace

std::string CardWords(int picture)
{
    const int card = picture - kCardBack;
    if (card < 1 || card > 52) {
        return "a face-down card";
    }
    return std::string(kRankWords[CardRank(card)]) + " of " + kSuitWords[CardSuitBlock(card)];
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
    std::string dealerText;
    AddSentence(dealerText, HandWords(dealer));
    if (screen.dealerHand.visible) {
        AddSentence(dealerText, English(screen.dealerHand.text));
    }
    regions.push_back({"Dealer", dealerText, {192, 0, 260, 110}});

    for (int seat = 1; seat <= kSeats; ++seat) {
        std::string text;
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
            std::string sentence = handsWithCards > 1 ? "Hand " + std::to_string(hand) + ": " : std::string();
            sentence += HandWords(cards);
            if (bet.visible) {
                sentence += "; bet " + Dollars(bet.amount);
            }
            AddSentence(text, sentence);
        }
        const ChipView& side = screen.betSpots[(seat - 1) * 4 + 4];
        if (side.visible) {
            AddSentence(text, "Also on the table: " + Dollars(side.amount));
        }
        const ChipView& payout = screen.payoutSpots[seat];
        if (payout.visible) {
            AddSentence(text, "Paid " + Dollars(payout.amount));
        }
        if (text.empty()) {
            text = "No cards.";
        }
        if (screen.bankroll[seat].visible) {
            AddSentence(text, "Bankroll " + English(screen.bankroll[seat].text));
        }
        regions.push_back({"Seat " + std::to_string(seat), text, SeatRect(seat)});
    }

    const LabelView& result = screen.playerHand;
    regions.push_back({"Result", result.visible ? English(result.text) : std::string(),
                       {result.x, result.y, 90, 16}});

    std::string notes;
    if (showCount) {
        AddSentence(notes, "Running count " + std::to_string(screen.captionCount));
    }
    if (screen.banner.visible) {
        AddSentence(notes, English(screen.banner.text));
    }
    if (screen.balloonVisible) {
        AddSentence(notes, English(screen.balloonText));
    }
    regions.push_back({"Count and messages", notes, {0, 0, 640, 480}});
    return regions;
}

} // namespace kelvane

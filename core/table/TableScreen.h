#pragma once

#include <array>
#include <optional>
#include <string>

#include "table/Step.h"

namespace kelvane {

struct CardView {
    int16_t picture = 0;
    bool visible = false;
    bool operator==(const CardView&) const = default;
};

struct LabelView {
    Text text;
    int x = 0;
    int y = 0;
    bool visible = false;
    bool operator==(const LabelView&) const = default;
};

struct ChipView {
    int chipKind = 0;
    std::string amount;
    bool visible = false;
    bool operator==(const ChipView&) const = default;
};

// Everything that is on the table at one moment. Applying a step is a pure
// function; the window paints from this and nothing else.
struct TableScreen {
    int captionDecks = 0;
    int captionCount = 0;
    int captionCardsLeft = 0;
    // cards[seat][hand][card]: the physical card slots; rows past 7 overlap the seventh.
    std::array<std::array<std::array<CardView, kMaxHandCards + 1>, kHandsPerSeat + 1>, kSeats + 1> cards{};
    std::array<CardView, kMaxDealerCards + 1> dealerCards{};
    std::array<ChipView, 13> betSpots{};   // 1..12
    std::array<ChipView, 4> payoutSpots{}; // 1..3
    std::array<LabelView, 4> bankroll{};   // 1..3
    LabelView dealerHand;
    LabelView playerHand;
    LabelView banner;
    double trayWidth = 100;
    bool trayVisible = false;
    int peekY = -40;
    bool peekVisible = false;
    uint32_t lampRgb = 0;
    int pointerX = 324;
    int pointerY = 0;
    bool pointerVisible = false;
    int balloonX = 28;
    Text balloonText;
    bool balloonVisible = false;
    SetActionBar actionBar;

    bool operator==(const TableScreen&) const = default;
};

TableScreen ApplyStep(TableScreen screen, const Step& step);

// The window's caption: "Kelvane BlackJack   Decks: 6 Count: -3", or
// without the count, or with the true count after it ("  True: +2") when one
// is given with the count.
Text CaptionMessage(int decks, int count, bool showCount, std::optional<int> trueCount = std::nullopt);
// The caption in English, without the true count.
std::string CaptionText(int decks, int count, bool showCount);
inline std::string CaptionText(const TableScreen& screen, bool showCount)
{
    return CaptionText(screen.captionDecks, screen.captionCount, showCount);
}
void ApplyStepInPlace(TableScreen& screen, const Step& step);

LabelView& LabelOf(TableScreen& screen, LabelId id);
const LabelView& LabelOf(const TableScreen& screen, LabelId id);

} // namespace kelvane

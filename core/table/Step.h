#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "state/GameState.h"
#include "state/Sound.h"
#include "text/Messages.h"

namespace kelvane {

// The labels of the table that carry text.
enum class LabelId : uint8_t {
    Bankroll1 = 1, // lblTotal(1..3)
    Bankroll2 = 2,
    Bankroll3 = 3,
    DealerHand,    // lblDhand
    PlayerHand,    // lblPhand
    Banner,        // the "Shuffling" notice
};

constexpr LabelId BankrollLabel(int seat) { return static_cast<LabelId>(seat); }

// One player card slot (seat, hand column, card row): its picture and visibility.
struct SetCard {
    SlotRef slot;
    int16_t picture = 0; // 100 back, 101..152 faces
    bool visible = false;
    bool operator==(const SetCard&) const = default;
};

// Dealer card slot 1..kMaxDealerCards.
struct SetDealerCard {
    int index = 0;
    int16_t picture = 0;
    bool visible = false;
    bool operator==(const SetDealerCard&) const = default;
};

struct SetLabel {
    LabelId id = LabelId::Banner;
    Text text;
    int x = 0;
    int y = 0;
    bool visible = false;
    bool operator==(const SetLabel&) const = default;
};

// A bet spot imgC(1..12) with its amount label.
struct SetChipSpot {
    int spot = 0;
    int chipKind = 0; // 1..3
    std::string amount;
    bool visible = false;
    bool operator==(const SetChipSpot&) const = default;
};

// The payout spot of a seat with its amount label.
struct SetPayoutSpot {
    int seat = 0;
    int chipKind = 0;
    std::string amount;
    bool visible = false;
    bool operator==(const SetPayoutSpot&) const = default;
};

struct SetTray {
    double width = 0;
    bool visible = false;
    bool operator==(const SetTray&) const = default;
};

// The peek device at (284, y) with its lamp at (304, y + 3).
struct SetPeek {
    int y = 0;
    bool visible = false;
    bool operator==(const SetPeek&) const = default;
};

struct SetLamp {
    uint32_t rgb = 0; // 0xRRGGBB
    bool operator==(const SetLamp&) const = default;
};

// The hand pointer jumps to (x, y) without flicker.
struct MovePointer {
    int x = 0;
    int y = 0;
    bool visible = false;
    bool operator==(const MovePointer&) const = default;
};

// The tutor balloon. dissolveSeconds > 0: it appears block by block over that time.
struct SetBalloon {
    int x = 0;
    Text text;
    bool visible = false;
    double dissolveSeconds = 0;
    bool operator==(const SetBalloon&) const = default;
};

struct SetActionBar {
    bool visible = false;
    int x = 0;
    int y = 0;
    bool hit = true;
    bool stand = true;
    bool doubleDown = true;
    bool split = true;
    // The Surrender button, on a row of its own under the four, shown only
    // while surrender is offered.
    bool surrender = false;
    bool operator==(const SetActionBar&) const = default;
};

// The window's title: the decks and the running count as the table shows
// them, and the cards then left in the shoe (for the true count). Whether the
// count is written is the viewer's choice at that moment (the C key), so it is
// not part of the step.
struct SetCaption {
    int decks = 0;
    int count = 0;
    int cardsLeft = 0;
    bool operator==(const SetCaption&) const = default;
};

// Hides what a round puts on the table: cards, chips, payout spots, the
// result labels, the pointer and the action bar.
struct ClearRound {
    bool operator==(const ClearRound&) const = default;
};

struct PlaySoundStep {
    Sound id = Sound::Stop;
    bool operator==(const PlaySoundStep&) const = default;
};

struct Pause {
    double tenths = 0;
    bool operator==(const Pause&) const = default;
};

// A chip sprite (0 empty, 1..3 carrying that chip kind) flies from one point
// to another in `steps` frames of `frameMs` milliseconds, leaving nothing behind.
// A carried chip shows `amount` as the chips on the spots show it.
struct ChipFlight {
    int sprite = 0;
    int fromX = 0;
    int fromY = 0;
    int toX = 0;
    int toY = 0;
    int steps = 10;
    int frameMs = 50;
    std::string amount{};
    bool operator==(const ChipFlight&) const = default;
};

using Step = std::variant<SetCard, SetDealerCard, SetLabel, SetChipSpot, SetPayoutSpot, SetTray, SetPeek,
                          SetLamp, MovePointer, SetBalloon, SetActionBar, SetCaption, ClearRound, PlaySoundStep,
                          Pause, ChipFlight>;

} // namespace kelvane

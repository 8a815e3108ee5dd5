#pragma once

#include <cstdint>
#include <string>

#include "state/GameState.h"

namespace kelvane {

// The two card slots the drills deal into, in the middle of the table: the
// sixth card row of seat 2's first and third hand columns, at (314, 130) and
// (227, 130).
inline constexpr SlotRef kDrillSlot1{2, 1, 6};
inline constexpr SlotRef kDrillSlot2{2, 3, 6};

// Binds card 1 of seat 1's hands 1 and 2 to the drill slots; the next
// BindCardSlots restores the table's own binding.
inline void BindDrillSlots(GameState& gs)
{
    gs.cardImage[1][1][1] = kDrillSlot1;
    gs.cardImage[1][2][1] = kDrillSlot2;
}

// "mm:ss:hh" for a time in milliseconds: whole minutes (at least two
// digits), whole seconds and hundredths, each truncated. 83456 ms reads
// "01:23:45"; a negative time reads as 0.
std::string FormatDrillClock(int64_t milliseconds);

} // namespace kelvane

#pragma once

namespace kelvane {

// The trainer's own options, beyond those the settings file keeps. They live
// in a file of their own so that the settings file keeps its layout.
struct TrainerOptions {
    // A small total beside each hand while it is played.
    bool showHandTotals = true;

    bool operator==(const TrainerOptions&) const = default;
};

} // namespace kelvane

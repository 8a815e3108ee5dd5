#pragma once

#include <vector>

#include "table/TableScreen.h"

namespace kelvane {

// Collects the presentation script: every visible change, sound and pause in
// order. When it is off (the simulator) nothing is recorded and callers skip
// building steps at all.
class Presenter {
public:
    bool on() const { return on_; }
    void SetOn(bool on) { on_ = on; }

    // Appends a step and applies it to the engine's own copy of the table.
    void Emit(Step step);

    // Sound `id` (0 stops the sound) and then a pause of `tenths`, both gated
    // by the sound groups: a silenced sound also drops its pause.
    void PlaySound(Sound id, double tenths, const Settings& settings)
    {
        if (on_) {
            PlaySoundOn(id, tenths, settings);
        }
    }
    // A pause; 0 or less is no pause.
    void Delay(double tenths)
    {
        if (on_ && tenths > 0) {
            Emit(Pause{tenths});
        }
    }

    const TableScreen& screen() const { return screen_; }
    // Hands the steps emitted so far to the caller and forgets them.
    std::vector<Step> TakeScript();
    const std::vector<Step>& script() const { return script_; }
    void DropScript() { script_.clear(); }

private:
    void PlaySoundOn(Sound id, double tenths, const Settings& settings);

    bool on_ = true;
    std::vector<Step> script_;
    TableScreen screen_;
};

// Whether the settings let the sound play: the casino sounds and the
// action sounds are switched on and off apart.
bool SoundAllowed(Sound id, const Settings& settings);

} // namespace kelvane

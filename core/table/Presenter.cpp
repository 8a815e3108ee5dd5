#include "table/Presenter.h"

#include <utility>

namespace kelvane {

bool SoundAllowed(int id, const Settings& settings)
{
    if (id <= 204) {
        return settings.casinoSounds != 0;
    }
    return settings.actionSounds != 0;
}

void Presenter::Emit(Step step)
{
    if (!on_) {
        return;
    }
    ApplyStepInPlace(screen_, step);
    script_.push_back(std::move(step));
}

void Presenter::PlaySoundOn(int id, double tenths, const Settings& settings)
{
    if (id == 0) {
        Emit(PlaySoundStep{0});
        return;
    }
    if (!SoundAllowed(id, settings)) {
        return;
    }
    Emit(PlaySoundStep{id});
    Delay(tenths);
}

std::vector<Step> Presenter::TakeScript()
{
    std::vector<Step> taken;
    taken.swap(script_);
    return taken;
}

} // namespace kelvane

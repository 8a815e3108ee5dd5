#include "table/Presenter.h"

#include <utility>

namespace kelvane {

bool SoundAllowed(Sound id, const Settings& settings)
{
    if (id <= Sound::DealerCard) {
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

void Presenter::PlaySoundOn(Sound id, double tenths, const Settings& settings)
{
    if (id == Sound::Stop) {
        Emit(PlaySoundStep{Sound::Stop});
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

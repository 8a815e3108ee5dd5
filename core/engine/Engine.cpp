#include "engine/Engine.h"

#include "round/DealerPlay.inl"
#include "round/PlayerActions.inl"
#include "round/RoundCycle.inl"
#include "round/Settlement.inl"
#include "round/Shoe.inl"
#include "round/TableSetup.inl"

namespace kelvane {

template class Round<TableDirector, Tutor, StatisticsRecorder>;
template class Round<SilentStatisticsRecorder>;

} // namespace kelvane

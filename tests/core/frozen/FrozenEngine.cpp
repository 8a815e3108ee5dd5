#include "frozen/FrozenEngine.h"

#include <cmath>

namespace kelvane::frozen {

template <bool kScripted>
BasicEngine<kScripted>::BasicEngine(GameState& state) : gs_(state)
{
    presenter_.SetOn(kScripted);
}

template <bool kScripted>
std::string BasicEngine<kScripted>::CaptionText() const
{
    return kelvane::CaptionText(ShoeDecks(gs_), gs_.runningCount, gs_.showCount != 0);
}

template <bool kScripted>
void BasicEngine<kScripted>::ShowBankrolls()
{
    if (!ui()) {
        return;
    }
    for (int s = 1; s <= kSeats; ++s) {
        if (IsOccupied(s)) {
            ShowBankroll(s);
        }
    }
}

template <bool kScripted>
void BasicEngine<kScripted>::ShowBankroll(int seat)
{
    if (ui()) {
        const Point at = BankrollLabelPosition(seat, gs_.largeScreen != 0);
        presenter_.Emit(SetLabel{BankrollLabel(seat), FormatMoney(gs_.seats[seat].bankroll), at.x, at.y, true});
    }
}

template <bool kScripted>
void BasicEngine<kScripted>::ShowPointer(bool visible)
{
    if (ui()) {
        const TableScreen& screen = presenter_.screen();
        presenter_.Emit(MovePointer{screen.pointerX, screen.pointerY, visible});
    }
}

template <bool kScripted>
void BasicEngine<kScripted>::HideActionBar()
{
    actionBarShown_ = false;
    if (ui()) {
        SetActionBar bar = presenter_.screen().actionBar;
        bar.visible = false;
        presenter_.Emit(bar);
    }
}

} // namespace kelvane::frozen

#include "frozen/DealerPlay.inl"
#include "frozen/PlayerActions.inl"
#include "frozen/RoundCycle.inl"
#include "frozen/Settlement.inl"
#include "frozen/Shoe.inl"
#include "frozen/RecordHandStatistics.inl"
#include "frozen/TableOperations.inl"
#include "frozen/Tutors.inl"

namespace kelvane::frozen {

template class BasicEngine<true>;
template class BasicEngine<false>;

} // namespace kelvane::frozen

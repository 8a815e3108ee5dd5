#pragma once

#include <string>
#include <type_traits>

#include "round/Round.h"
#include "rules/MoneyText.h"
#include "rules/TrueCount.h"
#include "stats/StatisticsRecorder.h"
#include "table/Presenter.h"
#include "table/TableDirector.h"
#include "table/TableLayout.h"
#include "table/TableScreen.h"
#include "tutor/Tutor.h"

namespace kelvane {

// The round with the listeners each user needs. The table's engine has a
// director writing the presentation script (which can still be switched off
// at run time), the tutor and the statistics recorder with the bankroll
// history; the simulator's silent engine has the recorder alone, so every
// presentation step and every judgement is compiled away.
template <bool kScripted>
using EngineRound = std::conditional_t<kScripted, Round<TableDirector, Tutor, StatisticsRecorder>,
                                       Round<SilentStatisticsRecorder>>;

template <bool kScripted> class BasicEngine : public EngineRound<kScripted> {
public:
    explicit BasicEngine(GameState& state) : EngineRound<kScripted>(state)
    {
        if constexpr (kScripted) {
            const Presenter* presenter = &director().presenter();
            this->template listener<StatisticsRecorder>().KeepHistoryWhile([presenter] { return presenter->on(); });
        } else {
            silent_.SetOn(false);
        }
    }
    BasicEngine(const BasicEngine&) = delete;
    BasicEngine& operator=(const BasicEngine&) = delete;

    Presenter& presenter()
    {
        if constexpr (kScripted) {
            return director().presenter();
        } else {
            return silent_;
        }
    }
    const Presenter& presenter() const
    {
        if constexpr (kScripted) {
            return this->template listener<TableDirector>().presenter();
        } else {
            return silent_;
        }
    }

    std::string CaptionText() const
    {
        const GameState& gs = this->state();
        return kelvane::CaptionText(ShoeDecks(gs), gs.runningCount, gs.showCount != 0);
    }

    // The table's commands to its director (nothing in the silent engine).
    // Writes the caption again from the count the table shows.
    void UpdateCaption()
    {
        if constexpr (kScripted) {
            director().ShowCaption();
        }
    }
    // The bankroll labels of the occupied seats, or of one seat.
    void ShowBankrolls()
    {
        if constexpr (kScripted) {
            director().ShowBankrolls();
        }
    }
    void ShowBankroll(int seat)
    {
        if constexpr (kScripted) {
            director().ShowBankroll(seat);
        }
    }
    void ShowTutorMessage(const Text& text, Sound sound, double tenths)
    {
        if constexpr (kScripted) {
            director().Say(text, sound, tenths, this->phase());
        }
    }
    // The Recommendation command: the tutor's advice in its balloon.
    void ShowRecommendation(bool betDialogShown)
    {
        if constexpr (kScripted) {
            ShowTutorMessage(this->template listener<Tutor>().Recommendation(betDialogShown, this->phase()),
                             Sound::TutorRecommendation, 2);
        }
    }

private:
    TableDirector& director() { return this->template listener<TableDirector>(); }

    // The silent engine's script stays off and empty.
    struct Nothing {};
    [[no_unique_address]] std::conditional_t<kScripted, Nothing, Presenter> silent_;
};

using Engine = BasicEngine<true>;
using SilentEngine = BasicEngine<false>;

extern template class Round<TableDirector, Tutor, StatisticsRecorder>;
extern template class Round<SilentStatisticsRecorder>;

} // namespace kelvane

#pragma once

#include <optional>

#include "round/RoundEvents.h"
#include "state/GameState.h"
#include "text/Messages.h"

namespace kelvane {

// The playing and betting tutors: while errors are recorded, judges every
// human bet and decision (by the ladder and the play table) and keeps the
// error log; a wrong one is said aloud when its tutor is switched on. It
// listens to the round (RoundEvents.h) and speaks through it
// (event::TutorSpeaks), so whoever shows the table shows what it says.
class Tutor {
public:
    explicit Tutor(GameState& gs) : gs_(gs) {}

    void On(const event::GameReset&);
    template <class R> void On(const event::BetPlaced& e, R& round)
    {
        if (e.byHuman) {
            Speak(JudgeBet(), 3, round);
        }
    }
    template <class R> void On(const event::DecisionTaken& e, R& round) { Speak(JudgePlay(e.action), 4, round); }

    // The Recommendation command's answer: the ladder's bet while the bet
    // dialog is shown, else the play table's advice for a hand waiting for
    // its action.
    Text Recommendation(bool betDialogShown, Phase phase) const;

private:
    // Each records an error when errors are recorded and the bet or play is
    // wrong; returns what the tutor says about it, if it is switched on.
    std::optional<Text> JudgeBet();
    std::optional<Text> JudgePlay(Action action);
    void LogError(Text line) { gs_.errorLog.push_back(std::move(line)); }

    template <class R> static void Speak(const std::optional<Text>& text, double tenths, R& round)
    {
        if (text) {
            round.Tell(event::TutorSpeaks{*text, Sound::TutorError, tenths});
        }
    }

    GameState& gs_;
};

} // namespace kelvane

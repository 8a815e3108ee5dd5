#pragma once

#include <optional>

#include "round/RoundEvents.h"
#include "state/GameState.h"
#include "text/Messages.h"

namespace kelvane {

// The playing and betting tutors: while errors are recorded, judges every
// human bet (by the ladder), decision (by CountedPlayOf: the index plays at
// the count the table shows, else the play table) and insurance answer (by
// the insurance index) and keeps the error log, basic-strategy errors and
// index errors apart (PlayJudgement.h); a wrong one is said aloud when its
// tutor is switched on. It listens to the round (RoundEvents.h) and speaks
// through it (event::TutorSpeaks), so whoever shows the table shows what it
// says.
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
    template <class R> void On(const event::InsuranceAnswered& e, R& round)
    {
        Speak(JudgeInsurance(e.taken), 4, round);
    }

    // The Recommendation command's answer: the ladder's bet while the bet
    // dialog is shown, else the counted play (CountedPlayOf) for a hand
    // waiting for its action, naming the index when one decided it, or the
    // insurance answer while insurance is offered.
    Text Recommendation(bool betDialogShown, Phase phase) const;

private:
    // Each records an error when errors are recorded and the bet or play is
    // wrong; returns what the tutor says about it, if it is switched on.
    std::optional<Text> JudgeBet();
    std::optional<Text> JudgePlay(Action action);
    std::optional<Text> JudgeInsurance(bool taken);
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

#include "tutor/PlayJudgement.h"

#include <string>

#include "round/Turn.h"
#include "rules/CountSystem.h"

namespace kelvane {

namespace {

Message VerbOf(char action)
{
    switch (action) {
    case 'H':
        return Message::VerbHits;
    case 'S':
        return Message::VerbStands;
    case 'D':
        return Message::VerbDoubles;
    case 'P':
        return Message::VerbSplits;
    default:
        return Message::VerbSurrenders;
    }
}

Text UpCardText(int up) { return up == 11 ? Text(Message::DealerAce) : Text(std::to_string(up)); }

} // namespace

PlayVerdict JudgePlayAt(const GameState& gs, char taken)
{
    PlayVerdict verdict;
    verdict.right = CountedPlayOf(gs);
    if (verdict.right.action == taken) {
        return verdict;
    }
    if (verdict.right.source == PlaySource::Deviation) {
        verdict.error = TutorError::Index;
        verdict.deviation = verdict.right.entry;
        return verdict;
    }
    // The right play is the table's (or a surrender entry's): taking an
    // index play's action for this hand while it does not hold misapplies
    // the index.
    const int row = PlayRowOf(gs);
    const int count = PlayCountOf(gs);
    const auto& plays = gs.deviations.plays;
    for (size_t i = 0; i < plays.size(); ++i) {
        const Deviation& d = plays[i];
        if (d.action == taken && d.upCard == gs.dealerUpCard && DeviationRow(d.kind, d.hand) == row &&
            !DeviationHolds(d.direction, d.index, count)) {
            verdict.error = TutorError::Index;
            verdict.deviation = static_cast<int>(i);
            verdict.misapplied = true;
            return verdict;
        }
    }
    verdict.error = TutorError::BasicStrategy;
    return verdict;
}

InsuranceVerdict JudgeInsuranceAt(const GameState& gs, bool taken)
{
    InsuranceVerdict verdict;
    verdict.right = TakeInsurance(gs.deviations.insuranceIndex, PlayCountOf(gs));
    if (verdict.right != taken) {
        verdict.error = gs.deviations.insuranceIndex ? TutorError::Index : TutorError::BasicStrategy;
    }
    return verdict;
}

Text IndexRuleText(const Deviation& deviation, bool runningCount)
{
    const bool above = deviation.direction == CountDirection::AtOrAbove;
    const Message rule = runningCount ? (above ? Message::IndexRuleRunningAtOrAbove : Message::IndexRuleRunningBelow)
                                      : (above ? Message::IndexRuleTrueAtOrAbove : Message::IndexRuleTrueBelow);
    return Text(rule, {PlayRowLabel(DeviationRow(deviation.kind, deviation.hand)), UpCardText(deviation.upCard),
                       VerbOf(deviation.action), std::to_string(deviation.index)});
}

Text InsuranceRuleText(int index, bool runningCount)
{
    return Text(runningCount ? Message::InsuranceRuleRunning : Message::InsuranceRuleTrue, {std::to_string(index)});
}

bool ComparesRunningCount(const GameState& gs) { return !IsBalanced(gs.strategy.countValues); }

TutorError ErrorKindOfLine(const Text& line)
{
    switch (line.id) {
    case Message::BetErrorLine:
        return TutorError::Bet;
    case Message::PlayErrorLine:
    case Message::InsuranceErrorLine:
        return TutorError::BasicStrategy;
    case Message::IndexErrorLine:
        return TutorError::Index;
    default:
        return TutorError::None;
    }
}

} // namespace kelvane

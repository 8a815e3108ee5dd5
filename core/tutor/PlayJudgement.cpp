/*
 * Judges a player's decision or insurance answer against the counted play, and turns index rules
 * into sentences. JudgePlayAt first asks CountedPlayOf for the right play. A match is no error. A
 * wrong play whose right answer came from a deviation is an index error. Otherwise the deviation
 * list is searched for an index play whose action was taken while its condition fails at the
 * count. The text builders nest: IndexRuleText feeds a deviation's hand, up card and condition
 * into HandPlayText, which picks its message by the action letter. ErrorKindOfLine reads the error
 * kind back from a logged line's message id.
 */
#include "tutor/PlayJudgement.h"

#include <string>

#include "round/Turn.h"
#include "rules/CountSystem.h"

namespace kelvane {

namespace {

// Any letter other than S, D, P or R, 'H' included, falls to the hitting message.
Message PlaysMessage(char action)
{
    switch (action) {
    case 'S':
        return Message::DeviationStands;
    case 'D':
        return Message::DeviationDoubles;
    case 'P':
        return Message::DeviationSplits;
    case 'R':
        return Message::DeviationSurrenders;
    default:
        return Message::DeviationHits;
    }
}

} // namespace

PlayVerdict JudgePlayAt(const GameState& gs, char taken)
{
    PlayVerdict verdict;
    verdict.right = CountedPlayOf(gs);
    if (verdict.right.action == taken) {
        return verdict;
    }
    // The taken action differs and an index play set the right one, so the count decided it, not
    // the table; the verdict names that deviation by its entry.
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
    // Scanned in list order; the first deviation that matches the taken action, the up card and
    // the hand's play row, while failing at the current count, becomes a misapplied index error.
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
    // No index play explains the mistake, so it counts against basic strategy.
    verdict.error = TutorError::BasicStrategy;
    return verdict;
}

InsuranceVerdict JudgeInsuranceAt(const GameState& gs, bool taken)
{
    InsuranceVerdict verdict;
    verdict.right = TakeInsurance(gs.deviations.insuranceIndex, PlayCountOf(gs));
    if (verdict.right != taken) {
        // With an insurance index, any wrong answer is an index error; without one,
        // TakeInsurance's answer makes it a basic-strategy error.
        verdict.error = gs.deviations.insuranceIndex ? TutorError::Index : TutorError::BasicStrategy;
    }
    return verdict;
}

Text HandText(HandKind kind, int hand)
{
    switch (kind) {
    case HandKind::Soft:
        return Text(Message::DeviationSoftHand, {std::to_string(hand)});
    case HandKind::Pair:
        // A pair's card value of 11 is shown as A; other values as their number.
        return Text(Message::DeviationPairHand, {hand == 11 ? std::string("A") : std::to_string(hand)});
    case HandKind::Hard:
        break;
    }
    // Hard hands, and any kind not handled above, are the bare total.
    return Text(std::to_string(hand));
}

Text UpCardText(int upCard) { return upCard == 11 ? Text(Message::DealerAce) : Text(std::to_string(upCard)); }

Text IndexConditionText(CountDirection direction, int index, bool runningCount)
{
    const bool above = direction == CountDirection::AtOrAbove;
    const Message message = runningCount ? (above ? Message::DeviationRunningAtOrAbove : Message::DeviationRunningBelow)
                                         : (above ? Message::DeviationTrueAtOrAbove : Message::DeviationTrueBelow);
    return Text(message, {SignedCountText(index)});
}

Text HandPlayText(HandKind kind, int hand, int upCard, char action, Text condition)
{
    return Text(PlaysMessage(action), {HandText(kind, hand), UpCardText(upCard), std::move(condition)});
}

Text IndexRuleText(const Deviation& deviation, bool runningCount)
{
    return HandPlayText(deviation.kind, deviation.hand, deviation.upCard, deviation.action,
                        IndexConditionText(deviation.direction, deviation.index, runningCount));
}

Text InsuranceRuleText(int index, bool runningCount)
{
    return Text(runningCount ? Message::InsuranceRuleRunning : Message::InsuranceRuleTrue, {SignedCountText(index)});
}

// An unbalanced count system is compared by its running count, so rule texts then speak of running
// rather than true counts.
bool ComparesRunningCount(const GameState& gs) { return !IsBalanced(gs.strategy.countValues); }

TutorError ErrorKindOfLine(const Text& line)
{
    switch (line.id) {
    case Message::BetErrorLine:
        return TutorError::Bet;
    case Message::PlayErrorLine:
    // Insurance lines stand only for basic-strategy errors, since Tutor logs an index insurance
    // error as an IndexErrorLine.
    case Message::InsuranceErrorLine:
        return TutorError::BasicStrategy;
    case Message::IndexErrorLine:
        return TutorError::Index;
    default:
        return TutorError::None;
    }
}

} // namespace kelvane

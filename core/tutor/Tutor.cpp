/*
 * Records and voices the tutors' judgements of human bets, decisions and insurance answers, and
 * answers the Recommendation command. Each Judge method returns early when errors are not
 * recorded. Otherwise it gets a verdict from the ladder (bets) or from PlayJudgement (plays and
 * insurance), bumps one of three error counters in gs_ and appends a Text line to gs_.errorLog.
 * Only after that does it check whether the matching tutor is on before returning the words to
 * speak, so a switched-off tutor still counts and logs. GameReset empties the log and the counters
 * together.
 */
#include "tutor/Tutor.h"

#include <string>

#include "round/LadderCount.h"
#include "round/Turn.h"
#include "rules/BetJudgement.h"
#include "rules/MoneyText.h"
#include "tutor/PlayJudgement.h"

namespace kelvane {

namespace {

// Past-tense advice for a wrong play; a letter outside H, S, D, P and R gets the generic
// played-otherwise message.
Message AdviceText(char advice)
{
    switch (advice) {
    case 'H':
        return Message::ShouldHaveHit;
    case 'S':
        return Message::ShouldHaveStood;
    case 'D':
        return Message::ShouldHaveDoubled;
    case 'P':
        return Message::ShouldHaveSplit;
    case 'R':
        return Message::ShouldHaveSurrendered;
    default:
        return Message::ShouldHavePlayedOtherwise;
    }
}

Message RecommendationText(char advice)
{
    switch (advice) {
    case 'H':
        return Message::YouShouldHit;
    case 'S':
        return Message::YouShouldStand;
    case 'D':
        return Message::YouShouldDouble;
    case 'P':
        return Message::YouShouldSplit;
    case 'R':
        return Message::YouShouldSurrender;
    default:
        return Message::TableHasNoAdvice;
    }
}

// Names the action the player took, for the end of a log line; every letter but H, S, D and R, 'P'
// included, reads as the split word.
Message ActionWord(char letter)
{
    switch (letter) {
    case 'H':
        return Message::NotHit;
    case 'S':
        return Message::NotStand;
    case 'D':
        return Message::NotDouble;
    case 'R':
        return Message::NotSurrender;
    default:
        return Message::NotSplit;
    }
}

} // namespace

void Tutor::On(const event::GameReset&)
{
    gs_.errorLog.clear();
    gs_.bettingErrors = 0;
    gs_.playingErrors = 0;
    gs_.indexErrors = 0;
}

std::optional<Text> Tutor::JudgeBet()
{
    // With recording off, nothing is judged, counted or logged, whatever the tutor switches say.
    if (gs_.settings.recordErrors == 0) {
        return std::nullopt;
    }
    const Seat& s = gs_.seats[gs_.curSeat];
    const int unit = gs_.settings.betUnit[gs_.curSeat];
    const int ladderCount = LadderCountOf(gs_);
    const int advised = ComputerBetUnits(gs_.strategy, ladderCount);
    const double units = UnitsOfWager(s.bet, unit);
    // BetIsWrong compares the wager in units, a real number since a bet need not be whole units,
    // with the ladder's advice at the ladder count.
    if (!BetIsWrong(units, advised)) {
        return std::nullopt;
    }
    ++gs_.bettingErrors;
    const Text message(Message::ShouldHaveBetUnits, {}, advised);
    // The bet line numbers its hand handsPlayed + 1, while the play and insurance lines below use
    // handsPlayed as it stands.
    LogError(Text(Message::BetErrorLine, {std::to_string(s.handsPlayed + 1), message, FormatReal(units),
                                          std::to_string(ladderCount)}));
    // The error is counted and logged before this check, so a silent betting tutor still keeps the
    // record.
    if (gs_.settings.bettingTutor == 0) {
        return std::nullopt;
    }
    return message;
}

std::optional<Text> Tutor::JudgePlay(Action action)
{
    if (gs_.settings.recordErrors == 0) {
        return std::nullopt;
    }
    const char letter = ActionLetter(action);
    const PlayVerdict verdict = JudgePlayAt(gs_, letter);
    if (verdict.error == TutorError::None) {
        return std::nullopt;
    }
    const std::string hand = std::to_string(gs_.seats[gs_.curSeat].handsPlayed);
    const Message advice = AdviceText(verdict.right.action);
    Text said(advice);
    // An index error quotes the deviation's rule; a misapplied one also states the count shown,
    // since the rule did not hold at it.
    if (verdict.error == TutorError::Index) {
        ++gs_.indexErrors;
        // verdict.deviation is a real entry here, because JudgePlayAt sets it for every index
        // error.
        const Text rule = IndexRuleText(gs_.deviations.plays[verdict.deviation], ComparesRunningCount(gs_));
        said = verdict.misapplied
                   ? Text(Message::AdviceWithRuleNotHeld, {advice, rule, std::to_string(PlayCountOf(gs_))})
                   : Text(Message::AdviceWithRule, {advice, rule});
        LogError(Text(Message::IndexErrorLine, {hand, said, ActionWord(letter)}));
    } else {
        ++gs_.playingErrors;
        const int up = gs_.dealerUpCard;
        // Basic-strategy lines name the table row and the up card instead of a rule; an up card of
        // 11 is written with the Ace message.
        LogError(Text(Message::PlayErrorLine, {hand, advice, PlayRowLabel(PlayRowOf(gs_)),
                                               up == 11 ? Text(Message::DealerAce) : Text(std::to_string(up)),
                                               ActionWord(letter)}));
    }
    if (gs_.settings.playingTutor == 0) {
        return std::nullopt;
    }
    return said;
}

std::optional<Text> Tutor::JudgeInsurance(bool taken)
{
    if (gs_.settings.recordErrors == 0) {
        return std::nullopt;
    }
    const InsuranceVerdict verdict = JudgeInsuranceAt(gs_, taken);
    if (verdict.error == TutorError::None) {
        return std::nullopt;
    }
    const std::string hand = std::to_string(gs_.seats[gs_.curSeat].handsPlayed);
    const Message advice = verdict.right ? Message::ShouldHaveInsured : Message::ShouldNotHaveInsured;
    Text said(advice);
    if (verdict.error == TutorError::Index) {
        ++gs_.indexErrors;
        // The index is present here: JudgeInsuranceAt gives an index error only when
        // insuranceIndex is set.
        const Text rule = InsuranceRuleText(*gs_.deviations.insuranceIndex, ComparesRunningCount(gs_));
        // When insuring was right, the rule held and is quoted plainly; when it was wrong, the
        // rule failed at the count, so the count is added.
        said = verdict.right ? Text(Message::AdviceWithRule, {advice, rule})
                             : Text(Message::AdviceWithRuleNotHeld, {advice, rule, std::to_string(PlayCountOf(gs_))});
        LogError(Text(Message::IndexErrorLine,
                      {hand, said, taken ? Message::NotInsured : Message::NotDeclined}));
    } else {
        ++gs_.playingErrors;
        LogError(Text(Message::InsuranceErrorLine, {hand, said}));
    }
    if (gs_.settings.playingTutor == 0) {
        return std::nullopt;
    }
    return said;
}

Text Tutor::Recommendation(bool betDialogShown, Phase phase) const
{
    if (betDialogShown) {
        const auto units = TutorBetUnits(gs_.strategy, LadderCountOf(gs_));
        return units ? Text(Message::YouShouldBetUnits, {}, *units) : Text(Message::LadderHasNoBet);
    }
    if (phase == Phase::AwaitAction) {
        const CountedPlay play = CountedPlayOf(gs_);
        const Message advice = RecommendationText(play.action);
        if (play.source == PlaySource::Deviation) {
            return Text(Message::AdviceWithRule,
                        {advice, IndexRuleText(gs_.deviations.plays[play.entry], ComparesRunningCount(gs_))});
        }
        return advice;
    }
    if (phase == Phase::AwaitInsurance) {
        // The answer passed as taken does not matter here; only verdict.right, the index's answer
        // at the current count, is used.
        const InsuranceVerdict verdict = JudgeInsuranceAt(gs_, false);
        const Message advice = verdict.right ? Message::YouShouldInsure : Message::YouShouldNotInsure;
        if (gs_.deviations.insuranceIndex) {
            return Text(Message::AdviceWithRule,
                        {advice, InsuranceRuleText(*gs_.deviations.insuranceIndex, ComparesRunningCount(gs_))});
        }
        return advice;
    }
    // Any other phase has nothing to advise on.
    return Message::NoHandToAdviseOn;
}

} // namespace kelvane

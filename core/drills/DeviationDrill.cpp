#include "drills/DeviationDrill.h"

#include <algorithm>

#include "rules/CountSystem.h"
#include "state/GameState.h"
#include "tutor/PlayJudgement.h"

namespace kelvane {

namespace {

constexpr int kCardsPerHalfDeck = 26;

// A row's hand as a deviation names it.
struct RowHand {
    HandKind kind = HandKind::Hard;
    int hand = 0;
};

RowHand HandOfRow(int row)
{
    if (row >= 30) {
        return {HandKind::Pair, row - 28};
    }
    if (row >= 22) {
        return {HandKind::Soft, row - 9};
    }
    return {HandKind::Hard, row};
}

// Whether a hand can be dealt as two cards: hard 5..19 (two different
// cards, no Ace), soft 13..20, any pair.
bool TwoCardHand(HandKind kind, int hand)
{
    switch (kind) {
    case HandKind::Hard:
        return hand >= 5 && hand <= 19;
    case HandKind::Soft:
        return hand >= 13 && hand <= 20;
    case HandKind::Pair:
        return hand >= 2 && hand <= 11;
    }
    return false;
}

char TableCell(const StrategyTables& tables, int row, int upCard)
{
    if (row < kFirstPlayRow || row > kLastPlayRow || upCard < 2 || upCard > 11) {
        return '?';
    }
    const std::string& cell = tables.playStrategy[static_cast<std::size_t>(upCard)][static_cast<std::size_t>(row)];
    return cell.size() == 1 ? cell[0] : '?';
}

bool Playable(char cell)
{
    return cell == 'H' || cell == 'S' || cell == 'D' || cell == 'P';
}

TurnHand HandOfCards(int card1, int card2)
{
    TurnHand hand;
    hand.cards = 2;
    hand.seatHands = 1;
    hand.pairCard = card1 == card2 ? card1 : 0;
    const int aces = (card1 == 11 ? 1 : 0) + (card2 == 11 ? 1 : 0);
    hand.total = card1 + card2 - (aces == 2 ? 10 : 0);
    hand.soft = aces > 0;
    return hand;
}

Text ActionWordText(char action)
{
    switch (action) {
    case 'S':
        return Message::WordStand;
    case 'D':
        return Message::WordDouble;
    case 'P':
        return Message::WordSplit;
    case 'R':
        return Message::WordSurrender;
    default:
        return Message::WordHit;
    }
}

// The count the question compares: the shown running count turned as the
// table turns it, or the compared count shown.
int ComparedCountOf(const DeviationDrillRules& rules, const DeviationQuestion& question)
{
    if (!question.shownRunning) {
        return question.count;
    }
    return ComparedCount(question.runningCount, question.halfDecksLeft * kCardsPerHalfDeck, rules.balanced,
                         rules.scale, rules.resolution, rules.rounding);
}

int CardValueOfRank(uint32_t rank)
{
    // Ranks 0..12: Ace, 2..9, and four ten-valued cards.
    return rank == 0 ? 11 : std::min(static_cast<int>(rank) + 1, 10);
}

} // namespace

DeviationDrillRules DeviationDrillRulesOf(const GameState& gs)
{
    DeviationDrillRules rules;
    rules.tables = gs.strategy;
    rules.deviations = gs.deviations;
    rules.play = PlayRulesOf(gs.settings);
    rules.surrender = gs.trainerOptions.surrender;
    rules.balanced = IsBalanced(gs.strategy.countValues);
    rules.scale = std::max(gs.deviations.countScale, 1);
    rules.resolution = gs.trainerOptions.trueCountResolution;
    rules.rounding = gs.trainerOptions.trueCountRounding;
    rules.decks = std::clamp(static_cast<int>(gs.settings.decks), 1, 8);
    return rules;
}

std::vector<DeviationTarget> DeviationTargets(const DeviationDrillRules& rules)
{
    std::vector<DeviationTarget> targets;
    const bool surrender = rules.surrender != SurrenderRule::None;
    const auto& plays = rules.deviations.plays;
    for (std::size_t i = 0; i < plays.size(); ++i) {
        const Deviation& d = plays[i];
        const int row = DeviationRow(d.kind, d.hand);
        if (!TwoCardHand(d.kind, d.hand) || !Playable(TableCell(rules.tables, row, d.upCard)) ||
            (d.action == 'R' && !surrender)) {
            continue;
        }
        targets.push_back(DeviationTarget{false, row, d.upCard, d.index, static_cast<int>(i), -1});
    }
    if (rules.deviations.insuranceIndex) {
        targets.push_back(DeviationTarget{true, 0, 11, *rules.deviations.insuranceIndex, -1, -1});
    }
    if (surrender) {
        const auto& entries = rules.deviations.surrenders;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const SurrenderEntry& s = entries[i];
            const int row = DeviationRow(s.kind, s.hand);
            if (TwoCardHand(s.kind, s.hand) && Playable(TableCell(rules.tables, row, s.upCard))) {
                targets.push_back(DeviationTarget{false, row, s.upCard, 0, -1, static_cast<int>(i)});
            }
        }
    }
    return targets;
}

std::vector<int> CountsAround(int index)
{
    return {index - 3, index - 1, index, index + 1, index + 3};
}

MissedCell CellOf(const DeviationTarget& target)
{
    return target.insurance ? MissedCell{kInsuranceSituationRow, 11} : MissedCell{target.row, target.upCard};
}

Text DeviationRuleText(const Deviation& deviation, bool balanced)
{
    return IndexRuleText(deviation, !balanced);
}

DeviationJudgement JudgeDeviationQuestion(const DeviationDrillRules& rules, const DeviationQuestion& question)
{
    DeviationJudgement judgement;
    const int count = ComparedCountOf(rules, question);
    judgement.count = count;
    const DeviationTarget& target = question.target;
    const std::optional<int> insuranceIndex = rules.deviations.insuranceIndex;
    if (target.insurance) {
        const bool take = TakeInsurance(insuranceIndex, count);
        judgement.answer = take ? 'I' : 'N';
        if (!insuranceIndex) {
            judgement.rule = Text(Message::InsuranceDecline, {Text(Message::DeviationAnyCount)});
        } else {
            judgement.rule =
                take ? Text(Message::InsuranceTake,
                            {IndexConditionText(CountDirection::AtOrAbove, *insuranceIndex, !rules.balanced)})
                     : Text(Message::InsuranceDecline,
                            {IndexConditionText(CountDirection::Below, *insuranceIndex, !rules.balanced)});
        }
        return judgement;
    }

    const TurnHand hand = HandOfCards(question.card1, question.card2);
    const int row = PlayTableRow(hand);
    const int up = target.upCard;
    const char advice = TableAdvice(TableCell(rules.tables, row, up), hand.cards);
    const auto& plays = rules.deviations.plays;
    judgement.play = CountedAction(row, up, count, advice, plays, rules.deviations.surrenders,
                                   AllowedActionsFor(hand, rules.play, rules.surrender));
    judgement.answer = judgement.play.action;
    const RowHand named = HandOfRow(row);
    switch (judgement.play.source) {
    case PlaySource::Deviation:
        judgement.rule = DeviationRuleText(plays[static_cast<std::size_t>(judgement.play.entry)], rules.balanced);
        return judgement;
    case PlaySource::SurrenderEntry:
        judgement.rule = HandPlayText(named.kind, named.hand, up, 'R', Text(Message::DeviationAnyCount));
        return judgement;
    case PlaySource::PlayTable:
        break;
    }
    // The play table's advice: said against the index of the question's
    // deviation (or the cell's first), on the side the count is.
    const Deviation* deviation = nullptr;
    if (target.deviation >= 0 && static_cast<std::size_t>(target.deviation) < plays.size()) {
        deviation = &plays[static_cast<std::size_t>(target.deviation)];
    } else {
        const auto first = std::find_if(plays.begin(), plays.end(), [&](const Deviation& d) {
            return d.upCard == up && DeviationRow(d.kind, d.hand) == row;
        });
        deviation = first == plays.end() ? nullptr : &*first;
    }
    if (deviation == nullptr) {
        judgement.rule = Text(Message::DeviationTableSays,
                              {HandText(named.kind, named.hand), UpCardText(up), ActionWordText(judgement.answer)});
    } else if (DeviationHolds(deviation->direction, deviation->index, count)) {
        // The index holds, but the rules forbid its play here.
        judgement.rule = Text(Message::DeviationNotAllowed,
                              {DeviationRuleText(*deviation, rules.balanced), ActionWordText(judgement.answer)});
    } else {
        const CountDirection other =
            deviation->direction == CountDirection::AtOrAbove ? CountDirection::Below : CountDirection::AtOrAbove;
        judgement.rule = HandPlayText(deviation->kind, deviation->hand, up, judgement.answer,
                                      IndexConditionText(other, deviation->index, !rules.balanced));
    }
    return judgement;
}

DeviationDrill::DeviationDrill(DeviationDrillRules rules, uint64_t seed, int questions)
    : rules_(std::move(rules)), session_(questions), random_(seed)
{
    FillPool();
    Ask();
}

void DeviationDrill::FillPool()
{
    pool_.clear();
    for (const DeviationTarget& target : DeviationTargets(rules_)) {
        if (choice_ == DeviationChoice::Missed &&
            std::find(missed_.begin(), missed_.end(), CellOf(target)) == missed_.end()) {
            continue;
        }
        for (int count : CountsAround(target.index)) {
            pool_.emplace_back(target, count);
        }
    }
}

void DeviationDrill::Choose(DeviationChoice choice, std::vector<MissedCell> missed)
{
    choice_ = choice;
    missed_ = std::move(missed);
    FillPool();
    Restart();
}

void DeviationDrill::ShowRunningCount(bool running)
{
    running_ = running;
    Restart();
}

DeviationQuestion DeviationDrill::MakeQuestion(const DeviationTarget& target, int count)
{
    DeviationQuestion question;
    question.target = target;
    question.count = count;
    if (target.insurance) {
        question.card1 = CardValueOfRank(random_.Below(13));
        question.card2 = CardValueOfRank(random_.Below(13));
    } else {
        const RowHand hand = HandOfRow(target.row);
        switch (hand.kind) {
        case HandKind::Pair:
            question.card1 = question.card2 = hand.hand;
            break;
        case HandKind::Soft:
            question.card1 = 11;
            question.card2 = hand.hand - 11;
            break;
        case HandKind::Hard: {
            // Two different cards 2..10 making the total.
            std::vector<int> lows;
            for (int low = 2; low <= 10; ++low) {
                const int high = hand.hand - low;
                if (high > low && high <= 10) {
                    lows.push_back(low);
                }
            }
            const int low = lows.empty() ? 2 : lows[random_.Below(static_cast<uint32_t>(lows.size()))];
            question.card1 = hand.hand - low;
            question.card2 = low;
            if (random_.Below(2) == 1) {
                std::swap(question.card1, question.card2);
            }
            break;
        }
        }
    }

    // The decks left: a step of the resolution in a shoe dealt from.
    const int step = rules_.resolution == TrueCountResolution::FullDeck ? 2 : 1;
    const int most = std::max(step, 2 * rules_.decks - step);
    std::vector<int> halfDecks;
    for (int h = step; h <= most; h += step) {
        halfDecks.push_back(h);
    }
    question.halfDecksLeft = halfDecks[random_.Below(static_cast<uint32_t>(halfDecks.size()))];
    if (!rules_.balanced) {
        // An unbalanced count is compared as it runs.
        question.shownRunning = true;
        question.runningCount = count;
        return question;
    }
    if (!running_) {
        return question;
    }
    // A running count that turns into the count at some decks left: the
    // decks tried in a random order from the one drawn.
    const std::size_t first = static_cast<std::size_t>(
        std::find(halfDecks.begin(), halfDecks.end(), question.halfDecksLeft) - halfDecks.begin());
    for (std::size_t n = 0; n < halfDecks.size(); ++n) {
        const int h = halfDecks[(first + n) % halfDecks.size()];
        std::vector<int> runs;
        const int reach = (std::abs(count) + 2) * h * rules_.scale + 4;
        for (int rc = -reach; rc <= reach; ++rc) {
            if (ComparedCount(rc, h * kCardsPerHalfDeck, true, rules_.scale, rules_.resolution, rules_.rounding) ==
                count) {
                runs.push_back(rc);
            }
        }
        if (!runs.empty()) {
            question.shownRunning = true;
            question.halfDecksLeft = h;
            question.runningCount = runs[random_.Below(static_cast<uint32_t>(runs.size()))];
            return question;
        }
    }
    return question; // no running count reaches it: the compared count shown
}

void DeviationDrill::Ask()
{
    asked_ = !pool_.empty();
    if (!asked_) {
        question_ = {};
        return;
    }
    const auto& [target, count] = pool_[random_.Below(static_cast<uint32_t>(pool_.size()))];
    question_ = MakeQuestion(target, count);
}

std::optional<DeviationDrill::Verdict> DeviationDrill::Answer(char letter, int64_t ms)
{
    if (!session_.asking() || !asked_) {
        return std::nullopt;
    }
    const bool offered = question_.target.insurance
                             ? letter == 'I' || letter == 'N'
                             : letter == 'H' || letter == 'S' || letter == 'D' || letter == 'P' ||
                                   (letter == 'R' && rules_.surrender != SurrenderRule::None);
    if (!offered) {
        return std::nullopt;
    }
    Verdict verdict;
    verdict.given = letter;
    verdict.judgement = JudgeDeviationQuestion(rules_, question_);
    verdict.right = letter == verdict.judgement.answer;
    verdict.ms = std::max<int64_t>(ms, 0);
    session_.Judge(verdict.right, verdict.ms);
    verdict_ = verdict;
    return verdict;
}

bool DeviationDrill::Next()
{
    if (!session_.Next()) {
        return false;
    }
    verdict_.reset();
    Ask();
    return true;
}

void DeviationDrill::Restart()
{
    session_.Restart();
    verdict_.reset();
    Ask();
}

bool DeviationDrill::SetQuestion(const DeviationQuestion& question)
{
    if (!session_.asking()) {
        return false;
    }
    question_ = question;
    asked_ = true;
    return true;
}

} // namespace kelvane

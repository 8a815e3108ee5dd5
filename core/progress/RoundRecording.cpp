#include "progress/RoundRecording.h"

#include "round/LadderCount.h"
#include "rules/BetJudgement.h"

#include "rules/TrueCount.h"
#include "tutor/PlayJudgement.h"

namespace kelvane {

std::string RulesSummary(const Settings& settings, SurrenderRule surrender, BlackjackPayout blackjackPays)
{
    std::string text = std::to_string(settings.decks) + (settings.decks == 1 ? " deck" : " decks");
    text += settings.dealerHitsSoft17 != 0 ? ", H17" : ", S17";
    if (settings.doubleAny2 != 0) {
        text += ", double any 2";
    } else if (settings.double9to11 != 0) {
        text += ", double 9-11";
    } else if (settings.double10to11 != 0) {
        text += ", double 10-11";
    } else {
        text += ", no double";
    }
    if (settings.doubleAfterSplit != 0) {
        text += ", DAS";
    }
    if (settings.splitOnce == 0 && settings.splitMultiple == 0) {
        text += ", no split";
    } else if (settings.splitMultiple != 0) {
        text += ", resplit";
    }
    if (surrender == SurrenderRule::Late) {
        text += ", late surrender";
    } else if (surrender == SurrenderRule::Early) {
        text += ", early surrender";
    }
    if (blackjackPays == BlackjackPayout::SixToFive) {
        text += ", blackjack pays 6:5";
    }
    int seats = 0;
    for (int s = 1; s <= kSeats; ++s) {
        seats += settings.seatType[s] != SeatKind::None ? 1 : 0;
    }
    text += ", " + std::to_string(seats) + (seats == 1 ? " seat" : " seats");
    return text;
}

std::optional<DecisionRecord> DecisionAt(const GameState& gs, int row, char advice, char taken)
{
    DecisionRecord record;
    if (gs.curSeat >= 1 && gs.curSeat <= kSeats && gs.curHand >= 1 && gs.curHand <= kHandsPerSeat) {
        const Hand& hand = gs.seats[gs.curSeat].hands[gs.curHand];
        for (int c = 1; c <= hand.cardCount && c <= kMaxHandCards; ++c) {
            record.playerCards.push_back(hand.handCards[c]);
        }
    }
    if (record.playerCards.size() == 1 && taken == 'H') {
        return std::nullopt;
    }
    record.dealerUp = gs.dealerUpCard;
    record.runningCount = gs.runningCount;
    record.cardsLeft = CardsLeftInShoe(gs.shoeSize, gs.nextCard, gs.settings.decks);
    record.row = row;
    record.advice = advice;
    record.taken = taken;
    return record;
}

void JudgeDecision(const GameState& gs, char taken, DecisionRecord& record)
{
    const PlayVerdict verdict = JudgePlayAt(gs, taken);
    record.advice = verdict.right.action;
    record.indexPlay = verdict.right.source == PlaySource::Deviation || verdict.error == TutorError::Index;
}

BetRecord BetAt(const GameState& gs, int seat, int64_t wager)
{
    BetRecord record;
    record.runningCount = gs.runningCount;
    record.advisedUnits = ComputerBetUnits(gs.strategy, LadderCountOf(gs));
    const int unit = seat >= 1 && seat <= kSeats ? gs.settings.betUnit[seat] : 0;
    record.unitsBet = UnitsOfWager(wager, unit);
    return record;
}

int HumanHandsOfRound(const GameState& gs)
{
    int hands = 0;
    for (int s = 1; s <= kSeats; ++s) {
        if (gs.settings.seatType[s] == SeatKind::Human) {
            hands += gs.seats[s].handCount;
        }
    }
    return hands;
}

PlayingDrillAnswer DrillAnswerRecord(const StrategyTables& tables, const DrillHand& hand, char given,
                                     DrillHandSource source)
{
    PlayingDrillAnswer record;
    record.row = TwoCardPlayRow(hand.playerCard1, hand.playerCard2);
    record.dealerUp = CardValue(hand.dealerCard);
    const std::string answer = JudgeDrillHand(tables, hand).answer;
    record.answer = answer.size() == 1 ? answer[0] : 0;
    record.given = given;
    switch (source) {
    case DrillHandSource::Deck:
        record.source = "deck";
        break;
    case DrillHandSource::Strategy:
        record.source = "strategy";
        break;
    case DrillHandSource::Mistakes:
        record.source = "mistakes";
        break;
    }
    return record;
}

} // namespace kelvane

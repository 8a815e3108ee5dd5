// Surrender and the blackjack payout at the table: when a hand may give up
// half its bet, what it costs, and the seats that play by the count.

#include "EngineTrace.h"
#include "TableFixture.h"
#include "strategy/DeviationsFile.h"
#include "table/TableDescription.h"

namespace kelvane::testing {
namespace {

// One human seat betting `bet` under the surrender rule, the shoe beginning
// with `cards` (seat, dealer's up card, seat, hole card, ...).
struct SurrenderTable : Table {
    SurrenderTable(SurrenderRule rule, std::vector<int16_t> cards, int bet = 10)
    {
        gs.trainerOptions.surrender = rule;
        Start(std::move(cards));
        EXPECT_TRUE(engine.ConfirmBet(bet));
    }
};

TEST(Surrender, IsRefusedWhereTheRulesDoNotOfferItAndNothingChanges)
{
    struct Case {
        const char* what;
        SurrenderRule rule;
        std::vector<int16_t> cards;
        std::vector<Action> before;
    };
    const Case cases[] = {
        {"no surrender at this table", SurrenderRule::None, {kTen, 9, 6, 7}, {}},
        {"after a split", SurrenderRule::Late, {8, 9, Diamonds(8), 7, 3, 4}, {Action::Split}},
        {"on a third card", SurrenderRule::Late, {kTen, 9, 2, 7, 3}, {Action::Hit}},
        {"early against a 9 is late: not after a hit", SurrenderRule::Early, {kTen, 9, 2, 7, 3}, {Action::Hit}},
    };
    for (const Case& c : cases) {
        SurrenderTable t(c.rule, c.cards);
        for (Action a : c.before) {
            ASSERT_TRUE(t.engine.Act(a)) << c.what;
        }
        ASSERT_EQ(t.engine.phase(), Phase::AwaitAction) << c.what;
        const double bankroll = t.seat(1).bankroll;
        const size_t steps = t.script().size();
        const Statistics before = t.gs.statistics;
        EXPECT_FALSE(t.engine.ActionAllowed(Action::Surrender)) << c.what;
        EXPECT_FALSE(t.engine.Act(Action::Surrender)) << c.what;
        EXPECT_FALSE(t.engine.PlayOn()) << c.what;
        EXPECT_EQ(t.engine.phase(), Phase::AwaitAction) << c.what;
        EXPECT_EQ(t.seat(1).bankroll, bankroll) << c.what;
        EXPECT_EQ(t.script().size(), steps) << c.what;
        EXPECT_EQ(t.gs.statistics.surrendered, before.surrendered) << c.what;
        EXPECT_EQ(t.seat(1).hands[t.gs.curHand].surrendered, 0) << c.what;
    }
}

TEST(Surrender, LateSurrenderGivesUpHalfTheBetAndIsCountedWithItsMoney)
{
    // 10,6 against a 9 (hole 7); bets of 10 and of an odd 25.
    for (const auto& [bet, left] : {std::pair{10, 995.0}, std::pair{25, 987.5}}) {
        SurrenderTable t(SurrenderRule::Late, {kTen, 9, 6, 7}, bet);
        ASSERT_EQ(t.engine.phase(), Phase::AwaitAction);
        EXPECT_TRUE(t.screen().actionBar.visible && t.screen().actionBar.surrender) << "the button is offered";
        ASSERT_TRUE(t.engine.Act(Action::Surrender));
        EXPECT_EQ(t.engine.phase(), Phase::RoundOver);
        EXPECT_EQ(t.seat(1).bankroll, left);
        EXPECT_EQ(t.seat(1).hands[1].surrendered, 1);
        EXPECT_EQ(t.gs.dealerCardNo, 2) << "no hand left in play: the dealer draws nothing";
        EXPECT_TRUE(InOrder(t.script(), {SetLabel{LabelId::PlayerHand, "16 Surrender", 517, 129, true},
                                         PlaySoundStep{Sound::Lose}}));
        const Statistics& stats = t.gs.statistics;
        EXPECT_EQ(stats.surrendered[1], 1);
        EXPECT_EQ(stats.surrenderedLoss[1], bet / 2.0);
        EXPECT_EQ(stats.outcomeCounts[1][kHandsLost], 1);
        EXPECT_EQ(stats.outcomeCounts[1][kSingleLost], 0);
        EXPECT_EQ(stats.countStats[1][2][CountBucket(0)], bet) << "the whole bet was at risk";
        EXPECT_EQ(t.seat(1).totalWagered, bet);
    }
}

TEST(Surrender, TheTablesDescriptionNamesTheSurrenderedHand)
{
    SurrenderTable t(SurrenderRule::Late, {kTen, 9, 6, 7});
    TableScreen screen;
    for (const Step& step : t.script()) {
        ApplyStepInPlace(screen, step);
    }
    const size_t shown = t.script().size();
    ASSERT_TRUE(t.engine.Act(Action::Surrender));
    // The table as it stands while the surrendered hand's result shows.
    bool named = false;
    for (size_t i = shown; i < t.script().size(); ++i) {
        ApplyStepInPlace(screen, t.script()[i]);
        const std::vector<TableRegion> regions = DescribeTable(screen, false);
        named = named || EnglishDescription(regions[4]) == "16 Surrender.";
    }
    EXPECT_TRUE(named);
}

TEST(Surrender, LateSurrenderComesAfterTheLookAndNotAgainstABlackjack)
{
    // 10,6 against a ten with an Ace in the hole: the hand loses its bet.
    SurrenderTable blackjack(SurrenderRule::Late, {kTen, kKing, 6, kAce});
    EXPECT_EQ(blackjack.engine.phase(), Phase::RoundOver);
    EXPECT_EQ(blackjack.seat(1).bankroll, 990);
    EXPECT_FALSE(blackjack.engine.Act(Action::Surrender));
    EXPECT_EQ(blackjack.gs.statistics.surrendered[1], 0);

    // Against an Ace: insurance first, then surrender once there is no blackjack.
    SurrenderTable ace(SurrenderRule::Late, {kTen, kAce, 6, 7});
    ASSERT_EQ(ace.engine.phase(), Phase::AwaitInsurance);
    EXPECT_FALSE(ace.engine.Act(Action::Surrender));
    ASSERT_TRUE(ace.engine.AnswerInsurance(false));
    ASSERT_TRUE(ace.engine.Act(Action::Surrender));
    EXPECT_EQ(ace.seat(1).bankroll, 995);
}

TEST(Surrender, EarlySurrenderAgainstATenOrAnAceComesBeforeTheLookAndInsurance)
{
    struct Case {
        const char* what;
        int16_t up;
        int16_t hole;
        bool surrender;
        Phase after;     // once answered
        double bankroll; // once the round is over (or at the decision after)
    };
    const Case cases[] = {
        {"a ten with a blackjack: half back", kKing, kAce, true, Phase::RoundOver, 995},
        {"a ten with a blackjack, played on: the bet lost", kKing, kAce, false, Phase::RoundOver, 990},
        {"a ten without one, played on", kKing, 7, false, Phase::AwaitAction, 1000},
        {"an Ace with a blackjack: half back, no insurance asked", kAce, kKing, true, Phase::RoundOver, 995},
        {"an Ace, played on: insurance comes next", kAce, 7, false, Phase::AwaitInsurance, 1000},
    };
    for (const Case& c : cases) {
        SurrenderTable t(SurrenderRule::Early, {kTen, c.up, 6, c.hole});
        ASSERT_EQ(t.engine.phase(), Phase::AwaitSurrender) << c.what;
        EXPECT_TRUE(t.engine.WaitingForHuman()) << c.what;
        EXPECT_EQ(t.gs.dealerResult, Message::Verbatim) << c.what << ": the dealer has not looked";
        EXPECT_FALSE(t.engine.Act(Action::Hit)) << c.what;
        EXPECT_FALSE(t.engine.AnswerInsurance(true)) << c.what;
        EXPECT_TRUE(t.engine.ActionAllowed(Action::Surrender)) << c.what;
        ASSERT_TRUE(c.surrender ? t.engine.Act(Action::Surrender) : t.engine.PlayOn()) << c.what;
        EXPECT_EQ(t.engine.phase(), c.after) << c.what;
        EXPECT_EQ(t.seat(1).bankroll, c.bankroll) << c.what;
        EXPECT_EQ(t.gs.statistics.surrendered[1], c.surrender ? 1 : 0) << c.what;
        if (c.after == Phase::AwaitAction) {
            EXPECT_FALSE(t.engine.ActionAllowed(Action::Surrender)) << c.what << ": declined before the look";
        }
    }
    // Against a 9 there is no look: early surrender is offered as late is.
    SurrenderTable nine(SurrenderRule::Early, {kTen, 9, 6, 7});
    ASSERT_EQ(nine.engine.phase(), Phase::AwaitAction);
    EXPECT_TRUE(nine.engine.ActionAllowed(Action::Surrender));
}

TEST(Surrender, BlackjackPaysThreeToTwoOrSixToFiveToTheCent)
{
    struct Case {
        BlackjackPayout pays;
        int bet;
        double bankroll;
    };
    const Case cases[] = {
        {BlackjackPayout::ThreeToTwo, 5, 1007.5},
        {BlackjackPayout::SixToFive, 5, 1006},
        {BlackjackPayout::SixToFive, 7, 1008.4},
        {BlackjackPayout::SixToFive, 13, 1015.6},
    };
    for (const Case& c : cases) {
        Table t;
        t.gs.trainerOptions.blackjackPays = c.pays;
        t.Start({kAce, 9, kKing, 7});
        ASSERT_TRUE(t.engine.ConfirmBet(c.bet));
        EXPECT_EQ(t.seat(1).bankroll, c.bankroll) << c.bet;
        EXPECT_EQ(t.gs.statistics.outcomeCounts[1][kBlackJack], 1) << c.bet;
    }
}

// Seat 1 a computer seat betting 10, the shoe beginning 10,6 against a ten.
struct ComputerSeatTable : Table {
    ComputerSeatTable() : Table({2, 0, 0}) { gs.trainerOptions.surrender = SurrenderRule::Late; }
};

TEST(Surrender, ComputerSeatsSurrenderTheStrategysSurrenderEntries)
{
    for (const SurrenderRule rule : {SurrenderRule::None, SurrenderRule::Late, SurrenderRule::Early}) {
        for (const bool entry : {false, true}) {
            ComputerSeatTable t;
            t.gs.trainerOptions.surrender = rule;
            if (entry) {
                t.gs.deviations.surrenders = {SurrenderEntry{HandKind::Hard, 16, 10}};
            }
            t.Start({kTen, kTen, 6, 7, 2, 2, 2});
            const bool surrenders = entry && rule != SurrenderRule::None;
            EXPECT_EQ(t.seat(1).hands[1].surrendered, surrenders ? 1 : 0) << int(rule) << entry;
            EXPECT_EQ(t.seat(1).hands[1].cardCount, surrenders ? 2 : 3) << int(rule) << entry;
            EXPECT_EQ(t.seat(1).bankroll, surrenders ? 995 : 1010) << "16 and a 2 beat 17" << int(rule) << entry;
        }
    }
}

TEST(Surrender, ASeatPlayingTheCountTakesItsIndexPlaysAndTheInsuranceIndex)
{
    // 16 against a ten: the play table hits; the deviation stands when it
    // holds. The count at the decision is -1 (10, 10, 6 seen).
    struct Case {
        int index;
        bool playsDeviations;
        int cards; // the seat's cards once played
    };
    const Case cases[] = {{-1, true, 2}, {0, true, 3}, {-1, false, 3}};
    for (const Case& c : cases) {
        ComputerSeatTable t;
        t.gs.trainerOptions.surrender = SurrenderRule::None;
        t.gs.seats[1].playsDeviations = c.playsDeviations;
        t.gs.deviations.plays = {Deviation{HandKind::Hard, 16, 10, CountDirection::AtOrAbove, c.index, 'S'}};
        t.Start({kTen, kTen, 6, 7, 2, 2});
        EXPECT_EQ(t.seat(1).hands[1].cardCount, c.cards) << c.index << c.playsDeviations;
        EXPECT_EQ(t.gs.statistics.indexPlays[1], c.cards == 2 ? 1 : 0) << c.index << c.playsDeviations;
    }
    // Insurance at or above the index, and never for a seat playing the table.
    for (const auto& [index, playsDeviations, taken] :
         {std::tuple{-1, true, true}, std::tuple{0, true, false}, std::tuple{-1, false, false}}) {
        ComputerSeatTable t;
        t.gs.seats[1].playsDeviations = playsDeviations;
        t.gs.deviations.insuranceIndex = index;
        t.Start({kTen, kAce, 7, kKing});
        EXPECT_EQ(t.seat(1).bankroll, taken ? 1000 : 990) << "17 loses to a blackjack; insurance pays 2 to 1";
        EXPECT_EQ(t.gs.statistics.indexPlays[1], taken ? 1 : 0);
    }
}

TEST(Surrender, ASeatPlayingTheCountSurrendersByItsSurrenderIndex)
{
    // 15 against a ten surrenders at 0 or more; the count after the deal is -1.
    for (const auto& [index, surrenders] : {std::pair{-1, true}, std::pair{0, false}}) {
        ComputerSeatTable t;
        t.gs.seats[1].playsDeviations = true;
        t.gs.deviations.plays = {Deviation{HandKind::Hard, 15, 10, CountDirection::AtOrAbove, index, 'R'}};
        t.gs.deviations.surrenders = {SurrenderEntry{HandKind::Hard, 15, 10}};
        t.Start({kTen, kTen, 5, 7, 2, 2});
        EXPECT_EQ(t.seat(1).hands[1].surrendered, surrenders ? 1 : 0) << index;
        EXPECT_EQ(t.gs.statistics.indexPlays[1], surrenders ? 1 : 0) << index;
    }
}

TEST(Surrender, ScriptedAndSilentEnginesPlaySurrenderAndSixToFiveAlike)
{
    // Computer seats: the play table, by the count, and by the count with
    // the deviations; the simulator's engine must play the very same game.
    for (const SurrenderRule rule : {SurrenderRule::Late, SurrenderRule::Early}) {
        Table scripted({2, 2, 2});
        scripted.gs.settings.betStrategy = {0, 0, 1, 1};
        scripted.gs.trainerOptions.surrender = rule;
        scripted.gs.trainerOptions.blackjackPays = BlackjackPayout::SixToFive;
        scripted.gs.deviations = DefaultDeviations(false);
        scripted.gs.seats[3].playsDeviations = true;
        GameState silentState = scripted.gs;
        SilentEngine silent(silentState);
        scripted.engine.StartGame();
        silent.StartGame();
        for (int round = 0; round < 5000; ++round) {
            scripted.engine.presenter().DropScript();
            scripted.engine.Continue();
            silent.Continue();
        }
        EXPECT_EQ(silentState.nextCard, scripted.gs.nextCard);
        EXPECT_EQ(silentState.runningCount, scripted.gs.runningCount);
        for (int s = 1; s <= 3; ++s) {
            EXPECT_EQ(silentState.seats[s].bankroll, scripted.gs.seats[s].bankroll);
            EXPECT_EQ(silentState.statistics.surrendered[s], scripted.gs.statistics.surrendered[s]);
            EXPECT_EQ(silentState.statistics.indexPlays[s], scripted.gs.statistics.indexPlays[s]);
            EXPECT_GT(scripted.gs.statistics.surrendered[s], 0) << "seat " << s << " surrendered";
        }
        EXPECT_EQ(scripted.gs.statistics.indexPlays[1] + scripted.gs.statistics.indexPlays[2], 0);
        EXPECT_GT(scripted.gs.statistics.indexPlays[3], 0);
    }
}

TEST(Surrender, HumanSeatsAnswerEarlySurrenderAtRandomWithoutLosingTheirWay)
{
    // Random answers (early surrender, playing on, actions refused before the
    // look) on tables of the referee's mixes, with the money in cents.
    for (const auto& [table, rule, pays] :
         {std::tuple{3, SurrenderRule::Late, BlackjackPayout::SixToFive},
          std::tuple{21, SurrenderRule::Early, BlackjackPayout::ThreeToTwo},
          std::tuple{40, SurrenderRule::Early, BlackjackPayout::SixToFive}}) {
        Lockstep<Engine> run(TableAt(table, 1), 500 + static_cast<uint64_t>(table));
        run.SetPayoutRules(rule, pays);
        EXPECT_EQ(run.Play(400), "") << table;
        EXPECT_GT(run.figures().calls, 400) << table;
    }
}

} // namespace
} // namespace kelvane::testing

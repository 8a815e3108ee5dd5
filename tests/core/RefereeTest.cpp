// The round engine against an independent referee (Referee.h): randomised
// rounds under every combination of house rules and seat mixes, human seats
// choosing random allowed actions. KELVANE_REFEREE_ROUNDS (rounds per
// combination) and KELVANE_REFEREE_SEED make a longer run (scripts/referee).

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <sstream>
#include <string>

#include "Referee.h"
#include "TableMixes.h"
#include "TableFixture.h"
#include "engine/Engine.h"
#include "strategy/StrategyFile.h"

namespace kelvane::referee {
using testing::Combination;
using testing::kCombinations;
using testing::TableMix;
namespace {

int64_t EnvNumber(const char* name, int64_t fallback)
{
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtoll(text, nullptr, 10) : fallback;
}

// Hands the human answers to the engine after checking that it waits for
// exactly that answer and offers exactly what the rules allow.
template <class E> class Driver : public Decisions {
public:
    Driver(E& engine, Referee& referee, uint64_t seed) : engine_(engine), referee_(referee), rng_(seed) {}

    int Bet(int seat) override
    {
        Expect(engine_.phase() == Phase::AwaitBet && gs().curSeat == seat, "a bet of seat", seat);
        const int wager = 1 + static_cast<int>(rng_() % 500);
        Expect(engine_.ConfirmBet(wager), "the bet accepted from seat", seat);
        referee_.Capture(gs());
        return wager;
    }

    bool Insure(int seat) override
    {
        Expect(engine_.phase() == Phase::AwaitInsurance && gs().curSeat == seat, "the insurance question to seat",
               seat);
        Expect(!engine_.Act(Action::Hit), "no action while insurance is asked, seat", seat);
        const bool take = rng_() % 2 == 0;
        Expect(engine_.AnswerInsurance(take), "the insurance answer of seat", seat);
        referee_.Capture(gs());
        return take;
    }

    char Act(int seat, int hand, const Allowed& allowed) override
    {
        const std::string where = "seat " + std::to_string(seat) + " hand " + std::to_string(hand);
        Expect(engine_.phase() == Phase::AwaitAction && gs().curSeat == seat && gs().curHand == hand,
               "an action at", seat, hand);
        referee_.Compare(gs(), "before an action of " + where);
        if (!engine_.ActionAllowed(Action::Hit) || !engine_.ActionAllowed(Action::Stand) ||
            engine_.ActionAllowed(Action::Double) != allowed.doubleDown || engine_.ActionAllowed(Action::Split) != allowed.split) {
            throw RefereeMismatch("round " + std::to_string(referee_.roundsPlayed() + 1) + ", " + where +
                                  ": engine offers H" + std::to_string(engine_.ActionAllowed(Action::Hit)) + " S" +
                                  std::to_string(engine_.ActionAllowed(Action::Stand)) + " D" +
                                  std::to_string(engine_.ActionAllowed(Action::Double)) + " P" +
                                  std::to_string(engine_.ActionAllowed(Action::Split)) + ", the rules allow D" +
                                  std::to_string(allowed.doubleDown) + " P" + std::to_string(allowed.split));
        }
        // A refused action changes nothing.
        if (!allowed.doubleDown) {
            Expect(!engine_.Act(Action::Double), "Double refused at", seat, hand);
        }
        if (!allowed.split) {
            Expect(!engine_.Act(Action::Split), "Split refused at", seat, hand);
        }
        std::string choices = "HS";
        choices += allowed.doubleDown ? "D" : "";
        choices += allowed.split ? "PP" : ""; // splits are rare: offer them more often
        const char letter = choices[rng_() % choices.size()];
        Expect(engine_.Act(static_cast<Action>(letter)), "an allowed action taken at", seat, hand);
        referee_.Capture(gs());
        return letter;
    }

private:
    const GameState& gs() const { return engine_.state(); }
    void Expect(bool ok, const char* what, int seat, int hand = 0) const
    {
        if (!ok) {
            throw RefereeMismatch("round " + std::to_string(referee_.roundsPlayed() + 1) + ": the engine does not " +
                                  "agree on " + what + " " + std::to_string(seat) +
                                  (hand != 0 ? " hand " + std::to_string(hand) : std::string()) + " (phase " +
                                  std::to_string(static_cast<int>(engine_.phase())) + ", seat " +
                                  std::to_string(engine_.state().curSeat) + ", hand " +
                                  std::to_string(engine_.state().curHand) + ")");
        }
    }

    E& engine_;
    Referee& referee_;
    std::mt19937_64 rng_;
};

struct RunFigures {
    int64_t rounds = 0;
    int64_t hands = 0;
    int64_t midRoundShuffles = 0;
};

// Plays `rounds` rounds of one combination; returns the failure, if any.
template <class E> std::string PlayCombination(int64_t i, uint64_t seed, int64_t rounds, RunFigures& figures)
{
    std::mt19937_64 rng(seed * 0x9e3779b97f4a7c15ULL + static_cast<uint64_t>(i));
    const TableMix table = Combination(i, rng);
    GameState gs;
    gs.settings = table.settings;
    gs.strategy = table.strategy;
    gs.trainerOptions.computerSeatsKeepHouseRules = table.seatsKeepRules;
    gs.fixedSeed = true;
    gs.random.Seed(rng());
    E engine(gs);
    Referee referee(table.settings, table.strategy, table.seatsKeepRules);
    Driver<E> driver(engine, referee, rng());
    try {
        for (int64_t r = 0; r < rounds; ++r) {
            if (r == 0) {
                engine.StartGame();
                referee.StartGame(gs);
            } else {
                engine.presenter().DropScript();
                engine.Continue();
                referee.Capture(gs);
            }
            referee.PlayRound(driver, gs);
            if (engine.phase() != Phase::RoundOver) {
                throw RefereeMismatch("round " + std::to_string(r + 1) + ": the referee's round is over, the engine's "
                                      "is not");
            }
        }
    } catch (const RefereeMismatch& mismatch) {
        return "seed " + std::to_string(seed) + ", " + table.name + ": " + mismatch.what();
    }
    figures.rounds += referee.roundsPlayed();
    figures.hands += referee.handsPlayed();
    figures.midRoundShuffles += referee.midRoundShuffles();
    return {};
}

TEST(Referee, HandTotals)
{
    struct Case {
        std::vector<int> cards;
        int total;
        bool soft;
    };
    const Case cases[] = {
        {{11, 6}, 17, true},     {{11, 6, 10}, 17, false}, {{11, 11}, 12, true},     {{11, 11, 9}, 21, true},
        {{11, 2, 11, 10}, 14, false}, {{10, 7, 5}, 22, false}, {{11, 10}, 21, true}, {{11, 11, 11, 11}, 14, true},
        {{8}, 8, false},
    };
    for (const Case& c : cases) {
        const Total t = HandTotal(c.cards);
        EXPECT_EQ(t.value, c.total) << ::testing::PrintToString(c.cards);
        EXPECT_EQ(t.soft, c.soft) << ::testing::PrintToString(c.cards);
    }
}

// The referee is only worth its checks if it notices a wrong engine.
TEST(Referee, NoticesAWrongBankrollCountOrShoePosition)
{
    for (int fault = 0; fault < 3; ++fault) {
        std::mt19937_64 rng(5);
        const TableMix table = Combination(42 * 128, rng); // computer seats only
        GameState gs;
        gs.settings = table.settings;
        gs.strategy = table.strategy;
        gs.fixedSeed = true;
        SilentEngine engine(gs);
        Referee referee(table.settings, table.strategy);
        Driver<SilentEngine> driver(engine, referee, 1);
        engine.StartGame();
        referee.StartGame(gs);
        referee.PlayRound(driver, gs);
        engine.Continue();
        referee.Capture(gs);
        if (fault == 0) {
            gs.seats[1].bankroll += 0.5;
        } else if (fault == 1) {
            ++gs.runningCount;
        } else {
            ++gs.nextCard;
        }
        EXPECT_THROW(referee.PlayRound(driver, gs), RefereeMismatch) << "fault " << fault;
    }
}

TEST(Referee, EveryRuleAndSeatMixSilentEngine)
{
    const int64_t rounds = EnvNumber("KELVANE_REFEREE_ROUNDS", 12);
    const auto seed = static_cast<uint64_t>(EnvNumber("KELVANE_REFEREE_SEED", 1));
    RunFigures figures;
    int failures = 0;
    for (int64_t i = 0; i < kCombinations && failures < 5; ++i) {
        const std::string failure = PlayCombination<SilentEngine>(i, seed, rounds, figures);
        if (!failure.empty()) {
            ADD_FAILURE() << failure;
            ++failures;
        }
    }
    std::printf("referee: %lld rounds, %lld hands, %lld mid-round reshuffles, seed %llu\n",
                static_cast<long long>(figures.rounds), static_cast<long long>(figures.hands),
                static_cast<long long>(figures.midRoundShuffles), static_cast<unsigned long long>(seed));
    EXPECT_GT(figures.midRoundShuffles, 0) << "the run should reach the end of a shoe in mid-round";
}

// The table's engine (with its presentation script) plays the same game.
TEST(Referee, EveryRuleWithTheScriptedEngine)
{
    const int64_t rounds = EnvNumber("KELVANE_REFEREE_ROUNDS", 12);
    const auto seed = static_cast<uint64_t>(EnvNumber("KELVANE_REFEREE_SEED", 1));
    RunFigures figures;
    int failures = 0;
    for (int64_t i = 0; i < kCombinations && failures < 5; i += 7) {
        const std::string failure = PlayCombination<Engine>(i, seed, rounds, figures);
        if (!failure.empty()) {
            ADD_FAILURE() << failure;
            ++failures;
        }
    }
    EXPECT_GT(figures.rounds, 0);
}

} // namespace
} // namespace kelvane::referee

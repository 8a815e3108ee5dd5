#pragma once

// Plays one table of rules and seats on one or more engines at once, with
// random human answers, random commands between and within rounds and random
// changes of the options between rounds. After every call into the engines it
// writes out what each engine did (its phase, the script steps it emitted and
// every field of its game: shoe, count, money, hands, statistics, error log)
// and requires the engines to agree; a digest of that text stands for the
// whole run.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

#include "TableMixes.h"
#include "engine/Engine.h"

namespace kelvane::testing {

inline std::ostream& operator<<(std::ostream& out, const SlotRef& slot)
{
    return out << int(slot.seat) << '.' << int(slot.hand) << '.' << int(slot.card);
}

// A message by its English words, not its place in the catalogue, so that new
// catalogue entries leave the recorded digests alone.
inline std::string TextOf(const Text& text) { return "'" + English(text) + "'"; }

// One script step as text, every field of it.
inline std::string StepText(const Step& step)
{
    std::ostringstream out;
    out.precision(17);
    std::visit(
        [&](const auto& s) {
            using S = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<S, SetCard>) {
                out << "card " << s.slot << ' ' << s.picture << ' ' << s.visible;
            } else if constexpr (std::is_same_v<S, SetDealerCard>) {
                out << "dealer " << s.index << ' ' << s.picture << ' ' << s.visible;
            } else if constexpr (std::is_same_v<S, SetLabel>) {
                out << "label " << int(s.id) << ' ' << TextOf(s.text) << ' ' << s.x << ' ' << s.y << ' ' << s.visible;
            } else if constexpr (std::is_same_v<S, SetChipSpot>) {
                out << "chips " << s.spot << ' ' << s.chipKind << ' ' << s.amount << ' ' << s.visible;
            } else if constexpr (std::is_same_v<S, SetPayoutSpot>) {
                out << "payout " << s.seat << ' ' << s.chipKind << ' ' << s.amount << ' ' << s.visible;
            } else if constexpr (std::is_same_v<S, SetTray>) {
                out << "tray " << s.width << ' ' << s.visible;
            } else if constexpr (std::is_same_v<S, SetPeek>) {
                out << "peek " << s.y << ' ' << s.visible;
            } else if constexpr (std::is_same_v<S, SetLamp>) {
                out << "lamp " << s.rgb;
            } else if constexpr (std::is_same_v<S, MovePointer>) {
                out << "pointer " << s.x << ' ' << s.y << ' ' << s.visible;
            } else if constexpr (std::is_same_v<S, SetBalloon>) {
                out << "balloon " << s.x << ' ' << TextOf(s.text) << ' ' << s.visible << ' ' << s.dissolveSeconds;
            } else if constexpr (std::is_same_v<S, SetActionBar>) {
                out << "bar " << s.visible << ' ' << s.x << ' ' << s.y << ' ' << s.hit << s.stand << s.doubleDown
                    << s.split;
                if (s.surrender) {
                    out << " surrender";
                }
            } else if constexpr (std::is_same_v<S, SetCaption>) {
                out << "caption " << s.decks << ' ' << s.count << ' ' << s.cardsLeft;
            } else if constexpr (std::is_same_v<S, ClearRound>) {
                out << "clear";
            } else if constexpr (std::is_same_v<S, PlaySoundStep>) {
                out << "sound " << static_cast<int>(s.id);
            } else if constexpr (std::is_same_v<S, Pause>) {
                out << "pause " << s.tenths;
            } else if constexpr (std::is_same_v<S, ChipFlight>) {
                out << "flight " << s.sprite << ' ' << s.fromX << ',' << s.fromY << ' ' << s.toX << ',' << s.toY << ' '
                    << s.steps << ' ' << s.frameMs << ' ' << s.amount;
            } else {
                static_assert(sizeof(S) == 0, "a step this text does not know");
            }
        },
        step);
    return out.str();
}

// Every field of the game that a round reads or writes.
inline std::string StateText(const GameState& gs)
{
    std::ostringstream out;
    out.precision(17);
    out << "shoe " << gs.shoeSize << ' ' << gs.nextCard << ' ' << gs.cutCardIndex << " count " << gs.runningCount
        << ' ' << gs.roundStartCount << ' ' << gs.roundStartNextCard << ' ' << gs.showCount << " shuffles "
        << gs.shuffles << " cards ";
    uint64_t cards = 0xcbf29ce484222325ULL;
    for (int i = 1; i <= gs.shoeSize; ++i) {
        cards = (cards ^ static_cast<uint16_t>(gs.shoe[i].cardId)) * 0x100000001b3ULL;
    }
    out << cards;
    Random random = gs.random;
    out << " random " << random.Next() << '\n';
    for (int s = 1; s <= kSeats; ++s) {
        const Seat& seat = gs.seats[s];
        out << "seat " << s << ' ' << seat.seatDone << ' ' << seat.bankroll << ' ' << seat.bet << ' '
            << seat.insuranceBet << ' ' << seat.handCount << ' ' << seat.softAces << ' ' << seat.hasSplit << ' '
            << seat.handsPlayed << ' ' << seat.totalWagered << " down " << seat.faceDownCardId[1] << ' '
            << seat.faceDownCardId[2];
        for (int h = 1; h <= kHandsPerSeat; ++h) {
            const Hand& hand = seat.hands[h];
            out << " | " << hand.cardCount << ' ' << hand.handTotal << ' ' << hand.doubled << ' ' << hand.doubleCardId
                << ':';
            for (int c = 1; c <= hand.cardCount && c <= kMaxHandCards; ++c) {
                out << ' ' << hand.handCards[c];
            }
        }
        out << '\n';
    }
    out << "dealer " << gs.dealerCardNo << ' ' << gs.holeCardId << ' ' << gs.dealerUpCard << ' ' << gs.dealerTotal
        << ' ' << gs.dealerSoftAces << ' ' << TextOf(Text(gs.dealerResult)) << ':';
    for (int c = 1; c <= gs.dealerCardNo && c <= kMaxDealerCards; ++c) {
        out << ' ' << gs.dealerCards[c];
    }
    out << "\ncursor " << gs.curSeat << ' ' << gs.curHand << ' ' << gs.curCardNo << " result " << gs.resultFactor
        << ' ' << TextOf(Text(gs.handResult)) << ' ' << static_cast<int>(gs.resultSound) << ' '
        << gs.resultSoundDelay << ' ' << gs.handWager << ' ' << gs.handWon << " mode "
        << static_cast<int>(gs.gameMode) << ' ' << gs.betConfirmed << ' ' << gs.bustCount << "\nslots";
    for (int s = 1; s <= kSeats; ++s) {
        for (int h = 1; h <= kHandsPerSeat; ++h) {
            for (int c = 1; c <= kCardSlots; ++c) {
                out << ' ' << gs.cardImage[s][h][c];
            }
        }
    }
    out << "\nstatistics";
    for (int s = 1; s <= kSeats; ++s) {
        for (const int64_t n : gs.statistics.outcomeCounts[s]) {
            out << ' ' << n;
        }
        for (int m = 1; m <= 3; ++m) {
            for (const int64_t n : gs.statistics.countStats[s][m]) {
                out << ' ' << n;
            }
        }
        const BankrollHistory& history = gs.statistics.bankrollHistory[s];
        out << " history " << history.hands() << ' ' << history.stride();
        uint64_t points = 0xcbf29ce484222325ULL;
        for (const auto& point : history.Points()) {
            points = (points ^ static_cast<uint64_t>(point.hand)) * 0x100000001b3ULL;
            points = (points ^ static_cast<uint64_t>(std::llround(point.bankroll * 2))) * 0x100000001b3ULL;
        }
        out << ' ' << points;
    }
    // The log only grows (or starts afresh): its length and newest lines.
    out << "\nerrors " << gs.bettingErrors << ' ' << gs.playingErrors << ' ' << gs.errorLog.size();
    for (size_t i = gs.errorLog.size() > 2 ? gs.errorLog.size() - 2 : 0; i < gs.errorLog.size(); ++i) {
        out << '\n' << TextOf(gs.errorLog[i]);
    }
    return out.str();
}

// 64-bit FNV-1a.
inline uint64_t Fnv(uint64_t hash, const std::string& text)
{
    for (const unsigned char c : text) {
        hash = (hash ^ c) * 0x100000001b3ULL;
    }
    return hash;
}
constexpr uint64_t kFnvStart = 0xcbf29ce484222325ULL;

// What a run covered, and its digest.
struct TraceFigures {
    int64_t rounds = 0;
    int64_t calls = 0; // calls into the engines, each compared
    int64_t steps = 0; // script steps, each compared
    uint64_t digest = kFnvStart;
};

template <class... Engines> class Lockstep {
public:
    // judged: whether the tutors may be switched on (the silent engine has
    // none; its tables keep them off).
    Lockstep(const TableMix& table, uint64_t seed, bool judged = true)
        : rng_(seed), sides_(std::make_unique<Side<Engines>>(table, seed)...), judged_(judged)
    {
        if (!judged_) {
            Change([](GameState& gs) { gs.settings.recordErrors = 0; });
        }
    }

    // Plays until `rounds` rounds have started; returns the first difference
    // between the engines (empty when they agree throughout).
    std::string Play(int64_t rounds)
    {
        try {
            while (figures_.rounds < rounds) {
                Turn();
            }
        } catch (const std::string& difference) {
            return difference;
        }
        return {};
    }

    const TraceFigures& figures() const { return figures_; }

    // The first engine's game.
    const GameState& firstGame() { return First().gs; }

    // Surrender and the blackjack payout on every engine, before play.
    void SetPayoutRules(SurrenderRule surrender, BlackjackPayout pays)
    {
        Change([=](GameState& gs) {
            gs.trainerOptions.surrender = surrender;
            gs.trainerOptions.blackjackPays = pays;
        });
        surrender_ = surrender != SurrenderRule::None;
    }

private:
    template <class E> struct Side {
        Side(const TableMix& table, uint64_t seed) : engine(gs)
        {
            gs.settings = table.settings;
            gs.strategy = table.strategy;
            gs.trainerOptions.computerSeatsKeepHouseRules = table.seatsKeepRules;
            gs.fixedSeed = true;
            gs.random.Seed(seed);
        }
        GameState gs;
        E engine;
    };

    // Calls `call` on every engine; the engines must answer alike.
    template <class F> auto Do(const char* what, F&& call)
    {
        auto answers = std::apply([&](auto&... side) { return std::make_tuple(Answer(call, side->engine)...); },
                                  sides_);
        std::apply(
            [&](const auto& first, const auto&... rest) {
                if (((rest != first) || ...)) {
                    throw Where(what) + ": the engines answer differently";
                }
            },
            answers);
        ++figures_.calls;
        Observe(what);
        return std::get<0>(answers);
    }
    template <class F, class E> static int Answer(F& call, E& engine)
    {
        if constexpr (std::is_void_v<decltype(call(engine))>) {
            call(engine);
            return 0;
        } else {
            return static_cast<int>(call(engine));
        }
    }

    // Each engine's phase, new script steps and game as text; all must agree.
    void Observe(const char* what)
    {
        std::vector<std::vector<std::string>> scripts;
        std::vector<std::string> states;
        std::apply(
            [&](auto&... side) {
                (
                    [&] {
                        std::vector<std::string> steps;
                        for (const Step& step : side->engine.presenter().TakeScript()) {
                            steps.push_back(StepText(step));
                        }
                        scripts.push_back(std::move(steps));
                        states.push_back("phase " + std::to_string(static_cast<int>(side->engine.phase())) + ' ' +
                                         std::to_string(side->engine.WaitingForHuman()) + '\n' + StateText(side->gs));
                    }(),
                    ...);
            },
            sides_);
        for (size_t e = 1; e < scripts.size(); ++e) {
            for (size_t i = 0; i < std::max(scripts[0].size(), scripts[e].size()); ++i) {
                const std::string a = i < scripts[0].size() ? scripts[0][i] : "(none)";
                const std::string b = i < scripts[e].size() ? scripts[e][i] : "(none)";
                if (a != b) {
                    throw Where(what) + ": script step " + std::to_string(i + 1) + " differs: " + a + " / " + b;
                }
            }
            if (states[e] != states[0]) {
                throw Where(what) + ": the games differ:\n" + states[0] + "\n---\n" + states[e];
            }
        }
        for (const std::string& step : scripts[0]) {
            figures_.digest = Fnv(figures_.digest, step);
        }
        figures_.steps += static_cast<int64_t>(scripts[0].size());
        figures_.digest = Fnv(figures_.digest, states[0]);
    }

    std::string Where(const char* what) const
    {
        return "round " + std::to_string(figures_.rounds) + ", call " + std::to_string(figures_.calls + 1) + " (" +
               what + ")";
    }

    auto& First() { return *std::get<0>(sides_); }

    // The same change of the game on every engine.
    template <class F> void Change(F&& change)
    {
        std::apply([&](auto&... side) { (change(side->gs), ...); }, sides_);
    }

    int Roll(int n) { return static_cast<int>(rng_() % static_cast<uint64_t>(n)); }

    void Turn()
    {
        const Phase phase = static_cast<Phase>(static_cast<int>(First().engine.phase()));
        const int roll = Roll(1000);
        if (phase == Phase::Idle) {
            Do("StartGame", [](auto& e) { e.StartGame(); });
            ++figures_.rounds;
            return;
        }
        if (roll < 20) {
            Do("ShowRecommendation", [b = roll % 2 == 0](auto& e) { e.ShowRecommendation(b); });
            return;
        }
        if (roll < 30) {
            Do("ToggleCount", [](auto& e) {
                e.ToggleCount();
                e.UpdateCaption();
            });
            return;
        }
        if (roll < 33) {
            Do("ShowBankrolls", [](auto& e) { e.ShowBankrolls(); });
            return;
        }
        switch (phase) {
        case Phase::RoundOver:
            if (roll < 40) {
                Do("NewGame", [](auto& e) { e.NewGame(); });
            } else if (roll < 50) {
                const int mix = Roll(64);
                Change([mix](GameState& gs) {
                    for (int s = 1, m = mix; s <= kSeats; ++s, m /= 4) {
                        gs.settings.seatType[s] =
                            m % 4 == 0 ? SeatKind::None : (m % 4 == 1 ? SeatKind::Human : SeatKind::Computer);
                        gs.settings.betStrategy[s] = static_cast<int16_t>(m % 4 == 3);
                    }
                });
                Do("ChangePlayers", [](auto& e) { e.ChangePlayers(); });
            } else if (roll < 90) {
                const int pick = Roll(8);
                Change([pick, judged = judged_](GameState& gs) {
                    Settings& s = gs.settings;
                    switch (pick) {
                    case 0: s.recordErrors = static_cast<int16_t>(judged && s.recordErrors == 0); break;
                    case 1: s.playingTutor = static_cast<int16_t>(1 - s.playingTutor); break;
                    case 2: s.bettingTutor = static_cast<int16_t>(1 - s.bettingTutor); break;
                    case 3: s.casinoSounds = static_cast<int16_t>(1 - s.casinoSounds); break;
                    case 4: s.actionSounds = static_cast<int16_t>(1 - s.actionSounds); break;
                    case 5: s.peekDevice = static_cast<int16_t>(1 - s.peekDevice); break;
                    case 6: gs.largeScreen = static_cast<int16_t>(1 - gs.largeScreen); break;
                    default: s.handsDown = static_cast<int16_t>(1 - s.handsDown); break;
                    }
                });
            } else if (roll < 92) {
                const bool on = Roll(4) != 0;
                std::apply([on](auto&... side) { (side->engine.presenter().SetOn(on), ...); }, sides_);
            }
            Do("Continue", [](auto& e) { e.Continue(); });
            ++figures_.rounds;
            return;
        case Phase::AwaitBet: {
            const int unit = First().gs.settings.betUnit[First().gs.curSeat];
            const int wager = Roll(2) == 0 ? 1 + Roll(500) : unit * (1 + Roll(10));
            Do("ConfirmBet", [wager](auto& e) { return e.ConfirmBet(wager); });
            return;
        }
        case Phase::AwaitInsurance:
            if (roll < 50) {
                Do("Act while insurance is asked", [](auto& e) { return e.Act(Action::Hit); });
            }
            Do("AnswerInsurance", [take = Roll(2) == 0](auto& e) { return e.AnswerInsurance(take); });
            return;
        case Phase::AwaitSurrender:
            if (roll < 40) {
                Do("Act before the look", [](auto& e) { return e.Act(Action::Hit); });
            }
            if (roll < 500) {
                Do("Surrender early", [](auto& e) { return e.Act(Action::Surrender); });
            } else {
                Do("PlayOn", [](auto& e) { return e.PlayOn(); });
            }
            return;
        case Phase::AwaitAction: {
            if (roll < 36) {
                Do("AbandonRound", [](auto& e) { e.AbandonRound(); });
                return;
            }
            // Surrender is tried only where the rules have it, so that the
            // recorded tables without it replay as recorded.
            static constexpr Action kActions[] = {Action::Hit,   Action::Stand,  Action::Double,   Action::Split,
                                                  Action::Split, Action::Double, Action::Surrender};
            const Action action = kActions[Roll(surrender_ ? 7 : 6)];
            Do("ActionAllowed", [action](auto& e) { return e.ActionAllowed(action); });
            Do("Act", [action](auto& e) { return e.Act(action); });
            return;
        }
        default:
            throw Where("a turn") + ": unknown phase";
        }
    }

    std::mt19937_64 rng_;
    std::tuple<std::unique_ptr<Side<Engines>>...> sides_;
    bool judged_ = true;
    bool surrender_ = false;
    TraceFigures figures_;
};

// The table of the referee's mixes at index i, as the engine checks play it.
inline TableMix TableAt(int64_t i, uint64_t seed)
{
    std::mt19937_64 rng(seed * 0x9e3779b97f4a7c15ULL + static_cast<uint64_t>(i));
    return Combination(i, rng);
}

// Two human seats and a computer seat betting by the count, tutors on.
inline TableMix LongRunTable()
{
    TableMix table = TableAt(3 * 128 + 5, 7);
    table.settings.seatType = {SeatKind::None, SeatKind::Human, SeatKind::Computer, SeatKind::Human};
    table.settings.betStrategy = {0, 0, 1, 0};
    table.settings.recordErrors = 1;
    table.settings.playingTutor = 1;
    table.settings.bettingTutor = 1;
    return table;
}

} // namespace kelvane::testing

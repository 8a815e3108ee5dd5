// The progress history against a temporary database: rounds stored and read
// back, a round cut short loses only itself, a corrupt file is set aside, the
// first schema version is brought up to date, the summaries and the Leitner
// boxes, and the writer queue in front of it all.

#include <gtest/gtest.h>

#include <poll.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>
#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "ChildProcess.h"
#include "progress/Leitner.h"
#include "progress/ProgressStore.h"
#include "progress/ProgressWriter.h"
#include "progress/SqliteDatabase.h"
#include "rules/BetJudgement.h"

namespace kelvane {
namespace {

using test_support::ReadBytes;
using test_support::RunInChild;
using test_support::RunUnprivileged;
using test_support::TempFolder;
using test_support::WriteBytes;

// Every time in these records is in milliseconds since the epoch.
constexpr int64_t kDay = 86'400'000;
// 20000 whole days, so the day groupings below start exactly here.
constexpr int64_t kDay1 = 20'000 * kDay; // a midnight UTC

// Builds a decision whose cards are 10 plus the row's second card only for hard 12 to 20 (row 16
// gives 10 and 6); other rows get 10 and 2, so callers needing true cards set them. The count and
// cards left are fixed, and an absent cost means the error was not priced.
DecisionRecord Decision(int row, int up, char advice, char taken, std::optional<double> cost = std::nullopt)
{
    DecisionRecord decision;
    decision.playerCards = {10, row >= 12 && row <= 20 ? row - 10 : 2};
    decision.dealerUp = up;
    decision.runningCount = -3;
    decision.cardsLeft = 250;
    decision.row = row;
    decision.advice = advice;
    decision.taken = taken;
    decision.costInBets = cost;
    return decision;
}

RoundRecord Round(std::vector<DecisionRecord> decisions, std::vector<BetRecord> bets, int64_t endedAt, int hands = 1)
{
    RoundRecord round;
    round.decisions = std::move(decisions);
    round.bets = std::move(bets);
    round.endedAt = endedAt;
    round.hands = hands;
    return round;
}

// A history of the first schema version with one session, round, decision,
// bet, counting drill run and Leitner box.
constexpr const char* kFirstSchemaHistory = R"sql(
CREATE TABLE sessions(id INTEGER PRIMARY KEY, started_at INTEGER NOT NULL, ended_at INTEGER,
    rules TEXT NOT NULL, strategy_file TEXT NOT NULL);
CREATE TABLE rounds(id INTEGER PRIMARY KEY, session_id INTEGER REFERENCES sessions(id),
    ended_at INTEGER NOT NULL, hands INTEGER NOT NULL);
CREATE INDEX rounds_by_session ON rounds(session_id);
CREATE TABLE decisions(id INTEGER PRIMARY KEY, round_id INTEGER NOT NULL REFERENCES rounds(id),
    player_cards TEXT NOT NULL, dealer_up INTEGER NOT NULL, running_count INTEGER NOT NULL,
    cards_left INTEGER NOT NULL, play_row INTEGER NOT NULL, advice TEXT NOT NULL, taken TEXT NOT NULL);
CREATE INDEX decisions_by_round ON decisions(round_id);
CREATE TABLE bets(id INTEGER PRIMARY KEY, round_id INTEGER NOT NULL REFERENCES rounds(id),
    running_count INTEGER NOT NULL, advised_units INTEGER NOT NULL, units_bet REAL NOT NULL);
CREATE INDEX bets_by_round ON bets(round_id);
CREATE TABLE counting_drill(id INTEGER PRIMARY KEY, session_id INTEGER, at INTEGER NOT NULL,
    decks INTEGER NOT NULL, ms INTEGER NOT NULL, right INTEGER, dealt_by_hand INTEGER NOT NULL);
CREATE TABLE playing_drill(id INTEGER PRIMARY KEY, session_id INTEGER, at INTEGER NOT NULL,
    play_row INTEGER NOT NULL, dealer_up INTEGER NOT NULL, answer TEXT NOT NULL, given TEXT NOT NULL,
    source TEXT NOT NULL);
CREATE TABLE leitner(play_row INTEGER NOT NULL, dealer_up INTEGER NOT NULL, box INTEGER NOT NULL,
    last_session INTEGER NOT NULL, PRIMARY KEY(play_row, dealer_up));
INSERT INTO sessions VALUES(1, 1000, 2000, '6 decks, S17', 'basic.stg');
INSERT INTO rounds VALUES(1, 1, 1500, 1);
INSERT INTO decisions VALUES(1, 1, '10,6', 10, 3, 200, 16, 'H', 'S');
INSERT INTO bets VALUES(1, 1, 3, 2, 1.0);
INSERT INTO counting_drill VALUES(1, 1, 1600, 2, 61000, 1, 0);
INSERT INTO leitner VALUES(16, 10, 1, 1);
PRAGMA user_version = 1;
)sql";

// Sorted so that a set-aside file comes just before its "-wal" companion, whose name is the same
// plus a suffix, and callers can index the pair.
std::vector<std::filesystem::path> SetAsideFiles(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("progress.sqlite.corrupt-")) {
            found.push_back(entry.path());
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

TEST(ProgressStore, ARoundIsStoredAndReadBackAfterReopening)
{
    TempFolder folder;
    const RoundRecord first = Round({Decision(16, 10, 'H', 'S', 0.08), Decision(11, 6, 'D', 'D')},
                                    {BetRecord{4, 2, 1.0}, BetRecord{4, 2, 2.0}}, kDay1 + 1000, 2);
    DecisionRecord split = Decision(36, 11, 'P', 'P');
    split.playerCards = {8, 8};
    const RoundRecord second = Round({split, Decision(12, 3, 'H', 'S')}, {BetRecord{-1, 1, 1.0}}, kDay1 + kDay + 5, 2);
    {
        ProgressStore store(folder.Path());
        ASSERT_TRUE(store.available());
        EXPECT_EQ(store.notice(), "");
        // The first session of an empty history gets id 1.
        EXPECT_EQ(store.BeginSession(SessionRecord{kDay1, "6 decks, S17, DAS, 3 hands", "basic.stg"}), 1);
        store.RecordRound(first);
        store.RecordRound(second);
        store.EndSession(kDay1 + kDay + 10);
    }
    ProgressStore store(folder.Path());
    ASSERT_TRUE(store.available());
    // The rounds come back equal field by field and in the order they were recorded.
    EXPECT_EQ(store.Rounds(), (std::vector<RoundRecord>{first, second}));

    const auto sessions = store.Sessions();
    ASSERT_EQ(sessions.size(), 1u);
    const PeriodSummary& s = sessions[0];
    EXPECT_EQ(s.sessionId, 1);
    EXPECT_EQ(s.start, kDay1);
    EXPECT_EQ(s.end, kDay1 + kDay + 10);
    EXPECT_EQ(s.rules, "6 decks, S17, DAS, 3 hands");
    EXPECT_EQ(s.strategyFile, "basic.stg");
    EXPECT_EQ(s.rounds, 2);
    // Hands are summed over the rounds: 2 plus 2.
    EXPECT_EQ(s.hands, 4);
    EXPECT_EQ(s.decisions, 4);
    // The two errors are 16 against 10 and 12 against 3, each advised H and stood.
    EXPECT_EQ(s.playingErrors, 2);
    // Only the 16 against 10 error carries a cost, so one error is priced and the cost is its
    // 0.08.
    EXPECT_EQ(s.pricedErrors, 1);
    EXPECT_DOUBLE_EQ(s.costInBets, 0.08);
    EXPECT_EQ(s.bets, 3);
    EXPECT_EQ(s.bettingErrors, 1); // 1 unit bet where the ladder says 2

    // The same rounds by the UTC day they ended on.
    const auto days = store.Days();
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0].start, kDay1);
    EXPECT_EQ(days[0].decisions, 2);
    EXPECT_EQ(days[0].playingErrors, 1);
    EXPECT_EQ(days[0].bettingErrors, 1);
    EXPECT_EQ(days[1].start, kDay1 + kDay);
    EXPECT_EQ(days[1].decisions, 2);
    EXPECT_EQ(days[1].bets, 1);

    // The file is kept in WAL mode with the current schema.
    SqliteDatabase db(folder.Path() / "progress.sqlite", SqliteDatabase::Mode::ReadOnly);
    // The current schema version is 5; the migration cases below expect the same number.
    EXPECT_EQ(db.QueryInt("PRAGMA user_version"), 5);
    auto mode = db.Prepare("PRAGMA journal_mode");
    ASSERT_TRUE(mode.Step());
    EXPECT_EQ(mode.Text(0), "wal");
}

// The history counts a bet wrong exactly when the betting tutor does: 25
// dollars on a 10-dollar unit (2.5 units) where the ladder says 3 is wrong
// in both, 35 dollars (3.5) where it says 4 is right in both.
TEST(ProgressStore, BetsAreJudgedAsTheBettingTutorJudgesThem)
{
    TempFolder folder;
    const std::vector<BetRecord> bets = {
        BetRecord{2, 3, 2.5}, BetRecord{3, 4, 3.5}, BetRecord{1, 2, 2.5}, BetRecord{1, 2, 1.5},
        BetRecord{0, 1, 0.5}, BetRecord{4, 3, 3.4}, BetRecord{4, 3, 2.6}, BetRecord{5, 4, 4.6},
    };
    ProgressStore store(folder.Path());
    ASSERT_TRUE(store.available());
    store.BeginSession(SessionRecord{kDay1, "6 decks", "basic.stg"});
    // One round holding every bet and no decisions, with one hand per bet.
    store.RecordRound(Round({}, bets, kDay1 + 1, static_cast<int>(bets.size())));
    int tutorErrors = 0;
    for (const BetRecord& bet : bets) {
        tutorErrors += BetIsWrong(bet.unitsBet, bet.advisedUnits) ? 1 : 0;
    }
    // Pinning the tutor's count at 3 keeps the comparison below from passing on two equal zeros.
    EXPECT_EQ(tutorErrors, 3);
    const auto sessions = store.Sessions();
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0].bets, static_cast<int>(bets.size()));
    EXPECT_EQ(sessions[0].bettingErrors, tutorErrors);
}

TEST(ProgressStore, ARoundThatFailsPartWayLeavesNoTrace)
{
    TempFolder folder;
    ProgressStore store(folder.Path());
    store.BeginSession(SessionRecord{kDay1, "r", "basic.stg"});
    // The first round, whole, which must survive the failure that follows.
    store.RecordRound(Round({Decision(16, 10, 'H', 'S')}, {BetRecord{0, 1, 1}}, kDay1 + 1));
    {
        // A bet the file refuses, after the round's decisions are written.
        SqliteDatabase other(folder.Path() / "progress.sqlite", SqliteDatabase::Mode::ReadWriteCreate);
        other.Exec("CREATE TRIGGER refuse BEFORE INSERT ON bets WHEN NEW.units_bet < 0 "
                   "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }
    // The error reaches the caller as SqliteError instead of being swallowed.
    EXPECT_THROW(
        store.RecordRound(Round({Decision(12, 2, 'H', 'S'), Decision(16, 10, 'H', 'H')}, {BetRecord{0, 1, -1}}, kDay1 + 2)),
        SqliteError);
    const auto rounds = store.Rounds();
    ASSERT_EQ(rounds.size(), 1u);
    EXPECT_EQ(rounds[0].endedAt, kDay1 + 1);
    // One decision, not three: the refused round's decisions were undone along with its bet.
    EXPECT_EQ(store.Sessions()[0].decisions, 1);
    // Neither the wrong 12 against 2 nor the right 16 against 10 moved a box.
    EXPECT_EQ(store.TopMistakes(), (std::vector<MistakeSummary>{MistakeSummary{{16, 10}, 1, 1}}));
    // A store that has had a write fail still records the next round.
    store.RecordRound(Round({Decision(13, 2, 'S', 'S')}, {BetRecord{0, 1, 1}}, kDay1 + 3));
    EXPECT_EQ(store.Rounds().size(), 2u); // and the store goes on
}

// A child records rounds of kDecisions decisions each without end and is
// killed with SIGKILL; every round found afterwards is whole.
TEST(ProgressStore, AKilledProgramLosesAtMostTheRoundInProgress)
{
    constexpr int kDecisions = 40;
    // Three runs, killed after different numbers of rounds: 20, 35 and 50.
    for (int attempt = 0; attempt < 3; ++attempt) {
        TempFolder folder;
        // The child writes one byte on this pipe once enough rounds are stored, so the parent
        // kills it mid-recording and not before.
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child never leaves this branch on its own; it records until it is killed.
        if (child == 0) {
            ::close(fds[0]);
            ProgressStore store(folder.Path());
            store.BeginSession(SessionRecord{kDay1, "r", "s"});
            for (int n = 0;; ++n) {
                std::vector<DecisionRecord> decisions;
                for (int d = 0; d < kDecisions; ++d) {
                    decisions.push_back(Decision(12 + d % 5, 2 + d % 10, 'H', d % 3 == 0 ? 'S' : 'H'));
                }
                // The bet's running count carries the round number, so the reader can see that no
                // round is missing or out of order.
                store.RecordRound(Round(decisions, {BetRecord{n, 1, 1}}, kDay1 + n));
                // The byte is written after RecordRound returns for round n, so rounds 0 to n are
                // already stored.
                if (n == 20 + attempt * 15) {
                    const char byte = 1;
                    // _exit leaves without running destructors or the test framework's handlers in
                    // the forked copy.
                    if (::write(fds[1], &byte, 1) != 1) {
                        ::_exit(3);
                    }
                }
            }
        }
        ::close(fds[1]);
        // Wait up to 20 seconds for the child's byte.
        pollfd ready{fds[0], POLLIN, 0};
        ASSERT_EQ(::poll(&ready, 1, 20000), 1) << "the child never wrote its rounds";
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        ProgressStore store(folder.Path());
        ASSERT_TRUE(store.available());
        EXPECT_EQ(store.notice(), "");
        const auto rounds = store.Rounds();
        // At least n plus 1 rounds, those recorded before the byte, must be found.
        EXPECT_GT(rounds.size(), static_cast<size_t>(20 + attempt * 15));
        for (size_t n = 0; n < rounds.size(); ++n) {
            // A round cut short by the kill leaves no partial decisions or bet behind.
            ASSERT_EQ(rounds[n].decisions.size(), static_cast<size_t>(kDecisions)) << "round " << n;
            ASSERT_EQ(rounds[n].bets.size(), 1u) << "round " << n;
            // Running counts 0, 1, 2 and on show the stored rounds form an unbroken prefix.
            EXPECT_EQ(rounds[n].bets[0].runningCount, static_cast<int>(n));
        }
    }
}

// Whatever makes the file unusable, it is kept whole under a new name (with
// its journal), a new history begins and the user is told once.
TEST(ProgressStore, AnUnreadableFileIsSetAsideAndAFreshOneMade)
{
    TempFolder source;
    {
        ProgressStore store(source.Path());
        store.BeginSession(SessionRecord{kDay1, "r", "s"});
        // 200 rounds make the file larger than three 4096-byte blocks, so there is room to damage
        // its middle.
        for (int n = 0; n < 200; ++n) {
            store.RecordRound(Round({Decision(16, 10, 'H', 'S')}, {BetRecord{0, 1, 1}}, kDay1 + n));
        }
    }
    std::string damaged = ReadBytes(source.Path() / "progress.sqlite");
    ASSERT_GT(damaged.size(), 3 * 4096u);
    // The first 4196 bytes, the file's header included, are kept, so the damage lies only in the
    // content beyond them.
    for (size_t i = 4096 + 100; i < 3 * 4096; ++i) {
        damaged[i] = static_cast<char>(0xA5);
    }
    // A well-formed SQLite file that has none of the history's tables.
    std::string foreign;
    {
        TempFolder other;
        {
            SqliteDatabase db(other.Path() / "x.db", SqliteDatabase::Mode::ReadWriteCreate);
            db.Exec("CREATE TABLE notes(text TEXT)");
        }
        foreign = ReadBytes(other.Path() / "x.db");
    }
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"garbage", std::string(5000, 'x')},
        {"a text file", "rules\r\n6 decks\r\n"},
        {"another program's database", foreign},
        {"a history with damaged pages", damaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        WriteBytes(folder.Path() / "progress.sqlite", c.bytes);
        // A journal that is no valid WAL; it must go aside with the file, not be replayed.
        WriteBytes(folder.Path() / "progress.sqlite-wal", "old journal");
        ProgressStore store(folder.Path());
        ASSERT_TRUE(store.available());
        const auto aside = SetAsideFiles(folder.Path());
        // The damaged file and its journal, sorted file first.
        ASSERT_EQ(aside.size(), 2u); // the file and its journal
        const std::string name = aside[0].filename().string();
        // The name carries a date and time stamp, so its length is fixed.
        EXPECT_EQ(name.size(), std::string("progress.sqlite.corrupt-YYYYMMDD-HHMMSS").size());
        // Set aside byte for byte; nothing was repaired or truncated.
        EXPECT_TRUE(ReadBytes(aside[0]) == c.bytes) << "the file set aside differs from the one there";
        EXPECT_EQ(aside[1].filename().string(), name + "-wal");
        EXPECT_EQ(ReadBytes(aside[1]), "old journal");
        // The notice names the file that was set aside so the user can find it.
        EXPECT_NE(English(store.notice()).find(name), std::string::npos) << store.notice();
        // The fresh history works.
        store.BeginSession(SessionRecord{kDay1, "r", "s"});
        store.RecordRound(Round({Decision(12, 3, 'H', 'H')}, {}, kDay1));
        EXPECT_EQ(store.Rounds().size(), 1u);
    }
}

TEST(ProgressStore, ASetAsideNameIsNeverReused)
{
    TempFolder folder;
    for (int n = 0; n < 3; ++n) {
        // Each file starts with a different 16-character text, "not a database" and its number, so
        // the three copies can be told apart.
        WriteBytes(folder.Path() / "progress.sqlite", "not a database " + std::to_string(n) + std::string(600, '.'));
        ProgressStore store(folder.Path());
        EXPECT_TRUE(store.available());
    }
    // Three in (most likely) the same second: three names, each file kept.
    const auto aside = SetAsideFiles(folder.Path());
    ASSERT_EQ(aside.size(), 3u);
    std::vector<std::string> contents;
    for (const auto& path : aside) {
        // Only the first 16 bytes are compared, and they are sorted because names stamped in the
        // same second give no order by content.
        contents.push_back(ReadBytes(path).substr(0, 16));
    }
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"not a database 0", "not a database 1", "not a database 2"}));
}

TEST(ProgressStore, AFileOfANewerVersionIsLeftAloneAndNoHistoryKept)
{
    TempFolder folder;
    {
        SqliteDatabase db(folder.Path() / "progress.sqlite", SqliteDatabase::Mode::ReadWriteCreate);
        // Version 9 is above the current 5.
        db.Exec("CREATE TABLE future(x); PRAGMA user_version = 9;");
    }
    const std::string before = ReadBytes(folder.Path() / "progress.sqlite");
    ProgressStore store(folder.Path());
    EXPECT_FALSE(store.available());
    EXPECT_NE(English(store.notice()).find("newer version"), std::string::npos) << store.notice();
    // A newer file is not treated as damaged, so nothing is set aside.
    EXPECT_TRUE(SetAsideFiles(folder.Path()).empty());
    EXPECT_TRUE(ReadBytes(folder.Path() / "progress.sqlite") == before) << "the newer file was changed";
}

TEST(ProgressStore, AReadOnlyFolderMeansNoHistoryAndOneNotice)
{
    // Run without root, whose rights would ignore the folder's permissions.
    RunUnprivileged([] {
        TempFolder folder;
        // Read and enter only, so no file can be made in the folder.
        std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        {
            ProgressStore store(folder.Path());
            EXPECT_FALSE(store.available());
            EXPECT_NE(English(store.notice()).find("read-only"), std::string::npos) << store.notice();
            // Calls on an unavailable store are accepted and have no effect.
            store.BeginSession(SessionRecord{kDay1, "r", "s"});
            store.RecordRound(Round({Decision(12, 3, 'H', 'S')}, {}, kDay1));
            EXPECT_TRUE(store.Rounds().empty());
            EXPECT_TRUE(store.Sessions().empty());
        }
        // Write permission is restored first so the folder can be checked and removed.
        std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all);
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "progress.sqlite"));
    });
}

TEST(ProgressStore, AFolderThatIsNotThereMeansNoHistory)
{
    TempFolder folder;
    ProgressStore store(folder.Path() / "missing");
    EXPECT_FALSE(store.available());
    EXPECT_FALSE(store.notice().empty());
    // Recording into a store with no folder does nothing and raises no error.
    store.RecordRound(Round({Decision(12, 3, 'H', 'S')}, {}, kDay1));
    EXPECT_TRUE(store.TopMistakes().empty());
}

// The first schema: no price of a decision, no estimation or true-count
// drills. Opening it adds them and keeps every old record.
TEST(ProgressStore, TheFirstSchemaVersionIsBroughtUpToDate)
{
    TempFolder folder;
    {
        SqliteDatabase db(folder.Path() / "progress.sqlite", SqliteDatabase::Mode::ReadWriteCreate);
        // Writes the version-1 tables and rows straight through SQLite.
        db.Exec(kFirstSchemaHistory);
    }
    ProgressStore store(folder.Path());
    ASSERT_TRUE(store.available());
    EXPECT_EQ(store.notice(), "");
    // The upgrade happens in place, with nothing set aside.
    EXPECT_TRUE(SetAsideFiles(folder.Path()).empty());

    const auto old = store.Rounds();
    ASSERT_EQ(old.size(), 1u);
    ASSERT_EQ(old[0].decisions.size(), 1u);
    EXPECT_EQ(old[0].decisions[0].playerCards, (std::vector<int>{10, 6}));
    EXPECT_EQ(old[0].decisions[0].taken, 'S');
    // Old decisions have no price, so the cost reads as absent.
    EXPECT_FALSE(old[0].decisions[0].costInBets);
    // Before any new session begins, the old file's session is the current one.
    EXPECT_EQ(store.CurrentSession(), 1);
    ASSERT_EQ(store.CountingDrillByDay().size(), 1u);
    // The old counting run's right answer survives the upgrade.
    EXPECT_EQ(store.CountingDrillByDay()[0].right, 1);

    store.BeginSession(SessionRecord{3000, "6 decks, S17", "basic.stg"});
    // The old Leitner row for 16 against 10, last seen in session 1, is due in the new session.
    EXPECT_EQ(store.DueSituations(), (std::vector<Situation>{{16, 10}})); // the old box is kept
    // Each record after this writes a column or table that version 1 lacked.
    store.RecordRound(Round({Decision(12, 2, 'H', 'S', 0.04)}, {}, 3500));
    store.RecordEstimation(EstimationAnswer{104, 6, 4.0, 4.0, 2000, 3600});
    store.RecordTrueCount(TrueCountAnswer{6, 3.0, 2, 2, 1500, 3700});
    const auto rounds = store.Rounds();
    ASSERT_EQ(rounds.size(), 2u);
    EXPECT_EQ(rounds[1].decisions[0].costInBets, 0.04);
    EXPECT_EQ(store.EstimationByDay().size(), 1u);
    EXPECT_EQ(store.TrueCountByDay().size(), 1u);
    SimulationRunRecord run;
    run.rounds = 1000;
    run.bestRamp = "-10:1 10:4";
    store.RecordSimulationRun(run);
    EXPECT_EQ(store.SimulationRuns().size(), 1u);
    store.RecordDeviationDrill(DeviationDrillAnswer{16, 10, 0, std::nullopt, 0, 'S', 'H', 1200, 3800});
    EXPECT_EQ(store.DeviationDrillByDay().size(), 1u);
    SqliteDatabase db(folder.Path() / "progress.sqlite", SqliteDatabase::Mode::ReadOnly);
    // The file now carries the current version.
    EXPECT_EQ(db.QueryInt("PRAGMA user_version"), 5);
}

// Decisions an index play decided are index errors when wrong, kept apart
// from the play table's errors; an old history's decisions (before the
// mark) all read as the play table's. Index plays leave the play table's
// Leitner boxes and mistakes alone.
TEST(ProgressStore, IndexErrorsAreCountedApartAndOldDecisionsReadAsBasic)
{
    TempFolder folder;
    {
        SqliteDatabase db(folder.Path() / "progress.sqlite", SqliteDatabase::Mode::ReadWriteCreate);
        db.Exec(kFirstSchemaHistory); // one wrong decision, 16 against 10
    }
    ProgressStore store(folder.Path());
    ASSERT_TRUE(store.available());
    store.BeginSession(SessionRecord{3000, "6 decks, S17", "basic.stg"});
    // An index play on 16 against 10; the first call below is wrong (S advised, H taken) and the
    // second right.
    auto index = [](char advice, char taken) {
        DecisionRecord d = Decision(16, 10, advice, taken);
        d.indexPlay = true;
        return d;
    };
    // A missed index, a right one and a basic error, on 12 against 2.
    store.RecordRound(Round({index('S', 'H'), index('S', 'S'), Decision(12, 2, 'H', 'S')}, {}, 3500));
    const auto sessions = store.Sessions();
    ASSERT_EQ(sessions.size(), 2u);
    // The old session keeps its one wrong decision as a play-table error, since old decisions lack
    // the index mark.
    EXPECT_EQ(sessions[0].playingErrors, 1);
    EXPECT_EQ(sessions[0].indexErrors, 0);
    EXPECT_EQ(sessions[1].decisions, 3);
    EXPECT_EQ(sessions[1].playingErrors, 1);
    // One error of each kind in the new session.
    EXPECT_EQ(sessions[1].indexErrors, 1);
    ASSERT_TRUE(sessions[1].playingAccuracy());
    // Accuracy counts both kinds of error: 3 decisions less 1 playing and 1 index error leave 1
    // right, 100 of 3.
    EXPECT_NEAR(*sessions[1].playingAccuracy(), 100.0 / 3, 1e-9);
    const auto rounds = store.Rounds();
    ASSERT_EQ(rounds.size(), 2u);
    EXPECT_FALSE(rounds[0].decisions[0].indexPlay);
    // The mark is stored with the new decisions and read back.
    EXPECT_TRUE(rounds[1].decisions[0].indexPlay);
    // 16 against 10 keeps the old box (due) and its one old mistake.
    const auto mistakes = store.TopMistakes(5);
    ASSERT_EQ(mistakes.size(), 2u);
    for (const MistakeSummary& m : mistakes) {
        EXPECT_EQ(m.wrong, 1);
        EXPECT_EQ(m.total, 1);
    }
}

// A run of the Simulation window reads back as it was written, every field,
// an empty trip included; the latest n come oldest first.
TEST(ProgressStore, SimulationRunsReadBackWhole)
{
    TempFolder folder;
    ProgressStore store(folder.Path());
    ASSERT_TRUE(store.available());
    // The record is built by position, with id 0 as its first field; the store assigns the id on
    // writing.
    SimulationRunRecord first{0,    1000,   "6 decks, S17, DAS, 3 hands", "basic.stg", "F-C", 2'000'000, true,
                              10,   120,    25000, 1,    12,  0.5,  0.0123, 0.0021, 1.732, 0.0009, 4.25, 0.5,
                              100., 1.5,    0.12,  "-10:1 0:1 1:2 2:4 10:12", 0.031, 2.9};
    // The second run differs in time, strategy file and interruption, and has no trip figures, so
    // that empty optional fields are read back too.
    SimulationRunRecord second = first;
    second.at = 2000;
    second.strategyFile = "hi-lo.stg";
    second.interrupted = false;
    second.tripHours.reset();
    second.tripRorPct.reset();
    second.tripRorStderrPct.reset();
    store.RecordSimulationRun(first);
    store.RecordSimulationRun(second);
    SimulationRunRecord third = second;
    third.at = 3000;
    store.RecordSimulationRun(third);

    // The latest two of three, oldest first.
    const auto runs = store.SimulationRuns(2);
    ASSERT_EQ(runs.size(), 2u);
    // Ids follow the order of recording, 1 to 3.
    second.id = 2;
    third.id = 3;
    EXPECT_EQ(runs[0], second);
    EXPECT_EQ(runs[1], third);
    first.id = 1;
    // With no count given, every run is returned, the first one at the front.
    EXPECT_EQ(store.SimulationRuns().front(), first);
}

TEST(ProgressStore, TopMistakesAndTheLeitnerBoxesAcrossSessions)
{
    TempFolder folder;
    ProgressStore store(folder.Path());
    store.BeginSession(SessionRecord{kDay1, "r", "s"}); // session 1
    store.RecordRound(Round({Decision(16, 10, 'H', 'S'), Decision(12, 3, 'H', 'S')}, {}, kDay1));
    store.RecordRound(Round({Decision(16, 10, 'H', 'S'), Decision(12, 3, 'H', 'H')}, {}, kDay1 + 1));
    store.RecordRound(Round({Decision(20, 6, 'S', 'S')}, {}, kDay1 + 2)); // right, never in a box
    // Drill answers count as mistakes and fill boxes just as played decisions do.
    store.RecordPlayingDrill(PlayingDrillAnswer{36, 11, 'P', 'H', "deck", kDay1 + 3});
    store.RecordPlayingDrill(PlayingDrillAnswer{36, 11, 'P', 'H', "deck", kDay1 + 4});
    store.RecordPlayingDrill(PlayingDrillAnswer{27, 10, 'H', 'S', "deck", kDay1 + 5});

    // Most wrong first; at equal counts the larger share wrong, then the
    // lower row.
    const std::vector<MistakeSummary> expected = {
        {{16, 10}, 2, 2}, {{36, 11}, 2, 2}, {{27, 10}, 1, 1}, {{12, 3}, 1, 2}};
    EXPECT_EQ(store.TopMistakes(), expected);
    // The count caps the list without changing its order.
    EXPECT_EQ(store.TopMistakes(2), (std::vector<MistakeSummary>(expected.begin(), expected.begin() + 2)));

    // Wrong in session 1: box 1 (12 against 3 went up to box 2 with the right
    // answer after it). Nothing is due in the session of the mistake.
    EXPECT_EQ(store.DueCount(), 0);
    store.BeginSession(SessionRecord{kDay1 + 10, "r", "s"}); // session 2
    // Every situation wrong in session 1 and left in box 1 is due now. The expected lists put box
    // 1 before box 2 and lower rows first within a box.
    EXPECT_EQ(store.DueSituations(), (std::vector<Situation>{{16, 10}, {27, 10}, {36, 11}}));
    store.RecordPlayingDrill(PlayingDrillAnswer{16, 10, 'H', 'H', "mistakes", kDay1 + 11}); // box 2
    store.RecordPlayingDrill(PlayingDrillAnswer{27, 10, 'H', 'S', "mistakes", kDay1 + 12}); // box 1 again
    store.BeginSession(SessionRecord{kDay1 + 20, "r", "s"}); // session 3
    // 12 against 3 (box 2 since session 1) and 8-8 (box 1) are due; 16
    // against 10 went to box 2 in session 2 and waits until session 4.
    EXPECT_EQ(store.DueSituations(), (std::vector<Situation>{{27, 10}, {36, 11}, {12, 3}}));
    // All four are due: the two in box 1, 16 against 10 (box 2 since session 2) and 12 against 3,
    // due since session 3 and not yet answered.
    store.BeginSession(SessionRecord{kDay1 + 30, "r", "s"}); // session 4
    EXPECT_EQ(store.DueCount(), 4);
}

TEST(ProgressStore, DrillSummariesByDay)
{
    TempFolder folder;
    ProgressStore store(folder.Path());
    // Decks, ms, right (nothing: not asked), dealt by hand, at. Only runs
    // dealt by hand and answered right tell the time it takes to count.
    store.RecordCountingDrill(CountingDrillRun{1, 20'000, true, true, kDay1 + 5});
    store.RecordCountingDrill(CountingDrillRun{1, 30'000, false, true, kDay1 + 6});
    store.RecordCountingDrill(CountingDrillRun{1, 40'000, std::nullopt, true, kDay1 + 7});
    store.RecordCountingDrill(CountingDrillRun{1, 5'000, true, false, kDay1 + 8});
    store.RecordCountingDrill(CountingDrillRun{1, 24'000, true, true, kDay1 + 9});
    // Same day but two decks, so it is summed in a row of its own.
    store.RecordCountingDrill(CountingDrillRun{2, 90'000, true, false, kDay1 + 10});
    // The next UTC day starts another row.
    store.RecordCountingDrill(CountingDrillRun{1, 10'000, true, true, kDay1 + kDay});
    const auto counting = store.CountingDrillByDay();
    ASSERT_EQ(counting.size(), 3u);
    EXPECT_EQ(counting[0].day, kDay1);
    EXPECT_EQ(counting[0].decks, 1);
    EXPECT_EQ(counting[0].runs, 5);
    EXPECT_EQ(counting[0].timedRuns, 2);
    EXPECT_DOUBLE_EQ(counting[0].averageMs, 22'000);
    EXPECT_EQ(counting[0].asked, 4);
    EXPECT_EQ(counting[0].right, 3);
    EXPECT_EQ(counting[1].decks, 2);
    EXPECT_EQ(counting[1].runs, 1);
    EXPECT_EQ(counting[1].timedRuns, 0);
    EXPECT_EQ(counting[2].day, kDay1 + kDay);
    EXPECT_EQ(counting[2].timedRuns, 1);
    EXPECT_DOUBLE_EQ(counting[2].averageMs, 10'000);

    // The third and fourth figures are the answer and the true figure that EstimationRight
    // compares; the second answer is half a deck off. The average time is (3000 + 5000) / 2.
    store.RecordEstimation(EstimationAnswer{52, 6, 5.0, 5.0, 3000, kDay1});
    store.RecordEstimation(EstimationAnswer{78, 6, 4.0, 4.5, 5000, kDay1 + 1}); // half a deck off
    const auto estimation = store.EstimationByDay();
    ASSERT_EQ(estimation.size(), 1u);
    EXPECT_EQ(estimation[0].answers, 2);
    EXPECT_EQ(estimation[0].right, 1);
    EXPECT_DOUBLE_EQ(estimation[0].averageMs, 4000);

    // The expected results follow the third and fourth figures: equal in the first and third
    // answers, unequal in the second, and the third answer falls on the next day.
    store.RecordTrueCount(TrueCountAnswer{9, 3.0, 3, 3, 1000, kDay1});
    store.RecordTrueCount(TrueCountAnswer{9, 3.0, 3, 2, 1000, kDay1});
    store.RecordTrueCount(TrueCountAnswer{-4, 2.0, -2, -2, 1000, kDay1 + kDay});
    const auto trueCount = store.TrueCountByDay();
    ASSERT_EQ(trueCount.size(), 2u);
    EXPECT_EQ(trueCount[0].right, 1);
    EXPECT_EQ(trueCount[1].right, 1);

    // An answer is right when the advised and the given play match; the two sources share one
    // day's row.
    store.RecordPlayingDrill(PlayingDrillAnswer{16, 10, 'H', 'H', "deck", kDay1});
    store.RecordPlayingDrill(PlayingDrillAnswer{16, 10, 'H', 'S', "strategy", kDay1});
    const auto playing = store.PlayingDrillByDay();
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_EQ(playing[0].answers, 2);
    EXPECT_EQ(playing[0].right, 1);
}

TEST(ProgressWriter, PostsAreWrittenInOrderAndReadsSeeThem)
{
    TempFolder folder;
    constexpr int kRounds = 300;
    double postMs = 0;
    {
        ProgressWriter writer(folder.Path());
        writer.Flush(); // opened on the writer's thread
        ASSERT_TRUE(writer.available());
        writer.BeginSession(SessionRecord{kDay1, "r", "s"});
        const auto start = std::chrono::steady_clock::now();
        for (int n = 0; n < kRounds; ++n) {
            // 16 against 10 is stood on every even n, so half of the 300 rounds hold one error;
            // the other two decisions are always right.
            writer.Post(Round({Decision(16, 10, 'H', n % 2 == 0 ? 'S' : 'H'), Decision(12, 3, 'H', 'H'),
                               Decision(11, 6, 'D', 'D', 0.0)},
                              {BetRecord{n, 1, 1}}, kDay1 + n));
        }
        // The average time one Post takes to hand a round over, not to write it.
        postMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / kRounds;
        writer.Post(PlayingDrillAnswer{36, 11, 'P', 'S', "deck", kDay1});
        std::vector<PeriodSummary> sessions;
        int mistakes = 0;
        // The query runs against the store and sees every post made before it.
        writer.Query([&](const ProgressStore& store) {
            sessions = store.Sessions();
            mistakes = static_cast<int>(store.TopMistakes().size());
        });
        ASSERT_EQ(sessions.size(), 1u);
        EXPECT_EQ(sessions[0].rounds, kRounds);
        EXPECT_EQ(sessions[0].playingErrors, kRounds / 2);
        // Two mistakes: 16 against 10 from the rounds and 8-8 against Ace from the drill.
        EXPECT_EQ(mistakes, 2);
        writer.BeginSession(SessionRecord{kDay1 + kRounds, "r", "s"});
        writer.Post(Round({Decision(12, 2, 'H', 'S')}, {}, kDay1 + kRounds + 1)); // written by the destructor
    }
    RecordProperty("post_ms_per_round", std::to_string(postMs));
    // Posting must take under a millisecond per round on average.
    EXPECT_LT(postMs, 1.0);

    ProgressStore store(folder.Path());
    const auto sessions = store.Sessions();
    ASSERT_EQ(sessions.size(), 2u);
    EXPECT_EQ(sessions[0].end, kDay1 + kRounds); // ended by the next session's start
    EXPECT_EQ(sessions[1].rounds, 1);
    const auto rounds = store.Rounds();
    // The 300 posted rounds plus the one written while the writer was destroyed.
    ASSERT_EQ(rounds.size(), static_cast<size_t>(kRounds + 1));
    for (int n = 0; n < kRounds; ++n) {
        // The writer keeps the order of the posts.
        ASSERT_EQ(rounds[n].bets[0].runningCount, n);
    }

    // The figure of a round's recording straight into the store.
    const auto start = std::chrono::steady_clock::now();
    for (int n = 0; n < 200; ++n) {
        store.RecordRound(Round({Decision(16, 10, 'H', 'S'), Decision(12, 3, 'H', 'H')}, {BetRecord{n, 1, 1}},
                                kDay1 + n));
    }
    const double recordMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / 200;
    RecordProperty("record_round_ms", std::to_string(recordMs));
    std::printf("posting a round: %.4f ms; writing a round: %.4f ms\n", postMs, recordMs);
}

TEST(ProgressWriter, WithoutAStoreEverythingIsAcceptedAndNothingKept)
{
    TempFolder folder;
    ProgressWriter writer(folder.Path() / "missing");
    writer.Flush();
    EXPECT_FALSE(writer.available());
    EXPECT_FALSE(writer.notice().empty());
    writer.BeginSession(SessionRecord{kDay1, "r", "s"});
    writer.Post(Round({Decision(12, 2, 'H', 'S')}, {}, kDay1));
    int read = -1;
    // The callback still runs, with a store that holds nothing, so read changes from -1 to 0.
    writer.Query([&](const ProgressStore& store) { read = static_cast<int>(store.Rounds().size()); });
    EXPECT_EQ(read, 0);
}

// A current history with one session and one round, made in folder.
void MakeHistory(const std::filesystem::path& folder)
{
    ProgressStore store(folder);
    store.BeginSession(SessionRecord{kDay1, "r", "s"});
    store.RecordRound(Round({Decision(16, 10, 'H', 'S')}, {BetRecord{0, 1, 1}}, kDay1 + 1));
}

// Something else where the history or its journal belongs is not opened (a
// pipe would block the opening for good) and not set aside: it is no
// damaged history.
TEST(ProgressStore, APipeADeviceOrAFolderInPlaceOfTheHistoryIsLeftAlone)
{
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        const char* name;
        void (*make)(const fs::path&);
        const char* told;
    };
    const Case cases[] = {
        {"a pipe", "progress.sqlite", [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); }, "not a regular file"},
        {"a device", "progress.sqlite", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         "not a regular file"},
        {"a folder", "progress.sqlite", [](const fs::path& p) { fs::create_directory(p); }, "it is a folder"},
        {"a pipe for the journal", "progress.sqlite-wal", [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); },
         "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        // For the journal case a real history is made first, so the only odd thing is the journal.
        if (std::string_view(c.name) != "progress.sqlite") {
            MakeHistory(folder.Path());
        }
        c.make(folder.Path() / c.name);
        // symlink_status does not follow the link, so the entry itself is recorded.
        const fs::file_type type = fs::symlink_status(folder.Path() / c.name).type();
        ASSERT_NE(type, fs::file_type::not_found);
        // In a child, so that a hang fails the test instead of stopping it.
        RunInChild(
            [&] {
                ProgressStore store(folder.Path());
                EXPECT_FALSE(store.available());
                EXPECT_NE(English(store.notice()).find(c.told), std::string::npos) << store.notice();
                EXPECT_NE(English(store.notice()).find(c.name), std::string::npos) << store.notice();
            },
            20);
        EXPECT_TRUE(SetAsideFiles(folder.Path()).empty());
        // The entry is neither removed nor replaced by something of another type.
        EXPECT_EQ(fs::symlink_status(folder.Path() / c.name).type(), type);
    }
}

// Another program's write lock: the store does not wait for it, each record
// meanwhile is lost and the first loss is told; the session begun meanwhile
// is written with the first record after the lock, which belongs to it.
TEST(ProgressStore, ALockOfAnotherProgramLosesOnlyWhatIsRecordedMeanwhile)
{
    TempFolder folder;
    ProgressStore store(folder.Path());
    store.BeginSession(SessionRecord{kDay1, "first", "s"});
    store.RecordRound(Round({Decision(16, 10, 'H', 'S')}, {}, kDay1 + 1));

    // A second connection to the same file; BEGIN IMMEDIATE takes the write lock and holds it.
    auto other = std::make_unique<SqliteDatabase>(folder.Path() / "progress.sqlite",
                                                  SqliteDatabase::Mode::ReadWriteCreate);
    other->Exec("BEGIN IMMEDIATE");
    const auto start = std::chrono::steady_clock::now();
    // Calls made while the lock is held fail with SqliteError instead of waiting.
    EXPECT_THROW(store.EndSession(kDay1 + kDay), SqliteError);
    // The session fails to be written now but is kept, to be written later.
    EXPECT_THROW(store.BeginSession(SessionRecord{kDay1 + kDay, "second", "s"}), SqliteError);
    std::vector<std::string> told;
    for (int n = 0; n < 3; ++n) {
        try {
            store.RecordRound(Round({Decision(12, 2, 'H', 'S')}, {}, kDay1 + kDay + n));
            ADD_FAILURE() << "a round was recorded through the lock";
        } catch (const SqliteError& error) {
            // The notice is given only for the first lost record; later losses return none.
            if (auto text = store.NoticeOfLostRecord(error)) {
                told.push_back(English(*text));
            }
        }
    }
    // Five failed calls in under two seconds show that none of them waits out a busy timeout.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("in use by another program"), std::string::npos) << told[0];

    other->Exec("ROLLBACK");
    other.reset();
    // The first record after the lock writes the pending session and then its round.
    store.RecordRound(Round({Decision(12, 3, 'H', 'S')}, {}, kDay1 + kDay + 10));
    const auto sessions = store.Sessions();
    ASSERT_EQ(sessions.size(), 2u);
    EXPECT_EQ(sessions[0].rules, "first");
    // The first session keeps its one round; the three lost rounds appear nowhere.
    EXPECT_EQ(sessions[0].rounds, 1);
    EXPECT_EQ(sessions[1].rules, "second");
    EXPECT_EQ(sessions[1].start, kDay1 + kDay);
    EXPECT_EQ(sessions[1].rounds, 1);
    // The pending session became the current one once written.
    EXPECT_EQ(store.CurrentSession(), sessions[1].sessionId);
    EXPECT_EQ(store.Rounds().size(), 2u);
    EXPECT_TRUE(SetAsideFiles(folder.Path()).empty());
}

// A full disk damages nothing. A good history of the first version, which
// cannot be brought up to date there, is left as it is and the user told
// why there is no history; a current one loses what cannot be written and
// the user hears of it once. As root the disk is a small tmpfs filled up
// (in a mount namespace of the child's own); otherwise a file size limit
// makes the writes fail the same way. Another program reading each history
// keeps its shared-memory file, as a second copy of the trainer would, so
// the writes that fail are those of the records.
TEST(ProgressStore, AFullDiskSetsNothingAsideAndIsToldOnce)
{
    namespace fs = std::filesystem;
    TempFolder folder;
    const fs::path disk = folder.Path() / "disk";
    fs::create_directory(disk);
    std::string firstVersion;
    std::string current;
    {
        TempFolder made;
        {
            SqliteDatabase db(made.Path() / "progress.sqlite", SqliteDatabase::Mode::ReadWriteCreate);
            // WAL mode is set before the schema, so the version-1 history is in the mode the store
            // uses.
            db.Exec("PRAGMA journal_mode = WAL");
            db.Exec(kFirstSchemaHistory);
        }
        firstVersion = ReadBytes(made.Path() / "progress.sqlite");
        // Only the file is removed, so MakeHistory makes a fresh current history in the same
        // folder.
        fs::remove(made.Path() / "progress.sqlite");
        MakeHistory(made.Path());
        current = ReadBytes(made.Path() / "progress.sqlite");
    }
    // Root gets a real full tmpfs; others a file size limit.
    const bool root = ::geteuid() == 0;
    const auto putFiles = [&] {
        fs::create_directory(disk / "old");
        fs::create_directory(disk / "new");
        WriteBytes(disk / "old" / "progress.sqlite", firstVersion);
        WriteBytes(disk / "new" / "progress.sqlite", current);
    };
    // Writes 4096-byte blocks until a write falls short, which leaves no free space on the small
    // disk.
    const auto fillDisk = [&disk] {
        std::FILE* filler = std::fopen((disk / "filler").c_str(), "wb");
        if (filler == nullptr) {
            return;
        }
        // Unbuffered, so each fwrite reaches the file at once and the short write shows.
        std::setvbuf(filler, nullptr, _IONBF, 0);
        const std::string block(4096, 'f');
        while (std::fwrite(block.data(), 1, block.size(), filler) == block.size()) {
        }
        std::fclose(filler);
    };
    // Left open for the child's life.
    const auto openReaders = [&disk] {
        for (const char* name : {"old", "new"}) {
            // Deliberately never deleted, so the reader keeps the file and its shared memory open.
            auto* reader = new SqliteDatabase(disk / name / "progress.sqlite", SqliteDatabase::Mode::ReadOnly);
            static_cast<void>(reader->QueryInt("SELECT count(*) FROM sqlite_master"));
        }
    };
    // Without root the files go straight into the folder; as root they are placed on the tmpfs
    // after it is mounted, inside the child's namespace.
    if (!root) {
        putFiles();
    }
    // The third argument prepares the child before the body runs, and its result tells whether
    // that preparation worked.
    RunInChild(
        [&] {
            {
                // The version-1 history cannot be brought up to date on the full disk, so the
                // store has no history.
                ProgressStore store(disk / "old");
                EXPECT_FALSE(store.available());
                EXPECT_NE(English(store.notice()).find("left as it is"), std::string::npos) << store.notice();
                EXPECT_EQ(English(store.notice()).find("set aside"), std::string::npos) << store.notice();
                if (root) {
                    EXPECT_NE(English(store.notice()).find("the disk is full"), std::string::npos) << store.notice();
                }
            }
            EXPECT_TRUE(SetAsideFiles(disk / "old").empty());
            EXPECT_TRUE(ReadBytes(disk / "old" / "progress.sqlite") == firstVersion) << "the old history was changed";

            // Filled by the callback on the writer's thread; read only after the writer is
            // destroyed.
            std::vector<std::string> told; // by the writer's thread, read after it is joined
            {
                ProgressWriter writer(disk / "new", [&told](const Text& text) { told.push_back(English(text)); });
                writer.BeginSession(SessionRecord{kDay1 + kDay, "r", "s"});
                for (int n = 0; n < 3; ++n) {
                    writer.Post(Round({Decision(12, 2, 'H', 'S')}, {BetRecord{0, 1, 1}}, kDay1 + kDay + n));
                }
                // Flush runs all three posts, so each one has failed before the count below.
                writer.Flush();
            }
            // Three lost rounds, one message.
            ASSERT_EQ(told.size(), 1u);
            EXPECT_EQ(told[0].find("set aside"), std::string::npos) << told[0];
            EXPECT_NE(told[0].find("Not recorded"), std::string::npos) << told[0];
            if (root) {
                EXPECT_NE(told[0].find("the disk is full"), std::string::npos) << told[0];
            }
            EXPECT_TRUE(SetAsideFiles(disk / "new").empty());
            // Nothing was written into the current history.
            EXPECT_TRUE(ReadBytes(disk / "new" / "progress.sqlite") == current) << "the history was changed";
        },
        60,
        [&] {
            if (root) {
                // A private mount namespace keeps the tmpfs out of the parent's view; the 256 KiB
                // size is what fillDisk fills.
                if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                    ::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=256k") != 0) {
                    std::perror("cannot mount a small disk");
                    return false;
                }
                putFiles();
                openReaders();
                fillDisk();
                return true;
            }
            openReaders();
            ::signal(SIGXFSZ, SIG_IGN);
            // No file the child writes may pass 4096 bytes, so writes that would grow the history
            // fail.
            const rlimit limit{4096, 4096};
            return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
        });
}

// A history that can be read but not written (the file or its journal is
// read-only) is left as it is; the user is told once, when it is opened or
// when the first record is lost. Run as a user root's power does not reach.
TEST(ProgressStore, AReadOnlyHistoryOrJournalIsLeftAsItIsAndToldOnce)
{
    RunUnprivileged([] {
        namespace fs = std::filesystem;
        struct Case {
            const char* what;
            bool firstVersion;
            const char* readOnly;
        };
        const Case cases[] = {
            {"a read-only history", false, "progress.sqlite"},
            {"a read-only history of the first version", true, "progress.sqlite"},
            {"a read-only journal", false, "progress.sqlite-wal"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            TempFolder folder;
            if (c.firstVersion) {
                SqliteDatabase db(folder.Path() / "progress.sqlite", SqliteDatabase::Mode::ReadWriteCreate);
                db.Exec("PRAGMA journal_mode = WAL");
                db.Exec(kFirstSchemaHistory);
            } else {
                MakeHistory(folder.Path());
            }
            // An empty journal stands in for one another program's run may leave behind, so there
            // is something to make read-only.
            if (!fs::exists(folder.Path() / c.readOnly)) {
                WriteBytes(folder.Path() / c.readOnly, ""); // as another program's run may leave it
            }
            // Owner read only; the folder itself stays writable.
            fs::permissions(folder.Path() / c.readOnly, fs::perms::owner_read);
            const std::string before = ReadBytes(folder.Path() / "progress.sqlite");
            {
                ProgressStore store(folder.Path());
                std::string all = English(store.notice());
                // The opening notice counts as the one telling if it was given.
                int told = all.empty() ? 0 : 1;
                for (int n = 0; n < 3; ++n) {
                    try {
                        store.RecordRound(Round({Decision(12, 2, 'H', 'S')}, {}, kDay1 + kDay + n));
                    } catch (const SqliteError& error) {
                        if (auto text = store.NoticeOfLostRecord(error)) {
                            ++told;
                            all += "\n" + English(*text);
                        }
                    }
                }
                // Exactly once across the opening and the three lost records.
                EXPECT_EQ(told, 1) << all;
                EXPECT_NE(all.find("read-only"), std::string::npos) << all;
                EXPECT_EQ(all.find("set aside"), std::string::npos) << all;
                if (!c.firstVersion) {
                    // A current history can still be read.
                    EXPECT_EQ(store.Rounds().size(), 1u); // what there is is still shown
                }
            }
            EXPECT_TRUE(SetAsideFiles(folder.Path()).empty());
            EXPECT_TRUE(ReadBytes(folder.Path() / "progress.sqlite") == before) << "the history was changed";
            // Write permission comes back before the next case.
            fs::permissions(folder.Path() / c.readOnly, fs::perms::owner_read | fs::perms::owner_write);
        }
    });
}

TEST(ProgressWriter, OpensTheHistoryOnItsOwnThread)
{
    TempFolder folder;
    // Not a database, so opening it sets it aside and gives a notice.
    WriteBytes(folder.Path() / "progress.sqlite", "not a database" + std::string(600, '.'));
    // The callback runs on the writer's thread, so what it stores is read under the lock.
    std::mutex mutex;
    std::thread::id toldOn;
    std::string told;
    ProgressWriter writer(folder.Path(), [&](const Text& text) {
        const std::lock_guard lock(mutex);
        toldOn = std::this_thread::get_id();
        told = English(text);
    });
    // Flush returns only after the opening, so the callback has run.
    writer.Flush();
    EXPECT_TRUE(writer.available());
    const std::lock_guard lock(mutex);
    EXPECT_NE(toldOn, std::thread::id{});
    // The notice came from a thread other than the test's own.
    EXPECT_NE(toldOn, std::this_thread::get_id());
    // The callback received the same text that notice() gives.
    EXPECT_EQ(told, English(writer.notice()));
    EXPECT_NE(told.find("set aside"), std::string::npos) << told;
}

// Another process holds the write lock while rounds are posted: they are
// lost, told once, and the round after the lock is filed in the session
// begun during it.
TEST(ProgressWriter, ALockOfAnotherProcessIsToldOnce)
{
    TempFolder folder;
    MakeHistory(folder.Path());
    // The child reports on one pipe that it holds the lock and waits on the other for leave to
    // end.
    int locked[2];
    int release[2];
    ASSERT_EQ(::pipe(locked), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child holds BEGIN IMMEDIATE and exits without committing, which ends its lock.
    if (child == 0) {
        SqliteDatabase db(folder.Path() / "progress.sqlite", SqliteDatabase::Mode::ReadWriteCreate);
        db.Exec("BEGIN IMMEDIATE");
        char byte = 1;
        if (::write(locked[1], &byte, 1) != 1 || ::read(release[0], &byte, 1) != 1) {
            ::_exit(3);
        }
        ::_exit(0);
    }
    pollfd ready{locked[0], POLLIN, 0};
    // Posts are made only once the other process holds the lock.
    ASSERT_EQ(::poll(&ready, 1, 20000), 1) << "the other process never took the lock";

    std::mutex mutex;
    std::vector<std::string> told;
    ProgressWriter writer(folder.Path(), [&](const Text& text) {
        const std::lock_guard lock(mutex);
        told.push_back(English(text));
    });
    // A session begun while the file is locked.
    writer.BeginSession(SessionRecord{kDay1 + kDay, "second", "s"});
    for (int n = 0; n < 3; ++n) {
        writer.Post(Round({Decision(12, 2, 'H', 'S')}, {}, kDay1 + kDay + n));
    }
    // All three posts are tried while the lock is still held.
    writer.Flush();
    const char byte = 1;
    ASSERT_EQ(::write(release[1], &byte, 1), 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    for (int fd : {locked[0], locked[1], release[0], release[1]}) {
        ::close(fd);
    }
    // The first post after the lock writes the pending session together with this round.
    writer.Post(Round({Decision(13, 2, 'S', 'S')}, {}, kDay1 + kDay + 10));
    std::vector<PeriodSummary> sessions;
    // The query runs after that post, so it sees its round.
    writer.Query([&sessions](const ProgressStore& store) { sessions = store.Sessions(); });
    {
        const std::lock_guard lock(mutex);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told[0].find("in use by another program"), std::string::npos) << told[0];
    }
    ASSERT_EQ(sessions.size(), 2u);
    // The history's first session keeps its one round; the second holds only the round posted
    // after the lock, the three lost ones absent.
    EXPECT_EQ(sessions[0].rounds, 1);
    EXPECT_EQ(sessions[1].rules, "second");
    EXPECT_EQ(sessions[1].rounds, 1);
}

} // namespace
} // namespace kelvane

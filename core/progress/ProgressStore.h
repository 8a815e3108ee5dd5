#pragma once

#include <cstdint>
#include <filesystem>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "progress/ProgressRecords.h"
#include "text/Messages.h"

namespace kelvane {

class SqliteDatabase;

inline constexpr std::string_view kProgressFileName = "progress.sqlite";

// The progress history: sessions, the human seats' decisions and bets, the
// drills' answers, and the Leitner boxes of the situations played wrong, in
// "progress.sqlite" in the data folder. Every Record call is one
// transaction, so a killed program loses at most the record being written.
//
// A file that is damaged (not a database, another program's database, pages
// that fail the check) is set aside as "progress.sqlite.corrupt-YYYYMMDD-
// HHMMSS" (with its -wal and -shm files; never deleted nor overwritten) and
// a fresh one is made. Any other trouble (a lock, a full disk, a read-only
// file, a device or a pipe in its place) leaves the file as it is. When no
// database can be used the store is unavailable: every Record call does
// nothing and every read answers nothing.
//
// Not thread-safe: use one store from one thread at a time (ProgressWriter
// gives the table a queue in front of it).
class ProgressStore {
public:
    // busyWaitMs: how long a statement waits for another program's lock on
    // the file before it fails (0: at once).
    explicit ProgressStore(const std::filesystem::path& folder, int busyWaitMs = 0);
    ~ProgressStore();
    ProgressStore(const ProgressStore&) = delete;
    ProgressStore& operator=(const ProgressStore&) = delete;

    // False: the program runs without history.
    [[nodiscard]] bool available() const { return db_ != nullptr; }
    // The one thing to tell the user about the opening, or empty: the
    // damaged file set aside and under what name, why there is no history,
    // or that the file can be read but not written.
    [[nodiscard]] const Text& notice() const { return notice_; }
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

    // What to tell the user about a record that failed with this error (it
    // is lost): a text the first time for each kind of trouble (a lock, a
    // read-only file or journal, a full disk, anything else), then nothing.
    [[nodiscard]] std::optional<Text> NoticeOfLostRecord(const std::exception& error);
    void SetBusyWait(int ms);

    // Begins a session (ending none: call EndSession first); answers its
    // number, 0 when unavailable or when it could not be written (then it
    // is written with the first record that can be, and throws). Rounds and
    // drill answers recorded after it belong to it.
    int64_t BeginSession(const SessionRecord& session);
    // Ends the current session, if any.
    void EndSession(int64_t endedAt);

    // One transaction. A decision whose action differs from the advice sends
    // its situation to Leitner box 1; a right one moves a situation already
    // in the boxes up one.
    void RecordRound(const RoundRecord& round);
    void RecordCountingDrill(const CountingDrillRun& run);
    // Moves the situation's Leitner box as a table decision does.
    void RecordPlayingDrill(const PlayingDrillAnswer& answer);
    void RecordEstimation(const EstimationAnswer& answer);
    void RecordTrueCount(const TrueCountAnswer& answer);
    // Moves the situation's Leitner box (the insurance question's too) as a
    // table decision does.
    void RecordDeviationDrill(const DeviationDrillAnswer& answer);
    // A run of the Simulation window (belonging to no session).
    void RecordSimulationRun(const SimulationRunRecord& run);

    // Reads, oldest first.
    [[nodiscard]] std::vector<PeriodSummary> Sessions() const;
    [[nodiscard]] std::vector<PeriodSummary> Days() const;
    // By day, then by deck count.
    [[nodiscard]] std::vector<DrillSummary> CountingDrillByDay() const;
    [[nodiscard]] std::vector<AnswerSummary> PlayingDrillByDay() const;
    [[nodiscard]] std::vector<AnswerSummary> EstimationByDay() const;
    [[nodiscard]] std::vector<AnswerSummary> TrueCountByDay() const;
    [[nodiscard]] std::vector<AnswerSummary> DeviationDrillByDay() const;
    // The deviations drill's answers, oldest first (for checks and exports).
    [[nodiscard]] std::vector<DeviationDrillAnswer> DeviationDrillAnswers() const;
    // The situations played wrong most often (table and playing drill
    // together), most wrong first; ties by the larger share wrong, then by
    // situation.
    [[nodiscard]] std::vector<MistakeSummary> TopMistakes(int n = 10) const;
    // The latest n runs of the Simulation window, oldest first.
    [[nodiscard]] std::vector<SimulationRunRecord> SimulationRuns(int n = 20) const;
    // The situations in the Leitner boxes that are due in the current
    // session (the latest one begun), lowest box first.
    [[nodiscard]] std::vector<Situation> DueSituations() const;
    [[nodiscard]] int DueCount() const;
    // The decisions of the rounds recorded, oldest first (for checks and
    // exports).
    [[nodiscard]] std::vector<RoundRecord> Rounds() const;
    // The number of the current session: the latest begun, 0 when none.
    [[nodiscard]] int64_t CurrentSession() const { return session_; }

private:
    void Open(int busyWaitMs);
    void MoveLeitnerBox(Situation situation, bool right, int64_t session);
    // Inside a transaction: writes the session begun but not yet written,
    // if any, and answers the session the record belongs to (0: none).
    int64_t SessionOfRecord();
    // After the transaction's commit.
    void RecordCommitted();

    std::filesystem::path path_;
    std::unique_ptr<SqliteDatabase> db_;
    Text notice_;
    int64_t session_ = 0;
    bool sessionOpen_ = false;
    // A session begun while the file could not be written.
    std::optional<SessionRecord> unwrittenSession_;
    int64_t writtenSession_ = 0; // written in the transaction under way
    uint32_t told_ = 0;          // the kinds of trouble told, one bit each
};

} // namespace kelvane

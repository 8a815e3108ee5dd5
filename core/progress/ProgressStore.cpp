#include "progress/ProgressStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <cerrno>
#include <map>
#include <sstream>
#include <system_error>

#include "drills/DeviationDrill.h"
#include "progress/Leitner.h"
#include "progress/SqliteDatabase.h"
#include "rules/BetJudgement.h"
#include "files/SafePath.h"

namespace kelvane {

namespace {

constexpr int64_t kMsPerDay = 86'400'000;

// The schema's version, kept in PRAGMA user_version. Version 1 kept
// sessions, rounds, decisions without their price, bets, the counting and
// playing drills and the Leitner boxes; version 2 adds the price of a
// decision and the estimation and true-count drills; version 3 adds the
// Simulation window's runs; version 4 the deviations drill; version 5 marks
// the decisions an index play decided (their errors are index errors;
// older decisions were all judged by the play table).
constexpr int kSchemaVersion = 5;

constexpr std::string_view kSchemaVersion1 = R"sql(
CREATE TABLE sessions(
    id INTEGER PRIMARY KEY,
    started_at INTEGER NOT NULL,
    ended_at INTEGER,
    rules TEXT NOT NULL,
    strategy_file TEXT NOT NULL);
CREATE TABLE rounds(
    id INTEGER PRIMARY KEY,
    session_id INTEGER REFERENCES sessions(id),
    ended_at INTEGER NOT NULL,
    hands INTEGER NOT NULL);
CREATE INDEX rounds_by_session ON rounds(session_id);
CREATE TABLE decisions(
    id INTEGER PRIMARY KEY,
    round_id INTEGER NOT NULL REFERENCES rounds(id),
    player_cards TEXT NOT NULL,
    dealer_up INTEGER NOT NULL,
    running_count INTEGER NOT NULL,
    cards_left INTEGER NOT NULL,
    play_row INTEGER NOT NULL,
    advice TEXT NOT NULL,
    taken TEXT NOT NULL);
CREATE INDEX decisions_by_round ON decisions(round_id);
CREATE TABLE bets(
    id INTEGER PRIMARY KEY,
    round_id INTEGER NOT NULL REFERENCES rounds(id),
    running_count INTEGER NOT NULL,
    advised_units INTEGER NOT NULL,
    units_bet REAL NOT NULL);
CREATE INDEX bets_by_round ON bets(round_id);
CREATE TABLE counting_drill(
    id INTEGER PRIMARY KEY,
    session_id INTEGER,
    at INTEGER NOT NULL,
    decks INTEGER NOT NULL,
    ms INTEGER NOT NULL,
    right INTEGER,
    dealt_by_hand INTEGER NOT NULL);
CREATE TABLE playing_drill(
    id INTEGER PRIMARY KEY,
    session_id INTEGER,
    at INTEGER NOT NULL,
    play_row INTEGER NOT NULL,
    dealer_up INTEGER NOT NULL,
    answer TEXT NOT NULL,
    given TEXT NOT NULL,
    source TEXT NOT NULL);
CREATE TABLE leitner(
    play_row INTEGER NOT NULL,
    dealer_up INTEGER NOT NULL,
    box INTEGER NOT NULL,
    last_session INTEGER NOT NULL,
    PRIMARY KEY(play_row, dealer_up));
PRAGMA user_version = 1;
)sql";

constexpr std::string_view kVersion1To2 = R"sql(
ALTER TABLE decisions ADD COLUMN cost_in_bets REAL;
CREATE TABLE estimation_drill(
    id INTEGER PRIMARY KEY,
    session_id INTEGER,
    at INTEGER NOT NULL,
    cards_in_tray INTEGER NOT NULL,
    decks INTEGER NOT NULL,
    answered REAL NOT NULL,
    decks_left REAL NOT NULL,
    ms INTEGER NOT NULL,
    right INTEGER NOT NULL);
CREATE TABLE true_count_drill(
    id INTEGER PRIMARY KEY,
    session_id INTEGER,
    at INTEGER NOT NULL,
    running_count INTEGER NOT NULL,
    decks_left REAL NOT NULL,
    expected INTEGER NOT NULL,
    answered INTEGER NOT NULL,
    ms INTEGER NOT NULL);
PRAGMA user_version = 2;
)sql";

constexpr std::string_view kVersion2To3 = R"sql(
CREATE TABLE simulation_runs(
    id INTEGER PRIMARY KEY,
    at INTEGER NOT NULL,
    rules TEXT NOT NULL,
    strategy_file TEXT NOT NULL,
    seats TEXT NOT NULL,
    rounds INTEGER NOT NULL,
    interrupted INTEGER NOT NULL,
    unit_dollars REAL NOT NULL,
    rounds_per_hour REAL NOT NULL,
    bankroll_dollars REAL NOT NULL,
    min_bet_units REAL NOT NULL,
    max_bet_units REAL NOT NULL,
    kelly REAL NOT NULL,
    ev_per_round_units REAL NOT NULL,
    ev_stderr_units REAL NOT NULL,
    sd_per_round_units REAL NOT NULL,
    sd_stderr_units REAL NOT NULL,
    ror_pct REAL NOT NULL,
    ror_stderr_pct REAL NOT NULL,
    trip_hours REAL,
    trip_ror_pct REAL,
    trip_ror_stderr_pct REAL,
    best_ramp TEXT NOT NULL,
    best_ev_per_round_units REAL NOT NULL,
    best_sd_per_round_units REAL NOT NULL);
PRAGMA user_version = 3;
)sql";

constexpr std::string_view kVersion3To4 = R"sql(
CREATE TABLE deviation_drill(
    id INTEGER PRIMARY KEY,
    session_id INTEGER,
    at INTEGER NOT NULL,
    play_row INTEGER NOT NULL,
    dealer_up INTEGER NOT NULL,
    count INTEGER NOT NULL,
    running_count INTEGER,
    decks_left REAL NOT NULL,
    answer TEXT NOT NULL,
    given TEXT NOT NULL,
    ms INTEGER NOT NULL);
PRAGMA user_version = 4;
)sql";

constexpr std::string_view kVersion4To5 = R"sql(
ALTER TABLE decisions ADD COLUMN index_play INTEGER NOT NULL DEFAULT 0;
PRAGMA user_version = 5;
)sql";

int64_t NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int64_t StampOrNow(int64_t at)
{
    return at != 0 ? at : NowMs();
}

int64_t DayOf(int64_t ms)
{
    return (ms >= 0 ? ms / kMsPerDay : (ms - kMsPerDay + 1) / kMsPerDay) * kMsPerDay;
}

std::string Letter(char action)
{
    return action == 0 ? std::string() : std::string(1, action);
}

char LetterOf(const std::string& text)
{
    return text.empty() ? 0 : text.front();
}

std::string CardsText(const std::vector<int>& cards)
{
    std::string text;
    for (const int card : cards) {
        if (!text.empty()) {
            text += ',';
        }
        text += std::to_string(card);
    }
    return text;
}

std::vector<int> CardsOf(const std::string& text)
{
    std::vector<int> cards;
    std::istringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        if (!item.empty()) {
            cards.push_back(std::stoi(item));
        }
    }
    return cards;
}

// "progress.sqlite.corrupt-YYYYMMDD-HHMMSS" beside path, with "-2", "-3", ...
// added when that name (or its -wal or -shm) is taken.
std::filesystem::path AsideName(const std::filesystem::path& path)
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    const std::string base = path.string() + ".corrupt-" + stamp;
    std::error_code ec;
    for (int n = 1;; ++n) {
        const std::string name = n == 1 ? base : base + "-" + std::to_string(n);
        if (!std::filesystem::exists(name, ec) && !std::filesystem::exists(name + "-wal", ec) &&
            !std::filesystem::exists(name + "-shm", ec)) {
            return name;
        }
    }
}

// The kinds of trouble a history can be in. Only Damage sets a file aside;
// each kind is told once.
enum class Trouble : uint8_t { Damage, InUse, ReadOnly, DiskFull, Other };

// Decides, from SQLite's result code, whether the file itself is damaged.
// A lock, a read-only file, a full disk or an I/O error say nothing against
// the file, which is then left as it is.
Trouble TroubleOf(int code)
{
    switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return Trouble::Damage;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Trouble::InUse;
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return Trouble::ReadOnly;
    case SQLITE_FULL:
        return Trouble::DiskFull;
    default:
        return Trouble::Other;
    }
}

Trouble TroubleOf(const std::exception& error)
{
    const auto* sqlite = dynamic_cast<const SqliteError*>(&error);
    return sqlite != nullptr ? TroubleOf(sqlite->code()) : Trouble::Other;
}

// "progress.sqlite is in use by another program" and the like.
Text TroubleText(Trouble trouble, const std::string& detail)
{
    const std::string name(kProgressFileName);
    switch (trouble) {
    case Trouble::InUse:
        return Text(Message::ProgressInUse, {name});
    case Trouble::ReadOnly:
        return Text(Message::ProgressReadOnly, {name, name + "-wal"});
    case Trouble::DiskFull:
        return Text(Message::ProgressDiskFull, {name});
    case Trouble::Damage:
    case Trouble::Other:
        break;
    }
    return Text(Message::ProgressCannotBeUsed, {name, detail});
}

// Why the file or its journal is not opened at all: a device, a pipe, a
// socket or a folder where a file belongs. A pipe would block the opening
// for good; none of them is the history, so none is set aside either.
std::optional<Text> NotAFile(const std::filesystem::path& path)
{
    for (const std::string& suffix : {std::string(), std::string("-wal"), std::string("-shm")}) {
        const std::string name = path.filename().string() + suffix;
        struct stat info {};
        if (::stat((path.string() + suffix).c_str(), &info) != 0) {
            continue; // missing (or unreachable: SQLite tells)
        }
        if (S_ISDIR(info.st_mode)) {
            return Text(Message::ProgressIsAFolder, {name});
        }
        if (!S_ISREG(info.st_mode)) {
            return Text(Message::ProgressNotRegular, {name});
        }
    }
    return std::nullopt;
}

// True for a file that is missing, empty or begins with SQLite's header.
// Opened without blocking, so a pipe put there meanwhile cannot hang it.
bool StartsAsDatabase(const std::filesystem::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        return true; // missing: made by SQLite; else refused by SQLite itself
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        throw SqliteError("not a regular file", SQLITE_CANTOPEN);
    }
    char header[16] = {};
    ssize_t got = 0;
    while (got < static_cast<ssize_t>(sizeof header)) {
        const ssize_t n = ::read(fd, header + got, sizeof header - static_cast<size_t>(got));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        got += n;
    }
    ::close(fd);
    if (got == 0) {
        return true;
    }
    return got == sizeof header && std::string_view(header, sizeof header) == std::string_view("SQLite format 3\0", 16);
}

// Opens the file, checks it and brings its schema up to date. Throws
// SqliteError; a newer schema than this program knows is reported with
// code -1.
std::unique_ptr<SqliteDatabase> OpenAndMigrate(const std::filesystem::path& path, int busyWaitMs)
{
    // A file that does not even begin as a database is not handed to SQLite,
    // which would take a journal beside it for its own and remove it.
    if (!StartsAsDatabase(path)) {
        throw SqliteError("not a database", SQLITE_NOTADB);
    }
    auto db = std::make_unique<SqliteDatabase>(path, SqliteDatabase::Mode::ReadWriteCreate);
    db->SetBusyTimeout(busyWaitMs);
    // Bets are judged in queries by the same rule as at the table.
    db->DefineFunction("bet_is_wrong", [](double unitsBet, double advisedUnits) {
        return BetIsWrong(unitsBet, static_cast<int>(advisedUnits)) ? 1 : 0;
    });
    {
        auto check = db->Prepare("PRAGMA quick_check(1)");
        if (!check.Step() || check.Text(0) != "ok") {
            throw SqliteError("quick_check: " + check.Text(0), SQLITE_CORRUPT);
        }
    }
    // Checked before anything is written, so that a newer program's file or
    // another program's database is left exactly as it was.
    const int64_t version = db->QueryInt("PRAGMA user_version");
    if (version > kSchemaVersion) {
        throw SqliteError("schema version " + std::to_string(version) + " is newer than this program's", -1);
    }
    if (version < 1 && db->QueryInt("SELECT count(*) FROM sqlite_master") != 0) {
        throw SqliteError("not a progress history", SQLITE_NOTADB);
    }
    db->Exec("PRAGMA journal_mode = WAL");
    db->Exec("PRAGMA synchronous = NORMAL");
    db->Exec("PRAGMA foreign_keys = ON");
    if (version < 1) {
        SqliteDatabase::Transaction transaction(*db);
        db->Exec(kSchemaVersion1);
        transaction.Commit();
    }
    if (db->QueryInt("PRAGMA user_version") < 2) {
        SqliteDatabase::Transaction transaction(*db);
        db->Exec(kVersion1To2);
        transaction.Commit();
    }
    if (db->QueryInt("PRAGMA user_version") < 3) {
        SqliteDatabase::Transaction transaction(*db);
        db->Exec(kVersion2To3);
        transaction.Commit();
    }
    if (db->QueryInt("PRAGMA user_version") < 4) {
        SqliteDatabase::Transaction transaction(*db);
        db->Exec(kVersion3To4);
        transaction.Commit();
    }
    if (db->QueryInt("PRAGMA user_version") < 5) {
        SqliteDatabase::Transaction transaction(*db);
        db->Exec(kVersion4To5);
        transaction.Commit();
    }
    return db;
}

struct RoundFigures {
    int64_t sessionId = 0;
    int64_t endedAt = 0;
    int hands = 0;
    int decisions = 0;
    int playingErrors = 0;
    int indexErrors = 0;
    int pricedErrors = 0;
    double cost = 0;
    int bets = 0;
    int bettingErrors = 0;
};

void Add(PeriodSummary& period, const RoundFigures& round)
{
    ++period.rounds;
    period.hands += round.hands;
    period.decisions += round.decisions;
    period.playingErrors += round.playingErrors;
    period.indexErrors += round.indexErrors;
    period.pricedErrors += round.pricedErrors;
    period.costInBets += round.cost;
    period.bets += round.bets;
    period.bettingErrors += round.bettingErrors;
}

std::vector<RoundFigures> ReadRoundFigures(SqliteDatabase& db)
{
    auto query = db.Prepare(R"sql(
SELECT r.session_id, r.ended_at, r.hands,
    coalesce(d.decisions, 0), coalesce(d.wrong, 0), coalesce(d.priced, 0), coalesce(d.cost, 0),
    coalesce(b.bets, 0), coalesce(b.wrong, 0), coalesce(d.index_wrong, 0)
FROM rounds r
LEFT JOIN (SELECT round_id, count(*) AS decisions, sum(taken <> advice AND index_play = 0) AS wrong,
               sum(taken <> advice AND index_play <> 0) AS index_wrong,
               count(CASE WHEN cost_in_bets > 0 THEN 1 END) AS priced, total(cost_in_bets) AS cost
           FROM decisions GROUP BY round_id) d ON d.round_id = r.id
LEFT JOIN (SELECT round_id, count(*) AS bets, sum(bet_is_wrong(units_bet, advised_units)) AS wrong
           FROM bets GROUP BY round_id) b ON b.round_id = r.id
ORDER BY r.id)sql");
    std::vector<RoundFigures> rounds;
    while (query.Step()) {
        RoundFigures figures;
        figures.sessionId = query.Int(0);
        figures.endedAt = query.Int(1);
        figures.hands = static_cast<int>(query.Int(2));
        figures.decisions = static_cast<int>(query.Int(3));
        figures.playingErrors = static_cast<int>(query.Int(4));
        figures.pricedErrors = static_cast<int>(query.Int(5));
        figures.cost = query.Double(6);
        figures.bets = static_cast<int>(query.Int(7));
        figures.bettingErrors = static_cast<int>(query.Int(8));
        figures.indexErrors = static_cast<int>(query.Int(9));
        rounds.push_back(figures);
    }
    return rounds;
}

} // namespace

ProgressStore::ProgressStore(const std::filesystem::path& folder, int busyWaitMs)
    : path_(folder / kProgressFileName)
{
    Open(busyWaitMs);
}

ProgressStore::~ProgressStore() = default;

namespace {

uint32_t Bit(Trouble trouble)
{
    return 1u << static_cast<unsigned>(trouble);
}

} // namespace

void ProgressStore::Open(int busyWaitMs)
{
    const std::string name(kProgressFileName);
    std::error_code ec;
    if (!std::filesystem::is_directory(path_.parent_path(), ec) || !IsFolderWritable(path_.parent_path())) {
        notice_ = Text(Message::ProgressFolderReadOnly, {path_.parent_path().string()});
        return;
    }
    if (const auto odd = NotAFile(path_)) {
        notice_ = Text(Message::ProgressNoHistory, {*odd});
        return;
    }
    // SQLite takes a journal it finds beside the file for the file's own and
    // removes it when it does not fit; a second link to it keeps its bytes
    // until the file is known to be good.
    const std::filesystem::path wal = path_.string() + "-wal";
    const std::filesystem::path walKept = path_.string() + "-wal.kept";
    std::filesystem::remove(walKept, ec);
    if (std::filesystem::exists(wal, ec)) {
        std::filesystem::create_hard_link(wal, walKept, ec);
        if (ec) {
            std::filesystem::copy_file(wal, walKept, ec);
        }
    }
    std::string problem;
    try {
        db_ = OpenAndMigrate(path_, busyWaitMs);
        session_ = db_->QueryInt("SELECT coalesce(max(id), 0) FROM sessions");
        if (db_->ReadOnly()) {
            told_ |= Bit(Trouble::ReadOnly);
            notice_ = Text(Message::ProgressShownNotRecorded, {TroubleText(Trouble::ReadOnly, {})});
        }
    } catch (const SqliteError& error) {
        db_.reset();
        if (error.code() == -1) {
            notice_ = Text(Message::ProgressNewerVersion, {name});
        } else if (const Trouble trouble = TroubleOf(error.code()); trouble != Trouble::Damage) {
            told_ |= Bit(trouble);
            notice_ = Text(Message::ProgressNoHistoryThisRun, {TroubleText(trouble, error.what())});
        }
        problem = error.what();
    }
    if (db_ != nullptr || !notice_.empty()) {
        std::filesystem::remove(walKept, ec);
        return;
    }
    // The file is damaged: keep it (and its journal) under a new name and
    // begin a fresh history.
    const std::filesystem::path aside = AsideName(path_);
    std::filesystem::rename(path_, aside, ec);
    if (ec) {
        std::filesystem::remove(walKept, ec);
        notice_ = Text(Message::ProgressDamagedNotSetAside, {name, problem, ec.message()});
        return;
    }
    if (std::filesystem::exists(walKept, ec)) {
        std::filesystem::rename(walKept, aside.string() + "-wal", ec);
        std::filesystem::remove(wal, ec);
    } else if (std::filesystem::exists(wal, ec)) {
        std::filesystem::rename(wal, aside.string() + "-wal", ec);
    }
    if (std::filesystem::exists(path_.string() + "-shm", ec)) {
        std::filesystem::rename(path_.string() + "-shm", aside.string() + "-shm", ec);
    }
    try {
        db_ = OpenAndMigrate(path_, busyWaitMs);
        notice_ = Text(Message::ProgressSetAside, {name, problem, aside.filename().string()});
    } catch (const SqliteError& error) {
        db_.reset();
        notice_ = Text(Message::ProgressSetAsideNoNew, {name, problem, aside.filename().string(), std::string(error.what())});
    }
}

std::optional<Text> ProgressStore::NoticeOfLostRecord(const std::exception& error)
{
    const Trouble trouble = TroubleOf(error);
    if ((told_ & Bit(trouble)) != 0) {
        return std::nullopt;
    }
    told_ |= Bit(trouble);
    return Text(Message::ProgressNotRecorded, {TroubleText(trouble, error.what())});
}

void ProgressStore::SetBusyWait(int ms)
{
    if (db_ != nullptr) {
        db_->SetBusyTimeout(ms);
    }
}

int64_t ProgressStore::SessionOfRecord()
{
    writtenSession_ = 0;
    if (!unwrittenSession_) {
        return session_;
    }
    auto insert = db_->Prepare("INSERT INTO sessions(started_at, ended_at, rules, strategy_file) VALUES(?, ?, ?, ?)");
    insert.Bind(1, unwrittenSession_->startedAt);
    insert.Bind(3, unwrittenSession_->rules).Bind(4, unwrittenSession_->strategyFile).Run();
    writtenSession_ = db_->LastInsertId();
    return writtenSession_;
}

void ProgressStore::RecordCommitted()
{
    if (writtenSession_ != 0) {
        session_ = writtenSession_;
        writtenSession_ = 0;
        unwrittenSession_.reset();
    }
}

int64_t ProgressStore::BeginSession(const SessionRecord& session)
{
    if (db_ == nullptr) {
        return 0;
    }
    // Kept until it is written, so that what is recorded after it belongs
    // to it even when the file cannot be written now.
    unwrittenSession_ = session;
    sessionOpen_ = true;
    SqliteDatabase::Transaction transaction(*db_);
    SessionOfRecord();
    transaction.Commit();
    RecordCommitted();
    return session_;
}

void ProgressStore::EndSession(int64_t endedAt)
{
    if (db_ == nullptr || !sessionOpen_) {
        return;
    }
    sessionOpen_ = false;
    if (unwrittenSession_) {
        // Never written: written now, ended, or lost with its end.
        const SessionRecord session = *unwrittenSession_;
        unwrittenSession_.reset();
        auto insert =
            db_->Prepare("INSERT INTO sessions(started_at, ended_at, rules, strategy_file) VALUES(?, ?, ?, ?)");
        insert.Bind(1, session.startedAt).Bind(2, endedAt).Bind(3, session.rules).Bind(4, session.strategyFile).Run();
        session_ = db_->LastInsertId();
        return;
    }
    auto update = db_->Prepare("UPDATE sessions SET ended_at = ? WHERE id = ?");
    update.Bind(1, endedAt).Bind(2, session_).Run();
}

void ProgressStore::MoveLeitnerBox(Situation situation, bool right, int64_t session)
{
    const bool insurance = situation.row == kInsuranceSituationRow && situation.dealerUp == 11;
    if (!insurance && (situation.row < 2 || situation.row > 39 || situation.dealerUp < 2 || situation.dealerUp > 11)) {
        return;
    }
    auto find = db_->Prepare("SELECT box FROM leitner WHERE play_row = ? AND dealer_up = ?");
    find.Bind(1, situation.row).Bind(2, situation.dealerUp);
    const bool known = find.Step();
    if (!known && right) {
        return; // only situations once played wrong are in the boxes
    }
    const int box = LeitnerBoxAfter(known ? static_cast<int>(find.Int(0)) : 1, right);
    auto put = db_->Prepare("INSERT INTO leitner(play_row, dealer_up, box, last_session) VALUES(?, ?, ?, ?) "
                            "ON CONFLICT(play_row, dealer_up) DO UPDATE SET box = excluded.box, "
                            "last_session = excluded.last_session");
    put.Bind(1, situation.row).Bind(2, situation.dealerUp).Bind(3, box).Bind(4, session).Run();
}

void ProgressStore::RecordRound(const RoundRecord& round)
{
    if (db_ == nullptr) {
        return;
    }
    SqliteDatabase::Transaction transaction(*db_);
    const int64_t session = SessionOfRecord();
    auto insertRound = db_->Prepare("INSERT INTO rounds(session_id, ended_at, hands) VALUES(?, ?, ?)");
    if (session != 0) {
        insertRound.Bind(1, session);
    }
    insertRound.Bind(2, round.endedAt).Bind(3, round.hands).Run();
    const int64_t roundId = db_->LastInsertId();
    auto insertDecision = db_->Prepare(
        "INSERT INTO decisions(round_id, player_cards, dealer_up, running_count, cards_left, play_row, advice, "
        "taken, cost_in_bets, index_play) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (const DecisionRecord& decision : round.decisions) {
        insertDecision.Bind(1, roundId)
            .Bind(2, CardsText(decision.playerCards))
            .Bind(3, decision.dealerUp)
            .Bind(4, decision.runningCount)
            .Bind(5, decision.cardsLeft)
            .Bind(6, decision.row)
            .Bind(7, Letter(decision.advice))
            .Bind(8, Letter(decision.taken))
            .Bind(9, decision.costInBets)
            .Bind(10, decision.indexPlay ? 1 : 0)
            .Run();
        // The boxes hold the play table's situations: a decision an index
        // play decided is no test of the play table's cell.
        if (!decision.indexPlay) {
            MoveLeitnerBox(Situation{decision.row, decision.dealerUp}, decision.taken == decision.advice, session);
        }
    }
    auto insertBet = db_->Prepare(
        "INSERT INTO bets(round_id, running_count, advised_units, units_bet) VALUES(?, ?, ?, ?)");
    for (const BetRecord& bet : round.bets) {
        insertBet.Bind(1, roundId).Bind(2, bet.runningCount).Bind(3, bet.advisedUnits).Bind(4, bet.unitsBet).Run();
    }
    transaction.Commit();
    RecordCommitted();
}

void ProgressStore::RecordCountingDrill(const CountingDrillRun& run)
{
    if (db_ == nullptr) {
        return;
    }
    SqliteDatabase::Transaction transaction(*db_);
    const int64_t session = SessionOfRecord();
    auto insert = db_->Prepare(
        "INSERT INTO counting_drill(session_id, at, decks, ms, right, dealt_by_hand) VALUES(?, ?, ?, ?, ?, ?)");
    if (session != 0) {
        insert.Bind(1, session);
    }
    insert.Bind(2, StampOrNow(run.at)).Bind(3, run.decks).Bind(4, run.ms);
    if (run.right) {
        insert.Bind(5, *run.right ? 1 : 0);
    }
    insert.Bind(6, run.dealtByHand ? 1 : 0).Run();
    transaction.Commit();
    RecordCommitted();
}

void ProgressStore::RecordPlayingDrill(const PlayingDrillAnswer& answer)
{
    if (db_ == nullptr) {
        return;
    }
    SqliteDatabase::Transaction transaction(*db_);
    const int64_t session = SessionOfRecord();
    auto insert = db_->Prepare("INSERT INTO playing_drill(session_id, at, play_row, dealer_up, answer, given, source) "
                               "VALUES(?, ?, ?, ?, ?, ?, ?)");
    if (session != 0) {
        insert.Bind(1, session);
    }
    insert.Bind(2, StampOrNow(answer.at))
        .Bind(3, answer.row)
        .Bind(4, answer.dealerUp)
        .Bind(5, Letter(answer.answer))
        .Bind(6, Letter(answer.given))
        .Bind(7, answer.source)
        .Run();
    MoveLeitnerBox(Situation{answer.row, answer.dealerUp}, answer.answer == answer.given, session);
    transaction.Commit();
    RecordCommitted();
}

void ProgressStore::RecordEstimation(const EstimationAnswer& answer)
{
    if (db_ == nullptr) {
        return;
    }
    SqliteDatabase::Transaction transaction(*db_);
    const int64_t session = SessionOfRecord();
    auto insert = db_->Prepare("INSERT INTO estimation_drill(session_id, at, cards_in_tray, decks, answered, "
                               "decks_left, ms, right) VALUES(?, ?, ?, ?, ?, ?, ?, ?)");
    if (session != 0) {
        insert.Bind(1, session);
    }
    insert.Bind(2, StampOrNow(answer.at))
        .Bind(3, answer.cardsInTray)
        .Bind(4, answer.decks)
        .Bind(5, answer.answeredDecksLeft)
        .Bind(6, answer.decksLeft)
        .Bind(7, answer.ms)
        .Bind(8, EstimationRight(answer.answeredDecksLeft, answer.decksLeft) ? 1 : 0)
        .Run();
    transaction.Commit();
    RecordCommitted();
}

void ProgressStore::RecordTrueCount(const TrueCountAnswer& answer)
{
    if (db_ == nullptr) {
        return;
    }
    SqliteDatabase::Transaction transaction(*db_);
    const int64_t session = SessionOfRecord();
    auto insert = db_->Prepare("INSERT INTO true_count_drill(session_id, at, running_count, decks_left, expected, "
                               "answered, ms) VALUES(?, ?, ?, ?, ?, ?, ?)");
    if (session != 0) {
        insert.Bind(1, session);
    }
    insert.Bind(2, StampOrNow(answer.at))
        .Bind(3, answer.runningCount)
        .Bind(4, answer.decksLeft)
        .Bind(5, answer.expected)
        .Bind(6, answer.answered)
        .Bind(7, answer.ms)
        .Run();
    transaction.Commit();
    RecordCommitted();
}

void ProgressStore::RecordSimulationRun(const SimulationRunRecord& run)
{
    if (db_ == nullptr) {
        return;
    }
    SqliteDatabase::Transaction transaction(*db_);
    auto insert = db_->Prepare(
        "INSERT INTO simulation_runs(at, rules, strategy_file, seats, rounds, interrupted, unit_dollars, "
        "rounds_per_hour, bankroll_dollars, min_bet_units, max_bet_units, kelly, ev_per_round_units, "
        "ev_stderr_units, sd_per_round_units, sd_stderr_units, ror_pct, ror_stderr_pct, trip_hours, trip_ror_pct, "
        "trip_ror_stderr_pct, best_ramp, best_ev_per_round_units, best_sd_per_round_units) "
        "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    insert.Bind(1, StampOrNow(run.at))
        .Bind(2, std::string_view(run.rules))
        .Bind(3, std::string_view(run.strategyFile))
        .Bind(4, std::string_view(run.seats))
        .Bind(5, run.rounds)
        .Bind(6, run.interrupted ? 1 : 0)
        .Bind(7, run.unitDollars)
        .Bind(8, run.roundsPerHour)
        .Bind(9, run.bankrollDollars)
        .Bind(10, run.minBet)
        .Bind(11, run.maxBet)
        .Bind(12, run.kelly)
        .Bind(13, run.evPerRound)
        .Bind(14, run.evStderr)
        .Bind(15, run.sdPerRound)
        .Bind(16, run.sdStderr)
        .Bind(17, run.rorPct)
        .Bind(18, run.rorStderrPct)
        .Bind(19, run.tripHours)
        .Bind(20, run.tripRorPct)
        .Bind(21, run.tripRorStderrPct)
        .Bind(22, std::string_view(run.bestRamp))
        .Bind(23, run.bestEvPerRound)
        .Bind(24, run.bestSdPerRound)
        .Run();
    transaction.Commit();
    RecordCommitted();
}

std::vector<SimulationRunRecord> ProgressStore::SimulationRuns(int n) const
{
    std::vector<SimulationRunRecord> runs;
    if (db_ == nullptr || n <= 0) {
        return runs;
    }
    auto query = db_->Prepare(
        "SELECT id, at, rules, strategy_file, seats, rounds, interrupted, unit_dollars, rounds_per_hour, "
        "bankroll_dollars, min_bet_units, max_bet_units, kelly, ev_per_round_units, ev_stderr_units, "
        "sd_per_round_units, sd_stderr_units, ror_pct, ror_stderr_pct, trip_hours, trip_ror_pct, "
        "trip_ror_stderr_pct, best_ramp, best_ev_per_round_units, best_sd_per_round_units FROM ("
        "SELECT * FROM simulation_runs ORDER BY id DESC LIMIT ?) ORDER BY id");
    query.Bind(1, n);
    auto optional = [&query](int column) {
        return query.IsNull(column) ? std::nullopt : std::optional<double>(query.Double(column));
    };
    while (query.Step()) {
        SimulationRunRecord run;
        run.id = query.Int(0);
        run.at = query.Int(1);
        run.rules = query.Text(2);
        run.strategyFile = query.Text(3);
        run.seats = query.Text(4);
        run.rounds = query.Int(5);
        run.interrupted = query.Int(6) != 0;
        run.unitDollars = query.Double(7);
        run.roundsPerHour = query.Double(8);
        run.bankrollDollars = query.Double(9);
        run.minBet = query.Double(10);
        run.maxBet = query.Double(11);
        run.kelly = query.Double(12);
        run.evPerRound = query.Double(13);
        run.evStderr = query.Double(14);
        run.sdPerRound = query.Double(15);
        run.sdStderr = query.Double(16);
        run.rorPct = query.Double(17);
        run.rorStderrPct = query.Double(18);
        run.tripHours = optional(19);
        run.tripRorPct = optional(20);
        run.tripRorStderrPct = optional(21);
        run.bestRamp = query.Text(22);
        run.bestEvPerRound = query.Double(23);
        run.bestSdPerRound = query.Double(24);
        runs.push_back(std::move(run));
    }
    return runs;
}

std::vector<PeriodSummary> ProgressStore::Sessions() const
{
    std::vector<PeriodSummary> sessions;
    if (db_ == nullptr) {
        return sessions;
    }
    std::map<int64_t, size_t> byId;
    auto query = db_->Prepare("SELECT id, started_at, coalesce(ended_at, 0), rules, strategy_file FROM sessions "
                              "ORDER BY id");
    while (query.Step()) {
        PeriodSummary session;
        session.sessionId = query.Int(0);
        session.start = query.Int(1);
        session.end = query.Int(2);
        session.rules = query.Text(3);
        session.strategyFile = query.Text(4);
        byId[session.sessionId] = sessions.size();
        sessions.push_back(std::move(session));
    }
    for (const RoundFigures& round : ReadRoundFigures(*db_)) {
        if (const auto found = byId.find(round.sessionId); found != byId.end()) {
            Add(sessions[found->second], round);
        }
    }
    return sessions;
}

std::vector<PeriodSummary> ProgressStore::Days() const
{
    std::vector<PeriodSummary> days;
    if (db_ == nullptr) {
        return days;
    }
    std::map<int64_t, PeriodSummary> byDay;
    for (const RoundFigures& round : ReadRoundFigures(*db_)) {
        const int64_t day = DayOf(round.endedAt);
        PeriodSummary& period = byDay[day];
        period.start = day;
        period.end = day + kMsPerDay;
        Add(period, round);
    }
    for (auto& [day, period] : byDay) {
        days.push_back(std::move(period));
    }
    return days;
}

void ProgressStore::RecordDeviationDrill(const DeviationDrillAnswer& answer)
{
    if (db_ == nullptr) {
        return;
    }
    SqliteDatabase::Transaction transaction(*db_);
    const int64_t session = SessionOfRecord();
    auto insert = db_->Prepare("INSERT INTO deviation_drill(session_id, at, play_row, dealer_up, count, running_count, "
                               "decks_left, answer, given, ms) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    if (session != 0) {
        insert.Bind(1, session);
    }
    insert.Bind(2, StampOrNow(answer.at))
        .Bind(3, answer.row)
        .Bind(4, answer.dealerUp)
        .Bind(5, answer.count);
    if (answer.runningCount) {
        insert.Bind(6, *answer.runningCount);
    }
    insert.Bind(7, answer.decksLeft)
        .Bind(8, Letter(answer.answer))
        .Bind(9, Letter(answer.given))
        .Bind(10, answer.ms)
        .Run();
    MoveLeitnerBox(Situation{answer.row, answer.dealerUp}, answer.answer == answer.given, session);
    transaction.Commit();
    RecordCommitted();
}

std::vector<DeviationDrillAnswer> ProgressStore::DeviationDrillAnswers() const
{
    std::vector<DeviationDrillAnswer> answers;
    if (db_ == nullptr) {
        return answers;
    }
    auto query = db_->Prepare("SELECT at, play_row, dealer_up, count, running_count, decks_left, answer, given, ms "
                              "FROM deviation_drill ORDER BY id");
    while (query.Step()) {
        DeviationDrillAnswer answer;
        answer.at = query.Int(0);
        answer.row = static_cast<int>(query.Int(1));
        answer.dealerUp = static_cast<int>(query.Int(2));
        answer.count = static_cast<int>(query.Int(3));
        if (!query.IsNull(4)) {
            answer.runningCount = static_cast<int>(query.Int(4));
        }
        answer.decksLeft = query.Double(5);
        answer.answer = LetterOf(query.Text(6));
        answer.given = LetterOf(query.Text(7));
        answer.ms = query.Int(8);
        answers.push_back(answer);
    }
    return answers;
}

std::vector<DrillSummary> ProgressStore::CountingDrillByDay() const
{
    std::vector<DrillSummary> summaries;
    if (db_ == nullptr) {
        return summaries;
    }
    auto query = db_->Prepare(R"sql(
SELECT (at - (at % 86400000 + 86400000) % 86400000) AS day, decks, count(*),
    count(CASE WHEN dealt_by_hand = 1 AND right = 1 THEN 1 END),
    coalesce(avg(CASE WHEN dealt_by_hand = 1 AND right = 1 THEN ms END), 0),
    count(right), coalesce(sum(right), 0)
FROM counting_drill GROUP BY day, decks ORDER BY day, decks)sql");
    while (query.Step()) {
        DrillSummary summary;
        summary.day = query.Int(0);
        summary.decks = static_cast<int>(query.Int(1));
        summary.runs = static_cast<int>(query.Int(2));
        summary.timedRuns = static_cast<int>(query.Int(3));
        summary.averageMs = query.Double(4);
        summary.asked = static_cast<int>(query.Int(5));
        summary.right = static_cast<int>(query.Int(6));
        summaries.push_back(summary);
    }
    return summaries;
}

namespace {

std::vector<AnswerSummary> AnswersByDay(SqliteDatabase* db, std::string_view table, std::string_view rightExpr,
                                        std::string_view msExpr)
{
    std::vector<AnswerSummary> summaries;
    if (db == nullptr) {
        return summaries;
    }
    const std::string sql = "SELECT (at - (at % 86400000 + 86400000) % 86400000) AS day, count(*), "
                            "coalesce(sum(" +
                            std::string(rightExpr) + "), 0), coalesce(avg(" + std::string(msExpr) +
                            "), 0) FROM " + std::string(table) + " GROUP BY day ORDER BY day";
    auto query = db->Prepare(sql);
    while (query.Step()) {
        AnswerSummary summary;
        summary.day = query.Int(0);
        summary.answers = static_cast<int>(query.Int(1));
        summary.right = static_cast<int>(query.Int(2));
        summary.averageMs = query.Double(3);
        summaries.push_back(summary);
    }
    return summaries;
}

} // namespace

std::vector<AnswerSummary> ProgressStore::PlayingDrillByDay() const
{
    return AnswersByDay(db_.get(), "playing_drill", "answer = given", "0");
}

std::vector<AnswerSummary> ProgressStore::EstimationByDay() const
{
    return AnswersByDay(db_.get(), "estimation_drill", "right", "ms");
}

std::vector<AnswerSummary> ProgressStore::TrueCountByDay() const
{
    return AnswersByDay(db_.get(), "true_count_drill", "answered = expected", "ms");
}

std::vector<AnswerSummary> ProgressStore::DeviationDrillByDay() const
{
    return AnswersByDay(db_.get(), "deviation_drill", "answer = given", "ms");
}

std::vector<MistakeSummary> ProgressStore::TopMistakes(int n) const
{
    std::vector<MistakeSummary> mistakes;
    if (db_ == nullptr || n <= 0) {
        return mistakes;
    }
    auto query = db_->Prepare(R"sql(
SELECT play_row, dealer_up, sum(wrong) AS wrong, count(*) AS total FROM (
    SELECT play_row, dealer_up, taken <> advice AS wrong FROM decisions WHERE index_play = 0
    UNION ALL
    SELECT play_row, dealer_up, given <> answer AS wrong FROM playing_drill)
GROUP BY play_row, dealer_up HAVING sum(wrong) > 0
ORDER BY sum(wrong) DESC, CAST(sum(wrong) AS REAL) / count(*) DESC, play_row, dealer_up
LIMIT ?)sql");
    query.Bind(1, n);
    while (query.Step()) {
        MistakeSummary mistake;
        mistake.situation = Situation{static_cast<int>(query.Int(0)), static_cast<int>(query.Int(1))};
        mistake.wrong = static_cast<int>(query.Int(2));
        mistake.total = static_cast<int>(query.Int(3));
        mistakes.push_back(mistake);
    }
    return mistakes;
}

std::vector<Situation> ProgressStore::DueSituations() const
{
    std::vector<Situation> due;
    if (db_ == nullptr) {
        return due;
    }
    // A session begun but not yet written will have the next number.
    const int64_t current =
        unwrittenSession_ ? db_->QueryInt("SELECT coalesce(max(id), 0) + 1 FROM sessions") : session_;
    auto query =
        db_->Prepare("SELECT play_row, dealer_up, box, last_session FROM leitner ORDER BY box, play_row, dealer_up");
    while (query.Step()) {
        if (LeitnerDue(static_cast<int>(query.Int(2)), query.Int(3), current)) {
            due.push_back(Situation{static_cast<int>(query.Int(0)), static_cast<int>(query.Int(1))});
        }
    }
    return due;
}

int ProgressStore::DueCount() const
{
    return static_cast<int>(DueSituations().size());
}

std::vector<RoundRecord> ProgressStore::Rounds() const
{
    std::vector<RoundRecord> rounds;
    if (db_ == nullptr) {
        return rounds;
    }
    std::map<int64_t, size_t> byId;
    auto roundQuery = db_->Prepare("SELECT id, ended_at, hands FROM rounds ORDER BY id");
    while (roundQuery.Step()) {
        RoundRecord round;
        round.endedAt = roundQuery.Int(1);
        round.hands = static_cast<int>(roundQuery.Int(2));
        byId[roundQuery.Int(0)] = rounds.size();
        rounds.push_back(std::move(round));
    }
    auto decisionQuery = db_->Prepare("SELECT round_id, player_cards, dealer_up, running_count, cards_left, "
                                      "play_row, advice, taken, cost_in_bets, index_play FROM decisions ORDER BY id");
    while (decisionQuery.Step()) {
        DecisionRecord decision;
        decision.playerCards = CardsOf(decisionQuery.Text(1));
        decision.dealerUp = static_cast<int>(decisionQuery.Int(2));
        decision.runningCount = static_cast<int>(decisionQuery.Int(3));
        decision.cardsLeft = static_cast<int>(decisionQuery.Int(4));
        decision.row = static_cast<int>(decisionQuery.Int(5));
        decision.advice = LetterOf(decisionQuery.Text(6));
        decision.taken = LetterOf(decisionQuery.Text(7));
        if (!decisionQuery.IsNull(8)) {
            decision.costInBets = decisionQuery.Double(8);
        }
        decision.indexPlay = decisionQuery.Int(9) != 0;
        rounds[byId.at(decisionQuery.Int(0))].decisions.push_back(std::move(decision));
    }
    auto betQuery =
        db_->Prepare("SELECT round_id, running_count, advised_units, units_bet FROM bets ORDER BY id");
    while (betQuery.Step()) {
        BetRecord bet;
        bet.runningCount = static_cast<int>(betQuery.Int(1));
        bet.advisedUnits = static_cast<int>(betQuery.Int(2));
        bet.unitsBet = betQuery.Double(3);
        rounds[byId.at(betQuery.Int(0))].bets.push_back(bet);
    }
    return rounds;
}

} // namespace kelvane

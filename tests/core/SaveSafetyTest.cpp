// Every save of the program, over files the user may have broken, linked or
// locked down: a file that does not read is kept aside before it is
// replaced, by every writer and for every file; only the user's file is ever
// called a copy; links that lead nowhere, planted temporary files and odd
// permissions never send a save elsewhere or lock the user out.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "EmbeddedDefaults.h"
#include "TempFolder.h"
#include "drills/DrillRecords.h"
#include "files/AtomicFile.h"
#include "settings/DataFiles.h"
#include "settings/DataFolder.h"
#include "settings/SettingsFile.h"
#include "settings/TrainerOptionsFile.h"
#include "strategy/StrategyFile.h"
#include "strategy/StrategyImport.h"

namespace kelvane {
namespace {

namespace fs = std::filesystem;
using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;

const std::string kNotes = "notes for Tuesday: ask about the 6:5 tables\n";

struct Saved {
    std::string error;              // empty when all was saved
    std::vector<std::string> notes; // copies kept
};

std::vector<std::string> InEnglish(const std::vector<Text>& texts)
{
    std::vector<std::string> lines;
    for (const Text& text : texts) {
        lines.push_back(English(text));
    }
    return lines;
}

// A save path of the program, as the core gives it to the windows.
struct SavePath {
    const char* name;
    const char* file; // the file it writes
    std::function<Saved(const fs::path& folder)> save;
};

Saved FromDataFiles(const DataFilesSave& saved)
{
    return {saved.error ? English(*saved.error) : "", InEnglish(saved.notes)};
}

Saved FromOutcome(const WriteOutcome& outcome)
{
    return {outcome.error ? outcome.error->Text() : "", InEnglish(outcome.Notes())};
}

Saved SaveAll(const fs::path& folder, const std::string& strategyName)
{
    Settings settings = DefaultSettings();
    settings.strategyFileName = strategyName;
    return FromDataFiles(SaveDataFiles(folder, settings, DefaultStrategy(), TrainerOptions{}));
}

Saved ImportStrategy(const fs::path& folder, const std::string& name)
{
    TempFolder elsewhere;
    WriteBytes(elsewhere.Path() / name, FormatStrategy(DefaultStrategy()));
    StrategyImport import;
    if (auto error = ReadStrategyImport(elsewhere.Path() / name, folder, import)) {
        return {error->Text(), {}};
    }
    return FromOutcome(CompleteStrategyImport(import, folder));
}

const std::vector<SavePath>& SavePaths()
{
    static const std::vector<SavePath> paths{
        // The exit question's Yes and the strategy editor's Save write the
        // same three files.
        {"settings save", "bj.rul", [](const fs::path& f) { return SaveAll(f, "basic.stg"); }},
        {"settings save", "basic.stg", [](const fs::path& f) { return SaveAll(f, "basic.stg"); }},
        {"settings save", "trainer.ini", [](const fs::path& f) { return SaveAll(f, "basic.stg"); }},
        // The editor's Save under another name, which is there and broken.
        {"strategy saved under its own name", "mine.stg", [](const fs::path& f) { return SaveAll(f, "mine.stg"); }},
        // The editor's Load copying a file in under a name that is broken.
        {"strategy brought in", "mine.stg", [](const fs::path& f) { return ImportStrategy(f, "mine.stg"); }},
        // The counting drill after a finished run.
        {"drill records", "drills.txt",
         [](const fs::path& f) { return FromOutcome(SaveDrillRecords(f, DrillRecords{})); }},
    };
    return paths;
}

TEST(SaveSafety, EverySavePathKeepsAFileThatDoesNotReadBeforeReplacingIt)
{
    for (const SavePath& path : SavePaths()) {
        SCOPED_TRACE(std::string(path.name) + ", " + path.file);
        TempFolder folder;
        SeedDefaultFiles(folder.Path());
        WriteBytes(folder.Path() / path.file, kNotes);

        Saved saved = path.save(folder.Path());
        ASSERT_EQ(saved.error, "");
        ASSERT_EQ(saved.notes.size(), 1U);
        EXPECT_EQ(saved.notes[0], std::string(path.file) + " could not be read; it was kept as " + path.file +
                                      ".broken before it was replaced.");
        EXPECT_EQ(ReadBytes(folder.Path() / (std::string(path.file) + ".broken")), kNotes);
        EXPECT_NE(ReadBytes(folder.Path() / path.file), kNotes);

        // The next save replaces the file it wrote: no copy of it, and no
        // message claiming one.
        saved = path.save(folder.Path());
        ASSERT_EQ(saved.error, "");
        EXPECT_TRUE(saved.notes.empty()) << saved.notes[0];
        EXPECT_FALSE(fs::exists(folder.Path() / (std::string(path.file) + ".2.broken")));
        EXPECT_EQ(ReadBytes(folder.Path() / (std::string(path.file) + ".broken")), kNotes);
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
            EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
        }
    }
}

// A file the program reads is replaced without a copy, by every save path.
TEST(SaveSafety, AFileThatReadsIsReplacedWithoutACopy)
{
    for (const SavePath& path : SavePaths()) {
        SCOPED_TRACE(std::string(path.name) + ", " + path.file);
        TempFolder folder;
        SeedDefaultFiles(folder.Path());
        ASSERT_EQ(path.save(folder.Path()).error, "");
        const Saved saved = path.save(folder.Path());
        EXPECT_EQ(saved.error, "");
        EXPECT_TRUE(saved.notes.empty());
        EXPECT_FALSE(fs::exists(folder.Path() / (std::string(path.file) + ".broken")));
    }
}

// The strategy editor's Save, then the exit question's Yes: the first keeps
// the user's unreadable bj.rul, the second replaces only what the first
// wrote and says nothing of copies.
TEST(SaveSafety, OnlyTheUsersFileIsCalledACopy)
{
    TempFolder folder;
    SeedDefaultFiles(folder.Path());
    WriteBytes(folder.Path() / "bj.rul", kNotes);
    DataFiles files(folder.Path());
    Settings settings = DefaultSettings();
    StrategyTables tables = DefaultStrategy();
    TrainerOptions options;
    const std::vector<std::string> messages = InEnglish(files.Load(settings, tables, options));
    ASSERT_EQ(messages.size(), 1U);

    Settings editorSettings = settings;
    editorSettings.strategyFileName = "mine.stg";
    options.showHandTotals = false;
    const DataFilesSave editorSave = SaveDataFiles(folder.Path(), editorSettings, tables, options);
    ASSERT_FALSE(editorSave.error);
    ASSERT_EQ(editorSave.notes.size(), 1U);
    EXPECT_EQ(editorSave.notes[0], "bj.rul could not be read; it was kept as bj.rul.broken before it was replaced.");
    // The editor's Save writes the options too.
    TrainerOptions read;
    ASSERT_FALSE(LoadTrainerOptionsFile(folder.Path(), read));
    EXPECT_FALSE(read.showHandTotals);

    const DataFilesSave exitSave = files.Save(editorSettings, tables, options);
    ASSERT_FALSE(exitSave.error);
    EXPECT_TRUE(exitSave.notes.empty());
    EXPECT_EQ(ReadBytes(folder.Path() / "bj.rul.broken"), kNotes);
    EXPECT_FALSE(fs::exists(folder.Path() / "bj.rul.2.broken"));
}

// A bj.rul that is a link to nothing: seeding leaves it, a save replaces the
// link itself (kept aside as the user's "file") and creates nothing where it
// pointed.
TEST(SaveSafety, ALinkThatLeadsNowhereIsReplacedInTheDataFolder)
{
    TempFolder root;
    const fs::path data = root.Path() / "data";
    const fs::path outside = root.Path() / "outside";
    fs::create_directories(data);
    fs::create_directories(outside);
    fs::create_symlink("../outside/bj.rul", data / "bj.rul");
    EXPECT_EQ(WriteTargetOf(data / "bj.rul"), data / "bj.rul");

    ASSERT_TRUE(SeedDefaultFiles(data).empty());
    EXPECT_TRUE(fs::is_symlink(data / "bj.rul"));
    EXPECT_FALSE(fs::exists(outside / "bj.rul"));
    Settings settings = DefaultSettings();
    EXPECT_TRUE(LoadSettingsFile(data, settings));

    const DataFilesSave saved = SaveDataFiles(data, DefaultSettings(), DefaultStrategy(), TrainerOptions{});
    ASSERT_FALSE(saved.error) << *saved.error;
    EXPECT_TRUE(fs::is_empty(outside));
    EXPECT_FALSE(fs::is_symlink(data / "bj.rul"));
    EXPECT_EQ(ReadBytes(data / "bj.rul"), std::string(embedded::kEmbedded_bj_rul));
    ASSERT_TRUE(fs::is_symlink(data / "bj.rul.broken"));
    EXPECT_EQ(fs::read_symlink(data / "bj.rul.broken"), "../outside/bj.rul");
    ASSERT_EQ(saved.notes.size(), 1U);
    EXPECT_EQ(saved.notes[0], "bj.rul could not be read; it was kept as bj.rul.broken before it was replaced.");
}

// Whatever lies under "<name>.tmp" is removed, never written through: a hard
// link or a symbolic link planted there keeps its file untouched.
TEST(SaveSafety, TemporaryFilesAreAlwaysNewFiles)
{
    TempFolder folder;
    const fs::path victim = folder.Path() / "victim";
    WriteBytes(victim, "not yours");
    WriteBytes(folder.Path() / "drills.txt", FormatDrillRecords(DrillRecords{}));
    fs::create_hard_link(victim, folder.Path() / "drills.txt.tmp");
    DrillRecords records;
    records.RecordAnswer(true);
    ASSERT_FALSE(SaveDrillRecords(folder.Path(), records).error);
    EXPECT_EQ(ReadBytes(victim), "not yours");
    EXPECT_EQ(ReadBytes(folder.Path() / "drills.txt"), FormatDrillRecords(records));
    EXPECT_EQ(fs::hard_link_count(victim), 1U);

    fs::create_symlink(victim, folder.Path() / "drills.txt.tmp");
    ASSERT_FALSE(SaveDrillRecords(folder.Path(), DrillRecords{}).error);
    EXPECT_EQ(ReadBytes(victim), "not yours");
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder.Path() / "drills.txt.tmp")));
}

mode_t ModeOf(const fs::path& path)
{
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

// A replaced file keeps its mode, always with read and write for its owner;
// a new file takes the umask's.
TEST(SaveSafety, ReplacedFilesKeepTheirModeReadableByTheirOwnerAndNewFilesFollowTheUmask)
{
    struct Case {
        mode_t before;
        mode_t after;
    };
    for (const Case c : {Case{0000, 0600}, Case{0400, 0600}, Case{0640, 0640}, Case{0604, 0604}, Case{0755, 0755}}) {
        TempFolder folder;
        const fs::path file = folder.Path() / "trainer.ini";
        WriteBytes(file, "showHandTotals=1\r\n");
        ASSERT_EQ(::chmod(file.c_str(), c.before), 0);
        const WriteOutcome outcome = WriteFileAtomically(file, "showHandTotals=0\r\n", &ReadsAsTrainerOptions);
        ASSERT_FALSE(outcome.error) << outcome.error->Text();
        EXPECT_EQ(ModeOf(file), c.after) << std::oct << c.before;
        EXPECT_EQ(ReadBytes(file), "showHandTotals=0\r\n");
    }
    for (const mode_t mask : {mode_t{022}, mode_t{027}, mode_t{077}}) {
        TempFolder folder;
        const mode_t old = ::umask(mask);
        const WriteOutcome outcome = WriteFileAtomically(folder.Path() / "trainer.ini", "", &ReadsAsTrainerOptions);
        ::umask(old);
        ASSERT_FALSE(outcome.error);
        EXPECT_EQ(ModeOf(folder.Path() / "trainer.ini"), 0666 & ~mask) << std::oct << mask;
    }
}

} // namespace
} // namespace kelvane

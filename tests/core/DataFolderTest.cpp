// Where the data files live, which names may be used there, and how they
// are written.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "EmbeddedDefaults.h"
#include "TempFolder.h"
#include "files/AtomicFile.h"
#include "settings/DataFolder.h"
#include "settings/SettingsFile.h"

namespace kelvane {
namespace {

namespace fs = std::filesystem;
using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;

TEST(DataFolder, SafeFileNames)
{
    // Names are accepted with single dots, including a leading one, and rejected when empty, "."
    // or "..", or when they hold two dots in a row anywhere, a slash or backslash, or a control,
    // quote or DEL character. The NUL case gives std::string an explicit length of 10 so the
    // embedded NUL is kept; a plain literal would end at it and test only "ba".
    const std::vector<std::pair<std::string, bool>> cases{
        {"basic.stg", true},
        {"my strategy, v2.stg", true},
        {"bj.rul", true},
        {".hidden.stg", true},
        {"a.b.c", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../basic.stg", false},
        {"..basic.stg", false},
        {"basic..stg", false},
        {"basic.stg..", false},
        {"sub/basic.stg", false},
        {"/etc/passwd", false},
        {"sub\\basic.stg", false},
        {"C:\\x.stg", false},
        {std::string("ba\0sic.stg", 10), false},
        {"tab\there.stg", false},
        {"line\nbreak.stg", false},
        {"quote\".stg", false},
        {"del\x7f.stg", false},
    };
    for (const auto& [name, safe] : cases) {
        // Both functions are checked for each name, so they must agree: a name passes
        // IsSafeFileName exactly when PathInFolder yields a path. Quotes make an empty or
        // whitespace name visible in a failure message.
        EXPECT_EQ(IsSafeFileName(name), safe) << '"' << name << '"';
        EXPECT_EQ(PathInFolder("/data", name).has_value(), safe) << '"' << name << '"';
    }
    // A safe name is placed directly under the given folder and nothing else about it changes.
    EXPECT_EQ(PathInFolder("/data", "basic.stg"), fs::path("/data/basic.stg"));
}

// The reader of a kind of file that takes any text.
bool ReadsAnything(std::string_view /*text*/)
{
    // Because this reader accepts every text, it can never reject what is written, so the tests
    // that use it check only the writing and renaming.
    return true;
}

TEST(AtomicFile, WritesNewFileAndReplacesOldOneWithoutLeftovers)
{
    TempFolder folder;
    const fs::path target = folder.Path() / "bj.rul";
    // The "\r\n" shows that the bytes are written unchanged, with no newline translation.
    ASSERT_FALSE(WriteFileAtomically(target, "first\r\n", &ReadsAnything).error);
    EXPECT_EQ(ReadBytes(target), "first\r\n");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_FALSE(WriteFileAtomically(target, "second", &ReadsAnything).error);
    EXPECT_EQ(ReadBytes(target), "second");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    // Once the write succeeds the temporary file is gone, and its name lies in the target's own
    // folder.
    EXPECT_FALSE(fs::exists(TemporaryPathFor(target)));
    EXPECT_EQ(TemporaryPathFor(target).parent_path(), folder.Path());
}

TEST(AtomicFile, FailedWriteKeepsTheOldFile)
{
    TempFolder folder;
    const fs::path target = folder.Path() / "basic.stg";
    WriteBytes(target, "old contents");

    // The temporary file cannot be created: its name is taken by a folder.
    fs::create_directory(TemporaryPathFor(target));
    // A folder already sits at the temporary name, so writing fails before the target is touched.
    // The error names only the bare file and says the old file is kept.
    auto error = WriteFileAtomically(target, "new contents", &ReadsAnything).error;
    ASSERT_TRUE(error);
    EXPECT_EQ(error->file, "basic.stg");
    EXPECT_NE(English(error->message).find("the old file is kept"), std::string::npos) << error->Text();
    EXPECT_EQ(ReadBytes(target), "old contents");
    // The blocking folder is removed before the next case.
    fs::remove(TemporaryPathFor(target));

    // The rename fails: the target is a folder that is not empty.
    const fs::path blocked = folder.Path() / "blocked.stg";
    // A folder that holds a file cannot be replaced by renaming, so the last step fails. The
    // folder and its content must survive, and the temporary file must not be left behind.
    fs::create_directory(blocked);
    WriteBytes(blocked / "inside", "x");
    error = WriteFileAtomically(blocked, "new contents", &ReadsAnything).error;
    ASSERT_TRUE(error);
    EXPECT_TRUE(fs::is_directory(blocked));
    EXPECT_EQ(ReadBytes(blocked / "inside"), "x");
    EXPECT_FALSE(fs::exists(TemporaryPathFor(blocked)));

    // The folder does not exist.
    error = WriteFileAtomically(folder.Path() / "missing" / "bj.rul", "new contents", &ReadsAnything).error;
    // A missing parent folder is also an error, and it too is reported by the bare file name.
    ASSERT_TRUE(error);
    EXPECT_EQ(error->file, "bj.rul");
}

// Each marker place is tried with fresh folders. The data folder is then the one beside the
// program: files already there stay as they are, missing shipped files are added, and the user
// folder is left empty.
TEST(DataFolder, PortableOnlyWhenMarked)
{
    // A file "portable" beside the program or in its "data" folder.
    for (const fs::path& marker : {fs::path("portable"), fs::path("data") / "portable"}) {
        TempFolder exe;
        TempFolder user;
        fs::create_directory(exe.Path() / "data");
        WriteBytes(exe.Path() / marker, "");
        WriteBytes(exe.Path() / "data" / "bj.rul", "mine");
        // The user folder is passed as the second argument, so any wrong choice would leave files
        // in it.
        const DataFolder found = LocateDataFolder(exe.Path(), user.Path().string(), "/nonexistent");
        EXPECT_EQ(found.path, exe.Path() / "data") << marker;
        EXPECT_TRUE(found.portable);
        EXPECT_TRUE(found.problems.empty());
        EXPECT_EQ(ReadBytes(exe.Path() / "data" / "bj.rul"), "mine"); // never replaced
        EXPECT_EQ(ReadBytes(exe.Path() / "data" / "basic.stg"), embedded::kEmbedded_basic_stg);
        EXPECT_TRUE(fs::is_empty(user.Path()));
    }
    // The marker alone: the data folder is made and filled.
    TempFolder exe;
    TempFolder user;
    WriteBytes(exe.Path() / "portable", "");
    // Both user arguments are empty, yet the marker alone is enough to find a data folder.
    const DataFolder found = LocateDataFolder(exe.Path(), user.Path().string(), "");
    EXPECT_EQ(found.path, exe.Path() / "data");
    EXPECT_EQ(ReadBytes(exe.Path() / "data" / "bj.rul"), embedded::kEmbedded_bj_rul);
}

// Without the marker, files beside the program or in a build tree's data
// folder are not used (a clean build would delete them): the user's folder is.
// A portable copy in a folder whose name is not valid UTF-8 is found: this
// test program runs a copy of itself from such a folder, beside a "portable"
// marker, and the copy checks what it finds.
TEST(DataFolder, APortableCopyInAFolderNamedInAnyBytesIsFound)
{
    // Only the child run sets this variable. Its presence means this process is the copy, so it
    // checks what it finds and returns instead of starting another copy.
    if (const char* expected = std::getenv("KELVANE_EXPECTED_FOLDER")) {
        const fs::path folder = RunningProgramFolder("");
        // native() compares the raw bytes, so any conversion of the folder name would make this
        // fail.
        EXPECT_EQ(folder.native(), std::string(expected));
        EXPECT_TRUE(IsPortableCopy(folder));
        // With both user arguments empty, the marker is the only way to a data folder.
        const DataFolder found = LocateDataFolder(folder, "", "");
        EXPECT_TRUE(found.portable);
        EXPECT_EQ(found.path, folder / "data");
        return;
    }
    TempFolder root;
    const fs::path folder = root.Path() / "Spiele \xe9\xff";
    fs::create_directories(folder);
    // On Linux, /proc/self/exe names the running program, so the test copies its own executable.
    fs::copy_file("/proc/self/exe", folder / "core_tests");
    // The copy is made executable for its owner so that execl can run it.
    fs::permissions(folder / "core_tests", fs::perms::owner_all);
    WriteBytes(folder / "portable", "");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // In the child, the variable is set and only this test is selected before the copy replaces
    // the process. _exit(127) is reached only if execl returns.
    if (child == 0) {
        ::setenv("KELVANE_EXPECTED_FOLDER", folder.c_str(), 1);
        const std::string program = (folder / "core_tests").string();
        ::execl(program.c_str(), program.c_str(), "--gtest_filter=DataFolder.APortableCopyInAFolderNamedInAnyBytesIsFound",
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    // An exit status of 0 from the child means every check in the copy passed. The data folder the
    // copy filled must exist afterwards.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(fs::exists(folder / "data" / "bj.rul"));
}

TEST(DataFolder, BuildTreeAndUnmarkedFoldersUseTheUserFolder)
{
    TempFolder build;
    TempFolder user;
    fs::create_directories(build.Path() / "app" / "data");
    fs::create_directories(build.Path() / "data");
    WriteBytes(build.Path() / "app" / "bj.rul", embedded::kEmbedded_bj_rul);
    WriteBytes(build.Path() / "data" / "bj.rul", embedded::kEmbedded_bj_rul);
    // Copies of bj.rul beside the program and in the build tree's data folder are ignored. The
    // user folder with "kelvane-blackjack" appended is chosen, and app/data stays empty.
    const DataFolder found = LocateDataFolder(build.Path() / "app", user.Path().string(), "");
    EXPECT_EQ(found.path, user.Path() / "kelvane-blackjack");
    EXPECT_FALSE(found.portable);
    EXPECT_TRUE(fs::is_empty(build.Path() / "app" / "data"));
}

TEST(DataFolder, PerUserFolderIsSeededWithTheShippedFiles)
{
    TempFolder exe;
    TempFolder user;
    // With no marker, the data folder is the second argument joined with "kelvane-blackjack". It
    // receives every shipped file, and the program folder stays empty.
    const DataFolder found = LocateDataFolder(exe.Path(), user.Path().string(), "/nonexistent");
    const fs::path expected = user.Path() / "kelvane-blackjack";
    ASSERT_EQ(found.path, expected);
    EXPECT_FALSE(found.portable);
    EXPECT_TRUE(found.problems.empty());
    EXPECT_EQ(ReadBytes(expected / "bj.rul"), embedded::kEmbedded_bj_rul);
    EXPECT_EQ(ReadBytes(expected / "basic.stg"), embedded::kEmbedded_basic_stg);
    EXPECT_EQ(ReadBytes(expected / "borderline.dck"), embedded::kEmbedded_borderline_dck);
    EXPECT_EQ(ReadBytes(expected / "hilo-true.stg"), embedded::kEmbedded_hilo_true_stg);
    EXPECT_EQ(ReadBytes(expected / "hilo-true.dev"), embedded::kEmbedded_hilo_true_dev);
    EXPECT_TRUE(fs::is_empty(exe.Path()));

    Settings settings;
    StrategyTables tables;
    // Loading the freshly seeded folder must give no problems and exactly DefaultSettings(), so
    // the shipped files and the defaults have to agree.
    const SettingsLoad load = LoadSettings(found.path, settings, tables);
    // front() is evaluated only when the assertion fails, which means problems is not empty at
    // that point.
    ASSERT_TRUE(load.problems.empty()) << load.problems.front().Text();
    EXPECT_EQ(settings, DefaultSettings());

    // A second run keeps what the user changed and restores what is missing.
    WriteBytes(expected / "bj.rul", "changed");
    fs::remove(expected / "borderline.dck");
    // Seeding adds only files that are missing: a changed file is kept and a deleted one comes
    // back.
    const DataFolder again = LocateDataFolder(exe.Path(), user.Path().string(), "/nonexistent");
    EXPECT_EQ(again.path, expected);
    EXPECT_EQ(ReadBytes(expected / "bj.rul"), "changed");
    EXPECT_EQ(ReadBytes(expected / "borderline.dck"), embedded::kEmbedded_borderline_dck);
}

TEST(DataFolder, HomeIsUsedWhenXdgDataHomeIsUnsetOrRelative)
{
    TempFolder exe;
    TempFolder home;
    for (const std::string xdg : {"", "relative/path"}) {
        // An empty or relative second argument is ignored, and the home argument is used with
        // .local/share/kelvane-blackjack appended.
        const DataFolder found = LocateDataFolder(exe.Path(), xdg, home.Path().string());
        EXPECT_EQ(found.path, home.Path() / ".local" / "share" / "kelvane-blackjack") << xdg;
        EXPECT_TRUE(fs::exists(found.path / "bj.rul"));
    }
    // When neither argument can be used, the path is empty and exactly one problem is reported.
    const DataFolder none = LocateDataFolder(exe.Path(), "", "");
    EXPECT_TRUE(none.path.empty());
    ASSERT_EQ(none.problems.size(), 1U);
}

TEST(DataFolder, AFolderThatCannotBeMadeIsReported)
{
    TempFolder exe;
    TempFolder user;
    WriteBytes(user.Path() / "file", "not a folder");
    // The second argument points at a regular file, so no folder can be made under it. The result
    // has an empty path and a problem saying the folder cannot be created.
    const DataFolder found = LocateDataFolder(exe.Path(), (user.Path() / "file").string(), "");
    EXPECT_TRUE(found.path.empty());
    ASSERT_FALSE(found.problems.empty());
    EXPECT_NE(English(found.problems.front().message).find("cannot be created"), std::string::npos);
}

} // namespace
} // namespace kelvane

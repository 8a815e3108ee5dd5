// A save killed part-way: a child process saves new settings and tables and is
// killed with SIGKILL at a rename, after both temporary files are written.
// Whatever point it is killed at, every file is whole (old or new), and the
// next start reads the settings and the strategy they name.

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "TempFolder.h"
#include "files/AtomicFile.h"
#include "settings/SettingsFile.h"
#include "strategy/StrategyFile.h"

namespace kelvane {
namespace {

using test_support::ReadBytes;
using test_support::TempFolder;

// The child's rename: lets `gRenamesLeft` renames through, then tells the
// parent through the pipe and waits to be killed.
int gReadyPipe = -1;
int gRenamesLeft = 0;

int RenameUntilStopped(const char* from, const char* to)
{
    if (gRenamesLeft-- == 0) {
        const char byte = 1;
        if (::write(gReadyPipe, &byte, 1) != 1) {
            ::_exit(3);
        }
        for (;;) {
            ::pause();
        }
    }
    return std::rename(from, to);
}

// Saves in a child that is killed before rename number `renamesDone` + 1.
// Answers false (with a failure recorded) if the child was not stopped there.
bool SaveAndKill(const std::filesystem::path& folder, const Settings& settings, const StrategyTables& tables,
                 int renamesDone)
{
    int fds[2];
    if (::pipe(fds) != 0) {
        ADD_FAILURE() << "no pipe";
        return false;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        gReadyPipe = fds[1];
        gRenamesLeft = renamesDone;
        WriteFilesTogether(SettingsWrites(folder, settings, tables), &RenameUntilStopped);
        ::_exit(2); // the save ended without reaching the stop
    }
    ::close(fds[1]);
    pollfd ready{fds[0], POLLIN, 0};
    const bool stopped = ::poll(&ready, 1, 20000) == 1;
    char byte = 0;
    const bool told = stopped && ::read(fds[0], &byte, 1) == 1;
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(fds[0]);
    EXPECT_TRUE(told) << "the save never reached rename " << renamesDone + 1;
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    return told;
}

TEST(KilledSave, EveryFileStaysWholeAndTheNextStartReadsThem)
{
    struct Case {
        int renamesDone;     // renames finished when the process is killed
        bool newStrategyName; // the new settings name another strategy file
    };
    for (const Case c : {Case{0, false}, Case{1, false}, Case{0, true}, Case{1, true}}) {
        SCOPED_TRACE("killed after " + std::to_string(c.renamesDone) + " renames" +
                     (c.newStrategyName ? ", new strategy file name" : ""));
        TempFolder folder;
        const Settings oldSettings = DefaultSettings();
        const StrategyTables oldTables = DefaultStrategy();
        ASSERT_FALSE(SaveSettings(folder.Path(), oldSettings, oldTables));
        const auto settingsPath = folder.Path() / std::string(kSettingsFileName);
        const auto strategyPath = folder.Path() / oldSettings.strategyFileName;
        const std::string oldSettingsBytes = ReadBytes(settingsPath);
        const std::string oldStrategyBytes = ReadBytes(strategyPath);

        Settings newSettings = oldSettings;
        newSettings.decks = 2;
        newSettings.penetration = "60%";
        if (c.newStrategyName) {
            newSettings.strategyFileName = "mine.stg";
        }
        StrategyTables newTables = oldTables;
        newTables.initialRunningCount = 4;
        newTables.playStrategy[10][16] = "S";
        ASSERT_TRUE(SaveAndKill(folder.Path(), newSettings, newTables, c.renamesDone));

        // Each file is either its old or its whole new contents.
        const std::string settingsBytes = ReadBytes(settingsPath);
        EXPECT_TRUE(settingsBytes == oldSettingsBytes || settingsBytes == FormatSettings(newSettings));
        const std::string strategyBytes = ReadBytes(strategyPath);
        EXPECT_TRUE(strategyBytes == oldStrategyBytes ||
                    (!c.newStrategyName && strategyBytes == FormatStrategy(newTables)));
        if (c.newStrategyName && std::filesystem::exists(folder.Path() / newSettings.strategyFileName)) {
            EXPECT_EQ(ReadBytes(folder.Path() / newSettings.strategyFileName), FormatStrategy(newTables));
        }
        // Killed before any rename, nothing is replaced.
        if (c.renamesDone == 0) {
            EXPECT_EQ(settingsBytes, oldSettingsBytes);
            EXPECT_EQ(strategyBytes, oldStrategyBytes);
        }

        // The next start reads both files: the settings and the tables that
        // belong to them, never a strategy file that is not there.
        Settings settings = DefaultSettings();
        StrategyTables tables = DefaultStrategy();
        const SettingsLoad load = LoadSettings(folder.Path(), settings, tables);
        EXPECT_TRUE(load.settingsRead);
        EXPECT_TRUE(load.strategyRead) << (load.problems.empty() ? "" : load.problems.front().Text());
        EXPECT_TRUE(settings == oldSettings || settings == newSettings);
        EXPECT_TRUE(tables == oldTables || tables == newTables);

        // Leftover temporary files do not stop the next save.
        ASSERT_FALSE(SaveSettings(folder.Path(), newSettings, newTables));
        Settings reread;
        StrategyTables rereadTables;
        const SettingsLoad again = LoadSettings(folder.Path(), reread, rereadTables);
        EXPECT_TRUE(again.settingsRead && again.strategyRead);
        EXPECT_EQ(reread, newSettings);
        EXPECT_EQ(rereadTables, newTables);
    }
}

} // namespace
} // namespace kelvane

#pragma once

#include <QLocale>
#include <QObject>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "settings/DataFolder.h"

namespace kelvane {

template <bool kScripted> class BasicEngine;
using Engine = BasicEngine<true>;
class DataFiles;
class MainWindow;
class SoundPlayer;
class SplashWindow;
class TableSession;
struct GameState;

// Called before the application object exists: a portable copy points the
// per-user folders of Qt and of the libraries under it into its data folder,
// so that it writes nothing outside its own folder.
void UsePortableUserFolders(const std::filesystem::path& executableFolder);

// Installs the translations of the program and of Qt for `locale`'s
// language, when the program has them; English otherwise. Called once the
// application object exists and before any window is made.
void InstallTranslators(const QLocale& locale);

// The running program: the table session (the one game state and its
// engine), the sound player and the windows. Start() opens the splash window; a click on it opens the table
// window, reads the settings and strategy files and shows the caption.
class App : public QObject {
    Q_OBJECT

public:
    // executableFolder is where the program lies; the data folder is chosen
    // from there.
    explicit App(std::filesystem::path executableFolder, QObject* parent = nullptr);
    ~App() override;

    void Start();

    GameState& state();
    Engine& engine();
    TableSession& session() { return *session_; }
    SoundPlayer& sound() { return *sound_; }
    SplashWindow* splash() const { return splash_.get(); }
    MainWindow* mainWindow() const { return main_.get(); }
    const DataFolder& dataFolder() const { return folder_; }

signals:
    // The table window is shown and the files are read.
    void tableReady();

private:
    void OpenTable();
    void LoadFiles();
    std::optional<std::string> SaveFiles();

    std::filesystem::path executableFolder_;
    DataFolder folder_;
    std::unique_ptr<DataFiles> files_;
    std::unique_ptr<TableSession> session_;
    SoundPlayer* sound_;
    std::unique_ptr<SplashWindow> splash_;
    std::unique_ptr<MainWindow> main_;
};

} // namespace kelvane

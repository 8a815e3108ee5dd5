#include "App.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "assets/SoundPlayer.h"
#include "engine/Engine.h"
#include "settings/SettingsFile.h"
#include "strategy/StrategyFile.h"
#include "table/MainWindow.h"
#include "table/SplashWindow.h"

namespace kelvane {

namespace {

constexpr int kSplashSound = 200;

} // namespace

App::App(std::filesystem::path executableFolder, QObject* parent)
    : QObject(parent), executableFolder_(std::move(executableFolder)), state_(std::make_unique<GameState>()),
      engine_(std::make_unique<Engine>(*state_)), sound_(new SoundPlayer(this))
{
    // The built-in defaults until the files are read, and whenever they cannot be.
    state_->settings = DefaultSettings();
    state_->strategy = DefaultStrategy();
}

App::~App() = default;

void App::Start()
{
    splash_ = std::make_unique<SplashWindow>();
    connect(splash_.get(), &SplashWindow::clicked, this, &App::OpenTable);
    splash_->show();
    // The splash sound plays whatever the casino-sounds setting says.
    sound_->Play(kSplashSound);
}

void App::OpenTable()
{
    if (main_) {
        return;
    }
    main_ = std::make_unique<MainWindow>(*engine_, sound_, [this] { return SaveFiles(); });
    connect(main_.get(), &MainWindow::exitRequested, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    main_->ApplyScreenLayout();
    main_->show();
    if (splash_) {
        splash_->hide();
        splash_.release()->deleteLater();
    }
    // Read the files once the window is on the screen, so that a message
    // about them has the table behind it.
    QTimer::singleShot(0, this, [this] {
        LoadFiles();
        main_->SetDataFolder(folder_.path);
        GameState& gs = *state_;
        gs.runningCount = gs.strategy.initialRunningCount;
        gs.showCount = 1;
        engine_->UpdateCaption();
        main_->PlayScript();
        emit tableReady();
    });
}

void App::LoadFiles()
{
    folder_ = LocateDataFolder(executableFolder_);
    std::vector<FileError> problems = folder_.problems;
    if (!folder_.path.empty()) {
        if (auto error = LoadSettings(folder_.path, state_->settings, state_->strategy)) {
            problems.push_back(*error);
        }
    } else if (problems.empty()) {
        problems.push_back({std::string(kSettingsFileName), 0, "no data folder could be found or made"});
    }
    if (problems.empty()) {
        return;
    }
    QString text = tr("The program goes on with its built-in settings and strategy.\n");
    for (const FileError& problem : problems) {
        text += QLatin1Char('\n') + QString::fromStdString(problem.Text());
    }
    QMessageBox::warning(main_.get(), QStringLiteral("Kelvane BlackJack"), text);
}

std::optional<std::string> App::SaveFiles()
{
    if (folder_.path.empty()) {
        return std::string("There is no data folder to write to.");
    }
    if (auto error = SaveSettings(folder_.path, state_->settings, state_->strategy)) {
        return error->Text();
    }
    return std::nullopt;
}

} // namespace kelvane

#include "App.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <QTranslator>

#include <cstdlib>

#include "assets/SoundPlayer.h"
#include "engine/Engine.h"
#include "session/TableSession.h"
#include "settings/DataFiles.h"
#include "settings/SettingsFile.h"
#include "strategy/StrategyFile.h"
#include "text/CoreText.h"
#include "table/MainWindow.h"
#include "table/TableAccessible.h"
#include "table/SplashWindow.h"

namespace kelvane {

namespace {

constexpr Sound kSplashSound = Sound::Fanfare;

} // namespace

void UsePortableUserFolders(const std::filesystem::path& executableFolder)
{
    for (const auto& [name, folder] : PortableUserFolders(executableFolder)) {
        ::setenv(name.c_str(), folder.c_str(), 1);
    }
}

void InstallTranslators(const QLocale& locale)
{
    auto* qt = new QTranslator(qApp);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
    } else {
        delete qt;
    }
    // English's own plural forms ("1 deck", "2 decks") for the texts that
    // count, beneath any other language, which is searched first.
    auto* english = new QTranslator(qApp);
    if (english->load(QStringLiteral("kelvane-blackjack_en"), QStringLiteral(":/i18n"))) {
        QCoreApplication::installTranslator(english);
    } else {
        delete english;
    }
    auto* own = new QTranslator(qApp);
    if (own->load(locale, QStringLiteral("kelvane-blackjack"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
        QCoreApplication::installTranslator(own);
    } else {
        delete own;
    }
}

App::App(std::filesystem::path executableFolder, QObject* parent)
    : QObject(parent), executableFolder_(std::move(executableFolder)), session_(std::make_unique<TableSession>()),
      sound_(new SoundPlayer(this))
{
    // Before any window exists: a screen reader that asks for the table while
    // it is being built must get the table's own interface.
    InstallTableAccessibility();
    // The built-in defaults until the files are read, and whenever they cannot be.
    state().settings = DefaultSettings();
    state().strategy = DefaultStrategy();
}

App::~App() = default;

GameState& App::state() { return session_->state(); }

Engine& App::engine() { return session_->engine(); }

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
    main_ = std::make_unique<MainWindow>(*session_, sound_, [this] { return SaveFiles(); });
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
        main_->RestoreAdvisor();
        main_->SetDataFolder(folder_.path);
        GameState& gs = state();
        gs.runningCount = gs.strategy.initialRunningCount;
        gs.showCount = 1;
        session_->UpdateCaption();
        emit tableReady();
    });
}

void App::LoadFiles()
{
    folder_ = LocateDataFolder(executableFolder_);
    QStringList problems;
    for (const FileError& problem : folder_.problems) {
        problems << Translated(problem.Described());
    }
    files_ = std::make_unique<DataFiles>(folder_.path);
    if (!folder_.path.empty()) {
        GameState& gs = state();
        for (const Text& message : files_->Load(gs.settings, gs.strategy, gs.trainerOptions)) {
            problems << Translated(message);
        }
        // The strategy's deviations beside it; none: its play table alone.
        for (const Text& message : files_->LoadDeviations(gs.settings.strategyFileName, gs.deviations)) {
            problems << Translated(message);
        }
    } else {
        problems << tr("No data folder could be found or made: the program goes on with its built-in settings "
                       "and strategy, and cannot save them.");
    }
    if (problems.isEmpty()) {
        return;
    }
    QMessageBox::warning(main_.get(), QStringLiteral("Kelvane BlackJack"), problems.join(QStringLiteral("\n\n")));
}

std::optional<std::string> App::SaveFiles()
{
    if (!files_) {
        return Translated(Message::SaveNoDataFolder).toStdString();
    }
    // The settings last edited, even those a round still waits to take.
    const TableSettings latest = session_->settingsToEdit();
    const DataFiles::SaveResult saved = files_->Save(latest.settings, latest.strategy, latest.trainerOptions);
    std::string text;
    for (const Text& note : saved.notes) {
        text += (text.empty() ? "" : "\n") + Translated(note).toStdString();
    }
    if (saved.error) {
        return Translated(*saved.error).toStdString() + (text.empty() ? "" : "\n\n" + text);
    }
    if (!text.empty()) {
        QMessageBox::information(main_.get(), QStringLiteral("Kelvane BlackJack"), QString::fromStdString(text));
    }
    return std::nullopt;
}

} // namespace kelvane

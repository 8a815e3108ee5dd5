#include "table/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>
#include <cmath>

#include "analysis/AdvisorPane.h"
#include "analysis/DecisionAnalyst.h"
#include "help/AboutDialog.h"
#include "help/HelpWindow.h"
#include "assets/SoundPlayer.h"
#include "assets/TableArt.h"
#include "drills/CountingDrillWindow.h"
#include "drills/DeckEstimationDrillWindow.h"
#include "drills/DeviationDrillWindow.h"
#include "drills/PlayingDrillWindow.h"
#include "rules/TrueCount.h"
#include "table/CountCaption.h"
#include "drills/TrueCountDrillWindow.h"
#include "engine/Engine.h"
#include "session/TableSession.h"
#include "progress/ProgressRecorder.h"
#include "progress/ProgressWindow.h"
#include "progress/ProgressWriter.h"
#include "simulation/SimulationWindow.h"
#include "settings/OptionsDialog.h"
#include "settings/PlayersDialog.h"
#include "settings/RulesDialog.h"
#include "strategy/StrategyEditor.h"
#include "stats/CountStatsWindow.h"
#include "stats/HandStatsWindow.h"
#include "table/ActionBar.h"
#include "table/InsuranceDialog.h"
#include "table/PlainKey.h"
#include "table/ScriptPlayer.h"
#include "table/TableLayout.h"
#include "table/TablePlaces.h"
#include "table/TableView.h"
#include "tutor/BetDialog.h"
#include "tutor/ErrorsWindow.h"
#include "text/CoreText.h"

namespace kelvane {

namespace {

const QString kAppName = QStringLiteral("Kelvane BlackJack");

// Screens higher than 7500 twips (500 pixels at 15 twips per pixel) are large.
constexpr int kLargeScreenHeight = 500;

const QString kGeometryKey = QStringLiteral("window/geometry");

} // namespace

MainWindow::MainWindow(TableSession& session, SoundPlayer* sound, SaveFunction save, QWidget* parent)
    : QMainWindow(parent), session_(session), engine_(session.engine()), sound_(sound), save_(std::move(save)),
      view_(new TableView(this)), player_(new ScriptPlayer(engine_, *view_, sound, this)),
      betDialog_(new BetDialog(engine_.state(), this)), insuranceDialog_(new InsuranceDialog(this)),
      surrenderDialog_(new InsuranceDialog(this, tr("Surrender early?")))
{
    setWindowTitle(kAppName);
    setWindowIcon(AppIcon());
    setCentralWidget(view_);
    BuildMenus();
    view_->screen() = engine_.presenter().screen();
    CatchUp();

    connect(player_, &ScriptPlayer::tableChanged, this, &MainWindow::OnTableChanged);
    connect(view_, &TableView::painted, this, &MainWindow::ShowCaption);
    // The window answers first when the table has caught up (its dialogs),
    // then the session goes on with the game.
    connect(&session_, &TableSession::shown, this, &MainWindow::OnShown);
    session_.AttachPlayer(player_);
    FollowSession();
    connect(view_->actionBar(), &ActionBar::actionRequested, this, &MainWindow::Act);
    connect(view_, &TableView::backgroundClicked, this, &MainWindow::SendTableToBack);
    connect(betDialog_, &BetDialog::confirmed, &session_, &TableSession::Bet);
    connect(betDialog_, &BetDialog::toggleCountRequested, this, &MainWindow::ToggleCount);
    connect(betDialog_, &BetDialog::helpRequested, this, &MainWindow::OpenHelp);
    connect(insuranceDialog_, &InsuranceDialog::answered, &session_, &TableSession::AnswerInsurance);
    connect(surrenderDialog_, &InsuranceDialog::answered, this, [this](bool surrender) {
        if (surrender) {
            session_.Act(Action::Surrender);
        } else {
            session_.PlayOn();
        }
    });
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow()
{
    qApp->removeEventFilter(this);
    // The Progress window may be reading the history: it goes before the
    // history's writer does.
    delete progressWindow_.data();
    delete simulationWindow_.data();
    // The dock hides as the window's children go and would report it to a
    // window that is no longer whole.
    if (advisor_ != nullptr) {
        advisor_->toggleViewAction()->disconnect(this);
    }
}

void MainWindow::BuildMenus()
{
    QMenuBar* bar = menuBar();
    auto named = [](QAction* action, const char* name) {
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    QMenu* file = bar->addMenu(tr("&File"));
    QAction* exitAction = named(file->addAction(tr("E&xit")), "mnuExit");
    exitAction->setShortcut(QKeySequence::Quit);
    connect(exitAction, &QAction::triggered, this, [this] {
        if (AskToExit()) {
            exiting_ = true;
            close();
        }
    });

    QMenu* game = bar->addMenu(tr("&Game"));
    QAction* start = named(game->addAction(tr("&Start Game")), "mnuStart");
    start->setShortcut(QKeySequence::New);
    connect(start, &QAction::triggered, this, &MainWindow::StartGame);
    connect(named(game->addAction(tr("&Players")), "mnuPlayers"), &QAction::triggered, this, &MainWindow::OpenPlayers);
    connect(named(game->addAction(tr("&Rules")), "mnuRules"), &QAction::triggered, this, &MainWindow::OpenRules);
    connect(named(game->addAction(tr("&Options")), "mnuOptions"), &QAction::triggered, this, &MainWindow::OpenOptions);
    connect(named(game->addAction(tr("Playing &Drill")), "mnuPdrill"), &QAction::triggered, this,
            &MainWindow::OpenPlayingDrill);
    connect(named(game->addAction(tr("&Counting Drill")), "mnuDrill"), &QAction::triggered, this,
            &MainWindow::OpenCountingDrill);
    connect(named(game->addAction(tr("Deck &Estimation Drill")), "mnuEstimation"), &QAction::triggered, this,
            &MainWindow::OpenDeckEstimationDrill);
    connect(named(game->addAction(tr("&True Count Drill")), "mnuTrueCount"), &QAction::triggered, this,
            &MainWindow::OpenTrueCountDrill);
    connect(named(game->addAction(tr("De&viations Drill")), "mnuDeviations"), &QAction::triggered, this,
            &MainWindow::OpenDeviationsDrill);
    QMenu* strategy = bar->addMenu(tr("S&trategy"));
    connect(named(strategy->addAction(tr("&Edit Strategy...")), "mnuStrategy"), &QAction::triggered, this,
            &MainWindow::OpenStrategyEditor);
    QMenu* stats = bar->addMenu(tr("St&atistics"));
    auto statsWindow = [&](const QString& text, const char* name, const QKeySequence& keys, void (MainWindow::*open)()) {
        QAction* item = named(stats->addAction(text), name);
        item->setShortcut(keys);
        connect(item, &QAction::triggered, this, open);
    };
    statsWindow(tr("&Hand Stats"), "mnuHand", QKeySequence(Qt::CTRL | Qt::Key_1), &MainWindow::OpenHandStats);
    statsWindow(tr("&Count Stats"), "mnuCount", QKeySequence(Qt::CTRL | Qt::Key_2), &MainWindow::OpenCountStats);
    statsWindow(tr("&Error Stats"), "mnuError", QKeySequence(Qt::CTRL | Qt::Key_3), &MainWindow::OpenErrorStats);
    statsWindow(tr("&Progress"), "mnuProgress", QKeySequence(Qt::CTRL | Qt::Key_4), &MainWindow::OpenProgress);
    statsWindow(tr("&Simulation..."), "mnuSimulation", QKeySequence(Qt::CTRL | Qt::Key_5), &MainWindow::OpenSimulation);
    // C: R is the Surrender button's access key.
    QMenu* recommendation = bar->addMenu(tr("Re&commendation"));
    connect(named(recommendation->addAction(tr("&Recommendation")), "mnuRec"), &QAction::triggered, this,
            &MainWindow::ShowRecommendation);
    // The advisor beside the table, off until asked for; the window widens by
    // the pane, as far as the screen lets it, so the table keeps its size.
    analyst_ = new DecisionAnalyst(engine_.state(), this);
    advisor_ = new AdvisorPane(*analyst_, this);
    recorder_ = new ProgressRecorder(engine_, *analyst_, this);
    connect(recorder_, &ProgressRecorder::notice, this, &MainWindow::ShowProgressNotice);
    addDockWidget(Qt::RightDockWidgetArea, advisor_);
    advisor_->hide();
    QAction* showAdvisor = named(advisor_->toggleViewAction(), "mnuAdvisor");
    showAdvisor->setText(tr("Show &Advisor"));
    recommendation->addAction(showAdvisor);
    connect(showAdvisor, &QAction::toggled, this, [this](bool shown) {
        session_.SetShowAdvisor(shown);
        if (isMaximized() || isFullScreen() || advisor_->isFloating()) {
            return;
        }
        if (shown) {
            // As wide as the screen lets it grow; past that the table gives
            // up the room, so the pane is never cut and the window stays on
            // the screen.
            const int pane = advisor_->sizeHint().width() + style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent);
            const QScreen* here = screen();
            const int room = here != nullptr ? here->availableGeometry().width() - frameGeometry().width() : pane;
            advisorWidening_ = std::clamp(room, 0, pane);
            resize(width() + advisorWidening_, height());
        } else {
            resize(width() - advisorWidening_, height());
            advisorWidening_ = 0;
        }
        KeepOnScreen();
    });

    QMenu* view = bar->addMenu(tr("&View"));
    QAction* fullScreen = named(view->addAction(tr("&Full Screen")), "mnuFullScreen");
    fullScreen->setShortcut(QKeySequence::FullScreen);
    fullScreen->setCheckable(true);
    connect(fullScreen, &QAction::toggled, this, [this](bool on) {
        setWindowState(on ? (windowState() | Qt::WindowFullScreen) : (windowState() & ~Qt::WindowFullScreen));
    });

    QMenu* help = bar->addMenu(tr("He&lp"));
    QAction* contents = named(help->addAction(tr("&Contents")), "mnuHelp");
    contents->setShortcut(QKeySequence::HelpContents);
    connect(contents, &QAction::triggered, this, &MainWindow::OpenHelp);
    connect(named(help->addAction(tr("&About")), "mnuAbout"), &QAction::triggered, this, [this] {
        AboutDialog about(QString::fromStdString(dataFolder_.string()), this);
        about.exec();
    });
}

QAction* MainWindow::action(const QString& name) const { return findChild<QAction*>(name); }

// The windows behind the menus. Each opens its own window class.

// The dialogs edit a copy of the settings and hand it to the session, which
// takes it between rounds.

void MainWindow::OpenPlayers()
{
    TableSettings edited = session_.settingsToEdit();
    PlayersDialog dialog(edited, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    // New players: a round in progress ends here through the engine's
    // abandon path (nothing more of it is shown, played or paid), the
    // statistics and the error log start afresh and the table is cleared.
    // A game goes on with its next round, with the bankrolls in play, once
    // the cleared table is shown.
    session_.ChangePlayers(edited);
    SendTableToBack();
}

void MainWindow::OpenRules()
{
    TableSettings edited = session_.settingsToEdit();
    RulesDialog dialog(edited, this);
    if (dialog.exec() == QDialog::Accepted) {
        session_.ApplySettings(edited);
        SendTableToBack();
    }
}

void MainWindow::OpenOptions()
{
    TableSettings edited = session_.settingsToEdit();
    // Display Count acts at once, as the count key does.
    OptionsDialog dialog(edited, engine_.state().showCount != 0, [this](bool shown) {
        if ((engine_.state().showCount != 0) != shown) {
            session_.ToggleCount();
        }
        ShowCaption();
    }, this);
    if (dialog.exec() == QDialog::Accepted) {
        session_.ApplySettings(edited);
        SendTableToBack();
    }
}

void MainWindow::OpenStrategyEditor()
{
    TableSettings edited = session_.settingsToEdit();
    StrategyEditor editor(edited, dataFolder_, [this, &edited] {
        // The caption shows the new decks at once, while the script waits for
        // the editor; the table's own caption follows when they are taken.
        if (view_->screen().captionDecks != 0) {
            setWindowTitle(CaptionFor(view_->screen(), ShoeDecks(engine_.state().shoeSize, edited.settings.decks)));
        }
    });
    if (strategyFileChooser_) {
        editor.SetFileChooser(strategyFileChooser_);
    }
    editor.exec();
    session_.ApplySettings(edited);
}

void MainWindow::OpenPlayingDrill()
{
    OpenDrill([this] { return new PlayingDrillWindow(engine_, *this); });
}

void MainWindow::OpenCountingDrill()
{
    OpenDrill([this] { return new CountingDrillWindow(engine_, *this); });
}

void MainWindow::OpenDeckEstimationDrill()
{
    OpenDrill([this] {
        return new DeckEstimationDrillWindow(engine_.state().settings.decks, view_->scale(), progress(), this);
    });
}

void MainWindow::OpenTrueCountDrill()
{
    OpenDrill([this] {
        const GameState& gs = engine_.state();
        return new TrueCountDrillWindow(gs.settings.decks, gs.trainerOptions.trueCountResolution,
                                        gs.trainerOptions.trueCountRounding, view_->scale(), progress(), this);
    });
}

void MainWindow::OpenDeviationsDrill()
{
    OpenDrill([this] {
        return new DeviationDrillWindow(DeviationDrillRulesOf(engine_.state()), view_->scale(), progress(), this);
    });
}

void MainWindow::OpenDrill(const std::function<DrillWindow*()>& make)
{
    if (drillWindow_) {
        return;
    }
    // The drill starts from the table as the engine last left it; a round
    // that waits (or is still being shown) ends here.
    session_.TakeOverForDrill();
    DrillWindow* window = make();
    // The drill window stays over the table and the table's menus are out of
    // reach until it closes; the table goes on playing the drill's script.
    drillWindow_ = window;
    menuBar()->setEnabled(false);
    view_->setEnabled(false);
    connect(window, &DrillWindow::finished, this, [this] {
        menuBar()->setEnabled(true);
        view_->setEnabled(true);
    });
    connect(window, &DrillWindow::countKeyPressed, this, &MainWindow::ToggleCount);
    window->PlaceOver(*this);
    window->show();
    window->raise();
    window->activateWindow();
    PlayScript();
}

void MainWindow::OpenHandStats()
{
    // Modeless: the game goes on while the window is open. A second use of
    // the menu brings the open window forward.
    ShownState(); // an open window reads the copy when a player is chosen
    if (!handStats_) {
        auto* window = new HandStatsWindow(ShownState(), this);
        connect(window, &StatsWindow::dismissed, this, &MainWindow::SendTableToBack);
        handStats_ = window;
    }
    static_cast<StatsWindow*>(handStats_.data())->Open();
}

void MainWindow::OpenCountStats()
{
    ShownState();
    if (!countStats_) {
        auto* window = new CountStatsWindow(ShownState(), this);
        connect(window, &StatsWindow::dismissed, this, &MainWindow::SendTableToBack);
        countStats_ = window;
    }
    static_cast<StatsWindow*>(countStats_.data())->Open();
}

void MainWindow::OpenProgress()
{
    // Modeless, one at a time; it reads the history afresh each time it is
    // brought forward.
    if (!progressWindow_) {
        auto* window = new ProgressWindow(progress(), this);
        connect(window, &ProgressWindow::drillRequested, this, [this, window](Situation situation) {
            if (!drillWindow_) {
                OpenPlayingDrill();
            }
            // Another drill that is open stays as it is.
            if (auto* playing = qobject_cast<PlayingDrillWindow*>(drillWindow_.data())) {
                playing->DrillSituation(situation);
                // The hand is dealt on the table, which the Progress window
                // covers: it steps aside while the drill runs and comes back,
                // read afresh, when the drill closes.
                window->hide();
                connect(playing, &PlayingDrillWindow::finished, window, &ProgressWindow::Open);
            }
            if (drillWindow_) {
                drillWindow_->raise();
                drillWindow_->activateWindow();
            }
        });
        progressWindow_ = window;
    }
    static_cast<ProgressWindow*>(progressWindow_.data())->Open();
}

void MainWindow::OpenSimulation()
{
    // Modeless, one at a time; it shows the game as it is when brought forward.
    if (!simulationWindow_) {
        simulationWindow_ = new SimulationWindow(session_, dataFolder_, progress(), this);
    }
    static_cast<SimulationWindow*>(simulationWindow_.data())->Open();
}

void MainWindow::OpenErrorStats()
{
    // Modal, made afresh from the game state each time; the table's script
    // holds while it is up.
    ErrorsWindow window(ShownState(), analyst_ != nullptr ? &analyst_->costs() : nullptr, this);
    window.exec();
    SendTableToBack();
}

void MainWindow::ApplyScreenLayout()
{
    QScreen* screen = this->screen();
    const QRect area = screen != nullptr ? screen->geometry() : QRect(0, 0, 1024, 768);
    engine_.state().largeScreen = area.height() > kLargeScreenHeight ? 1 : 0;
    // The size, place and maximised state of the last run, when there is one.
    const QByteArray saved = WindowSettings()->value(kGeometryKey).toByteArray();
    if (!saved.isEmpty() && restoreGeometry(saved)) {
        // A place saved on a larger screen, or one the window had outgrown.
        KeepOnScreen();
        return;
    }
    const QRect available = screen != nullptr ? screen->availableGeometry() : area;
    const QSize size = TableWindowSize(available.size(), menuBar()->sizeHint().height());
    resize(size);
    move(available.center() - QPoint(size.width() / 2, size.height() / 2));
}

void MainWindow::KeepOnScreen()
{
    const QScreen* here = screen();
    if (here == nullptr || isMaximized() || isFullScreen()) {
        return;
    }
    const QRect area = here->availableGeometry();
    const QSize frameExtra = frameGeometry().size() - size();
    if (frameGeometry().width() > area.width() || frameGeometry().height() > area.height()) {
        resize(std::min(width(), area.width() - frameExtra.width()),
               std::min(height(), area.height() - frameExtra.height()));
    }
    const QRect frame = frameGeometry();
    const int x = std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() - frame.width() + 1));
    const int y = std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() - frame.height() + 1));
    if (x != frame.left() || y != frame.top()) {
        move(x, y);
    }
}

void MainWindow::RestoreAdvisor()
{
    // The window's saved size already holds the pane: it is shown without
    // widening the window again, and the window kept on the screen.
    if (engine_.state().trainerOptions.showAdvisor && !advisor_->isVisible()) {
        const QSignalBlocker quiet(advisor_->toggleViewAction());
        advisor_->show();
        advisor_->toggleViewAction()->setChecked(true);
        KeepOnScreen();
    }
}

QSize MainWindow::TableWindowSize(QSize available, int menuHeight)
{
    // Most of the screen, leaving room for a title bar, in steps of a
    // twentieth; the table keeps its shape. On a screen that holds the table
    // at its design size it is never smaller than that.
    constexpr int kFrameAllowance = 40;
    const double byHeight = (available.height() * 0.9 - menuHeight - kFrameAllowance) / kTableHeight;
    const double byWidth = available.width() * 0.9 / kTableWidth;
    double scale = std::floor(std::min(byHeight, byWidth) * 20) / 20;
    const bool designFits =
        available.width() >= kTableWidth && available.height() >= kTableHeight + menuHeight + kFrameAllowance;
    scale = std::max(scale, designFits ? 1.0 : 0.5);
    return {static_cast<int>(std::lround(kTableWidth * scale)),
            static_cast<int>(std::lround(kTableHeight * scale)) + menuHeight};
}

std::unique_ptr<QSettings> MainWindow::WindowSettings()
{
    return std::make_unique<QSettings>(QStringLiteral("Kelvane"), QStringLiteral("Kelvane BlackJack"));
}

void MainWindow::SaveWindowGeometry() { WindowSettings()->setValue(kGeometryKey, saveGeometry()); }

void MainWindow::PlayScript() { session_.PlayScript(); }

void MainWindow::SetDataFolder(std::filesystem::path folder)
{
    dataFolder_ = std::move(folder);
    recorder_->Open(dataFolder_);
}

void MainWindow::ShowProgressNotice(const QString& text)
{
    // Told once, without stopping the table.
    auto* box = new QMessageBox(QMessageBox::Information, kAppName, text, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("progressNotice"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

ProgressWriter* MainWindow::progress() const { return recorder_->writer(); }

void MainWindow::CatchUp()
{
    shown_.CatchUp(engine_.state(), engine_.WaitingForHuman() ? engine_.state().curSeat : 0);
}

const GameState& MainWindow::ShownState()
{
    if (player_->idle()) {
        CatchUp();
    }
    return shown_.state();
}

void MainWindow::ShowFeltRules()
{
    const GameState& gs = engine_.state();
    view_->SetFeltPrints(FeltPrints(gs.settings, gs.trainerOptions.blackjackPays));
}

void MainWindow::OnTableChanged()
{
    ShowFeltRules();
    // The caption follows once the table is painted (TableView::painted).
    // Totals belong to hands being played; the drills' cards have none.
    const GameState& gs = engine_.state();
    view_->SetShowHandTotals(gs.trainerOptions.showHandTotals && gs.gameMode == GameMode::Game);
    UpdateActionBar();
    view_->update();
    if (!view_->isVisible()) {
        ShowCaption();
    }
}

void MainWindow::UpdateActionBar()
{
    view_->SyncActionBar(engine_.phase() == Phase::AwaitAction && player_->idle());
}

void MainWindow::OnShown()
{
    CatchUp();
    UpdateActionBar();
    const GameState& gs = engine_.state();
    switch (engine_.phase()) {
    case Phase::AwaitBet:
        if (!betDialog_->isVisible() || betDialog_->seat() != gs.curSeat) {
            betDialog_->Open(gs.curSeat);
        }
        break;
    case Phase::AwaitInsurance:
        if (!insuranceDialog_->isVisible()) {
            insuranceDialog_->Ask(gs.curSeat, view_);
        }
        break;
    case Phase::AwaitSurrender:
        if (!surrenderDialog_->isVisible()) {
            surrenderDialog_->Ask(gs.curSeat, view_);
        }
        break;
    case Phase::RoundOver:
    case Phase::AwaitAction:
    case Phase::Idle:
        break;
    }
}

void MainWindow::HideDialogs()
{
    betDialog_->hide();
    insuranceDialog_->hide();
    surrenderDialog_->hide();
}

void MainWindow::FollowSession()
{
    // The decision analyst and the progress recorder hear of every human
    // decision before the engine takes it and of its outcome; the windows
    // follow the settings and the resets.
    connect(&session_, &TableSession::shown, analyst_,
            [this] { analyst_->Refresh(engine_.phase() == Phase::AwaitAction); });
    connect(&session_, &TableSession::betComing, recorder_, [this](int wager) { recorder_->BeforeBet(wager); });
    connect(&session_, &TableSession::actionComing, this, [this](Action action) {
        recorder_->BeforeAction(ActionLetter(action));
        analyst_->BeforeAction(ActionLetter(action));
    });
    connect(&session_, &TableSession::decisionTaken, recorder_, &ProgressRecorder::AfterEngineCall);
    connect(&session_, &TableSession::roundEnded, recorder_, &ProgressRecorder::RoundOver);
    connect(&session_, &TableSession::settingsApplied, this, [this] {
        ShowFeltRules();
        view_->update(); // hand totals shown or hidden
        ShowCaption();   // the true count shown or hidden
    });
    connect(&session_, &TableSession::resetting, this, [this] {
        HideDialogs();
        recorder_->RoundOver(); // a round the engine has finished is kept
        recorder_->DropRound();
    });
    connect(&session_, &TableSession::reset, this, [this](TableSession::Reset reason, const TableScreen& base) {
        CatchUp();
        view_->screen() = base;
        if (reason == TableSession::Reset::NewGame) {
            recorder_->BeginSession();
            analyst_->ClearCosts();
        }
    });
}

void MainWindow::StartGame() { session_.StartGame(); }

void MainWindow::ShowRecommendation()
{
    session_.ShowRecommendation(betDialog_->isVisible());
    player_->QueueCallback([this] { SendTableToBack(); });
}

void MainWindow::OpenHelp()
{
    if (helpWindow_ == nullptr) {
        helpWindow_ = new HelpWindow(this);
        helpWindow_->setAttribute(Qt::WA_DeleteOnClose);
    }
    helpWindow_->show();
    helpWindow_->raise();
    helpWindow_->activateWindow();
}

// The trainer's own windows come back above the table; the table keeps its
// place among other programs' windows.
void MainWindow::SendTableToBack()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != this && window->isVisible() && !window->windowFlags().testFlag(Qt::Popup) &&
            !window->windowFlags().testFlag(Qt::SplashScreen)) {
            window->raise();
        }
    }
}

bool MainWindow::ActionReady(Action action) const
{
    // The engine decides which actions are allowed; the window only waits
    // until the script has shown the action bar that offers them.
    return view_->screen().actionBar.visible && player_->idle() && session_.ActionAllowed(action);
}

void MainWindow::Act(Action action)
{
    if (!ActionReady(action)) {
        return;
    }
    session_.Act(action);
    UpdateActionBar();
}

void MainWindow::ToggleCount()
{
    // The caption is written again at once from the count the table shows,
    // which may be behind the engine while a round is still being shown.
    session_.ToggleCount();
    ShowCaption();
}

void MainWindow::ShowCaption()
{
    // The count the table has painted, so that the caption never runs ahead
    // of the cards on the screen; a table not on the screen paints nothing
    // and gives what it holds.
    const TableScreen& screen = view_->isVisible() ? view_->paintedScreen() : view_->screen();
    if (screen.captionDecks == 0) {
        return;
    }
    view_->SetShowCount(engine_.state().showCount != 0);
    const QString caption = CaptionFor(screen, screen.captionDecks);
    if (caption != windowTitle()) {
        setWindowTitle(caption);
    }
}

QString MainWindow::CaptionFor(const TableScreen& screen, int decks) const
{
    const GameState& gs = engine_.state();
    const bool showCount = gs.showCount != 0;
    return Translated(
        CaptionMessage(decks, screen.captionCount, showCount,
                       CaptionTrueCount(gs.trainerOptions, showCount, screen.captionCount, screen.captionCardsLeft)));
}

bool MainWindow::AskToExit()
{
    if (sound_ != nullptr && engine_.state().settings.actionSounds != 0) {
        sound_->Play(Sound::ExitQuestion);
    }
    QMessageBox question(QMessageBox::NoIcon, kAppName, tr("Save Settings?"),
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    const int answer = question.exec();
    if (answer == QMessageBox::Yes && save_) {
        if (const auto error = save_()) {
            if (sound_ != nullptr) {
                sound_->Stop();
            }
            QMessageBox::warning(this, kAppName,
                                 tr("The settings could not be saved:\n%1").arg(QString::fromStdString(*error)));
            return false;
        }
    }
    if (sound_ != nullptr) {
        sound_->Stop();
    }
    if (answer != QMessageBox::Yes && answer != QMessageBox::No) {
        return false;
    }
    emit exitRequested();
    return true;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (exiting_ || AskToExit()) {
        exiting_ = true;
        recorder_->RoundOver(); // a round the engine has finished is kept
        SaveWindowGeometry();
        HideDialogs();
        event->accept();
        return;
    }
    event->ignore();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QKeyEvent* key = PlainKeyFor(this, watched, event);
    if (key == nullptr) {
        return QMainWindow::eventFilter(watched, event);
    }
    switch (key->key()) {
    case Qt::Key_H:
        Act(Action::Hit);
        return true;
    case Qt::Key_S:
        Act(Action::Stand);
        return true;
    case Qt::Key_D:
        Act(Action::Double);
        return true;
    case Qt::Key_P:
        Act(Action::Split);
        return true;
    case Qt::Key_R:
        Act(Action::Surrender);
        return true;
    case Qt::Key_C:
        ToggleCount();
        return true;
    default:
        return QMainWindow::eventFilter(watched, event);
    }
}

} // namespace kelvane

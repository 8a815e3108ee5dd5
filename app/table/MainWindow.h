#pragma once

#include <QDialog>
#include <QMainWindow>
#include <QPointer>
#include <QSettings>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "drills/DrillWindow.h"
#include "rules/Action.h"
#include "stats/ShownGame.h"

namespace kelvane {

class AdvisorPane;
class HelpWindow;
class BetDialog;
class DecisionAnalyst;
template <bool kScripted> class BasicEngine;
using Engine = BasicEngine<true>;
class InsuranceDialog;
class ProgressRecorder;
class ProgressWriter;
class ScriptPlayer;
class SoundPlayer;
class TableSession;
class TableView;
struct TableScreen;

// The table window: the menus, the table view with its action buttons, the
// script player that shows what the engine did, and the dialogs through
// which the human seats answer. The game itself is the session's: the window
// hands it the answers and the settings the dialogs edit, and follows what
// it tells. Keys are seen before the controls by an
// application-wide filter that handles only keys aimed at this window.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // Writes the settings and strategy files; answers the error text on failure.
    using SaveFunction = std::function<std::optional<std::string>()>;

    MainWindow(TableSession& session, SoundPlayer* sound, SaveFunction save, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The game as the table has last finished showing it: what the
    // statistics and errors windows show.
    const GameState& shownState() const { return shown_.state(); }
    // Sizes the window for the screen and sets largeScreen; run before the
    // engine is first used.
    void ApplyScreenLayout();
    // The window's first size on a screen with this much room: the table as
    // large as fits well, in its own shape, with the menu bar above it.
    static QSize TableWindowSize(QSize available, int menuHeight);
    // Where the window's size, place and maximised state are kept between runs.
    static std::unique_ptr<QSettings> WindowSettings();
    // Shows the advisor when the trainer's options say it was shown last
    // time; run once the files are read.
    void RestoreAdvisor();
    // Plays what the engine has emitted since the last call.
    void PlayScript();

    TableView* tableView() const { return view_; }
    ScriptPlayer* scriptPlayer() const { return player_; }
    BetDialog* betDialog() const { return betDialog_; }
    InsuranceDialog* insuranceDialog() const { return insuranceDialog_; }
    // Early surrender, before the dealer looks under a ten or an Ace: Yes
    // surrenders (as the Surrender button does), No plays on.
    InsuranceDialog* surrenderDialog() const { return surrenderDialog_; }
    // Values of the human decisions and the price of each error (costs()).
    DecisionAnalyst* analyst() const { return analyst_; }
    AdvisorPane* advisor() const { return advisor_; }
    QAction* action(const QString& name) const;
    // The folder the program reads its files from and writes them to (empty
    // when there is none); set once the files are read.
    // Opens the progress history there too, without waiting for it, and
    // tells once what keeps it from being kept.
    void SetDataFolder(std::filesystem::path folder);
    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    // The progress history's writer queue (nothing before SetDataFolder or
    // without a data folder), and what records the table into it.
    ProgressWriter* progress() const;
    ProgressRecorder* progressRecorder() const { return recorder_; }

    // The commands of the menus and keys.
    void StartGame();
    void ShowRecommendation();
    void OpenHelp();
    void SendTableToBack();
    // Hands an action to the engine when its button is enabled.
    void Act(Action action);
    bool ActionReady(Action action) const;
    void ToggleCount();
    // Writes the caption from the decks and count the table shows.
    void ShowCaption();
    // The caption for the count and cards left a screen shows, with the
    // given decks (the editor shows a new number at once).
    QString CaptionFor(const TableScreen& screen, int decks) const;
    // The exit question; answers true when the program is to end.
    bool AskToExit();

    // The windows behind the menus.
    void OpenPlayers();
    void OpenRules();
    void OpenOptions();
    void OpenStrategyEditor();
    void OpenPlayingDrill();
    void OpenCountingDrill();
    void OpenDeckEstimationDrill();
    void OpenTrueCountDrill();
    void OpenDeviationsDrill();
    void OpenHandStats();
    void OpenCountStats();
    void OpenErrorStats();
    // The progress history; its Drill This deals a situation in the playing drill.
    void OpenProgress();
    // What the current game earns and risks, played on worker threads.
    void OpenSimulation();
    // Chooses the files the strategy editor loads and saves, instead of the
    // file dialogs (tests).
    void SetStrategyFileChooser(std::function<QString(QWidget*, bool, const QString&)> chooser)
    {
        strategyFileChooser_ = std::move(chooser);
    }
    // The drill window (counting, playing, deck estimation, true count) while one is open.
    DrillWindow* drillWindow() const { return drillWindow_; }

signals:
    // The user answered Yes (files written) or No to the exit question.
    void exitRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    // A notice about the progress history, in a box that does not stop the table.
    void ShowProgressNotice(const QString& text);
    void OnTableChanged();
    void SaveWindowGeometry();
    // Shrinks and moves the window as far as needed to lie whole on its screen.
    void KeepOnScreen();
    // The table shows all the engine did: the window asks the human seat
    // for what the engine waits for.
    void OnShown();
    // The recorder, the analyst and the window follow what the session tells.
    void FollowSession();
    void UpdateActionBar();
    void HideDialogs();
    // The table shows all the engine did: the windows' figures catch up.
    void CatchUp();
    // The game as the windows show it: as of the last time the table had
    // shown everything the engine did.
    const GameState& ShownState();
    // The rules printed on the felt follow the house rules.
    void ShowFeltRules();
    // Opens the drill window make() builds, when no drill is open: the drill
    // takes the table over from the session.
    void OpenDrill(const std::function<DrillWindow*()>& make);

    TableSession& session_;
    Engine& engine_;
    SoundPlayer* sound_;
    SaveFunction save_;
    TableView* view_;
    ScriptPlayer* player_;
    BetDialog* betDialog_;
    InsuranceDialog* insuranceDialog_;
    InsuranceDialog* surrenderDialog_;
    DecisionAnalyst* analyst_ = nullptr;
    AdvisorPane* advisor_ = nullptr;
    ProgressRecorder* recorder_ = nullptr;
    std::filesystem::path dataFolder_;
    ShownGame shown_;
    // How far the window grew when the advisor was shown (it shrinks back by
    // as much when it goes).
    int advisorWidening_ = 0;
    bool exiting_ = false;
    std::function<QString(QWidget*, bool, const QString&)> strategyFileChooser_;
    // The open drill window, if any.
    QPointer<DrillWindow> drillWindow_;
    // The statistics windows while they are open (modeless, one of each).
    QPointer<QDialog> handStats_;
    QPointer<QDialog> countStats_;
    QPointer<QDialog> progressWindow_;
    QPointer<QDialog> simulationWindow_;
    QPointer<HelpWindow> helpWindow_;
};

} // namespace kelvane

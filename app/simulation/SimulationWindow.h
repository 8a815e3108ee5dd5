#pragma once

#include <QDialog>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "RiskReport.h"
#include "Simulation.h"
#include "progress/ProgressRecords.h"
#include "state/Deviations.h"
#include "stats/TwipsScale.h"

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTabWidget;

namespace kelvane {

class BankrollFanChart;
class ProgressWriter;
class SimulationRunner;
class TrueCountChart;
struct GameState;
class TableSession;

// Simulation: plays the current rules, strategy and seats for many rounds on
// worker threads (the simulator's engine and gathering) and shows what they
// earn and risk: the win and its deviation per round, per 100 rounds and per
// hour, N0, DI, SCORE and the risk of ruin, each with its standard error;
// the best bet ramp for the spread beside the strategy's own ladder, which
// Use This Ramp writes into the ladder through the strategy editor; the
// expected value by true count and a fan of bankroll paths. Each run is kept
// in the progress history, and the earlier runs are listed beside it.
// Modeless; Cancel keeps the rounds played and shows their figures.
class SimulationWindow : public QDialog {
    Q_OBJECT

  public:
    // Runs the game of the session's table; a ramp written into the bet
    // ladder goes to the session like any edited settings. `progress` may be
    // null: runs are then not kept.
    SimulationWindow(TableSession& session, std::filesystem::path dataFolder, ProgressWriter* progress,
                     QWidget* parent = nullptr);
    ~SimulationWindow() override;

    // Shows the window with the game as it is now and reads the earlier runs.
    void Open();
    // Checks the inputs and starts a run; false (with a message) when an
    // input is refused or a run is under way.
    bool Run();
    void Cancel();
    // Writes the best ramp into the strategy's bet ladder and saves it.
    bool UseRamp();

    bool running() const;
    // Whether the earlier runs are being read from the history.
    bool readingRuns() const { return reading_ > 0; }
    // The last run's result and figures (none before the first run ends).
    const SimulationResult* lastResult() const { return result_.get(); }
    const std::optional<RiskReport>& lastReport() const { return report_; }
    // The runs read from the history, oldest first (the last run among them once it is written).
    const std::vector<SimulationRunRecord>& runs() const { return runs_; }

    QSpinBox* roundsBox() const { return rounds_; }
    QSpinBox* bankrollBox() const { return bankroll_; }
    QLineEdit* spreadBox() const { return spread_; }
    QDoubleSpinBox* kellyBox() const { return kelly_; }
    QSpinBox* perHourBox() const { return perHour_; }
    QSpinBox* tripHoursBox() const { return tripHours_; }
    QPushButton* runButton() const { return run_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* useRampButton() const { return useRamp_; }
    QProgressBar* progressBar() const { return bar_; }
    QLabel* statusLabel() const { return status_; }
    QLabel* gameLabel() const { return game_; }
    QTableWidget* figuresTable() const { return figures_; }
    QTableWidget* rampTable() const { return ramp_; }
    QTableWidget* rampFiguresTable() const { return rampFigures_; }
    QTableWidget* runsTable() const { return runsTable_; }
    QTabWidget* tabs() const { return tabs_; }
    TrueCountChart* trueCountChart() const { return trueCountChart_; }
    BankrollFanChart* fanChart() const { return fanChart_; }

  signals:
    // A run has ended (played out or cancelled) and its figures are shown.
    void runEnded();
    // The earlier runs have been read from the history and are shown.
    void runsRead();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    struct Inputs {
        int64_t rounds = 0;
        RiskInputs risk;
        double tripHours = 0;
    };
    std::optional<Inputs> ReadInputs();
    void ShowGame();
    void SetRunning(bool running);
    void OnProgress(qint64 done, qint64 total);
    void OnFinished(std::shared_ptr<const SimulationResult> result);
    void ShowFigures();
    void ShowRamp();
    void ShowCharts();
    void Record();
    void ReadRuns();
    void ShowRuns();
    void Warn(const QString& text);
    int Decks() const;

    TableSession& session_;
    const GameState& gs_;
    std::filesystem::path dataFolder_;
    ProgressWriter* progress_;
    TwipsScale tw_;
    SimulationRunner* runner_;
    std::optional<Inputs> runInputs_;   // the inputs of the run under way or last ended
    Settings runSettings_;              // the game it played
    StrategyTables runTables_;
    LadderCount runLadder_ = LadderCount::Running; // what its ladder's rows counted
    std::string runStrategyFile_;
    std::shared_ptr<const SimulationResult> result_;
    std::optional<RiskReport> report_;
    std::vector<SimulationRunRecord> runs_;
    int reading_ = 0; // reads of the earlier runs under way

    QLabel* game_;
    QSpinBox* rounds_;
    QSpinBox* bankroll_;
    QLineEdit* spread_;
    QDoubleSpinBox* kelly_;
    QSpinBox* perHour_;
    QSpinBox* tripHours_;
    QPushButton* run_;
    QPushButton* cancel_;
    QProgressBar* bar_;
    QLabel* status_;
    QTabWidget* tabs_;
    QTableWidget* figures_;
    QTableWidget* ramp_;
    QTableWidget* rampFigures_;
    QLabel* rampNote_;
    QPushButton* useRamp_;
    TrueCountChart* trueCountChart_;
    BankrollFanChart* fanChart_;
    QTableWidget* runsTable_;
    QPushButton* close_;
};

} // namespace kelvane

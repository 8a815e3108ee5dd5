// The Simulation window over the real program: a run played to its end, a
// run cancelled part way, the runs read back from the progress history, and
// Use This Ramp writing the best ramp into the bet ladder through the
// strategy editor's checks.
#include <QAction>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <memory>

#include "App.h"
#include "AppTestMain.h"
#include "PortableApp.h"
#include "RampLadder.h"
#include "state/GameState.h"
#include "progress/ProgressWriter.h"
#include "simulation/BankrollFanChart.h"
#include "simulation/SimulationWindow.h"
#include "simulation/TrueCountChart.h"
#include "strategy/StrategyFile.h"
#include "table/MainWindow.h"
#include "table/ScriptPlayer.h"

using namespace kelvane;

namespace {

// A run of a few hundred thousand rounds takes a fraction of a second in an
// optimised build and some seconds under the sanitizers on a busy machine.
// A QTRY that fails waits three times its limit before it says so, inside
// the test function's limit of five minutes.
constexpr int kRunWaitMs = 120'000;
constexpr int kWaitMs = 60'000;

// Answers every message box that comes up with `button` and keeps their texts.
class MessageCatcher {
  public:
    explicit MessageCatcher(QMessageBox::StandardButton button) : button_(button)
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts_ << box->text();
                QAbstractButton* answer = box->button(button_);
                (answer != nullptr ? answer : box->buttons().value(0))->click();
            }
        });
        timer_.start();
    }
    const QStringList& texts() const { return texts_; }

  private:
    QMessageBox::StandardButton button_;
    QTimer timer_;
    QStringList texts_;
};

QString Cell(const QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    return item != nullptr ? item->text() : QString();
}

// The row whose first cell starts with `name`, or -1.
int RowNamed(const QTableWidget* table, const QString& name)
{
    for (int r = 0; r < table->rowCount(); ++r) {
        if (Cell(table, r, 0).startsWith(name)) {
            return r;
        }
    }
    return -1;
}

} // namespace

class SimulationWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void runToTheEnd();
    void cancelKeepsTheRoundsPlayed();
    void finishedRunsAreReadBackFromTheHistory();
    void useThisRampGoesThroughTheEditorsChecks();
    void runsUnderTheTablesSurrenderRule();

  private:
    MainWindow* window() const { return app_->mainWindow(); }
    GameState& gs() const { return app_->state(); }
    std::filesystem::path Data() const { return std::filesystem::path(folder_->path().toStdString()) / "data"; }
    SimulationWindow* OpenSimulation();
    // Sets the inputs, runs and waits for the run to end.
    bool RunToTheEnd(SimulationWindow* sim, int rounds, const QString& spread = QStringLiteral("1-8"));

    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<App> app_;
};

void SimulationWindowTest::init()
{
    StartPortableApp(folder_, app_);
    if (QTest::currentTestFailed()) {
        return;
    }
    window()->scriptPlayer()->SetTimeScale(0);
    // One computer seat betting flat, one unit of $10 (the shipped unit).
    gs().settings.seatType = {SeatKind::None, SeatKind::Computer, SeatKind::None, SeatKind::None};
    gs().settings.betStrategy = {0, 0, 0, 0};
}

void SimulationWindowTest::cleanup()
{
    app_.reset();
    folder_.reset();
}

SimulationWindow* SimulationWindowTest::OpenSimulation()
{
    window()->action("mnuSimulation")->trigger();
    auto* sim = window()->findChild<SimulationWindow*>();
    if (sim == nullptr || !QTest::qWaitForWindowExposed(sim)) {
        return nullptr;
    }
    // The earlier runs are read off the window's thread.
    return QTest::qWaitFor([sim] { return !sim->readingRuns(); }, kRunWaitMs) ? sim : nullptr;
}

bool SimulationWindowTest::RunToTheEnd(SimulationWindow* sim, int rounds, const QString& spread)
{
    sim->roundsBox()->setValue(rounds);
    sim->bankrollBox()->setValue(300); // 30 units: some trips of 500 rounds are ruined
    sim->spreadBox()->setText(spread);
    sim->perHourBox()->setValue(100);
    sim->tripHoursBox()->setValue(5); // trips of 500 rounds
    QSignalSpy ended(sim, &SimulationWindow::runEnded);
    QTest::mouseClick(sim->runButton(), Qt::LeftButton);
    if (!sim->running()) {
        return false;
    }
    return QTest::qWaitFor([&] { return ended.count() == 1; }, kRunWaitMs) && !sim->running();
}

void SimulationWindowTest::runToTheEnd()
{
    SimulationWindow* sim = OpenSimulation();
    QVERIFY(sim != nullptr);
    QVERIFY(!sim->isModal());
    QVERIFY(sim->gameLabel()->text().contains("basic.stg"));
    QVERIFY(sim->gameLabel()->text().contains("1: bets flat, 2: empty, 3: empty"));
    QVERIFY(!sim->useRampButton()->isEnabled());

    // A spread of nothing is refused with a message, and nothing runs.
    {
        MessageCatcher ok(QMessageBox::Ok);
        sim->spreadBox()->setText("0-0");
        QTest::mouseClick(sim->runButton(), Qt::LeftButton);
        QTRY_COMPARE(ok.texts().size(), 1);
        QVERIFY2(ok.texts()[0].contains("spread"), qPrintable(ok.texts()[0]));
        QVERIFY(!sim->running());
        QVERIFY(sim->lastResult() == nullptr);
    }

    QVERIFY(RunToTheEnd(sim, 300'000));
    const SimulationResult* result = sim->lastResult();
    QVERIFY(result != nullptr);
    QVERIFY(sim->lastReport().has_value());
    QCOMPARE(result->rounds, 300'000);
    QVERIFY(!result->interrupted);
    QCOMPARE(sim->progressBar()->value(), sim->progressBar()->maximum());
    QVERIFY2(sim->statusLabel()->text().startsWith("Played 300,000 rounds"), qPrintable(sim->statusLabel()->text()));
    QVERIFY(sim->runButton()->isEnabled());
    QVERIFY(!sim->cancelButton()->isEnabled());

    // The figures of the rounds, each with its error.
    const QTableWidget* figures = sim->figuresTable();
    for (const char* name : {"Expected win (units)", "Standard deviation (units)", "Expected win ($)", "DI",
                             "Risk of ruin in a trip of 5 hours"}) {
        const int row = RowNamed(figures, name);
        QVERIFY2(row >= 0, name);
        QVERIFY2(Cell(figures, row, 1).contains(QString::fromUtf8("\u00b1")), qPrintable(Cell(figures, row, 1)));
    }
    // The seat bets flat and loses about half a percent; a run of these
    // rounds may yet have won. A game that loses has no N0, a SCORE of 0
    // and is ruined for sure; one that wins has all three with their errors.
    const MoneyFigures& money = sim->lastReport()->seats.money;
    const bool loses = money.evPerRound.value <= 0;
    const QString n0 = Cell(figures, RowNamed(figures, "N0"), 1);
    const QString score = Cell(figures, RowNamed(figures, "SCORE"), 1);
    const QString ruin = Cell(figures, RowNamed(figures, "Risk of ruin, for ever, with $300"), 1);
    QVERIFY2(loses ? n0 == "none: the game loses" : n0.contains(QString::fromUtf8("\u00b1")), qPrintable(n0));
    QVERIFY2(loses ? score == "0" : score.contains(QString::fromUtf8("\u00b1")), qPrintable(score));
    QVERIFY2(loses ? ruin == "100 %" : ruin.contains(QString::fromUtf8("\u00b1")), qPrintable(ruin));
    QVERIFY(money.sdPerRound.value > 0.9 && money.sdPerRound.value < 1.5); // a flat seat of one unit
    // Trips of 500 rounds cut from each thread's share.
    QVERIFY(sim->lastReport()->trips > 500 && sim->lastReport()->trips <= 600);

    // The best ramp beside the ladder, and the charts.
    QCOMPARE(sim->rampTable()->rowCount(), kTrueCountRows);
    QVERIFY(!Cell(sim->rampTable(), TrueCountRow(0), 1).isEmpty());
    QVERIFY(sim->useRampButton()->isEnabled());
    QCOMPARE(static_cast<int>(sim->trueCountChart()->points().size()), kTrueCountRows);
    QVERIFY(sim->trueCountChart()->points()[static_cast<std::size_t>(TrueCountRow(0))].played);
    QCOMPARE(static_cast<int>(sim->fanChart()->points().size()), 41);
    QCOMPARE(sim->fanChart()->points().back().hours, 5.0);
}

void SimulationWindowTest::cancelKeepsTheRoundsPlayed()
{
    SimulationWindow* sim = OpenSimulation();
    QVERIFY(sim != nullptr);
    sim->roundsBox()->setValue(2'000'000'000);
    QSignalSpy ended(sim, &SimulationWindow::runEnded);
    QTest::mouseClick(sim->runButton(), Qt::LeftButton);
    QVERIFY(sim->running());
    QVERIFY(!sim->runButton()->isEnabled());
    QVERIFY(!sim->roundsBox()->isEnabled());
    // The window answers while the threads play: the bar moves.
    QTRY_VERIFY_WITH_TIMEOUT(sim->progressBar()->value() > 0, kWaitMs);
    QVERIFY(sim->running());
    QTest::mouseClick(sim->cancelButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, kWaitMs);
    QVERIFY(!sim->running());

    const SimulationResult* result = sim->lastResult();
    QVERIFY(result != nullptr);
    QVERIFY(result->interrupted);
    QVERIFY(result->rounds >= 2'000'000); // at least what the bar showed
    QVERIFY(result->rounds < 2'000'000'000);
    QVERIFY(sim->lastReport().has_value());
    QCOMPARE(sim->lastReport()->seats.money.evPerRound.value, result->figures.rounds.Mean());
    QVERIFY2(sim->statusLabel()->text().startsWith("Cancelled after"), qPrintable(sim->statusLabel()->text()));
    QVERIFY(RowNamed(sim->figuresTable(), "SCORE") >= 0);
    QVERIFY(sim->runButton()->isEnabled());

    // The history keeps it as cancelled, with the rounds played.
    QTRY_COMPARE_WITH_TIMEOUT(static_cast<int>(sim->runs().size()), 1, kWaitMs);
    QVERIFY(sim->runs()[0].interrupted);
    QCOMPARE(sim->runs()[0].rounds, result->rounds);
    QVERIFY(Cell(sim->runsTable(), 0, 4).endsWith("(cancelled)"));
}

void SimulationWindowTest::finishedRunsAreReadBackFromTheHistory()
{
    SimulationWindow* sim = OpenSimulation();
    QVERIFY(sim != nullptr);
    QCOMPARE(sim->runsTable()->rowCount(), 0);
    QVERIFY(RunToTheEnd(sim, 200'000));
    QVERIFY(sim->lastReport().has_value());
    const RiskReport first = *sim->lastReport();
    const QString firstWin = Cell(sim->figuresTable(), RowNamed(sim->figuresTable(), "Expected win (units)"), 2);

    // Another strategy file's name: the second run is told apart.
    gs().settings.strategyFileName = "other.stg";
    QVERIFY(RunToTheEnd(sim, 200'000));
    QTRY_COMPARE_WITH_TIMEOUT(static_cast<int>(sim->runs().size()), 2, kWaitMs);

    // Read from the file itself, the figures are those of the runs.
    std::vector<SimulationRunRecord> runs;
    window()->progress()->Query([&](const ProgressStore& store) { runs = store.SimulationRuns(); });
    QCOMPARE(static_cast<int>(runs.size()), 2);
    QCOMPARE(runs[0].strategyFile, std::string("basic.stg"));
    QCOMPARE(runs[1].strategyFile, std::string("other.stg"));
    QCOMPARE(runs[0].rounds, 200'000);
    QVERIFY(!runs[0].interrupted);
    QCOMPARE(runs[0].seats, std::string("F--"));
    QCOMPARE(runs[0].evPerRound, first.seats.money.evPerRound.value);
    QCOMPARE(runs[0].evStderr, first.seats.money.evPerRound.stderr_);
    QCOMPARE(runs[0].sdPerRound, first.seats.money.sdPerRound.value);
    QCOMPARE(runs[0].sdStderr, first.seats.money.sdPerRound.stderr_);
    QCOMPARE(runs[0].rorPct, *first.seats.rorPct);
    QCOMPARE(runs[0].bankrollDollars, 300.0);
    QCOMPARE(runs[0].tripHours, std::optional<double>(5.0));
    QCOMPARE(runs[0].tripRorPct, std::optional<double>(first.tripRorPct->value));
    QCOMPARE(runs[0].bestEvPerRound, first.best->figures.money.evPerRound.value);
    QVERIFY2(runs[0].bestRamp.rfind("-10:1 ", 0) == 0, runs[0].bestRamp.c_str());

    // A new window lists both, newest first, as the figures showed them.
    sim->close();
    QTRY_VERIFY(window()->findChild<SimulationWindow*>() == nullptr);
    sim = OpenSimulation();
    QVERIFY(sim != nullptr);
    QCOMPARE(sim->runsTable()->rowCount(), 2);
    QCOMPARE(Cell(sim->runsTable(), 0, 1), QString("other.stg"));
    QCOMPARE(Cell(sim->runsTable(), 1, 1), QString("basic.stg"));
    QCOMPARE(Cell(sim->runsTable(), 1, 5), firstWin);
}

void SimulationWindowTest::useThisRampGoesThroughTheEditorsChecks()
{
    SimulationWindow* sim = OpenSimulation();
    QVERIFY(sim != nullptr);
    const StrategyTables before = gs().strategy;
    const std::filesystem::path file = Data() / "basic.stg";
    StrategyTables onDisk;
    QVERIFY(!LoadStrategyFile(Data(), "basic.stg", onDisk));

    // A minimum of 0.4 units rounds to a bet of 0 on the ladder (at the
    // counts that do not win), which the editor refuses: nothing is taken,
    // nothing written.
    QVERIFY(RunToTheEnd(sim, 200'000, "0.4-8"));
    {
        MessageCatcher yes(QMessageBox::Yes);
        QVERIFY(!sim->UseRamp());
        QCOMPARE(yes.texts().size(), 2); // the question, then the editor's refusal
        QVERIFY2(yes.texts()[1].contains("Units on line") && yes.texts()[1].contains("from 1 to 32767"),
                 qPrintable(yes.texts()[1]));
    }
    QVERIFY(gs().strategy.betUnits == before.betUnits);
    QVERIFY(gs().strategy.betCountThreshold == before.betCountThreshold);
    StrategyTables stillOnDisk;
    QVERIFY(!LoadStrategyFile(Data(), "basic.stg", stillOnDisk));
    QVERIFY(stillOnDisk.betUnits == onDisk.betUnits);

    // From one unit up the ladder is written and saved.
    QVERIFY(RunToTheEnd(sim, 200'000, "1-8"));
    QVERIFY(sim->lastReport().has_value() && sim->lastReport()->best.has_value());
    const RampLadder ladder =
        LadderOfRamp(sim->lastReport()->best->ramp, gs().settings.decks, gs().trainerOptions.trueCountRounding,
                     gs().deviations.ladder);
    {
        MessageCatcher yes(QMessageBox::Yes);
        QVERIFY(sim->UseRamp());
        QCOMPARE(yes.texts().size(), 1);
    }
    StrategyTables saved;
    QVERIFY(!LoadStrategyFile(Data(), "basic.stg", saved));
    for (int line = 1; line <= kLadderRows; ++line) {
        QCOMPARE(static_cast<int>(gs().strategy.betCountThreshold[line]), ladder.counts[line - 1]);
        QCOMPARE(static_cast<int>(gs().strategy.betUnits[line]), ladder.units[line - 1]);
        QCOMPARE(saved.betCountThreshold[line], gs().strategy.betCountThreshold[line]);
        QCOMPARE(saved.betUnits[line], gs().strategy.betUnits[line]);
    }
    QVERIFY(saved.betUnits != before.betUnits);
    // The rest of the strategy is as it was.
    QVERIFY(saved.countValues == before.countValues);
    QCOMPARE(Cell(sim->rampTable(), TrueCountRow(10), 2), QString::number(ladder.units[kLadderRows - 1]));
    // The ladder's figures beside the best ramp are now the written ladder's.
    const std::vector<RampStep> written = RampOfLadder(gs().strategy, gs().settings.decks, gs().deviations.ladder);
    QCOMPARE(sim->lastReport()->given->ramp.size(), written.size());
    for (std::size_t row = 0; row < written.size(); ++row) {
        QCOMPARE(sim->lastReport()->given->ramp[row].betUnits, written[row].betUnits);
    }
}

// The rounds are played under the table's surrender rule and its strategy's
// surrender entries: with late surrender the seat gives hands up, without it
// none.
void SimulationWindowTest::runsUnderTheTablesSurrenderRule()
{
    SimulationWindow* sim = OpenSimulation();
    QVERIFY(sim != nullptr);
    gs().deviations.surrenders = {SurrenderEntry{HandKind::Hard, 16, 10}, SurrenderEntry{HandKind::Hard, 15, 10}};
    for (const SurrenderRule rule : {SurrenderRule::None, SurrenderRule::Late}) {
        gs().trainerOptions.surrender = rule;
        QVERIFY(RunToTheEnd(sim, 20'000));
        QVERIFY(sim->lastResult() != nullptr);
        const int64_t surrendered = sim->lastResult()->surrendered;
        QVERIFY2(rule == SurrenderRule::Late ? surrendered > 0 : surrendered == 0,
                 qPrintable(QString::number(surrendered)));
    }
}

KELVANE_APP_TEST_MAIN(SimulationWindowTest)
#include "simulation_window_tests.moc"

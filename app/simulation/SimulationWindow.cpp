#include "simulation/SimulationWindow.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <random>
#include <thread>

#include "BankrollFan.h"
#include "RampLadder.h"
#include "state/GameState.h"
#include "progress/HistoryRead.h"
#include "progress/ProgressWriter.h"
#include "progress/RoundRecording.h"
#include "session/TableSession.h"
#include "simulation/BankrollFanChart.h"
#include "simulation/SimulationRunner.h"
#include "simulation/TrueCountChart.h"
#include "strategy/StrategyEditor.h"
#include "text/CoreText.h"

namespace kelvane {

namespace {

constexpr int kFanPoints = 40;
constexpr int64_t kFanTrips = 4000;
constexpr int kRunsShown = 20;

// A figure with its standard error, to two digits of the error.
QString WithError(double value, double stderr_)
{
    const QLocale locale;
    if (!std::isfinite(value)) {
        return QStringLiteral("\u221e");
    }
    if (!(stderr_ > 0) || !std::isfinite(stderr_)) {
        return locale.toString(value, 'g', 4);
    }
    const int decimals = std::clamp(1 - static_cast<int>(std::floor(std::log10(stderr_))), 0, 6);
    return QStringLiteral("%1 \u00b1 %2").arg(locale.toString(value, 'f', decimals), locale.toString(stderr_, 'f', decimals));
}

QString WithError(const Estimate& e) { return WithError(e.value, e.stderr_); }

QString Percent(double value, double stderr_) { return WithError(value, stderr_) + QStringLiteral(" %"); }

QString SeatsText(const std::string& letters)
{
    QStringList seats;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const QString what = letters[i] == 'C'   ? SimulationWindow::tr("bets by the count")
                             : letters[i] == 'F' ? SimulationWindow::tr("bets flat")
                                                 : SimulationWindow::tr("empty");
        seats << SimulationWindow::tr("%1: %2").arg(i + 1).arg(what);
    }
    return seats.join(QStringLiteral(", "));
}

QTableWidget* MakeTable(QWidget* parent, const QString& name, const QStringList& columns)
{
    auto* table = new QTableWidget(0, static_cast<int>(columns.size()), parent);
    table->setHorizontalHeaderLabels(columns);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setAlternatingRowColors(true);
    table->setAccessibleName(name);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->verticalHeader()->hide();
    return table;
}

void SetCell(QTableWidget* table, int row, int column, const QString& text, bool right = true)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    table->setItem(row, column, item);
}

QString RampText(const std::vector<RampStep>& ramp)
{
    QStringList steps;
    for (const RampStep& step : ramp) {
        steps << QStringLiteral("%1:%2").arg(step.tc).arg(step.betUnits, 0, 'g', 4);
    }
    return steps.join(QLatin1Char(' '));
}

} // namespace

SimulationWindow::SimulationWindow(TableSession& session, std::filesystem::path dataFolder,
                                   ProgressWriter* progress, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint),
      session_(session), gs_(session.state()), dataFolder_(std::move(dataFolder)), progress_(progress), tw_(TwipsScale::For(parent)),
      runner_(new SimulationRunner(this)), game_(new QLabel(this)), rounds_(new QSpinBox(this)),
      bankroll_(new QSpinBox(this)), spread_(new QLineEdit(QStringLiteral("1-8"), this)),
      kelly_(new QDoubleSpinBox(this)), perHour_(new QSpinBox(this)), tripHours_(new QSpinBox(this)),
      run_(new QPushButton(tr("&Run"), this)), cancel_(new QPushButton(tr("&Cancel"), this)),
      bar_(new QProgressBar(this)), status_(new QLabel(this)), tabs_(new QTabWidget(this)),
      figures_(MakeTable(this, tr("Money figures"), {tr("Figure"), tr("Per round"), tr("Per 100 rounds"), tr("Per hour")})),
      ramp_(MakeTable(this, tr("Best ramp beside your ladder"),
                      {tr("True count"), tr("Best ramp"), tr("Your ladder"), tr("Running count")})),
      rampFigures_(MakeTable(this, tr("Figures of the ramps"),
                             {tr("Betting"), tr("Win per 100"), tr("SD per 100"), tr("SCORE"), tr("Risk of ruin")})),
      rampNote_(new QLabel(this)), useRamp_(new QPushButton(tr("&Use This Ramp"), this)),
      trueCountChart_(new TrueCountChart(tw_.scale(), this)), fanChart_(new BankrollFanChart(tw_.scale(), this)),
      runsTable_(MakeTable(this, tr("Earlier runs"),
                           {tr("Ended"), tr("Strategy"), tr("Rules"), tr("Seats"), tr("Rounds"), tr("Win per 100"),
                            tr("SD per 100"), tr("N0"), tr("SCORE"), tr("Risk of ruin"), tr("Best ramp: win per 100")})),
      close_(new QPushButton(tr("C&lose"), this))
{
    setWindowTitle(tr("Simulation"));
    setObjectName(QStringLiteral("frmSimulation"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(tw_.Font(8.25, false));

    game_->setObjectName(QStringLiteral("lblGame"));
    game_->setWordWrap(true);
    game_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    game_->setAccessibleName(tr("The game simulated"));
    auto* gameBox = new QGroupBox(tr("Game"), this);
    auto* gameLayout = new QVBoxLayout(gameBox);
    gameLayout->addWidget(game_);
    gameLayout->addStretch(1);

    rounds_->setRange(1000, 2'000'000'000);
    rounds_->setSingleStep(1'000'000);
    rounds_->setValue(10'000'000);
    rounds_->setGroupSeparatorShown(true);
    bankroll_->setRange(1, 1'000'000'000);
    bankroll_->setPrefix(QStringLiteral("$"));
    bankroll_->setSingleStep(1000);
    bankroll_->setValue(10'000);
    bankroll_->setGroupSeparatorShown(true);
    spread_->setToolTip(tr("Table minimum and maximum bet in units, as MIN-MAX"));
    kelly_->setRange(0.05, 2.0);
    kelly_->setSingleStep(0.05);
    kelly_->setDecimals(2);
    kelly_->setValue(1.0);
    perHour_->setRange(1, 10'000);
    perHour_->setValue(100);
    tripHours_->setRange(1, 1'000'000);
    tripHours_->setValue(100);
    tripHours_->setGroupSeparatorShown(true);
    const struct {
        QWidget* box;
        const char* name;
        QString label;
        QString accessible;
    } inputs[] = {
        {rounds_, "txtRounds", tr("R&ounds:"), tr("Rounds to play")},
        {bankroll_, "txtBankroll", tr("&Bankroll:"), tr("Bankroll in dollars")},
        {spread_, "txtSpread", tr("&Spread (units):"), tr("Spread, minimum to maximum bet in units")},
        {kelly_, "txtKelly", tr("&Kelly fraction:"), tr("Kelly fraction")},
        {perHour_, "txtPerHour", tr("Rounds &per hour:"), tr("Rounds per hour")},
        {tripHours_, "txtTripHours", tr("&Trip (hours):"), tr("Trip length in hours, for the bankroll paths")},
    };
    auto* inputBox = new QGroupBox(tr("Simulation"), this);
    auto* form = new QFormLayout(inputBox);
    for (const auto& input : inputs) {
        input.box->setObjectName(QString::fromLatin1(input.name));
        input.box->setAccessibleName(input.accessible);
        auto* label = new QLabel(input.label, inputBox);
        label->setBuddy(input.box);
        form->addRow(label, input.box);
    }
    auto* top = new QHBoxLayout;
    top->addWidget(gameBox, 3);
    top->addWidget(inputBox, 2);

    run_->setObjectName(QStringLiteral("cmdRun"));
    run_->setAccessibleName(tr("Run the simulation"));
    run_->setDefault(true);
    cancel_->setObjectName(QStringLiteral("cmdCancel"));
    cancel_->setAccessibleName(tr("Cancel the simulation, keeping the rounds played"));
    cancel_->setEnabled(false);
    bar_->setObjectName(QStringLiteral("prgRun"));
    bar_->setAccessibleName(tr("Rounds played"));
    bar_->setRange(0, 1000);
    bar_->setValue(0);
    bar_->setTextVisible(true);
    bar_->setFormat(QStringLiteral("%p%"));
    status_->setObjectName(QStringLiteral("lblStatus"));
    status_->setWordWrap(true);
    status_->setAccessibleName(tr("Simulation status"));
    auto* runRow = new QHBoxLayout;
    runRow->addWidget(bar_, 1);
    runRow->addWidget(run_);
    runRow->addWidget(cancel_);

    // Figures.
    figures_->setObjectName(QStringLiteral("grdFigures"));
    auto* figuresPage = new QWidget(this);
    auto* figuresLayout = new QHBoxLayout(figuresPage);
    figuresLayout->addWidget(figures_, 3);
    for (int column = 1; column < figures_->columnCount(); ++column) {
        figures_->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Stretch);
    }

    // The best ramp beside the ladder.
    ramp_->setObjectName(QStringLiteral("grdRamp"));
    rampFigures_->setObjectName(QStringLiteral("grdRampFigures"));
    rampNote_->setObjectName(QStringLiteral("lblRampNote"));
    rampNote_->setWordWrap(true);
    useRamp_->setObjectName(QStringLiteral("cmdUseRamp"));
    useRamp_->setAccessibleName(tr("Use this ramp as the strategy's bet ladder"));
    useRamp_->setEnabled(false);
    auto* rampPage = new QWidget(this);
    auto* rampLayout = new QHBoxLayout(rampPage);
    auto* rampSide = new QVBoxLayout;
    rampSide->addWidget(rampFigures_, 1);
    rampSide->addWidget(rampNote_);
    auto* useRow = new QHBoxLayout;
    useRow->addStretch(1);
    useRow->addWidget(useRamp_);
    rampSide->addLayout(useRow);
    rampLayout->addWidget(ramp_, 2);
    rampLayout->addLayout(rampSide, 3);

    auto* chartsPage = new QWidget(this);
    auto* chartsLayout = new QHBoxLayout(chartsPage);
    chartsLayout->addWidget(trueCountChart_, 1);
    chartsLayout->addWidget(fanChart_, 1);

    runsTable_->setObjectName(QStringLiteral("grdRuns"));
    auto* runsPage = new QWidget(this);
    auto* runsLayout = new QVBoxLayout(runsPage);
    auto* runsNote = new QLabel(tr("The latest runs kept in the progress history, newest first: compare strategies "
                                   "and rules side by side. Figures in betting units."),
                                runsPage);
    runsNote->setWordWrap(true);
    runsLayout->addWidget(runsNote);
    runsLayout->addWidget(runsTable_, 1);

    tabs_->setObjectName(QStringLiteral("tabResults"));
    tabs_->addTab(figuresPage, tr("&Figures"));
    tabs_->addTab(rampPage, tr("Bet R&amp"));
    tabs_->addTab(chartsPage, tr("C&harts"));
    tabs_->addTab(runsPage, tr("&Earlier Runs"));

    close_->setObjectName(QStringLiteral("cmdClose"));
    close_->setAccessibleName(tr("Close the simulation window"));
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(close_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(runRow);
    layout->addWidget(status_);
    layout->addWidget(tabs_, 1);
    layout->addLayout(bottom);

    connect(run_, &QPushButton::clicked, this, &SimulationWindow::Run);
    connect(cancel_, &QPushButton::clicked, this, &SimulationWindow::Cancel);
    connect(useRamp_, &QPushButton::clicked, this, &SimulationWindow::UseRamp);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    connect(runner_, &SimulationRunner::progressed, this, &SimulationWindow::OnProgress);
    connect(runner_, &SimulationRunner::finished, this, &SimulationWindow::OnFinished);

    status_->setText(tr("Set the inputs and press Run."));
    ShowFigures();
    ShowRamp();
    const QSize wanted = tw_.Size(18000, 12300);
    const QRect screen = parent != nullptr && parent->screen() != nullptr ? parent->screen()->availableGeometry()
                                                                          : QRect(0, 0, 1024, 768);
    resize(std::min(wanted.width(), screen.width() - 40), std::min(wanted.height(), screen.height() - 60));
}

SimulationWindow::~SimulationWindow() = default;

bool SimulationWindow::running() const { return runner_->running(); }

int SimulationWindow::Decks() const { return std::clamp<int>(gs_.settings.decks, 1, 8); }

void SimulationWindow::Open()
{
    ShowGame();
    if (!running() && !result_) {
        ShowRamp();
    }
    ReadRuns();
    show();
    raise();
    activateWindow();
}

void SimulationWindow::ShowGame()
{
    const std::string seats = SimulatedSeats(gs_.settings);
    QString text = tr("<b>Rules:</b> %1<br><b>Strategy:</b> %2<br><b>Seats:</b> %3")
                       .arg(QString::fromStdString(RulesSummary(gs_.settings)).toHtmlEscaped(),
                            QString::fromStdString(gs_.settings.strategyFileName).toHtmlEscaped(), SeatsText(seats));
    QStringList lines;
    for (int line = 1; line < kLadderRows; ++line) {
        lines << tr("%1 up to %2").arg(gs_.strategy.betUnits[line]).arg(gs_.strategy.betCountThreshold[line]);
    }
    lines << tr("%1 above").arg(gs_.strategy.betUnits[kLadderRows]);
    text += gs_.deviations.ladder == LadderCount::True
                ? tr("<br><b>Bet ladder</b> (units by the true count): %1").arg(lines.join(QStringLiteral(", ")))
                : tr("<br><b>Bet ladder</b> (units by the running count): %1").arg(lines.join(QStringLiteral(", ")));
    if (gs_.settings.seatType[1] == SeatKind::Human ||
        gs_.settings.seatType[2] == SeatKind::Human ||
        gs_.settings.seatType[3] == SeatKind::Human) {
        text += tr("<br>Your own seats are played by the play table and bet flat.");
    }
    game_->setText(text);
}

void SimulationWindow::Warn(const QString& text) { QMessageBox::warning(this, windowTitle(), text); }

std::optional<SimulationWindow::Inputs> SimulationWindow::ReadInputs()
{
    Inputs in;
    in.rounds = rounds_->value();
    const SpreadParse spread = ParseSpread(spread_->text().trimmed().toStdString());
    if (!spread.error.empty()) {
        // %1 what is wrong with it.
        Warn(tr("The spread is not right: %1").arg(Translated(spread.error)));
        spread_->setFocus(Qt::OtherFocusReason);
        spread_->selectAll();
        return std::nullopt;
    }
    in.risk.minBet = spread.minBet;
    in.risk.maxBet = spread.maxBet;
    in.risk.bankroll = bankroll_->value();
    in.risk.kelly = kelly_->value();
    in.risk.roundsPerHour = perHour_->value();
    in.tripHours = tripHours_->value();
    in.risk.tripRounds = std::llround(in.tripHours * in.risk.roundsPerHour);
    if (const auto problem = CheckRiskInputs(in.risk)) {
        // %1 what is wrong with them.
        Warn(tr("The money figures cannot be worked out: %1.").arg(Translated(problem->message)));
        return std::nullopt;
    }
    return in;
}

bool SimulationWindow::Run()
{
    if (running()) {
        return false;
    }
    const auto in = ReadInputs();
    if (!in) {
        return false;
    }
    SimulationConfig config;
    config.rounds = in->rounds;
    config.seed = std::random_device{}();
    config.seed = (config.seed << 32) ^ std::random_device{}();
    config.threads = std::max(1U, std::thread::hardware_concurrency());
    config.settings = gs_.settings;
    config.strategy = gs_.strategy;
    // The computer seats read the play table as they do at the table.
    config.seatPlay = gs_.trainerOptions.computerSeatsKeepHouseRules ? SeatPlay::KeepHouseRules : SeatPlay::FollowTable;
    config.trueCountResolution = gs_.trainerOptions.trueCountResolution;
    config.trueCountRounding = gs_.trainerOptions.trueCountRounding;
    // The table's house rules beyond the settings file, and its strategy's
    // surrender entries and ladder; the seats play no index plays, as the
    // table's computer seats do not.
    config.surrender = gs_.trainerOptions.surrender;
    config.blackjackPays = gs_.trainerOptions.blackjackPays;
    config.deviations = gs_.deviations;
    config.tripBankroll = *in->risk.bankroll;
    config.tripRounds = in->risk.tripRounds;
    config.fanPoints = kFanPoints;
    config.fanTrips = kFanTrips;
    runInputs_ = in;
    runSettings_ = gs_.settings;
    runTables_ = gs_.strategy;
    runLadder_ = gs_.deviations.ladder;
    runStrategyFile_ = gs_.settings.strategyFileName;
    ShowGame();
    bar_->setValue(0);
    status_->setText(tr("Playing %1 rounds on %2 threads...")
                         .arg(QLocale().toString(static_cast<qlonglong>(in->rounds)))
                         .arg(config.threads));
    runner_->Start(std::move(config));
    SetRunning(true);
    return true;
}

void SimulationWindow::Cancel()
{
    if (running()) {
        runner_->Cancel();
        cancel_->setEnabled(false);
        status_->setText(tr("Cancelling: the rounds played so far are kept..."));
    }
}

void SimulationWindow::SetRunning(bool running)
{
    run_->setEnabled(!running);
    cancel_->setEnabled(running);
    for (QWidget* box : {static_cast<QWidget*>(rounds_), static_cast<QWidget*>(bankroll_),
                         static_cast<QWidget*>(spread_), static_cast<QWidget*>(kelly_),
                         static_cast<QWidget*>(perHour_), static_cast<QWidget*>(tripHours_)}) {
        box->setEnabled(!running);
    }
    useRamp_->setEnabled(!running && report_ && report_->best.has_value());
    if (running) {
        cancel_->setFocus(Qt::OtherFocusReason);
    } else {
        run_->setFocus(Qt::OtherFocusReason);
    }
}

void SimulationWindow::OnProgress(qint64 done, qint64 total)
{
    if (total > 0 && running()) {
        bar_->setValue(static_cast<int>(std::min<qint64>(1000, done * 1000 / total)));
    }
}

void SimulationWindow::OnFinished(std::shared_ptr<const SimulationResult> result)
{
    result_ = std::move(result);
    const QLocale locale;
    if (result_->rounds == 0) {
        report_.reset();
        status_->setText(tr("Cancelled before a round was played."));
    } else {
        report_ = MakeRiskReport(*result_, runInputs_->risk, RampOfLadder(runTables_, runSettings_.decks, runLadder_));
        bar_->setValue(static_cast<int>(std::min<int64_t>(1000, result_->rounds * 1000 / runInputs_->rounds)));
        if (result_->interrupted) {
            status_->setText(tr("Cancelled after %1 of %2 rounds (%3 s); the figures are those of the rounds played.")
                                 .arg(locale.toString(static_cast<qlonglong>(result_->rounds)),
                                      locale.toString(static_cast<qlonglong>(runInputs_->rounds)),
                                      locale.toString(result_->seconds, 'f', 1)));
        } else {
            bar_->setValue(1000);
            status_->setText(tr("Played %1 rounds in %2 s. A unit is $%3.")
                                 .arg(locale.toString(static_cast<qlonglong>(result_->rounds)),
                                      locale.toString(result_->seconds, 'f', 1), locale.toString(result_->unitDollars)));
        }
    }
    ShowFigures();
    ShowRamp();
    ShowCharts();
    SetRunning(false);
    if (report_) {
        Record();
    }
    emit runEnded();
}

void SimulationWindow::ShowFigures()
{
    figures_->setRowCount(0);
    if (!report_) {
        return;
    }
    const BettingFigures& seats = report_->seats;
    const MoneyFigures& m = seats.money;
    auto row = [&](const QString& name, const QStringList& cells) {
        const int r = figures_->rowCount();
        figures_->insertRow(r);
        SetCell(figures_, r, 0, name, false);
        for (int c = 0; c < cells.size(); ++c) {
            SetCell(figures_, r, c + 1, cells[c]);
        }
    };
    row(tr("Expected win (units)"), {WithError(m.evPerRound), WithError(m.evPer100), WithError(m.evPerHour)});
    row(tr("Standard deviation (units)"), {WithError(m.sdPerRound), WithError(m.sdPer100), WithError(m.sdPerHour)});
    const double unit = report_->unitDollars;
    row(tr("Expected win ($)"), {WithError(m.evPerRound.value * unit, m.evPerRound.stderr_ * unit),
                                 WithError(m.evPer100.value * unit, m.evPer100.stderr_ * unit),
                                 WithError(m.evPerHour.value * unit, m.evPerHour.stderr_ * unit)});
    row(tr("N0 (rounds)"), {std::isfinite(m.n0Rounds.value) ? WithError(m.n0Rounds) : tr("none: the game loses")});
    row(tr("DI"), {WithError(m.di)});
    row(tr("SCORE"), {WithError(m.score)});
    if (seats.rorPct) {
        row(tr("Risk of ruin, for ever, with $%1").arg(QLocale().toString(*runInputs_->risk.bankroll, 'f', 0)),
            {Percent(*seats.rorPct, seats.rorStderrPct)});
    }
    if (report_->tripRorPct) {
        row(tr("Risk of ruin in a trip of %1 hours (%2 trips simulated)")
                .arg(QLocale().toString(runInputs_->tripHours))
                .arg(QLocale().toString(static_cast<qlonglong>(report_->trips))),
            {Percent(report_->tripRorPct->value, report_->tripRorPct->stderr_)});
    }
    if (seats.tripRorFormulaPct) {
        row(tr("Risk of ruin in a trip, by the formula"), {Percent(*seats.tripRorFormulaPct, 0)});
    }
}

void SimulationWindow::ShowRamp()
{
    const int decks = report_ ? std::clamp<int>(runSettings_.decks, 1, 8) : Decks();
    const LadderCount rows = gs_.deviations.ladder;
    const std::vector<RampStep> ladder = RampOfLadder(gs_.strategy, decks, rows);
    // A ladder of true counts needs no running count beside its true counts.
    ramp_->setColumnHidden(3, rows == LadderCount::True);
    ramp_->setRowCount(static_cast<int>(ladder.size()));
    for (int r = 0; r < static_cast<int>(ladder.size()); ++r) {
        SetCell(ramp_, r, 0, QString::fromStdString(TrueCountRowLabel(r)));
        const bool best = report_ && report_->best && r < static_cast<int>(report_->best->ramp.size());
        SetCell(ramp_, r, 1, best ? QLocale().toString(report_->best->ramp[static_cast<std::size_t>(r)].betUnits, 'f', 1)
                                  : QString());
        SetCell(ramp_, r, 2, QString::number(ladder[static_cast<std::size_t>(r)].betUnits));
        SetCell(ramp_, r, 3, QString::number(ladder[static_cast<std::size_t>(r)].tc * decks));
    }
    rampFigures_->setRowCount(0);
    if (report_) {
        auto row = [&](const QString& name, const BettingFigures& f, double rorStderr) {
            const int r = rampFigures_->rowCount();
            rampFigures_->insertRow(r);
            SetCell(rampFigures_, r, 0, name, false);
            SetCell(rampFigures_, r, 1, WithError(f.money.evPer100));
            SetCell(rampFigures_, r, 2, WithError(f.money.sdPer100));
            SetCell(rampFigures_, r, 3, WithError(f.money.score));
            SetCell(rampFigures_, r, 4, f.rorPct ? Percent(*f.rorPct, rorStderr) : QString());
        };
        row(tr("The seats as they bet"), report_->seats, report_->seats.rorStderrPct);
        if (report_->best) {
            row(tr("Best ramp"), report_->best->figures, 0);
        }
        if (report_->given) {
            row(tr("Your ladder, by true count"), report_->given->figures, 0);
        }
    }
    QString note =
        rows == LadderCount::True
            ? tr("The ladder goes by the true count. Use This Ramp writes the ramp's true counts into it as they are, "
                 "with bets rounded to whole units. The ramps' figures are worked out from the true count rows; "
                 "\"Your ladder\" reads the ladder at the same true counts.")
            : tr("The ladder goes by the running count. Use This Ramp writes each true count as the running "
                 "count true count x %1 (the decks of the whole shoe), with bets rounded to whole units. As "
                 "fewer decks are left the true count of a running count rises, so the ladder never bets more "
                 "than the ramp at a round's true count; early in the shoe it bets less. The ramps' figures are "
                 "worked out from the true count rows; \"Your ladder\" reads the ladder the same way.")
                  .arg(decks);
    if (report_ && report_->best) {
        const RampLadder written =
            LadderOfRamp(report_->best->ramp, decks, gs_.trainerOptions.trueCountRounding, rows);
        if (written.merged) {
            note += tr(" The ramp has %1 steps and the ladder ten lines: the closest steps are joined at the lower bet.")
                        .arg(written.steps);
        }
    }
    rampNote_->setText(note);
}

void SimulationWindow::ShowCharts()
{
    std::vector<TrueCountPoint> points;
    if (report_) {
        for (int r = 0; r < kTrueCountRows; ++r) {
            const TrueCountFigures& f = report_->trueCounts[static_cast<std::size_t>(r)];
            const TrueCountTally& tally = result_->figures.trueCounts[static_cast<std::size_t>(r)];
            TrueCountPoint p;
            p.label = QString::fromStdString(TrueCountRowLabel(r));
            p.played = tally.rounds > 0;
            p.evPct = 100 * f.evPerUnit;
            p.stderrPct = tally.rounds > 1 ? 100 * std::sqrt(f.varPerUnit / static_cast<double>(tally.rounds)) : 0;
            p.sharePct = 100 * f.share;
            points.push_back(p);
        }
    }
    trueCountChart_->Show(std::move(points));
    if (report_) {
        fanChart_->Show(FanOf(result_->figures.fan, runInputs_->risk.roundsPerHour), report_->unitDollars,
                        result_->figures.fan.trips());
    } else {
        fanChart_->Show({}, 1, 0);
    }
}

void SimulationWindow::Record()
{
    if (progress_ == nullptr || !report_ || !result_) {
        return;
    }
    SimulationRunRecord run;
    run.rules = RulesSummary(runSettings_);
    run.strategyFile = runStrategyFile_;
    run.seats = SimulatedSeats(runSettings_);
    run.rounds = result_->rounds;
    run.interrupted = result_->interrupted;
    run.unitDollars = report_->unitDollars;
    run.roundsPerHour = runInputs_->risk.roundsPerHour;
    run.bankrollDollars = runInputs_->risk.bankroll.value_or(0);
    run.minBet = runInputs_->risk.minBet.value_or(0);
    run.maxBet = runInputs_->risk.maxBet.value_or(0);
    run.kelly = runInputs_->risk.kelly;
    const MoneyFigures& m = report_->seats.money;
    run.evPerRound = m.evPerRound.value;
    run.evStderr = m.evPerRound.stderr_;
    run.sdPerRound = m.sdPerRound.value;
    run.sdStderr = m.sdPerRound.stderr_;
    run.rorPct = report_->seats.rorPct.value_or(0);
    run.rorStderrPct = report_->seats.rorStderrPct;
    run.tripHours = runInputs_->tripHours;
    if (report_->tripRorPct) {
        run.tripRorPct = report_->tripRorPct->value;
        run.tripRorStderrPct = report_->tripRorPct->stderr_;
    }
    if (report_->best) {
        run.bestRamp = RampText(report_->best->ramp).toStdString();
        run.bestEvPerRound = report_->best->figures.money.evPerRound.value;
        run.bestSdPerRound = report_->best->figures.money.sdPerRound.value;
    }
    progress_->Post(run);
    ReadRuns();
}

void SimulationWindow::ReadRuns()
{
    if (progress_ == nullptr) {
        runs_.clear();
        ShowRuns();
        emit runsRead();
        return;
    }
    ++reading_;
    ReadHistory<std::vector<SimulationRunRecord>>(
        *progress_, this, [](const ProgressStore& store) { return store.SimulationRuns(kRunsShown); },
        [this](std::vector<SimulationRunRecord> runs) {
            --reading_;
            runs_ = std::move(runs);
            ShowRuns();
            emit runsRead();
        });
}

void SimulationWindow::ShowRuns()
{
    runsTable_->setRowCount(static_cast<int>(runs_.size()));
    const QLocale locale;
    int r = 0;
    for (auto run = runs_.rbegin(); run != runs_.rend(); ++run, ++r) {
        const MoneyFigures m = MoneyFiguresOf(run->evPerRound, run->evStderr, run->sdPerRound * run->sdPerRound,
                                              run->sdStderr, run->roundsPerHour);
        const MoneyFigures best =
            MoneyFiguresOf(run->bestEvPerRound, 0, run->bestSdPerRound * run->bestSdPerRound, 0, run->roundsPerHour);
        SetCell(runsTable_, r, 0,
                locale.toString(QDateTime::fromMSecsSinceEpoch(run->at).toLocalTime(), QLocale::ShortFormat), false);
        SetCell(runsTable_, r, 1, QString::fromStdString(run->strategyFile), false);
        SetCell(runsTable_, r, 2, QString::fromStdString(run->rules), false);
        SetCell(runsTable_, r, 3, QString::fromStdString(run->seats), false);
        SetCell(runsTable_, r, 4,
                run->interrupted ? tr("%1 (cancelled)").arg(locale.toString(static_cast<qlonglong>(run->rounds)))
                                 : locale.toString(static_cast<qlonglong>(run->rounds)));
        SetCell(runsTable_, r, 5, WithError(m.evPer100));
        SetCell(runsTable_, r, 6, WithError(m.sdPer100));
        SetCell(runsTable_, r, 7, std::isfinite(m.n0Rounds.value) ? WithError(m.n0Rounds) : tr("none"));
        SetCell(runsTable_, r, 8, WithError(m.score));
        SetCell(runsTable_, r, 9,
                Percent(run->rorPct, run->rorStderrPct) +
                    tr(" of $%1").arg(locale.toString(run->bankrollDollars, 'f', 0)));
        SetCell(runsTable_, r, 10, run->bestRamp.empty() ? QString() : WithError(best.evPer100));
    }
}

bool SimulationWindow::UseRamp()
{
    if (!report_ || !report_->best || running()) {
        return false;
    }
    const int decks = std::clamp<int>(runSettings_.decks, 1, 8);
    const LadderCount rows = gs_.deviations.ladder;
    const RampLadder ladder = LadderOfRamp(report_->best->ramp, decks, gs_.trainerOptions.trueCountRounding, rows);
    const QString file = QString::fromStdString(gs_.settings.strategyFileName);
    const auto answer = QMessageBox::question(
        this, windowTitle(),
        rows == LadderCount::True
            ? tr("Write the best ramp into the bet ladder of %1 (by the true count) and save it?").arg(file)
            : tr("Write the best ramp into the bet ladder of %1 (running count = true count x %2) and save it?")
                  .arg(file)
                  .arg(decks),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer != QMessageBox::Yes) {
        return false;
    }
    // Through the strategy editor's own checks and save; the table takes the
    // new ladder between rounds.
    TableSettings edited = session_.settingsToEdit();
    StrategyEditor editor(edited, dataFolder_, {}, this);
    editor.tabs()->setCurrentIndex(StrategyEditor::BettingTab);
    if (!editor.SaveLadder(ladder.counts, ladder.units)) {
        status_->setText(tr("The ramp was not written: the bet ladder is as it was."));
        return false;
    }
    session_.ApplySettings(edited);
    status_->setText(tr("The best ramp is now the bet ladder of %1, saved.")
                         .arg(QString::fromStdString(edited.settings.strategyFileName)));
    // The ladder's own figures beside the ramp are those of the new ladder now.
    report_ = MakeRiskReport(*result_, runInputs_->risk, RampOfLadder(edited.strategy, decks, rows));
    ShowGame();
    ShowRamp();
    return true;
}

void SimulationWindow::closeEvent(QCloseEvent* event)
{
    // A run under way stops; the window goes when its threads have.
    runner_->Cancel();
    QDialog::closeEvent(event);
}

} // namespace kelvane

#include "progress/ProgressWindow.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

#include "progress/HistoryRead.h"
#include "progress/MistakesModel.h"
#include "progress/ProgressChart.h"
#include "progress/ProgressWriter.h"
#include "text/CoreText.h"

namespace kelvane {

namespace {

// The window's first size in logical pixels at 96 dots per inch.
constexpr QSize kSize(900, 700);
constexpr int kTopMistakes = 10;

} // namespace

ProgressWindow::ProgressWindow(ProgressWriter* progress, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), progress_(progress),
      tw_(TwipsScale::For(parent)), headline_(new QLabel(this)),
      accuracy_(new ProgressChart(ProgressChart::Style::Lines, QStringLiteral("%"), true, tw_.scale(), this)),
      errors_(new ProgressChart(ProgressChart::Style::Bars, QString(), false, tw_.scale(), this)),
      counting_(new ProgressChart(ProgressChart::Style::Lines, QStringLiteral("s"), false, tw_.scale(), this)),
      drills_(new ProgressChart(ProgressChart::Style::Lines, QStringLiteral("%"), true, tw_.scale(), this)),
      bySession_(new QRadioButton(tr("By &Session"), this)), byDay_(new QRadioButton(tr("By &Day"), this)),
      mistakesView_(new QTableView(this)), mistakes_(new MistakesModel(this)), mistakesNote_(new QLabel(this)),
      drill_(new QPushButton(tr("D&rill This"), this)), refresh_(new QPushButton(tr("&Refresh"), this)),
      close_(new QPushButton(tr("&Close"), this))
{
    setWindowTitle(tr("Progress"));
    setObjectName(QStringLiteral("frmProgress"));
    // Like the statistics windows, it opens beside the table without taking
    // its keys; closing it discards it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose);
    const double s = tw_.scale();
    // The desktop's font; the headings in bold.
    QFont bold = font();
    bold.setBold(true);

    headline_->setObjectName(QStringLiteral("lblHeadline"));
    headline_->setFont(bold);
    headline_->setWordWrap(true);
    bySession_->setChecked(true);
    auto* periods = new QButtonGroup(this);
    periods->addButton(bySession_);
    periods->addButton(byDay_);
    connect(periods, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool checked) {
        if (checked) {
            ShowTablePlots();
        }
    });
    auto* top = new QHBoxLayout;
    top->addWidget(headline_, 1);
    top->addWidget(bySession_);
    top->addWidget(byDay_);

    auto* charts = new QGridLayout;
    charts->setSpacing(static_cast<int>(4 * s));
    charts->addWidget(accuracy_, 0, 0);
    charts->addWidget(errors_, 0, 1);
    charts->addWidget(counting_, 1, 0);
    charts->addWidget(drills_, 1, 1);

    auto* heading = new QLabel(tr("Situations you play wrong most often"), this);
    heading->setFont(bold);
    mistakesNote_->setObjectName(QStringLiteral("lblMistakesNote"));

    mistakesView_->setModel(mistakes_);
    mistakesView_->setAccessibleName(heading->text());
    mistakesView_->setSelectionBehavior(QAbstractItemView::SelectRows);
    mistakesView_->setSelectionMode(QAbstractItemView::SingleSelection);
    mistakesView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mistakesView_->setAlternatingRowColors(true);
    mistakesView_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    mistakesView_->horizontalHeader()->setSectionResizeMode(MistakesModel::SituationColumn, QHeaderView::Stretch);
    mistakesView_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    mistakesView_->verticalHeader()->setDefaultSectionSize(static_cast<int>(19 * s));
    mistakesView_->setMinimumHeight(static_cast<int>((19 * (kTopMistakes + 1) + 6) * s));
    connect(mistakesView_, &QTableView::doubleClicked, this, [this] { DrillSelected(); });
    connect(mistakesView_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ProgressWindow::UpdateDrillButton);

    drill_->setObjectName(QStringLiteral("cmdDrill"));
    drill_->setToolTip(tr("Deal this situation in the playing drill"));
    refresh_->setObjectName(QStringLiteral("cmdRefresh"));
    close_->setObjectName(QStringLiteral("cmdClose"));
    for (QPushButton* button : {drill_, refresh_, close_}) {
        button->setAutoDefault(false);
    }
    connect(drill_, &QPushButton::clicked, this, &ProgressWindow::DrillSelected);
    connect(refresh_, &QPushButton::clicked, this, &ProgressWindow::Refresh);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(drill_);
    buttons->addStretch(1);
    buttons->addWidget(refresh_);
    buttons->addWidget(close_);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(mistakesView_, 1);
    bottom->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    const int margin = static_cast<int>(8 * s);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addLayout(top);
    layout->addLayout(charts, 1);
    auto* mistakesHeading = new QHBoxLayout;
    mistakesHeading->addWidget(heading);
    mistakesHeading->addWidget(mistakesNote_, 1);
    layout->addLayout(mistakesHeading);
    layout->addLayout(bottom);

    // The usual size, or more when the desktop's font asks for it.
    QSize size = (kSize * s).expandedTo(sizeHint());
    if (const QScreen* screen = parent != nullptr ? parent->screen() : nullptr) {
        size = size.boundedTo(screen->availableGeometry().size() * 0.95);
    }
    resize(size);
    UpdateDrillButton();
}

ProgressWindow::~ProgressWindow() = default;

void ProgressWindow::Open()
{
    Refresh();
    if (!isVisible() && parentWidget() != nullptr) {
        const QRect table = parentWidget()->frameGeometry();
        move(table.center() - QPoint(width() / 2, height() / 2));
    }
    show();
    raise();
    KeepOnScreen(*this);
}

void ProgressWindow::Refresh()
{
    if (progress_ == nullptr) {
        noHistory_ = tr("No history is kept");
        ShowHistory(History{});
        return;
    }
    if (reading_) {
        readAgain_ = true;
        return;
    }
    reading_ = true;
    if (headline_->text().isEmpty()) {
        headline_->setText(tr("Reading the history..."));
    }
    // After every record posted so far, so what the table just did is in.
    ReadHistory<History>(
        *progress_, this,
        [](const ProgressStore& store) {
            History history;
            history.available = store.available();
            history.notice = store.notice();
            if (!history.available) {
                return history;
            }
            history.sessions = store.Sessions();
            history.days = store.Days();
            history.counting = store.CountingDrillByDay();
            history.playing = store.PlayingDrillByDay();
            history.estimation = store.EstimationByDay();
            history.trueCount = store.TrueCountByDay();
            history.deviations = store.DeviationDrillByDay();
            history.mistakes = store.TopMistakes(kTopMistakes);
            return history;
        },
        [this](History history) {
            reading_ = false;
            noHistory_.clear();
            if (!history.available) {
                noHistory_ =
                    history.notice.empty() ? tr("No history is kept") : Translated(history.notice);
            }
            ShowHistory(std::move(history));
            if (readAgain_) {
                readAgain_ = false;
                Refresh();
            }
        });
}

void ProgressWindow::ShowHistory(History history)
{
    history_ = std::move(history);
    headline_->setText(noHistory_.isEmpty() ? Translated(ProgressHeadline(history_.sessions)) : noHistory_);
    ShowTablePlots();
    const QString none = noHistory_.isEmpty() ? tr("No drill answered yet") : noHistory_;
    counting_->Show(tr("Counting drill: seconds per deck, by day"), CountingTimePlot(history_.counting),
                    noHistory_.isEmpty() ? tr("No counting drill run yet") : noHistory_);
    drills_->Show(tr("Drills: share of right answers, by day"),
                  DrillScorePlot(history_.counting, history_.playing, history_.estimation, history_.trueCount,
                                 history_.deviations),
                  none);

    mistakes_->SetMistakes(history_.mistakes);
    if (!noHistory_.isEmpty()) {
        mistakesNote_->setText(noHistory_);
    } else if (!history_.mistakes.empty()) {
        mistakesNote_->setText(tr("(double-click one, or Drill This, to practise it)"));
    } else {
        const bool anyHands = std::any_of(history_.sessions.begin(), history_.sessions.end(),
                                          [](const PeriodSummary& p) { return p.decisions > 0; });
        mistakesNote_->setText(anyHands ? tr("None yet: every decision so far was right")
                                        : tr("No hands recorded yet"));
    }
    UpdateDrillButton();
}

ProgressPeriod ProgressWindow::period() const
{
    return byDay_->isChecked() ? ProgressPeriod::Day : ProgressPeriod::Session;
}

void ProgressWindow::ShowTablePlots()
{
    const bool bySession = period() == ProgressPeriod::Session;
    const std::vector<PeriodSummary>& periods = bySession ? history_.sessions : history_.days;
    const QString note = noHistory_.isEmpty() ? tr("No hands recorded yet") : noHistory_;
    accuracy_->Show(bySession ? tr("Accuracy, by session") : tr("Accuracy, by day"), AccuracyPlot(periods, period()),
                    note);
    errors_->Show(bySession ? tr("Errors per 100 hands, by session") : tr("Errors per 100 hands, by day"),
                  ErrorRatePlot(periods, period()), note);
}

void ProgressWindow::UpdateDrillButton()
{
    const QModelIndexList rows = mistakesView_->selectionModel()->selectedRows();
    drill_->setEnabled(!rows.isEmpty() && mistakes_->dealable(rows.first().row()));
}

void ProgressWindow::DrillSelected()
{
    const QModelIndexList rows = mistakesView_->selectionModel()->selectedRows();
    if (rows.isEmpty() || !mistakes_->dealable(rows.first().row())) {
        return;
    }
    emit drillRequested(mistakes_->situationAt(rows.first().row()));
}

} // namespace kelvane

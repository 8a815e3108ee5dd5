#include "tutor/ErrorsWindow.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "analysis/TableDecision.h"
#include "assets/PaletteColours.h"
#include "settings/DialogPlaces.h"
#include "state/GameState.h"
#include "stats/StatsText.h"
#include "table/NeverMinimised.h"
#include "tutor/ErrorRateChart.h"
#include "tutor/PlayJudgement.h"
#include "text/CoreText.h"

namespace kelvane {

namespace {

// The chart pane's width in twips.
constexpr int kChartWidth = 4200;

} // namespace

ErrorsWindow::ErrorsWindow(const GameState& state, const ErrorCosts* costs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), tw_(TwipsScale::For(parent))
{
    NeverMinimised::Keep(this);
    setWindowTitle(tr("Betting/Playing Errors"));
    setModal(true);
    // The system's colour of inactive window frames.
    QPalette back = palette();
    back.setColor(QPalette::Window, back.color(QPalette::Inactive, QPalette::Window));
    setPalette(back);
    setAutoFillBackground(true);

    // The form on the left, the chart pane beside it when it is open. The
    // window takes the size its contents ask for in the desktop's font, and
    // keeps it.
    auto* row = new QHBoxLayout(this);
    row->setSizeConstraint(QLayout::SetFixedSize);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* form = new QVBoxLayout;
    const int gap = fontMetrics().height();
    form->setSpacing(gap / 3);
    form->setContentsMargins(gap, 0, gap, gap / 2);
    row->addLayout(form);

    const auto heading = [](const QString& text, QWidget* parent) { return DialogText(text, parent, true); };
    // A figure in a box, wide enough for a few digits.
    const int figureWidth = fontMetrics().horizontalAdvance(QStringLiteral("0000000"));
    auto figure = [figureWidth](QWidget* parent) {
        auto* label = new QLabel(parent);
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setIndent(3);
        label->setMinimumWidth(figureWidth);
        return label;
    };
    // The totals in a sunken frame: the two kinds of error by their count
    // and their share of the hands.
    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto* totals = new QGridLayout(frame);
    totals->setHorizontalSpacing(gap);
    totals->addWidget(heading(tr("Total"), frame), 0, 1, Qt::AlignHCenter);
    totals->addWidget(heading(tr("% of Hands"), frame), 0, 2, Qt::AlignHCenter);
    totals->addWidget(heading(tr("Betting Errors"), frame), 1, 0);
    totals->addWidget(heading(tr("Playing Errors"), frame), 2, 0);
    totals->addWidget(heading(tr("Index Errors"), frame), 3, 0);
    bettingTotal_ = figure(frame);
    playingTotal_ = figure(frame);
    bettingPercent_ = figure(frame);
    playingPercent_ = figure(frame);
    indexTotal_ = figure(frame);
    indexPercent_ = figure(frame);
    totals->addWidget(bettingTotal_, 1, 1);
    totals->addWidget(playingTotal_, 2, 1);
    totals->addWidget(indexTotal_, 3, 1);
    totals->addWidget(bettingPercent_, 1, 2);
    totals->addWidget(playingPercent_, 2, 2);
    totals->addWidget(indexPercent_, 3, 2);
    playingTotal_->setToolTip(tr("Decisions and insurance answers against the play table (basic strategy)"));
    indexTotal_->setToolTip(tr("Decisions and insurance answers an index play decided: the index missed, or "
                               "its play taken where its count does not hold"));
    form->addWidget(frame, 0, Qt::AlignHCenter);

    // Under the frame: what the playing errors cost, priced against the best
    // action for the cards the player had seen.
    auto* costRow = new QHBoxLayout;
    costRow->addStretch();
    costRow->addWidget(heading(tr("Cost in Bets"), this));
    costRow->addSpacing(gap);
    costInBets_ = figure(this);
    costRow->addWidget(costInBets_);
    costRow->addStretch();
    form->addLayout(costRow);
    const double cost = costs != nullptr ? costs->totalBets : 0.0;
    costInBets_->setText(QString::number(cost, 'f', 3));
    costInBets_->setToolTip(tr("What the actions that differed from the best action cost, in initial bets"));

    QLabel* description = heading(tr("Description of Betting and Playing Errors"), this);
    form->addWidget(description, 0, Qt::AlignHCenter);
    // Which errors the log shows.
    kindFilter_ = new QComboBox(this);
    kindFilter_->setObjectName(QStringLiteral("cboErrorKinds"));
    kindFilter_->addItem(tr("All errors"), static_cast<int>(TutorError::None));
    kindFilter_->addItem(tr("Betting errors"), static_cast<int>(TutorError::Bet));
    kindFilter_->addItem(tr("Basic-strategy errors"), static_cast<int>(TutorError::BasicStrategy));
    kindFilter_->addItem(tr("Index errors"), static_cast<int>(TutorError::Index));
    kindFilter_->setAccessibleName(tr("Errors shown"));
    auto* filterRow = new QHBoxLayout;
    filterRow->addStretch();
    filterRow->addWidget(DialogText(tr("Show"), this));
    filterRow->addWidget(kindFilter_);
    filterRow->addStretch();
    form->addLayout(filterRow);

    log_ = new QPlainTextEdit(this);
    log_->setAccessibleName(description->text());
    log_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // About sixty characters by eight lines.
    log_->setMinimumSize(fontMetrics().averageCharWidth() * 60, fontMetrics().lineSpacing() * 8);
    QPalette red = log_->palette();
    red.setColor(QPalette::Text, ErrorColour(red.color(QPalette::Base)));
    log_->setPalette(red);
    form->addWidget(log_, 1);

    // OK in the middle below the log, the chart's button at the right.
    ok_ = new QPushButton(tr("OK"), this);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    chartButton_ = new QPushButton(tr("Chart >>"), this);
    chartButton_->setCheckable(true);
    chartButton_->setAutoDefault(false);
    connect(chartButton_, &QPushButton::toggled, this, &ErrorsWindow::SetChartShown);
    const int buttonHeight = std::max(ok_->sizeHint().height(), gap * 2 + 4);
    for (QPushButton* button : {ok_, chartButton_}) {
        button->setMinimumSize(std::max(button->sizeHint().width(), gap * 5), buttonHeight);
    }
    // A space as wide as the chart's button on the left keeps OK in the middle.
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(0);
    buttons->addSpacing(chartButton_->minimumWidth());
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addStretch();
    buttons->addWidget(chartButton_);
    form->addLayout(buttons);

    chart_ = new ErrorRateChart(tw_.scale(), this);
    chart_->setFixedWidth(tw_.Px(kChartWidth));
    row->addWidget(chart_);
    chart_->hide();

    const ErrorStatsTexts texts = ErrorStatsFor(state);
    bettingTotal_->setText(QString::fromStdString(texts.bettingTotal));
    playingTotal_->setText(QString::fromStdString(texts.playingTotal));
    bettingPercent_->setText(QString::fromStdString(texts.bettingPercent));
    playingPercent_->setText(QString::fromStdString(texts.playingPercent));
    indexTotal_->setText(QString::fromStdString(texts.indexTotal));
    indexPercent_->setText(QString::fromStdString(texts.indexPercent));
    for (const Text& line : state.errorLog) {
        lines_.append({static_cast<int>(ErrorKindOfLine(line)), Translated(line)});
    }
    ShowLines();
    connect(kindFilter_, &QComboBox::currentIndexChanged, this, &ErrorsWindow::ShowLines);
    chart_->Show(ErrorRatesFor(state));
    // The window opens with the focus on OK, not in the log.
    ok_->setFocus(Qt::OtherFocusReason);
}

void ErrorsWindow::ShowLines()
{
    // Every entry starts with a line break, so the first line is empty and
    // the newest entry is the last.
    const int kind = kindFilter_->currentData().toInt();
    QString log;
    for (const auto& [lineKind, text] : lines_) {
        if (kind == static_cast<int>(TutorError::None) || lineKind == kind) {
            log += QLatin1Char('\n') + text;
        }
    }
    log_->setPlainText(log);
}

void ErrorsWindow::SetChartShown(bool shown)
{
    chart_->setVisible(shown);
    chartButton_->setText(shown ? tr("<< Chart") : tr("Chart >>"));
    if (chartButton_->isChecked() != shown) {
        const QSignalBlocker block(chartButton_);
        chartButton_->setChecked(shown);
    }
}

void ErrorsWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    KeepOnScreen(*this);
}

} // namespace kelvane

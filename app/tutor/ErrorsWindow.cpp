#include "tutor/ErrorsWindow.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "analysis/TableDecision.h"
#include "assets/PaletteColours.h"
#include "state/GameState.h"
#include "stats/StatsText.h"
#include "table/NeverMinimised.h"
#include "tutor/ErrorRateChart.h"
#include "text/CoreText.h"

namespace kelvane {

namespace {

// The design in twips.
constexpr QSize kForm{6540, 4395};
constexpr int kChartWidth = 4200;

} // namespace

ErrorsWindow::ErrorsWindow(const GameState& state, const ErrorCosts* costs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), tw_(TwipsScale::For(parent))
{
    NeverMinimised::Keep(this);
    setWindowTitle(tr("Betting/Playing Errors"));
    setModal(true);
    setFixedSize(tw_.Size(kForm.width(), kForm.height()));
    // The system's colour of inactive window frames.
    QPalette back = palette();
    back.setColor(QPalette::Window, back.color(QPalette::Inactive, QPalette::Window));
    setPalette(back);
    setAutoFillBackground(true);

    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setGeometry(tw_.Rect(840, 0, 4455, 1215));
    // Inside the frame, places are the frame's own.
    auto heading = [this, frame](const QString& text, int left, int top) {
        auto* label = new QLabel(text, frame);
        label->setFont(tw_.Font(9.75, true));
        label->adjustSize();
        label->move(tw_.Px(left), tw_.Px(top));
        return label;
    };
    auto figure = [this, frame](int left, int top) {
        auto* label = new QLabel(frame);
        label->setFont(tw_.Font(8.25, false));
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setIndent(tw_.Px(45));
        label->setGeometry(tw_.Rect(left, top, 735, 255));
        return label;
    };
    heading(tr("Total"), 2040, 120);
    heading(tr("% of Hands"), 3000, 120);
    heading(tr("Betting Errors"), 360, 480);
    heading(tr("Playing Errors"), 360, 840);
    bettingTotal_ = figure(1920, 480);
    playingTotal_ = figure(1920, 840);
    bettingPercent_ = figure(3240, 480);
    playingPercent_ = figure(3240, 840);

    // Under the frame, in the column of the totals: what the playing errors
    // cost, priced against the best action for the cards the player had seen.
    auto* costHeading = new QLabel(tr("Cost in Bets"), this);
    costHeading->setFont(tw_.Font(9.75, true));
    costHeading->adjustSize();
    costHeading->move(tw_.Px(1200), tw_.Px(1260));
    costInBets_ = new QLabel(this);
    costInBets_->setFont(tw_.Font(8.25, false));
    costInBets_->setFrameStyle(QFrame::Box | QFrame::Plain);
    costInBets_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    costInBets_->setIndent(tw_.Px(45));
    costInBets_->setGeometry(tw_.Rect(2760, 1260, 735, 255));
    const double cost = costs != nullptr ? costs->totalBets : 0.0;
    costInBets_->setText(QString::number(cost, 'f', 3));
    costInBets_->setToolTip(tr("What the actions that differed from the best action cost, in initial bets"));

    auto* description = new QLabel(tr("Description of Betting and Playing Errors"), this);
    description->setFont(tw_.Font(9.75, true));
    description->adjustSize();
    description->move(tw_.Px(1080), tw_.Px(1560));

    log_ = new QPlainTextEdit(this);
    log_->setAccessibleName(description->text());
    log_->setFont(tw_.Font(8.25, false));
    log_->setGeometry(tw_.Rect(240, 1800, 6015, 1815));
    log_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette red = log_->palette();
    red.setColor(QPalette::Text, ErrorColour(red.color(QPalette::Base)));
    log_->setPalette(red);

    ok_ = new QPushButton(tr("OK"), this);
    ok_->setFont(tw_.Font(8.25, false));
    ok_->setGeometry(tw_.Rect(2520, 3720, 1095, 495));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    chartButton_ = new QPushButton(tr("Chart >>"), this);
    chartButton_->setFont(tw_.Font(8.25, false));
    chartButton_->setGeometry(tw_.Rect(5040, 3720, 1215, 495));
    chartButton_->setCheckable(true);
    chartButton_->setAutoDefault(false);
    connect(chartButton_, &QPushButton::toggled, this, &ErrorsWindow::SetChartShown);

    chart_ = new ErrorRateChart(tw_.scale(), this);
    chart_->setGeometry(width(), 0, tw_.Px(kChartWidth), height());
    chart_->hide();

    const ErrorStatsTexts texts = ErrorStatsFor(state);
    bettingTotal_->setText(QString::fromStdString(texts.bettingTotal));
    playingTotal_->setText(QString::fromStdString(texts.playingTotal));
    bettingPercent_->setText(QString::fromStdString(texts.bettingPercent));
    playingPercent_->setText(QString::fromStdString(texts.playingPercent));
    // Every entry starts with a line break, so the first line is empty and
    // the newest entry is the last.
    QString log;
    for (const Text& line : state.errorLog) {
        log += QLatin1Char('\n') + Translated(line);
    }
    log_->setPlainText(log);
    chart_->Show(ErrorRatesFor(state));
    // The window opens with the focus on OK, not in the log.
    ok_->setFocus(Qt::OtherFocusReason);
}

void ErrorsWindow::SetChartShown(bool shown)
{
    chart_->setVisible(shown);
    chartButton_->setText(shown ? tr("<< Chart") : tr("Chart >>"));
    if (chartButton_->isChecked() != shown) {
        const QSignalBlocker block(chartButton_);
        chartButton_->setChecked(shown);
    }
    const QSize form = tw_.Size(kForm.width(), kForm.height());
    setFixedSize(form.width() + (shown ? tw_.Px(kChartWidth) : 0), form.height());
    KeepOnScreen(*this);
}

} // namespace kelvane

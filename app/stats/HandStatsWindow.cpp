#include "stats/HandStatsWindow.h"

#include <QLabel>

#include "state/GameState.h"
#include "stats/BankrollChart.h"
#include "stats/StatsText.h"
#include "text/CoreText.h"

namespace kelvane {

namespace {

// The chart pane's width in twips.
constexpr int kChartWidth = 6600;
// The form's rows: the headings, one row for each outcome, the total.
constexpr int kTotalRow = kOutcomes + 1;

} // namespace

HandStatsWindow::HandStatsWindow(const GameState& state, QWidget* parent)
    : StatsWindow(state, kChartWidth, Buttons::BelowForm, parent)
{
    setWindowTitle(tr("Hand Statistics"));

    // Outcomes, their numbers and their percentages, with rules between the
    // columns and the hands won, lost and pushed on outlined bands.
    AddBand(1 + kHandsWon, true);
    AddBand(1 + kHandsLost, true);
    AddBand(1 + kHandsPushed, true);
    AddRule(1, 0, kTotalRow);
    AddRule(2, 0, kTotalRow);

    AddLabel(tr("Number"), 0, 1, Kind::Heading, Qt::AlignHCenter);
    AddLabel(tr("Percentage"), 0, 2, Kind::Heading, Qt::AlignHCenter);

    for (int k = 0; k < kOutcomes; ++k) {
        AddLabel(Translated(OutcomeLabel(k)), 1 + k, 0, Kind::RowLabel, Qt::AlignLeft,
                 IsOutcomeSubRow(k) ? 2 : 0);
        numbers_[k] = AddLabel(QStringLiteral("0"), 1 + k, 1, Kind::Value, Qt::AlignRight);
        percents_[k] = AddLabel(QStringLiteral("100%"), 1 + k, 2, Kind::Value, Qt::AlignRight);
    }
    AddLabel(tr("Total Hands"), kTotalRow, 0, Kind::RowLabel, Qt::AlignLeft);
    totalHands_ = AddLabel(QStringLiteral("0"), kTotalRow, 1, Kind::Value, Qt::AlignRight);
    totalPercent_ = AddLabel(QStringLiteral("100%"), kTotalRow, 2, Kind::Value, Qt::AlignRight);

    chart_ = new BankrollChart(tw_.scale(), this);
    SetChart(chart_);
}

void HandStatsWindow::ShowPlayer(int player)
{
    const HandStatsTexts texts = HandStatsFor(gs_, player);
    setWindowTitle(Translated(texts.title));
    for (int k = 0; k < kOutcomes; ++k) {
        numbers_[k]->setText(QString::fromStdString(texts.numbers[k]));
        percents_[k]->setText(QString::fromStdString(texts.percents[k]));
    }
    totalHands_->setText(QString::fromStdString(texts.totalHands));
    chart_->Show(player, gs_.statistics.bankrollHistory[player].Points());
}

} // namespace kelvane

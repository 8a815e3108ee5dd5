#include "stats/HandStatsWindow.h"

#include <QLabel>

#include "rules/MoneyText.h"
#include "state/GameState.h"
#include "stats/BankrollChart.h"
#include "stats/StatsText.h"
#include "text/CoreText.h"

namespace kelvane {

namespace {

// The chart pane's width in twips.
constexpr int kChartWidth = 6600;
// The form's rows: the headings, one row for each outcome with the hands
// surrendered after the hands lost on a double, the total.
constexpr int kSurrenderedRow = 2 + kDoubleLost;
constexpr int kTotalRow = kOutcomes + 2;

constexpr int RowOf(int outcome) { return 1 + outcome + (outcome > kDoubleLost ? 1 : 0); }

} // namespace

HandStatsWindow::HandStatsWindow(const GameState& state, QWidget* parent)
    : StatsWindow(state, kChartWidth, Buttons::BelowForm, parent)
{
    setWindowTitle(tr("Hand Statistics"));

    // Outcomes, their numbers and their percentages, with rules between the
    // columns and the hands won, lost and pushed on outlined bands.
    AddBand(RowOf(kHandsWon), true);
    AddBand(RowOf(kHandsLost), true);
    AddBand(RowOf(kHandsPushed), true);
    AddRule(1, 0, kTotalRow);
    AddRule(2, 0, kTotalRow);

    AddLabel(tr("Number"), 0, 1, Kind::Heading, Qt::AlignHCenter);
    AddLabel(tr("Percentage"), 0, 2, Kind::Heading, Qt::AlignHCenter);

    for (int k = 0; k < kOutcomes; ++k) {
        AddLabel(Translated(OutcomeLabel(k)), RowOf(k), 0, Kind::RowLabel, Qt::AlignLeft,
                 IsOutcomeSubRow(k) ? 2 : 0);
        numbers_[k] = AddLabel(QStringLiteral("0"), RowOf(k), 1, Kind::Value, Qt::AlignRight);
        percents_[k] = AddLabel(QStringLiteral("100%"), RowOf(k), 2, Kind::Value, Qt::AlignRight);
    }
    AddLabel(tr("Surrendered"), kSurrenderedRow, 0, Kind::RowLabel, Qt::AlignLeft, 2);
    surrendered_ = AddLabel(QStringLiteral("0"), kSurrenderedRow, 1, Kind::Value, Qt::AlignRight);
    surrenderedPercent_ = AddLabel(QStringLiteral("0%"), kSurrenderedRow, 2, Kind::Value, Qt::AlignRight);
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
    const bool seat = player >= 1 && player <= kSeats;
    const int64_t surrendered = seat ? gs_.statistics.surrendered[player] : 0;
    surrendered_->setText(QString::number(surrendered));
    surrenderedPercent_->setText(
        QString::fromStdString(PercentText(surrendered, seat ? gs_.seats[player].handsPlayed : 0)));
    // The money the surrendered hands gave up, on hovering over the row.
    const QString given = tr("Surrendered hands gave up %1.")
                              .arg(QString::fromStdString(FormatMoney(seat ? gs_.statistics.surrenderedLoss[player] : 0)));
    surrendered_->setToolTip(given);
    surrenderedPercent_->setToolTip(given);
    totalHands_->setText(QString::fromStdString(texts.totalHands));
    chart_->Show(player, gs_.statistics.bankrollHistory[player].Points());
}

} // namespace kelvane

#include "stats/HandStatsWindow.h"

#include <QLabel>

#include "state/GameState.h"
#include "stats/BankrollChart.h"
#include "stats/StatsText.h"
#include "text/CoreText.h"

namespace kelvane {

namespace {

// The design in twips.
constexpr QSize kForm{4440, 5580};
constexpr int kChartWidth = 6600;
constexpr int kRowTops[kOutcomes] = {780, 1260, 1740, 2220, 2700, 3180, 3660, 4140};
constexpr int kTotalTop = 4740;
constexpr int kRowHeight = 285;
constexpr int kRule1 = 1890; // between the labels and the numbers
constexpr int kRule2 = 2970; // between the numbers and the percentages
constexpr QRect kNumberColumn{kRule1 + 60, 0, kRule2 - kRule1 - 180, kRowHeight};
constexpr QRect kPercentColumn{kRule2 + 60, 0, 1110, kRowHeight};

QRect InRow(QRect column, int top)
{
    return {column.x(), top, column.width(), column.height()};
}

} // namespace

HandStatsWindow::HandStatsWindow(const GameState& state, QWidget* parent)
    : StatsWindow(state, kForm, kChartWidth, parent)
{
    setWindowTitle(tr("Hand Statistics"));

    AddBand({210, kRowTops[kHandsWon] - 45, 4020, 375}, true);
    AddBand({210, kRowTops[kHandsLost] - 45, 4020, 375}, true);
    AddBand({210, kRowTops[kHandsPushed] - 45, 4020, 375}, true);
    AddRule(kRule1, 405, 5070);
    AddRule(kRule2, 405, 5070);

    AddLabel(tr("Player"), {330, 120, 780, 300}, Kind::Heading, Qt::AlignLeft);
    AddPlayerButtons({1170, 75}, {480, 390}, 600);
    AddLabel(tr("Number"), {kRule1, 420, kRule2 - kRule1, kRowHeight}, Kind::Heading, Qt::AlignHCenter);
    AddLabel(tr("Percentage"), {kRule2, 420, 1350, kRowHeight}, Kind::Heading, Qt::AlignHCenter);

    for (int k = 0; k < kOutcomes; ++k) {
        const int left = IsOutcomeSubRow(k) ? 450 : 330;
        AddLabel(Translated(OutcomeLabel(k)), {left, kRowTops[k], kRule1 - left - 60, kRowHeight},
                 Kind::RowLabel, Qt::AlignLeft);
        numbers_[k] = AddLabel(QStringLiteral("0"), InRow(kNumberColumn, kRowTops[k]), Kind::Value, Qt::AlignRight);
        percents_[k] =
            AddLabel(QStringLiteral("100%"), InRow(kPercentColumn, kRowTops[k]), Kind::Value, Qt::AlignRight);
    }
    AddLabel(tr("Total Hands"), {330, kTotalTop, kRule1 - 390, kRowHeight}, Kind::RowLabel, Qt::AlignLeft);
    totalHands_ = AddLabel(QStringLiteral("0"), InRow(kNumberColumn, kTotalTop), Kind::Value, Qt::AlignRight);
    totalPercent_ = AddLabel(QStringLiteral("100%"), InRow(kPercentColumn, kTotalTop), Kind::Value, Qt::AlignRight);

    PlaceOk({1672, 5160, 1095, 360});
    PlaceChartButton({3180, 5160, 1110, 360});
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

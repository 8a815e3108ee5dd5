#include "stats/CountStatsWindow.h"

#include <QLabel>

#include "state/GameState.h"
#include "stats/CountResultChart.h"
#include "stats/StatsText.h"

namespace kelvane {

namespace {

// The chart pane's width in twips.
constexpr int kChartWidth = 7800;
// The form's rows: the headings, one row for each range of counts, the total.
constexpr int kTotalRow = kCountBuckets + 1;

} // namespace

CountStatsWindow::CountStatsWindow(const GameState& state, QWidget* parent)
    : StatsWindow(state, kChartWidth, Buttons::BesidePlayers, parent)
{
    setWindowTitle(tr("Count Statistics"));

    // A row for each range of counts and one for the total, every other one
    // on a grey band, with rules between the columns.
    for (int b = 0; b < kCountBuckets; b += 2) {
        AddBand(1 + b, false);
    }
    AddBand(kTotalRow, false);
    for (int c = 1; c <= 4; ++c) {
        AddRule(c, 0, kTotalRow);
    }

    const QString headings[] = {tr("Count Range"), tr("Hands"), tr("$ Wagered"), tr("$  Won"), tr("Percent")};
    for (int c = 0; c < 5; ++c) {
        AddLabel(headings[c], 0, c, Kind::Heading, Qt::AlignHCenter);
    }
    for (int b = 0; b < kCountBuckets; ++b) {
        AddLabel(QString::fromLatin1(CountBucketLabel(b)), 1 + b, 0, Kind::RowLabel, Qt::AlignLeft, 2);
        const QString design[kColumns] = {QStringLiteral("0"), QStringLiteral("$0"), QStringLiteral("$0"),
                                          QStringLiteral("0%")};
        for (int c = 0; c < kColumns; ++c) {
            cells_[b][c] = AddLabel(design[c], 1 + b, 1 + c, Kind::Value, Qt::AlignRight);
        }
    }
    AddLabel(tr("Total"), kTotalRow, 0, Kind::RowLabel, Qt::AlignLeft, 2);
    const QString totals[kColumns] = {QStringLiteral("0"), QStringLiteral("$0"), QStringLiteral("$0"),
                                      QStringLiteral("0%")};
    for (int c = 0; c < kColumns; ++c) {
        totals_[c] = AddLabel(totals[c], kTotalRow, 1 + c, Kind::Value, Qt::AlignRight);
    }

    chart_ = new CountResultChart(tw_.scale(), this);
    SetChart(chart_);
}

void CountStatsWindow::ShowPlayer(int player)
{
    const CountStatsTexts texts = CountStatsFor(gs_, player);
    auto fill = [](const std::array<QLabel*, kColumns>& labels, const CountStatsRow& row) {
        labels[kHands]->setText(QString::fromStdString(row.hands));
        labels[kWagered]->setText(QString::fromStdString(row.wagered));
        labels[kWon]->setText(QString::fromStdString(row.won));
        labels[kPercent]->setText(QString::fromStdString(row.percent));
    };
    for (int b = 0; b < kCountBuckets; ++b) {
        fill(cells_[b], texts.buckets[b]);
    }
    fill(totals_, texts.total);
    chart_->Show(player, CountBarsFor(gs_, player));
}

} // namespace kelvane

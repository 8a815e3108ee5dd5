#include "stats/CountStatsWindow.h"

#include <QLabel>

#include "state/GameState.h"
#include "stats/CountResultChart.h"
#include "stats/StatsText.h"

namespace kelvane {

namespace {

// The design in twips.
constexpr QSize kForm{5985, 6135};
constexpr int kChartWidth = 7800;
constexpr int kFirstRowTop = 720;
constexpr int kRowStep = 360;
constexpr int kTotalTop = 5760;
constexpr int kRowHeight = 285;
// The vertical rules; the columns lie between them.
constexpr int kEdges[] = {0, 1440, 2520, 3840, 4920, 5985};

QRect Cell(int column, int top)
{
    // Values keep clear of the rule on their right.
    const int left = kEdges[column + 1] + 60;
    const int right = kEdges[column + 2] - (column + 2 == 5 ? 240 : 105);
    return {left, top, right - left, kRowHeight};
}

} // namespace

CountStatsWindow::CountStatsWindow(const GameState& state, QWidget* parent)
    : StatsWindow(state, kForm, kChartWidth, parent)
{
    setWindowTitle(tr("Count Statistics"));

    for (int b = 0; b < kCountBuckets; b += 2) {
        AddBand({45, kFirstRowTop + kRowStep * b - 38, kForm.width() - 90, kRowStep}, false);
    }
    AddBand({45, kTotalTop - 38, kForm.width() - 90, kRowStep}, false);
    for (int e = 1; e <= 4; ++e) {
        AddRule(kEdges[e], 405, kTotalTop + kRowStep);
    }

    AddLabel(tr("Player"), {240, 75, 780, 300}, Kind::Heading, Qt::AlignLeft);
    AddPlayerButtons({1020, 45}, {450, 345}, 540);
    PlaceChartButton({3420, 45, 1200, 345});
    PlaceOk({4800, 45, 1020, 345});

    const QString headings[] = {tr("Count Range"), tr("Hands"), tr("$ Wagered"), tr("$  Won"), tr("Percent")};
    for (int c = 0; c < 5; ++c) {
        AddLabel(headings[c], {kEdges[c], 420, kEdges[c + 1] - kEdges[c], 270}, Kind::Heading, Qt::AlignHCenter);
    }
    for (int b = 0; b < kCountBuckets; ++b) {
        const int top = kFirstRowTop + kRowStep * b;
        AddLabel(QString::fromLatin1(CountBucketLabel(b)), {330, top, 1050, kRowHeight}, Kind::RowLabel, Qt::AlignLeft);
        const QString design[kColumns] = {QStringLiteral("0"), QStringLiteral("$0"), QStringLiteral("$0"),
                                          QStringLiteral("0%")};
        for (int c = 0; c < kColumns; ++c) {
            cells_[b][c] = AddLabel(design[c], Cell(c, top), Kind::Value, Qt::AlignRight);
        }
    }
    AddLabel(tr("Total"), {330, kTotalTop, 1050, kRowHeight}, Kind::RowLabel, Qt::AlignLeft);
    const QString totals[kColumns] = {QStringLiteral("0"), QStringLiteral("$0"), QStringLiteral("$0"),
                                      QStringLiteral("0%")};
    for (int c = 0; c < kColumns; ++c) {
        totals_[c] = AddLabel(totals[c], Cell(c, kTotalTop), Kind::Value, Qt::AlignRight);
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

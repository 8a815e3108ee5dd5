#include "stats/StatsWindow.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "table/NeverMinimised.h"

namespace kelvane {

StatsWindow::StatsWindow(const GameState& state, int chartTwips, Buttons buttons, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowDoesNotAcceptFocus),
      gs_(state), tw_(TwipsScale::For(parent)), chartWidth_(tw_.Px(chartTwips)), players_(new QButtonGroup(this)),
      ok_(new QPushButton(tr("OK"), this)), chartButton_(new QPushButton(tr("Chart >>"), this))
{
    NeverMinimised::Keep(this);
    // The keyboard stays with the table: its keys play on while the window
    // is open, and a click on the window's buttons does not take them away.
    setAttribute(Qt::WA_ShowWithoutActivating);
    ok_->setAutoDefault(false);
    ok_->setFocusPolicy(Qt::NoFocus);
    chartButton_->setFocusPolicy(Qt::NoFocus);
    chartButton_->setAutoDefault(false);
    chartButton_->setCheckable(true);
    connect(chartButton_, &QPushButton::toggled, this, &StatsWindow::SetChartShown);
    connect(ok_, &QPushButton::clicked, this, [this] {
        accept();
        emit dismissed();
    });
    // However the window goes (OK, Escape, the window manager), it is discarded.
    connect(this, &QDialog::finished, this, &QObject::deleteLater);
    connect(players_, &QButtonGroup::idClicked, this, [this](int id) {
        player_ = id;
        ShowPlayer(id);
    });

    // The form on the left: the player buttons, the grid of figures and
    // perhaps a row of buttons; the chart pane beside it when it is open.
    // The window takes the size its contents ask for in the desktop's font,
    // and keeps it.
    row_ = new QHBoxLayout(this);
    row_->setSizeConstraint(QLayout::SetFixedSize);
    row_->setContentsMargins(0, 0, 0, 0);
    row_->setSpacing(0);
    const int gap = fontMetrics().height();
    auto* form = new QVBoxLayout;
    form->setContentsMargins(gap, gap / 2, gap, gap / 2);
    form->setSpacing(gap / 2);
    row_->addLayout(form);

    auto* top = new QHBoxLayout;
    form->addLayout(top);
    // Made before the grid, so that it stays in the top row.
    top->addWidget(AddLabel(tr("Player"), 0, 0, Kind::Heading, Qt::AlignLeft));
    top->addSpacing(gap / 2);
    const int buttonHeight = std::max(ok_->sizeHint().height(), gap * 2);
    for (int i = 1; i <= 3; ++i) {
        // Square-ish buttons a little larger than their digit.
        auto* button = new QToolButton(this);
        button->setText(QString::number(i));
        button->setCheckable(true);
        button->setFocusPolicy(Qt::NoFocus);
        QFont bold = button->font();
        bold.setBold(true);
        button->setFont(bold);
        button->setFixedSize(buttonHeight * 5 / 4, buttonHeight);
        top->addWidget(button);
        players_->addButton(button, i);
    }
    top->addStretch();
    for (QPushButton* button : {ok_, chartButton_}) {
        button->setMinimumSize(std::max(button->sizeHint().width(), gap * 5), buttonHeight);
    }

    grid_ = new QGridLayout;
    grid_->setHorizontalSpacing(gap);
    grid_->setVerticalSpacing(gap / 3);
    form->addLayout(grid_);

    if (buttons == Buttons::BesidePlayers) {
        top->addWidget(chartButton_);
        top->addSpacing(gap);
        top->addWidget(ok_);
    } else {
        // OK in the middle below the form, the chart's button at the right.
        // A space as wide as the chart's button on the left keeps OK in the middle.
        auto* bottom = new QHBoxLayout;
        bottom->setSpacing(0);
        bottom->addSpacing(chartButton_->minimumWidth());
        bottom->addStretch();
        bottom->addWidget(ok_);
        bottom->addStretch();
        bottom->addWidget(chartButton_);
        form->addLayout(bottom);
    }
}

void StatsWindow::Open()
{
    if (!isVisible() && parentWidget() != nullptr) {
        layout()->activate(); // the size it has in the desktop's font
        const QRect table = parentWidget()->frameGeometry();
        move(table.center() - QPoint(width() / 2, height() / 2));
    }
    show();
    raise();
    KeepOnScreen(*this);
}

QAbstractButton* StatsWindow::playerButton(int player) const
{
    return players_->button(player);
}

void StatsWindow::SetChartShown(bool shown)
{
    if (chart_ == nullptr) {
        return;
    }
    chart_->setVisible(shown);
    chartButton_->setText(shown ? tr("<< Chart") : tr("Chart >>"));
    if (chartButton_->isChecked() != shown) {
        const QSignalBlocker block(chartButton_);
        chartButton_->setChecked(shown);
    }
}

QLabel* StatsWindow::AddLabel(const QString& text, int row, int column, Kind kind, Qt::Alignment align, int indent)
{
    auto* label = new QLabel(text, this);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setAlignment(align | Qt::AlignVCenter);
    if (indent > 0) {
        label->setIndent(label->fontMetrics().averageCharWidth() * indent);
    }
    if (kind != Kind::Value) {
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, colours.color(QPalette::Active, QPalette::Highlight));
        label->setPalette(colours);
    }
    if (grid_ != nullptr) {
        grid_->addWidget(label, row, column);
    }
    return label;
}

void StatsWindow::AddBand(int row, bool outlined)
{
    bands_.push_back({row, outlined});
}

void StatsWindow::AddRule(int column, int firstRow, int lastRow)
{
    rules_.push_back({column, firstRow, lastRow});
}

void StatsWindow::SetChart(QWidget* chart)
{
    chart_ = chart;
    chart_->setFixedWidth(chartWidth_);
    row_->addWidget(chart_);
    chart_->hide();
}

QRect StatsWindow::Cells(int firstRow, int firstColumn, int lastRow, int lastColumn) const
{
    return grid_->cellRect(firstRow, firstColumn).united(grid_->cellRect(lastRow, lastColumn));
}

void StatsWindow::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    const QColor highlight = palette().color(QPalette::Active, QPalette::Highlight);
    // The bands a shade towards the text's colour, so that the text reads on
    // them with a light palette and a dark one alike.
    const QColor window = palette().color(QPalette::Window);
    const QColor text = palette().color(QPalette::WindowText);
    const auto shade = [](int from, int to) { return from + (to - from) * 8 / 100; };
    const QColor bandColour(shade(window.red(), text.red()), shade(window.green(), text.green()),
                      shade(window.blue(), text.blue()));
    const int columns = grid_->columnCount();
    const int gapX = grid_->horizontalSpacing() / 2;
    const int gapY = (grid_->verticalSpacing() + 1) / 2;
    for (const Band& band : bands_) {
        const QRect area = Cells(band.row, 0, band.row, columns - 1).adjusted(-gapX, -gapY, gapX, gapY);
        painter.fillRect(area, bandColour);
        if (band.outlined) {
            painter.setPen(QPen(highlight, 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(area.adjusted(0, 0, -1, -1));
        }
    }
    painter.setPen(QPen(highlight, std::max(1, tw_.Px(15))));
    for (const Rule& rule : rules_) {
        const QRect cells = Cells(rule.firstRow, rule.column, rule.lastRow, rule.column);
        const int x = cells.left() - gapX;
        painter.drawLine(x, cells.top() - gapY, x, cells.bottom() + gapY);
    }
}

void StatsWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    KeepOnScreen(*this);
}

} // namespace kelvane

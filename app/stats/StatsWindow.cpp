#include "stats/StatsWindow.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "table/NeverMinimised.h"

namespace kelvane {

StatsWindow::StatsWindow(const GameState& state, QSize formTwips, int chartTwips, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowDoesNotAcceptFocus),
      gs_(state), tw_(TwipsScale::For(parent)), formSize_(tw_.Size(formTwips.width(), formTwips.height())),
      chartWidth_(tw_.Px(chartTwips)), players_(new QButtonGroup(this)), ok_(new QPushButton(tr("OK"), this)),
      chartButton_(new QPushButton(tr("Chart >>"), this))
{
    NeverMinimised::Keep(this);
    // The keyboard stays with the table: its keys play on while the window
    // is open, and a click on the window's buttons does not take them away.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(formSize_);
    ok_->setFont(tw_.Font(8.25, false));
    ok_->setAutoDefault(false);
    ok_->setFocusPolicy(Qt::NoFocus);
    chartButton_->setFocusPolicy(Qt::NoFocus);
    chartButton_->setFont(tw_.Font(8.25, false));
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
}

void StatsWindow::Open()
{
    if (!isVisible() && parentWidget() != nullptr) {
        const QRect table = parentWidget()->frameGeometry();
        move(table.center() - QPoint(width() / 2, height() / 2));
    }
    show();
    raise();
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
    setFixedSize(formSize_.width() + (shown ? chartWidth_ : 0), formSize_.height());
    KeepOnScreen(*this);
}

QLabel* StatsWindow::AddLabel(const QString& text, QRect twips, Kind kind, Qt::Alignment align)
{
    auto* label = new QLabel(text, this);
    label->setFont(tw_.Font(9.75, true));
    label->setGeometry(tw_.Rect(twips.x(), twips.y(), twips.width(), twips.height()));
    label->setAlignment(align | Qt::AlignVCenter);
    if (kind != Kind::Value) {
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, colours.color(QPalette::Active, QPalette::Highlight));
        label->setPalette(colours);
    }
    return label;
}

void StatsWindow::AddBand(QRect twips, bool outlined)
{
    bands_.push_back({twips, outlined});
}

void StatsWindow::AddRule(int left, int top, int bottom)
{
    rules_.push_back({left, top, bottom});
}

void StatsWindow::AddPlayerButtons(QPoint firstTwips, QSize sizeTwips, int stepTwips)
{
    for (int i = 1; i <= 3; ++i) {
        auto* button = new QPushButton(QString::number(i), this);
        button->setCheckable(true);
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFont(tw_.Font(9.75, true));
        button->setGeometry(
            tw_.Rect(firstTwips.x() + stepTwips * (i - 1), firstTwips.y(), sizeTwips.width(), sizeTwips.height()));
        players_->addButton(button, i);
    }
}

void StatsWindow::PlaceOk(QRect twips)
{
    ok_->setGeometry(tw_.Rect(twips.x(), twips.y(), twips.width(), twips.height()));
}

void StatsWindow::PlaceChartButton(QRect twips)
{
    chartButton_->setGeometry(tw_.Rect(twips.x(), twips.y(), twips.width(), twips.height()));
}

void StatsWindow::SetChart(QWidget* chart)
{
    chart_ = chart;
    chart_->setGeometry(formSize_.width(), 0, chartWidth_, formSize_.height());
    chart_->hide();
}

void StatsWindow::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    const QColor highlight = palette().color(QPalette::Active, QPalette::Highlight);
    for (const Band& band : bands_) {
        const QRect area = tw_.Rect(band.twips.x(), band.twips.y(), band.twips.width(), band.twips.height());
        painter.fillRect(area, QColor(224, 224, 224));
        if (band.outlined) {
            painter.setPen(QPen(highlight, 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(area.adjusted(0, 0, -1, -1));
        }
    }
    painter.setPen(QPen(highlight, std::max(1, tw_.Px(15))));
    for (const Rule& rule : rules_) {
        const int x = tw_.Px(rule.left);
        painter.drawLine(x, tw_.Px(rule.top), x, tw_.Px(rule.bottom));
    }
}

} // namespace kelvane

#include "drills/TrayPicture.h"

#include <QPainter>

#include <algorithm>

#include "assets/TableArt.h"
#include "table/TableFonts.h"

namespace kelvane {

namespace {

// The tray's design (102 x 90): the pile of discards rests on y = 80 and is
// 3 units high after a shuffle, 40 more for a whole shoe.
constexpr double kDesignWidth = 102;
constexpr double kDesignHeight = 90;
constexpr double kPileFloor = 80;
constexpr double kPileBase = 3;
constexpr double kPileRange = 40;
// Room to the right of the tray for the scale.
constexpr double kScaleWidth = 34;

} // namespace

TrayPicture::TrayPicture(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void TrayPicture::SetTray(int cardsInTray, int decks)
{
    decks_ = std::max(decks, 1);
    cards_ = std::clamp(cardsInTray, 0, decks_ * 52);
    update();
}

void TrayPicture::SetMarksShown(bool shown)
{
    marks_ = shown;
    update();
}

double TrayPicture::fill() const { return static_cast<double>(cards_) / (decks_ * 52); }

QSize TrayPicture::sizeHint() const { return {static_cast<int>(3 * (kDesignWidth + kScaleWidth)), 3 * 90}; }

void TrayPicture::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The tray stands on the table's felt, as it does at the table.
    painter.fillRect(rect(), QColor(0, 128, 0));
    // The tray keeps its shape, as large as the widget allows, the scale's
    // room on its right.
    const double unit = std::min(width() / (kDesignWidth + kScaleWidth), height() / kDesignHeight);
    const QRectF tray(0, (height() - unit * kDesignHeight) / 2, unit * kDesignWidth, unit * kDesignHeight);
    PaintTray(painter, tray, fill());
    if (!marks_) {
        return;
    }
    // A mark where the pile's top stands after each whole deck of discards.
    // Labelled with the decks in the tray; where the marks crowd, every other one.
    QFont font = TableFont(8.25, true);
    font.setPixelSize(std::max(9, static_cast<int>(unit * 6)));
    painter.setFont(font);
    painter.setPen(QPen(QColor(255, 255, 160), std::max(1.0, unit * 0.6)));
    const double left = tray.right() + unit * 3;
    const double spacing = unit * kPileRange / decks_;
    const int every = spacing < font.pixelSize() ? 2 : 1;
    for (int deck = 0; deck <= decks_; ++deck) {
        const double y = tray.top() + unit * (kPileFloor - kPileBase) - spacing * deck;
        const bool labelled = deck % every == 0 || deck == decks_;
        painter.drawLine(QPointF(left, y), QPointF(left + unit * (labelled ? 8 : 5), y));
        if (labelled) {
            painter.drawText(QRectF(left + unit * 10, y - unit * 5, unit * (kScaleWidth - 12), unit * 10),
                             Qt::AlignLeft | Qt::AlignVCenter, QString::number(deck));
        }
    }
}

} // namespace kelvane

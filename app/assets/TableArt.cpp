#include "assets/TableArt.h"

#include "assets/CardPainter.h"
#include "assets/SuitShapes.h"
#include "text/CoreText.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kelvane {
namespace {

// Saves the painter, switches antialiasing on and maps a design of the given size
// onto rect; restores the painter when it goes out of scope.
class DesignSpace {
public:
    DesignSpace(QPainter& painter, const QRectF& rect, double width, double height) : m_painter(painter)
    {
        m_painter.save();
        m_painter.setRenderHint(QPainter::Antialiasing, true);
        m_painter.setRenderHint(QPainter::TextAntialiasing, true);
        m_painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        m_painter.translate(rect.topLeft());
        m_painter.scale(rect.width() / width, rect.height() / height);
    }
    ~DesignSpace() { m_painter.restore(); }
    DesignSpace(const DesignSpace&) = delete;
    DesignSpace& operator=(const DesignSpace&) = delete;

private:
    QPainter& m_painter;
};

QPainterPath Union(const QPainterPath& a, const QPainterPath& b)
{
    constexpr double k = 200.0;
    const QPainterPath big = QTransform::fromScale(k, k).map(a).united(QTransform::fromScale(k, k).map(b));
    return QTransform::fromScale(1.0 / k, 1.0 / k).map(big);
}

QFont SerifFont(double pixelSize, bool bold = true, bool italic = false)
{
    QFont f;
    f.setFamilies({QStringLiteral("DejaVu Serif"), QStringLiteral("Georgia"), QStringLiteral("Times New Roman")});
    f.setStyleHint(QFont::Serif);
    f.setWeight(bold ? QFont::Bold : QFont::Normal);
    f.setItalic(italic);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    return f;
}

QFont SansFont(double pixelSize, bool bold = true)
{
    QFont f;
    f.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Arial"), QStringLiteral("Helvetica")});
    f.setStyleHint(QFont::SansSerif);
    f.setWeight(bold ? QFont::Bold : QFont::Normal);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    return f;
}

// Text outline whose ink box is centred on centre and at most maxWidth x maxHeight.
QPainterPath CentredText(const QString& text, const QFont& font, QPointF centre, double maxWidth, double maxHeight)
{
    QPainterPath raw;
    raw.addText(QPointF(0, 0), font, text);
    const QRectF ink = raw.boundingRect();
    if (ink.isEmpty()) {
        return raw;
    }
    const double s = std::min(maxWidth / ink.width(), maxHeight / ink.height());
    QTransform t;
    t.translate(centre.x() - ink.center().x() * s, centre.y() - ink.center().y() * s);
    t.scale(s, s);
    return t.map(raw);
}

constexpr double kCardWidthPx = 74;
constexpr double kCardHeightPx = 110;

struct ChipColours {
    QColor base;
    QColor stripe;
    QColor inlay;
    QColor ink;
    QString value;
};

ChipColours ChipStyle(int kind)
{
    switch (kind) {
    case 2: return {QColor(20, 118, 66), QColor(250, 250, 244), QColor(246, 244, 232), QColor(14, 96, 52), "25"};
    case 3: return {QColor(30, 30, 34), QColor(236, 236, 236), QColor(244, 240, 226), QColor(24, 24, 28), "100"};
    default: return {QColor(28, 78, 178), QColor(250, 250, 250), QColor(248, 248, 250), QColor(24, 64, 160), "5"};
    }
}

// A chip centred at c with radius r in the current design space.
void DrawChip(QPainter& p, QPointF c, double r, int kind)
{
    const ChipColours style = ChipStyle(kind);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(c + QPointF(r * 0.04, r * 0.07), r, r);

    QRadialGradient body(c - QPointF(r * 0.35, r * 0.4), r * 1.5);
    body.setColorAt(0.0, style.base.lighter(135));
    body.setColorAt(1.0, style.base.darker(115));
    p.setBrush(body);
    p.setPen(QPen(style.base.darker(170), r * 0.03));
    p.drawEllipse(c, r, r);

    // Edge inserts: six rectangular stripes around the rim.
    p.setPen(Qt::NoPen);
    p.setBrush(style.stripe);
    for (int i = 0; i < 6; ++i) {
        const double start = i * 60.0 + 15.0;
        QPainterPath seg;
        const QRectF outer(c.x() - r * 0.97, c.y() - r * 0.97, r * 1.94, r * 1.94);
        const QRectF inner(c.x() - r * 0.72, c.y() - r * 0.72, r * 1.44, r * 1.44);
        seg.arcMoveTo(outer, start);
        seg.arcTo(outer, start, 20.0);
        seg.arcTo(inner, start + 20.0, -20.0);
        seg.closeSubpath();
        p.drawPath(seg);
    }

    // Dashed inner ring and the inlay with the value.
    p.setBrush(Qt::NoBrush);
    QPen ring(style.stripe, r * 0.05);
    ring.setDashPattern({2.0, 1.6});
    p.setPen(ring);
    p.drawEllipse(c, r * 0.66, r * 0.66);
    QRadialGradient inlay(c - QPointF(r * 0.2, r * 0.25), r * 0.8);
    inlay.setColorAt(0.0, QColor(255, 255, 255));
    inlay.setColorAt(1.0, style.inlay.darker(108));
    p.setBrush(inlay);
    p.setPen(QPen(style.base.darker(130), r * 0.03));
    p.drawEllipse(c, r * 0.56, r * 0.56);
    p.setPen(Qt::NoPen);
    p.setBrush(style.ink);
    const double textW = style.value.size() >= 3 ? r * 0.8 : r * 0.62;
    p.drawPath(CentredText(style.value, SansFont(40), c, textW, r * 0.46));
}

QColor Skin() { return QColor(241, 200, 164); }
QColor SkinLine() { return QColor(170, 116, 84); }

// The icon's artwork in a 64 x 64 design.
void PaintIconFace(QPainter& p, const QRectF& rect)
{
    const DesignSpace space(p, rect, 64, 64);
    QRadialGradient felt(QPointF(28, 24), 50);
    felt.setColorAt(0.0, QColor(30, 160, 44));
    felt.setColorAt(1.0, QColor(0, 96, 16));
    p.setBrush(felt);
    p.setPen(QPen(QColor(0, 60, 10), 1.5));
    p.drawRoundedRect(QRectF(1, 1, 62, 62), 12, 12);

    // Two plain cards, a heart behind and a big spade in front.
    const auto drawCard = [&](QPointF centre, double angle, Suit suit) {
        p.save();
        p.translate(centre);
        p.rotate(angle);
        p.setBrush(QColor(0, 0, 0, 70));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(-13, -18, 28, 39), 3.5, 3.5);
        p.setBrush(QColor(255, 255, 252));
        p.setPen(QPen(QColor(90, 90, 90), 1.0));
        p.drawRoundedRect(QRectF(-14, -20, 28, 39), 3.5, 3.5);
        p.setPen(Qt::NoPen);
        p.setBrush(SuitColor(suit));
        p.drawPath(SuitPath(suit, QRectF(-10, -12, 20, 22)));
        p.restore();
    };
    drawCard(QPointF(25, 31), -14, Suit::Hearts);
    drawCard(QPointF(39, 34), 10, Suit::Spades);
}

}  // namespace

QPainterPath FeltPrintPath(const FeltPrint& print)
{
    const QRectF box(print.box.x, print.box.y, print.box.w, print.box.h);
    const QString text = Translated(print.text);
    // Letter-spaced like a printed rail, then fitted into the box.
    QFont font = print.large ? SerifFont(40) : SansFont(40);
    font.setLetterSpacing(QFont::PercentageSpacing, 112);
    QPainterPath raw;
    raw.addText(QPointF(0, 0), font, text);
    const QRectF ink = raw.boundingRect();
    const double s = std::min(box.width() / ink.width(), box.height() / ink.height());
    QTransform t;
    t.translate(box.center().x() - ink.center().x() * s, box.center().y() - ink.center().y() * s);
    t.scale(s, s);
    return t.map(raw);
}

void PaintChip(QPainter& painter, const QRectF& rect, int kind)
{
    const DesignSpace space(painter, rect, 42, 42);
    DrawChip(painter, QPointF(20.6, 20.6), 19.6, kind);
}

void PaintChipSprite(QPainter& painter, const QRectF& rect, int sprite)
{
    const DesignSpace space(painter, rect, 39, 90);
    QPainter& p = painter;
    const bool carrying = sprite >= 1 && sprite <= 3;

    // Jacket sleeve coming down from above.
    QLinearGradient cloth(0, 0, 39, 0);
    cloth.setColorAt(0.0, QColor(20, 20, 28));
    cloth.setColorAt(0.5, QColor(58, 58, 72));
    cloth.setColorAt(1.0, QColor(16, 16, 22));
    QPainterPath sleeve;
    sleeve.moveTo(6, 0);
    sleeve.lineTo(33, 0);
    sleeve.lineTo(31, 36);
    sleeve.lineTo(8, 36);
    sleeve.closeSubpath();
    p.setPen(QPen(QColor(8, 8, 10), 0.8));
    p.setBrush(cloth);
    p.drawPath(sleeve);

    // White shirt cuff with a gold link.
    QLinearGradient cuffShade(0, 0, 39, 0);
    cuffShade.setColorAt(0.0, QColor(215, 215, 220));
    cuffShade.setColorAt(0.5, QColor(255, 255, 255));
    cuffShade.setColorAt(1.0, QColor(205, 205, 212));
    p.setBrush(cuffShade);
    p.setPen(QPen(QColor(140, 140, 150), 0.6));
    p.drawRoundedRect(QRectF(8.5, 34, 22, 9), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(222, 176, 60));
    p.drawEllipse(QPointF(25.5, 38.5), 1.4, 1.4);

    if (carrying) {
        DrawChip(p, QPointF(19.5, 69.5), 18.6, sprite);
    }

    // The hand: back of the hand and four fingers pointing down.
    const double fingerEnd = carrying ? 63.0 : 74.0;
    QPainterPath hand;
    hand.addRoundedRect(QRectF(9, 40, 21, 19), 6, 6);
    const double fx[4] = {10.2, 14.6, 19.0, 23.4};
    const double fl[4] = {-2.5, 0.0, -0.5, -3.5};
    for (int i = 0; i < 4; ++i) {
        QPainterPath finger;
        finger.addRoundedRect(QRectF(fx[i], 50, 4.4, fingerEnd + fl[i] - 50), 2.2, 2.2);
        hand = Union(hand, finger);
    }
    QPainterPath thumb;
    thumb.addRoundedRect(QRectF(-2.5, -2.6, 14, 5.2), 2.6, 2.6);
    QTransform tt;
    tt.translate(27.5, 47);
    tt.rotate(carrying ? 96 : 84);
    hand = Union(hand, tt.map(thumb));

    QLinearGradient skin(0, 40, 39, 70);
    skin.setColorAt(0.0, Skin().lighter(106));
    skin.setColorAt(1.0, Skin().darker(108));
    p.setBrush(skin);
    p.setPen(QPen(SkinLine(), 0.7));
    p.drawPath(hand);
    // Finger separations and knuckles.
    p.setPen(QPen(SkinLine(), 0.5));
    for (int i = 1; i < 4; ++i) {
        p.drawLine(QPointF(fx[i], 53), QPointF(fx[i], fingerEnd + std::min(fl[i], fl[i - 1]) - 1.5));
    }
    p.setPen(QPen(QColor(SkinLine().red(), SkinLine().green(), SkinLine().blue(), 120), 0.45));
    for (int i = 0; i < 4; ++i) {
        p.drawLine(QPointF(fx[i] + 1.0, 51.5), QPointF(fx[i] + 3.4, 51.5));
    }
}

void PaintPointer(QPainter& painter, const QRectF& rect)
{
    const DesignSpace space(painter, rect, 37, 75);
    QPainter& p = painter;

    QPainterPath hand;
    hand.addRoundedRect(QRectF(6, 14, 25, 29), 8, 8);
    QPainterPath index;
    index.addRoundedRect(QRectF(13.5, 30, 8.6, 43.5), 4.3, 4.3);
    hand = Union(hand, index);
    const QPointF knuckles[3] = {QPointF(25.3, 44.0), QPointF(29.6, 40.2), QPointF(31.2, 34.6)};
    for (const QPointF& k : knuckles) {
        QPainterPath curled;
        curled.addEllipse(k, 4.2, 4.0);
        hand = Union(hand, curled);
    }
    QPainterPath thumb;
    thumb.addRoundedRect(QRectF(-3.2, -2, 16, 6.4), 3.2, 3.2);
    QTransform tt;
    tt.translate(8.2, 27);
    tt.rotate(62);
    hand = Union(hand, tt.map(thumb));

    // Soft shadow, then the white glove with a dark outline.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawPath(hand.translated(1.4, 1.4));
    QLinearGradient glove(0, 0, 37, 0);
    glove.setColorAt(0.0, QColor(255, 255, 255));
    glove.setColorAt(1.0, QColor(222, 224, 232));
    p.setBrush(glove);
    p.setPen(QPen(QColor(20, 20, 26), 1.3));
    p.drawPath(hand);

    // Creases: index finger against the curled fingers, knuckle lines.
    p.setPen(QPen(QColor(20, 20, 26), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(22.1, 38), QPointF(22.1, 46.5));
    p.drawArc(QRectF(23.5, 36.5, 6, 5), 200 * 16, 120 * 16);
    p.drawArc(QRectF(27.2, 31.5, 6, 5), 200 * 16, 120 * 16);
    p.setPen(QPen(QColor(120, 120, 130), 0.6));
    p.drawLine(QPointF(15.5, 60), QPointF(20.1, 60));
    p.drawLine(QPointF(15.5, 50), QPointF(20.1, 50));

    // Cuff.
    QLinearGradient cuff(0, 0, 37, 0);
    cuff.setColorAt(0.0, QColor(236, 236, 240));
    cuff.setColorAt(0.5, QColor(255, 255, 255));
    cuff.setColorAt(1.0, QColor(206, 208, 216));
    p.setBrush(cuff);
    p.setPen(QPen(QColor(20, 20, 26), 1.2));
    p.drawRoundedRect(QRectF(7, 2, 23, 13), 2.5, 2.5);
    p.setPen(QPen(QColor(120, 120, 130), 0.7));
    p.drawLine(QPointF(9, 6.5), QPointF(28, 6.5));
    p.drawLine(QPointF(9, 10.5), QPointF(28, 10.5));
}

QRectF BalloonTextArea() { return QRectF(20, 18, 110, 64); }

void PaintBalloon(QPainter& painter, const QRectF& rect)
{
    const DesignSpace space(painter, rect, 150, 150);
    QPainter& p = painter;
    QPainterPath body;
    body.addRoundedRect(QRectF(3, 3, 142, 96), 40, 40);
    QPainterPath tail;
    tail.moveTo(36, 88);
    tail.cubicTo(36, 110, 28, 132, 14, 146);
    tail.cubicTo(38, 134, 58, 112, 66, 94);
    tail.closeSubpath();
    const QPainterPath shape = Union(body, tail);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 55));
    p.drawPath(shape.translated(2.5, 3));
    QLinearGradient fill(0, 3, 0, 146);
    fill.setColorAt(0.0, QColor(255, 255, 255));
    fill.setColorAt(1.0, QColor(255, 250, 224));
    p.setBrush(fill);
    p.setPen(QPen(QColor(60, 60, 70), 1.6));
    p.drawPath(shape);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(14, 10, 60, 40), 100 * 16, 60 * 16);
}

void PaintPeekDevice(QPainter& painter, const QRectF& rect)
{
    const DesignSpace space(painter, rect, 41, 41);
    QPainter& p = painter;

    QLinearGradient steel(0, 0, 41, 41);
    steel.setColorAt(0.0, QColor(236, 238, 242));
    steel.setColorAt(0.35, QColor(160, 164, 172));
    steel.setColorAt(0.6, QColor(214, 216, 222));
    steel.setColorAt(1.0, QColor(108, 112, 120));
    p.setBrush(steel);
    p.setPen(QPen(QColor(52, 54, 60), 1.0));
    p.drawRoundedRect(QRectF(0.8, 0.8, 39.4, 39.4), 6, 6);

    QLinearGradient inner(0, 41, 41, 0);
    inner.setColorAt(0.0, QColor(232, 234, 238));
    inner.setColorAt(0.5, QColor(150, 154, 162));
    inner.setColorAt(1.0, QColor(200, 202, 208));
    p.setBrush(inner);
    p.setPen(QPen(QColor(90, 92, 100), 0.6));
    p.drawRoundedRect(QRectF(3.5, 3.5, 34, 34), 4, 4);

    // Brushed lines.
    p.setPen(QPen(QColor(255, 255, 255, 50), 0.4));
    for (double y = 5.0; y < 36.0; y += 1.6) {
        p.drawLine(QPointF(4.5, y), QPointF(36.5, y));
    }

    // Socket of the lamp (the lamp itself covers 20..35 x 4..19).
    QRadialGradient socket(QPointF(27.5, 11.5), 9.5);
    socket.setColorAt(0.0, QColor(20, 20, 24));
    socket.setColorAt(0.8, QColor(46, 48, 54));
    socket.setColorAt(1.0, QColor(120, 124, 132));
    p.setBrush(socket);
    p.setPen(QPen(QColor(40, 40, 46), 0.8));
    p.drawEllipse(QPointF(27.5, 11.5), 9.3, 9.3);

    // Mirror window where the hole card's corner is read.
    QLinearGradient glass(0, 25, 0, 35);
    glass.setColorAt(0.0, QColor(24, 36, 48));
    glass.setColorAt(1.0, QColor(60, 84, 104));
    p.setBrush(glass);
    p.setPen(QPen(QColor(30, 30, 34), 0.8));
    p.drawRoundedRect(QRectF(6.5, 25, 28, 9), 2, 2);
    p.setPen(QPen(QColor(255, 255, 255, 110), 0.7));
    p.drawLine(QPointF(9, 27.5), QPointF(20, 27.5));

    // Screws.
    p.setPen(QPen(QColor(70, 72, 80), 0.5));
    p.setBrush(QColor(190, 192, 198));
    for (const QPointF c : {QPointF(7.5, 7.5), QPointF(7.5, 19.5)}) {
        p.drawEllipse(c, 1.8, 1.8);
        p.drawLine(c - QPointF(1.2, 0), c + QPointF(1.2, 0));
    }
}

void PaintTray(QPainter& painter, const QRectF& rect, double fill)
{
    if (rect.height() <= 0 || rect.width() <= 0) {
        return;
    }
    fill = std::clamp(fill, 0.0, 1.0);
    const DesignSpace space(painter, rect, 102, 90);
    QPainter& p = painter;

    // Back wall and floor of a smoked acrylic tray.
    QLinearGradient back(0, 0, 0, 90);
    back.setColorAt(0.0, QColor(150, 160, 175, 110));
    back.setColorAt(1.0, QColor(40, 44, 54, 190));
    p.setBrush(back);
    p.setPen(QPen(QColor(20, 22, 28), 1.2));
    p.drawRoundedRect(QRectF(1, 4, 100, 84), 6, 6);
    p.setPen(QPen(QColor(255, 255, 255, 70), 1.0));
    p.drawLine(QPointF(6, 7.5), QPointF(96, 7.5));

    // The discards lie flat: a pile of card edges under a card back, a few
    // cards even after a shuffle, as high as the tray at a whole shoe.
    constexpr double floor = 80;
    const double thickness = 3 + fill * 40;
    const QRectF topCard(12, floor - thickness - 20, 78, 20);
    p.setPen(QPen(QColor(140, 140, 136), 0.5));
    for (double y = floor; y > topCard.bottom(); y -= 1.6) {
        const bool light = static_cast<int>((floor - y) / 1.6) % 2 == 0;
        p.setBrush(light ? QColor(252, 252, 248) : QColor(222, 222, 216));
        p.drawRect(QRectF(topCard.left() - 1, y - 1.6, topCard.width() + 2, 1.6));
    }
    p.save();
    // A card back seen from above and in front, squashed into the pile's top.
    p.translate(topCard.topLeft());
    p.scale(topCard.width() / kCardWidthPx, topCard.height() / kCardHeightPx);
    PaintCard(p, QRectF(0, 0, kCardWidthPx, kCardHeightPx), 100);
    p.restore();

    // Low front wall of clear smoked glass with a highlight.
    QLinearGradient lip(0, 66, 0, 90);
    lip.setColorAt(0.0, QColor(120, 130, 145, 90));
    lip.setColorAt(1.0, QColor(30, 32, 40, 200));
    p.setBrush(lip);
    p.setPen(QPen(QColor(16, 18, 24), 1.2));
    p.drawRoundedRect(QRectF(1, 66, 100, 22), 4, 4);
    p.setPen(QPen(QColor(255, 255, 255, 110), 1.0));
    p.drawLine(QPointF(6, 69), QPointF(96, 69));
}

void PaintTableBackground(QPainter& painter, const QRectF& rect, const std::vector<FeltPrint>& prints)
{
    const DesignSpace space(painter, rect, 640, 480);
    QPainter& p = painter;

    // Felt with a gentle light in the middle and darker edges.
    p.fillRect(QRectF(0, 0, 640, 480), QColor(0, 128, 0));
    QRadialGradient light(QPointF(320, 230), 430);
    light.setColorAt(0.0, QColor(30, 160, 30, 90));
    light.setColorAt(0.55, QColor(0, 128, 0, 0));
    light.setColorAt(1.0, QColor(0, 40, 0, 120));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawRect(QRectF(0, 0, 640, 480));

    // The printed rules run along the table's near edge, below everything
    // the game puts on the felt, each in its own box.
    const QColor print(255, 242, 160, 215);
    const QColor faint(255, 242, 160, 150);
    p.setPen(Qt::NoPen);
    for (const FeltPrint& text : prints) {
        p.setBrush(text.large ? print : faint);
        p.drawPath(FeltPrintPath(text));
    }

    // Betting circles: hand 1, 2 and 3 of each seat, hand 1 drawn with a double ring.
    const QPointF spots[3][3] = {{QPointF(496, 338), QPointF(440, 338), QPointF(398, 338)},
                                 {QPointF(296, 378), QPointF(240, 378), QPointF(198, 378)},
                                 {QPointF(94, 338), QPointF(40, 338), QPointF(0, 338)}};
    for (const auto& seat : spots) {
        for (int h = 0; h < 3; ++h) {
            const QPointF c = seat[h] + QPointF(21, 21);
            p.setBrush(QColor(0, 60, 0, 40));
            p.setPen(QPen(h == 0 ? print : faint, h == 0 ? 1.4 : 1.0));
            p.drawEllipse(c, 20.5, 20.5);
            if (h == 0) {
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(faint, 0.7));
                p.drawEllipse(c, 17.0, 17.0);
            }
        }
    }
}

void PaintSplashTitle(QPainter& painter, const QRectF& rect)
{
    const DesignSpace space(painter, rect, 276, 276);
    QPainter& p = painter;

    QRadialGradient felt(QPointF(138, 120), 200);
    felt.setColorAt(0.0, QColor(24, 150, 40));
    felt.setColorAt(0.7, QColor(0, 110, 20));
    felt.setColorAt(1.0, QColor(0, 60, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(felt);
    p.drawRect(QRectF(0, 0, 276, 276));

    const QColor gold(236, 196, 90);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(gold, 2.0));
    p.drawRoundedRect(QRectF(6, 6, 264, 264), 12, 12);
    p.setPen(QPen(QColor(236, 196, 90, 150), 0.8));
    p.drawRoundedRect(QRectF(10, 10, 256, 256), 9, 9);

    // Title.
    QLinearGradient goldText(0, 20, 0, 100);
    goldText.setColorAt(0.0, QColor(255, 236, 160));
    goldText.setColorAt(0.5, QColor(232, 184, 64));
    goldText.setColorAt(1.0, QColor(186, 132, 30));
    const QPainterPath kelvane = CentredText(QStringLiteral("Kelvane"), SerifFont(60, true, true), QPointF(138, 40), 170, 36);
    const QPainterPath blackjack = CentredText(QStringLiteral("BlackJack"), SerifFont(60), QPointF(138, 82), 226, 36);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawPath(kelvane.translated(1.5, 2));
    p.drawPath(blackjack.translated(1.5, 2));
    p.setBrush(goldText);
    p.setPen(QPen(QColor(90, 60, 10), 0.8));
    p.drawPath(kelvane);
    p.drawPath(blackjack);

    // A blackjack: Ace of spades and King of hearts fanned.
    p.save();
    p.translate(112, 190);
    p.rotate(-14);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(QRectF(-35, -50, 74, 110), 5, 5);
    PaintCard(p, QRectF(-37, -55, 74, 110), 140);  // Ace of spades
    p.restore();
    p.save();
    p.translate(166, 194);
    p.rotate(11);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(QRectF(-35, -50, 74, 110), 5, 5);
    PaintCard(p, QRectF(-37, -55, 74, 110), 100 + 26 + 13);  // King of hearts
    p.restore();

    // Chip stacks on both sides.
    for (int i = 0; i < 4; ++i) {
        DrawChip(p, QPointF(42, 236 - i * 4.0), 19, 3);
    }
    for (int i = 0; i < 3; ++i) {
        DrawChip(p, QPointF(236, 238 - i * 4.0), 19, 2);
    }
    DrawChip(p, QPointF(222, 208), 15, 1);
}

void PaintDrillFlag(QPainter& painter, const QRectF& rect, bool finish)
{
    const DesignSpace space(painter, rect, 29, 40);
    QPainter& p = painter;

    // Pole with a gold knob.
    QLinearGradient pole(2.5, 0, 5.5, 0);
    pole.setColorAt(0.0, QColor(110, 110, 118));
    pole.setColorAt(0.5, QColor(236, 236, 240));
    pole.setColorAt(1.0, QColor(90, 90, 98));
    p.setPen(QPen(QColor(50, 50, 56), 0.5));
    p.setBrush(pole);
    p.drawRect(QRectF(2.6, 3, 2.8, 36.5));
    p.setBrush(QColor(226, 180, 64));
    p.drawEllipse(QPointF(4, 2.6), 2.2, 2.2);

    // Waving cloth.
    QPainterPath cloth;
    cloth.moveTo(5.4, 5);
    cloth.cubicTo(11, 2.5, 17, 7.5, 27.5, 4.5);
    cloth.lineTo(27.5, 21);
    cloth.cubicTo(17, 24, 11, 19, 5.4, 21.5);
    cloth.closeSubpath();

    p.save();
    p.setClipPath(cloth);
    if (finish) {
        p.fillRect(QRectF(5, 0, 24, 26), QColor(250, 250, 250));
        const double cell = 4.4;
        for (int row = 0; row < 6; ++row) {
            for (int col = 0; col < 6; ++col) {
                if ((row + col) % 2 == 0) {
                    // Shear the squares a little with the wave.
                    const double x = 5.4 + col * cell;
                    const double wave = 1.6 * std::sin((x - 5.4) / 22.0 * std::numbers::pi * 2.0);
                    p.fillRect(QRectF(x, 3.2 + row * 3.2 - wave * 0.6 - 0.5, cell, 3.2), QColor(20, 20, 24));
                }
            }
        }
    } else {
        QLinearGradient green(5, 0, 28, 0);
        green.setColorAt(0.0, QColor(40, 200, 80));
        green.setColorAt(0.45, QColor(24, 160, 60));
        green.setColorAt(0.7, QColor(60, 214, 100));
        green.setColorAt(1.0, QColor(20, 150, 54));
        p.fillRect(QRectF(5, 0, 24, 26), green);
    }
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(finish ? QColor(30, 30, 34) : QColor(8, 90, 30), 0.8));
    p.drawPath(cloth);
}

void PaintAppIcon(QPainter& painter, const QRectF& rect)
{
    PaintIconFace(painter, rect);
}

QIcon AppIcon()
{
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        PaintAppIcon(p, QRectF(0, 0, size, size));
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}


}  // namespace kelvane

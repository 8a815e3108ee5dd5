#include "assets/CardPainter.h"

#include "assets/SuitShapes.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <array>
#include <cmath>
#include <vector>

namespace kelvane {
namespace {

// Logical size the artwork is designed at.
constexpr double kDesignWidth = 74.0;
constexpr double kDesignHeight = 110.0;
constexpr QPointF kCentre(kDesignWidth / 2.0, kDesignHeight / 2.0);

QFont IndexFont()
{
    QFont f;
    f.setFamilies({QStringLiteral("DejaVu Serif"), QStringLiteral("Georgia"), QStringLiteral("Times New Roman")});
    f.setStyleHint(QFont::Serif);
    f.setWeight(QFont::Bold);
    f.setPixelSize(40);
    return f;
}

// Text as an outline whose ink box is `height` tall, centred on centreX with its
// top at top; squeezed sideways when it would be wider than maxWidth.
QPainterPath FittedText(const QString& text, double centreX, double top, double height, double maxWidth)
{
    QPainterPath raw;
    raw.addText(QPointF(0, 0), IndexFont(), text);
    const QRectF ink = raw.boundingRect();
    if (ink.isEmpty()) {
        return raw;
    }
    const double sy = height / ink.height();
    double sx = sy;
    if (ink.width() * sx > maxWidth) {
        sx = maxWidth / ink.width();
    }
    QTransform t;
    t.translate(centreX - ink.center().x() * sx, top - ink.top() * sy);
    t.scale(sx, sy);
    return t.map(raw);
}

QString RankText(int rank)
{
    switch (rank) {
    case 1: return QStringLiteral("A");
    case 11: return QStringLiteral("J");
    case 12: return QStringLiteral("Q");
    case 13: return QStringLiteral("K");
    default: return QString::number(rank);
    }
}

QPainterPath RotatedAboutCentre(const QPainterPath& path)
{
    QTransform t;
    t.translate(kCentre.x(), kCentre.y());
    t.rotate(180.0);
    t.translate(-kCentre.x(), -kCentre.y());
    return t.map(path);
}

void PaintBlank(QPainter& p)
{
    const QRectF outline(0.5, 0.5, kDesignWidth - 1.0, kDesignHeight - 1.0);
    QLinearGradient paper(0, 0, kDesignWidth, kDesignHeight);
    paper.setColorAt(0.0, QColor(255, 255, 253));
    paper.setColorAt(1.0, QColor(244, 243, 236));
    p.setBrush(paper);
    p.setPen(QPen(QColor(120, 120, 118), 0.8));
    p.drawRoundedRect(outline, 5.0, 5.0);
}

void PaintIndex(QPainter& p, int rank, Suit suit)
{
    const QColor ink = SuitColor(suit);
    QPainterPath index = FittedText(RankText(rank), 8.0, 4.0, 10.5, 11.5);
    index.addPath(SuitPath(suit, QRectF(3.5, 17.0, 9.0, 9.0)));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(index);
    p.drawPath(RotatedAboutCentre(index));
}

struct Pip {
    double column;  // 0 left, 1 centre, 2 right
    double row;     // 0 top .. 1 bottom of the pip field
};

void PaintPips(QPainter& p, int rank, Suit suit)
{
    // Classic layouts, rows as fractions of the pip field.
    static const std::array<std::vector<Pip>, 11> layouts = {{
        {},
        {},
        {{1, 0}, {1, 1}},
        {{1, 0}, {1, 0.5}, {1, 1}},
        {{0, 0}, {2, 0}, {0, 1}, {2, 1}},
        {{0, 0}, {2, 0}, {1, 0.5}, {0, 1}, {2, 1}},
        {{0, 0}, {2, 0}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}},
        {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}},
        {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {1, 0.75}, {0, 1}, {2, 1}},
        {{0, 0}, {2, 0}, {0, 1.0 / 3}, {2, 1.0 / 3}, {1, 0.5}, {0, 2.0 / 3}, {2, 2.0 / 3}, {0, 1}, {2, 1}},
        {{0, 0}, {2, 0}, {1, 1.0 / 6}, {0, 1.0 / 3}, {2, 1.0 / 3}, {0, 2.0 / 3}, {2, 2.0 / 3}, {1, 5.0 / 6},
         {0, 1}, {2, 1}},
    }};
    const double columns[3] = {23.0, 37.0, 51.0};
    const double top = 21.0;
    const double bottom = 89.0;
    const double size = rank >= 9 ? 12.5 : 13.5;
    QPainterPath pips;
    for (const Pip& pip : layouts[static_cast<std::size_t>(rank)]) {
        const QPointF c(columns[static_cast<int>(pip.column)], top + pip.row * (bottom - top));
        const QRectF box(c.x() - size / 2, c.y() - size / 2, size, size);
        pips.addPath(SuitPath(suit, box, pip.row > 0.5));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(SuitColor(suit));
    p.drawPath(pips);
}

void PaintAce(QPainter& p, Suit suit)
{
    const bool spade = suit == Suit::Spades;
    const double size = spade ? 40.0 : 32.0;
    const QRectF box(kCentre.x() - size / 2, kCentre.y() - size / 2, size, size);
    if (spade) {
        // A fine ornamental ring around the great spade.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(20, 20, 24, 150), 0.6));
        p.drawEllipse(kCentre, 24.0, 27.0);
        p.setPen(QPen(QColor(180, 140, 40), 0.8));
        p.drawEllipse(kCentre, 22.5, 25.5);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(SuitColor(suit));
    p.drawPath(SuitPath(suit, box));
    if (spade) {
        // A small light flourish in the body of the spade.
        p.setBrush(QColor(255, 255, 255, 230));
        p.drawPath(SuitPath(Suit::Spades, QRectF(kCentre.x() - 4, kCentre.y() - 9, 8, 8)));
    }
}

// Headgear for the upper half of a court card, centred at x, spanning top..top+h.
QPainterPath CrownPath(int rank, double x, double top, double h)
{
    QPainterPath path;
    const double w = 24.0;
    const double l = x - w / 2;
    const double r = x + w / 2;
    const double base = top + h;
    if (rank == 13) {  // king: three-pointed crown
        path.moveTo(l, base);
        path.lineTo(l - 1.0, top + 2.5);
        path.lineTo(l + w * 0.25, top + h * 0.55);
        path.lineTo(x, top);
        path.lineTo(r - w * 0.25, top + h * 0.55);
        path.lineTo(r + 1.0, top + 2.5);
        path.lineTo(r, base);
        path.closeSubpath();
    } else if (rank == 12) {  // queen: tiara with five small points
        path.moveTo(l, base);
        path.quadTo(l + 1, top + h * 0.45, l + 2.5, top + h * 0.35);
        const int points = 5;
        for (int i = 0; i < points; ++i) {
            const double x0 = l + 2.5 + (w - 5.0) * i / points;
            const double x1 = l + 2.5 + (w - 5.0) * (i + 1) / points;
            const double peak = (i == 2) ? top : top + h * 0.22;
            path.lineTo((x0 + x1) / 2, peak);
            path.lineTo(x1, top + h * 0.38);
        }
        path.quadTo(r - 1, top + h * 0.45, r, base);
        path.closeSubpath();
    } else {  // jack: soft cap with a feather
        path.moveTo(l + 1, base);
        path.cubicTo(l, top + h * 0.3, x - 4, top + 1, x + 2, top + 1.5);
        path.cubicTo(r - 2, top + 2, r + 1, top + h * 0.45, r - 1, base);
        path.closeSubpath();
        QPainterPath feather;
        feather.moveTo(x + 3, top + 2);
        feather.cubicTo(x + 10, top - 3, r + 4, top - 1, r + 5, top + 3);
        feather.cubicTo(r + 1, top + 1, x + 8, top + 1, x + 3, top + 2);
        feather.closeSubpath();
        path = path.united(feather);
    }
    return path;
}

void PaintCourtHalf(QPainter& p, int rank, Suit suit, const QColor& accent)
{
    const QColor ink = SuitColor(suit);
    const QColor gold(214, 166, 42);
    const QColor goldDark(140, 96, 16);
    const double cx = kCentre.x();

    // Headgear with jewels.
    const QPainterPath crown = CrownPath(rank, cx, 17.5, 10.0);
    QLinearGradient g(0, 17.5, 0, 27.5);
    g.setColorAt(0.0, QColor(250, 214, 96));
    g.setColorAt(1.0, gold);
    p.setBrush(rank == 11 ? QBrush(accent) : QBrush(g));
    p.setPen(QPen(goldDark, 0.6));
    p.drawPath(crown);
    // band
    p.setBrush(rank == 11 ? QBrush(g) : QBrush(accent));
    p.drawRect(QRectF(cx - 12.0, 27.0, 24.0, 2.6));
    p.setPen(Qt::NoPen);
    p.setBrush(rank == 11 ? accent : QColor(255, 255, 255, 220));
    for (int i = -1; i <= 1; ++i) {
        p.drawEllipse(QPointF(cx + i * 7.0, 28.3), 0.9, 0.9);
    }
    if (rank == 13) {
        p.setBrush(ink);
        p.drawEllipse(QPointF(cx, 17.2), 1.3, 1.3);
        p.drawEllipse(QPointF(cx - 13.0, 19.8), 1.1, 1.1);
        p.drawEllipse(QPointF(cx + 13.0, 19.8), 1.1, 1.1);
    } else if (rank == 12) {
        p.setBrush(ink);
        p.drawEllipse(QPointF(cx, 20.5), 1.2, 1.2);
    }

    // The great letter with a light shadow.
    const QPainterPath letter = FittedText(RankText(rank), cx, 32.5, 15.5, 22.0);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawPath(letter.translated(0.5, 0.5));
    p.setBrush(ink);
    p.drawPath(letter);

    // Suit symbols beside the letter.
    p.drawPath(SuitPath(suit, QRectF(18.5, 37.0, 7.0, 7.0)));
    p.drawPath(SuitPath(suit, QRectF(48.5, 37.0, 7.0, 7.0)));
}

void PaintCourt(QPainter& p, int rank, Suit suit)
{
    const bool red = suit == Suit::Hearts || suit == Suit::Diamonds;
    const QColor ink = SuitColor(suit);
    const QColor accent = red ? QColor(32, 72, 150) : QColor(178, 28, 36);
    const QRectF panel(16.0, 13.5, 42.0, 83.0);

    QLinearGradient wash(panel.topLeft(), panel.bottomRight());
    wash.setColorAt(0.0, QColor(253, 246, 222));
    wash.setColorAt(0.5, QColor(246, 232, 190));
    wash.setColorAt(1.0, QColor(253, 246, 222));
    p.setBrush(wash);
    p.setPen(QPen(ink, 0.9));
    p.drawRect(panel);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(196, 150, 40), 0.6));
    p.drawRect(panel.adjusted(1.6, 1.6, -1.6, -1.6));

    p.save();
    p.setClipRect(panel.adjusted(0.5, 0.5, -0.5, -0.5));
    PaintCourtHalf(p, rank, suit, accent);
    p.translate(kCentre);
    p.rotate(180.0);
    p.translate(-kCentre);
    PaintCourtHalf(p, rank, suit, accent);
    p.restore();

    // Divider with a medallion carrying the suit.
    p.setPen(QPen(QColor(196, 150, 40), 0.7));
    p.drawLine(QPointF(panel.left() + 1.6, kCentre.y()), QPointF(panel.right() - 1.6, kCentre.y()));
    p.setBrush(QColor(255, 253, 245));
    p.setPen(QPen(accent, 0.7));
    p.drawEllipse(kCentre, 5.2, 5.2);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(SuitPath(suit, QRectF(kCentre.x() - 3.2, kCentre.y() - 3.2, 6.4, 6.4)));
}

void PaintBack(QPainter& p)
{
    PaintBlank(p);
    const QRectF field(4.5, 4.5, kDesignWidth - 9.0, kDesignHeight - 9.0);
    QPainterPath fieldPath;
    fieldPath.addRoundedRect(field, 3.0, 3.0);

    QLinearGradient base(field.topLeft(), field.bottomRight());
    base.setColorAt(0.0, QColor(168, 30, 40));
    base.setColorAt(1.0, QColor(120, 14, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(base);
    p.drawPath(fieldPath);

    // Fine diagonal lattice.
    p.save();
    p.setClipPath(fieldPath);
    p.setPen(QPen(QColor(255, 222, 200, 90), 0.55));
    const double step = 5.0;
    for (double d = -kDesignHeight; d < kDesignWidth + kDesignHeight; d += step) {
        p.drawLine(QPointF(d, 0), QPointF(d + kDesignHeight, kDesignHeight));
        p.drawLine(QPointF(d, 0), QPointF(d - kDesignHeight, kDesignHeight));
    }
    // Small dots in the lattice cells.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 200, 70));
    for (double y = 0; y <= kDesignHeight; y += step) {
        for (double x = std::fmod(y / step, 2.0) < 1.0 ? 0.0 : step / 2; x <= kDesignWidth; x += step) {
            p.drawEllipse(QPointF(x + step / 2, y), 0.45, 0.45);
        }
    }
    p.restore();

    // Inner frames.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 248, 235), 1.0));
    p.drawRoundedRect(field.adjusted(2.5, 2.5, -2.5, -2.5), 2.0, 2.0);
    p.setPen(QPen(QColor(226, 184, 80), 0.5));
    p.drawRoundedRect(field.adjusted(4.2, 4.2, -4.2, -4.2), 1.5, 1.5);

    // Central medallion with the four suits around a monogram.
    QRadialGradient medal(kCentre, 16.0);
    medal.setColorAt(0.0, QColor(150, 20, 32));
    medal.setColorAt(1.0, QColor(104, 10, 22));
    p.setBrush(medal);
    p.setPen(QPen(QColor(238, 200, 96), 1.0));
    p.drawEllipse(kCentre, 16.0, 21.0);
    p.setPen(QPen(QColor(255, 248, 235), 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(kCentre, 13.8, 18.8);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 246, 228));
    const double s = 5.0;
    p.drawPath(SuitPath(Suit::Spades, QRectF(kCentre.x() - s / 2, kCentre.y() - 15.0, s, s)));
    p.drawPath(SuitPath(Suit::Hearts, QRectF(kCentre.x() - s / 2, kCentre.y() + 10.0, s, s)));
    p.drawPath(SuitPath(Suit::Clubs, QRectF(kCentre.x() - 11.5, kCentre.y() - s / 2, s, s)));
    p.drawPath(SuitPath(Suit::Diamonds, QRectF(kCentre.x() + 6.5, kCentre.y() - s / 2, s, s)));
    p.setBrush(QColor(244, 206, 104));
    p.drawPath(FittedText(QStringLiteral("K"), kCentre.x(), kCentre.y() - 5.5, 11.0, 10.0));
}

}  // namespace

void PaintCard(QPainter& painter, const QRectF& rect, int picture)
{
    if (picture < 100 || picture > 152 || rect.isEmpty()) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.translate(rect.topLeft());
    painter.scale(rect.width() / kDesignWidth, rect.height() / kDesignHeight);

    if (picture == 100) {
        PaintBack(painter);
    } else {
        const int cardId = picture - 100;
        const Suit suit = static_cast<Suit>((cardId - 1) / 13);
        const int rank = (cardId - 1) % 13 + 1;
        PaintBlank(painter);
        PaintIndex(painter, rank, suit);
        if (rank == 1) {
            PaintAce(painter, suit);
        } else if (rank <= 10) {
            PaintPips(painter, rank, suit);
        } else {
            PaintCourt(painter, rank, suit);
        }
    }
    painter.restore();
}

}  // namespace kelvane

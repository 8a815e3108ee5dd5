#pragma once

#include <QFont>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "table/TableFonts.h"

namespace kelvane {

// Places a dialog's controls from its design in twips (1440 to the inch, so
// 15 to the pixel at 96 dots per inch) at the screen's scale: on a screen set
// to 144 dpi everything, fonts included, is half as large again, so the window
// keeps its proportions. Qt's device pixel ratio does the rest on high-density
// screens.
class TwipsScale {
  public:
    explicit TwipsScale(double scale = 1.0) : scale_(std::max(1.0, scale)) {}

    // The scale of the screen the widget is on (its parent's, before it is shown).
    static TwipsScale For(const QWidget* widget)
    {
        const QScreen* screen = widget != nullptr ? widget->screen() : nullptr;
        return TwipsScale(screen != nullptr ? screen->logicalDotsPerInchY() / 96.0 : 1.0);
    }

    double scale() const { return scale_; }
    int Px(int twips) const { return static_cast<int>(std::lround(twips * scale_ / 15.0)); }
    QRect Rect(int left, int top, int width, int height) const
    {
        return {Px(left), Px(top), Px(left + width) - Px(left), Px(top + height) - Px(top)};
    }
    QSize Size(int width, int height) const { return {Px(width), Px(height)}; }
    QFont Font(double points, bool bold) const { return TableFont(points, bold, scale_); }

  private:
    double scale_;
};

// Moves a window that has grown (a chart pane opened) back onto its screen.
inline void KeepOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (screen == nullptr || !window.isVisible()) {
        return;
    }
    const QRect area = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    const int dx = std::max(area.left() - frame.left(), std::min(0, area.right() - frame.right()));
    const int dy = std::max(area.top() - frame.top(), std::min(0, area.bottom() - frame.bottom()));
    if (dx != 0 || dy != 0) {
        window.move(window.pos() + QPoint(dx, dy));
    }
}

} // namespace kelvane

#pragma once

#include <QPixmap>
#include <QWidget>

#include <bitset>
#include <vector>

#include "table/TablePlaces.h"
#include "table/TableDescription.h"
#include "table/TableScreen.h"

namespace kelvane {

class ActionBar;

// The table area of the main window. It paints the window's own copy of the
// table from a TableScreen, in logical pixels of a 640 x 480 table scaled
// uniformly into the widget and centred, so everything stays sharp at any
// size and pixel density. It also shows the running animations: a flying
// chip sprite and a balloon that is being dissolved in.
class TableView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kBalloonSize = 150;
    static constexpr int kBalloonBlock = 3;
    static constexpr int kBalloonBlocks = kBalloonSize / kBalloonBlock;

    explicit TableView(QWidget* parent = nullptr);
    ~TableView() override;

    TableScreen& screen() { return screen_; }
    const TableScreen& screen() const { return screen_; }
    // The table as last painted on the screen.
    const TableScreen& paintedScreen() const { return paintedScreen_; }
    ActionBar* actionBar() const { return actionBar_; }

    // The chip flight's sprite (0 empty, 1..3 with a chip showing `amount`)
    // with its top-left corner at (x, y).
    void SetFlight(bool visible, int sprite, int x, int y, const std::string& amount = {});
    bool flightVisible() const { return flightVisible_; }
    int flightSprite() const { return flightSprite_; }
    const std::string& flightAmount() const { return flightAmount_; }
    QPoint flightPosition() const { return {flightX_, flightY_}; }

    // The balloon appears block by block between these calls.
    void BeginDissolve();
    void RevealBlock(int bx, int by);
    void EndDissolve();
    bool dissolving() const { return dissolving_; }
    // Repaints the balloon's area (a dissolve step).
    void UpdateBalloon();

    // The rules printed on the felt (FeltPrints of the house rules).
    void SetFeltPrints(std::vector<FeltPrint> prints);
    const std::vector<FeltPrint>& feltPrints() const { return feltPrints_; }

    // Whether a small total is shown beside each hand.
    void SetShowHandTotals(bool show);
    bool showHandTotals() const { return showHandTotals_; }

    // Whether the count is shown (in the caption); the screen reader's
    // description of the table tells it only then.
    void SetShowCount(bool show);
    bool showCount() const { return showCount_; }

    // Places and shows the action bar as the table says; its buttons are
    // enabled only when `ready`.
    void SyncActionBar(bool ready);

    // Where the 640 x 480 table lies in the widget, and its scale.
    double scale() const;
    QPointF origin() const;
    QPointF ToTable(const QPointF& widgetPoint) const;
    // The widget area covering a rectangle of the table.
    QRect WidgetRect(const QRectF& tableRect) const;

    QSize sizeHint() const override;

signals:
    // A click on the table where nothing lies.
    void backgroundClicked();
    // A paint showed a table that differs from the one painted before.
    void painted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Tells a screen reader what changed on the table since it was last told.
    void AnnounceChanges();
    void PaintCards(QPainter& painter) const;
    void PaintChips(QPainter& painter) const;
    void PaintLabels(QPainter& painter) const;
    void PaintPeek(QPainter& painter) const;
    void PaintBalloonWithText(QPainter& painter) const;
    void PaintHandTotals(QPainter& painter) const;
    bool HitsSomething(const QPointF& tablePoint) const;

    // The felt and its printing, drawn once per size and printing at the
    // device's resolution.
    QPixmap background_;
    std::vector<FeltPrint> feltPrints_;

    TableScreen screen_;
    TableScreen paintedScreen_;
    ActionBar* actionBar_;
    bool flightVisible_ = false;
    int flightSprite_ = 0;
    int flightX_ = 0;
    int flightY_ = 0;
    std::string flightAmount_;
    bool dissolving_ = false;
    bool showHandTotals_ = true;
    bool showCount_ = true;
    std::vector<TableRegion> spoken_; // the regions last told to assistive technology
    std::bitset<kBalloonBlocks * kBalloonBlocks> revealed_;
};

} // namespace kelvane

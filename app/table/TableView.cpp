#include "table/TableView.h"

#include <QAccessible>

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/CardPainter.h"
#include "assets/TableArt.h"
#include "settings/SettingsFile.h"
#include "table/ActionBar.h"
#include "table/TableAccessible.h"
#include "table/TableFonts.h"
#include "table/TableLayout.h"
#include "table/TablePlaces.h"
#include "text/CoreText.h"

namespace kelvane {

namespace {

const QColor kFelt(0, 128, 0);
const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);

// Where a spot's amount label lies on its chip.
const QPointF kAmountOffset(4, 13);
constexpr int kLampSize = 15;
constexpr int kSpriteWidth = 39;
constexpr int kSpriteHeight = 90;

QString Shown(const std::string& text) { return QString::fromStdString(text); }
QString Shown(const Text& text) { return Translated(text); }

QRectF CardRect(Point at) { return {double(at.x), double(at.y), double(kCardWidth), double(kCardHeight)}; }

void DrawLabel(QPainter& painter, const QRectF& rect, const Text& text, Qt::Alignment align)
{
    painter.drawText(rect, static_cast<int>(align | Qt::AlignVCenter | Qt::TextDontClip), Shown(text));
}

// White text with a thin dark rim, readable on the light centre of a chip.
void DrawAmount(QPainter& painter, const QRectF& rect, const std::string& text)
{
    painter.setPen(QColor(0, 40, 0));
    for (const QPointF offset : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)}) {
        DrawLabel(painter, rect.translated(offset), text, Qt::AlignHCenter);
    }
    painter.setPen(Qt::white);
    DrawLabel(painter, rect, text, Qt::AlignHCenter);
}

} // namespace

TableView::TableView(QWidget* parent)
    : QWidget(parent), feltPrints_(FeltPrints(DefaultSettings(), BlackjackPayout::ThreeToTwo)), actionBar_(new ActionBar(this))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(kTableWidth / 2, kTableHeight / 2);
    setAccessibleName(tr("Blackjack table"));
    InstallTableAccessibility();
}

TableView::~TableView() { ReleaseTableAccessibility(this); }

void TableView::SetShowCount(bool show)
{
    if (show != showCount_) {
        showCount_ = show;
        AnnounceChanges();
    }
}

void TableView::AnnounceChanges()
{
    if (!QAccessible::isActive()) {
        return;
    }
    std::vector<TableRegion> now = DescribeTable(isVisible() ? paintedScreen_ : screen_, showCount_);
    AnnounceTableChanges(this, spoken_, now);
    spoken_ = std::move(now);
}

QSize TableView::sizeHint() const { return {kTableWidth, kTableHeight}; }

double TableView::scale() const
{
    return std::min(width() / double(kTableWidth), height() / double(kTableHeight));
}

QPointF TableView::origin() const
{
    const double s = scale();
    return {(width() - kTableWidth * s) / 2.0, (height() - kTableHeight * s) / 2.0};
}

QPointF TableView::ToTable(const QPointF& widgetPoint) const { return (widgetPoint - origin()) / scale(); }

QRect TableView::WidgetRect(const QRectF& tableRect) const
{
    const QRectF mapped(origin() + tableRect.topLeft() * scale(), tableRect.size() * scale());
    return mapped.toAlignedRect().adjusted(-2, -2, 2, 2);
}

void TableView::SetFlight(bool visible, int sprite, int x, int y, const std::string& amount)
{
    // Only the sprite's old and new places are drawn again.
    if (flightVisible_) {
        update(WidgetRect(QRectF(flightX_, flightY_, kSpriteWidth, kSpriteHeight)));
    }
    flightVisible_ = visible;
    flightSprite_ = sprite;
    flightX_ = x;
    flightY_ = y;
    flightAmount_ = amount;
    if (flightVisible_) {
        update(WidgetRect(QRectF(flightX_, flightY_, kSpriteWidth, kSpriteHeight)));
    }
}

void TableView::UpdateBalloon() { update(WidgetRect(QRectF(screen_.balloonX, kBalloonY, kBalloonSize, kBalloonSize))); }

void TableView::BeginDissolve()
{
    dissolving_ = true;
    revealed_.reset();
    UpdateBalloon();
}

void TableView::RevealBlock(int bx, int by)
{
    if (bx >= 0 && by >= 0 && bx < kBalloonBlocks && by < kBalloonBlocks) {
        revealed_.set(static_cast<std::size_t>(by * kBalloonBlocks + bx));
    }
}

void TableView::EndDissolve()
{
    dissolving_ = false;
    revealed_.set();
    UpdateBalloon();
}

void TableView::SyncActionBar(bool ready)
{
    const SetActionBar& bar = screen_.actionBar;
    const double s = scale();
    const QPointF at = origin() + QPointF(bar.x, bar.y) * s;
    // While surrender is offered the bar holds a second row for it.
    const int height = bar.surrender ? 2 * kActionBarHeight : kActionBarHeight;
    const QPointF end = origin() + QPointF(bar.x + kActionBarWidth, bar.y + height) * s;
    const QRect geometry(QPoint(static_cast<int>(std::lround(at.x())), static_cast<int>(std::lround(at.y()))),
                         QPoint(static_cast<int>(std::lround(end.x())) - 1, static_cast<int>(std::lround(end.y())) - 1));
    if (actionBar_->geometry() != geometry) {
        actionBar_->setGeometry(geometry);
        actionBar_->ScaleTo(s);
    }
    actionBar_->SetEnabled(ready, bar.hit, bar.stand, bar.doubleDown, bar.split, bar.surrender);
    actionBar_->setVisible(bar.visible);
}

void TableView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    SyncActionBar(actionBar_->button(Action::Hit)->isEnabled());
}

void TableView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPointF at = ToTable(event->position());
        const bool onTable = at.x() >= 0 && at.y() >= 0 && at.x() < kTableWidth && at.y() < kTableHeight;
        if (!onTable || !HitsSomething(at)) {
            emit backgroundClicked();
        }
    }
    QWidget::mousePressEvent(event);
}

bool TableView::HitsSomething(const QPointF& p) const
{
    for (int i = 1; i <= kMaxDealerCards; ++i) {
        if (screen_.dealerCards[i].visible && CardRect(DealerSlotPosition(i)).contains(p)) {
            return true;
        }
    }
    for (int s = 1; s <= kSeats; ++s) {
        for (int h = 1; h <= kHandsPerSeat; ++h) {
            for (int c = 1; c <= kMaxHandCards; ++c) {
                const SlotRef slot{static_cast<int8_t>(s), static_cast<int8_t>(h), static_cast<int8_t>(c)};
                if (screen_.cards[s][h][c].visible && CardRect(CardSlotPosition(slot)).contains(p)) {
                    return true;
                }
            }
        }
    }
    for (int spot = 1; spot <= 12; ++spot) {
        const Point at = BetSpotPosition(spot);
        if (screen_.betSpots[spot].visible && QRectF(at.x, at.y, kChipSize, kChipSize).contains(p)) {
            return true;
        }
    }
    for (int seat = 1; seat <= kSeats; ++seat) {
        const Point at = PayoutSpotPosition(seat);
        if (screen_.payoutSpots[seat].visible && QRectF(at.x, at.y, kChipSize, kChipSize).contains(p)) {
            return true;
        }
    }
    if (screen_.pointerVisible &&
        QRectF(screen_.pointerX, screen_.pointerY, kPointerWidth, kPointerHeight).contains(p)) {
        return true;
    }
    return screen_.balloonVisible &&
           QRectF(screen_.balloonX, kBalloonY, kBalloonSize, kBalloonSize).contains(p);
}

void TableView::SetFeltPrints(std::vector<FeltPrint> prints)
{
    if (prints == feltPrints_) {
        return;
    }
    feltPrints_ = std::move(prints);
    background_ = QPixmap(); // painted afresh with the new printing
    update();
}

void TableView::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
    if (background_.size() != size() * ratio || background_.devicePixelRatio() != ratio) {
        background_ = QPixmap(size() * ratio);
        background_.setDevicePixelRatio(ratio);
        background_.fill(kFelt.darker(160));
        QPainter art(&background_);
        art.setRenderHint(QPainter::Antialiasing);
        art.setRenderHint(QPainter::TextAntialiasing);
        art.translate(origin());
        art.scale(scale(), scale());
        art.setClipRect(QRectF(0, 0, kTableWidth, kTableHeight));
        PaintTableBackground(art, QRectF(0, 0, kTableWidth, kTableHeight), feltPrints_);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, background_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(origin());
    painter.scale(scale(), scale());
    painter.setClipRect(QRectF(0, 0, kTableWidth, kTableHeight));

    if (screen_.trayVisible) {
        // The tray's width in the table's model is its fill: 2 pixels after a
        // shuffle and 100 more for a whole shoe of discards.
        const double fill = (screen_.trayWidth - 2) / (kTrayMaxWidth - 2);
        PaintTray(painter, QRectF(kTrayX, kTrayY, kTrayMaxWidth, kTrayHeight), fill);
    }
    PaintCards(painter);
    PaintChips(painter);
    PaintLabels(painter);
    if (showHandTotals_) {
        PaintHandTotals(painter);
    }
    PaintPeek(painter);
    if (screen_.pointerVisible) {
        PaintPointer(painter, QRectF(screen_.pointerX, screen_.pointerY, kPointerWidth, kPointerHeight));
    }
    if (screen_.balloonVisible) {
        PaintBalloonWithText(painter);
    }
    if (flightVisible_) {
        PaintChipSprite(painter, QRectF(flightX_, flightY_, kSpriteWidth, kSpriteHeight), flightSprite_);
        if (flightSprite_ >= 1 && flightSprite_ <= 3 && !flightAmount_.empty()) {
            // The carried chip fills the sprite's lowest 42 pixels; its amount
            // sits where a spot's amount label sits on its chip.
            painter.save();
            painter.setFont(TableFont(9.75, true));
            const QPointF chip(flightX_ + (kSpriteWidth - kChipSize) / 2.0, flightY_ + kSpriteHeight - kChipSize);
            DrawAmount(painter, QRectF(chip + kAmountOffset, QSizeF(kAmountWidth, kLabelHeight)), flightAmount_);
            painter.restore();
        }
    }
    if (!(paintedScreen_ == screen_)) {
        paintedScreen_ = screen_;
        AnnounceChanges();
        emit painted();
    }
}

void TableView::PaintCards(QPainter& painter) const
{
    // Within a row later cards lie in front; the first hand of a seat lies in
    // front of the hands split off to its left, so every card keeps its index.
    for (int i = 1; i <= kMaxDealerCards; ++i) {
        const CardView& card = screen_.dealerCards[i];
        if (card.visible) {
            PaintCard(painter, CardRect(DealerSlotPosition(i)), card.picture);
        }
    }
    for (int s = 1; s <= kSeats; ++s) {
        for (int h = kHandsPerSeat; h >= 1; --h) {
            for (int c = 1; c <= kMaxHandCards; ++c) {
                const CardView& card = screen_.cards[s][h][c];
                if (card.visible) {
                    const SlotRef slot{static_cast<int8_t>(s), static_cast<int8_t>(h), static_cast<int8_t>(c)};
                    PaintCard(painter, CardRect(CardSlotPosition(slot)), card.picture);
                }
            }
        }
    }
}

void TableView::PaintChips(QPainter& painter) const
{
    painter.save();
    painter.setFont(TableFont(9.75, true));
    auto paintSpot = [&painter](const ChipView& chip, Point spot, Point label) {
        if (!chip.visible) {
            return;
        }
        PaintChip(painter, QRectF(spot.x, spot.y, kChipSize, kChipSize), chip.chipKind);
        DrawAmount(painter, QRectF(label.x, label.y, kAmountWidth, kLabelHeight), chip.amount);
    };
    for (int spot = 1; spot <= 12; ++spot) {
        paintSpot(screen_.betSpots[spot], BetSpotPosition(spot), BetAmountPosition(spot));
    }
    for (int seat = 1; seat <= kSeats; ++seat) {
        paintSpot(screen_.payoutSpots[seat], PayoutSpotPosition(seat), PayoutAmountPosition(seat));
    }
    painter.restore();
}

void TableView::PaintLabels(QPainter& painter) const
{
    painter.save();
    painter.setFont(TableFont(9.75, true));
    painter.setPen(kYellow);
    for (int seat = 1; seat <= kSeats; ++seat) {
        const LabelView& label = screen_.bankroll[seat];
        if (label.visible) {
            DrawLabel(painter, QRectF(label.x, label.y, kBankrollWidth, kLabelHeight), label.text, Qt::AlignHCenter);
        }
    }
    if (screen_.dealerHand.visible) {
        const LabelView& label = screen_.dealerHand;
        DrawLabel(painter, QRectF(label.x, label.y, kDealerLabelWidth, kLabelHeight), label.text, Qt::AlignLeft);
    }
    if (screen_.playerHand.visible) {
        const Rect at = ShownPlayerLabelRect(screen_);
        DrawLabel(painter, QRectF(at.x, at.y, at.w, at.h), screen_.playerHand.text, Qt::AlignLeft);
    }
    if (screen_.banner.visible) {
        const LabelView& label = screen_.banner;
        painter.setFont(TableFont(14.25, true));
        painter.setPen(kRed);
        DrawLabel(painter, QRectF(label.x, label.y, kBannerWidth, kBannerHeight), label.text, Qt::AlignHCenter);
    }
    painter.restore();
}

void TableView::SetShowHandTotals(bool show)
{
    if (show != showHandTotals_) {
        showHandTotals_ = show;
        update();
    }
}

void TableView::PaintHandTotals(QPainter& painter) const
{
    const std::vector<ShownTotal> totals = ShownHandTotals(screen_);
    if (totals.empty()) {
        return;
    }
    painter.save();
    painter.setFont(TableFont(7.5, true));
    for (const ShownTotal& total : totals) {
        // White on a dark pill, legible over felt and over cards alike.
        const QRectF rect(total.rect.x, total.rect.y, total.rect.w, total.rect.h);
        const QString text = Shown(total.text);
        const double width = std::min(rect.width(), painter.fontMetrics().horizontalAdvance(text) + 8.0);
        const QRectF pill = total.seat == 0 ? QRectF(rect.right() - width, rect.top(), width, rect.height())
                                            : QRectF(rect.left(), rect.top(), width, rect.height());
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 40, 0, 200));
        painter.drawRoundedRect(pill, rect.height() / 2, rect.height() / 2);
        painter.setPen(Qt::white);
        painter.drawText(pill, Qt::AlignCenter, text);
    }
    painter.restore();
}

void TableView::PaintPeek(QPainter& painter) const
{
    if (!screen_.peekVisible) {
        return;
    }
    PaintPeekDevice(painter, QRectF(kPeekX, screen_.peekY, kPeekSize, kPeekSize));
    painter.save();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor::fromRgb(static_cast<QRgb>(screen_.lampRgb)));
    painter.drawEllipse(QRectF(kLampX, screen_.peekY + 3, kLampSize, kLampSize));
    painter.restore();
}

void TableView::PaintBalloonWithText(QPainter& painter) const
{
    painter.save();
    painter.translate(screen_.balloonX, kBalloonY);
    if (dissolving_) {
        // Only the blocks shown so far: one rectangle per run of blocks in a row.
        QPainterPath shown;
        for (int by = 0; by < kBalloonBlocks; ++by) {
            int bx = 0;
            while (bx < kBalloonBlocks) {
                if (!revealed_.test(static_cast<std::size_t>(by * kBalloonBlocks + bx))) {
                    ++bx;
                    continue;
                }
                const int start = bx;
                while (bx < kBalloonBlocks && revealed_.test(static_cast<std::size_t>(by * kBalloonBlocks + bx))) {
                    ++bx;
                }
                shown.addRect(start * kBalloonBlock, by * kBalloonBlock, (bx - start) * kBalloonBlock, kBalloonBlock);
            }
        }
        painter.setClipPath(shown, Qt::IntersectClip);
    }
    PaintBalloon(painter, QRectF(0, 0, kBalloonSize, kBalloonSize));
    if (!screen_.balloonText.empty()) {
        // The text is centred in the balloon's body; a long message wraps and,
        // when it still does not fit, takes a smaller font.
        const QRectF area = BalloonTextArea();
        const QString text = Shown(screen_.balloonText);
        painter.setPen(Qt::black);
        const int flags = Qt::AlignCenter | Qt::TextWordWrap;
        for (double points = 8.25; points >= 5.0; points -= 0.75) {
            painter.setFont(TableFont(points, true));
            const QRectF needed = painter.boundingRect(area, flags, text);
            if (needed.width() <= area.width() + 0.5 && needed.height() <= area.height() + 0.5) {
                break;
            }
        }
        painter.drawText(area, flags, text);
    }
    painter.restore();
}

} // namespace kelvane

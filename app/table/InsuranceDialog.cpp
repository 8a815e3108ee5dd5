#include "table/InsuranceDialog.h"

#include <algorithm>

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "assets/TableArt.h"
#include "table/FirstPaintReveal.h"
#include "table/NeverMinimised.h"
#include "table/TableFonts.h"
#include "table/TableLayout.h"
#include "table/TableView.h"

namespace kelvane {

namespace {

// Sizes in pixels at 15 twips per pixel.
constexpr int kWidth = 165;
constexpr int kHeight = 166;

} // namespace

InsuranceDialog::InsuranceDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      question_(new QLabel(tr("Insurance?"), this)), yes_(new QPushButton(tr("Yes"), this)),
      no_(new QPushButton(tr("No"), this))
{
    NeverMinimised::Keep(this);
    setWindowTitle(tr("Player"));
    setFixedSize(kWidth, kHeight);
    setWindowModality(Qt::ApplicationModal);
    question_->setFont(TableFont(9.75, true));
    question_->setGeometry(70, 16, 92, 25);
    for (QPushButton* button : {yes_, no_}) {
        button->setFont(TableFont(9.75, false));
        button->setAutoDefault(false);
    }
    yes_->setGeometry(104, 76, 55, 33);
    no_->setGeometry(104, 118, 55, 33);
    no_->setDefault(true);
    connect(yes_, &QPushButton::clicked, this, [this] { Answer(true); });
    connect(no_, &QPushButton::clicked, this, [this] { Answer(false); });
}

void InsuranceDialog::Ask(int seat, const TableView* table)
{
    setWindowTitle(tr("Player %1").arg(seat));
    if (table != nullptr) {
        const QPoint corner = table->mapToGlobal(
            table->WidgetRect(QRectF(kInsuranceQuestionCorner.x, kInsuranceQuestionCorner.y, 0, 0)).center());
        QRect frame(corner, frameGeometry().size());
        // A table near the screen's edge: the question still shows whole.
        if (const QScreen* screen = static_cast<const QWidget*>(table)->screen()) {
            const QRect area = screen->availableGeometry();
            frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() - frame.width() + 1)));
            frame.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() - frame.height() + 1)));
        }
        move(frame.topLeft());
    }
    FirstPaintReveal::Show(this);
}

void InsuranceDialog::Answer(bool take)
{
    hide();
    emit answered(take);
}

void InsuranceDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Y:
        Answer(true);
        return;
    case Qt::Key_N:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Answer(false);
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void InsuranceDialog::reject()
{
    // Only Yes or No ends the question.
}

// Some window managers show a close button on a dialog that asks for none;
// there it does what the dialog's default button does.
void InsuranceDialog::closeEvent(QCloseEvent* event)
{
    if (!isVisible()) {
        QDialog::closeEvent(event);
        return;
    }
    event->ignore();
    Answer(false);
}

void InsuranceDialog::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A column of the three chips beside the question.
    for (int kind = 1; kind <= 3; ++kind) {
        PaintChip(painter, QRectF(18, 22 + 44 * (kind - 1), 40, 40), kind);
    }
}

} // namespace kelvane

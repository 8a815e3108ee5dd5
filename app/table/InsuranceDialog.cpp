#include "table/InsuranceDialog.h"

#include <algorithm>

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "assets/TableArt.h"
#include "table/FirstPaintReveal.h"
#include "table/NeverMinimised.h"
#include "table/TableLayout.h"
#include "table/TableView.h"

namespace kelvane {

namespace {

// The column of chips left of the question, in pixels: three chips of 40
// a step of 44 apart, 18 from the left edge and a little below the question's
// top.
constexpr int kChipsLeft = 18;
constexpr int kChipsBelowQuestion = 6;
constexpr int kQuestionChip = 40;
constexpr int kChipStep = 44;
constexpr QSize kChipsArea{kChipsLeft + kQuestionChip + 12, kChipsBelowQuestion + 2 * kChipStep + kQuestionChip};

} // namespace

InsuranceDialog::InsuranceDialog(QWidget* parent, const QString& question)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      question_(new QLabel(question.isEmpty() ? tr("Insurance?") : question, this)),
      yes_(new QPushButton(tr("Yes"), this)),
      no_(new QPushButton(tr("No"), this))
{
    NeverMinimised::Keep(this);
    setWindowTitle(tr("Player"));
    setWindowModality(Qt::ApplicationModal);
    // The chips on the left; the question at the top right and Yes over No
    // below it, in the desktop's font. The dialog takes the size its contents
    // ask for, and keeps it.
    auto* row = new QHBoxLayout(this);
    row->setSizeConstraint(QLayout::SetFixedSize);
    row->setContentsMargins(0, 16, 8, 12);
    row->addSpacerItem(new QSpacerItem(kChipsArea.width(), kChipsArea.height(), QSizePolicy::Fixed, QSizePolicy::Fixed));
    auto* column = new QVBoxLayout;
    row->addLayout(column);
    QFont bold = question_->font();
    bold.setBold(true);
    question_->setFont(bold);
    column->addWidget(question_);
    column->addStretch();
    // Yes and No are tall enough to hit easily, as wide as the larger needs.
    const int buttonWidth = std::max({yes_->sizeHint().width(), no_->sizeHint().width(),
                                      fontMetrics().horizontalAdvance(question_->text()) * 2 / 3});
    for (QPushButton* button : {yes_, no_}) {
        button->setAutoDefault(false);
        button->setMinimumSize(buttonWidth, std::max(button->sizeHint().height(), fontMetrics().height() * 2 + 4));
        column->addWidget(button, 0, Qt::AlignRight);
    }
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
        layout()->activate(); // the size the question has in the desktop's font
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
    const int top = layout()->contentsMargins().top() + kChipsBelowQuestion;
    for (int kind = 1; kind <= 3; ++kind) {
        PaintChip(painter, QRectF(kChipsLeft, top + kChipStep * (kind - 1), kQuestionChip, kQuestionChip), kind);
    }
}

} // namespace kelvane

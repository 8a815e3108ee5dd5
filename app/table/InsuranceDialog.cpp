#include "table/InsuranceDialog.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "assets/TableArt.h"
#include "table/FirstPaintReveal.h"
#include "table/TableFonts.h"

namespace kelvane {

namespace {

// Sizes in pixels at 15 twips per pixel.
constexpr int kWidth = 165;
constexpr int kHeight = 166;
constexpr QPoint kOffsetFromTable{333, 43}; // 5000 and 650 twips

} // namespace

InsuranceDialog::InsuranceDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      question_(new QLabel(tr("Insurance?"), this)), yes_(new QPushButton(tr("Yes"), this)),
      no_(new QPushButton(tr("No"), this))
{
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
    connect(yes_, &QPushButton::clicked, this, [this] { Answer(true); });
    connect(no_, &QPushButton::clicked, this, [this] { Answer(false); });
}

void InsuranceDialog::Ask(int seat, const QWidget* table)
{
    setWindowTitle(tr("Player %1").arg(seat));
    if (table != nullptr) {
        move(table->frameGeometry().topLeft() + kOffsetFromTable);
    }
    FirstPaintReveal::Show(this);
}

void InsuranceDialog::Answer(bool take)
{
    hide();
    emit answered(take);
}

void InsuranceDialog::reject()
{
    // Only Yes or No ends the question.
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

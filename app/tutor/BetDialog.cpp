#include "tutor/BetDialog.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

#include "round/LadderCount.h"
#include "state/GameState.h"
#include "state/StrategyTables.h"
#include "settings/DialogPlaces.h"
#include "table/FirstPaintReveal.h"
#include "table/NeverMinimised.h"

namespace kelvane {

namespace {

constexpr int kOptions = 10;
constexpr int kUnits[] = {5, 10, 25, 100};
constexpr int kMaxWager = 32767;

} // namespace

BetDialog::BetDialog(GameState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), gs_(state),
      unitList_(new QComboBox(this)), wagerBox_(new QLineEdit(QStringLiteral("10"), this)),
      options_(new QButtonGroup(this)), ok_(new QPushButton(tr("OK"), this)), proposal_(new QLabel(this))
{
    NeverMinimised::Keep(this);
    setWindowTitle(tr("Player X Bet"));

    // The ten multiples in two columns on the left; on the right the unit
    // over the wager, each box named by the label above it (for a screen
    // reader too), and OK below them. The dialog takes the size its contents
    // ask for in the desktop's font, and keeps it.
    auto* row = new QHBoxLayout(this);
    row->setSizeConstraint(QLayout::SetFixedSize);
    auto* multiples = new QGridLayout;
    multiples->setVerticalSpacing(0);
    row->addLayout(multiples);
    row->addSpacing(fontMetrics().averageCharWidth() * 2);
    auto* boxes = new QGridLayout;
    boxes->setHorizontalSpacing(2);
    boxes->setVerticalSpacing(2);
    row->addLayout(boxes);

    QLabel* unitLabel = DialogText(tr("Bet Unit"), this, true);
    unitLabel->setBuddy(unitList_);
    unitLabel->setAlignment(Qt::AlignCenter);
    boxes->addWidget(unitLabel, 0, 1);
    boxes->addWidget(DialogText(QStringLiteral("$"), this, true), 1, 0);
    QFont bold = unitList_->font();
    bold.setBold(true);
    unitList_->setFont(bold);
    boxes->addWidget(unitList_, 1, 1);
    for (int unit : kUnits) {
        unitList_->addItem(QString::number(unit), unit);
    }
    QLabel* wagerLabel = DialogText(tr("Wager"), this, true);
    wagerLabel->setBuddy(wagerBox_);
    wagerLabel->setAlignment(Qt::AlignCenter);
    boxes->addWidget(wagerLabel, 2, 1);
    boxes->addWidget(DialogText(QStringLiteral("$"), this, true), 3, 0);
    wagerBox_->setFont(bold);
    wagerBox_->setAlignment(Qt::AlignCenter);
    // Wide enough for the largest wager, 32767.
    wagerBox_->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(QStringLiteral("000000")) +
                               fontMetrics().height());
    boxes->addWidget(wagerBox_, 3, 1);

    const QString captions[kOptions] = {tr("&1X"), tr("&2x"), tr("&3X"), tr("&4X"), tr("&5X"),
                                        tr("&6X"), tr("&7X"), tr("&8X"), tr("&9X"), tr("1&0X")};
    for (int i = 0; i < kOptions; ++i) {
        auto* button = new QRadioButton(captions[i], this);
        multiples->addWidget(button, i % 5, i / 5, Qt::AlignLeft);
        options_->addButton(button, i);
    }
    boxes->setRowMinimumHeight(4, fontMetrics().height() / 2);
    boxes->setRowStretch(4, 1);
    ok_->setMinimumHeight(std::max(ok_->sizeHint().height(), fontMetrics().height() * 2 + 4));
    boxes->addWidget(ok_, 5, 1);
    ok_->setDefault(true);
    ok_->setAutoDefault(true);

    // The tutor's proposal covers the "Bet Unit" heading while it is shown.
    proposal_->setFont(bold);
    proposal_->setAutoFillBackground(true);
    proposal_->setAlignment(Qt::AlignCenter);
    boxes->addWidget(proposal_, 0, 0, 1, 2);
    // Its place is kept while it is hidden, wide enough for any proposal, so
    // that the dialog does not change size when it shows.
    QSizePolicy keep = proposal_->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    proposal_->setSizePolicy(keep);
    const QFontMetrics proposalFont(bold);
    proposal_->setMinimumWidth(std::max(proposalFont.horizontalAdvance(tr("No advice")),
                                        proposalFont.horizontalAdvance(QStringLiteral("10 Units"))) +
                               proposalFont.averageCharWidth() * 2);
    QPalette note = proposal_->palette();
    note.setColor(QPalette::Window, QColor(255, 255, 192));
    note.setColor(QPalette::WindowText, Qt::black);
    proposal_->setPalette(note);
    proposal_->hide();

    setTabOrder(ok_, unitList_);
    setTabOrder(unitList_, wagerBox_);

    connect(unitList_, &QComboBox::currentIndexChanged, this, [this] { OnUnitChanged(); });
    connect(options_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) {
            OnOptionSelected(id);
        }
    });
    connect(ok_, &QPushButton::clicked, this, &BetDialog::OnOk);

    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
}

QRadioButton* BetDialog::option(int index) const { return qobject_cast<QRadioButton*>(options_->button(index)); }

int BetDialog::SelectedUnit() const { return unitList_->currentData().toInt(); }

void BetDialog::SelectUnit(int unit)
{
    int index = unitList_->findData(unit);
    if (index < 0) {
        // A unit from a hand-edited settings file: offer it as well, in order.
        index = 0;
        while (index < unitList_->count() && unitList_->itemData(index).toInt() < unit) {
            ++index;
        }
        unitList_->insertItem(index, QString::number(unit), unit);
    }
    unitList_->setCurrentIndex(index);
}

void BetDialog::ShowWager() { wagerBox_->setText(QString::number(wager_)); }

void BetDialog::OnUnitChanged()
{
    gs_.settings.betUnit[seat_] = static_cast<int16_t>(SelectedUnit());
    wager_ = (multiplierIndex_ + 1) * SelectedUnit();
    ShowWager();
}

void BetDialog::OnOptionSelected(int index)
{
    multiplierIndex_ = index;
    OnUnitChanged();
}

void BetDialog::Open(int seat)
{
    seat_ = seat;
    setWindowTitle(tr("Player %1 Bet").arg(seat));
    proposal_->hide();
    const int unit = gs_.settings.betUnit[seat];
    if (!loaded_) {
        loaded_ = true;
        const QSignalBlocker blockUnits(unitList_);
        SelectUnit(unit);
        wagerBox_->setText(QString::number(unit));
        if (option(0)->isChecked()) {
            OnOptionSelected(0);
        } else {
            option(0)->setChecked(true);
        }
    } else {
        SelectUnit(unit);
    }
    if (!isVisible() && parentWidget() != nullptr) {
        // Placed before it is shown, so that it never appears elsewhere first,
        // at the size its contents ask for.
        layout()->activate();
        const QRect screen = parentWidget()->screen()->availableGeometry();
        move(screen.center() - QPoint(width() / 2, height() / 2));
    }
    FirstPaintReveal::Show(this);
    // Each bet starts on OK, with the shortcut keys working.
    ok_->setFocus(Qt::OtherFocusReason);
    keyPreview_ = true;
}

void BetDialog::reject()
{
    // The round waits for a wager: only OK ends the dialog.
}

// Some window managers show a close button on a dialog that asks for none;
// there it does what the dialog's default button does.
void BetDialog::closeEvent(QCloseEvent* event)
{
    if (!isVisible()) {
        QDialog::closeEvent(event);
        return;
    }
    event->ignore();
    OnOk();
}

bool BetDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == wagerBox_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // The shortcuts are off while the user has put the focus in the
        // wager box, and on again once it has left the box for another
        // control of the dialog; the dialog losing and regaining the
        // keyboard as a whole changes nothing.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (event->type() == QEvent::FocusOut) {
                keyPreview_ = true;
            } else if (reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
                       reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason) {
                keyPreview_ = false;
            }
        }
    }
    if (event->type() != QEvent::KeyPress || !keyPreview_) {
        return QDialog::eventFilter(watched, event);
    }
    auto* key = static_cast<QKeyEvent*>(event);
    // The shortcuts are consumed where they are first seen; any other key
    // only shows the wager again, however many widgets it passes through.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != this) {
        return QDialog::eventFilter(watched, event);
    }
    if ((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) {
        return QDialog::eventFilter(watched, event);
    }
    if (key->key() == Qt::Key_F1) {
        emit helpRequested();
        return true;
    }
    const QString text = key->text();
    if (text.isEmpty() || !text.at(0).isPrint()) {
        return QDialog::eventFilter(watched, event);
    }
    HandleKey(text);
    const QChar c = text.at(0).toUpper();
    // The shortcut keys end here, so that the unit list does not jump to an
    // item starting with the digit.
    return c.isDigit() || c == QLatin1Char('C') || c == QLatin1Char('T');
}

void BetDialog::HandleKey(const QString& text)
{
    gs_.settings.betUnit[seat_] = static_cast<int16_t>(SelectedUnit());
    const QChar c = text.at(0).toUpper();
    if (c.isDigit() && c.unicode() < 128) {
        const int digit = c.digitValue();
        const int index = digit == 0 ? 9 : digit - 1;
        wager_ = SelectedUnit() * (index + 1);
        const QSignalBlocker block(options_);
        option(index)->setChecked(true);
        multiplierIndex_ = index;
    } else if (c == QLatin1Char('C')) {
        emit toggleCountRequested();
    } else if (c == QLatin1Char('T')) {
        ShowBetProposal();
    }
    ShowWager();
}

void BetDialog::ShowBetProposal()
{
    proposal_->show();
    proposal_->raise();
    const std::optional<int> units = TutorBetUnits(gs_.strategy, LadderCountOf(gs_));
    if (!units) {
        proposal_->setText(tr("No advice"));
        return;
    }
    if (*units >= 1 && *units <= kOptions) {
        const QSignalBlocker block(options_);
        option(*units - 1)->setChecked(true);
        multiplierIndex_ = *units - 1;
    }
    gs_.settings.betUnit[seat_] = static_cast<int16_t>(SelectedUnit());
    if (*units >= 1) {
        wager_ = std::min(kMaxWager, (*units) * SelectedUnit());
    }
    proposal_->setText(*units == 1 ? QStringLiteral(" 1 Unit") : QStringLiteral("%1 Units").arg(*units));
}

void BetDialog::OnOk()
{
    bool number = false;
    const double typed = QLocale::c().toDouble(wagerBox_->text().trimmed(), &number);
    const double rounded = number && std::isfinite(typed) ? std::nearbyint(typed) : 0;
    if (!number || rounded < 1 || rounded > kMaxWager) {
        QMessageBox::warning(this, windowTitle(), tr("The wager must be a whole number of dollars from 1 to %1.").arg(kMaxWager));
        return;
    }
    gs_.settings.betUnit[seat_] = static_cast<int16_t>(SelectedUnit());
    wager_ = static_cast<int>(rounded);
    hide();
    emit confirmed(wager_);
}

} // namespace kelvane

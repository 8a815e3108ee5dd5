#include "settings/OptionsDialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "settings/TableSettings.h"
#include "state/GameState.h"
#include "settings/DialogPlaces.h"
#include "settings/SettingsValidation.h"
#include "table/NeverMinimised.h"
#include "text/CoreText.h"

namespace kelvane {

namespace {

int16_t Switch(const QCheckBox* box)
{
    return box->isChecked() ? int16_t{1} : int16_t{0};
}

} // namespace

OptionsDialog::OptionsDialog(TableSettings& edited, bool countShown, std::function<void(bool)> showCount,
                             QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      edit_(edited), countShown_(countShown), showCount_(std::move(showCount)), ok_(new QPushButton(tr("OK"), this))
{
    NeverMinimised::Keep(this);
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(tr("Play Options"));

    // From top to bottom: OK, the check boxes, the delays. The dialog takes
    // the size its contents ask for in the desktop's font, and keeps it.
    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    const int indent = fontMetrics().averageCharWidth() * 2;
    column->addWidget(ok_, 0, Qt::AlignHCenter);
    column->addSpacing(fontMetrics().height() / 2);
    ok_->setDefault(true);
    ok_->setAutoDefault(true);
    const QString captions[kChecks] = {tr("Casino Sounds"),
                                       tr("Action Sounds"),
                                       tr("Display Count"),
                                       tr("Display Peek Device"),
                                       tr("Record Errors"),
                                       tr("Enable Betting Tutor"),
                                       tr("Enable Playing Tutor"),
                                       tr("Hands Down Game"),
                                       tr("Show Hand Totals"),
                                       tr("Show True Count"),
                                       tr("Computer players keep the house rules")};
    auto* checks = new QVBoxLayout;
    checks->setContentsMargins(indent, 0, 0, 0);
    checks->setSpacing(0);
    column->addLayout(checks);
    for (int i = 0; i < kChecks; ++i) {
        checks_[i] = new QCheckBox(captions[i], this);
    }
    for (int i = 0; i < SeatsKeepRules; ++i) {
        checks->addWidget(checks_[i], 0, Qt::AlignLeft);
    }
    checks_[SeatsKeepRules]->setToolTip(
        tr("Computer players double and split only where the house rules allow; otherwise they double and split "
           "wherever their play table says"));
    // The true count's two choices, indented under their check box.
    resolution_ = new QComboBox(this);
    resolution_->setObjectName(QStringLiteral("cboResolution"));
    resolution_->addItems({tr("Full Deck"), tr("Half Deck")});
    rounding_ = new QComboBox(this);
    rounding_->setObjectName(QStringLiteral("cboRounding"));
    rounding_->addItems({tr("Floor"), tr("Truncate"), tr("Nearest")});
    const QString roundingTips[] = {tr("Down: -3.5 becomes -4, 3.5 becomes 3"),
                                    tr("Towards zero: -3.5 becomes -3, 3.5 becomes 3"),
                                    tr("To the nearest, halves away from zero: -3.5 becomes -4, 3.5 becomes 4")};
    for (int i = 0; i < 3; ++i) {
        rounding_->setItemData(i, roundingTips[i], Qt::ToolTipRole);
    }
    resolution_->setItemData(0, tr("Decks left to the nearest whole deck, at least one"), Qt::ToolTipRole);
    resolution_->setItemData(1, tr("Decks left to the nearest half deck, at least a half"), Qt::ToolTipRole);
    QComboBox* const choices[] = {resolution_, rounding_};
    const QString choiceCaptions[] = {tr("Resolution"), tr("Rounding")};
    auto* choiceGrid = new QGridLayout;
    choiceGrid->setContentsMargins(indent * 2, 0, 0, 0);
    choiceGrid->setColumnStretch(2, 1);
    choiceGrid->setSpacing(column->spacing());
    checks->addLayout(choiceGrid);
    for (int i = 0; i < 2; ++i) {
        QLabel* label = DialogText(choiceCaptions[i], this);
        label->setBuddy(choices[i]);
        choiceGrid->addWidget(label, i, 0);
        choiceGrid->addWidget(choices[i], i, 1);
        // Out of use until the box is ticked (Load ticks it when it is on).
        label->setEnabled(false);
        choices[i]->setEnabled(false);
        connect(checks_[TrueCount], &QCheckBox::toggled, label, &QWidget::setEnabled);
        connect(checks_[TrueCount], &QCheckBox::toggled, choices[i], &QWidget::setEnabled);
    }
    // The computer players' switch below the choices.
    checks->addWidget(checks_[SeatsKeepRules], 0, Qt::AlignLeft);
    column->addSpacing(fontMetrics().height() / 2);
    column->addWidget(DialogText(tr("Delay Times (10ths of sec)"), this, true));
    const QString delayCaptions[kDelays] = {tr("Card Shuffle"), tr("Card Deal"), tr("Card Play"), tr("Card Collect")};
    auto* delayGrid = new QGridLayout;
    delayGrid->setContentsMargins(indent, 0, 0, 0);
    delayGrid->setColumnStretch(2, 1);
    column->addLayout(delayGrid);
    // Wide enough for the largest delay, 100.
    const int delayWidth = fontMetrics().horizontalAdvance(QStringLiteral("00000")) + fontMetrics().height();
    for (int i = 0; i < kDelays; ++i) {
        QLabel* label = DialogText(delayCaptions[i], this);
        delays_[i] = new QLineEdit(this);
        label->setBuddy(delays_[i]);
        NameBox(delays_[i], tr("%1 delay, in tenths of a second").arg(delayCaptions[i]));
        delays_[i]->setAlignment(Qt::AlignRight);
        delays_[i]->setFixedWidth(delayWidth);
        delayGrid->addWidget(label, i, 0);
        delayGrid->addWidget(delays_[i], i, 1);
    }

    connect(checks_[DisplayCount], &QCheckBox::toggled, this, &OptionsDialog::OnDisplayCount);
    connect(ok_, &QPushButton::clicked, this, &OptionsDialog::OnOk);
    Load();
}

void OptionsDialog::Load()
{
    Settings& s = edit_.settings;
    checks_[CasinoSounds]->setChecked(s.casinoSounds != 0);
    checks_[ActionSounds]->setChecked(s.actionSounds != 0);
    checks_[PeekDevice]->setChecked(s.peekDevice != 0);
    checks_[RecordErrors]->setChecked(s.recordErrors != 0);
    checks_[BettingTutor]->setChecked(s.bettingTutor != 0);
    checks_[PlayingTutor]->setChecked(s.playingTutor != 0);
    checks_[HandsDown]->setChecked(s.handsDown != 0);
    checks_[HandTotals]->setChecked(edit_.trainerOptions.showHandTotals);
    const TrainerOptions& trainer = edit_.trainerOptions;
    checks_[TrueCount]->setChecked(trainer.showTrueCount);
    checks_[SeatsKeepRules]->setChecked(trainer.computerSeatsKeepHouseRules);
    resolution_->setCurrentIndex(static_cast<int>(trainer.trueCountResolution));
    rounding_->setCurrentIndex(static_cast<int>(trainer.trueCountRounding));
    {
        const QSignalBlocker block(checks_[DisplayCount]);
        checks_[DisplayCount]->setChecked(countShown_);
    }
    // Filling the box counts as changing it: the caption is written again.
    OnDisplayCount(checks_[DisplayCount]->isChecked());
    // Either tutor records the errors it finds.
    if (s.bettingTutor != 0 || s.playingTutor != 0) {
        s.recordErrors = 1;
    }
    const double values[kDelays] = {s.shuffleDelay, s.dealDelay, s.playDelay, s.collectDelay};
    for (int i = 0; i < kDelays; ++i) {
        loadedDelays_[i] = PlainNumber(values[i]);
        delays_[i]->setText(loadedDelays_[i]);
    }
}

void OptionsDialog::OnDisplayCount(bool ticked)
{
    countShown_ = ticked;
    if (showCount_) {
        showCount_(ticked);
    }
}

void OptionsDialog::reject()
{
    // Only OK closes the dialog.
}

// Some window managers show a close button on a dialog that asks for none;
// there it does what the dialog's default button does.
void OptionsDialog::closeEvent(QCloseEvent* event)
{
    if (!isVisible()) {
        QDialog::closeEvent(event);
        return;
    }
    event->ignore();
    OnOk();
}

void OptionsDialog::OnOk()
{
    static const char* const kBoxNames[kDelays] = {QT_TR_NOOP("Card Shuffle"), QT_TR_NOOP("Card Deal"),
                                                   QT_TR_NOOP("Card Play"), QT_TR_NOOP("Card Collect")};
    Settings s = edit_.settings;
    double* fields[kDelays] = {&s.shuffleDelay, &s.dealDelay, &s.playDelay, &s.collectDelay};
    for (int i = 0; i < kDelays; ++i) {
        // A box left as it was keeps its delay as it was.
        if (delays_[i]->text() == loadedDelays_[i]) {
            continue;
        }
        const auto value = ParseDelay(delays_[i]->text().toStdString());
        if (!value) {
            QMessageBox::warning(this, windowTitle(),
                                 Translated(RefusalText(tr(kBoxNames[i]).toStdString(), kDelayAccepted)));
            delays_[i]->setFocus(Qt::OtherFocusReason);
            delays_[i]->selectAll();
            return;
        }
        *fields[i] = *value;
    }
    s.casinoSounds = Switch(checks_[CasinoSounds]);
    s.actionSounds = Switch(checks_[ActionSounds]);
    s.peekDevice = Switch(checks_[PeekDevice]);
    s.recordErrors = Switch(checks_[RecordErrors]);
    s.bettingTutor = Switch(checks_[BettingTutor]);
    s.playingTutor = Switch(checks_[PlayingTutor]);
    s.handsDown = Switch(checks_[HandsDown]);
    if (s.bettingTutor != 0 || s.playingTutor != 0) {
        s.recordErrors = 1;
    }
    edit_.settings = s;
    edit_.trainerOptions.showHandTotals = checks_[HandTotals]->isChecked();
    edit_.trainerOptions.showTrueCount = checks_[TrueCount]->isChecked();
    edit_.trainerOptions.computerSeatsKeepHouseRules = checks_[SeatsKeepRules]->isChecked();
    edit_.trainerOptions.trueCountResolution = static_cast<TrueCountResolution>(resolution_->currentIndex());
    edit_.trainerOptions.trueCountRounding = static_cast<TrueCountRounding>(rounding_->currentIndex());
    accept();
}

} // namespace kelvane

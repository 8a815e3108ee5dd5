#include "settings/RulesDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include "state/GameState.h"
#include "settings/DialogPlaces.h"
#include "settings/SettingsValidation.h"
#include "table/NeverMinimised.h"
#include "text/CoreText.h"

namespace kelvane {

namespace {

int16_t Switch(bool on)
{
    return on ? int16_t{1} : int16_t{0};
}

} // namespace

RulesDialog::RulesDialog(GameState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      gs_(state), decks_(new QComboBox(this)), penetration_(new QComboBox(this)), ok_(new QPushButton(tr("OK"), this))
{
    NeverMinimised::Keep(this);
    setObjectName(QStringLiteral("frmRules"));
    setWindowTitle(tr("House Rules"));
    setFont(TableFont(8.25, false));
    setFixedSize(Px(7080) - 6, Px(3660) - 26); // the design's outer size less the frame

    DialogLabel(tr("Decks"), PxRect(240, 360, 1215, 255), this, true)->setBuddy(decks_);
    decks_->setEditable(true);
    decks_->setInsertPolicy(QComboBox::NoInsert);
    decks_->addItems({"1", "2", "3", "4", "5", "6", "7", "8"});
    decks_->setGeometry(PxRect(480, 720, 1215, 360));
    DialogLabel(tr("Penetration"), PxRect(480, 1200, 1215, 255), this, true)->setBuddy(penetration_);
    penetration_->setEditable(true);
    penetration_->setInsertPolicy(QComboBox::NoInsert);
    penetration_->addItems({"50%", "55%", "60%", "65%", "70%", "75%", "80%"});
    penetration_->setGeometry(PxRect(480, 1560, 1215, 360));
    NameBox(decks_, tr("Decks"));
    NameBox(penetration_, tr("Penetration"));

    DialogLabel(tr("Doubling"), PxRect(3000, 360, 1500, 255), this, true);
    const QString optionCaptions[5] = {tr("Any 2 Cards"), tr("9,10,11"), tr("10,11"), tr("Once"), tr("Multiple")};
    auto* doubling = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        options_[i] = new QRadioButton(optionCaptions[i], this);
        options_[i]->setGeometry(PxRect(3000, 720 + 480 * i, 1700, 330));
        doubling->addButton(options_[i], i);
    }
    DialogLabel(tr("Splitting"), PxRect(3000, 2160, 1500, 255), this, true);
    // "Once" and "Multiple" are a group of their own, in a borderless frame.
    auto* frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(PxRect(2760, 2520, 1900, 720));
    auto* splitting = new QButtonGroup(this);
    for (int i = 3; i < 5; ++i) {
        options_[i] = new QRadioButton(optionCaptions[i], frame);
        options_[i]->setGeometry(PxRect(240, 360 * (i - 3), 1600, 330));
        splitting->addButton(options_[i], i);
    }

    DialogLabel(tr("Other"), PxRect(4920, 360, 1500, 255), this, true);
    const QString checkCaptions[3] = {tr("Double After Split"), tr("Dealer Hit S17"), tr("Insurance")};
    for (int i = 0; i < 3; ++i) {
        checks_[i] = new QCheckBox(checkCaptions[i], this);
        checks_[i]->setGeometry(PxRect(4920, 720 + 480 * i, 2000, 330));
    }
    ok_->setGeometry(PxRect(4920, 2520, 1215, 495));
    ok_->setDefault(true);
    ok_->setAutoDefault(true);

    connect(ok_, &QPushButton::clicked, this, &RulesDialog::OnOk);
    Load();
}

void RulesDialog::Load()
{
    const Settings& s = gs_.settings;
    loadedDecks_ = QString::number(s.decks);
    loadedPenetration_ = QString::fromStdString(s.penetration);
    decks_->setCurrentText(loadedDecks_);
    penetration_->setCurrentText(loadedPenetration_);
    // In this order, as the file keeps them: a later switch that is on wins.
    const int16_t switches[5] = {s.doubleAny2, s.double9to11, s.double10to11, s.splitOnce, s.splitMultiple};
    for (int i = 0; i < 5; ++i) {
        if (switches[i] != 0) {
            options_[i]->setChecked(true);
        }
    }
    checks_[0]->setChecked(s.doubleAfterSplit != 0);
    checks_[1]->setChecked(s.dealerHitsSoft17 != 0);
    checks_[2]->setChecked(s.insuranceOffered != 0);
}

void RulesDialog::reject()
{
    // Only OK closes the dialog.
}

// Some window managers show a close button on a dialog that asks for none;
// there it does what the dialog's default button does.
void RulesDialog::closeEvent(QCloseEvent* event)
{
    if (!isVisible()) {
        QDialog::closeEvent(event);
        return;
    }
    event->ignore();
    OnOk();
}

void RulesDialog::OnOk()
{
    Settings s = gs_.settings;
    // A box left as it was keeps its field as it was, whatever it holds.
    const QString decksText = decks_->currentText();
    if (decksText != loadedDecks_) {
        const auto decks = ParseDecks(decksText.toStdString());
        if (!decks) {
            QMessageBox::warning(this, windowTitle(), Translated(RefusalText(tr("Decks").toStdString(), kDecksAccepted)));
            decks_->setFocus(Qt::OtherFocusReason);
            decks_->lineEdit()->selectAll();
            return;
        }
        s.decks = *decks;
    }
    const QString penetrationText = penetration_->currentText();
    if (penetrationText != loadedPenetration_) {
        const auto penetration = ParsePenetration(penetrationText.toStdString());
        if (!penetration) {
            QMessageBox::warning(this, windowTitle(),
                                 Translated(RefusalText(tr("Penetration").toStdString(), kPenetrationAccepted)));
            penetration_->setFocus(Qt::OtherFocusReason);
            penetration_->lineEdit()->selectAll();
            return;
        }
        s.penetration = *penetration;
    }
    s.doubleAny2 = Switch(options_[0]->isChecked());
    s.double9to11 = Switch(options_[1]->isChecked());
    s.double10to11 = Switch(options_[2]->isChecked());
    s.splitOnce = Switch(options_[3]->isChecked());
    s.splitMultiple = Switch(options_[4]->isChecked());
    s.doubleAfterSplit = Switch(checks_[0]->isChecked());
    s.dealerHitsSoft17 = Switch(checks_[1]->isChecked());
    s.insuranceOffered = Switch(checks_[2]->isChecked());
    gs_.settings = s;
    accept();
}

} // namespace kelvane

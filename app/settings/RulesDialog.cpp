#include "settings/RulesDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>

#include "settings/TableSettings.h"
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

RulesDialog::RulesDialog(TableSettings& edited, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      edit_(edited), decks_(new QComboBox(this)), penetration_(new QComboBox(this)), surrender_(new QComboBox(this)),
      payout_(new QComboBox(this)), ok_(new QPushButton(tr("OK"), this))
{
    NeverMinimised::Keep(this);
    setObjectName(QStringLiteral("frmRules"));
    setWindowTitle(tr("House Rules"));

    // Three columns: the shoe; doubling and splitting; the other rules with
    // OK below them. The dialog takes the size its contents ask for in the
    // desktop's font, and keeps it.
    auto* columns = new QHBoxLayout(this);
    columns->setSizeConstraint(QLayout::SetFixedSize);
    const int gap = fontMetrics().height() * 2;
    const int indent = fontMetrics().averageCharWidth() * 3;
    auto indented = [indent](QWidget* widget) {
        auto* row = new QHBoxLayout;
        row->addSpacing(indent);
        row->addWidget(widget);
        return row;
    };

    auto* shoe = new QVBoxLayout;
    columns->addLayout(shoe);
    QLabel* decksLabel = DialogText(tr("Decks"), this, true);
    decksLabel->setBuddy(decks_);
    shoe->addWidget(decksLabel);
    decks_->setEditable(true);
    decks_->setInsertPolicy(QComboBox::NoInsert);
    decks_->addItems({"1", "2", "3", "4", "5", "6", "7", "8"});
    shoe->addLayout(indented(decks_));
    shoe->addSpacing(fontMetrics().height() / 2);
    QLabel* penetrationLabel = DialogText(tr("Penetration"), this, true);
    penetrationLabel->setBuddy(penetration_);
    shoe->addLayout(indented(penetrationLabel));
    penetration_->setEditable(true);
    penetration_->setInsertPolicy(QComboBox::NoInsert);
    penetration_->addItems({"50%", "55%", "60%", "65%", "70%", "75%", "80%"});
    shoe->addLayout(indented(penetration_));
    shoe->addStretch();
    NameBox(decks_, tr("Decks"));
    NameBox(penetration_, tr("Penetration"));

    auto* doubling = new QVBoxLayout;
    columns->addSpacing(gap);
    columns->addLayout(doubling);
    doubling->addWidget(DialogText(tr("Doubling"), this, true));
    const QString optionCaptions[5] = {tr("Any 2 Cards"), tr("9,10,11"), tr("10,11"), tr("Once"), tr("Multiple")};
    auto* doublingGroup = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        options_[i] = new QRadioButton(optionCaptions[i], this);
        doubling->addWidget(options_[i], 0, Qt::AlignLeft);
        doublingGroup->addButton(options_[i], i);
    }
    doubling->addSpacing(fontMetrics().height() / 2);
    doubling->addWidget(DialogText(tr("Splitting"), this, true));
    // "Once" and "Multiple" are a group of their own, in a borderless frame.
    auto* frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* frameColumn = new QVBoxLayout(frame);
    frameColumn->setContentsMargins(indent, 0, 0, 0);
    auto* splitting = new QButtonGroup(this);
    for (int i = 3; i < 5; ++i) {
        options_[i] = new QRadioButton(optionCaptions[i], frame);
        frameColumn->addWidget(options_[i], 0, Qt::AlignLeft);
        splitting->addButton(options_[i], i);
    }
    doubling->addWidget(frame);
    doubling->addStretch();

    auto* other = new QVBoxLayout;
    columns->addSpacing(gap);
    columns->addLayout(other);
    other->addWidget(DialogText(tr("Other"), this, true));
    const QString checkCaptions[3] = {tr("Double After Split"), tr("Dealer Hit S17"), tr("Insurance")};
    for (int i = 0; i < 3; ++i) {
        checks_[i] = new QCheckBox(checkCaptions[i], this);
        other->addWidget(checks_[i], 0, Qt::AlignLeft);
    }
    // Two lists, each under a label that takes the keyboard to it.
    other->addSpacing(fontMetrics().height() / 2);
    QLabel* surrenderLabel = DialogText(tr("&Surrender"), this);
    surrenderLabel->setBuddy(surrender_);
    other->addWidget(surrenderLabel);
    surrender_->addItems({tr("None"), tr("Late"), tr("Early")});
    other->addLayout(indented(surrender_));
    NameBox(surrender_, tr("Surrender"));
    QLabel* payoutLabel = DialogText(tr("&Blackjack Pays"), this);
    payoutLabel->setBuddy(payout_);
    other->addWidget(payoutLabel);
    payout_->addItems({tr("3 to 2"), tr("6 to 5")});
    other->addLayout(indented(payout_));
    NameBox(payout_, tr("Blackjack Pays"));
    other->addStretch();
    other->addWidget(ok_, 0, Qt::AlignLeft);
    ok_->setDefault(true);
    ok_->setAutoDefault(true);

    connect(ok_, &QPushButton::clicked, this, &RulesDialog::OnOk);
    Load();
}

void RulesDialog::Load()
{
    const Settings& s = edit_.settings;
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
    surrender_->setCurrentIndex(static_cast<int>(edit_.trainerOptions.surrender));
    payout_->setCurrentIndex(static_cast<int>(edit_.trainerOptions.blackjackPays));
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
    Settings s = edit_.settings;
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
    edit_.settings = s;
    edit_.trainerOptions.surrender = static_cast<SurrenderRule>(surrender_->currentIndex());
    edit_.trainerOptions.blackjackPays = static_cast<BlackjackPayout>(payout_->currentIndex());
    accept();
}

} // namespace kelvane

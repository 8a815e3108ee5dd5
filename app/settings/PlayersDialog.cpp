#include "settings/PlayersDialog.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "assets/PaletteColours.h"
#include "settings/TableSettings.h"
#include "state/GameState.h"
#include "settings/DialogPlaces.h"
#include "settings/SettingsValidation.h"
#include "table/NeverMinimised.h"
#include "text/CoreText.h"

namespace kelvane {

namespace {

const char* const kHeadings[4] = {"", "Position One: First Base", "Position Two: Second Base",
                                  "Position Three: Third Base"};

QComboBox* MakeBox(const QStringList& items, bool editable, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setEditable(editable);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    return box;
}

} // namespace

PlayersDialog::PlayersDialog(TableSettings& edited, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      edit_(edited), ok_(new QPushButton(tr("OK"), this))
{
    NeverMinimised::Keep(this);
    setObjectName(QStringLiteral("frmPlayers"));
    setWindowTitle(tr("Players"));

    // A block for each seat: its heading, then the captions over their
    // boxes, Player, Bankroll, Bet Unit, Bet Strategy; OK below the blocks.
    // The dialog takes the size its contents ask for in the desktop's font,
    // and keeps it.
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setVerticalSpacing(2);
    grid->setHorizontalSpacing(fontMetrics().averageCharWidth() * 2);
    const int indent = fontMetrics().averageCharWidth();
    for (int seat = 1; seat <= 3; ++seat) {
        const int top = 4 * (seat - 1);
        QLabel* heading = DialogHeading(tr(kHeadings[seat]), this);
        grid->addWidget(heading, top, 0, 1, 4);
        const QString captions[4] = {tr("Player"), tr("Bankroll"), tr("Bet Unit"), tr("Bet Strategy")};
        for (int c = 0; c < 4; ++c) {
            QLabel* caption = DialogText(captions[c], this);
            caption->setIndent(c == 0 ? indent : 0);
            grid->addWidget(caption, top + 1, c);
        }
        // Who plays a seat and how it bets are picked from their lists.
        player_[seat] = MakeBox({tr("None"), tr("Human"), tr("Computer")}, false, this);
        bank_[seat] = MakeBox({"$100", "$250", "$500", "$1000", "$2500", "$5000"}, true, this);
        unit_[seat] = MakeBox({"$5", "$10", "$25", "$100"}, true, this);
        strategy_[seat] = MakeBox({tr("Flat"), tr("Count")}, false, this);
        player_[seat]->setObjectName(QStringLiteral("cboPlayer%1").arg(seat));
        bank_[seat]->setObjectName(QStringLiteral("cboBank%1").arg(seat));
        unit_[seat]->setObjectName(QStringLiteral("cboUnit%1").arg(seat));
        strategy_[seat]->setObjectName(QStringLiteral("cboStrategy%1").arg(seat));
        QComboBox* const boxes[4] = {player_[seat], bank_[seat], unit_[seat], strategy_[seat]};
        for (int c = 0; c < 4; ++c) {
            NameBox(boxes[c], tr("%1: %2").arg(heading->text(), captions[c]));
            grid->addWidget(boxes[c], top + 2, c);
        }
        grid->setRowMinimumHeight(top + 3, fontMetrics().height());
    }
    grid->addWidget(ok_, 12, 0, 1, 4, Qt::AlignHCenter);
    ok_->setDefault(true);
    ok_->setAutoDefault(true);

    connect(ok_, &QPushButton::clicked, this, &PlayersDialog::OnOk);
    Load();
}

void PlayersDialog::Load()
{
    const Settings& s = edit_.settings;
    for (int seat = 1; seat <= 3; ++seat) {
        // A value outside the list selects nothing; OK then keeps it.
        const int kind = static_cast<int>(s.seatType[seat]);
        player_[seat]->setCurrentIndex(kind >= 0 && kind <= 2 ? kind : -1);
        strategy_[seat]->setCurrentIndex(s.betStrategy[seat] >= 0 && s.betStrategy[seat] <= 1 ? s.betStrategy[seat]
                                                                                              : -1);
        loadedBank_[seat] = QStringLiteral("$") + PlainNumber(s.startBankroll[seat]);
        loadedUnit_[seat] = QStringLiteral("$") + QString::number(s.betUnit[seat]);
        bank_[seat]->setCurrentText(loadedBank_[seat]);
        unit_[seat]->setCurrentText(loadedUnit_[seat]);
    }
}

void PlayersDialog::reject()
{
    // Only OK closes the dialog.
}

// Some window managers show a close button on a dialog that asks for none;
// there it does what the dialog's default button does.
void PlayersDialog::closeEvent(QCloseEvent* event)
{
    if (!isVisible()) {
        QDialog::closeEvent(event);
        return;
    }
    event->ignore();
    OnOk();
}

void PlayersDialog::OnOk()
{
    Settings s = edit_.settings;
    auto refuse = [this](QComboBox* box, const QString& what, Message accepted, int seat) {
        // "Bankroll of Position One: First Base"
        const QString name = tr("%1 of %2").arg(what, tr(kHeadings[seat]));
        QMessageBox::warning(this, windowTitle(), Translated(RefusalText(name.toStdString(), accepted)));
        box->setFocus(Qt::OtherFocusReason);
        box->lineEdit()->selectAll();
    };
    for (int seat = 1; seat <= 3; ++seat) {
        // A box left as it was keeps its field as it was.
        if (bank_[seat]->currentText() != loadedBank_[seat]) {
            const auto bankroll = ParseBankroll(bank_[seat]->currentText().toStdString());
            if (!bankroll) {
                refuse(bank_[seat], tr("Bankroll"), kBankrollAccepted, seat);
                return;
            }
            s.startBankroll[seat] = *bankroll;
        }
        if (unit_[seat]->currentText() != loadedUnit_[seat]) {
            const auto unit = ParseBetUnit(unit_[seat]->currentText().toStdString());
            if (!unit) {
                refuse(unit_[seat], tr("Bet Unit"), kBetUnitAccepted, seat);
                return;
            }
            s.betUnit[seat] = *unit;
        }
        if (player_[seat]->currentIndex() >= 0) {
            s.seatType[seat] = static_cast<SeatKind>(player_[seat]->currentIndex());
        }
        if (strategy_[seat]->currentIndex() >= 0) {
            s.betStrategy[seat] = static_cast<int16_t>(strategy_[seat]->currentIndex());
        }
    }
    edit_.settings = s;
    accept();
}

} // namespace kelvane

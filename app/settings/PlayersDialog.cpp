#include "settings/PlayersDialog.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "assets/PaletteColours.h"
#include "state/GameState.h"
#include "settings/DialogPlaces.h"
#include "settings/SettingsValidation.h"
#include "table/NeverMinimised.h"
#include "text/CoreText.h"

namespace kelvane {

namespace {

const char* const kHeadings[4] = {"", "Position One: First Base", "Position Two: Second Base",
                                  "Position Three: Third Base"};
// Block tops of the design, in twips.
constexpr int kBlockTops[4] = {0, 690, 1860, 3060};

QComboBox* MakeBox(const QStringList& items, bool editable, const QRect& geometry, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setEditable(editable);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    box->setGeometry(geometry);
    return box;
}

} // namespace

PlayersDialog::PlayersDialog(GameState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      gs_(state), ok_(new QPushButton(tr("OK"), this))
{
    NeverMinimised::Keep(this);
    setObjectName(QStringLiteral("frmPlayers"));
    setWindowTitle(tr("Players"));
    setFont(TableFont(8.25, false));

    // Columns: Player, Bankroll, Bet Unit, Bet Strategy.
    const int lefts[4] = {16, 124, 222, 300};
    const int widths[4] = {100, 90, 70, 80};
    for (int seat = 1; seat <= 3; ++seat) {
        const int top = Px(kBlockTops[seat]);
        auto* heading = DialogLabel(tr(kHeadings[seat]), QRect(8, top - 32, 300, 18), this, true);
        QPalette blue = heading->palette();
        blue.setColor(QPalette::WindowText, HeadingColour(blue));
        heading->setPalette(blue);
        const QString captions[4] = {tr("Player"), tr("Bankroll"), tr("Bet Unit"), tr("Bet Strategy")};
        for (int c = 0; c < 4; ++c) {
            DialogLabel(captions[c], QRect(lefts[c], top - 14, widths[c], 16), this);
        }
        auto place = [&](int c) { return QRect(lefts[c], top + 3, widths[c], 24); };
        // Who plays a seat and how it bets are picked from their lists.
        player_[seat] = MakeBox({tr("None"), tr("Human"), tr("Computer")}, false, place(0), this);
        bank_[seat] = MakeBox({"$100", "$250", "$500", "$1000", "$2500", "$5000"}, true, place(1), this);
        unit_[seat] = MakeBox({"$5", "$10", "$25", "$100"}, true, place(2), this);
        strategy_[seat] = MakeBox({tr("Flat"), tr("Count")}, false, place(3), this);
        player_[seat]->setObjectName(QStringLiteral("cboPlayer%1").arg(seat));
        bank_[seat]->setObjectName(QStringLiteral("cboBank%1").arg(seat));
        unit_[seat]->setObjectName(QStringLiteral("cboUnit%1").arg(seat));
        strategy_[seat]->setObjectName(QStringLiteral("cboStrategy%1").arg(seat));
        QComboBox* const boxes[4] = {player_[seat], bank_[seat], unit_[seat], strategy_[seat]};
        for (int c = 0; c < 4; ++c) {
            NameBox(boxes[c], tr("%1: %2").arg(heading->text(), captions[c]));
        }
    }
    const int okTop = Px(kBlockTops[3]) + 40;
    ok_->setGeometry(Px(5775) / 2 - Px(1215) / 2 - 3, okTop, Px(1215), Px(495) - 4);
    ok_->setDefault(true);
    ok_->setAutoDefault(true);
    setFixedSize(392, okTop + Px(495) + 4);

    connect(ok_, &QPushButton::clicked, this, &PlayersDialog::OnOk);
    Load();
}

void PlayersDialog::Load()
{
    const Settings& s = gs_.settings;
    for (int seat = 1; seat <= 3; ++seat) {
        // A value outside the list selects nothing; OK then keeps it.
        player_[seat]->setCurrentIndex(s.seatType[seat] >= 0 && s.seatType[seat] <= 2 ? s.seatType[seat] : -1);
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
    Settings s = gs_.settings;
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
            s.seatType[seat] = static_cast<int16_t>(player_[seat]->currentIndex());
        }
        if (strategy_[seat]->currentIndex() >= 0) {
            s.betStrategy[seat] = static_cast<int16_t>(strategy_[seat]->currentIndex());
        }
    }
    gs_.settings = s;
    accept();
}

} // namespace kelvane

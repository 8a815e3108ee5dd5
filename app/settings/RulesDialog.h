#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QRadioButton;

namespace kelvane {

struct TableSettings;

// House Rules: decks, penetration, the doubling and splitting rules,
// double after split, the dealer's soft 17, insurance, surrender and the
// blackjack payout (the last two kept in the trainer's options). Filled from
// the settings it edits when made; OK checks the typed boxes and writes every
// rule back at once, or, when a box holds something it does not accept, says
// so and changes nothing. There is no Cancel.
class RulesDialog : public QDialog {
    Q_OBJECT

  public:
    explicit RulesDialog(TableSettings& edited, QWidget* parent = nullptr);

    QComboBox* decksBox() const { return decks_; }
    QComboBox* penetrationBox() const { return penetration_; }
    // 0 "Any 2 Cards", 1 "9,10,11", 2 "10,11", 3 "Once", 4 "Multiple".
    QRadioButton* option(int index) const { return options_[index]; }
    // 0 "Double After Split", 1 "Dealer Hit S17", 2 "Insurance".
    QCheckBox* check(int index) const { return checks_[index]; }
    // "None", "Late", "Early" in the order of SurrenderRule.
    QComboBox* surrenderBox() const { return surrender_; }
    // "3 to 2", "6 to 5" in the order of BlackjackPayout.
    QComboBox* payoutBox() const { return payout_; }
    QPushButton* okButton() const { return ok_; }

  public slots:
    void reject() override;

  protected:
    // The window manager's close button, where one is shown: OK.
    void closeEvent(QCloseEvent* event) override;

  private:
    void Load();
    void OnOk();

    TableSettings& edit_;
    QComboBox* decks_;
    QComboBox* penetration_;
    QRadioButton* options_[5];
    QCheckBox* checks_[3];
    QComboBox* surrender_;
    QComboBox* payout_;
    QPushButton* ok_;
    QString loadedDecks_;
    QString loadedPenetration_;
};

} // namespace kelvane

#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;

namespace kelvane {

struct TableSettings;

// Players: for each of the three positions who plays it (nobody, a human,
// the computer), the starting bankroll, the bet unit and how the computer
// bets. OK checks the typed bankrolls and units and writes every seat back
// at once, or, when a box holds something it does not accept, says so and
// changes nothing. What OK does to the table is the caller's business.
class PlayersDialog : public QDialog {
    Q_OBJECT

  public:
    explicit PlayersDialog(TableSettings& edited, QWidget* parent = nullptr);

    // Seats 1..3.
    QComboBox* playerBox(int seat) const { return player_[seat]; }
    QComboBox* bankrollBox(int seat) const { return bank_[seat]; }
    QComboBox* unitBox(int seat) const { return unit_[seat]; }
    QComboBox* strategyBox(int seat) const { return strategy_[seat]; }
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
    QComboBox* player_[4]{};
    QComboBox* bank_[4]{};
    QComboBox* unit_[4]{};
    QComboBox* strategy_[4]{};
    QString loadedBank_[4];
    QString loadedUnit_[4];
    QPushButton* ok_;
};

} // namespace kelvane

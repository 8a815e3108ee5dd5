#pragma once

#include <QDialog>

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "state/Deviations.h"
#include "text/Messages.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTableView;

namespace kelvane {

struct TableSettings;
class PlayTableModel;

// The strategy editor: count values and the initial running count, the play
// table grid and the bet ladder, with Load and Save of strategy files and the
// number of decks. Works on a copy of the settings and tables, built afresh
// at every opening, which the caller hands to the table afterwards; the grid
// and the decks change the copy at once (decksChanged is told), the initial
// running count when its box is left,
// and every box is checked and taken into the tables on Save and on Exit,
// the only way out. A box that does not hold a number in range is refused
// with a warning and gets the focus back; nothing is taken until all are
// right. The count deviations of the strategy (its ".dev" file, read when
// the editor opens or loads a strategy) are edited on a tab of their own,
// marked in the grid, and saved beside the strategy file by Save.
class StrategyEditor : public QDialog {
    Q_OBJECT

  public:
    // Answers the chosen file's path, or an empty string when the dialog was
    // cancelled. save tells the save dialog from the open dialog.
    using FileChooser = std::function<QString(QWidget* parent, bool save, const QString& startFolder)>;

    StrategyEditor(TableSettings& edited, std::filesystem::path dataFolder, std::function<void()> decksChanged,
                   QWidget* parent = nullptr);
    ~StrategyEditor() override;

    // Replaces the file dialogs (tests choose files without them).
    void SetFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }

    enum Tab { CountingTab, PlayingTab, BettingTab, DeviationsTab };
    QTabWidget* tabs() const { return tabs_; }
    QLineEdit* countValueBox(int cardValue) const { return countValues_[cardValue - 2]; } // 2..11
    QLineEdit* initialCountBox() const { return initialCount_; }
    QLineEdit* thresholdBox(int ladderRow) const { return thresholds_[ladderRow - 1]; } // 1..10
    QLineEdit* unitsBox(int ladderRow) const { return units_[ladderRow - 1]; }
    // What the ladder's rows count: "Running count", "True count" (in the
    // order of LadderCount), and the heading over the rows that says it.
    QComboBox* ladderCountList() const { return ladderCount_; }
    QLabel* ladderHeading() const { return ladderHeading_; }
    QTableView* grid() const { return grid_; }
    PlayTableModel* model() const { return model_; }
    // "S", "H", "D", "P".
    QPushButton* moveButton(char letter) const;
    QComboBox* decksList() const { return decks_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* exitButton() const { return exit_; }
    QPushButton* loadButton() const { return load_; }
    QPushButton* bestChartButton() const { return bestChart_; }
    // The count system list: "Own values" first, then the presets.
    QComboBox* countSystemList() const { return countSystem_; }
    QLabel* balanceLabel() const { return balance_; }
    // The deviations tab.
    QListWidget* deviationList() const { return deviationList_; }
    QComboBox* handKindList() const { return handKind_; }
    QLineEdit* handBox() const { return handBox_; }
    QComboBox* upCardList() const { return upCard_; }
    QComboBox* directionList() const { return direction_; }
    QLineEdit* indexBox() const { return indexBox_; }
    QComboBox* actionList() const { return action_; }
    QPushButton* addDeviationButton() const { return addDeviation_; }
    QPushButton* changeDeviationButton() const { return changeDeviation_; }
    QPushButton* removeDeviationButton() const { return removeDeviation_; }
    QLineEdit* insuranceBox() const { return insuranceBox_; }
    QListWidget* surrenderList() const { return surrenderList_; }
    QPushButton* addSurrenderButton() const { return addSurrender_; }
    QPushButton* removeSurrenderButton() const { return removeSurrender_; }
    // What the editor reads of the deviations file, or why it could not.
    QLabel* deviationsNote() const { return deviationsNote_; }
    // The deviations as edited so far (the insurance box is taken by
    // TakeBoxes).
    const Deviations& deviations() const { return deviations_; }

    void AddDeviation();
    void ChangeDeviation();
    void RemoveDeviation();
    void AddSurrender();
    void RemoveSurrender();

    // The move buttons' and keys' command: the letter into every selected cell.
    void WriteSelection(char letter);
    // Checks every box and takes it into the tables; false (with a warning,
    // the box's tab in view and the focus on it) when one is refused.
    bool TakeBoxes();
    void Load();
    void Save();
    // Puts a bet ladder into the ladder's boxes, takes it through the same
    // checks as Save and saves the settings, the strategy file and the
    // options in place (the strategy file the settings name). False, with the
    // editor's warning, when a box is refused or the save fails; the tables
    // are then as they were.
    bool SaveLadder(const std::array<int, 10>& counts, const std::array<int, 10>& units);
    // Fills the play table with the basic strategy for the current house
    // rules (surrender and the payout of the trainer's options included) and,
    // when the rules allow surrender, the basic surrender entries with the
    // hands it is best to give up; marks the cells whose play or surrender
    // changed.
    void FillBestChart();

  public slots:
    void reject() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildCountingTab(QWidget* page);
    void BuildPlayingTab(QWidget* page);
    void BuildBettingTab(QWidget* page);
    void BuildDeviationsTab(QWidget* page);
    // Reads the deviations file of strategyFileName in folder into the
    // editor (none when there is none) and says what it read.
    void ReadDeviations(const std::filesystem::path& folder, const std::string& strategyFileName);
    void ShowDeviations();
    void ShowLadderHeading();
    // The deviation the boxes describe; a box that is refused gets a
    // warning naming it and the focus.
    std::optional<Deviation> DeviationFromBoxes();
    std::optional<SurrenderEntry> SurrenderFromBoxes();
    bool RefuseBox(QWidget* box, const QString& text);
    void OnDeviationPicked(int row);
    void OnCountSystemPicked(int index);
    void OnCountValueEdited();
    void ShowBalance();
    void SelectCountSystem();
    void FillBoxes();
    void ShowFileName();
    void OnInitialCountLeft();
    void OnDecksPicked(int index);
    void Warn(const QString& text);
    // Says which unreadable files a save kept aside before replacing them.
    void ShowNotes(const std::vector<Text>& notes);
    QString Choose(bool save);

    TableSettings& edit_;
    std::filesystem::path dataFolder_;
    std::function<void()> decksChanged_;
    FileChooser chooser_;

    QTabWidget* tabs_;
    std::array<QLineEdit*, 10> countValues_{};
    QLineEdit* initialCount_ = nullptr;
    std::array<QLineEdit*, 10> thresholds_{};
    std::array<QLineEdit*, 10> units_{};
    QComboBox* ladderCount_ = nullptr;
    QLabel* ladderHeading_ = nullptr;
    QTableView* grid_ = nullptr;
    PlayTableModel* model_ = nullptr;
    std::array<QPushButton*, 4> moves_{};
    QPushButton* bestChart_ = nullptr;
    Deviations deviations_;
    QComboBox* countSystem_ = nullptr;
    QLabel* balance_ = nullptr;
    QListWidget* deviationList_ = nullptr;
    QComboBox* handKind_ = nullptr;
    QLineEdit* handBox_ = nullptr;
    QComboBox* upCard_ = nullptr;
    QComboBox* direction_ = nullptr;
    QLineEdit* indexBox_ = nullptr;
    QComboBox* action_ = nullptr;
    QPushButton* addDeviation_ = nullptr;
    QPushButton* changeDeviation_ = nullptr;
    QPushButton* removeDeviation_ = nullptr;
    QLineEdit* insuranceBox_ = nullptr;
    QListWidget* surrenderList_ = nullptr;
    QPushButton* addSurrender_ = nullptr;
    QPushButton* removeSurrender_ = nullptr;
    QLabel* deviationsNote_ = nullptr;
    QComboBox* decks_;
    QPushButton* save_;
    QPushButton* exit_;
    QPushButton* load_;
};

} // namespace kelvane

#pragma once

#include <QElapsedTimer>

#include "drills/DrillWindow.h"
#include "drills/DeckEstimationDrill.h"
#include "progress/ProgressRecords.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;

namespace kelvane {

class TrayPicture;

// The deck-estimation drill: a discard tray holding some of a shoe's cards;
// the student names the decks left to the half deck. Each answer is timed
// from the moment its tray shows, judged at once and handed on (answered);
// a session of questions ends with its score.
class DeckEstimationDrillWindow : public DrillWindow {
    Q_OBJECT

public:
    // A shoe of decks (1..8); scale is the table's, for the sizes.
    DeckEstimationDrillWindow(int decks, double scale, ProgressWriter* progress = nullptr, QWidget* parent = nullptr);

    const DeckEstimationDrill& drill() const { return drill_; }
    TrayPicture* tray() const { return tray_; }
    QDoubleSpinBox* answerBox() const { return answerBox_; }
    QPushButton* answerButton() const { return answer_; }
    QPushButton* nextButton() const { return next_; }
    QComboBox* decksBox() const { return decksBox_; }
    QCheckBox* marksBox() const { return marks_; }
    QString questionText() const;
    QString verdictText() const;
    QString timeText() const;
    QString scoreText() const;

    // The commands of the buttons.
    void Answer();
    void Next();
    void ChooseDecks(int decks);
    // Puts a chosen number of cards in the tray of the question waiting
    // (tests and screenshots); the clock starts again.
    bool SetQuestion(int cardsInTray);

    // The question drills bring no cards to the table: they sit over its middle.
    void PlaceOver(const QWidget& table) override;

signals:
    // One answer judged, as the progress history keeps it.
    void answered(const kelvane::EstimationAnswer& answer);

private:
    void ShowQuestion();
    void Sync();

    DeckEstimationDrill drill_;
    QElapsedTimer clock_;

    TrayPicture* tray_ = nullptr;
    QLabel* shoe_ = nullptr;
    QComboBox* decksBox_ = nullptr;
    QLabel* question_ = nullptr;
    QDoubleSpinBox* answerBox_ = nullptr;
    QPushButton* answer_ = nullptr;
    QLabel* verdict_ = nullptr;
    QLabel* time_ = nullptr;
    QLabel* score_ = nullptr;
    QCheckBox* marks_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* exit_ = nullptr;
};

} // namespace kelvane

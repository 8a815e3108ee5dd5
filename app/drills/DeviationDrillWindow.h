#pragma once

#include <QElapsedTimer>
#include <QMap>

#include "drills/DeviationDrill.h"
#include "drills/DrillWindow.h"
#include "progress/ProgressRecords.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace kelvane {

// The deviations drill: a two-card hand, the dealer's up card and a count
// (the true count, or a running count and the decks left to turn into it);
// the student plays it with H, S, D, P or R, or answers the insurance
// question with I or N, by the buttons or the keys. Each answer is judged
// by the table's own judge and the verdict names the index; it is timed
// from the moment its question shows and goes to the progress history.
// "All deviations" asks every index, "The ones I miss" those missed before
// and due again in the mistakes' boxes.
class DeviationDrillWindow : public DrillWindow {
    Q_OBJECT

public:
    DeviationDrillWindow(DeviationDrillRules rules, double scale, ProgressWriter* progress = nullptr,
                         QWidget* parent = nullptr);

    const DeviationDrill& drill() const { return drill_; }
    QPushButton* answerButton(char letter) const { return answers_.value(letter); }
    QPushButton* nextButton() const { return next_; }
    QRadioButton* allButton() const { return all_; }
    QRadioButton* missedButton() const { return missed_; }
    QComboBox* countShownBox() const { return shown_; }
    QString handText() const;
    QString dealerText() const;
    QString countText() const;
    QString decksText() const;
    QString questionText() const;
    QString verdictText() const;
    QString timeText() const;
    QString scoreText() const;
    // Whether the ones missed are still being read from the history.
    bool readingMissed() const { return readingMissed_; }

    void Answer(char letter);
    void Next();
    // Sets the question waiting (tests and screenshots); the clock starts again.
    bool SetQuestion(const DeviationQuestion& question);

    // The question drills bring no cards to the table: they sit over its middle.
    void PlaceOver(const QWidget& table) override;

signals:
    void answered(const kelvane::DeviationDrillAnswer& answer);

protected:
    bool AnswerKey(int key) override;

private:
    void ChooseAll();
    void ChooseMissed();
    void ShowQuestion();
    void Sync();

    DeviationDrill drill_;
    QElapsedTimer clock_;
    bool readingMissed_ = false;
    bool historyKept_ = true;
    int reads_ = 0;

    QRadioButton* all_ = nullptr;
    QRadioButton* missed_ = nullptr;
    QComboBox* shown_ = nullptr;
    QLabel* hand_ = nullptr;
    QLabel* dealer_ = nullptr;
    QLabel* countCaption_ = nullptr;
    QLabel* count_ = nullptr;
    QLabel* decksCaption_ = nullptr;
    QLabel* decks_ = nullptr;
    QLabel* question_ = nullptr;
    QMap<char, QPushButton*> answers_;
    QLabel* verdict_ = nullptr;
    QLabel* time_ = nullptr;
    QLabel* score_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* exit_ = nullptr;
};

} // namespace kelvane

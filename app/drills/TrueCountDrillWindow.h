#pragma once

#include <QElapsedTimer>

#include "drills/DrillWindow.h"
#include "drills/TrueCountDrill.h"
#include "progress/ProgressRecords.h"

class QLabel;
class QPushButton;
class QSpinBox;

namespace kelvane {

// The running-to-true-count drill: a running count and the decks left, as
// numbers; the student gives the true count, at the resolution and with the
// rounding the options set. Each answer is timed from the moment its question
// shows, judged at once with the working shown, and handed on (answered); a
// session of questions ends with its score.
class TrueCountDrillWindow : public DrillWindow {
    Q_OBJECT

public:
    TrueCountDrillWindow(int decks, TrueCountResolution resolution, TrueCountRounding rounding, double scale,
                         ProgressWriter* progress = nullptr, QWidget* parent = nullptr);

    const TrueCountDrill& drill() const { return drill_; }
    QSpinBox* answerBox() const { return answerBox_; }
    QPushButton* answerButton() const { return answer_; }
    QPushButton* nextButton() const { return next_; }
    QString countText() const;
    QString decksText() const;
    QString rulesText() const;
    QString questionText() const;
    QString verdictText() const;
    QString timeText() const;
    QString scoreText() const;

    void Answer();
    void Next();
    // Sets the question waiting (tests and screenshots); the clock starts again.
    bool SetQuestion(int runningCount, int halfDecksLeft);

    // The question drills bring no cards to the table: they sit over its middle.
    void PlaceOver(const QWidget& table) override;

signals:
    void answered(const kelvane::TrueCountAnswer& answer);

private:
    void ShowQuestion();
    void Sync();

    TrueCountDrill drill_;
    QElapsedTimer clock_;

    QLabel* rules_ = nullptr;
    QLabel* count_ = nullptr;
    QLabel* decks_ = nullptr;
    QLabel* question_ = nullptr;
    QSpinBox* answerBox_ = nullptr;
    QPushButton* answer_ = nullptr;
    QLabel* verdict_ = nullptr;
    QLabel* working_ = nullptr;
    QLabel* time_ = nullptr;
    QLabel* score_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* exit_ = nullptr;
};

} // namespace kelvane

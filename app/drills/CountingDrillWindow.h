#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <memory>
#include <optional>

#include "drills/DrillWindow.h"
#include "drills/CountingDrill.h"
#include "drills/DrillRecords.h"

class QAction;
class QActionGroup;
class QLabel;
class QPushButton;

namespace kelvane {

class MainWindow;

// The counting drill's small window over the lower part of the table. The
// cards appear on the table itself: the drill writes them into the engine's
// script and the table's script player shows them. The clock runs on a
// monotonic clock from the first Hit to the press after the last card.
class CountingDrillWindow : public DrillWindow {
    Q_OBJECT

public:
    // Speeds of the automatic deal, in cards a second (0: by Hit only).
    static constexpr int kSpeeds[] = {0, 1, 2, 3, 4, 6};

    CountingDrillWindow(Engine& engine, MainWindow& table);
    ~CountingDrillWindow() override;

    const CountingDrill& drill() const { return drill_; }
    const DrillRecords& records() const { return records_; }
    QString clockText() const;
    QString recordsText() const;
    bool clockRunning() const { return tick_.isActive(); }
    bool autoDealing() const { return autoDeal_.isActive(); }
    QAction* action(const QString& name) const;

    // The commands of the buttons and menus.
    void Shuffle();
    void Restart();
    void Hit();
    void ChooseDecks(int decks);
    void SetCardsPerPress(int cards);
    void SetSpeed(int cardsPerSecond);

protected:
    void Leave() override;

private:
    void BuildMenus();
    void BuildControls(double scale);
    void Place(double scale);
    void Sync();
    void OnTick();
    void OnFinished(qint64 ms);
    void AskTheCount();
    void OnCountAnswer(std::optional<int> answer);
    void SyncQuestions();
    // The time of the shoe so far, without the time spent on questions.
    qint64 RunMs() const;
    void SaveRecords();
    // A message about the records file, in a box that does not stop the drill.
    void ShowRecordsNotice(const QString& text);
    void StartAutoDeal();

    Engine& engine_;
    MainWindow& table_;
    CountingDrill drill_;
    DrillRecords records_;
    QString recordsError_;

    QElapsedTimer clock_;
    QElapsedTimer questionClock_;
    qint64 questionMs_ = 0;
    QTimer tick_;
    QTimer autoDeal_;
    int speed_ = 0;
    bool autoUsed_ = false;

    QLabel* text1_ = nullptr;
    QPushButton* shuffle_ = nullptr;
    QPushButton* restart_ = nullptr;
    QPushButton* hit_ = nullptr;
    QLabel* startFlag_ = nullptr;
    QLabel* finishFlag_ = nullptr;
    QLabel* recordsLabel_ = nullptr;
    QActionGroup* perPress_ = nullptr;
    QActionGroup* decks_ = nullptr;
    QAction* askCount_ = nullptr;
    QAction* askThree_ = nullptr;
};

} // namespace kelvane

#pragma once

#include <QDialog>

#include <string>
#include <vector>

#include "progress/ProgressRecords.h"
#include "progress/ProgressTexts.h"
#include "stats/TwipsScale.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QTableView;

namespace kelvane {

class MistakesModel;
class ProgressChart;
class ProgressWriter;

// Progress: the history kept in the progress database, as charts over the
// sessions or the days (playing and betting accuracy, errors per 100 hands,
// the counting drill's time per deck, the drills' share of right answers),
// and the ten situations played wrong most often, each of which the playing
// drill can deal. Modeless like the statistics windows; it reads the history
// when it opens and on Refresh on the history's own thread and shows it when
// the answer comes, so a game beside it plays on while a long (or locked)
// history is read.
class ProgressWindow : public QDialog {
    Q_OBJECT

  public:
    // `progress` may be null or without a database: the window says there is
    // no history.
    explicit ProgressWindow(ProgressWriter* progress, QWidget* parent = nullptr);
    ~ProgressWindow() override;

    // Reads the history and shows the window over its parent without taking
    // the keyboard from the table.
    void Open();
    // Reads the history again; the window shows it when it has been read.
    void Refresh();
    // Whether a read is under way.
    bool reading() const { return reading_; }

    QLabel* headline() const { return headline_; }
    ProgressChart* accuracyChart() const { return accuracy_; }
    ProgressChart* errorChart() const { return errors_; }
    ProgressChart* countingChart() const { return counting_; }
    ProgressChart* drillChart() const { return drills_; }
    QRadioButton* bySessionButton() const { return bySession_; }
    QRadioButton* byDayButton() const { return byDay_; }
    QTableView* mistakesView() const { return mistakesView_; }
    MistakesModel* mistakes() const { return mistakes_; }
    QPushButton* drillButton() const { return drill_; }
    QPushButton* refreshButton() const { return refresh_; }

  signals:
    // Drill This (or a double click) on a situation the playing drill can deal.
    void drillRequested(Situation situation);

  private:
    struct History {
        bool available = false;
        Text notice; // why there is no history, when there is none
        std::vector<PeriodSummary> sessions;
        std::vector<PeriodSummary> days;
        std::vector<DrillSummary> counting;
        std::vector<AnswerSummary> playing;
        std::vector<AnswerSummary> estimation;
        std::vector<AnswerSummary> trueCount;
        std::vector<AnswerSummary> deviations;
        std::vector<MistakeSummary> mistakes;
    };

    void ShowHistory(History history);
    void ShowTablePlots();
    void UpdateDrillButton();
    void DrillSelected();
    ProgressPeriod period() const;

    ProgressWriter* progress_;
    TwipsScale tw_;
    bool reading_ = false;
    bool readAgain_ = false; // Refresh while a read was under way
    History history_;
    QString noHistory_; // why there is none, when the database is unavailable
    QLabel* headline_;
    ProgressChart* accuracy_;
    ProgressChart* errors_;
    ProgressChart* counting_;
    ProgressChart* drills_;
    QRadioButton* bySession_;
    QRadioButton* byDay_;
    QTableView* mistakesView_;
    MistakesModel* mistakes_;
    QLabel* mistakesNote_;
    QPushButton* drill_;
    QPushButton* refresh_;
    QPushButton* close_;
};

} // namespace kelvane

#pragma once

#include <QString>
#include <QWidget>

#include <vector>

namespace kelvane {

// One true count row of a simulation: the result per unit bet with its
// standard error, and the share of the rounds played at that count.
struct TrueCountPoint {
    QString label;       // "<=-10", "-9" ... ">=10"
    double evPct = 0;    // result per unit bet, in percent
    double stderrPct = 0;
    double sharePct = 0; // of the rounds
    bool played = false;
};

// The expected value by true count as points with error bars (one standard
// error each way) over the counts, and under them how often each count came.
class TrueCountChart : public QWidget {
    Q_OBJECT

  public:
    explicit TrueCountChart(double scale, QWidget* parent = nullptr);

    void Show(std::vector<TrueCountPoint> points);
    const std::vector<TrueCountPoint>& points() const { return points_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    double scale_;
    std::vector<TrueCountPoint> points_;
};

} // namespace kelvane

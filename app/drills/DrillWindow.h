#pragma once

#include <QDialog>

#include <utility>

#include "progress/ProgressWriter.h"

namespace kelvane {

// What the drill windows have in common. A drill takes the table over while
// its window is up and gives it back when it ends; it ends one way, whatever
// ends it (its Exit command, Escape, the window's close button), and tells
// finished() once. Its answers go to the progress history, when one is kept.
// The drills that deal on the table take the table's keys while they are up.
class DrillWindow : public QDialog {
    Q_OBJECT

public:
    // progress: the history's writer queue, or nothing when none is kept.
    DrillWindow(ProgressWriter* progress, QWidget* parent, Qt::WindowFlags flags);
    ~DrillWindow() override;

    // Where the window goes as it opens over the table window; by default
    // where the drill placed itself.
    virtual void PlaceOver(const QWidget& table);
    // Ends the drill and closes its window.
    void Exit();

signals:
    // The drill has ended.
    void finished();
    // C, the count key, pressed while the drill has the table's keys.
    void countKeyPressed();

protected:
    // What the drill does as it ends, before finished() is told.
    virtual void Leave() {}
    // A plain letter or digit meant for the window, while it has the table's
    // keys; true when the drill takes it.
    virtual bool AnswerKey(int key);
    // The table's keys come to the drill from now until it goes: its own
    // answers (AnswerKey), C for the count, and no other letter or digit does
    // anything.
    void TakeTableKeys();
    bool leaving() const { return leaving_; }
    ProgressWriter* progress() const { return progress_; }
    template <typename Entry> void Record(Entry entry)
    {
        if (progress_ != nullptr) {
            progress_->Post(std::move(entry));
        }
    }

    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ProgressWriter* progress_;
    bool leaving_ = false;
    bool tableKeys_ = false;
};

} // namespace kelvane

#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace kelvane {

class TableView;

// The insurance question to one human seat: "Insurance?" with Yes and No;
// or, given another question, that one (the early surrender question).
// It is shown without blocking the caller and reports the answer; Escape does
// not close it, and a close button the window manager shows anyway answers
// No, so it is never closed unanswered. Y answers Yes; N, Enter and Return
// answer No.
class InsuranceDialog : public QDialog {
    Q_OBJECT

public:
    explicit InsuranceDialog(QWidget* parent = nullptr, const QString& question = {});

    // Shows the question for `seat` over the table, right of the dealer's
    // cards at whatever scale the table is shown, and on the screen.
    void Ask(int seat, const TableView* table);
    QPushButton* yesButton() const { return yes_; }
    QPushButton* noButton() const { return no_; }

signals:
    void answered(bool take);

public slots:
    void reject() override;

protected:
    // The window manager's close button, where one is shown: No.
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Answer(bool take);

    QLabel* question_;
    QPushButton* yes_;
    QPushButton* no_;
};

} // namespace kelvane

#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace kelvane {

// The insurance question to one human seat: "Insurance?" with Yes and No.
// It is shown without blocking the caller and reports the answer; Escape and
// the window manager cannot close it unanswered.
class InsuranceDialog : public QDialog {
    Q_OBJECT

public:
    explicit InsuranceDialog(QWidget* parent = nullptr);

    // Shows the question for `seat`, placed relative to `table`'s top-left corner.
    void Ask(int seat, const QWidget* table);
    QPushButton* yesButton() const { return yes_; }
    QPushButton* noButton() const { return no_; }

signals:
    void answered(bool take);

public slots:
    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Answer(bool take);

    QLabel* question_;
    QPushButton* yes_;
    QPushButton* no_;
};

} // namespace kelvane

#include "drills/TrueCountDrillWindow.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

#include "drills/DrillScale.h"
#include "drills/QuestionDrill.h"
#include "table/NeverMinimised.h"
#include "text/CoreText.h"

namespace kelvane {

namespace {

const QString kCaption = QStringLiteral("True Count Drill");

QString FromStd(const std::string& text) { return QString::fromStdString(text); }
QString FromStd(const Text& text) { return Translated(text); }

QString RoundingName(TrueCountRounding rounding)
{
    switch (rounding) {
    case TrueCountRounding::Floor:
        return QObject::tr("rounded down");
    case TrueCountRounding::Truncate:
        return QObject::tr("truncated towards zero");
    case TrueCountRounding::Nearest:
        return QObject::tr("rounded to the nearest, halves away from zero");
    }
    return {};
}

// A figure in large type on a dark panel, its caption above it.
QLabel* Figure(const QString& caption, const char* name, double scale, QWidget* parent, QGridLayout* grid, int column)
{
    auto* title = new QLabel(caption, parent);
    title->setAlignment(Qt::AlignCenter);
    auto* figure = new QLabel(parent);
    figure->setObjectName(QString::fromLatin1(name));
    figure->setAlignment(Qt::AlignCenter);
    figure->setFont(DrillFont(parent->font(), scale, true, 24));
    figure->setAutoFillBackground(true);
    figure->setFrameShape(QFrame::Panel);
    figure->setFrameShadow(QFrame::Sunken);
    figure->setMinimumSize(ScaledPx(scale, 120), ScaledPx(scale, 52));
    QPalette colours = figure->palette();
    colours.setColor(QPalette::Window, QColor(0, 96, 0));
    colours.setColor(QPalette::WindowText, QColor(255, 255, 0));
    figure->setPalette(colours);
    grid->addWidget(title, 0, column);
    grid->addWidget(figure, 1, column);
    return figure;
}

} // namespace

TrueCountDrillWindow::TrueCountDrillWindow(int decks, TrueCountResolution resolution, TrueCountRounding rounding,
                                           double scale, ProgressWriter* progress,
                                           QWidget* parent)
    : DrillWindow(progress, parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      drill_(decks, resolution, rounding, QRandomGenerator::global()->generate64())
{
    NeverMinimised::Keep(this);
    setObjectName(QStringLiteral("frmTrueCount"));
    setWindowTitle(kCaption);
    setAttribute(Qt::WA_DeleteOnClose);
    scale = std::max(scale, 1.0);
    setFont(DrillFont(font(), scale, false));

    rules_ = new QLabel(this);
    rules_->setObjectName(QStringLiteral("lblRules"));
    rules_->setWordWrap(true);

    auto* figures = new QGridLayout;
    count_ = Figure(tr("Running count"), "lblRunningCount", scale, this, figures, 0);
    decks_ = Figure(tr("Decks left"), "lblDecksLeft", scale, this, figures, 1);

    question_ = new QLabel(this);
    question_->setObjectName(QStringLiteral("lblQuestion"));
    question_->setFont(DrillFont(font(), scale, true));
    question_->setWordWrap(true);
    answerBox_ = new QSpinBox(this);
    answerBox_->setObjectName(QStringLiteral("txtTrueCount"));
    answerBox_->setAccessibleName(tr("True count"));
    answerBox_->setRange(-99, 99);
    answerBox_->setAlignment(Qt::AlignRight);
    answerBox_->setMinimumWidth(ScaledPx(scale, 70));
    answer_ = new QPushButton(tr("&Answer"), this);
    answer_->setObjectName(QStringLiteral("cmdAnswer"));

    verdict_ = new QLabel(this);
    verdict_->setObjectName(QStringLiteral("lblVerdict"));
    verdict_->setFont(DrillFont(font(), scale, true));
    working_ = new QLabel(this);
    working_->setObjectName(QStringLiteral("lblWorking"));
    time_ = new QLabel(this);
    time_->setObjectName(QStringLiteral("lblTime"));
    score_ = new QLabel(this);
    score_->setObjectName(QStringLiteral("lblScore"));

    next_ = new QPushButton(tr("&Next"), this);
    next_->setObjectName(QStringLiteral("cmdNext"));
    exit_ = new QPushButton(tr("E&xit"), this);
    exit_->setObjectName(QStringLiteral("cmdExit"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rules_);
    layout->addLayout(figures);
    layout->addSpacing(ScaledPx(scale, 4));
    auto* answerRow = new QHBoxLayout;
    answerRow->addWidget(question_, 1);
    answerRow->addWidget(answerBox_);
    answerRow->addWidget(answer_);
    layout->addLayout(answerRow);
    layout->addSpacing(ScaledPx(scale, 4));
    layout->addWidget(verdict_);
    layout->addWidget(working_);
    layout->addWidget(time_);
    layout->addWidget(score_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(next_);
    buttons->addStretch();
    buttons->addWidget(exit_);
    layout->addLayout(buttons);
    setMinimumWidth(ScaledPx(scale, 330));

    rules_->setText(tr("A shoe of %1, decks left to the %2, the true count %3.")
                        .arg(FromStd(DecksText(2 * drill_.decks())))
                        .arg(resolution == TrueCountResolution::FullDeck ? tr("whole deck") : tr("half deck"))
                        .arg(RoundingName(rounding)));

    connect(answer_, &QPushButton::clicked, this, &TrueCountDrillWindow::Answer);
    connect(next_, &QPushButton::clicked, this, &TrueCountDrillWindow::Next);
    connect(exit_, &QPushButton::clicked, this, &DrillWindow::Exit);
    ShowQuestion();
}

QString TrueCountDrillWindow::countText() const { return count_->text(); }
QString TrueCountDrillWindow::decksText() const { return decks_->text(); }
QString TrueCountDrillWindow::rulesText() const { return rules_->text(); }
QString TrueCountDrillWindow::questionText() const { return question_->text(); }
QString TrueCountDrillWindow::verdictText() const { return verdict_->text(); }
QString TrueCountDrillWindow::timeText() const { return time_->text(); }
QString TrueCountDrillWindow::scoreText() const { return score_->text(); }

void TrueCountDrillWindow::ShowQuestion()
{
    count_->setText(FromStd(SignedCountText(drill_.runningCount())));
    decks_->setText(Translated(Text::DecimalNumber(HalfDecksText(drill_.halfDecksLeft()))));
    question_->setText(
        tr("Question %1 of %2: the true count?").arg(drill_.questionNumber()).arg(drill_.questions()));
    verdict_->clear();
    working_->clear();
    time_->clear();
    answerBox_->setValue(0);
    clock_.start();
    Sync();
    answerBox_->setFocus(Qt::OtherFocusReason);
    answerBox_->selectAll();
}

void TrueCountDrillWindow::Sync()
{
    const bool asking = drill_.state() == QuestionDrillState::Asking;
    answer_->setEnabled(asking);
    answerBox_->setEnabled(asking);
    answer_->setDefault(asking);
    next_->setEnabled(!asking);
    next_->setDefault(!asking);
    next_->setText(drill_.state() == QuestionDrillState::Finished ? tr("&Again") : tr("&Next"));
    score_->setText(FromStd(ScoreText(drill_.score())));
}

void TrueCountDrillWindow::Answer()
{
    const int given = answerBox_->value();
    const auto verdict = drill_.Answer(given, clock_.elapsed());
    if (!verdict) {
        return;
    }
    const QString expected = FromStd(SignedCountText(verdict->expected));
    verdict_->setStyleSheet(verdict->right ? QStringLiteral("color: #006400") : QStringLiteral("color: #b00000"));
    verdict_->setText(verdict->right ? tr("Right: %1.").arg(expected)
                                     : tr("Wrong: %1, not %2.").arg(expected, FromStd(SignedCountText(given))));
    working_->setText(Translated(
        TrueCountWorking(drill_.runningCount(), drill_.halfDecksLeft(), drill_.rounding(), verdict->expected)));
    time_->setText(tr("Time: %1").arg(FromStd(SecondsText(verdict->ms))));
    if (drill_.state() == QuestionDrillState::Finished) {
        question_->setText(tr("Session over: %1 of %2 right.").arg(drill_.score().right).arg(drill_.questions()));
    }
    Sync();
    next_->setFocus(Qt::OtherFocusReason);
    const TrueCountAnswer answer{drill_.runningCount(), drill_.decksLeft(), verdict->expected, given, verdict->ms};
    Record(answer);
    emit answered(answer);
}

void TrueCountDrillWindow::Next()
{
    if (GoOn(drill_)) {
        ShowQuestion();
    }
}

bool TrueCountDrillWindow::SetQuestion(int runningCount, int halfDecksLeft)
{
    if (!drill_.SetQuestion(runningCount, halfDecksLeft)) {
        return false;
    }
    count_->setText(FromStd(SignedCountText(drill_.runningCount())));
    decks_->setText(Translated(Text::DecimalNumber(HalfDecksText(drill_.halfDecksLeft()))));
    clock_.start();
    return true;
}

void TrueCountDrillWindow::PlaceOver(const QWidget& table)
{
    adjustSize();
    move(table.frameGeometry().center() - rect().center());
}

} // namespace kelvane

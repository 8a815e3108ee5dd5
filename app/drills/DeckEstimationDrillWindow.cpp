#include "drills/DeckEstimationDrillWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>

#include <algorithm>

#include "drills/DrillScale.h"
#include "drills/TrayPicture.h"
#include "rules/TrueCount.h"
#include "table/NeverMinimised.h"
#include "text/CoreText.h"

namespace kelvane {

namespace {

const QString kCaption = QStringLiteral("Deck Estimation");

QString FromStd(const std::string& text) { return QString::fromStdString(text); }
QString FromStd(const Text& text) { return Translated(text); }

} // namespace

DeckEstimationDrillWindow::DeckEstimationDrillWindow(int decks, double scale, ProgressWriter* progress, QWidget* parent)
    : DrillWindow(progress, parent,
                  Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      drill_(decks, QRandomGenerator::global()->generate64())
{
    NeverMinimised::Keep(this);
    setObjectName(QStringLiteral("frmDeckEstimation"));
    setWindowTitle(kCaption);
    setAttribute(Qt::WA_DeleteOnClose);
    scale = std::max(scale, 1.0);
    setFont(DrillFont(font(), scale, false));

    tray_ = new TrayPicture(this);
    tray_->setObjectName(QStringLiteral("picTray"));
    tray_->setMinimumSize(Scaled(scale, 0, 0, 3 * 136, 3 * 90).size());

    shoe_ = new QLabel(tr("Shoe of"), this);
    decksBox_ = new QComboBox(this);
    decksBox_->setObjectName(QStringLiteral("cboDecks"));
    for (int n = 1; n <= 8; ++n) {
        decksBox_->addItem(tr("%n deck(s)", nullptr, n), n);
    }
    shoe_->setBuddy(decksBox_);

    question_ = new QLabel(this);
    question_->setObjectName(QStringLiteral("lblQuestion"));
    question_->setFont(DrillFont(font(), scale, true));
    question_->setWordWrap(true);

    answerBox_ = new QDoubleSpinBox(this);
    answerBox_->setObjectName(QStringLiteral("txtDecksLeft"));
    answerBox_->setAccessibleName(tr("Decks left in the shoe"));
    answerBox_->setDecimals(1);
    answerBox_->setSingleStep(0.5);
    answerBox_->setSuffix(tr(" decks"));
    answerBox_->setAlignment(Qt::AlignRight);
    answer_ = new QPushButton(tr("&Answer"), this);
    answer_->setObjectName(QStringLiteral("cmdAnswer"));

    verdict_ = new QLabel(this);
    verdict_->setObjectName(QStringLiteral("lblVerdict"));
    verdict_->setFont(DrillFont(font(), scale, true));
    verdict_->setWordWrap(true);
    time_ = new QLabel(this);
    time_->setObjectName(QStringLiteral("lblTime"));
    score_ = new QLabel(this);
    score_->setObjectName(QStringLiteral("lblScore"));
    score_->setWordWrap(true);

    marks_ = new QCheckBox(tr("Deck &marks beside the tray"), this);
    marks_->setObjectName(QStringLiteral("chkMarks"));
    next_ = new QPushButton(tr("&Next"), this);
    next_->setObjectName(QStringLiteral("cmdNext"));
    exit_ = new QPushButton(tr("E&xit"), this);
    exit_->setObjectName(QStringLiteral("cmdExit"));

    auto* side = new QVBoxLayout;
    auto* shoeRow = new QHBoxLayout;
    shoeRow->addWidget(shoe_);
    shoeRow->addWidget(decksBox_);
    shoeRow->addStretch();
    side->addLayout(shoeRow);
    side->addSpacing(ScaledPx(scale, 6));
    side->addWidget(question_);
    auto* answerRow = new QHBoxLayout;
    answerRow->addWidget(answerBox_, 1);
    answerRow->addWidget(answer_);
    side->addLayout(answerRow);
    side->addSpacing(ScaledPx(scale, 6));
    side->addWidget(verdict_);
    side->addWidget(time_);
    side->addWidget(score_);
    side->addStretch();
    side->addWidget(marks_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(next_);
    buttons->addStretch();
    buttons->addWidget(exit_);
    side->addLayout(buttons);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(tray_, 3);
    layout->addLayout(side, 2);

    connect(answer_, &QPushButton::clicked, this, &DeckEstimationDrillWindow::Answer);
    connect(next_, &QPushButton::clicked, this, &DeckEstimationDrillWindow::Next);
    connect(exit_, &QPushButton::clicked, this, &DrillWindow::Exit);
    connect(marks_, &QCheckBox::toggled, this, [this](bool shown) {
        tray_->SetMarksShown(shown);
        // The answer box keeps the keyboard while a question waits.
        if (drill_.state() == QuestionDrillState::Asking) {
            answerBox_->setFocus(Qt::OtherFocusReason);
        }
    });
    connect(decksBox_, &QComboBox::activated, this,
            [this](int index) { ChooseDecks(decksBox_->itemData(index).toInt()); });

    // A width that keeps the longest verdict on two lines.
    question_->setMinimumWidth(ScaledPx(scale, 230));
    ShowQuestion();
}

QString DeckEstimationDrillWindow::questionText() const { return question_->text(); }
QString DeckEstimationDrillWindow::verdictText() const { return verdict_->text(); }
QString DeckEstimationDrillWindow::timeText() const { return time_->text(); }
QString DeckEstimationDrillWindow::scoreText() const { return score_->text(); }

void DeckEstimationDrillWindow::ShowQuestion()
{
    const int decks = drill_.decks();
    decksBox_->setCurrentIndex(decks - 1);
    tray_->SetTray(drill_.cardsInTray(), decks);
    question_->setText(tr("Question %1 of %2: how many decks are left in the shoe?")
                           .arg(drill_.questionNumber())
                           .arg(drill_.questions()));
    answerBox_->setRange(0.5, decks);
    verdict_->clear();
    time_->clear();
    clock_.start();
    Sync();
    answerBox_->setFocus(Qt::OtherFocusReason);
    answerBox_->selectAll();
}

void DeckEstimationDrillWindow::Sync()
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

void DeckEstimationDrillWindow::Answer()
{
    const int given = static_cast<int>(std::lround(answerBox_->value() * 2));
    const auto verdict = drill_.Answer(given, clock_.elapsed());
    if (!verdict) {
        return;
    }
    const QString actual = FromStd(DecksText(verdict->expectedHalfDecks));
    verdict_->setStyleSheet(verdict->right ? QStringLiteral("color: #006400") : QStringLiteral("color: #b00000"));
    verdict_->setText(verdict->right ? tr("Right: %1 left.").arg(actual)
                                     : tr("Wrong: %1 left, not %2.").arg(actual, Translated(Text::DecimalNumber(HalfDecksText(given)))));
    time_->setText(tr("Time: %1 (%2 cards in the tray)")
                       .arg(FromStd(SecondsText(verdict->ms)))
                       .arg(drill_.cardsInTray()));
    if (drill_.state() == QuestionDrillState::Finished) {
        question_->setText(tr("Session over: %1 of %2 right.").arg(drill_.score().right).arg(drill_.questions()));
    }
    Sync();
    next_->setFocus(Qt::OtherFocusReason);
    const EstimationAnswer answer{drill_.cardsInTray(), drill_.decks(), given / 2.0, drill_.decksLeft(), verdict->ms};
    Record(answer);
    emit answered(answer);
}

void DeckEstimationDrillWindow::Next()
{
    if (GoOn(drill_)) {
        ShowQuestion();
    }
}

void DeckEstimationDrillWindow::ChooseDecks(int decks)
{
    if (decks == drill_.decks()) {
        return;
    }
    drill_.SetDecks(decks);
    ShowQuestion();
}

bool DeckEstimationDrillWindow::SetQuestion(int cardsInTray)
{
    if (!drill_.SetQuestion(cardsInTray)) {
        return false;
    }
    tray_->SetTray(drill_.cardsInTray(), drill_.decks());
    clock_.start();
    return true;
}

void DeckEstimationDrillWindow::PlaceOver(const QWidget& table)
{
    adjustSize();
    move(table.frameGeometry().center() - rect().center());
}

} // namespace kelvane

#include "drills/DeviationDrillWindow.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

#include "drills/DrillScale.h"
#include "drills/QuestionDrill.h"
#include "progress/HistoryRead.h"
#include "table/NeverMinimised.h"
#include "text/CoreText.h"

namespace kelvane {

namespace {

const QString kCaption = QStringLiteral("Deviations Drill");

// The answers in the order of their buttons.
constexpr char kLetters[] = {'H', 'S', 'D', 'P', 'R', 'I', 'N'};

QString CardText(int value)
{
    return value == 11 ? QObject::tr("A") : QString::number(value);
}

// A figure in large type on a sunken panel in the palette's colours for
// text, its caption above it; two figures a row, so that the window keeps
// within a small screen at a large font.
QLabel* Figure(QLabel* title, const char* name, double scale, QWidget* parent, QGridLayout* grid, int row,
               int column)
{
    title->setAlignment(Qt::AlignCenter);
    auto* figure = new QLabel(parent);
    figure->setObjectName(QString::fromLatin1(name));
    figure->setAlignment(Qt::AlignCenter);
    figure->setFont(DrillFont(parent->font(), scale, true, 18));
    figure->setAutoFillBackground(true);
    figure->setBackgroundRole(QPalette::Base);
    figure->setForegroundRole(QPalette::Text);
    figure->setFrameShape(QFrame::Panel);
    figure->setFrameShadow(QFrame::Sunken);
    figure->setMinimumWidth(ScaledPx(scale, 110)); // as tall as its text needs
    figure->setTextInteractionFlags(Qt::NoTextInteraction);
    title->setBuddy(figure);
    grid->addWidget(title, 2 * row, column);
    grid->addWidget(figure, 2 * row + 1, column);
    return figure;
}

} // namespace

DeviationDrillWindow::DeviationDrillWindow(DeviationDrillRules rules, double scale, ProgressWriter* progress,
                                           QWidget* parent)
    : DrillWindow(progress, parent,
                  Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      drill_(std::move(rules), QRandomGenerator::global()->generate64())
{
    NeverMinimised::Keep(this);
    setObjectName(QStringLiteral("frmDeviations"));
    setWindowTitle(kCaption);
    setAttribute(Qt::WA_DeleteOnClose);
    scale = std::max(scale, 1.0);
    setFont(DrillFont(font(), scale, false));

    all_ = new QRadioButton(tr("&All deviations"), this);
    all_->setObjectName(QStringLiteral("optAll"));
    all_->setChecked(true);
    missed_ = new QRadioButton(tr("The ones I &miss"), this);
    missed_->setObjectName(QStringLiteral("optMissed"));
    auto* choice = new QButtonGroup(this);
    choice->addButton(all_);
    choice->addButton(missed_);
    shown_ = new QComboBox(this);
    shown_->setObjectName(QStringLiteral("cboCountShown"));
    shown_->addItem(tr("True count"));
    shown_->addItem(tr("Running count and decks left"));
    shown_->setAccessibleName(tr("Count shown"));
    auto* shownLabel = new QLabel(tr("&Count shown:"), this);
    shownLabel->setBuddy(shown_);
    // An unbalanced count is compared as it runs: nothing to turn.
    shown_->setEnabled(drill_.rules().balanced);

    auto* figures = new QGridLayout;
    figures->setVerticalSpacing(ScaledPx(scale, 4));
    hand_ = Figure(new QLabel(tr("Your hand"), this), "lblHand", scale, this, figures, 0, 0);
    dealer_ = Figure(new QLabel(tr("Dealer shows"), this), "lblDealer", scale, this, figures, 0, 1);
    countCaption_ = new QLabel(this);
    count_ = Figure(countCaption_, "lblCount", scale, this, figures, 1, 0);
    decksCaption_ = new QLabel(tr("Decks left"), this);
    decks_ = Figure(decksCaption_, "lblDecksLeft", scale, this, figures, 1, 1);

    question_ = new QLabel(this);
    question_->setObjectName(QStringLiteral("lblQuestion"));
    question_->setFont(DrillFont(font(), scale, true));
    question_->setWordWrap(true);

    const QString texts[] = {tr("&Hit"),       tr("&Stand"),  tr("&Double"), tr("S&plit"),
                             tr("Su&rrender"), tr("&Insure"), tr("&No insurance")};
    auto* answerRow = new QHBoxLayout;
    for (std::size_t i = 0; i < std::size(kLetters); ++i) {
        const char letter = kLetters[i];
        auto* button = new QPushButton(texts[i], this);
        button->setObjectName(QStringLiteral("cmdAnswer") + QChar::fromLatin1(letter));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, letter] { Answer(letter); });
        answers_.insert(letter, button);
        answerRow->addWidget(button);
    }
    answerRow->addStretch();

    verdict_ = new QLabel(this);
    verdict_->setObjectName(QStringLiteral("lblVerdict"));
    verdict_->setFont(DrillFont(font(), scale, true));
    verdict_->setWordWrap(true);
    time_ = new QLabel(this);
    time_->setObjectName(QStringLiteral("lblTime"));
    score_ = new QLabel(this);
    score_->setObjectName(QStringLiteral("lblScore"));

    next_ = new QPushButton(tr("Nex&t"), this);
    next_->setObjectName(QStringLiteral("cmdNext"));
    exit_ = new QPushButton(tr("E&xit"), this);
    exit_->setObjectName(QStringLiteral("cmdExit"));
    exit_->setAutoDefault(false);

    // How the running count turns into the true count, as the table's options set it.
    auto* rulesLine = new QLabel(this);
    rulesLine->setObjectName(QStringLiteral("lblRules"));
    rulesLine->setWordWrap(true);
    const DeviationDrillRules& set = drill_.rules();
    QString rounding = QObject::tr("rounded to the nearest, halves away from zero");
    if (set.rounding == TrueCountRounding::Floor) {
        rounding = QObject::tr("rounded down");
    } else if (set.rounding == TrueCountRounding::Truncate) {
        rounding = QObject::tr("truncated towards zero");
    }
    rulesLine->setText(set.balanced ? (set.resolution == TrueCountResolution::FullDeck
                                       ? tr("The true count: decks left to the whole deck, %1.").arg(rounding)
                                       : tr("The true count: decks left to the half deck, %1.").arg(rounding))
                                : tr("An unbalanced count: the indexes are running counts."));

    auto* layout = new QVBoxLayout(this);
    // Never smaller than its parts need, a wrapped verdict included.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    layout->addWidget(rulesLine);
    auto* choices = new QHBoxLayout;
    choices->addWidget(all_);
    choices->addWidget(missed_);
    choices->addStretch();
    layout->addLayout(choices);
    auto* shownRow = new QHBoxLayout;
    shownRow->addWidget(shownLabel);
    shownRow->addWidget(shown_);
    shownRow->addStretch();
    layout->addLayout(shownRow);
    layout->addLayout(figures);
    layout->addWidget(question_);
    layout->addLayout(answerRow);
    layout->addWidget(verdict_);
    layout->addWidget(time_);
    layout->addWidget(score_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(next_);
    buttons->addStretch();
    buttons->addWidget(exit_);
    layout->addLayout(buttons);
    setMinimumWidth(ScaledPx(scale, 420));

    connect(all_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            ChooseAll();
        }
    });
    connect(missed_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            ChooseMissed();
        }
    });
    connect(shown_, &QComboBox::currentIndexChanged, this, [this](int index) {
        drill_.ShowRunningCount(index == 1);
        ShowQuestion();
    });
    connect(next_, &QPushButton::clicked, this, &DeviationDrillWindow::Next);
    connect(exit_, &QPushButton::clicked, this, &DrillWindow::Exit);
    TakeTableKeys();
    ShowQuestion();
}

QString DeviationDrillWindow::handText() const { return hand_->text(); }
QString DeviationDrillWindow::dealerText() const { return dealer_->text(); }
QString DeviationDrillWindow::countText() const { return count_->text(); }
QString DeviationDrillWindow::decksText() const { return decks_->isVisible() ? decks_->text() : QString(); }
QString DeviationDrillWindow::questionText() const { return question_->text(); }
QString DeviationDrillWindow::verdictText() const { return verdict_->text(); }
QString DeviationDrillWindow::timeText() const { return time_->text(); }
QString DeviationDrillWindow::scoreText() const { return score_->text(); }

void DeviationDrillWindow::ChooseAll()
{
    ++reads_; // a read of the ones missed still under way answers nothing
    readingMissed_ = false;
    drill_.Choose(DeviationChoice::All);
    ShowQuestion();
}

void DeviationDrillWindow::ChooseMissed()
{
    ProgressWriter* progress = this->progress();
    if (progress == nullptr) {
        historyKept_ = false;
        drill_.Choose(DeviationChoice::Missed, {});
        ShowQuestion();
        return;
    }
    // Read on the history's thread; the window shows the questions when
    // they come.
    const int read = ++reads_;
    readingMissed_ = true;
    ShowQuestion();
    ReadHistory<std::pair<bool, std::vector<Situation>>>(
        *progress, this,
        [](const ProgressStore& store) { return std::make_pair(store.available(), store.DueSituations()); },
        [this, read](std::pair<bool, std::vector<Situation>> due) {
            if (read != reads_ || leaving()) {
                return;
            }
            readingMissed_ = false;
            historyKept_ = due.first;
            std::vector<MissedCell> cells;
            for (const Situation& situation : due.second) {
                cells.push_back(MissedCell{situation.row, situation.dealerUp});
            }
            drill_.Choose(DeviationChoice::Missed, std::move(cells));
            ShowQuestion();
        });
}

void DeviationDrillWindow::ShowQuestion()
{
    verdict_->clear();
    time_->clear();
    const DeviationQuestion& q = drill_.question();
    const bool asking = !readingMissed_ && drill_.HasQuestions();
    if (asking) {
        hand_->setText(CardText(q.card1) + QStringLiteral("  ") + CardText(q.card2));
        dealer_->setText(CardText(q.target.upCard));
        const bool running = q.shownRunning;
        countCaption_->setText(running ? tr("Running count") : tr("True count"));
        count_->setText(QString::fromStdString(SignedCountText(running ? q.runningCount : q.count)));
        // The decks left when the count is to be turned into a true count.
        const bool turn = running && drill_.rules().balanced;
        decksCaption_->setVisible(turn);
        decks_->setVisible(turn);
        decks_->setText(turn ? Translated(Text::DecimalNumber(HalfDecksText(q.halfDecksLeft))) : QString());
        question_->setText(q.target.insurance
                               ? tr("Question %1 of %2: insurance?").arg(drill_.questionNumber()).arg(drill_.questions())
                               : tr("Question %1 of %2: your play?").arg(drill_.questionNumber()).arg(drill_.questions()));
    } else {
        for (QLabel* figure : {hand_, dealer_, count_, decks_}) {
            figure->clear();
        }
        countCaption_->setText(tr("True count"));
        if (readingMissed_) {
            question_->setText(tr("Reading the deviations you missed..."));
        } else if (drill_.choice() == DeviationChoice::Missed) {
            question_->setText(historyKept_
                                   ? tr("No missed deviations are due. They come back in a later table session.")
                                   : tr("No history is kept, so no missed deviations are due."));
        } else {
            question_->setText(tr("The strategy has no deviations to drill."));
        }
    }
    hand_->setAccessibleName(tr("Your hand: %1").arg(hand_->text()));
    dealer_->setAccessibleName(tr("Dealer shows: %1").arg(dealer_->text()));
    count_->setAccessibleName(countCaption_->text() + QStringLiteral(": ") + count_->text());
    decks_->setAccessibleName(tr("Decks left: %1").arg(decks_->text()));
    clock_.start();
    Sync();
}

void DeviationDrillWindow::Sync()
{
    const bool asking =
        !readingMissed_ && drill_.HasQuestions() && drill_.state() == QuestionDrillState::Asking;
    const bool insurance = drill_.question().target.insurance;
    const bool surrender = drill_.rules().surrender != SurrenderRule::None;
    for (auto it = answers_.cbegin(); it != answers_.cend(); ++it) {
        const char letter = it.key();
        const bool insuranceAnswer = letter == 'I' || letter == 'N';
        it.value()->setVisible(insurance == insuranceAnswer && (letter != 'R' || surrender));
        it.value()->setEnabled(asking);
    }
    const bool judged = drill_.HasQuestions() && drill_.state() != QuestionDrillState::Asking;
    next_->setEnabled(judged);
    next_->setDefault(judged);
    next_->setText(drill_.state() == QuestionDrillState::Finished ? tr("A&gain") : tr("Nex&t"));
    score_->setText(Translated(ScoreText(drill_.score())));
    if (judged) {
        next_->setFocus(Qt::OtherFocusReason);
    } else if (asking) {
        answers_.value(insurance ? 'I' : 'H')->setFocus(Qt::OtherFocusReason);
    }
}

void DeviationDrillWindow::Answer(char letter)
{
    if (readingMissed_) {
        return;
    }
    const auto verdict = drill_.Answer(letter, clock_.elapsed());
    if (!verdict) {
        return;
    }
    const DeviationJudgement& judgement = verdict->judgement;
    verdict_->setText(
        Translated(Text(verdict->right ? Message::VerdictRightRule : Message::VerdictWrongRule, {judgement.rule})));
    time_->setText(tr("Time: %1").arg(Translated(SecondsText(verdict->ms))));
    if (drill_.state() == QuestionDrillState::Finished) {
        question_->setText(tr("Session over: %1 of %2 right.").arg(drill_.score().right).arg(drill_.questions()));
    }
    Sync();
    const DeviationQuestion& q = drill_.question();
    const MissedCell cell = CellOf(q.target);
    DeviationDrillAnswer answer;
    answer.row = cell.row;
    answer.dealerUp = cell.upCard;
    answer.count = judgement.count;
    if (q.shownRunning) {
        answer.runningCount = q.runningCount;
    }
    answer.decksLeft = q.halfDecksLeft / 2.0;
    answer.answer = judgement.answer;
    answer.given = verdict->given;
    answer.ms = verdict->ms;
    Record(answer);
    emit answered(answer);
}

void DeviationDrillWindow::Next()
{
    if (GoOn(drill_)) {
        ShowQuestion();
    }
}

bool DeviationDrillWindow::SetQuestion(const DeviationQuestion& question)
{
    if (!drill_.SetQuestion(question)) {
        return false;
    }
    ShowQuestion();
    return true;
}

bool DeviationDrillWindow::AnswerKey(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        return false; // the default button's
    }
    if (key < Qt::Key_A || key > Qt::Key_Z) {
        return false;
    }
    const char letter = static_cast<char>('A' + (key - Qt::Key_A));
    if (std::find(std::begin(kLetters), std::end(kLetters), letter) == std::end(kLetters)) {
        return false;
    }
    Answer(letter);
    return true;
}

void DeviationDrillWindow::PlaceOver(const QWidget& table)
{
    // Its whole size where the screen has room (adjustSize would stop at two
    // thirds of it, too little at a large font on a small screen).
    QSize size = sizeHint().expandedTo(minimumSizeHint());
    if (const QScreen* screen = table.screen()) {
        size = size.boundedTo(screen->availableGeometry().size());
    }
    resize(size);
    move(table.frameGeometry().center() - rect().center());
}

} // namespace kelvane

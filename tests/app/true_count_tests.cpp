// The true count in the caption, its options, and the deck-estimation, true
// count and deviations drills over the real table window.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "App.h"
#include "AppTestMain.h"
#include "PortableApp.h"
#include "drills/DeckEstimationDrillWindow.h"
#include "drills/DeviationDrillWindow.h"
#include "drills/TrayPicture.h"
#include "rules/TrueCount.h"
#include "drills/TrueCountDrillWindow.h"
#include "engine/Engine.h"
#include "progress/ProgressStore.h"
#include "strategy/DeviationsFile.h"
#include "progress/ProgressWriter.h"
#include "settings/OptionsDialog.h"
#include "table/MainWindow.h"
#include "table/ScriptPlayer.h"
#include "table/SplashWindow.h"
#include "table/TableView.h"
#include "tutor/BetDialog.h"

using namespace kelvane;

Q_DECLARE_METATYPE(kelvane::EstimationAnswer)
Q_DECLARE_METATYPE(kelvane::TrueCountAnswer)
Q_DECLARE_METATYPE(kelvane::DeviationDrillAnswer)

class TrueCountTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void captionUnchangedWhileTheOptionIsOff();
    void captionShowsTheTrueCountAndFollowsTheTable();
    void optionsDialogSetsTheTrueCount();
    void deckEstimationJudgesScoresAndTimes();
    void trueCountDrillUsesTheOptionsRounding();
    void aSessionEndsAndStartsAgain();
    void deviationsDrillAnswersByKeysAndBringsBackTheMissed();

private:
    MainWindow* window() const { return app_->mainWindow(); }
    GameState& gs() const { return app_->state(); }
    // One human seat, 2 decks, no insurance, the table at full speed, waiting
    // for the first bet.
    void StartHumanGame(int initialCount);
    void SetTrueCountOptions(bool show, int resolution, int rounding);
    bool Settled() const;

    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<App> app_;
};

void TrueCountTest::init()
{
    StartPortableApp(folder_, app_);
    if (QTest::currentTestFailed()) {
        return;
    }
    window()->scriptPlayer()->SetTimeScale(0);
    gs().fixedSeed = true;
    gs().random.Seed(5);
}

void TrueCountTest::cleanup()
{
    app_.reset();
    folder_.reset();
}

bool TrueCountTest::Settled() const
{
    for (int i = 0; i < 300; ++i) {
        if (window()->scriptPlayer()->idle()) {
            return true;
        }
        QTest::qWait(5);
    }
    return window()->scriptPlayer()->idle();
}

void TrueCountTest::StartHumanGame(int initialCount)
{
    gs().settings.seatType = {SeatKind::None, SeatKind::Human, SeatKind::None, SeatKind::None};
    gs().settings.betUnit[1] = 10;
    gs().settings.decks = 2;
    gs().settings.insuranceOffered = 0; // no insurance question to answer
    gs().strategy.initialRunningCount = static_cast<int16_t>(initialCount);
    window()->action("mnuStart")->trigger();
    QTRY_VERIFY(window()->betDialog()->isVisible());
    QVERIFY(Settled());
}

void TrueCountTest::SetTrueCountOptions(bool show, int resolution, int rounding)
{
    bool answered = false;
    QTimer::singleShot(0, [&] {
        auto* options = qobject_cast<OptionsDialog*>(QApplication::activeModalWidget());
        if (options == nullptr) {
            return;
        }
        answered = true;
        options->check(OptionsDialog::TrueCount)->setChecked(show);
        if (show) {
            options->resolutionBox()->setCurrentIndex(resolution);
            options->roundingBox()->setCurrentIndex(rounding);
        }
        QTest::mouseClick(options->okButton(), Qt::LeftButton);
    });
    window()->action("mnuOptions")->trigger();
    QVERIFY(answered);
}

void TrueCountTest::captionUnchangedWhileTheOptionIsOff()
{
    QVERIFY(!gs().trainerOptions.showTrueCount);
    StartHumanGame(-7);
    QCOMPARE(window()->windowTitle(), QString("Kelvane BlackJack   Decks: 2 Count: -7"));
    // A round played to its end: the caption still has no true count.
    QStringList titles;
    connect(window(), &QWidget::windowTitleChanged, this, [&](const QString& title) { titles << title; });
    window()->betDialog()->hide();
    app_->engine().ConfirmBet(10);
    window()->PlayScript();
    QTRY_VERIFY(window()->betDialog()->isVisible() || app_->engine().ActionAllowed(Action::Stand));
    if (!window()->betDialog()->isVisible()) {
        QVERIFY(Settled());
        window()->Act(Action::Stand);
        QTRY_VERIFY(window()->betDialog()->isVisible());
    }
    disconnect(window(), &QWidget::windowTitleChanged, this, nullptr);
    QVERIFY(!titles.isEmpty());
    for (const QString& title : titles) {
        QVERIFY2(title.startsWith("Kelvane BlackJack   Decks: 2 Count: ") && !title.contains("True"), qPrintable(title));
    }
}

void TrueCountTest::captionShowsTheTrueCountAndFollowsTheTable()
{
    StartHumanGame(-7);
    // Half deck, truncate: -7 over the 2 decks of a fresh shoe is -3.5, -3.
    SetTrueCountOptions(true, 1, 1);
    QCOMPARE(window()->windowTitle(), QString("Kelvane BlackJack   Decks: 2 Count: -7  True: -3"));
    // Half deck, floor: -4.
    SetTrueCountOptions(true, 1, 0);
    QCOMPARE(window()->windowTitle(), QString("Kelvane BlackJack   Decks: 2 Count: -7  True: -4"));

    // The count hidden hides its true count too; shown again, it is back.
    window()->ToggleCount();
    QCOMPARE(window()->windowTitle(), QString("Kelvane BlackJack   Decks: 2"));
    window()->ToggleCount();
    QCOMPARE(window()->windowTitle(), QString("Kelvane BlackJack   Decks: 2 Count: -7  True: -4"));

    // Rounds played at a visible pace: every caption is the true count of
    // what the table has painted, never of what the engine has dealt ahead.
    window()->scriptPlayer()->SetTimeScale(0.05);
    QStringList ahead;
    int changes = 0;
    connect(window(), &QWidget::windowTitleChanged, this, [&](const QString& title) {
        ++changes;
        const TableScreen& painted = window()->tableView()->paintedScreen();
        const QString shown = QString::fromStdString(
            CaptionText(painted, true) +
            TrueCountCaptionText(TrueCount(painted.captionCount, painted.captionCardsLeft,
                                           TrueCountResolution::HalfDeck, TrueCountRounding::Floor)));
        if (title != shown) {
            ahead << title + " | painted: " + shown;
        }
    });
    for (int round = 0; round < 6; ++round) {
        QTRY_VERIFY(window()->betDialog()->isVisible());
        window()->betDialog()->hide();
        app_->engine().ConfirmBet(10);
        window()->PlayScript();
        QTRY_VERIFY_WITH_TIMEOUT(window()->betDialog()->isVisible() || app_->engine().ActionAllowed(Action::Stand), 10000);
        if (!window()->betDialog()->isVisible()) {
            QTRY_VERIFY(Settled());
            window()->Act(Action::Stand);
        }
    }
    QTRY_VERIFY_WITH_TIMEOUT(window()->betDialog()->isVisible(), 10000);
    QVERIFY(Settled());
    disconnect(window(), &QWidget::windowTitleChanged, this, nullptr);
    QVERIFY2(ahead.isEmpty(), qPrintable(ahead.join('\n')));
    QVERIFY(changes >= 6);

    // Between rounds the table has caught up: the caption is the true count
    // of the shoe as it stands.
    const int cardsLeft = gs().shoeSize - gs().nextCard + 1;
    QVERIFY(cardsLeft < 104);
    QCOMPARE(window()->tableView()->paintedScreen().captionCardsLeft, cardsLeft);
    const int trueCount =
        TrueCount(gs().runningCount, cardsLeft, TrueCountResolution::HalfDeck, TrueCountRounding::Floor);
    QCOMPARE(window()->windowTitle(),
             QString("Kelvane BlackJack   Decks: 2 Count: %1  True: %2%3")
                 .arg(gs().runningCount)
                 .arg(trueCount > 0 ? "+" : "")
                 .arg(trueCount));

    // Off again: the caption is exactly as it was before the option.
    SetTrueCountOptions(false, 0, 0);
    QCOMPARE(window()->windowTitle(), QString("Kelvane BlackJack   Decks: 2 Count: %1").arg(gs().runningCount));
}

void TrueCountTest::optionsDialogSetsTheTrueCount()
{
    bool checked = false;
    QTimer::singleShot(0, [&] {
        auto* options = qobject_cast<OptionsDialog*>(QApplication::activeModalWidget());
        if (options == nullptr) {
            return;
        }
        checked = true;
        QCheckBox* box = options->check(OptionsDialog::TrueCount);
        QCOMPARE(box->text(), QString("Show True Count"));
        QVERIFY(!box->isChecked());
        // The choices are out of use until the box is ticked.
        QVERIFY(!options->resolutionBox()->isEnabled());
        QVERIFY(!options->roundingBox()->isEnabled());
        QCOMPARE(options->resolutionBox()->currentText(), QString("Half Deck"));
        QCOMPARE(options->roundingBox()->currentText(), QString("Floor"));
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(options->resolutionBox()->isEnabled());
        QVERIFY(options->roundingBox()->isEnabled());
        options->resolutionBox()->setCurrentIndex(0);
        options->roundingBox()->setCurrentIndex(2);
        QCOMPARE(options->roundingBox()->currentText(), QString("Nearest"));
        QTest::mouseClick(options->okButton(), Qt::LeftButton);
    });
    window()->action("mnuOptions")->trigger();
    QVERIFY(checked);
    QVERIFY(gs().trainerOptions.showTrueCount);
    QCOMPARE(gs().trainerOptions.trueCountResolution, TrueCountResolution::FullDeck);
    QCOMPARE(gs().trainerOptions.trueCountRounding, TrueCountRounding::Nearest);
    QVERIFY2(gs().trainerOptions.showHandTotals, "the other trainer option stays");

    // Opened again, the dialog shows what is set.
    bool again = false;
    QTimer::singleShot(0, [&] {
        auto* options = qobject_cast<OptionsDialog*>(QApplication::activeModalWidget());
        if (options == nullptr) {
            return;
        }
        again = true;
        QVERIFY(options->check(OptionsDialog::TrueCount)->isChecked());
        QVERIFY(options->roundingBox()->isEnabled());
        QCOMPARE(options->resolutionBox()->currentText(), QString("Full Deck"));
        QCOMPARE(options->roundingBox()->currentText(), QString("Nearest"));
        QTest::mouseClick(options->okButton(), Qt::LeftButton);
    });
    window()->action("mnuOptions")->trigger();
    QVERIFY(again);
    QCOMPARE(gs().trainerOptions.trueCountRounding, TrueCountRounding::Nearest);
}

void TrueCountTest::deckEstimationJudgesScoresAndTimes()
{
    gs().settings.decks = 6;
    window()->action("mnuEstimation")->trigger();
    auto* drill = qobject_cast<DeckEstimationDrillWindow*>(window()->drillWindow());
    QVERIFY(drill != nullptr);
    QVERIFY(drill->isVisible());
    QVERIFY2(!window()->menuBar()->isEnabled(), "the table's menus wait for the drill");
    QCOMPARE(drill->drill().decks(), 6);
    QCOMPARE(drill->decksBox()->currentText(), QString("6 decks"));
    QSignalSpy answers(drill, &DeckEstimationDrillWindow::answered);

    // Two decks in the tray: four left. The answer comes 80 ms after the tray.
    QVERIFY(drill->SetQuestion(104));
    QCOMPARE(drill->tray()->cardsInTray(), 104);
    QCOMPARE(drill->tray()->fill(), 104.0 / 312);
    QVERIFY(!drill->nextButton()->isEnabled());
    QTest::qWait(80);
    drill->answerBox()->setValue(4);
    QTest::mouseClick(drill->answerButton(), Qt::LeftButton);
    QCOMPARE(drill->verdictText(), QString("Right: 4 decks left."));
    QVERIFY2(drill->timeText().startsWith("Time: "), qPrintable(drill->timeText()));
    QCOMPARE(drill->drill().score().answered, 1);
    QCOMPARE(drill->drill().score().right, 1);
    QVERIFY(drill->drill().score().totalMs >= 80);
    QVERIFY2(!drill->answerButton()->isEnabled(), "one answer a question");
    QVERIFY(drill->nextButton()->isEnabled());
    QCOMPARE(answers.count(), 1);
    auto first = answers.at(0).at(0).value<EstimationAnswer>();
    QCOMPARE(first.cardsInTray, 104);
    QCOMPARE(first.decks, 6);
    QCOMPARE(first.answeredDecksLeft, 4.0);
    QCOMPARE(first.decksLeft, 4.0);
    QVERIFY(first.ms >= 80);
    QVERIFY(EstimationRight(first.answeredDecksLeft, first.decksLeft));

    // 39 cards in the tray leave 5.25 decks: to the half deck, 5.5.
    QTest::mouseClick(drill->nextButton(), Qt::LeftButton);
    QVERIFY(drill->questionText().startsWith("Question 2 of 10"));
    QVERIFY(drill->verdictText().isEmpty());
    QVERIFY(drill->SetQuestion(39));
    drill->answerBox()->setValue(5);
    QTest::mouseClick(drill->answerButton(), Qt::LeftButton);
    QCOMPARE(drill->verdictText(), QString("Wrong: 5.5 decks left, not 5."));
    QVERIFY2(drill->scoreText().startsWith("Score: 1 of 2 right (50%), "), qPrintable(drill->scoreText()));
    QCOMPARE(answers.count(), 2);
    const auto second = answers.at(1).at(0).value<EstimationAnswer>();
    QCOMPARE(second.answeredDecksLeft, 5.0);
    QCOMPARE(second.decksLeft, 273.0 / 52);
    QVERIFY(!EstimationRight(second.answeredDecksLeft, second.decksLeft));

    // Both answers are in the progress history, one of them right.
    ProgressWriter* history = window()->progress();
    QVERIFY(history != nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(history->available(), 20000);
    std::vector<AnswerSummary> days;
    history->Query([&days](const ProgressStore& store) { days = store.EstimationByDay(); });
    QCOMPARE(days.size(), std::size_t{1});
    QCOMPARE(days[0].answers, 2);
    QCOMPARE(days[0].right, 1);
    QVERIFY(days[0].averageMs >= 40);

    // The deck marks are there only when asked for.
    QVERIFY(!drill->tray()->marksShown());
    QTest::mouseClick(drill->marksBox(), Qt::LeftButton);
    QVERIFY(drill->tray()->marksShown());

    // Another shoe size starts a new session.
    drill->ChooseDecks(2);
    QCOMPARE(drill->drill().decks(), 2);
    QCOMPARE(drill->drill().score().answered, 0);
    QVERIFY(drill->tray()->cardsInTray() <= 2 * 52 - 13);
    QCOMPARE(drill->answerBox()->maximum(), 2.0);

    drill->close();
    QTRY_VERIFY(window()->drillWindow() == nullptr);
    QVERIFY(window()->menuBar()->isEnabled());
}

void TrueCountTest::trueCountDrillUsesTheOptionsRounding()
{
    struct Case {
        TrueCountRounding rounding;
        int expected; // -7 over 2 decks left
        QString name;
    };
    const Case cases[] = {{TrueCountRounding::Floor, -4, "floor"},
                          {TrueCountRounding::Truncate, -3, "truncate"},
                          {TrueCountRounding::Nearest, -4, "nearest"}};
    for (const Case& c : cases) {
        gs().settings.decks = 6;
        gs().trainerOptions.trueCountResolution = TrueCountResolution::HalfDeck;
        gs().trainerOptions.trueCountRounding = c.rounding;
        window()->action("mnuTrueCount")->trigger();
        auto* drill = qobject_cast<TrueCountDrillWindow*>(window()->drillWindow());
        QVERIFY(drill != nullptr);
        QVERIFY(!window()->menuBar()->isEnabled());
        QCOMPARE(drill->drill().rounding(), c.rounding);
        QSignalSpy answers(drill, &TrueCountDrillWindow::answered);

        QVERIFY(drill->SetQuestion(-7, 4));
        QCOMPARE(drill->countText(), QString("-7"));
        QCOMPARE(drill->decksText(), QString("2"));
        QTest::qWait(50);
        // Wrong first: the answer one above.
        drill->answerBox()->setValue(c.expected + 1);
        QTest::mouseClick(drill->answerButton(), Qt::LeftButton);
        QCOMPARE(drill->verdictText(), QString("Wrong: %1, not %2.").arg(c.expected).arg(c.expected + 1));
        QCOMPARE(drill->findChild<QLabel*>("lblWorking")->text(),
                 QString("-7 / 2 = -3.5, %1: %2").arg(c.name).arg(c.expected));
        QVERIFY(drill->timeText().startsWith("Time: "));
        QCOMPARE(answers.count(), 1);
        const auto wrong = answers.at(0).at(0).value<TrueCountAnswer>();
        QCOMPARE(wrong.runningCount, -7);
        QCOMPARE(wrong.decksLeft, 2.0);
        QCOMPARE(wrong.expected, c.expected);
        QCOMPARE(wrong.answered, c.expected + 1);
        QVERIFY(wrong.ms >= 50);

        // Then right, on a positive count and half decks: 9 / 2.5 = 3.6.
        QTest::mouseClick(drill->nextButton(), Qt::LeftButton);
        QVERIFY(drill->SetQuestion(9, 5));
        QCOMPARE(drill->countText(), QString("+9"));
        QCOMPARE(drill->decksText(), QString("2.5"));
        const int expected = c.rounding == TrueCountRounding::Nearest ? 4 : 3;
        drill->answerBox()->setValue(expected);
        QTest::mouseClick(drill->answerButton(), Qt::LeftButton);
        QCOMPARE(drill->verdictText(), QString("Right: +%1.").arg(expected));
        QVERIFY2(drill->scoreText().startsWith("Score: 1 of 2 right (50%), "), qPrintable(drill->scoreText()));
        QCOMPARE(answers.count(), 2);
        QCOMPARE(answers.at(1).at(0).value<TrueCountAnswer>().answered, expected);

        QTest::keyClick(drill, Qt::Key_Escape);
        QTRY_VERIFY(window()->drillWindow() == nullptr);
        QVERIFY(window()->menuBar()->isEnabled());
    }
    // Every answer is in the progress history: one right of each pair.
    std::vector<AnswerSummary> days;
    window()->progress()->Query([&days](const ProgressStore& store) { days = store.TrueCountByDay(); });
    QCOMPARE(days.size(), std::size_t{1});
    QCOMPARE(days[0].answers, 6);
    QCOMPARE(days[0].right, 3);
}

void TrueCountTest::aSessionEndsAndStartsAgain()
{
    gs().settings.decks = 1;
    gs().trainerOptions.trueCountResolution = TrueCountResolution::FullDeck;
    window()->action("mnuTrueCount")->trigger();
    auto* drill = qobject_cast<TrueCountDrillWindow*>(window()->drillWindow());
    QVERIFY(drill != nullptr);
    // A one-deck shoe at whole-deck resolution always has its one deck left.
    for (int i = 1; i <= 10; ++i) {
        QCOMPARE(drill->decksText(), QString("1"));
        QVERIFY(drill->questionText().startsWith(QString("Question %1 of 10").arg(i)));
        // The key that answers: Return on the answer box.
        drill->answerBox()->setValue(drill->drill().runningCount());
        QTest::keyClick(drill->answerBox(), Qt::Key_Return);
        QCOMPARE(drill->drill().score().answered, i);
        if (i < 10) {
            QCOMPARE(drill->nextButton()->text(), QString("&Next"));
            QTest::mouseClick(drill->nextButton(), Qt::LeftButton);
        }
    }
    QCOMPARE(drill->drill().state(), QuestionDrillState::Finished);
    QCOMPARE(drill->drill().score().right, 10);
    QCOMPARE(drill->questionText(), QString("Session over: 10 of 10 right."));
    QCOMPARE(drill->nextButton()->text(), QString("&Again"));
    QVERIFY(!drill->answerButton()->isEnabled());
    QTest::mouseClick(drill->nextButton(), Qt::LeftButton);
    QCOMPARE(drill->drill().state(), QuestionDrillState::Asking);
    QCOMPARE(drill->drill().score().answered, 0);
    QCOMPARE(drill->scoreText(), QString("Score: none yet"));
    drill->close();
    QTRY_VERIFY(window()->drillWindow() == nullptr);
}

void TrueCountTest::deviationsDrillAnswersByKeysAndBringsBackTheMissed()
{
    gs().deviations = DefaultDeviations(false);
    gs().trainerOptions.surrender = SurrenderRule::None;
    gs().trainerOptions.trueCountRounding = TrueCountRounding::Floor;
    const auto open = [this] {
        window()->action("mnuDeviations")->trigger();
        return qobject_cast<DeviationDrillWindow*>(window()->drillWindow());
    };
    DeviationDrillWindow* drill = open();
    QVERIFY(drill != nullptr);
    QVERIFY(!window()->menuBar()->isEnabled());
    QSignalSpy answers(drill, &DeviationDrillWindow::answered);

    // Nothing missed yet: the ones I miss have nothing to ask.
    drill->missedButton()->click();
    QTRY_VERIFY(!drill->readingMissed());
    QCOMPARE(drill->questionText(),
             QString("No missed deviations are due. They come back in a later table session."));
    QVERIFY(!drill->answerButton('H')->isEnabled());
    QTest::keyClick(drill, Qt::Key_H);
    QCOMPARE(answers.count(), 0);
    drill->allButton()->click();
    QVERIFY(drill->questionText().startsWith("Question 1 of 10"));

    // 16 against 10 at a running count of -1 with 2 decks left: -0.5,
    // floored to -1, below the index. S by its key is wrong.
    DeviationTarget sixteen;
    for (const DeviationTarget& t : DeviationTargets(drill->drill().rules())) {
        if (t.row == 16 && t.upCard == 10 && t.deviation >= 0) {
            sixteen = t;
        }
    }
    DeviationQuestion question{sixteen, 10, 6, 0, true, -1, 4};
    QVERIFY(drill->SetQuestion(question));
    QCOMPARE(drill->handText(), QString("10  6"));
    QCOMPARE(drill->dealerText(), QString("10"));
    QCOMPARE(drill->countText(), QString("-1"));
    QCOMPARE(drill->decksText(), QString("2"));
    QVERIFY(!drill->answerButton('R')->isVisibleTo(drill)); // no surrender in these rules
    QVERIFY(!drill->answerButton('I')->isVisibleTo(drill));
    QTest::keyClick(drill, Qt::Key_S);
    QCOMPARE(drill->verdictText(), QString("Wrong: 16 against 10 hits below a true count of 0"));
    QVERIFY(drill->timeText().startsWith("Time: "));
    QCOMPARE(answers.count(), 1);
    const auto missed = answers.at(0).at(0).value<DeviationDrillAnswer>();
    QCOMPARE(missed.row, 16);
    QCOMPARE(missed.count, -1);
    QCOMPARE(missed.runningCount, std::optional<int>(-1));
    QCOMPARE(missed.answer, 'H');
    QCOMPARE(missed.given, 'S');
    QTest::keyClick(drill, Qt::Key_H); // judged already: nothing
    QCOMPARE(answers.count(), 1);

    // Return goes on; the insurance question with a soft hand, I by its key.
    QTest::keyClick(drill, Qt::Key_Return);
    QVERIFY(drill->questionText().startsWith("Question 2 of 10"));
    DeviationTarget insurance;
    insurance.insurance = true;
    insurance.index = 3;
    QVERIFY(drill->SetQuestion(DeviationQuestion{insurance, 11, 6, 3, false, 0, 2}));
    QVERIFY(drill->questionText().endsWith("insurance?"));
    QVERIFY(drill->answerButton('N')->isVisibleTo(drill));
    QVERIFY(!drill->answerButton('H')->isVisibleTo(drill));
    QTest::keyClick(drill, Qt::Key_I);
    QCOMPARE(drill->verdictText(), QString("Right: Take insurance at a true count of +3 or more"));
    QVERIFY2(drill->scoreText().startsWith("Score: 1 of 2 right (50%), "), qPrintable(drill->scoreText()));
    QTest::keyClick(drill, Qt::Key_Escape);
    QTRY_VERIFY(window()->drillWindow() == nullptr);

    // Both answers are in the history; in the next table session the
    // missed hand comes back among the ones I miss, alone.
    std::vector<AnswerSummary> days;
    window()->progress()->Query([&days](const ProgressStore& store) { days = store.DeviationDrillByDay(); });
    QCOMPARE(days.size(), std::size_t{1});
    QCOMPARE(days[0].answers, 2);
    QCOMPARE(days[0].right, 1);
    window()->action("mnuStart")->trigger();
    drill = open();
    QVERIFY(drill != nullptr);
    drill->missedButton()->click();
    QTRY_VERIFY(!drill->readingMissed());
    QVERIFY(drill->drill().HasQuestions());
    for (const auto& [target, count] : drill->drill().pool()) {
        QCOMPARE(CellOf(target), (MissedCell{16, 10}));
    }
    QCOMPARE(drill->dealerText(), QString("10"));
    QVERIFY(drill->answerButton('H')->isEnabled());
    drill->close();
    QTRY_VERIFY(window()->drillWindow() == nullptr);
}

KELVANE_APP_TEST_MAIN(TrueCountTest)
#include "true_count_tests.moc"

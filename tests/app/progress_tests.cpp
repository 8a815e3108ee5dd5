// The table's recording into the progress history: rounds with their bets,
// decisions and the price of an error, sessions from Start Game to the next
// or the exit, unfinished rounds and computer seats left out, the drills'
// runs and answers, and a history that cannot be read told once.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

#include <sys/stat.h>
#include <fstream>
#include <functional>
#include <memory>

#include "App.h"
#include "AppTestMain.h"
#include "PortableApp.h"
#include "analysis/DecisionAnalyst.h"
#include "drills/CountingDrillWindow.h"
#include "drills/PlayingDrillWindow.h"
#include "engine/Engine.h"
#include "progress/ProgressRecorder.h"
#include "progress/ProgressStore.h"
#include "progress/ProgressWriter.h"
#include "progress/RoundRecording.h"
#include "table/ActionBar.h"
#include "table/MainWindow.h"
#include "table/ScriptPlayer.h"
#include "table/SplashWindow.h"
#include "table/TableView.h"
#include "tutor/BetDialog.h"

using namespace kelvane;

// Each slot starts its own program through StartApp on a fresh temporary data folder, and cleanup
// discards both afterwards, so no history carries over from one slot to the next.
class ProgressTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after every slot, even a failed one: the program is reset before its folder so that
    // nothing is still open in the data folder when the temporary directory is deleted.
    void cleanup();
    void roundsAreRecordedWithTheirBetsDecisionsAndPrices();
    void sessionsRunFromStartGameAndUnfinishedRoundsAreDropped();
    void computerSeatsAreNotRecorded();
    void drillRunsAndAnswersAreRecorded();
    void anUnreadableHistoryIsSetAsideAndToldOnce();
    void aPipeInPlaceOfTheHistoryNeverHoldsTheStart();

private:
    // Starts the program on a portable data folder; prepare may put files
    // there first.
    void StartApp(const std::function<void(const QDir&)>& prepare = {});
    MainWindow* window() const { return app_->mainWindow(); }
    GameState& gs() const { return app_->state(); }
    // The history file, progress.sqlite, lives in this data subfolder, where the tests below plant
    // files before the start and look for set-aside copies afterwards.
    QDir dataDir() const { return QDir(QDir(folder_->path()).filePath("data")); }
    // Bets `units` at the bet dialog once it is up for the human seat.
    bool Bet(int units);
    // Stands until the round ends and the next one asks for a bet.
    bool StandToTheNextBet();
    // Runs read inside the recorder's Query and copies its result out through a reference capture;
    // the tests read value right after Query returns, so they rely on the callback having run by
    // then, and otherwise get the default-constructed T, such as an empty vector.
    template <class T> T Read(const std::function<T(const ProgressStore&)>& read) const
    {
        T value{};
        window()->progress()->Query([&](const ProgressStore& store) { value = read(store); });
        return value;
    }

    // Declared before app_, so that, as in cleanup, the program is destroyed before its folder.
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<App> app_;
};

void ProgressTest::StartApp(const std::function<void(const QDir&)>& prepare)
{
    // StartPortableApp fills both members and records a test failure if the start goes wrong.
    StartPortableApp(folder_, app_, prepare);
    // After a failed start window() may not be usable, so nothing below touches it.
    if (QTest::currentTestFailed()) {
        return;
    }
    window()->scriptPlayer()->SetTimeScale(0);
    // The seed is set on the running state after the start, so the cards dealt by the random
    // source come out the same on every run.
    gs().fixedSeed = true;
    gs().random.Seed(7);
}

void ProgressTest::cleanup()
{
    app_.reset();
    folder_.reset();
}

bool ProgressTest::Bet(int units)
{
    // Polls at most 500 times, 10 ms apart, so it waits about five seconds for the dialog.
    for (int i = 0; i < 500 && !window()->betDialog()->isVisible(); ++i) {
        QTest::qWait(10);
    }
    if (!window()->betDialog()->isVisible()) {
        return false;
    }
    // The amount is typed as a single digit character, so units must be 0 to 9; Bet(3) types '3'
    // and then Return.
    QTest::keyClick(window()->betDialog(), static_cast<char>('0' + units));
    QTest::keyClick(window()->betDialog(), Qt::Key_Return);
    return true;
}

bool ProgressTest::StandToTheNextBet()
{
    // Up to 1000 passes with 5 ms waits: each pass stands wherever Stand is offered, and it
    // succeeds as soon as the next bet is asked for, which marks the end of the round.
    for (int i = 0; i < 1000; ++i) {
        if (window()->betDialog()->isVisible()) {
            return true;
        }
        if (window()->ActionReady(Action::Stand)) {
            window()->Act(Action::Stand);
        }
        QTest::qWait(5);
    }
    return false;
}

void ProgressTest::roundsAreRecordedWithTheirBetsDecisionsAndPrices()
{
    StartApp();
    QVERIFY(window()->progress() != nullptr);
    // Opened on the history's own thread.
    QTRY_VERIFY_WITH_TIMEOUT(window()->progress()->available(), 20000);
    QVERIFY(window()->findChild<QMessageBox*>("progressNotice") == nullptr);
    // Only seat 1 is human, so every recorded round belongs to that one seat.
    gs().settings.seatType = {SeatKind::None, SeatKind::Human, SeatKind::None, SeatKind::None};
    gs().settings.betUnit[1] = 10;
    // Error recording is switched on so that the stand against the advice is priced.
    gs().settings.recordErrors = 1;
    // Judged by the play table alone (the shipped index plays stand on 16
    // against a 9 from a true count of +5).
    gs().deviations = {};
    // 10 and 6 to the player, a 9 up, a King in the hole.
    gs().preparedShoe = {10, 26 + 9, 6, 26 + 13};
    window()->action("mnuStart")->trigger();
    // Read before the bet is placed, because the record keeps the count as it stood at the bet.
    const int countAtBet = gs().runningCount;
    QVERIFY(Bet(1));
    QTRY_VERIFY(window()->ActionReady(Action::Stand));
    const DecisionAnalyst* analyst = window()->analyst();
    QTRY_VERIFY(analyst->values().has_value());
    // Copied before acting, so the later check of the price uses the values shown at this
    // decision.
    const ActionValues values = *analyst->values();
    const int countAtDecision = gs().runningCount;
    const int shoe = gs().shoeSize;
    // Stands where the advice is 'H', making this the one recorded error of the round.
    QTest::keyClick(window(), 's'); // the play table hits 16 against a 9
    // The second round: three units, stood on whatever comes.
    QVERIFY(StandToTheNextBet());
    const int countAtSecondBet = gs().runningCount;
    QVERIFY(Bet(3));
    QVERIFY(StandToTheNextBet());

    const auto rounds = Read<std::vector<RoundRecord>>([](const ProgressStore& s) { return s.Rounds(); });
    QCOMPARE(rounds.size(), size_t{2});
    const RoundRecord& first = rounds[0];
    QCOMPARE(first.hands, 1);
    QCOMPARE(first.bets.size(), size_t{1});
    QCOMPARE(first.bets[0].runningCount, countAtBet);
    QCOMPARE(first.bets[0].advisedUnits, ComputerBetUnits(gs().strategy, countAtBet));
    QCOMPARE(first.bets[0].unitsBet, 1.0);
    QCOMPARE(first.decisions.size(), size_t{1});
    const DecisionRecord& stand = first.decisions[0];
    QCOMPARE(stand.playerCards, (std::vector<int>{10, 6}));
    QCOMPARE(stand.dealerUp, 9);
    QCOMPARE(stand.row, 16);
    QCOMPARE(stand.advice, 'H');
    QCOMPARE(stand.taken, 'S');
    QCOMPARE(stand.runningCount, countAtDecision);
    // Two player cards, the up card and the hole card: 4 cards have left the shoe.
    QCOMPARE(stand.cardsLeft, shoe - 4); // the hole card is dealt too
    QVERIFY(stand.costInBets.has_value());
    // The price is the value of the advised hit minus that of the stand taken, compared within
    // 1e-12 for rounding.
    QVERIFY(std::abs(*stand.costInBets - (values.hit - values.stand)) < 1e-12);
    QCOMPARE(rounds[1].bets.size(), size_t{1});
    QCOMPARE(rounds[1].bets[0].runningCount, countAtSecondBet);
    QCOMPARE(rounds[1].bets[0].unitsBet, 3.0);
    QVERIFY(rounds[1].endedAt >= first.endedAt);

    const auto sessions = Read<std::vector<PeriodSummary>>([](const ProgressStore& s) { return s.Sessions(); });
    QCOMPARE(sessions.size(), size_t{1});
    QCOMPARE(sessions[0].rules, RulesSummary(gs().settings));
    QCOMPARE(sessions[0].strategyFile, gs().settings.strategyFileName);
    QCOMPARE(sessions[0].rounds, 2);
    // At least one, because the second round's stands may also go against the advice.
    QVERIFY(sessions[0].playingErrors >= 1);
    QCOMPARE(sessions[0].bets, 2);
    QVERIFY(sessions[0].costInBets > 0);
    // Stood on 16 against a 9: that situation is in the boxes.
    const auto mistakes = Read<std::vector<MistakeSummary>>([](const ProgressStore& s) { return s.TopMistakes(); });
    QVERIFY(std::any_of(mistakes.begin(), mistakes.end(),
                        [](const MistakeSummary& m) { return m.situation == Situation{16, 9}; }));
}

void ProgressTest::sessionsRunFromStartGameAndUnfinishedRoundsAreDropped()
{
    StartApp();
    gs().settings.seatType = {SeatKind::None, SeatKind::Human, SeatKind::None, SeatKind::None};
    gs().settings.betUnit[1] = 10;
    gs().preparedShoe = {10, 26 + 9, 6, 26 + 13};
    window()->action("mnuStart")->trigger();
    QVERIFY(Bet(2));
    QTRY_VERIFY(window()->ActionReady(Action::Stand));
    // A new game in the middle of the round: the round is not recorded.
    window()->action("mnuStart")->trigger();
    QVERIFY(Bet(1));
    QVERIFY(StandToTheNextBet());
    const auto sessions = Read<std::vector<PeriodSummary>>([](const ProgressStore& s) { return s.Sessions(); });
    QCOMPARE(sessions.size(), size_t{2});
    QCOMPARE(sessions[0].rounds, 0);
    QVERIFY(sessions[0].end >= sessions[0].start && sessions[0].end > 0);
    QCOMPARE(sessions[1].rounds, 1);
    // An end of 0 marks a session that has not been closed yet.
    QCOMPARE(sessions[1].end, int64_t{0}); // still open
    QCOMPARE(sessions[1].bets, 1);

    // A round left for a drill is dropped too.
    QVERIFY(Bet(4));
    window()->action("mnuDrill")->trigger();
    QTRY_VERIFY(window()->drillWindow() != nullptr);
    window()->drillWindow()->close();
    QTRY_VERIFY(window()->drillWindow() == nullptr);

    // The exit ends the session; what was recorded is in the file.
    app_.reset();
    ProgressStore store(dataDir().path().toStdString());
    QVERIFY(store.available());
    const auto after = store.Sessions();
    QCOMPARE(after.size(), size_t{2});
    QVERIFY(after[1].end >= after[1].start && after[1].end > 0);
    QCOMPARE(after[1].rounds, 1);
    QCOMPARE(store.Rounds().size(), size_t{1});
    QCOMPARE(store.Rounds()[0].bets[0].unitsBet, 1.0);
}

void ProgressTest::computerSeatsAreNotRecorded()
{
    StartApp();
    gs().settings.seatType = {SeatKind::None, SeatKind::Computer, SeatKind::None, SeatKind::Computer};
    window()->action("mnuStart")->trigger();
    // Seats 1 and 3 are computers; waiting for five of seat 1's hands, up to 20 s, gives them time
    // to play rounds that must not appear in the history.
    QTRY_VERIFY_WITH_TIMEOUT(gs().seats[1].handsPlayed >= 5, 20000);
    const auto sessions = Read<std::vector<PeriodSummary>>([](const ProgressStore& s) { return s.Sessions(); });
    QCOMPARE(sessions.size(), size_t{1});
    QCOMPARE(sessions[0].rounds, 0);
    QVERIFY(Read<std::vector<RoundRecord>>([](const ProgressStore& s) { return s.Rounds(); }).empty());
}

void ProgressTest::drillRunsAndAnswersAreRecorded()
{
    StartApp();
    gs().settings.decks = 1;
    window()->action("mnuDrill")->trigger();
    auto* counting = qobject_cast<CountingDrillWindow*>(window()->drillWindow());
    QVERIFY(counting != nullptr);
    // With the count question on, the shoe stops partway through to ask for the running count.
    counting->action("mnuAskCount")->setChecked(true);
    auto* hit = counting->findChild<QPushButton*>("CmdHit");
    // Hit is clicked until it goes disabled, at most 500 times, which is when the question comes
    // up.
    for (int i = 0; i < 500 && hit->isEnabled(); ++i) {
        QTest::mouseClick(hit, Qt::LeftButton);
    }
    // The count is asked inside the shoe; the rest is dealt after the answer.
    QInputDialog* question = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((question = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) != nullptr,
                             20000);
    // Deliberately one more than the true running count, so the run records one question and no
    // right answer.
    question->setTextValue(QString::number(gs().runningCount + 1)); // wrong
    question->accept();
    QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr);
    QApplication::activeModalWidget()->close();
    QTRY_VERIFY(hit->isEnabled());
    // After the verdict box is closed, the rest of the shoe is dealt until Hit goes disabled again
    // and the drill finishes.
    for (int i = 0; i < 500 && hit->isEnabled(); ++i) {
        QTest::mouseClick(hit, Qt::LeftButton);
    }
    QCOMPARE(counting->drill().state(), CountingDrillState::Finished);
    counting->close();
    QTRY_VERIFY(window()->drillWindow() == nullptr);

    window()->action("mnuPdrill")->trigger();
    auto* playing = qobject_cast<PlayingDrillWindow*>(window()->drillWindow());
    QVERIFY(playing != nullptr);
    playing->action("mnuStart")->trigger();
    QTRY_COMPARE(playing->drill().phase(), PlayingDrillPhase::Dealt);
    const DrillHand hand = playing->drill().hand();
    // Presses the opposite of the first letter of the answer: an answer of 'S' gets 'h', and any
    // other answer gets 's'.
    QTest::keyClick(playing, hand.answer[0] == 'S' ? 'h' : 's'); // wrong
    QTRY_VERIFY(playing->drill().phase() != PlayingDrillPhase::Verdict);

    const auto counted =
        Read<std::vector<DrillSummary>>([](const ProgressStore& s) { return s.CountingDrillByDay(); });
    QCOMPARE(counted.size(), size_t{1});
    QCOMPARE(counted[0].decks, 1);
    QCOMPARE(counted[0].runs, 1);
    QCOMPARE(counted[0].asked, 1);
    QCOMPARE(counted[0].right, 0);
    QVERIFY(counted[0].averageMs >= 0);
    const auto answered =
        Read<std::vector<AnswerSummary>>([](const ProgressStore& s) { return s.PlayingDrillByDay(); });
    QCOMPARE(answered.size(), size_t{1});
    QCOMPARE(answered[0].answers, 1);
    QCOMPARE(answered[0].right, 0);
    const auto mistakes = Read<std::vector<MistakeSummary>>([](const ProgressStore& s) { return s.TopMistakes(); });
    QCOMPARE(mistakes.size(), size_t{1});
    // The mistake is filed under the row for the two player cards and the value of the dealer's
    // card.
    QCOMPARE(mistakes[0].situation, (Situation{TwoCardPlayRow(hand.playerCard1, hand.playerCard2),
                                               CardValue(hand.dealerCard)}));
}

void ProgressTest::anUnreadableHistoryIsSetAsideAndToldOnce()
{
    StartApp([](const QDir& data) {
        // 3000 '#' bytes under the history's name, written before the program starts.
        std::ofstream(data.filePath("progress.sqlite").toStdString(), std::ios::binary) << std::string(3000, '#');
    });
    // Told when the history's thread has opened it.
    QTRY_VERIFY_WITH_TIMEOUT(window()->findChild<QMessageBox*>("progressNotice") != nullptr, 20000);
    auto* notice = window()->findChild<QMessageBox*>("progressNotice");
    QVERIFY(notice->isVisible());
    // The notice is not modal and no modal window is up, so play at the table goes on while it
    // shows.
    QVERIFY(!notice->isModal());
    QVERIFY(QApplication::activeModalWidget() == nullptr); // the table goes on
    // The unreadable file is renamed to exactly one name matching this pattern, the notice names
    // it, and its 3000 bytes are kept unchanged.
    const QStringList aside = dataDir().entryList({"progress.sqlite.corrupt-*"});
    QCOMPARE(aside.size(), 1);
    QVERIFY2(notice->text().contains(aside[0]), qPrintable(notice->text()));
    QFile kept(dataDir().filePath(aside[0]));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray(3000, '#'));
    // A new history is opened in place of the one set aside.
    QVERIFY(window()->progress()->available());
    notice->close();
    QTRY_VERIFY(window()->findChild<QMessageBox*>("progressNotice") == nullptr);
}

// A pipe blocks whoever opens it for reading: the table comes up and plays
// without the history, which says why.
void ProgressTest::aPipeInPlaceOfTheHistoryNeverHoldsTheStart()
{
    // A named pipe with mode 0600 takes the history's name before the start.
    StartApp([](const QDir& data) { ::mkfifo(data.filePath("progress.sqlite").toLocal8Bit().constData(), 0600); });
    QVERIFY(window() != nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(window()->findChild<QMessageBox*>("progressNotice") != nullptr, 20000);
    auto* notice = window()->findChild<QMessageBox*>("progressNotice");
    QVERIFY2(notice->text().contains("not a regular file"), qPrintable(notice->text()));
    QVERIFY(!window()->progress()->available());
    // Unlike the unreadable file, the pipe is not renamed, and the history stays unavailable.
    QVERIFY(dataDir().entryList({"progress.sqlite.corrupt-*"}).isEmpty());
    // A full round still plays and ends without the history.
    gs().settings.seatType = {SeatKind::None, SeatKind::Human, SeatKind::None, SeatKind::None};
    window()->action("mnuStart")->trigger();
    QVERIFY(Bet(1));
    QVERIFY(StandToTheNextBet());
}

KELVANE_APP_TEST_MAIN(ProgressTest)
#include "progress_tests.moc"

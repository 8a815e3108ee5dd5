// The counting and playing drills over the real table window, driven with
// clicks, keys and menus.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "App.h"
#include "AppTestMain.h"
#include "PortableApp.h"
#include "drills/CountingDrillWindow.h"
#include "drills/DrillDeck.h"
#include "drills/DrillRecords.h"
#include "drills/DrillTable.h"
#include "drills/PlayingDrillWindow.h"
#include "engine/Engine.h"
#include "table/MainWindow.h"
#include "table/ScriptPlayer.h"
#include "table/SplashWindow.h"
#include "table/TableView.h"
#include "tutor/BetDialog.h"
#include "text/CoreText.h"

using namespace kelvane;

namespace {

CardView SlotOn(const TableScreen& screen, SlotRef slot) { return screen.cards[slot.seat][slot.hand][slot.card]; }

// Answers the next modal window of type T from the event loop with `answer`.
template <class T> T* WaitForModal()
{
    T* found = nullptr;
    for (int i = 0; i < 200 && found == nullptr; ++i) {
        found = qobject_cast<T*>(QApplication::activeModalWidget());
        if (found == nullptr) {
            QTest::qWait(10);
        }
    }
    return found;
}

} // namespace

class DrillsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void countingDrillCountsTheWholeShoe();
    void twoAtATimeWithOneCardLeft();
    void restartRepeatsTheSameCards();
    void countQuestionJudgesRightAndWrong();
    void oddDeckCountsWaitForShuffle();
    void automaticPaceDealsByItself();
    void drillEndsAWaitingRoundAndGameFollows();
    void playingDrillJudgesAnswers();
    void badDeckFilesAreRefused();
    void exitInTheMiddleOfABlink();

private:
    MainWindow* window() const { return app_->mainWindow(); }
    GameState& gs() const { return app_->state(); }
    CountingDrillWindow* OpenCountingDrill(int decks);
    PlayingDrillWindow* OpenPlayingDrill();
    const TableScreen& screen() const { return window()->tableView()->screen(); }
    QString DataFolder() const { return QString::fromStdString(window()->dataFolder().string()); }
    bool PortableFolder() const { return DataFolder() == QDir(folder_->path()).filePath("data"); }
    // Waits until the table has shown everything the engine emitted.
    bool Settled() const;
    // Presses Hit until the drill says the shoe is finished.
    void HitToTheEnd(CountingDrillWindow* drill);
    QString Caption(int decks, int count) const
    {
        return QStringLiteral("Kelvane BlackJack   Decks: %1 Count: %2").arg(decks).arg(count);
    }

    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<App> app_;
};

void DrillsTest::init()
{
    StartPortableApp(folder_, app_);
    if (QTest::currentTestFailed()) {
        return;
    }
    window()->scriptPlayer()->SetTimeScale(0);
    gs().fixedSeed = true;
    gs().random.Seed(11);
}

void DrillsTest::cleanup()
{
    app_.reset();
    folder_.reset();
}

bool DrillsTest::Settled() const
{
    for (int i = 0; i < 300; ++i) {
        if (window()->scriptPlayer()->idle() && QApplication::activeModalWidget() == nullptr) {
            return true;
        }
        QTest::qWait(5);
    }
    return window()->scriptPlayer()->idle();
}

CountingDrillWindow* DrillsTest::OpenCountingDrill(int decks)
{
    gs().settings.decks = static_cast<int16_t>(decks);
    window()->action("mnuDrill")->trigger();
    auto* drill = qobject_cast<CountingDrillWindow*>(window()->drillWindow());
    if (drill != nullptr) {
        drill->action("mnuAskCount")->setChecked(false);
    }
    return drill;
}

void DrillsTest::HitToTheEnd(CountingDrillWindow* drill)
{
    auto* hit = drill->findChild<QPushButton*>("CmdHit");
    for (int i = 0; i < 500 && hit->isEnabled(); ++i) {
        QTest::mouseClick(hit, Qt::LeftButton);
    }
}

void DrillsTest::countingDrillCountsTheWholeShoe()
{
    CountingDrillWindow* drill = OpenCountingDrill(1);
    QVERIFY(drill != nullptr);
    QVERIFY(drill->isVisible());
    QVERIFY(!window()->menuBar()->isEnabled());
    QCOMPARE(gs().gameMode, GameMode::CountingDrill);
    QVERIFY(drill->action("mnuD1")->isChecked());
    QVERIFY(drill->findChild<QLabel*>("imgWflag")->isVisible());
    QVERIFY(!drill->findChild<QLabel*>("imgCflag")->isVisible());
    QCOMPARE(drill->clockText(), QString("00:00:00"));
    QVERIFY(Settled());
    QCOMPARE(SlotOn(screen(), kDrillSlot1), (CardView{kCardBack, true}));

    int expected = gs().strategy.initialRunningCount;
    for (int i = 1; i <= 52; ++i) {
        expected += gs().strategy.countValues[gs().shoe[i].value];
    }
    auto* hit = drill->findChild<QPushButton*>("CmdHit");
    QTest::mouseClick(hit, Qt::LeftButton);
    QVERIFY(drill->clockRunning());
    QVERIFY(!drill->findChild<QLabel*>("imgWflag")->isVisible());
    HitToTheEnd(drill);
    QCOMPARE(drill->drill().state(), CountingDrillState::Finished);
    QVERIFY(!drill->clockRunning());
    QVERIFY(!hit->isEnabled());
    QVERIFY(drill->findChild<QLabel*>("imgCflag")->isVisible());
    QVERIFY(Settled());
    QCOMPARE(window()->windowTitle(), Caption(1, expected));
    QCOMPARE(SlotOn(screen(), kDrillSlot1), (CardView{kCardBack, true}));
    // The count key and the menu item switch the caption's count.
    QTest::keyClick(hit, 'c');
    QCOMPARE(window()->windowTitle(), QString("Kelvane BlackJack   Decks: 1"));
    drill->action("mnuDcount")->trigger();
    QCOMPARE(window()->windowTitle(), Caption(1, expected));
    // The clock stopped on a time that the display shows as mm:ss:hh.
    QVERIFY(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(drill->clockText()).hasMatch());
}

void DrillsTest::twoAtATimeWithOneCardLeft()
{
    CountingDrillWindow* drill = OpenCountingDrill(1);
    QVERIFY(drill != nullptr);
    auto* hit = drill->findChild<QPushButton*>("CmdHit");
    QTest::mouseClick(hit, Qt::LeftButton);
    drill->action("mnu2")->trigger();
    QVERIFY(drill->action("mnu2")->isChecked());
    QVERIFY(!drill->action("mnu1")->isChecked());
    QVERIFY(drill->clockRunning());
    for (int i = 0; i < 25; ++i) {
        QTest::mouseClick(hit, Qt::LeftButton);
    }
    QVERIFY(Settled());
    // The drill's cards are no hand: no total beside them, though the option is on.
    QVERIFY(gs().trainerOptions.showHandTotals);
    QVERIFY(!window()->tableView()->showHandTotals());
    const CardView second = SlotOn(screen(), kDrillSlot2);
    QCOMPARE(second, (CardView{static_cast<int16_t>(100 + gs().shoe[51].cardId), true}));
    QTest::mouseClick(hit, Qt::LeftButton);
    QVERIFY(Settled());
    QCOMPARE(SlotOn(screen(), kDrillSlot1), (CardView{static_cast<int16_t>(100 + gs().shoe[52].cardId), true}));
    QCOMPARE(SlotOn(screen(), kDrillSlot2), second);
    QVERIFY(drill->clockRunning());
    QTest::mouseClick(hit, Qt::LeftButton);
    QVERIFY(!drill->clockRunning());
    QCOMPARE(drill->drill().state(), CountingDrillState::Finished);
}

void DrillsTest::restartRepeatsTheSameCards()
{
    CountingDrillWindow* drill = OpenCountingDrill(2);
    QVERIFY(drill != nullptr);
    auto* hit = drill->findChild<QPushButton*>("CmdHit");
    auto* restart = drill->findChild<QPushButton*>("cmdRestart");
    QVERIFY(Settled());
    const auto deal = [&] {
        QStringList shown;
        for (int i = 0; i < 12; ++i) {
            QTest::mouseClick(hit, Qt::LeftButton);
            if (!Settled()) {
                return shown;
            }
            shown << QString::number(SlotOn(screen(), kDrillSlot1).picture);
        }
        return shown;
    };
    const QStringList first = deal();
    QCOMPARE(first.size(), 12);
    QTest::mouseClick(restart, Qt::LeftButton);
    QVERIFY(!drill->clockRunning());
    QCOMPARE(drill->clockText(), QString("00:00:00"));
    QVERIFY(drill->findChild<QLabel*>("imgWflag")->isVisible());
    QVERIFY(Settled());
    QCOMPARE(window()->windowTitle(), Caption(2, gs().strategy.initialRunningCount));
    QCOMPARE(deal(), first);
    // Shuffle deals another order.
    QTest::mouseClick(drill->findChild<QPushButton*>("cmdShuffle"), Qt::LeftButton);
    QVERIFY(Settled());
    QVERIFY(deal() != first);
}

void DrillsTest::countQuestionJudgesRightAndWrong()
{
    CountingDrillWindow* drill = OpenCountingDrill(1);
    QVERIFY(drill != nullptr);
    drill->action("mnuAskCount")->setChecked(true);
    QVERIFY(PortableFolder());
    const DrillRecords before = drill->records();
    QCOMPARE(before, DrillRecords{});
    // A wrong answer first: its shoe sets no best time; then a right one.
    const struct {
        int offset;
        QString start;
        int right;
        bool best;
    } cases[] = {{3, "Wrong: the running count is ", 0, false}, {0, "Right! The running count is ", 1, true}};
    int asked = 0;
    for (const auto& c : cases) {
        HitToTheEnd(drill);
        QInputDialog* question = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((question = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) != nullptr,
                                 20000);
        QCOMPARE(question->objectName(), QString("countQuestion"));
        QCOMPARE(question->labelText(), QString("What is the running count?"));
        // Asked inside the shoe, with the Hit button held until it is answered.
        QVERIFY(drill->drill().cardsLeft() > 0);
        QVERIFY(!drill->findChild<QPushButton*>("CmdHit")->isEnabled());
        // The box is empty, and Enter on it answers nothing.
        auto* box = question->findChild<QLineEdit*>();
        QVERIFY(box != nullptr);
        QCOMPARE(box->text(), QString());
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(question->isVisible());
        QCOMPARE(drill->records().countsAsked, before.countsAsked + asked);
        const int count = gs().runningCount;
        QTest::keyClicks(box, QString::number(count + c.offset));
        QTest::keyClick(box, Qt::Key_Return);
        QMessageBox* verdict = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((verdict = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) != nullptr,
                                 20000);
        QVERIFY2(verdict->text().startsWith(c.start + QString::number(count)), qPrintable(verdict->text()));
        verdict->accept();
        ++asked;
        QCOMPARE(drill->records().countsAsked, before.countsAsked + asked);
        QCOMPARE(drill->records().countsRight, before.countsRight + c.right);
        // The rest of the shoe, then the finish press.
        HitToTheEnd(drill);
        QCOMPARE(drill->drill().state(), CountingDrillState::Finished);
        QCOMPARE(drill->records().bestMs[1] > 0, c.best);
        QTest::mouseClick(drill->findChild<QPushButton*>("cmdRestart"), Qt::LeftButton);
    }
    const DrillRecords& after = drill->records();
    QVERIFY(drill->recordsText().contains(Translated(CountsRightText(after))));
    // Kept in the data folder for the next run.
    QFile file(QDir(DataFolder()).filePath("drills.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    DrillRecords read;
    QVERIFY(!ParseDrillRecords(file.readAll().toStdString(), read));
    QCOMPARE(read.countsAsked, after.countsAsked);
    QCOMPARE(read.countsRight, after.countsRight);
    QCOMPARE(read.bestMs[1] > 0, true);
}

void DrillsTest::oddDeckCountsWaitForShuffle()
{
    CountingDrillWindow* drill = OpenCountingDrill(3);
    QVERIFY(drill != nullptr);
    auto* hit = drill->findChild<QPushButton*>("CmdHit");
    QVERIFY(!hit->isEnabled());
    QVERIFY(!drill->findChild<QPushButton*>("cmdRestart")->isEnabled());
    for (const char* item : {"mnuD1", "mnuD2", "mnuD4", "mnuD8"}) {
        QVERIFY(!drill->action(item)->isChecked());
    }
    QTest::mouseClick(drill->findChild<QPushButton*>("cmdShuffle"), Qt::LeftButton);
    QVERIFY(hit->isEnabled());
    QCOMPARE(gs().shoeSize, 156);
    drill->action("mnuD4")->trigger();
    QVERIFY(drill->action("mnuD4")->isChecked());
    QCOMPARE(gs().shoeSize, 208);
    // The drill's choice is not the game's: the setting, and so what Exit ›
    // Yes saves, stays at 3 decks.
    QCOMPARE(gs().settings.decks, 3);
    QTRY_COMPARE(window()->windowTitle().section("Decks: ", 1).section(' ', 0, 0), QString("4"));
    drill->action("mnuExit")->trigger();
    QTRY_VERIFY(window()->drillWindow() == nullptr);

    // Six decks become eight.
    drill = OpenCountingDrill(6);
    QVERIFY(drill != nullptr);
    QCOMPARE(gs().settings.decks, 6);
    QVERIFY(drill->action("mnuD8")->isChecked());
    QCOMPARE(gs().shoeSize, 416);
}

void DrillsTest::automaticPaceDealsByItself()
{
    CountingDrillWindow* drill = OpenCountingDrill(1);
    QVERIFY(drill != nullptr);
    QVERIFY(Settled());
    // Chosen before the first card: nothing moves until Hit starts the shoe.
    drill->action("mnuSpeed6")->trigger();
    QTest::qWait(400);
    QCOMPARE(drill->drill().cardsLeft(), 52);
    QTest::mouseClick(drill->findChild<QPushButton*>("CmdHit"), Qt::LeftButton);
    QVERIFY(drill->autoDealing());
    QTRY_VERIFY_WITH_TIMEOUT(drill->drill().cardsLeft() <= 48, 2000);
    QVERIFY(drill->drill().cardsLeft() >= 40); // six cards a second, not faster
    // Back to Hit only: the deal stops where it is.
    drill->action("mnuSpeed0")->trigger();
    QVERIFY(!drill->autoDealing());
    const int left = drill->drill().cardsLeft();
    QTest::qWait(400);
    QCOMPARE(drill->drill().cardsLeft(), left);
    QVERIFY(drill->clockRunning());
    // Shuffle starts over and no pace runs until the next Hit.
    drill->action("mnuSpeed3")->trigger();
    QVERIFY(drill->autoDealing());
    QTest::mouseClick(drill->findChild<QPushButton*>("cmdShuffle"), Qt::LeftButton);
    QVERIFY(!drill->autoDealing());
    QVERIFY(!drill->clockRunning());
    QCOMPARE(drill->drill().state(), CountingDrillState::Ready);
}

void DrillsTest::drillEndsAWaitingRoundAndGameFollows()
{
    gs().settings.seatType = {SeatKind::None, SeatKind::Human, SeatKind::None, SeatKind::None};
    gs().settings.betUnit[1] = 10;
    window()->action("mnuStart")->trigger();
    QTRY_VERIFY(window()->betDialog()->isVisible());
    const double bankroll = gs().seats[1].bankroll;
    window()->action("mnuDrill")->trigger();
    auto* drill = qobject_cast<CountingDrillWindow*>(window()->drillWindow());
    QVERIFY(drill != nullptr);
    QVERIFY(!window()->betDialog()->isVisible());
    QCOMPARE(app_->engine().phase(), Phase::Idle);
    QCOMPARE(gs().seats[1].bankroll, bankroll);
    QTest::mouseClick(drill->findChild<QPushButton*>("CmdHit"), Qt::LeftButton);
    drill->action("mnuExit")->trigger();
    QTRY_VERIFY(window()->drillWindow() == nullptr);
    QVERIFY(window()->menuBar()->isEnabled());
    QVERIFY(Settled());
    QVERIFY(!SlotOn(screen(), kDrillSlot1).visible);
    // Nothing of the old round comes back; Start Game plays a normal game.
    QTest::qWait(50);
    QVERIFY(!window()->betDialog()->isVisible());
    window()->action("mnuStart")->trigger();
    QCOMPARE(gs().gameMode, GameMode::Game);
    QCOMPARE(gs().cardImage[1][1][1], (SlotRef{1, 1, 1}));
    QCOMPARE(gs().cardImage[1][2][1], (SlotRef{1, 2, 1}));
    QTRY_VERIFY(window()->betDialog()->isVisible());
    QCOMPARE(app_->engine().phase(), Phase::AwaitBet);

    // The playing drill ends a waiting round the same way.
    window()->action("mnuPdrill")->trigger();
    QVERIFY(qobject_cast<PlayingDrillWindow*>(window()->drillWindow()) != nullptr);
    QCOMPARE(app_->engine().phase(), Phase::Idle);
    QCOMPARE(gs().gameMode, GameMode::PlayingDrill);
    QVERIFY(!window()->betDialog()->isVisible());
}

PlayingDrillWindow* DrillsTest::OpenPlayingDrill()
{
    window()->action("mnuPdrill")->trigger();
    return qobject_cast<PlayingDrillWindow*>(window()->drillWindow());
}

void DrillsTest::playingDrillJudgesAnswers()
{
    const int count = gs().runningCount;
    const int shuffles = static_cast<int>(gs().shuffles);
    PlayingDrillWindow* drill = OpenPlayingDrill();
    QVERIFY(drill != nullptr);
    QVERIFY(drill->deckError().isEmpty());
    QVERIFY(!drill->findChild<QWidget*>("fmPlay")->isVisible());
    // Answer keys before the first deal do nothing.
    for (char key : {'h', 'S', 'd', 'P'}) {
        QTest::keyClick(drill, key);
    }
    QCOMPARE(drill->houseText(), QString("0"));
    QCOMPARE(drill->playerText(), QString("0"));
    QCOMPARE(drill->drill().phase(), PlayingDrillPhase::Idle);

    drill->action("mnuStart")->trigger();
    QTRY_COMPARE(drill->drill().phase(), PlayingDrillPhase::Dealt);
    DrillHand hand = drill->drill().hand();
    const int record = drill->drill().record();
    QVERIFY(record >= 1 && record <= kDrillHands);
    QCOMPARE(hand, DefaultDrillDeck()[static_cast<std::size_t>(record - 1)]);
    QCOMPARE(drill->message(), Translated(hand.message));
    QCOMPARE(SlotOn(screen(), kDrillSlot1), (CardView{static_cast<int16_t>(100 + hand.playerCard1), true}));
    QCOMPARE(SlotOn(screen(), kDrillSlot2), (CardView{static_cast<int16_t>(100 + hand.playerCard2), true}));
    QCOMPARE(screen().dealerCards[1], (CardView{static_cast<int16_t>(100 + hand.dealerCard), true}));
    QCOMPARE(screen().dealerCards[2], (CardView{kCardBack, true}));

    // Right, by the lower-case key.
    QTest::keyClick(drill, static_cast<char>(std::tolower(hand.answer[0])));
    QCOMPARE(drill->message(), Translated(hand.message) + "  You're Right!");
    QVERIFY(drill->blinking());
    QCOMPARE(drill->lampRgb(), 0x00FF00U);
    QVERIFY(!drill->findChild<QWidget*>("fmPlay")->isVisible());
    QTRY_COMPARE(drill->playerText(), QString("1"));
    QCOMPARE(drill->houseText(), QString("0"));
    QCOMPARE(drill->lampRgb(), 0U);
    QCOMPARE(drill->blinkPhases(), 6);

    // The next hand comes by itself; wrong, by the button.
    QTRY_COMPARE(drill->drill().phase(), PlayingDrillPhase::Dealt);
    hand = drill->drill().hand();
    const std::pair<char, const char*> wrong[] = {{'H', "cmdStand"}, {'S', "cmdHit"}, {'D', "cmdHit"}, {'P', "cmdHit"}};
    const char* button = "";
    for (const auto& [answer, other] : wrong) {
        if (hand.answer[0] == answer) {
            button = other;
        }
    }
    QTest::mouseClick(drill->findChild<QPushButton*>(button), Qt::LeftButton);
    const QString word = QString::fromUtf8(ShouldHaveWord(hand.answer).data());
    QCOMPARE(drill->message(), Translated(hand.message) + "  Should've " + word);
    QCOMPARE(drill->lampRgb(), 0xFF0000U);
    QTRY_COMPARE(drill->houseText(), QString("1"));
    QCOMPARE(drill->playerText(), QString("1"));

    // Nothing was counted and no statistic moved.
    QCOMPARE(gs().runningCount, count);
    QCOMPARE(static_cast<int>(gs().shuffles), shuffles);
    for (const auto& seat : gs().statistics.outcomeCounts) {
        for (const int64_t n : seat) {
            QCOMPARE(n, int64_t{0});
        }
    }

    // Hands from the play table, with the score by kind when the drill closes.
    drill->action("mnuFromStrategy")->trigger();
    QTRY_COMPARE(drill->drill().phase(), PlayingDrillPhase::Dealt);
    drill->action("mnuStart")->trigger(); // deals a new hand at once
    QTRY_COMPARE(drill->drill().phase(), PlayingDrillPhase::Dealt);
    hand = drill->drill().hand();
    QCOMPARE(drill->drill().record(), 0);
    QCOMPARE(hand.answer, gs().strategy.playStrategy[CardValue(hand.dealerCard)]
                                                    [TwoCardPlayRow(hand.playerCard1, hand.playerCard2)]);
    QTest::keyClick(drill, hand.answer[0]);
    QTRY_COMPARE(drill->playerText(), QString("2"));
    drill->action("mnuExit")->trigger();
    QTRY_VERIFY(window()->drillWindow() == nullptr);
    auto* summary = window()->findChild<QMessageBox*>("kindSummary");
    QVERIFY(summary != nullptr);
    const char* kinds[] = {"Hard", "Soft", "Pair"};
    QVERIFY2(summary->text().contains(QString("%1 hands: 1 of 1 right (100%)")
                                          .arg(kinds[static_cast<int>(KindOfHand(hand.playerCard1, hand.playerCard2))])),
             qPrintable(summary->text()));
    summary->close();
}

void DrillsTest::badDeckFilesAreRefused()
{
    const std::vector<DrillHand> good = DefaultDrillDeck();
    struct Case {
        const char* what;
        std::string text;
        QString message;
    };
    std::vector<DrillHand> shortDeck = good;
    shortDeck.pop_back();
    std::vector<DrillHand> badCard = good;
    badCard[6].playerCard2 = 53;
    std::vector<DrillHand> lowerCase = good;
    lowerCase[9].answer = "h";
    const Case cases[] = {
        {"31 records", FormatDrillDeck("t", shortDeck), "hand 32: expected a hand's message, found the end of the file"},
        {"card 53", FormatDrillDeck("t", badCard), "line 8: hand 7: expected a whole number from 1 to 52, found 53"},
        {"answer h", FormatDrillDeck("t", lowerCase), "line 11: hand 10: the answer must be"},
        {"missing", "", "cannot be opened"},
    };
    QVERIFY(PortableFolder());
    const QString path = QDir(DataFolder()).filePath("borderline.dck");
    for (const Case& c : cases) {
        QFile::remove(path);
        if (!c.text.empty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(c.text.data(), static_cast<qint64>(c.text.size()));
        }
        PlayingDrillWindow* drill = OpenPlayingDrill();
        QVERIFY2(drill != nullptr, c.what);
        QVERIFY2(drill->deckError().startsWith("borderline.dck"), qPrintable(drill->deckError()));
        QVERIFY2(drill->deckError().contains(c.message), qPrintable(drill->deckError()));
        auto* box = WaitForModal<QMessageBox>();
        QVERIFY(box != nullptr);
        QVERIFY(box->text().contains(drill->deckError()));
        box->accept();
        // Start Drill deals nothing: the message again, no cards.
        drill->action("mnuStart")->trigger();
        box = WaitForModal<QMessageBox>();
        QVERIFY(box != nullptr);
        box->accept();
        QTest::keyClick(drill, 'h');
        QVERIFY(Settled());
        QCOMPARE(drill->drill().phase(), PlayingDrillPhase::Idle);
        QVERIFY(!SlotOn(screen(), kDrillSlot1).visible);
        QVERIFY(!screen().dealerCards[1].visible);
        QCOMPARE(drill->houseText(), QString("0"));
        drill->action("mnuExit")->trigger();
        QTRY_VERIFY(window()->drillWindow() == nullptr);
    }
}

void DrillsTest::exitInTheMiddleOfABlink()
{
    // Blinks at their real pace so that Exit falls in the middle of one.
    PlayingDrillWindow* drill = OpenPlayingDrill();
    QVERIFY(drill != nullptr);
    drill->action("mnuStart")->trigger();
    QTRY_COMPARE(drill->drill().phase(), PlayingDrillPhase::Dealt);
    window()->scriptPlayer()->SetTimeScale(1);
    QTest::keyClick(drill, drill->drill().hand().answer[0]);
    QVERIFY(drill->blinking());
    QTest::qWait(250);
    QVERIFY(drill->blinking());
    QPointer<PlayingDrillWindow> watched(drill);
    drill->action("mnuExit")->trigger();
    if (watched) {
        QVERIFY(!watched->blinking());
    }
    QTRY_VERIFY(watched.isNull());
    QVERIFY(window()->drillWindow() == nullptr);
    QVERIFY(window()->menuBar()->isEnabled());
    QVERIFY(Settled());
    // No further hand is dealt after the drill has gone.
    QTest::qWait(1500);
    QVERIFY(window()->scriptPlayer()->idle());
    QVERIFY(!SlotOn(screen(), kDrillSlot1).visible);
    QVERIFY(!screen().dealerCards[1].visible);
    QVERIFY(!screen().dealerCards[2].visible);
}

KELVANE_APP_TEST_MAIN(DrillsTest)
#include "drills_tests.moc"

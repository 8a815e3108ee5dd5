// The real program's windows: splash, table, bet dialog and keys, driven as a
// user would, with the engine behind them.
#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include "App.h"
#include "AppTestMain.h"
#include "engine/Engine.h"
#include "table/ActionBar.h"
#include "table/MainWindow.h"
#include "table/ScriptPlayer.h"
#include "table/SplashWindow.h"
#include "table/TableView.h"
#include "tutor/BetDialog.h"

using namespace kelvane;

namespace {

// A seed whose first round deals seat 1 a hand that takes one card without
// busting, against a dealer up card that asks for no insurance.
constexpr uint64_t kSeed = 7;

int VisibleCards(const TableScreen& screen, int seat, int hand)
{
    int count = 0;
    for (const CardView& card : screen.cards[seat][hand]) {
        count += card.visible ? 1 : 0;
    }
    return count;
}

} // namespace

class TableWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startUpShowsTheTableWithTheCount();
    void humanHandPlayedWithKeys();
    void computerTableStaysResponsive();
    void startGameAbandonsTheRound();
    void exitQuestion();

private:
    MainWindow* window() const { return app_->mainWindow(); }
    GameState& gs() const { return app_->state(); }
    // One human seat in seat 1, a fixed shoe, and the table at full speed.
    void StartHumanGame();
    void BetWithKeys(char key);

    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<App> app_;
};

void TableWindowTest::init()
{
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    // A file "portable" beside the program makes a portable copy with its
    // files in "data": the test never touches the user's files.
    QVERIFY(QDir(folder_->path()).mkpath("data"));
    QVERIFY(QFile(QDir(folder_->path()).filePath("portable")).open(QIODevice::WriteOnly));
    app_ = std::make_unique<App>(folder_->path().toStdString());
    QSignalSpy ready(app_.get(), &App::tableReady);
    app_->Start();
    QVERIFY(app_->splash() != nullptr);
    QTRY_VERIFY(app_->splash()->isVisible());
    QTest::keyClick(app_->splash(), Qt::Key_Return); // keys do nothing
    QVERIFY(app_->mainWindow() == nullptr);
    QTest::mouseClick(app_->splash(), Qt::LeftButton);
    QTRY_COMPARE(ready.count(), 1);
    QVERIFY(window()->isVisible());
}

void TableWindowTest::cleanup()
{
    app_.reset();
    folder_.reset();
}

void TableWindowTest::startUpShowsTheTableWithTheCount()
{
    QCOMPARE(window()->windowTitle(), QString("Kelvane BlackJack   Decks: 6 Count: 0"));
    QCOMPARE(window()->tableView()->size(), QSize(640, 480));
    QVERIFY(QFile::exists(QDir(folder_->path()).filePath("data/bj.rul")));
    QVERIFY(!window()->tableView()->actionBar()->isVisible());
    // C toggles the count in the caption at any time.
    QTest::keyClick(window(), 'c');
    QCOMPARE(window()->windowTitle(), QString("Kelvane BlackJack   Decks: 6"));
    QTest::keyClick(window(), Qt::Key_C, Qt::ShiftModifier);
    QCOMPARE(window()->windowTitle(), QString("Kelvane BlackJack   Decks: 6 Count: 0"));
}

void TableWindowTest::StartHumanGame()
{
    gs().settings.seatType = {0, 1, 0, 0};
    gs().settings.betUnit[1] = 10;
    gs().fixedSeed = true;
    gs().random.Seed(kSeed);
    window()->scriptPlayer()->SetTimeScale(0);
    window()->action("mnuStart")->trigger();
    QTRY_VERIFY(window()->betDialog()->isVisible());
    QCOMPARE(window()->betDialog()->windowTitle(), QString("Player 1 Bet"));
}

void TableWindowTest::BetWithKeys(char key)
{
    BetDialog* bet = window()->betDialog();
    QTest::keyClick(bet, key);
    QTest::keyClick(bet, Qt::Key_Return);
    QVERIFY(!bet->isVisible());
}

void TableWindowTest::humanHandPlayedWithKeys()
{
    StartHumanGame();
    // Recommendation while the bet dialog asks: the balloon dissolves in,
    // gives the ladder's bet for a while, and goes.
    QStringList balloon;
    auto seen = connect(window()->scriptPlayer(), &ScriptPlayer::tableChanged, this, [&] {
        const TableScreen& screen = window()->tableView()->screen();
        const QString state = screen.balloonVisible ? QString::fromStdString(screen.balloonText) : "-";
        if (balloon.isEmpty() || balloon.back() != state) {
            balloon << state;
        }
    });
    window()->action("mnuRec")->trigger();
    QTRY_VERIFY(window()->scriptPlayer()->idle());
    disconnect(seen);
    QCOMPARE(balloon.size(), 4);
    QCOMPARE(balloon[0], QString("-"));
    QCOMPARE(balloon[1], QString("")); // the picture dissolves in before the words come
    QVERIFY2(balloon[2].startsWith("You should bet") && balloon[2].endsWith("1 Unit"), qPrintable(balloon[2]));
    QCOMPARE(balloon[3], QString("-"));
    QVERIFY(!window()->tableView()->dissolving());
    QVERIFY(window()->betDialog()->isVisible());
    BetWithKeys('2');
    QCOMPARE(gs().seats[1].bet, int16_t{20});
    QTRY_VERIFY(window()->ActionReady('H'));
    const TableScreen& screen = window()->tableView()->screen();
    QCOMPARE(screen.betSpots[1].amount, std::string("20"));
    QVERIFY(screen.betSpots[1].visible);
    QCOMPARE(VisibleCards(screen, 1, 1), 2);
    ActionBar* bar = window()->tableView()->actionBar();
    QVERIFY(bar->isVisible());
    QVERIFY(bar->button('H')->isEnabled());
    QVERIFY(bar->button('S')->isEnabled());

    // H takes a card; until it is shown no other action is taken.
    window()->scriptPlayer()->SetTimeScale(1);
    QTest::keyClick(window(), 'h');
    QVERIFY(!window()->scriptPlayer()->idle());
    QVERIFY(!bar->button('H')->isEnabled());
    QTest::keyClick(window(), 'h');
    QTRY_VERIFY(window()->scriptPlayer()->idle());
    QCOMPARE(VisibleCards(screen, 1, 1), 3);
    QCOMPARE(app_->engine().phase(), Phase::AwaitAction);

    // Double is off after a hit: its key does nothing.
    QVERIFY(!bar->button('D')->isEnabled());
    const TableScreen before = screen;
    const Seat seatBefore = gs().seats[1];
    QTest::keyClick(window(), 'D', Qt::ShiftModifier);
    QTest::keyClick(window(), 'p');
    QTest::qWait(50);
    QCOMPARE(window()->tableView()->screen(), before);
    QCOMPARE(gs().seats[1].hands[1].cardCount, seatBefore.hands[1].cardCount);

    // S ends the hand: the round settles and the next bet is asked for.
    window()->scriptPlayer()->SetTimeScale(0);
    QTest::keyClick(window(), 's');
    QTRY_VERIFY(window()->betDialog()->isVisible());
    const double bankroll = gs().seats[1].bankroll;
    QVERIFY2(bankroll == 980 || bankroll == 1000 || bankroll == 1020, qPrintable(QString::number(bankroll)));
    QCOMPARE(screen.bankroll[1].text, FormatMoney(bankroll));
    QVERIFY(screen.bankroll[1].visible);
    QCOMPARE(window()->windowTitle(),
             QString("Kelvane BlackJack   Decks: 6 Count: %1").arg(gs().runningCount));
    QVERIFY(!bar->isVisible());
    QTest::keyClick(window(), 'h'); // between rounds H does nothing
    QCOMPARE(app_->engine().phase(), Phase::AwaitBet);
}

void TableWindowTest::computerTableStaysResponsive()
{
    gs().settings.seatType = {0, 0, 2, 2};
    gs().fixedSeed = true;
    gs().random.Seed(kSeed);
    window()->action("mnuStart")->trigger();
    qint64 worstKey = 0;
    qint64 worstCall = 0;
    int busySamples = 0;
    for (int sample = 0; sample < 25; ++sample) {
        QTest::qWait(110);
        busySamples += window()->scriptPlayer()->idle() ? 0 : 1;
        const int16_t shown = gs().showCount;
        QElapsedTimer clock;
        clock.start();
        bool called = false;
        qint64 callTook = -1;
        QTimer::singleShot(0, window(), [&] {
            called = true;
            callTook = clock.elapsed();
        });
        QCoreApplication::postEvent(window(), new QKeyEvent(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, "c"));
        while ((gs().showCount == shown || !called) && clock.elapsed() < 1000) {
            QCoreApplication::processEvents();
        }
        QVERIFY(gs().showCount != shown);
        worstKey = std::max(worstKey, clock.elapsed());
        worstCall = std::max(worstCall, callTook);
    }
    qInfo("worst key %lld ms, worst queued call %lld ms, busy in %d of 25 samples", worstKey, worstCall,
          busySamples);
    QVERIFY2(worstKey < 100, qPrintable(QString::number(worstKey)));
    QVERIFY2(worstCall < 100, qPrintable(QString::number(worstCall)));
    // The table was playing all the while, at the pace its delays ask for.
    QVERIFY(busySamples > 20);
    QVERIFY(gs().seats[2].handsPlayed >= 1);
    QVERIFY(gs().seats[2].handsPlayed < 10);
}

void TableWindowTest::startGameAbandonsTheRound()
{
    StartHumanGame();
    BetWithKeys('5');
    QTRY_VERIFY(window()->ActionReady('S'));
    // The hand is settled in the engine at once; on the table it plays slowly.
    window()->scriptPlayer()->SetTimeScale(1);
    QTest::keyClick(window(), 's');
    QVERIFY(!window()->scriptPlayer()->idle());
    QTest::qWait(100);
    const TableScreen& screen = window()->tableView()->screen();
    QCOMPARE(screen.bankroll[1].text, std::string("$1000"));

    // Every bankroll the table shows from now on is the new game's.
    QStringList shown;
    connect(window()->scriptPlayer(), &ScriptPlayer::tableChanged, this, [&] {
        const QString text = QString::fromStdString(screen.bankroll[1].text);
        if (shown.isEmpty() || shown.back() != text) {
            shown << text;
        }
    });
    window()->action("mnuStart")->trigger();
    QCOMPARE(gs().seats[1].bankroll, 1000.0);
    QTRY_VERIFY_WITH_TIMEOUT(window()->betDialog()->isVisible(), 10000);
    QTest::qWait(1500);
    // Nothing of the old round came back: no payout, no stake, no cards.
    QCOMPARE(screen.bankroll[1].text, std::string("$1000"));
    QCOMPARE(shown, QStringList{"$1000"});
    QVERIFY(!screen.payoutSpots[1].visible);
    QVERIFY(!screen.betSpots[1].visible);
    QCOMPARE(VisibleCards(screen, 1, 1), 0);
    QVERIFY(!screen.dealerCards[1].visible);
    QVERIFY(!window()->tableView()->flightVisible());
    QCOMPARE(app_->engine().phase(), Phase::AwaitBet);

    // The new game plays on as usual.
    disconnect(window()->scriptPlayer(), &ScriptPlayer::tableChanged, this, nullptr);
    window()->scriptPlayer()->SetTimeScale(0);
    BetWithKeys('1');
    QTRY_VERIFY(window()->ActionReady('S'));
    QCOMPARE(screen.betSpots[1].amount, std::string("10"));
}

void TableWindowTest::exitQuestion()
{
    QSignalSpy exits(window(), &MainWindow::exitRequested);
    auto answerWith = [](QMessageBox::StandardButton button, QString* text) {
        QTimer::singleShot(50, [button, text] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                *text = box->windowTitle() + "|" + box->text();
                box->button(button)->click();
            }
        });
    };
    QString asked;
    answerWith(QMessageBox::Cancel, &asked);
    window()->close();
    QCOMPARE(asked, QString("Kelvane BlackJack|Save Settings?"));
    QVERIFY(window()->isVisible());
    QCOMPARE(exits.count(), 0);

    // Yes writes both files, then the program ends.
    const QString settingsPath = QDir(folder_->path()).filePath("data/bj.rul");
    QFile::remove(settingsPath);
    gs().settings.betUnit[1] = 25;
    asked.clear();
    answerWith(QMessageBox::Yes, &asked);
    window()->action("mnuExit")->trigger();
    QCOMPARE(exits.count(), 1);
    QFile written(settingsPath);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.readAll().contains("25,10,10\r\n"));
}

KELVANE_APP_TEST_MAIN(TableWindowTest)
#include "table_window_tests.moc"

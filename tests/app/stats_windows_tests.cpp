// The errors window and the two statistics windows in the real program, and
// the tutors as the table shows them: the balloon, its sound and the log.
#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>
#include <memory>
#include <numeric>

#include "App.h"
#include "analysis/DecisionAnalyst.h"
#include "analysis/TableDecision.h"
#include "AppTestMain.h"
#include "assets/SoundPlayer.h"
#include "engine/Engine.h"
#include "stats/BankrollChart.h"
#include "stats/CountResultChart.h"
#include "stats/CountStatsWindow.h"
#include "stats/HandStatsWindow.h"
#include "table/MainWindow.h"
#include "table/ScriptPlayer.h"
#include "table/SplashWindow.h"
#include "table/TableView.h"
#include "tutor/BetDialog.h"
#include "tutor/ErrorRateChart.h"
#include "table/TableLayout.h"
#include "tutor/ErrorsWindow.h"
#include "text/CoreText.h"

using namespace kelvane;

namespace {

constexpr int16_t kTenOfClubs = 10;
constexpr int16_t kJackOfClubs = 11;

// The playing error's line: standing on 16 against a 10 where the table says hit.
const char* const kPlayingLine = "Hand 1: Should have HIT on 16, with dealer showing 10 , not STAND";
const char* const kBettingLine = "Hand 1: Should have bet 1 unit not 2, on count of 0";

} // namespace

class StatsWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void errorsWindowBeforeAnyGame();
    void errorsWindowKeepsTheKindsOfErrorApart();
    void tutorsOnTheTableAndTheErrorsWindow();
    void figuresOfAPlayerAndThenAnIdleOne();
    void figuresReadOnTheirBandsWithADarkPalette();
    void statsWindowsBesideARunningComputerTable();

  private:
    MainWindow* window() const { return app_->mainWindow(); }
    GameState& gs() const { return app_->state(); }
    // Opens Error Stats and hands the modal window to `inspect` before OK.
    void WithErrorsWindow(const std::function<void(ErrorsWindow&)>& inspect);
    template <class W> W* OpenStats(const char* action);

    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<App> app_;
};

void StatsWindowsTest::init()
{
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    QVERIFY(QDir(folder_->path()).mkpath("data"));
    app_ = std::make_unique<App>(folder_->path().toStdString());
    QSignalSpy ready(app_.get(), &App::tableReady);
    app_->Start();
    QTRY_VERIFY(app_->splash() != nullptr && app_->splash()->isVisible());
    QTest::mouseClick(app_->splash(), Qt::LeftButton);
    QTRY_COMPARE(ready.count(), 1);
}

void StatsWindowsTest::cleanup()
{
    app_.reset();
    folder_.reset();
}

void StatsWindowsTest::WithErrorsWindow(const std::function<void(ErrorsWindow&)>& inspect)
{
    bool seen = false;
    QTimer::singleShot(50, [&] {
        auto* errors = qobject_cast<ErrorsWindow*>(QApplication::activeModalWidget());
        QVERIFY(errors != nullptr);
        seen = true;
        inspect(*errors);
        errors->okButton()->click();
    });
    window()->action("mnuError")->trigger();
    QVERIFY(seen);
    QVERIFY(window()->findChild<ErrorsWindow*>() == nullptr);
}

template <class W> W* StatsWindowsTest::OpenStats(const char* action)
{
    window()->action(action)->trigger();
    auto* stats = window()->findChild<W*>();
    if (stats == nullptr || !QTest::qWaitForWindowExposed(stats)) {
        return nullptr;
    }
    return stats;
}

void StatsWindowsTest::errorsWindowBeforeAnyGame()
{
    gs().bettingErrors = 3; // no seat is current yet: no hands to divide by
    WithErrorsWindow([](ErrorsWindow& errors) {
        QCOMPARE(errors.windowTitle(), QString("Betting/Playing Errors"));
        QVERIFY(errors.isModal());
        const QSize form = errors.size();
        QCOMPARE(errors.bettingTotal()->text(), QString("3"));
        QCOMPARE(errors.playingTotal()->text(), QString("0"));
        QCOMPARE(errors.bettingPercent()->text(), QString("0%"));
        QCOMPARE(errors.playingPercent()->text(), QString("0%"));
        QCOMPARE(errors.costInBets()->text(), QString("0.000"));
        QVERIFY(errors.bettingTotal()->alignment() & Qt::AlignRight);
        QCOMPARE(errors.log()->toPlainText(), QString());
        // OK below the log, in the middle of the form; the chart's button right of it.
        QVERIFY(errors.okButton()->geometry().top() >= errors.log()->geometry().bottom());
        QVERIFY2(std::abs(errors.okButton()->geometry().center().x() - form.width() / 2) <= 2,
                 qPrintable(QString("OK at %1..%2 in a form %3 wide")
                                .arg(errors.okButton()->geometry().left())
                                .arg(errors.okButton()->geometry().right())
                                .arg(form.width())));
        QVERIFY(errors.chartButton()->geometry().left() > errors.okButton()->geometry().right());
        // The focus starts on OK.
        QTRY_COMPARE(QApplication::focusWidget(), errors.okButton());
        // The chart pane opens beside the form and closes again.
        QVERIFY(!errors.chart()->isVisible());
        errors.chartButton()->click();
        QVERIFY(errors.chart()->isVisible());
        QTRY_VERIFY(errors.width() > form.width());
        QCOMPARE(errors.chart()->geometry().left(), form.width());
        QCOMPARE(errors.chart()->height(), form.height());
        errors.chartButton()->click();
        QTRY_COMPARE(errors.size(), form);
    });
}

void StatsWindowsTest::tutorsOnTheTableAndTheErrorsWindow()
{
    gs().settings.seatType = {SeatKind::None, SeatKind::Human, SeatKind::None, SeatKind::None};
    gs().settings.betUnit[1] = 10;
    gs().settings.recordErrors = 1;
    gs().settings.playingTutor = 1;
    gs().settings.bettingTutor = 0; // the betting error is logged without a balloon
    gs().strategy.initialRunningCount = 0;
    gs().strategy.betCountThreshold[1] = 0;
    gs().strategy.betUnits[1] = 1;
    gs().strategy.playStrategy[10][16] = "H";
    // Judged by the play table alone (the shipped index plays stand on 16
    // against a 10 from a true count of 0).
    gs().deviations = {};
    // Seat 1 gets 10 and 6, the dealer a Jack up and a 7 in the hole.
    gs().preparedShoe = {kTenOfClubs, kJackOfClubs, 6, 7};
    ScriptPlayer* player = window()->scriptPlayer();
    player->SetTimeScale(0);
    QSignalSpy sounds(&app_->sound(), &SoundPlayer::requested);
    window()->action("mnuStart")->trigger();
    QTRY_VERIFY(window()->betDialog()->isVisible());

    // Two units where the ladder says one: logged, no balloon.
    QTest::keyClick(window()->betDialog(), '2');
    QTest::keyClick(window()->betDialog(), Qt::Key_Return);
    QTRY_VERIFY(window()->ActionReady(Action::Stand));
    QCOMPARE(gs().bettingErrors, 1);
    QCOMPARE(QString::fromStdString(EnglishLines(gs().errorLog)), QString("\r\n") + kBettingLine);
    QVERIFY(!window()->tableView()->screen().balloonVisible);

    // Standing on 16: the warning sounds, the balloon dissolves in beside
    // seat 1's hand with the advice, stays a second and goes, at the table's
    // real pace.
    struct Seen {
        QString state;
        qint64 at;
    };
    QList<Seen> balloon;
    QElapsedTimer clock;
    clock.start();
    const TableScreen& screen = window()->tableView()->screen();
    connect(player, &ScriptPlayer::tableChanged, this, [&] {
        const QString state = screen.balloonVisible ? Translated(screen.balloonText) : "-";
        if (balloon.isEmpty() || balloon.back().state != state) {
            balloon.append({state, clock.elapsed()});
        }
        if (screen.balloonVisible) {
            QCOMPARE(screen.balloonX, BalloonLeftBeside(1, 1, 2));
        }
    });
    player->SetTimeScale(1);
    sounds.clear();
    QTest::keyClick(window(), 's');
    QCOMPARE(gs().playingErrors, 1);
    QTRY_VERIFY_WITH_TIMEOUT(balloon.size() >= 4, 10000);
    disconnect(player, &ScriptPlayer::tableChanged, this, nullptr);
    QCOMPARE(balloon[1].state, QString("")); // the picture dissolves in first
    QCOMPARE(balloon[2].state, QString("Should have HIT"));
    QCOMPARE(balloon[3].state, QString("-"));
    const qint64 dissolve = balloon[2].at - balloon[1].at;
    const qint64 stay = balloon[3].at - balloon[2].at;
    QVERIFY2(dissolve >= 600 && dissolve < 3000, qPrintable(QString::number(dissolve)));
    QVERIFY2(stay >= 900 && stay < 3000, qPrintable(QString::number(stay)));
    QVERIFY(!sounds.isEmpty());
    QCOMPARE(sounds.first().first().toInt(), static_cast<int>(Sound::TutorError));

    // Then the round goes on as the player chose: the 16 stands and loses to 17.
    player->SetTimeScale(0);
    QTRY_VERIFY_WITH_TIMEOUT(window()->betDialog()->isVisible(), 10000);
    QCOMPARE(gs().seats[1].hands[1].cardCount, 2);
    QCOMPARE(gs().seats[1].bankroll, 980.0);
    const std::string log = "\r\n" + std::string(kBettingLine) + "\r\n" + kPlayingLine;
    QCOMPARE(QString::fromStdString(EnglishLines(gs().errorLog)), QString::fromStdString(log));

    // The errors window: both counts, their share of seat 1's one hand, the
    // log with its empty first line and the newest entry last, in red.
    const ErrorCosts& costs = window()->analyst()->costs();
    QVERIFY(costs.totalBets >= 0);
    WithErrorsWindow([&costs](ErrorsWindow& errors) {
        // The price of standing, as the analyst worked it out for the cards seen.
        QCOMPARE(errors.costInBets()->text(), QString::number(costs.totalBets, 'f', 3));
        QCOMPARE(errors.bettingTotal()->text(), QString("1"));
        QCOMPARE(errors.playingTotal()->text(), QString("1"));
        QCOMPARE(errors.bettingPercent()->text(), QString("100%"));
        QCOMPARE(errors.playingPercent()->text(), QString("100%"));
        const QStringList lines = errors.log()->toPlainText().split('\n');
        QCOMPARE(lines, (QStringList{"", kBettingLine, kPlayingLine}));
        QCOMPARE(errors.log()->palette().color(QPalette::Text), QColor(Qt::red));
        QCOMPARE(errors.chart()->rates().hands, 1);
        QCOMPARE(errors.chart()->rates().playing, 100.0);
        // Typing into the log changes nothing that is kept.
        errors.log()->setFocus();
        QTest::keyClicks(errors.log(), "typed");
        QVERIFY(errors.log()->toPlainText().contains("typed"));
    });
    QCOMPARE(QString::fromStdString(EnglishLines(gs().errorLog)), QString::fromStdString(log));
    WithErrorsWindow([](ErrorsWindow& errors) { QVERIFY(!errors.log()->toPlainText().contains("typed")); });
}

void StatsWindowsTest::errorsWindowKeepsTheKindsOfErrorApart()
{
    // A log as the tutors write it: a bet, a basic-strategy error, an index
    // error and an insurance taken where the strategy never takes it.
    GameState& state = gs();
    state.bettingErrors = 1;
    state.playingErrors = 2;
    state.indexErrors = 1;
    const Text index(Message::IndexErrorLine,
                     {"3", Text(Message::AdviceWithRule, {Message::ShouldHaveStood, "16 against 10 stands"}),
                      Message::NotHit});
    state.errorLog = {Text(Message::BetErrorLine, {"1", Text(Message::ShouldHaveBetUnits, {}, 1), "2", "0"}),
                      Text(Message::PlayErrorLine, {"1", Message::ShouldHaveHit, "16", "10", Message::NotStand}),
                      index, Text(Message::InsuranceErrorLine, {"4", Message::ShouldNotHaveInsured})};
    const QString indexLine = "Hand 3 (index play): Should have STOOD: 16 against 10 stands, not HIT";
    WithErrorsWindow([&](ErrorsWindow& errors) {
        QCOMPARE(errors.playingTotal()->text(), QString("2"));
        QCOMPARE(errors.indexTotal()->text(), QString("1"));
        QCOMPARE(errors.log()->toPlainText().split('\n').size(), 5);
        struct Shown {
            const char* kind;
            QStringList lines;
        };
        const Shown shown[] = {
            {"Index errors", {"", indexLine}},
            {"Basic-strategy errors",
             {"", kPlayingLine, "Hand 4: Should not have taken INSURANCE"}},
            {"Betting errors", {"", kBettingLine}},
        };
        for (const Shown& s : shown) {
            const int at = errors.kindFilter()->findText(s.kind);
            QVERIFY2(at >= 0, s.kind);
            errors.kindFilter()->setCurrentIndex(at);
            QCOMPARE(errors.log()->toPlainText().split('\n'), s.lines);
        }
        errors.kindFilter()->setCurrentIndex(0);
        QCOMPARE(errors.log()->toPlainText().split('\n').size(), 5);
    });
}

void StatsWindowsTest::figuresOfAPlayerAndThenAnIdleOne()
{
    // Figures set by hand, some past what 16 bits hold.
    gs().settings.startBankroll = {0, 1000, 1000, 1000};
    Seat& one = gs().seats[1];
    one.bankroll = 962.5;
    one.handsPlayed = 50000;
    one.totalWagered = 300;
    gs().statistics.outcomeCounts[1][kHandsWon] = 40000;
    gs().statistics.countStats[1][2][CountBucket(-3)] = 40000;
    gs().statistics.countStats[1][3][CountBucket(-3)] = -5000;
    gs().statistics.countStats[1][1][CountBucket(-3)] = 33000;
    gs().seats[3].bankroll = 1000;

    auto* hand = OpenStats<HandStatsWindow>("mnuHand");
    QVERIFY(hand != nullptr);
    QVERIFY(!hand->isModal());
    // OK below the figures, the chart's button right of it.
    QVERIFY(hand->okButton()->geometry().top() > hand->totalHands()->geometry().bottom());
    QVERIFY(hand->chartButton()->geometry().left() > hand->okButton()->geometry().right());
    QCOMPARE(hand->windowTitle(), QString("Hand Statistics"));
    QCOMPARE(hand->number(kHandsWon)->text(), QString("0"));
    QCOMPARE(hand->percent(kHandsWon)->text(), QString("100%"));
    QCOMPARE(hand->chart()->player(), 0);
    QTest::mouseClick(hand->playerButton(1), Qt::LeftButton);
    QCOMPARE(hand->windowTitle(), QString("Hand Statistics    Player:1"));
    QCOMPARE(hand->number(kHandsWon)->text(), QString("40000"));
    QCOMPARE(hand->percent(kHandsWon)->text(), QString("80%"));
    QCOMPARE(hand->totalHands()->text(), QString("50000"));
    QCOMPARE(hand->totalPercent()->text(), QString("100%"));
    QTest::mouseClick(hand->playerButton(3), Qt::LeftButton);
    QCOMPARE(hand->windowTitle(), QString("Hand Statistics    Player:3"));
    QCOMPARE(hand->percent(kHandsWon)->text(), QString("0%"));
    QCOMPARE(hand->totalHands()->text(), QString("0"));
    QCOMPARE(hand->chart()->player(), 3);

    auto* count = OpenStats<CountStatsWindow>("mnuCount");
    QVERIFY(count != nullptr);
    // The player buttons, the chart's button and OK in a row above the figures.
    const QSize countForm = count->size();
    QVERIFY(count->okButton()->geometry().left() > count->chartButton()->geometry().right());
    QVERIFY(count->chartButton()->geometry().left() > count->playerButton(3)->geometry().right());
    QVERIFY(count->okButton()->geometry().bottom() < count->cell(0, CountStatsWindow::kHands)->geometry().top());
    QCOMPARE(count->total(CountStatsWindow::kPercent)->text(), QString("0%"));
    QTest::mouseClick(count->playerButton(1), Qt::LeftButton);
    const int row = CountBucket(-3);
    QCOMPARE(count->cell(row, CountStatsWindow::kHands)->text(), QString("33000"));
    QCOMPARE(count->cell(row, CountStatsWindow::kWagered)->text(), QString("$40000"));
    QCOMPARE(count->cell(row, CountStatsWindow::kWon)->text(), QString("$-5000"));
    QCOMPARE(count->cell(row, CountStatsWindow::kPercent)->text(), QString("-13%"));
    QCOMPARE(count->total(CountStatsWindow::kWon)->text(), QString("$-37.5"));
    QCOMPARE(count->total(CountStatsWindow::kPercent)->text(), QString("-13%"));
    QCOMPARE(count->chart()->bars()[row].hands, 33000);
    // Then a player who wagered nothing: none of player 1's figures stay.
    QTest::mouseClick(count->playerButton(3), Qt::LeftButton);
    QCOMPARE(count->total(CountStatsWindow::kPercent)->text(), QString("0%"));
    QCOMPARE(count->total(CountStatsWindow::kWon)->text(), QString("$0"));
    QCOMPARE(count->cell(row, CountStatsWindow::kPercent)->text(), QString("0%"));

    // The chart pane beside the form.
    QVERIFY(!count->chartPane()->isVisible());
    count->chartButton()->click();
    QVERIFY(count->chartPane()->isVisible());
    QCOMPARE(count->chartPane()->geometry().left(), countForm.width());
    QCOMPARE(count->chartPane()->height(), countForm.height());

    // The menu brings an open window forward instead of making a second one;
    // OK discards it, and the next one starts from its design texts again.
    window()->action("mnuHand")->trigger();
    QCOMPARE(window()->findChildren<HandStatsWindow*>().size(), 1);
    QPointer<HandStatsWindow> gone = hand;
    hand->okButton()->click();
    QTRY_VERIFY(gone.isNull());
    hand = OpenStats<HandStatsWindow>("mnuHand");
    QVERIFY(hand != nullptr);
    QCOMPARE(hand->windowTitle(), QString("Hand Statistics"));
    QCOMPARE(hand->number(kHandsWon)->text(), QString("0"));
}

void StatsWindowsTest::statsWindowsBesideARunningComputerTable()
{
    gs().settings.seatType = {SeatKind::None, SeatKind::None, SeatKind::Computer, SeatKind::Computer};
    gs().fixedSeed = true;
    gs().random.Seed(11);
    window()->scriptPlayer()->SetTimeScale(0.1);
    window()->action("mnuStart")->trigger();
    // The windows show what the table has shown, which runs behind the engine.
    const auto onTable = [this]() -> const GameState& { return window()->shownState(); };
    QTRY_VERIFY_WITH_TIMEOUT(onTable().seats[2].handsPlayed >= 2, 60000);

    auto* hand = OpenStats<HandStatsWindow>("mnuHand");
    auto* count = OpenStats<CountStatsWindow>("mnuCount");
    QVERIFY(hand != nullptr && count != nullptr);
    // They do not hold the table's script as a modal window would.
    QVERIFY(!window()->scriptPlayer()->holding());
    QCOMPARE(count->total(CountStatsWindow::kHands)->text(), QString("0"));

    QTest::mouseClick(hand->playerButton(2), Qt::LeftButton);
    QTest::mouseClick(count->playerButton(2), Qt::LeftButton);
    const QString handsThen = QString::number(onTable().seats[2].handsPlayed);
    const QString wageredThen = QString("$%1").arg(onTable().seats[2].totalWagered);
    const std::size_t pointsThen = onTable().statistics.bankrollHistory[2].Points().size();
    QCOMPARE(hand->totalHands()->text(), handsThen);
    QCOMPARE(count->total(CountStatsWindow::kHands)->text(), handsThen);
    QCOMPARE(count->total(CountStatsWindow::kWagered)->text(), wageredThen);
    QCOMPARE(hand->chart()->points().size(), pointsThen);
    QVERIFY(pointsThen >= 2);
    const auto& counts = onTable().statistics.outcomeCounts[2];
    const int64_t settled = counts[kHandsWon] + counts[kHandsLost] + counts[kHandsPushed];
    QCOMPARE(hand->number(kHandsWon)->text().toLongLong() + hand->number(kHandsLost)->text().toLongLong() +
                 hand->number(kHandsPushed)->text().toLongLong(),
             settled);

    // The table still answers its keys at once: in the first turn of the
    // event loop, with nothing of the running table to wait for. (Counted in
    // turns, not milliseconds, so a loaded machine cannot fail it.)
    const int16_t shown = gs().showCount;
    QCoreApplication::postEvent(window(), new QKeyEvent(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, "c"));
    QCoreApplication::processEvents();
    QVERIFY(gs().showCount != shown);

    // The game goes on; the windows keep what they showed.
    const int32_t before = onTable().seats[2].handsPlayed;
    QTRY_VERIFY_WITH_TIMEOUT(onTable().seats[2].handsPlayed >= before + 3, 60000);
    QCOMPARE(hand->totalHands()->text(), handsThen);
    QCOMPARE(count->total(CountStatsWindow::kHands)->text(), handsThen);
    QCOMPARE(hand->chart()->points().size(), pointsThen);

    // A click shows the figures of now.
    QTest::mouseClick(hand->playerButton(2), Qt::LeftButton);
    QTest::mouseClick(count->playerButton(2), Qt::LeftButton);
    const QString handsNow = QString::number(onTable().seats[2].handsPlayed);
    QVERIFY(handsNow != handsThen);
    QCOMPARE(hand->totalHands()->text(), handsNow);
    QCOMPARE(count->total(CountStatsWindow::kHands)->text(), handsNow);
    QCOMPARE(count->total(CountStatsWindow::kWagered)->text(), QString("$%1").arg(onTable().seats[2].totalWagered));
    QVERIFY(hand->chart()->points().size() > pointsThen);
    int64_t barHands = 0;
    for (const CountBar& bar : count->chart()->bars()) {
        barHands += bar.hands;
    }
    const auto& stats = onTable().statistics.countStats[2][1];
    QCOMPARE(barHands, std::accumulate(stats.begin(), stats.end(), int64_t{0}));
}

void StatsWindowsTest::figuresReadOnTheirBandsWithADarkPalette()
{
    // The grey bands behind every other row are painted: the figure's text
    // must stand out from the band's colour, not only from the window's.
    const QPalette light = QApplication::palette();
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    auto restore = qScopeGuard([&] { QApplication::setPalette(light); });
    const auto lightness = [](const QColor& c) { return 0.2126 * c.redF() + 0.7152 * c.greenF() + 0.0722 * c.blueF(); };
    for (const QPalette& palette : {light, dark}) {
        QApplication::setPalette(palette);
        auto* count = OpenStats<CountStatsWindow>("mnuCount");
        QVERIFY(count != nullptr);
        // The first row lies on a band; its figures are right-aligned, so a
        // cell's left edge shows the band.
        QLabel* figure = count->cell(0, CountStatsWindow::kHands);
        const QImage picture = count->grab().toImage();
        const QPoint spot = figure->geometry().topLeft() + QPoint(2, figure->height() / 2);
        const QColor band = picture.pixelColor(picture.devicePixelRatio() * spot);
        const QColor text = figure->palette().color(figure->foregroundRole());
        QVERIFY2(std::abs(lightness(band) - lightness(text)) > 0.5,
                 qPrintable(QString("text %1 on band %2").arg(text.name(), band.name())));
        count->okButton()->click();
        QTRY_VERIFY(window()->findChild<CountStatsWindow*>() == nullptr);
    }
}

KELVANE_APP_TEST_MAIN(StatsWindowsTest)
#include "stats_windows_tests.moc"

// The Progress window over the real program and its history: a human seat
// plays the same hand wrong, the window lists the situation with its counts,
// the playing drill deals it, and the situations due come back in My
// Mistakes as the sessions pass.
#include <QAbstractItemModelTester>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <initializer_list>
#include <memory>

#include "App.h"
#include "AppTestMain.h"
#include "PortableApp.h"
#include "drills/PlayingDrillWindow.h"
#include "engine/Engine.h"
#include "progress/MistakesModel.h"
#include "progress/ProgressChart.h"
#include "progress/ProgressWindow.h"
#include "progress/ProgressWriter.h"
#include "table/MainWindow.h"
#include "table/ScriptPlayer.h"
#include "table/SplashWindow.h"
#include "text/CoreText.h"
#include "tutor/BetDialog.h"

using namespace kelvane;

namespace {

// Clubs: the ten, the three, the two, the five and the king; the ten of diamonds.
constexpr int16_t kTen = 10;
constexpr int16_t kThree = 3;
constexpr int16_t kTwo = 2;
constexpr int16_t kFive = 5;
constexpr int16_t kKing = 13;
constexpr int16_t kTenOfDiamonds = 23;

const Situation kTwelveAgainstThree{12, 3};

} // namespace

class ProgressWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void emptyHistory();
    void mistakesAtTheTableAreListedDrilledAndComeDue();
    void indexErrorsAreChartedApart();

  private:
    MainWindow* window() const { return app_->mainWindow(); }
    GameState& gs() const { return app_->state(); }
    ProgressWindow* OpenProgress();
    // Bets at the bet dialog and plays seat 1's hand with these actions.
    bool PlayRound(std::initializer_list<Action> actions);
    template <class T> T Read(T (ProgressStore::*read)() const);

    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<App> app_;
};

void ProgressWindowTest::init()
{
    StartPortableApp(folder_, app_);
    if (QTest::currentTestFailed()) {
        return;
    }
    window()->scriptPlayer()->SetTimeScale(0);
    gs().fixedSeed = true;
    gs().random.Seed(5);
}

void ProgressWindowTest::cleanup()
{
    app_.reset();
    folder_.reset();
}

ProgressWindow* ProgressWindowTest::OpenProgress()
{
    window()->action("mnuProgress")->trigger();
    auto* progress = window()->findChild<ProgressWindow*>();
    if (progress == nullptr || !QTest::qWaitForWindowExposed(progress)) {
        return nullptr;
    }
    // The history is read off the window's thread.
    return QTest::qWaitFor([progress] { return !progress->reading(); }, 30000) ? progress : nullptr;
}

bool ProgressWindowTest::PlayRound(std::initializer_list<Action> actions)
{
    if (!QTest::qWaitFor([this] { return window()->betDialog()->isVisible(); }, 30000)) {
        return false;
    }
    QTest::keyClick(window()->betDialog(), Qt::Key_Return);
    for (const Action action : actions) {
        if (!QTest::qWaitFor([this, action] { return window()->ActionReady(action); }, 30000)) {
            return false;
        }
        window()->Act(action);
    }
    // The round is over when the next bet is asked for.
    return QTest::qWaitFor([this] { return window()->betDialog()->isVisible(); }, 30000);
}

void ProgressWindowTest::indexErrorsAreChartedApart()
{
    gs().settings.seatType = {SeatKind::None, SeatKind::Human, SeatKind::None, SeatKind::None};
    gs().settings.playingTutor = 0;
    gs().strategy.playStrategy[3][12] = "H";
    gs().strategy.playStrategy[3][17] = "S";
    // 12 against 3 stands from a true count of -5: at the count of a fresh
    // shoe the index holds. The first round hits it (the index missed), the
    // second stands (right).
    gs().deviations = {};
    gs().deviations.plays = {Deviation{HandKind::Hard, 12, 3, CountDirection::AtOrAbove, -5, 'S'}};
    gs().preparedShoe = {kTen, kThree, kTwo, kTenOfDiamonds, kFive, kKing, //
                         kTen, kThree, kTwo, kTenOfDiamonds, kKing};
    window()->action("mnuStart")->trigger();
    QVERIFY(PlayRound({Action::Hit, Action::Stand}));
    QVERIFY(PlayRound({Action::Stand}));
    QCOMPARE(gs().indexErrors, 1);
    QCOMPARE(gs().playingErrors, 0);

    ProgressWindow* progress = OpenProgress();
    QVERIFY(progress != nullptr);
    QVERIFY(progress->headline()->text().startsWith("2 hands in 1 session: playing 66% right"));
    // The errors chart: no basic-strategy error, one index error in two hands.
    const ProgressPlot& errors = progress->errorChart()->plot();
    QCOMPARE(errors.lines.size(), std::size_t{3});
    QCOMPARE(errors.lines[0].values[0], std::optional<double>(0.0));
    QCOMPARE(errors.lines[2].values[0], std::optional<double>(50.0));
    QCOMPARE(Translated(errors.lines[2].name), QString("Index plays"));
    // A missed index is no mistake of the play table's cell.
    QCOMPARE(progress->mistakes()->rowCount(), 0);
}

template <class T> T ProgressWindowTest::Read(T (ProgressStore::*read)() const)
{
    T result{};
    window()->progress()->Query([&](const ProgressStore& store) { result = (store.*read)(); });
    return result;
}

void ProgressWindowTest::emptyHistory()
{
    ProgressWindow* progress = OpenProgress();
    QVERIFY(progress != nullptr);
    QVERIFY(!progress->isModal());
    QCOMPARE(progress->windowTitle(), QString("Progress"));
    QCOMPARE(progress->headline()->text(), QString("No hands recorded yet"));
    QCOMPARE(progress->accuracyChart()->shownNote(), QString("No hands recorded yet"));
    QCOMPARE(progress->countingChart()->shownNote(), QString("No counting drill run yet"));
    QCOMPARE(progress->drillChart()->shownNote(), QString("No drill answered yet"));
    QCOMPARE(progress->mistakes()->rowCount(), 0);
    QVERIFY(!progress->drillButton()->isEnabled());
    // The menu again brings the same window forward.
    window()->action("mnuProgress")->trigger();
    QCOMPARE(window()->findChildren<ProgressWindow*>().size(), 1);
    progress->close();
    QTRY_VERIFY(window()->findChild<ProgressWindow*>() == nullptr);

    // Without a database there is no history to read, and it says so.
    auto bare = std::make_unique<ProgressWindow>(nullptr, window());
    bare->Refresh();
    QVERIFY(!bare->reading());
    QCOMPARE(bare->headline()->text(), QString("No history is kept"));
    QCOMPARE(bare->accuracyChart()->shownNote(), QString("No history is kept"));
    QCOMPARE(bare->findChild<QLabel*>("lblMistakesNote")->text(), QString("No history is kept"));
    // A situation the drill cannot deal as two cards cannot be drilled.
    bare->mistakes()->SetMistakes({{{20, 10}, 2, 3}, {{12, 3}, 1, 2}});
    bare->mistakesView()->selectRow(0);
    QVERIFY(!bare->drillButton()->isEnabled());
    QVERIFY(bare->mistakes()->index(0, 0).data(Qt::ToolTipRole).toString().contains("cannot deal"));
    bare->mistakesView()->selectRow(1);
    QVERIFY(bare->drillButton()->isEnabled());
}

void ProgressWindowTest::mistakesAtTheTableAreListedDrilledAndComeDue()
{
    gs().settings.seatType = {SeatKind::None, SeatKind::Human, SeatKind::None, SeatKind::None};
    gs().settings.playingTutor = 0;
    // Judged by the play table alone (the shipped index plays stand on 12
    // against a 3 from a true count of +2).
    gs().deviations = {};
    gs().strategy.playStrategy[3][12] = "H";
    gs().strategy.playStrategy[3][17] = "S";
    // Three rounds of 10 and 2 against a 3 (the dealer has 13 and busts with
    // a king): the first hit to 17 and stood, right; the other two stood on
    // 12, wrong.
    gs().preparedShoe = {kTen, kThree, kTwo, kTenOfDiamonds, kFive, kKing, //
                         kTen, kThree, kTwo, kTenOfDiamonds, kKing,        //
                         kTen, kThree, kTwo, kTenOfDiamonds, kKing};
    window()->action("mnuStart")->trigger();
    QVERIFY(PlayRound({Action::Hit, Action::Stand}));
    QVERIFY(PlayRound({Action::Stand}));
    QVERIFY(PlayRound({Action::Stand}));

    ProgressWindow* progress = OpenProgress();
    QVERIFY(progress != nullptr);
    QAbstractItemModelTester tester(progress->mistakes(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(progress->headline()->text().startsWith("3 hands in 1 session: playing 50% right"));
    MistakesModel* mistakes = progress->mistakes();
    QCOMPARE(mistakes->rowCount(), 1);
    QCOMPARE(mistakes->situationAt(0), kTwelveAgainstThree);
    QCOMPARE(mistakes->index(0, MistakesModel::SituationColumn).data().toString(), QString("hard 12 against 3"));
    QCOMPARE(mistakes->index(0, MistakesModel::WrongColumn).data().toInt(), 2);
    QCOMPARE(mistakes->index(0, MistakesModel::PlayedColumn).data().toInt(), 3);
    QCOMPARE(mistakes->index(0, MistakesModel::ShareColumn).data().toString(), QString("66%"));
    QCOMPARE(mistakes->index(0, 0).data(Qt::ToolTipRole).toString(), QString("hard 12 against 3: 2 of 3 wrong"));
    // The charts have the one session: four decisions, two wrong; three bets.
    QCOMPARE(progress->accuracyChart()->plot().labels.size(), std::size_t{1});
    QCOMPARE(progress->accuracyChart()->plot().lines[0].values[0], std::optional<double>(50.0));
    QCOMPARE(progress->errorChart()->plot().lines[0].values[0].value_or(0), 200.0 / 3);
    QVERIFY(progress->accuracyChart()->shownNote().isEmpty());
    progress->byDayButton()->click();
    QCOMPARE(progress->accuracyChart()->title(), QString("Accuracy, by day"));
    QCOMPARE(progress->accuracyChart()->plot().labels.size(), std::size_t{1});

    // Drill This deals the situation in the playing drill.
    QVERIFY(!progress->drillButton()->isEnabled());
    progress->mistakesView()->selectRow(0);
    QVERIFY(progress->drillButton()->isEnabled());
    QTest::mouseClick(progress->drillButton(), Qt::LeftButton);
    auto* drill = qobject_cast<PlayingDrillWindow*>(window()->drillWindow());
    QVERIFY(drill != nullptr);
    QTRY_COMPARE(drill->drill().phase(), PlayingDrillPhase::Dealt);
    // The hand is dealt on the table, which the Progress window covered: it
    // steps aside while the drill, which has the keyboard, runs.
    QTRY_VERIFY(!progress->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(drill));
    DrillHand hand = drill->drill().hand();
    QCOMPARE(TwoCardPlayRow(hand.playerCard1, hand.playerCard2), 12);
    QCOMPARE(CardValue(hand.dealerCard), 3);
    QCOMPARE(hand.answer, std::string("H"));
    QVERIFY(drill->action("mnuFromMistakes")->isChecked());
    // Got wrong in this session, it is not due again before the next one.
    QTRY_COMPARE_WITH_TIMEOUT(drill->dueText(), QString("0 situations due"), 20000);
    QTest::keyClick(drill, 'h');
    QTRY_VERIFY(drill->message().startsWith("No situations due."));
    QCOMPARE(drill->drill().phase(), PlayingDrillPhase::Idle);
    // The drill's answer counts with the table's.
    progress->refreshButton()->click();
    QTRY_VERIFY(!progress->reading());
    QCOMPARE(mistakes->index(0, 0).data(Qt::ToolTipRole).toString(), QString("hard 12 against 3: 2 of 4 wrong"));
    drill->action("mnuExit")->trigger();
    QTRY_VERIFY(window()->drillWindow() == nullptr);
    QTRY_VERIFY(progress->isVisible()); // back when the drill closes

    // Right in the drill it went up to box 2: due two sessions after that
    // answer, not one.
    window()->action("mnuStart")->trigger();
    QTRY_VERIFY(window()->betDialog()->isVisible());
    QCOMPARE(Read(&ProgressStore::DueCount), 0);
    window()->action("mnuStart")->trigger();
    QTRY_VERIFY(window()->betDialog()->isVisible());
    QCOMPARE(Read(&ProgressStore::DueSituations), std::vector<Situation>{kTwelveAgainstThree});

    // My Mistakes says so and deals it; a right answer moves it up again, so
    // it is not due in the next session either.
    window()->action("mnuPdrill")->trigger();
    drill = qobject_cast<PlayingDrillWindow*>(window()->drillWindow());
    QVERIFY(drill != nullptr);
    QCOMPARE(drill->dueText(), QString());
    drill->action("mnuFromMistakes")->trigger();
    // Read on the history's thread: the window shows them when they come.
    QTRY_COMPARE_WITH_TIMEOUT(drill->dueText(), QString("1 situation due"), 20000);
    QCOMPARE(drill->message(), QString("1 situation due: Start Drill deals them."));
    drill->action("mnuStart")->trigger();
    QTRY_COMPARE(drill->drill().phase(), PlayingDrillPhase::Dealt);
    hand = drill->drill().hand();
    QCOMPARE((Situation{TwoCardPlayRow(hand.playerCard1, hand.playerCard2), CardValue(hand.dealerCard)}),
             kTwelveAgainstThree);
    QTest::keyClick(drill, 'h');
    QTRY_COMPARE_WITH_TIMEOUT(drill->dueText(), QString("0 situations due"), 20000);
    QTRY_VERIFY(drill->message().startsWith("No situations due."));
    QCOMPARE(Read(&ProgressStore::DueCount), 0);
    drill->action("mnuExit")->trigger();
    QTRY_VERIFY(window()->drillWindow() == nullptr);
    window()->action("mnuStart")->trigger();
    QTRY_VERIFY(window()->betDialog()->isVisible());
    QCOMPARE(Read(&ProgressStore::DueCount), 0);
    progress->refreshButton()->click();
    QTRY_VERIFY(!progress->reading());
    QCOMPARE(mistakes->index(0, 0).data(Qt::ToolTipRole).toString(), QString("hard 12 against 3: 2 of 5 wrong"));
}

KELVANE_APP_TEST_MAIN(ProgressWindowTest)
#include "progress_window_tests.moc"

// What the windows beside the table show while it plays: figures that wait
// for the table to show a round, the rules printed on the felt, and the
// caption's deck count, which belongs to the shoe being dealt. Settings
// changed while a round waits for a decision are taken when it ends, and
// Start Game, Players and a drill reset the table alike.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "App.h"
#include "AppTestMain.h"
#include "PortableApp.h"
#include "engine/Engine.h"
#include "drills/DeckEstimationDrillWindow.h"
#include "progress/ProgressRecorder.h"
#include "session/TableSession.h"
#include "settings/OptionsDialog.h"
#include "settings/PlayersDialog.h"
#include "settings/RulesDialog.h"
#include "stats/HandStatsWindow.h"
#include "table/InsuranceDialog.h"
#include "table/MainWindow.h"
#include "table/ScriptPlayer.h"
#include "table/TableView.h"
#include "tutor/BetDialog.h"
#include "tutor/ErrorsWindow.h"
#include "text/CoreText.h"

using namespace kelvane;

class TableFlowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void windowsShowOnlyRoundsTheTableHasShown();
    void feltPrintsTheHouseRules();
    void captionDecksChangeWithTheNewShoe();
    void settingsChangedDuringADecisionWaitForTheRoundToEnd();
    void resetsEndTheWaitingRoundAlike_data();
    void resetsEndTheWaitingRoundAlike();

private:
    MainWindow* window() const { return app_->mainWindow(); }
    GameState& gs() const { return app_->state(); }
    // One human seat in seat 1 and a fixed shoe; the first bet is asked for.
    void StartHumanGame();
    // A human game dealt 10 and 6 against a 9 (a King in the hole), on a
    // one-unit bet, waiting for seat 1's action.
    void WaitOnSixteen();
    // Through the Rules dialog: doubling on 10 and 11 only.
    bool DoubleOnTenAndElevenOnly();
    void Bet(char key);
    // Runs `answer` on the modal dialog that `open` brings up.
    template <typename Dialog> bool WithModal(const std::function<void()>& open, std::function<void(Dialog&)> answer);

    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<App> app_;
};

void TableFlowTest::init()
{
    StartPortableApp(folder_, app_);
}

void TableFlowTest::cleanup()
{
    app_.reset();
    folder_.reset();
}

void TableFlowTest::StartHumanGame()
{
    gs().settings.seatType = {SeatKind::None, SeatKind::Human, SeatKind::None, SeatKind::None};
    gs().settings.betUnit[1] = 10;
    gs().fixedSeed = true;
    gs().random.Seed(7);
    window()->scriptPlayer()->SetTimeScale(0);
    window()->action("mnuStart")->trigger();
    QTRY_VERIFY(window()->betDialog()->isVisible());
}

void TableFlowTest::Bet(char key)
{
    QTest::keyClick(window()->betDialog(), key);
    QTest::keyClick(window()->betDialog(), Qt::Key_Return);
    QVERIFY(!window()->betDialog()->isVisible());
}

void TableFlowTest::WaitOnSixteen()
{
    gs().preparedShoe = {10, 26 + 9, 6, 26 + 13};
    StartHumanGame();
    Bet('1');
    QTRY_VERIFY(window()->ActionReady(Action::Stand));
    QCOMPARE(app_->engine().phase(), Phase::AwaitAction);
}

bool TableFlowTest::DoubleOnTenAndElevenOnly()
{
    return WithModal<RulesDialog>([this] { window()->action("mnuRules")->trigger(); },
                                  [](RulesDialog& rules) {
                                      rules.option(2)->setChecked(true); // "10,11"
                                      rules.okButton()->click();
                                  });
}

template <typename Dialog>
bool TableFlowTest::WithModal(const std::function<void()>& open, std::function<void(Dialog&)> answer)
{
    bool answered = false;
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            answered = true;
            answer(*dialog);
        }
    });
    open();
    return answered;
}

void TableFlowTest::windowsShowOnlyRoundsTheTableHasShown()
{
    gs().settings.recordErrors = 1;
    StartHumanGame();
    Bet('5'); // five units on a count the ladder bets one on: a betting error
    QTRY_VERIFY(window()->ActionReady(Action::Stand));
    QCOMPARE(gs().bettingErrors, 1);

    window()->action("mnuHand")->trigger();
    auto* hands = window()->findChild<HandStatsWindow*>();
    QVERIFY(hands != nullptr);
    const auto settled = [hands] {
        hands->playerButton(1)->click();
        return hands->number(kHandsWon)->text().toInt() + hands->number(kHandsLost)->text().toInt() +
               hands->number(kHandsPushed)->text().toInt();
    };
    QCOMPARE(settled(), 0);

    // Stand: the engine settles the hand at once; the table takes its time.
    window()->scriptPlayer()->SetTimeScale(1);
    QTest::keyClick(window(), 's');
    const auto& outcomes = gs().statistics.outcomeCounts[1];
    QCOMPARE(outcomes[kHandsWon] + outcomes[kHandsLost] + outcomes[kHandsPushed], 1);
    QVERIFY(!window()->scriptPlayer()->idle());
    QCOMPARE(settled(), 0);
    QCOMPARE(hands->totalHands()->text(), QString("1"));
    // The round is not in the history before the table has shown its end.
    QVERIFY(!window()->progressRecorder()->pendingRound().bets.empty());

    // The errors window divides by the hands of the seat the table waits
    // for: one error in seat 1's one hand.
    QString betting;
    QString percent;
    QVERIFY(WithModal<ErrorsWindow>([this] { window()->action("mnuError")->trigger(); },
                                    [&](ErrorsWindow& errors) {
                                        betting = errors.bettingTotal()->text();
                                        percent = errors.bettingPercent()->text();
                                        errors.okButton()->click();
                                    }));
    QCOMPARE(betting, QString("1"));
    QCOMPARE(percent, QString("100%"));
    QVERIFY(!window()->scriptPlayer()->idle());
    QCOMPARE(settled(), 0);

    // Shown to its end, the round counts in the window and in the history.
    QTRY_VERIFY_WITH_TIMEOUT(window()->betDialog()->isVisible(), 30000);
    QCOMPARE(settled(), 1);
    QVERIFY(window()->progressRecorder()->pendingRound().bets.empty());
    hands->okButton()->click();
}

void TableFlowTest::feltPrintsTheHouseRules()
{
    TableView* view = window()->tableView();
    const auto dealerRule = [view] {
        for (const FeltPrint& print : view->feltPrints()) {
            if (print.box == kFeltDealerBox) {
                return Translated(print.text);
            }
        }
        return QString();
    };
    const auto dealerBoxPixels = [view] {
        const Rect& r = kFeltDealerBox;
        const double s = view->scale();
        const QRect area = QRectF(view->origin() + QPointF(r.x, r.y) * s, QSizeF(r.w, r.h) * s).toAlignedRect();
        return view->grab().toImage().copy(area);
    };
    const auto setHitsSoft17 = [this](bool on) {
        return WithModal<RulesDialog>([this] { window()->action("mnuRules")->trigger(); },
                                      [on](RulesDialog& rules) {
                                          rules.check(1)->setChecked(on); // "Dealer Hit S17"
                                          rules.okButton()->click();
                                      });
    };
    QVERIFY(setHitsSoft17(false));
    QCOMPARE(gs().settings.dealerHitsSoft17, int16_t{0});
    QCOMPARE(dealerRule(), QString("DEALER MUST DRAW TO 16"));
    const QImage standsOn17 = dealerBoxPixels();

    QVERIFY(setHitsSoft17(true));
    QCOMPARE(gs().settings.dealerHitsSoft17, int16_t{1});
    QCOMPARE(dealerRule(), QString("DEALER MUST HIT SOFT 17"));
    QTRY_VERIFY(dealerBoxPixels() != standsOn17); // painted afresh, not the old felt

    QVERIFY(setHitsSoft17(false));
    QTRY_COMPARE(dealerBoxPixels(), standsOn17);

    // The payout, kept in the trainer's options, is printed as it is set.
    const auto payoutLine = [view] {
        for (const FeltPrint& print : view->feltPrints()) {
            if (print.box == kFeltPayoutBox) {
                return Translated(print.text);
            }
        }
        return QString();
    };
    const auto setPayout = [this](BlackjackPayout pays) {
        return WithModal<RulesDialog>([this] { window()->action("mnuRules")->trigger(); },
                                      [pays](RulesDialog& rules) {
                                          rules.payoutBox()->setCurrentIndex(static_cast<int>(pays));
                                          rules.okButton()->click();
                                      });
    };
    QCOMPARE(payoutLine(), QString("BLACKJACK PAYS 3 TO 2"));
    const QImage threeToTwo = view->grab().toImage();
    QVERIFY(setPayout(BlackjackPayout::SixToFive));
    QCOMPARE(gs().trainerOptions.blackjackPays, BlackjackPayout::SixToFive);
    QCOMPARE(payoutLine(), QString("BLACKJACK PAYS 6 TO 5"));
    QTRY_VERIFY(view->grab().toImage() != threeToTwo);
    QVERIFY(setPayout(BlackjackPayout::ThreeToTwo));
    QCOMPARE(payoutLine(), QString("BLACKJACK PAYS 3 TO 2"));
}

void TableFlowTest::captionDecksChangeWithTheNewShoe()
{
    StartHumanGame();
    QTRY_COMPARE(window()->windowTitle(), QString("Kelvane BlackJack   Decks: 6 Count: %1").arg(gs().runningCount));
    QVERIFY(WithModal<RulesDialog>([this] { window()->action("mnuRules")->trigger(); },
                                   [](RulesDialog& rules) {
                                       rules.decksBox()->setCurrentText("2");
                                       rules.okButton()->click();
                                   }));
    // The round waits for the bet: the new rule is taken when it ends.
    QCOMPARE(gs().settings.decks, int16_t{6});

    // A round dealt from the old shoe: its cards change the count, not the decks.
    Bet('1');
    QTRY_VERIFY(window()->ActionReady(Action::Stand));
    QCOMPARE(gs().settings.decks, int16_t{6});
    QTest::keyClick(window(), 's');
    QTRY_VERIFY(window()->betDialog()->isVisible());
    QCOMPARE(gs().settings.decks, int16_t{2});
    QCOMPARE(gs().shoeSize, 312);
    QTRY_COMPARE(window()->windowTitle(), QString("Kelvane BlackJack   Decks: 6 Count: %1").arg(gs().runningCount));

    // The new shoe is two decks.
    window()->action("mnuStart")->trigger();
    QTRY_VERIFY(window()->betDialog()->isVisible());
    QCOMPARE(gs().shoeSize, 104);
    QTRY_COMPARE(window()->windowTitle(), QString("Kelvane BlackJack   Decks: 2 Count: %1").arg(gs().runningCount));
}

// The rules, the tutors and the strategy a round is played and judged by
// stay as they were while it waits for a decision; what the dialogs changed
// is taken when that round ends, before the next one is dealt. What the
// table only shows (hand totals) changes at once.
void TableFlowTest::settingsChangedDuringADecisionWaitForTheRoundToEnd()
{
    gs().settings.playingTutor = 0;
    gs().settings.bettingTutor = 0;
    gs().settings.recordErrors = 0;
    WaitOnSixteen();
    const Settings before = gs().settings;
    QCOMPARE(before.doubleAny2, int16_t{1});
    QCOMPARE(before.playingTutor, int16_t{0});
    QCOMPARE(before.recordErrors, int16_t{0});
    const bool totalsBefore = gs().trainerOptions.showHandTotals;
    QVERIFY(window()->ActionReady(Action::Double)); // 16: doubled on any two cards

    QVERIFY(DoubleOnTenAndElevenOnly());
    QVERIFY(WithModal<OptionsDialog>([this] { window()->action("mnuOptions")->trigger(); },
                                     [totalsBefore](OptionsDialog& options) {
                                         options.check(OptionsDialog::PlayingTutor)->setChecked(true);
                                         options.check(OptionsDialog::HandTotals)->setChecked(!totalsBefore);
                                         options.okButton()->click();
                                     }));
    QVERIFY(gs().settings == before);
    QVERIFY(app_->session().settingsPending());
    QCOMPARE(gs().trainerOptions.showHandTotals, !totalsBefore);
    QVERIFY(window()->ActionReady(Action::Double));
    // A dialog opened meanwhile starts from the settings still to be taken.
    QVERIFY(WithModal<RulesDialog>([this] { window()->action("mnuRules")->trigger(); }, [](RulesDialog& rules) {
        QVERIFY(rules.option(2)->isChecked());
        rules.okButton()->click();
    }));
    QVERIFY(gs().settings == before);

    // Standing on 16 against a 9 is judged as the round began: no tutor, no
    // error logged.
    QTest::keyClick(window(), 's');
    QTRY_VERIFY(window()->betDialog()->isVisible());
    QVERIFY(gs().errorLog.empty());
    QVERIFY(!app_->session().settingsPending());
    QCOMPARE(gs().settings.doubleAny2, int16_t{0});
    QCOMPARE(gs().settings.double10to11, int16_t{1});
    QCOMPARE(gs().settings.playingTutor, int16_t{1});
    QCOMPARE(gs().settings.recordErrors, int16_t{1});
    QCOMPARE(gs().trainerOptions.showHandTotals, !totalsBefore);
}

void TableFlowTest::resetsEndTheWaitingRoundAlike_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("Start Game") << "mnuStart";
    QTest::newRow("Players") << "mnuPlayers";
    QTest::newRow("a drill") << "mnuEstimation";
}

// Start Game, Players and a drill end a round that waits for a decision
// along one path: the round is dropped from the history, its hand takes no
// more actions, nothing of it is asked for again, and settings the round
// was keeping back are taken before the table starts afresh.
void TableFlowTest::resetsEndTheWaitingRoundAlike()
{
    QFETCH(QString, command);
    WaitOnSixteen();
    QCOMPARE(window()->progressRecorder()->pendingRound().bets.size(), std::size_t{1});
    QVERIFY(DoubleOnTenAndElevenOnly());
    QVERIFY(app_->session().settingsPending());

    int resets = 0;
    connect(&app_->session(), &TableSession::reset, this, [&resets] { ++resets; });
    if (command == "mnuPlayers") {
        QVERIFY(WithModal<PlayersDialog>([this] { window()->action("mnuPlayers")->trigger(); },
                                         [](PlayersDialog& players) { players.okButton()->click(); }));
    } else {
        window()->action(command)->trigger();
    }
    QCOMPARE(resets, 1);
    QVERIFY(!app_->session().settingsPending());
    QCOMPARE(gs().settings.double10to11, int16_t{1});
    QCOMPARE(gs().settings.doubleAny2, int16_t{0});
    QVERIFY(window()->progressRecorder()->pendingRound().bets.empty());
    QVERIFY(window()->progressRecorder()->pendingRound().decisions.empty());
    QVERIFY(!window()->insuranceDialog()->isVisible());
    QVERIFY(!app_->engine().ActionAllowed(Action::Stand));
    QVERIFY(!window()->ActionReady(Action::Stand));
    QVERIFY(!window()->tableView()->screen().actionBar.visible);

    // A drill keeps the table until it closes; the other two play on.
    if (auto* drill = qobject_cast<DeckEstimationDrillWindow*>(window()->drillWindow())) {
        QVERIFY(command == "mnuEstimation");
        QVERIFY(!window()->betDialog()->isVisible());
        drill->Exit();
        QTRY_VERIFY(window()->drillWindow() == nullptr);
        window()->action("mnuStart")->trigger();
    } else {
        QVERIFY(command != "mnuEstimation");
    }
    QTRY_VERIFY(window()->betDialog()->isVisible());
    QCOMPARE(window()->betDialog()->seat(), 1);
    QCOMPARE(app_->engine().phase(), Phase::AwaitBet);
    QVERIFY(window()->progressRecorder()->pendingRound().bets.empty());
}

KELVANE_APP_TEST_MAIN(TableFlowTest)
#include "table_flow_tests.moc"

// What the windows beside the table show while it plays: figures that wait
// for the table to show a round, the rules printed on the felt, and the
// caption's deck count, which belongs to the shoe being dealt.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "App.h"
#include "AppTestMain.h"
#include "PortableApp.h"
#include "engine/Engine.h"
#include "progress/ProgressRecorder.h"
#include "settings/RulesDialog.h"
#include "stats/HandStatsWindow.h"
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

private:
    MainWindow* window() const { return app_->mainWindow(); }
    GameState& gs() const { return app_->state(); }
    // One human seat in seat 1 and a fixed shoe; the first bet is asked for.
    void StartHumanGame();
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
    QCOMPARE(gs().settings.decks, int16_t{2});

    // A round dealt from the old shoe: its cards change the count, not the decks.
    Bet('1');
    QTRY_VERIFY(window()->ActionReady(Action::Stand));
    QTest::keyClick(window(), 's');
    QTRY_VERIFY(window()->betDialog()->isVisible());
    QCOMPARE(gs().shoeSize, 312);
    QTRY_COMPARE(window()->windowTitle(), QString("Kelvane BlackJack   Decks: 6 Count: %1").arg(gs().runningCount));

    // The new shoe is two decks.
    window()->action("mnuStart")->trigger();
    QTRY_VERIFY(window()->betDialog()->isVisible());
    QCOMPARE(gs().shoeSize, 104);
    QTRY_COMPARE(window()->windowTitle(), QString("Kelvane BlackJack   Decks: 2 Count: %1").arg(gs().runningCount));
}

KELVANE_APP_TEST_MAIN(TableFlowTest)
#include "table_flow_tests.moc"

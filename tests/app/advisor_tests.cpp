// The advisor beside the table: off by default under the Recommendation menu,
// it shows the values of the human's decision as the analyzer works them out,
// and the price of an error once the human has made one.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "App.h"
#include "AppTestMain.h"
#include "PortableApp.h"
#include "analysis/AdvisorPane.h"
#include "analysis/DecisionAnalyst.h"
#include "engine/Engine.h"
#include "table/ActionBar.h"
#include "table/MainWindow.h"
#include "table/ScriptPlayer.h"
#include "table/SplashWindow.h"
#include "table/TableView.h"
#include "tutor/BetDialog.h"

using namespace kelvane;

class AdvisorTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void menuShowsAndHidesThePane();
    void decisionValuesAndThePriceOfAnError();
    void paneFitsTheScreenAndIsRemembered();

  private:
    MainWindow* window() const { return app_->mainWindow(); }
    GameState& gs() const { return app_->state(); }

    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<App> app_;
};

void AdvisorTest::init()
{
    StartPortableApp(folder_, app_);
}

void AdvisorTest::cleanup()
{
    app_.reset();
    folder_.reset();
}

void AdvisorTest::menuShowsAndHidesThePane()
{
    QAction* rec = window()->action("mnuRec");
    QAction* show = window()->action("mnuAdvisor");
    QVERIFY(rec != nullptr);
    QVERIFY(show != nullptr);
    QCOMPARE(show->text(), QString("Show &Advisor"));
    // Both commands sit in the one Recommendation menu.
    QVERIFY(!rec->associatedObjects().isEmpty());
    auto* menu = qobject_cast<QMenu*>(rec->associatedObjects().first());
    QVERIFY(menu != nullptr);
    QCOMPARE(menu->title(), QString("Re&commendation"));
    QVERIFY(menu->actions().contains(show));

    QVERIFY(show->isCheckable());
    QVERIFY(!show->isChecked());
    QVERIFY(!window()->advisor()->isVisible());
    // Where the screen has room the window widens by the pane and the table
    // keeps its size.
    window()->resize(400, 330);
    QTRY_COMPARE(window()->size(), QSize(400, 330));
    const int tableWidth = window()->tableView()->width();
    show->trigger();
    QTRY_VERIFY(window()->advisor()->isVisible());
    QVERIFY(show->isChecked());
    QTRY_COMPARE(window()->tableView()->width(), tableWidth);
    QCOMPARE(window()->advisor()->handLabel()->text(), QString("Waiting for a human player's turn."));
    show->trigger();
    QTRY_VERIFY(!window()->advisor()->isVisible());
}

void AdvisorTest::decisionValuesAndThePriceOfAnError()
{
    gs().settings.seatType = {SeatKind::None, SeatKind::Human, SeatKind::None, SeatKind::None};
    gs().settings.betUnit[1] = 10;
    gs().settings.recordErrors = 1;
    gs().fixedSeed = true;
    gs().random.Seed(7);
    // 10 and 6 to the player, a 9 up, a King in the hole.
    gs().preparedShoe = {10, 26 + 9, 6, 26 + 13};
    window()->scriptPlayer()->SetTimeScale(0);
    window()->action("mnuAdvisor")->trigger();
    window()->action("mnuStart")->trigger();
    QTRY_VERIFY(window()->betDialog()->isVisible());
    QTest::keyClick(window()->betDialog(), '1');
    QTest::keyClick(window()->betDialog(), Qt::Key_Return);
    QTRY_VERIFY(window()->tableView()->actionBar()->isVisible());

    const DecisionAnalyst* analyst = window()->analyst();
    AdvisorPane* pane = window()->advisor();
    QTRY_VERIFY(analyst->values().has_value());
    const ActionValues values = *analyst->values();
    QCOMPARE(pane->handLabel()->text(), QString("Player 1: 10, 6 (16) against 9"));
    QCOMPARE(pane->valueLabel('H')->text(), FormatBets(values.hit));
    QCOMPARE(pane->valueLabel('S')->text(), FormatBets(values.stand));
    QCOMPARE(pane->valueLabel('D')->text(), FormatBets(*values.doubleDown));
    QCOMPARE(pane->valueLabel('P')->text(), QString("not allowed"));
    QCOMPARE(values.best, 'H');
    QVERIFY(values.hit > values.stand);
    QCOMPARE(pane->adviceLabel()->text(), QString("Play table: Hit"));
    QCOMPARE(pane->bestLabel()->text(), QString("Best for this shoe: Hit"));
    QCOMPARE(pane->lastErrorLabel()->text(), QString("Last error: none"));

    // Standing on 16 against a 9 is an error; its price is the difference.
    QTest::keyClick(window(), 's');
    QTRY_COMPARE(analyst->costs().errors, 1);
    QCOMPARE(analyst->costs().lastTaken, 'S');
    QVERIFY(qAbs(analyst->costs().totalBets - (values.hit - values.stand)) < 1e-12);
    QCOMPARE(pane->lastErrorLabel()->text(), QString("Last error: Stand where Hit was best, cost %1 bets")
                                                 .arg(QString::number(values.hit - values.stand, 'f', 3)));
    QVERIFY(pane->costsLabel()->text().endsWith("in 1 error"));
    // The round goes on without a human turn: the pane waits for the next.
    QTRY_COMPARE(pane->handLabel()->text(), QString("Waiting for a human player's turn."));

    // A new game starts the sum again.
    window()->action("mnuStart")->trigger();
    QCOMPARE(analyst->costs().errors, 0);
}

void AdvisorTest::paneFitsTheScreenAndIsRemembered()
{
    // A window that already spans the screen: showing the pane keeps the
    // window whole on the screen and the pane at its full width; the table
    // gives up the room.
    const QRect area = window()->screen()->availableGeometry();
    window()->resize(area.width() - 20, area.height() - 60);
    window()->move(area.left() + 10, area.top() + 10);
    QTRY_COMPARE(window()->width(), area.width() - 20);
    QAction* show = window()->action("mnuAdvisor");
    show->trigger();
    AdvisorPane* pane = window()->advisor();
    QTRY_VERIFY(pane->isVisible());
    QTRY_VERIFY(pane->width() >= pane->minimumSizeHint().width());
    QVERIFY2(area.contains(window()->frameGeometry()),
             qPrintable(QString("window %1 wide at %2").arg(window()->frameGeometry().width()).arg(window()->x())));
    for (char letter : {'H', 'S', 'D', 'P'}) {
        QLabel* value = pane->valueLabel(letter);
        QVERIFY(value->width() >= value->fontMetrics().horizontalAdvance("+0.000"));
    }
    QVERIFY(gs().trainerOptions.showAdvisor);

    // The next start shows it again, the window on the screen though it was
    // last left wider than the screen and partly off it.
    window()->resize(area.width() + 200, area.height() + 100);
    window()->move(area.left() - 50, area.top());
    auto settings = MainWindow::WindowSettings();
    settings->setValue("window/geometry", window()->saveGeometry());
    settings.reset();
    const QString dataFolder = QDir(folder_->path()).filePath("data");
    {
        QFile ini(QDir(dataFolder).filePath("trainer.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("showAdvisor=1\r\n");
    }
    app_.reset();
    app_ = std::make_unique<App>(folder_->path().toStdString());
    QSignalSpy ready(app_.get(), &App::tableReady);
    app_->Start();
    QTRY_VERIFY(app_->splash() != nullptr && app_->splash()->isVisible());
    QTest::mouseClick(app_->splash(), Qt::LeftButton);
    QTRY_COMPARE(ready.count(), 1);
    MainWindow::WindowSettings()->remove("window");
    QTRY_VERIFY(window()->advisor()->isVisible());
    QVERIFY(window()->action("mnuAdvisor")->isChecked());
    QVERIFY2(area.contains(window()->frameGeometry()),
             qPrintable(QString("window %1 wide at %2").arg(window()->frameGeometry().width()).arg(window()->x())));

    // Hidden, it stays hidden: the option goes with it into trainer.ini.
    window()->action("mnuAdvisor")->trigger();
    QTRY_VERIFY(!window()->advisor()->isVisible());
    QVERIFY(!gs().trainerOptions.showAdvisor);
}

KELVANE_APP_TEST_MAIN(AdvisorTest)
#include "advisor_tests.moc"

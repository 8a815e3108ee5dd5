// The real program's windows: splash, table, bet dialog and keys, driven as a
// user would, with the engine behind them.
#include <QAction>
#include <QApplication>
#include <QAccessible>
#include <QDialog>
#include <QDir>
#include <QRegularExpression>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFontInfo>
#include <QHash>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableView>
#include <QPlainTextEdit>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>
#include <memory>

#include "App.h"
#include "AppTestMain.h"
#include "engine/Engine.h"
#include "table/ActionBar.h"
#include "table/InsuranceDialog.h"
#include "table/MainWindow.h"
#include "table/ScriptPlayer.h"
#include "table/SplashWindow.h"
#include "table/TablePlaces.h"
#include "table/TableView.h"
#include "tutor/BetDialog.h"
#include "text/CoreText.h"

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
    void windowSizeUsesTheScreenAndIsRemembered();
    void captionNeverRunsAheadOfThePaintedTable();
    void handTotalsShownAndSwitchable();
    void humanHandPlayedWithKeys();
    void computerTableStaysResponsive();
    void startGameAbandonsTheRound();
    void exitQuestion();
    void splashGoesOnFromTheKeyboard_data();
    void splashGoesOnFromTheKeyboard();
    void helpAndStrategyAreMenusWithShortcuts();
    void dealtTableIsToldToAScreenReader();
    void everyWindowNamesItsBoxesAndButtons();
    void windowsReadWithADarkPalette();
    void windowsFollowALargeDesktopFont();

private:
    MainWindow* window() const { return app_->mainWindow(); }
    GameState& gs() const { return app_->state(); }
    // One human seat in seat 1, a fixed shoe, and the table at full speed.
    void StartHumanGame();
    void BetWithKeys(char key);
    // Opens the window of each menu command in turn, lets `look` see it, and closes it.
    void LookAtWindows(const QStringList& actions, const std::function<void(const QString&, QWidget*)>& look);

    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<App> app_;
    bool keepWindowPlace_ = false;
};

void TableWindowTest::init()
{
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    // Each test opens the window afresh, not where the last one left it.
    if (!keepWindowPlace_) {
        MainWindow::WindowSettings()->remove("window");
    }
    // A file "portable" beside the program makes a portable copy with its
    // files in "data": the test never touches the user's files.
    QVERIFY(QDir(folder_->path()).mkpath("data"));
    QVERIFY(QFile(QDir(folder_->path()).filePath("portable")).open(QIODevice::WriteOnly));
    app_ = std::make_unique<App>(folder_->path().toStdString());
    QSignalSpy ready(app_.get(), &App::tableReady);
    app_->Start();
    QVERIFY(app_->splash() != nullptr);
    QTRY_VERIFY(app_->splash()->isVisible());
    QTest::keyClick(app_->splash(), Qt::Key_A); // other keys do nothing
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
    QTRY_COMPARE(window()->windowTitle(), QString("Kelvane BlackJack   Decks: 6 Count: 0"));
    // The table fills the window below the menus in its own shape, at least
    // at its design size on a screen that holds it.
    const QSize table = window()->tableView()->size();
    QVERIFY2(table.width() >= 640 && table.height() >= 480, qPrintable(QString("%1x%2").arg(table.width()).arg(table.height())));
    QCOMPARE(table.width() * 3, table.height() * 4);
    QVERIFY(QFile::exists(QDir(folder_->path()).filePath("data/bj.rul")));
    QVERIFY(!window()->tableView()->actionBar()->isVisible());
    // C toggles the count in the caption at any time.
    QTest::keyClick(window(), 'c');
    QCOMPARE(window()->windowTitle(), QString("Kelvane BlackJack   Decks: 6"));
    QTest::keyClick(window(), Qt::Key_C, Qt::ShiftModifier);
    QCOMPARE(window()->windowTitle(), QString("Kelvane BlackJack   Decks: 6 Count: 0"));
}

void TableWindowTest::windowSizeUsesTheScreenAndIsRemembered()
{
    // Menu bar 25 pixels high: the table takes most of the screen in steps of
    // a twentieth of its size, never below its design size where that fits.
    struct Case {
        QSize available;
        QSize window;
    };
    const Case cases[] = {
        {{1920, 1050}, {1152, 889}}, // a 1920 x 1080 screen with a panel
        {{1024, 738}, {768, 601}},
        {{800, 570}, {640, 505}},
        {{640, 400}, {384, 313}}, // too small for the design size
        {{3840, 2100}, {2432, 1849}},
    };
    for (const Case& c : cases) {
        QCOMPARE(MainWindow::TableWindowSize(c.available, 25), c.window);
    }

    // Size, place and the maximised state come back in the next run (a
    // place that fits the screen, which here is 800 x 600).
    window()->resize(700, 500);
    window()->move(40, 30);
    QTRY_COMPARE(window()->size(), QSize(700, 500));
    const QRect before = window()->geometry();
    QTimer::singleShot(50, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            box->button(QMessageBox::No)->click();
        }
    });
    window()->close();
    QVERIFY(!window()->isVisible());
    keepWindowPlace_ = true;
    cleanup();
    init();
    QCOMPARE(window()->geometry().size(), before.size());
    QCOMPARE(window()->geometry().topLeft(), before.topLeft());
    QVERIFY(!window()->isMaximized());

    window()->showMaximized();
    QTRY_VERIFY(window()->isMaximized());
    QTimer::singleShot(50, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            box->button(QMessageBox::No)->click();
        }
    });
    window()->close();
    cleanup();
    init();
    keepWindowPlace_ = false;
    QTRY_VERIFY(window()->isMaximized());
}

void TableWindowTest::captionNeverRunsAheadOfThePaintedTable()
{
    // A computer table deals at its own pace while the Game menu is open over
    // it; whenever the caption changes, the table on the screen already shows
    // the count it gives.
    gs().settings.seatType = {SeatKind::None, SeatKind::Computer, SeatKind::Computer, SeatKind::Computer};
    gs().fixedSeed = true;
    gs().random.Seed(kSeed);
    window()->scriptPlayer()->SetTimeScale(0.1);
    window()->action("mnuStart")->trigger();
    QMenu* game = window()->action("mnuStart")->associatedObjects().isEmpty()
                      ? nullptr
                      : qobject_cast<QMenu*>(window()->action("mnuStart")->associatedObjects().first());
    QVERIFY(game != nullptr);
    game->popup(window()->mapToGlobal(QPoint(40, 20)));
    QTRY_VERIFY(game->isVisible());
    int changes = 0;
    QStringList ahead;
    connect(window(), &QWidget::windowTitleChanged, this, [&](const QString& title) {
        ++changes;
        const TableScreen& painted = window()->tableView()->paintedScreen();
        const QString shown = QString::fromStdString(CaptionText(painted, true));
        if (title != shown) {
            ahead << title + " | painted: " + shown;
        }
    });
    // The table goes on dealing under the menu and after it has closed.
    QTest::qWait(1500);
    game->hide();
    QTest::qWait(1500);
    disconnect(window(), &QWidget::windowTitleChanged, this, nullptr);
    QVERIFY2(ahead.isEmpty(), qPrintable(ahead.join('\n')));
    QVERIFY(changes >= 2);
    QTRY_COMPARE(window()->windowTitle(),
                 QString::fromStdString(CaptionText(window()->tableView()->paintedScreen(), true)));
    QVERIFY(gs().showCount != 0);
}

void TableWindowTest::handTotalsShownAndSwitchable()
{
    StartHumanGame();
    BetWithKeys('1');
    QTRY_VERIFY(window()->ActionReady(Action::Stand));
    TableView* view = window()->tableView();
    const std::vector<ShownTotal> totals = ShownHandTotals(view->screen());
    QVERIFY(!totals.empty());
    QCOMPARE(totals.front().seat, 1);
    QVERIFY(view->showHandTotals());
    const QImage with = view->grab().toImage();
    // Switched off in the options: the same table without the totals.
    gs().trainerOptions.showHandTotals = false;
    window()->action("mnuRec")->trigger(); // any step makes the window look again
    QTRY_VERIFY(!view->showHandTotals());
    QTRY_VERIFY(window()->scriptPlayer()->idle());
    const QImage without = view->grab().toImage();
    const double s = view->scale();
    const Rect r = totals.front().rect;
    const QRect area = QRectF(view->origin() + QPointF(r.x, r.y) * s, QSizeF(r.w, r.h) * s).toAlignedRect();
    QVERIFY(with.copy(area) != without.copy(area));
}

void TableWindowTest::StartHumanGame()
{
    gs().settings.seatType = {SeatKind::None, SeatKind::Human, SeatKind::None, SeatKind::None};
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
        const QString state = screen.balloonVisible ? Translated(screen.balloonText) : "-";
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
    QTRY_VERIFY(window()->ActionReady(Action::Hit));
    const TableScreen& screen = window()->tableView()->screen();
    QCOMPARE(screen.betSpots[1].amount, std::string("20"));
    QVERIFY(screen.betSpots[1].visible);
    QCOMPARE(VisibleCards(screen, 1, 1), 2);
    ActionBar* bar = window()->tableView()->actionBar();
    QVERIFY(bar->isVisible());
    QVERIFY(bar->button(Action::Hit)->isEnabled());
    QVERIFY(bar->button(Action::Stand)->isEnabled());

    // H takes a card; until it is shown no other action is taken.
    window()->scriptPlayer()->SetTimeScale(1);
    QTest::keyClick(window(), 'h');
    QVERIFY(!window()->scriptPlayer()->idle());
    QVERIFY(!bar->button(Action::Hit)->isEnabled());
    QTest::keyClick(window(), 'h');
    QTRY_VERIFY(window()->scriptPlayer()->idle());
    QCOMPARE(VisibleCards(screen, 1, 1), 3);
    QCOMPARE(app_->engine().phase(), Phase::AwaitAction);

    // Double is off after a hit: its key does nothing.
    QVERIFY(!bar->button(Action::Double)->isEnabled());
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
    QCOMPARE(English(screen.bankroll[1].text), FormatMoney(bankroll));
    QVERIFY(screen.bankroll[1].visible);
    QTRY_COMPARE(window()->windowTitle(),
                 QString("Kelvane BlackJack   Decks: 6 Count: %1").arg(gs().runningCount));
    QVERIFY(!bar->isVisible());
    QTest::keyClick(window(), 'h'); // between rounds H does nothing
    QCOMPARE(app_->engine().phase(), Phase::AwaitBet);
}

void TableWindowTest::computerTableStaysResponsive()
{
    gs().settings.seatType = {SeatKind::None, SeatKind::None, SeatKind::Computer, SeatKind::Computer};
    gs().fixedSeed = true;
    gs().random.Seed(kSeed);
    window()->action("mnuStart")->trigger();
    // Between the table's steps the window answers a key and a queued call in
    // the first turn of the event loop, with nothing of the running table to
    // wait for. (Counted in turns, not milliseconds, so a loaded machine
    // cannot fail it.)
    int busySamples = 0;
    for (int sample = 0; sample < 25; ++sample) {
        QTest::qWait(110);
        busySamples += window()->scriptPlayer()->idle() ? 0 : 1;
        const int16_t shown = gs().showCount;
        bool called = false;
        QTimer::singleShot(0, window(), [&called] { called = true; });
        QCoreApplication::postEvent(window(), new QKeyEvent(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, "c"));
        QCoreApplication::processEvents();
        QVERIFY2(gs().showCount != shown, qPrintable(QString::number(sample)));
        QVERIFY2(called, qPrintable(QString::number(sample)));
    }
    // The table was playing all the while, at the pace its delays ask for.
    QVERIFY(busySamples > 20);
    QVERIFY(gs().seats[2].handsPlayed >= 1);
    QVERIFY(gs().seats[2].handsPlayed < 10);
}

void TableWindowTest::startGameAbandonsTheRound()
{
    StartHumanGame();
    BetWithKeys('5');
    QTRY_VERIFY(window()->ActionReady(Action::Stand));
    // The hand is settled in the engine at once; on the table it plays slowly.
    window()->scriptPlayer()->SetTimeScale(1);
    QTest::keyClick(window(), 's');
    QVERIFY(!window()->scriptPlayer()->idle());
    QTest::qWait(100);
    const TableScreen& screen = window()->tableView()->screen();
    QCOMPARE(English(screen.bankroll[1].text), std::string("$1000"));

    // Every bankroll the table shows from now on is the new game's.
    QStringList shown;
    connect(window()->scriptPlayer(), &ScriptPlayer::tableChanged, this, [&] {
        const QString text = Translated(screen.bankroll[1].text);
        if (shown.isEmpty() || shown.back() != text) {
            shown << text;
        }
    });
    window()->action("mnuStart")->trigger();
    QCOMPARE(gs().seats[1].bankroll, 1000.0);
    QTRY_VERIFY_WITH_TIMEOUT(window()->betDialog()->isVisible(), 10000);
    QTest::qWait(1500);
    // Nothing of the old round came back: no payout, no stake, no cards.
    QCOMPARE(English(screen.bankroll[1].text), std::string("$1000"));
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
    QTRY_VERIFY(window()->ActionReady(Action::Stand));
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

void TableWindowTest::splashGoesOnFromTheKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

// A keyboard user gets past the splash without the mouse.
void TableWindowTest::splashGoesOnFromTheKeyboard()
{
    QFETCH(int, key);
    app_.reset();
    app_ = std::make_unique<App>(folder_->path().toStdString());
    QSignalSpy ready(app_.get(), &App::tableReady);
    app_->Start();
    QTRY_VERIFY(app_->splash() != nullptr && app_->splash()->isVisible());
    QTest::keyClick(app_->splash(), Qt::Key(key));
    QTRY_COMPARE(ready.count(), 1);
    QVERIFY(window()->isVisible());
}

// Strategy and Help are menus; the usual shortcuts reach the commands.
void TableWindowTest::helpAndStrategyAreMenusWithShortcuts()
{
    const auto menuOf = [this](const char* name) {
        QAction* item = window()->action(QString::fromLatin1(name));
        return item != nullptr && !item->associatedObjects().isEmpty()
                   ? qobject_cast<QMenu*>(item->associatedObjects().constFirst())
                   : nullptr;
    };
    QVERIFY(menuOf("mnuStrategy") != nullptr);
    QVERIFY(menuOf("mnuHelp") != nullptr);
    QVERIFY(menuOf("mnuAbout") == menuOf("mnuHelp"));
    QCOMPARE(window()->action("mnuHelp")->shortcut(), QKeySequence(QKeySequence::HelpContents));
    QCOMPARE(window()->action("mnuExit")->shortcut(), QKeySequence(QKeySequence::Quit));
    QCOMPARE(window()->action("mnuStart")->shortcut(), QKeySequence(QKeySequence::New));
    QCOMPARE(window()->action("mnuFullScreen")->shortcut(), QKeySequence(QKeySequence::FullScreen));

    // About names the version's program, the licence and the data folder.
    QTimer::singleShot(0, this, [] {
        QWidget* about = QApplication::activeModalWidget();
        QVERIFY(about != nullptr && about->objectName() == QStringLiteral("frmAbout"));
        const auto* licence = about->findChild<QLabel*>(QStringLiteral("lblAboutLicence"));
        QVERIFY(licence != nullptr && licence->text().contains(QStringLiteral("GNU General Public License")));
        const auto* folder = about->findChild<QLabel*>(QStringLiteral("lblAboutDataFolder"));
        QVERIFY(folder != nullptr && folder->text().contains(QStringLiteral("data")));
        about->close();
    });
    window()->action("mnuAbout")->trigger();

    // Help opens inside the program, with the pages and no browser.
    window()->action("mnuHelp")->trigger();
    QTextBrowser* help = nullptr;
    QTRY_VERIFY((help = window()->findChild<QTextBrowser*>(QStringLiteral("helpBrowser"))) != nullptr &&
                help->window()->isVisible());
    QVERIFY(help->toPlainText().contains(QStringLiteral("Kelvane BlackJack")));
    QVERIFY(help->window() != window());
}


namespace {

// The accessible child of `parent` with this name, or nullptr.
QAccessibleInterface* ChildNamed(QAccessibleInterface* parent, const QString& name)
{
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* child = parent->child(i);
        if (child != nullptr && child->text(QAccessible::Name) == name) {
            return child;
        }
    }
    return nullptr;
}

// The names of every control under `root` that a screen reader could not name.
void CollectUnnamedControls(QAccessibleInterface* root, QStringList& unnamed)
{
    static const QList<QAccessible::Role> controls{
        QAccessible::PushButton, QAccessible::CheckBox,  QAccessible::RadioButton, QAccessible::ComboBox,
        QAccessible::SpinBox,    QAccessible::EditableText, QAccessible::Slider, QAccessible::Table};
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (child == nullptr || child->state().invisible) {
            continue;
        }
        if (controls.contains(child->role()) && child->text(QAccessible::Name).trimmed().isEmpty()) {
            unnamed << QString("%1 (%2)").arg(child->object() ? child->object()->metaObject()->className() : "?")
                           .arg(child->object() ? child->object()->objectName() : QString());
        }
        CollectUnnamedControls(child, unnamed);
    }
}

// "Ace of Spades" for a card picture, written out here on its own.
QString Words(int picture)
{
    static const QStringList ranks{"Ace", "2", "3", "4", "5", "6", "7", "8", "9", "10", "Jack", "Queen", "King"};
    static const QStringList suits{"Clubs", "Diamonds", "Hearts", "Spades"};
    const int card = picture - 101;
    return ranks[card % 13] + " of " + suits[card / 13];
}

} // namespace

void TableWindowTest::dealtTableIsToldToAScreenReader()
{
    StartHumanGame();
    QAccessibleInterface* betDialog = QAccessible::queryAccessibleInterface(window()->betDialog());
    QStringList unnamed;
    CollectUnnamedControls(betDialog, unnamed);
    BetWithKeys('1');
    QTRY_VERIFY(window()->ActionReady(Action::Stand));
    TableView* view = window()->tableView();
    QTRY_VERIFY(view->paintedScreen() == view->screen());

    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view);
    QVERIFY(table != nullptr);
    QCOMPARE(table->text(QAccessible::Name), QString("Blackjack table"));
    const TableScreen& shown = view->paintedScreen();

    QAccessibleInterface* seat = ChildNamed(table, "Seat 1");
    QVERIFY(seat != nullptr);
    const QString seatText = seat->text(QAccessible::Description);
    const QString cards = Words(shown.cards[1][1][1].picture) + ", " + Words(shown.cards[1][1][2].picture);
    QVERIFY2(seatText.startsWith(cards + ", total "), qPrintable(seatText));
    QVERIFY2(seatText.contains("; bet $10."), qPrintable(seatText));
    QVERIFY2(seatText.contains(QRegularExpression("Bankroll \\$[0-9,]+\\.$")), qPrintable(seatText));
    QCOMPARE(ChildNamed(table, "Seat 2")->text(QAccessible::Description), QString("No cards."));

    // The dealer's up card is told, the hole card only as face down.
    const QString dealer = ChildNamed(table, "Dealer")->text(QAccessible::Description);
    QCOMPARE(dealer, Words(shown.dealerCards[1].picture) + ", a face-down card.");

    // The count only while it is shown.
    QAccessibleInterface* notes = ChildNamed(table, "Count and messages");
    QVERIFY(notes != nullptr);
    QVERIFY2(notes->text(QAccessible::Description).startsWith(QString("Running count %1.").arg(shown.captionCount)),
             qPrintable(notes->text(QAccessible::Description)));
    QTest::keyClick(window(), 'c');
    QVERIFY(!notes->text(QAccessible::Description).contains("count"));
    QTest::keyClick(window(), Qt::Key_C, Qt::ShiftModifier);

    // A region lies where it is painted, and the action bar's buttons are
    // children of the table too, each with its name.
    QVERIFY(table->rect().contains(seat->rect().center()));
    QCOMPARE(table->childAt(seat->rect().center().x(), seat->rect().center().y()), seat);
    CollectUnnamedControls(QAccessible::queryAccessibleInterface(window()), unnamed);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
}

void TableWindowTest::LookAtWindows(const QStringList& actions,
                                    const std::function<void(const QString&, QWidget*)>& look)
{
    // Each window the menus open, looked at once it shows and then closed;
    // modal ones are looked at from inside their own loop.
    for (const QString& name : actions) {
        QSet<QWidget*> before;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible()) {
                before.insert(w);
            }
        }
        bool seen = false;
        QTimer looker;
        connect(&looker, &QTimer::timeout, this, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (seen || !w->isVisible() || before.contains(w) || qobject_cast<QMenu*>(w) != nullptr) {
                    continue;
                }
                seen = true;
                look(name, w);
                if (auto* dialog = qobject_cast<QDialog*>(w)) {
                    // Some dialogs close only by OK; this leaves as Cancel would.
                    dialog->QDialog::done(QDialog::Rejected);
                } else {
                    w->close();
                }
            }
        });
        looker.start(10);
        window()->action(name)->trigger();
        QTRY_VERIFY2_WITH_TIMEOUT(seen, qPrintable(name), 30000);
        looker.stop();
    }
}

void TableWindowTest::everyWindowNamesItsBoxesAndButtons()
{
    QStringList unnamed;
    LookAtWindows({"mnuRules", "mnuOptions", "mnuPlayers", "mnuStrategy", "mnuError", "mnuCount", "mnuHand",
                   "mnuProgress", "mnuDrill", "mnuPdrill", "mnuEstimation", "mnuTrueCount", "mnuDeviations",
                   "mnuAbout", "mnuSimulation"},
                  [&](const QString& name, QWidget* w) {
                      QStringList found;
                      CollectUnnamedControls(QAccessible::queryAccessibleInterface(w), found);
                      for (const QString& control : found) {
                          unnamed << name + ": " + control;
                      }
                  });
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join("\n")));
}

void TableWindowTest::windowsReadWithADarkPalette()
{
    // A dark desktop palette, as dark themes set it.
    const QPalette light = QApplication::palette();
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Link, QColor(42, 130, 218));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    QApplication::setPalette(dark);
    auto restore = qScopeGuard([&] { QApplication::setPalette(light); });

    // Text against what lies behind it, by the contrast ratio of the web's
    // accessibility guidelines (3 is their least for large or bold text).
    const auto contrast = [](const QColor& a, const QColor& b) {
        const auto luminance = [](const QColor& c) {
            const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
        };
        const double la = luminance(a);
        const double lb = luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    };
    // The colour behind a widget: its own when it fills its background, else its parent's.
    const auto behind = [](QWidget* w) {
        for (; w != nullptr; w = w->parentWidget()) {
            if (w->autoFillBackground() || w->isWindow()) {
                return w->palette().color(w->backgroundRole());
            }
        }
        return QColor();
    };
    QStringList unreadable;
    int charts = 0;
    LookAtWindows({"mnuRules", "mnuOptions", "mnuPlayers", "mnuStrategy", "mnuError", "mnuCount", "mnuHand",
                   "mnuProgress", "mnuAbout", "mnuSimulation", "mnuDeviations", "mnuDrill", "mnuPdrill"},
                  [&](const QString& name, QWidget* w) {
                      for (QLabel* label : w->findChildren<QLabel*>()) {
                          if (!label->isVisibleTo(w) || label->text().isEmpty() || !label->pixmap().isNull()) {
                              continue;
                          }
                          const QColor text = label->palette().color(label->foregroundRole());
                          if (contrast(text, behind(label)) < 3) {
                              unreadable << name + ": " + label->text();
                          }
                      }
                      for (QPlainTextEdit* edit : w->findChildren<QPlainTextEdit*>()) {
                          const QPalette p = edit->palette();
                          if (contrast(p.color(QPalette::Text), p.color(QPalette::Base)) < 3) {
                              unreadable << name + ": " + edit->accessibleName();
                          }
                      }
                      for (QTableView* table : w->findChildren<QTableView*>()) {
                          QAbstractItemModel* model = table->model();
                          for (int c = 0; model != nullptr && c < model->columnCount(); ++c) {
                              const QVariant colour = model->headerData(c, Qt::Horizontal, Qt::ForegroundRole);
                              const QColor fg = colour.isValid() ? colour.value<QColor>()
                                                                 : table->palette().color(QPalette::ButtonText);
                              if (contrast(fg, table->palette().color(QPalette::Button)) < 3) {
                                  unreadable << name + ": heading " + model->headerData(c, Qt::Horizontal).toString();
                              }
                          }
                      }
                      // A painted chart: the colour most of it shows is its
                      // card, and the palette's text must read on it.
                      for (QWidget* chart : w->findChildren<QWidget*>()) {
                          if (!QString::fromLatin1(chart->metaObject()->className()).endsWith("Chart") ||
                              !chart->isVisibleTo(w) || chart->width() < 40 || chart->height() < 40) {
                              continue;
                          }
                          const QImage image = chart->grab().toImage();
                          QHash<QRgb, int> seen;
                          for (int y = 0; y < image.height(); y += 3) {
                              for (int x = 0; x < image.width(); x += 3) {
                                  ++seen[image.pixel(x, y)];
                              }
                          }
                          QRgb card = 0;
                          for (auto it = seen.cbegin(); it != seen.cend(); ++it) {
                              if (it.value() > seen.value(card)) {
                                  card = it.key();
                              }
                          }
                          ++charts;
                          if (contrast(chart->palette().color(QPalette::Text), QColor(card)) < 3) {
                              unreadable << name + ": chart " + QString::fromLatin1(chart->metaObject()->className());
                          }
                      }
                  });
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join("\n")));
    QVERIFY2(charts >= 2, qPrintable(QString::number(charts)));
}

namespace {

// What a window shows in a large desktop font that it should not: a text
// smaller than the font, a box or button smaller than its text needs or
// outside its parent, and siblings on top of one another.
QStringList CrampedParts(QWidget* window, int fontPixels)
{
    QStringList faults;
    const auto describe = [](QWidget* w) {
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            text = label->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            text = button->text();
        } else if (auto* box = qobject_cast<QComboBox*>(w)) {
            text = box->currentText();
        }
        return QStringLiteral("%1 \"%2\" (%3)").arg(QString::fromLatin1(w->metaObject()->className()), text,
                                                       w->objectName());
    };
    const auto rect = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    std::function<void(QWidget*)> look = [&](QWidget* parent) {
        QList<QWidget*> shown;
        for (QObject* object : parent->children()) {
            auto* w = qobject_cast<QWidget*>(object);
            if (w == nullptr || w->isWindow() || !w->isVisibleTo(window)) {
                continue;
            }
            shown << w;
            const bool text = qobject_cast<QLabel*>(w) != nullptr || qobject_cast<QAbstractButton*>(w) != nullptr ||
                              qobject_cast<QComboBox*>(w) != nullptr || qobject_cast<QLineEdit*>(w) != nullptr;
            if (text) {
                if (QFontInfo(w->font()).pixelSize() < fontPixels * 9 / 10) {
                    faults << describe(w) + QStringLiteral(": text of %1 px").arg(QFontInfo(w->font()).pixelSize());
                }
                // A line edit may be narrower than its hint (a box for three digits), never lower.
                const QSize needs = qobject_cast<QLineEdit*>(w) != nullptr
                                        ? QSize(w->minimumSizeHint().width(), w->sizeHint().height())
                                        : w->sizeHint();
                auto* label = qobject_cast<QLabel*>(w);
                const int height = label != nullptr && label->wordWrap() ? label->heightForWidth(w->width())
                                                                         : needs.height();
                if (w->width() < needs.width() || w->height() < height) {
                    faults << describe(w) + QStringLiteral(": %1 for a text of %2x%3")
                                                .arg(rect(w->geometry()))
                                                .arg(needs.width())
                                                .arg(height);
                }
            }
            if (!parent->rect().contains(w->geometry())) {
                faults << describe(w) + QStringLiteral(": %1 outside its parent's %2")
                                            .arg(rect(w->geometry()), rect(parent->rect()));
            }
            // The insides of boxes and lists are Qt's own.
            if (qobject_cast<QComboBox*>(w) == nullptr && qobject_cast<QAbstractScrollArea*>(w) == nullptr &&
                qobject_cast<QAbstractSpinBox*>(w) == nullptr) {
                look(w);
            }
        }
        for (int i = 0; i < shown.size(); ++i) {
            for (int j = i + 1; j < shown.size(); ++j) {
                if (shown[i]->geometry().intersects(shown[j]->geometry())) {
                    faults << describe(shown[i]) + QStringLiteral(" on ") + describe(shown[j]) + QStringLiteral(": ") +
                                  rect(shown[i]->geometry()) + QStringLiteral(" and ") + rect(shown[j]->geometry());
                }
            }
        }
    };
    look(window);
    return faults;
}

} // namespace

void TableWindowTest::windowsFollowALargeDesktopFont()
{
    // The windows laid out with the desktop's font; each opened at the usual
    // font and again at 16 points.
    const QStringList windows = {"mnuRules",      "mnuOptions",   "mnuPlayers",  "mnuError",    "mnuHand",
                                 "mnuCount",      "mnuEstimation", "mnuTrueCount", "mnuProgress", "mnuStrategy",
                                 "mnuDeviations", "mnuDrill",      "mnuPdrill"};
    const auto otherWindows = [this](const std::function<void(const QString&, QWidget*)>& look) {
        BetDialog bet(gs(), window());
        bet.Open(1);
        QVERIFY(QTest::qWaitForWindowExposed(&bet));
        look(QStringLiteral("bet"), &bet);
        InsuranceDialog insurance(window());
        insurance.Ask(1, window()->tableView());
        QVERIFY(QTest::qWaitForWindowExposed(&insurance));
        look(QStringLiteral("insurance"), &insurance);
        insurance.hide();
    };
    QMap<QString, QSize> usual;
    const auto measure = [&](const QString& name, QWidget* w) { usual[name] = w->size(); };
    LookAtWindows(windows, measure);
    otherWindows(measure);

    const QFont before = QApplication::font();
    QFont large = before;
    large.setPointSizeF(16);
    QApplication::setFont(large);
    auto restore = qScopeGuard([&] { QApplication::setFont(before); });
    const int pixels = QFontInfo(large).pixelSize();
    QVERIFY2(pixels > QFontInfo(before).pixelSize(), qPrintable(QString::number(pixels)));

    QStringList faults;
    const auto look = [&](const QString& name, QWidget* w) {
        QTRY_VERIFY(!w->testAttribute(Qt::WA_PendingResizeEvent));
        // A window with tabs is looked at with each of its pages in view.
        QStringList found = CrampedParts(w, pixels);
        for (QTabWidget* tabs : w->findChildren<QTabWidget*>()) {
            const int shown = tabs->currentIndex();
            for (int page = 0; page < tabs->count(); ++page) {
                tabs->setCurrentIndex(page);
                found << CrampedParts(w, pixels);
            }
            tabs->setCurrentIndex(shown);
        }
        found.removeDuplicates();
        for (const QString& fault : found) {
            faults << name + ": " + fault;
        }
        // A window of fixed size grows with its text; one the user sizes
        // (the drills, Progress) only needs to hold it.
        const bool fixed = w->minimumSize() == w->maximumSize();
        if (fixed && (w->width() <= usual[name].width() || w->height() <= usual[name].height())) {
            faults << QStringLiteral("%1: %2x%3 at 16 pt, %4x%5 at the usual font")
                          .arg(name)
                          .arg(w->width())
                          .arg(w->height())
                          .arg(usual[name].width())
                          .arg(usual[name].height());
        }
    };
    LookAtWindows(windows, look);
    otherWindows(look);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
}

KELVANE_APP_TEST_MAIN(TableWindowTest)

#include "table_window_tests.moc"

// A monkey at the table: with a fixed seed, thousands of random menu
// commands, keys, clicks, dialog answers and window closes at a running game
// with human and computer seats (Start Game, drills, dialogs and Players in
// the middle of a round included). Half the steps, in stretches, only
// answer what the table asks (bets, insurance, hit or stand), so that
// rounds run through from bet to payout. After every step the engine's
// invariants must hold, the count must follow the cards dealt and the
// bankrolls must follow a ledger of what the table took and paid; a run
// must have checked the count and the money a good many times, and a step
// that does not come back in time is a hang.
//
// KELVANE_MONKEY_SEED and KELVANE_MONKEY_STEPS replay or lengthen a run; the
// seed, the step, what it did and the state the checks read are printed
// with every failure (the pace of the event loop differs from run to run,
// so a seed replays the same commands, not always the same cards).

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <random>

#include <unistd.h>

#include "App.h"
#include "AppTestMain.h"
#include "PortableApp.h"
#include "engine/Engine.h"
#include "settings/PlayersDialog.h"
#include "table/ActionBar.h"
#include "table/InsuranceDialog.h"
#include "table/MainWindow.h"
#include "table/ScriptPlayer.h"
#include "table/SplashWindow.h"
#include "table/TableView.h"
#include "tutor/BetDialog.h"

using namespace kelvane;

namespace {

// What the watchdog prints when a step hangs.
uint64_t gSeed = 0;
int gStep = 0; // read by the watchdog, which only prints it

void OnHang(int)
{
    char text[160];
    const int n = std::snprintf(text, sizeof text, "monkey: step %d did not come back (seed %llu); a hang\n", gStep,
                                static_cast<unsigned long long>(gSeed));
    if (n > 0) {
        (void)!::write(STDERR_FILENO, text, static_cast<size_t>(n));
    }
    // Qt Test prints every thread's stack on an abort.
    std::abort();
}

// Runs the event loop until `done()` holds or `limitMs` have passed, without
// the fixed sleeps of QTest::qWait: at time scale 0 the table's script moves
// on zero-length timers, and a sleep after each would cost every round a
// good part of a second.
template <typename Done> bool RunUntil(Done done, int limitMs = 5000)
{
    QElapsedTimer clock;
    clock.start();
    QTimer tick; // wakes the wait now and then, should no event come
    tick.start(20);
    while (!done()) {
        if (clock.elapsed() >= limitMs) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

uint64_t EnvNumber(const char* name, uint64_t fallback)
{
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : fallback;
}

// Swallows the help page's address: no browser is started from a test.
class UrlSink : public QObject {
    Q_OBJECT
  public slots:
    void open(const QUrl&) { ++opened; }

  public:
    int opened = 0;
};

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void randomCommandsKeepTheGameWhole();

  private:
    MainWindow* window() const { return app_->mainWindow(); }
    GameState& gs() const { return app_->state(); }
    Engine& engine() const { return app_->engine(); }

    void Step();
    // Answers only what the table asks: the bet, the insurance question, the
    // seat's play; a game, or a seat, when there is none. Answers whether it
    // did anything.
    bool AnswerTheTable();
    void AnswerDialogs();
    void AnswerDialog(QWidget* dialog);
    void ClickSomething(QWidget* within);
    void InsuranceAnswered();
    // Empty when everything holds; else what broke.
    QString BrokenInvariant();
    QString BrokenLedger();
    QString Where() const { return QString("seed %1, step %2 (%3)").arg(gSeed).arg(gStep).arg(did_); }
    // The state the checks read, for a failure's message.
    QString State() const;

    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<App> app_;
    std::unique_ptr<UrlSink> urls_;
    std::mt19937_64 rng_;
    QTimer answerer_;
    bool answerPending_ = false;
    QString did_; // what the step did
    int exitQuestions_ = 0;
    int dialogsAnswered_ = 0;
    int answerSteps_ = 0;

    // The steps come in stretches of kStretch: in two of every kCycle
    // stretches the monkey only plays on.
    static constexpr int kStretch = 60;
    static constexpr int kCycle = 4;
    bool playing_ = false;
    // The player takes a seat in the Players dialog now open.
    bool takeASeat_ = false;

    // The count check across rounds: where the last round seen started,
    // valid while nothing abandoned a round since.
    int roundsStarted_ = 0;
    int countChecks_ = 0;
    int freshShoeChecks_ = 0;
    bool cleanSinceRound_ = false;
    int64_t lastShuffles_ = 0;
    int lastNextCard_ = 0;
    int lastCount_ = 0;
    // The shuffles and the engine's phase when the last step ended.
    int64_t stepShuffles_ = 0;
    Phase stepPhase_ = Phase::Idle;

    // The money ledger, step by step. The engine moves money only when it
    // settles a hand or an insurance stake, and what the table took and paid
    // is in its own books: each hand settled adds one outcome to the seat's
    // hand statistics, and each insurance stake taken (half the bet) is
    // settled when the last answer makes the dealer look at the hole card.
    // A step that could start a new game, change the seats or clear the
    // statistics (menus, dialogs, closed windows) is not checked; the next
    // one starts the ledger afresh.
    struct SeatMoney {
        double bankroll = 0;
        std::array<int64_t, kOutcomes> outcomes{};
        int64_t bet = 0;
    };
    std::array<SeatMoney, kSeats + 1> money_{};
    bool moneyUnsure_ = true;
    // Insurance stakes settled since the last step ended.
    std::array<double, kSeats + 1> insuranceOwed_{};
    QString insuranceFault_;
    int moneyChecks_ = 0;
    int insuranceChecks_ = 0;

    int Random(int n) { return static_cast<int>(rng_() % static_cast<uint64_t>(n)); }
};

void MonkeyTest::initTestCase()
{
    gSeed = EnvNumber("KELVANE_MONKEY_SEED", 20261213);
    rng_.seed(gSeed);
    std::printf("monkey: seed %llu (KELVANE_MONKEY_SEED replays it)\n", static_cast<unsigned long long>(gSeed));
    std::fflush(stdout);

    urls_ = std::make_unique<UrlSink>();
    for (const char* scheme : {"file", "http", "https", "qrc"}) {
        QDesktopServices::setUrlHandler(scheme, urls_.get(), "open");
    }
    StartPortableApp(folder_, app_);
    if (QTest::currentTestFailed()) {
        return;
    }
    // File dialogs never open: the strategy editor is told "no file".
    window()->SetStrategyFileChooser([](QWidget*, bool, const QString&) { return QString(); });
    window()->scriptPlayer()->SetTimeScale(0);
    // Painting the table after every step of its script would be nearly all
    // the cost of a run (ten frames a chip flight, each painting every card
    // afresh; minutes a run): the table paints only when the monkey looks at
    // it, after one step in eight, at whatever point the round is. Its
    // dialogs paint as usual.
    window()->tableView()->setUpdatesEnabled(false);

    // Human and computer seats; the shoe's seed is fixed too.
    gs().settings.seatType = {SeatKind::None, SeatKind::Human, SeatKind::Computer, SeatKind::Human};
    gs().settings.betStrategy = {0, 0, 1, 0};
    gs().settings.decks = 1; // reshuffles, in and between rounds, come often
    gs().settings.penetration = "80%";
    gs().fixedSeed = true;
    gs().random.Seed(gSeed);

    // After the window's own handler, which gives the answer to the engine.
    connect(window()->insuranceDialog(), &InsuranceDialog::answered, this, &MonkeyTest::InsuranceAnswered);
    answerer_.setInterval(2);
    connect(&answerer_, &QTimer::timeout, this, &MonkeyTest::AnswerDialogs);
    answerer_.start();
    std::signal(SIGALRM, OnHang);
}

void MonkeyTest::cleanupTestCase()
{
    ::alarm(0);
    answerer_.stop();
    for (const char* scheme : {"file", "http", "https", "qrc"}) {
        QDesktopServices::unsetUrlHandler(scheme);
    }
    app_.reset();
    folder_.reset();
}

// Answers whatever modal window is up, now and then after a few random
// clicks and keys inside it. The exit question is always answered Cancel.
void MonkeyTest::AnswerDialogs()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && qobject_cast<QMessageBox*>(top) != nullptr) {
                modal = top;
                break;
            }
        }
    }
    if (modal != nullptr && !answerPending_) {
        // Answered from a fresh event, not from this timer's slot: an answer
        // that opens another modal window (a warning) blocks in it, and this
        // timer must be free to answer that one too.
        answerPending_ = true;
        QTimer::singleShot(0, this, [this, dialog = QPointer<QWidget>(modal)] {
            answerPending_ = false;
            if (dialog && dialog->isVisible()) {
                AnswerDialog(dialog);
            }
        });
    }
}

void MonkeyTest::AnswerDialog(QWidget* dialog)
{
    // Any answer but the insurance question's may start a game or change
    // the seats.
    if (qobject_cast<InsuranceDialog*>(dialog) == nullptr) {
        moneyUnsure_ = true;
    }
    if (auto* players = qobject_cast<PlayersDialog*>(dialog); players != nullptr && takeASeat_) {
        players->playerBox(1 + Random(kSeats))->setCurrentIndex(1);
        players->okButton()->click();
        return;
    }
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        if (box->text() == QLatin1String("Save Settings?")) {
            ++exitQuestions_;
            box->button(QMessageBox::Cancel)->click();
            return;
        }
        const QList<QAbstractButton*> buttons = box->buttons();
        ++dialogsAnswered_;
        if (buttons.isEmpty()) {
            box->close();
        } else {
            buttons[Random(static_cast<int>(buttons.size()))]->click();
        }
        return;
    }
    if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
        files->reject();
        return;
    }
    // Any other dialog: a few random touches, then OK, Cancel or close.
    if (Random(4) != 0) {
        ClickSomething(dialog);
        return;
    }
    ++dialogsAnswered_;
    if (auto* plain = qobject_cast<QDialog*>(dialog)) {
        Random(2) == 0 ? plain->accept() : plain->reject();
    } else {
        dialog->close();
    }
}

// One random touch inside a window: a button, a check box, a list's entry,
// some typing, or a key.
void MonkeyTest::ClickSomething(QWidget* within)
{
    switch (Random(4)) {
    case 0: {
        QList<QAbstractButton*> buttons = within->findChildren<QAbstractButton*>();
        buttons.removeIf([](QAbstractButton* b) { return !b->isVisible() || !b->isEnabled(); });
        if (!buttons.isEmpty()) {
            buttons[Random(static_cast<int>(buttons.size()))]->click();
        }
        break;
    }
    case 1: {
        QList<QComboBox*> boxes = within->findChildren<QComboBox*>();
        boxes.removeIf([](QComboBox* b) { return !b->isVisible() || !b->isEnabled() || b->count() == 0; });
        if (!boxes.isEmpty()) {
            QComboBox* box = boxes[Random(static_cast<int>(boxes.size()))];
            box->setCurrentIndex(Random(box->count()));
        }
        break;
    }
    case 2: {
        QList<QLineEdit*> edits = within->findChildren<QLineEdit*>();
        edits.removeIf([](QLineEdit* e) { return !e->isVisible() || !e->isEnabled() || e->isReadOnly(); });
        if (!edits.isEmpty()) {
            static const char* const kTexts[] = {"5", "25", "0", "-3", "99999999", "abc", "", "1.5", "80%"};
            edits[Random(static_cast<int>(edits.size()))]->setText(kTexts[Random(9)]);
        }
        break;
    }
    default: {
        static const char kKeys[] = {'h', 's', 'd', 'p', 'c', '1', '5', '9', 't'};
        QTest::keyClick(within, kKeys[Random(9)]);
        break;
    }
    }
}

bool MonkeyTest::AnswerTheTable()
{
    InsuranceDialog* insurance = window()->insuranceDialog();
    if (insurance->isVisible()) {
        const bool take = Random(2) == 0;
        did_ += take ? ": insurance Yes" : ": insurance No";
        (take ? insurance->yesButton() : insurance->noButton())->click();
        return true;
    }
    if (QApplication::activeModalWidget() != nullptr) {
        return false; // the dialog answerer sees to it
    }
    // A drill is left, and a table with no game gets one, as a user who
    // came to play would.
    if (QWidget* drill = window()->drillWindow()) {
        cleanSinceRound_ = false;
        moneyUnsure_ = true;
        did_ += ": closes the drill";
        drill->close();
        return true;
    }
    const auto& seats = gs().settings.seatType;
    if (seats[1] != SeatKind::Human && seats[2] != SeatKind::Human && seats[3] != SeatKind::Human && window()->menuBar()->isEnabled()) {
        // No seat to play: the player takes one (the dialog answerer does,
        // in the Players dialog).
        cleanSinceRound_ = false;
        moneyUnsure_ = true;
        takeASeat_ = true;
        did_ += ": takes a seat";
        window()->action("mnuPlayers")->trigger();
        takeASeat_ = false;
        moneyUnsure_ = true;
        return true;
    }
    if ((gs().gameMode != GameMode::Game || engine().phase() == Phase::Idle) && window()->menuBar()->isEnabled()) {
        cleanSinceRound_ = false;
        moneyUnsure_ = true;
        did_ += ": Start Game";
        window()->action("mnuStart")->trigger();
        moneyUnsure_ = true;
        return true;
    }
    BetDialog* bet = window()->betDialog();
    if (bet->isVisible()) {
        const char units = static_cast<char>('1' + Random(9));
        did_ += QString(": bets %1 units").arg(units);
        QTest::keyClick(bet, units);
        QTest::keyClick(bet, Qt::Key_Return);
        return true;
    }
    ActionBar* bar = window()->tableView()->actionBar();
    if (!bar->isVisible() || !engine().WaitingForHuman()) {
        return false;
    }
    // Mostly stand or hit, so that rounds end; now and then double or split.
    const Action actions[] = {Action::Stand, Action::Stand, Action::Stand, Action::Hit,
                              Action::Hit,   Action::Double, Action::Split};
    QAbstractButton* button = bar->button(actions[Random(static_cast<int>(std::size(actions)))]);
    if (button == nullptr || !button->isEnabled()) {
        button = bar->button(Action::Stand);
    }
    if (button != nullptr && button->isEnabled()) {
        did_ += ": " + button->text();
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    }
    return false;
}

void MonkeyTest::Step()
{
    // Stretches of steps only answer the table, as a user playing on, so
    // that rounds run through from bet to payout.
    if (gStep % kStretch == 1) {
        playing_ = (gStep / kStretch) % kCycle >= kCycle / 2;
        if (playing_) {
            window()->scriptPlayer()->SetTimeScale(0);
        }
    }
    did_ = playing_ ? "plays on" : "";
    if (playing_) {
        // A player waits until the table has shown what it deals and asks
        // something (or another window does), then answers. A table of
        // computer seats asks nothing: it plays on between the steps.
        const auto& seats = gs().settings.seatType;
        const bool human = seats[1] == SeatKind::Human || seats[2] == SeatKind::Human || seats[3] == SeatKind::Human;
        RunUntil([this, human] {
            return !human || QApplication::activeModalWidget() != nullptr || window()->drillWindow() != nullptr ||
                   (window()->scriptPlayer()->idle() && engine().phase() != Phase::RoundOver);
        });
        answerSteps_ += AnswerTheTable() ? 1 : 0;
        return;
    }
    static const char* const kMenus[] = {"mnuStart",     "mnuPlayers",  "mnuRules", "mnuOptions", "mnuPdrill",
                                         "mnuDrill",     "mnuStrategy", "mnuHand",  "mnuCount",   "mnuError",
                                         "mnuRec",       "mnuAdvisor",  "mnuExit",  "mnuHelp",    "mnuEstimation",
                                         "mnuTrueCount", "mnuProgress"};
    const int kind = Random(100);
    if (kind < 5) {
        // A menu command, whatever the round is doing (while a drill is up
        // the menus are out of reach, as for a user).
        const char* name = kMenus[Random(static_cast<int>(std::size(kMenus)))];
        QAction* action = window()->action(name);
        if (action != nullptr && window()->menuBar()->isEnabled()) {
            const bool abandons = qstrcmp(name, "mnuStart") == 0 || qstrcmp(name, "mnuPlayers") == 0 ||
                                  qstrcmp(name, "mnuPdrill") == 0 || qstrcmp(name, "mnuDrill") == 0 ||
                                  qstrcmp(name, "mnuRules") == 0 || qstrcmp(name, "mnuStrategy") == 0 ||
                                  qstrcmp(name, "mnuOptions") == 0 || qstrcmp(name, "mnuEstimation") == 0 ||
                                  qstrcmp(name, "mnuTrueCount") == 0;
            if (abandons) {
                cleanSinceRound_ = false;
            }
            moneyUnsure_ = true;
            did_ = QString("menu %1").arg(name);
            action->trigger();
            moneyUnsure_ = true;
        }
    } else if (kind < 45) {
        // A key at the table.
        static const Qt::Key kKeys[] = {Qt::Key_H, Qt::Key_S, Qt::Key_D,     Qt::Key_P,
                                        Qt::Key_C, Qt::Key_1, Qt::Key_Escape};
        const Qt::Key key = kKeys[Random(7)];
        const bool shift = Random(4) == 0;
        did_ = QString("key %1%2").arg(shift ? "Shift+" : "", QKeySequence(key).toString());
        QTest::keyClick(window(), key, shift ? Qt::ShiftModifier : Qt::NoModifier);
    } else if (kind < 65) {
        // The action bar's buttons, when shown.
        ActionBar* bar = window()->tableView()->actionBar();
        if (bar->isVisible()) {
            QAbstractButton* button = bar->button(static_cast<Action>("HSDP"[Random(4)]));
            if (button != nullptr && button->isEnabled()) {
                did_ = "action bar " + button->text();
                QTest::mouseClick(button, Qt::LeftButton);
            }
        }
    } else if (kind < 82) {
        // The bet dialog, when it asks: keys, a typed bet, its buttons.
        BetDialog* bet = window()->betDialog();
        if (bet->isVisible()) {
            did_ = "bet dialog";
            if (Random(3) == 0) {
                ClickSomething(bet);
            } else {
                QTest::keyClick(bet, static_cast<char>('1' + Random(9)));
                QTest::keyClick(bet, Qt::Key_Return);
            }
        }
    } else if (kind < 88) {
        // The insurance question.
        InsuranceDialog* insurance = window()->insuranceDialog();
        if (insurance->isVisible()) {
            did_ = "insurance question";
            ClickSomething(insurance);
        }
    } else if (kind < 92) {
        // A click on the table.
        TableView* view = window()->tableView();
        did_ = "click on the table";
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier,
                          QPoint(Random(std::max(1, view->width())), Random(std::max(1, view->height()))));
    } else if (kind < 96) {
        // A window other than the table (a drill, a statistics window) is
        // touched or closed.
        QList<QWidget*> others;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top != window() && top->isVisible() && qobject_cast<QMenu*>(top) == nullptr) {
                others << top;
            }
        }
        if (!others.isEmpty()) {
            moneyUnsure_ = true;
            QWidget* other = others[Random(static_cast<int>(others.size()))];
            const bool close = Random(2) == 0;
            did_ = QString("%1 %2").arg(close ? "closes" : "touches", other->metaObject()->className());
            if (close) {
                other->close();
            } else {
                ClickSomething(other);
            }
        }
    } else if (kind < 98) {
        // The table's own close button: the exit question, answered Cancel.
        moneyUnsure_ = true;
        did_ = "closes the table";
        window()->close();
    } else {
        // The pace changes: real pauses for a while, or none.
        const double scale = Random(3) == 0 ? 0.02 : 0;
        did_ = QString("time scale %1").arg(scale);
        window()->scriptPlayer()->SetTimeScale(scale);
    }
    QTest::qWait(Random(3));
    if (Random(8) == 0) {
        window()->tableView()->grab();
    }
}

QString MonkeyTest::BrokenInvariant()
{
    const GameState& g = gs();
    if (g.shoeSize != 0) {
        if (g.shoeSize % 52 != 0 || g.shoeSize > kShoeCapacity) {
            return "the shoe does not hold whole decks";
        }
        if (g.nextCard < 1 || g.nextCard > g.shoeSize + 1) {
            return QString("the next card %1 lies outside the shoe of %2").arg(g.nextCard).arg(g.shoeSize);
        }
        std::array<int, 53> seen{};
        for (int p = 1; p <= g.shoeSize; ++p) {
            const ShoeCard card = g.shoe[p];
            if (card.cardId < 1 || card.cardId > 52 || card.value != CardValue(card.cardId)) {
                return QString("shoe position %1 holds a card that does not exist").arg(p);
            }
            ++seen[card.cardId];
        }
        for (int id = 1; id <= 52; ++id) {
            if (seen[id] != g.shoeSize / 52) {
                return QString("card %1 is in the shoe %2 times").arg(id).arg(seen[id]);
            }
        }
    }
    for (int s = 1; s <= kSeats; ++s) {
        const Seat& seat = g.seats[s];
        const double twice = 2 * static_cast<double>(seat.bankroll);
        if (!std::isfinite(twice) || twice != std::floor(twice)) {
            return QString("seat %1's bankroll %2 is not whole half dollars").arg(s).arg(seat.bankroll);
        }
        if (seat.bet < 0 || seat.handCount < 0 || seat.handCount > kHandsPerSeat) {
            return QString("seat %1 has a bet of %2 and %3 hands").arg(s).arg(seat.bet).arg(seat.handCount);
        }
        for (int h = 1; h <= seat.handCount; ++h) {
            const Hand& hand = seat.hands[h];
            if (hand.cardCount < 0 || hand.cardCount > kMaxHandCards || hand.handTotal < 0 || hand.handTotal > 32) {
                return QString("seat %1 hand %2 holds %3 cards totalling %4")
                    .arg(s)
                    .arg(h)
                    .arg(hand.cardCount)
                    .arg(hand.handTotal);
            }
        }
    }
    const Phase phase = engine().phase();
    if (engine().WaitingForHuman() && (g.curSeat < 1 || g.curSeat > kSeats || g.settings.seatType[g.curSeat] != SeatKind::Human)) {
        return QString("the engine waits for seat %1, which is not a human seat").arg(g.curSeat);
    }
    // The window never offers what the engine would refuse.
    for (const Action action : {Action::Hit, Action::Stand, Action::Double, Action::Split}) {
        if (window()->ActionReady(action) && !engine().ActionAllowed(action)) {
            return QString("the window offers %1, which the engine refuses").arg(ActionLetter(action));
        }
    }
    if (window()->betDialog()->isVisible() && window()->scriptPlayer()->idle() && phase != Phase::AwaitBet &&
        window()->drillWindow() == nullptr) {
        return "the bet dialog asks while the engine waits for no bet";
    }
    if (window()->insuranceDialog()->isVisible() && phase != Phase::AwaitInsurance) {
        return "the insurance question is up while the engine asks none";
    }

    // Each round keeps the count and the shoe position it started from
    // (after any shuffle at the cut card). When the rounds since the last
    // one seen ran through with nothing abandoned and no shuffle, the count
    // moved by exactly the cards dealt between the two starts. A round whose
    // own start shuffled (the round before had ended by the last step, and
    // this step shuffled once) starts from the initial count; after a
    // reshuffle in the middle of a round the old cards still to be turned
    // count into the new shoe, so no such round is checked.
    const bool inGame = g.gameMode == GameMode::Game && phase != Phase::Idle;
    if (inGame && g.roundStartNextCard != lastNextCard_) {
        ++roundsStarted_;
        const bool ownShuffle =
            g.roundStartNextCard == 1 && g.shuffles == stepShuffles_ + 1 && stepPhase_ == Phase::RoundOver;
        if (ownShuffle && cleanSinceRound_) {
            if (g.roundStartCount != g.strategy.initialRunningCount) {
                return QString("a fresh shoe starts with the count %1, not %2")
                    .arg(g.roundStartCount)
                    .arg(g.strategy.initialRunningCount);
            }
            ++freshShoeChecks_;
        }
        if (cleanSinceRound_ && g.shuffles == lastShuffles_ && g.roundStartNextCard > lastNextCard_) {
            int expected = lastCount_;
            for (int p = lastNextCard_; p < g.roundStartNextCard; ++p) {
                expected += g.strategy.countValues[g.shoe[p].value];
            }
            if (expected != g.roundStartCount) {
                return QString("a round starts at the count %1 where the cards dealt since an earlier round's "
                               "start give %2")
                    .arg(g.roundStartCount)
                    .arg(expected);
            }
            ++countChecks_;
        }
        cleanSinceRound_ = true;
        lastShuffles_ = g.shuffles;
        lastNextCard_ = g.roundStartNextCard;
        lastCount_ = g.roundStartCount;
    }
    stepShuffles_ = g.shuffles;
    stepPhase_ = phase;
    if (g.gameMode != GameMode::Game) {
        cleanSinceRound_ = false;
    }
    return {};
}

QString MonkeyTest::State() const
{
    const GameState& g = gs();
    QString text = QString("; phase %1, shuffle %2, next card %3, count %4, round started at card %5 with count %6")
                       .arg(static_cast<int>(engine().phase()))
                       .arg(g.shuffles)
                       .arg(g.nextCard)
                       .arg(g.runningCount)
                       .arg(g.roundStartNextCard)
                       .arg(g.roundStartCount);
    for (int s = 1; s <= kSeats; ++s) {
        const Seat& seat = g.seats[s];
        text += QString("; seat %1 (%2): bankroll %3, bet %4, insurance %5, %6 hands")
                    .arg(s)
                    .arg(static_cast<int>(g.settings.seatType[s]))
                    .arg(seat.bankroll)
                    .arg(seat.bet)
                    .arg(seat.insuranceBet)
                    .arg(seat.handCount);
    }
    return text + QString("; dealer %1 in %2 cards").arg(g.dealerTotal).arg(g.dealerCardNo);
}

// Called after the table has handed an insurance answer to the engine. Once
// no seat is left to ask, the dealer has looked at the hole card: every
// stake taken this round is paid two to one on a dealer blackjack and lost
// otherwise.
void MonkeyTest::InsuranceAnswered()
{
    const GameState& g = gs();
    if (engine().phase() == Phase::AwaitInsurance) {
        return;
    }
    const bool dealerBlackjack = g.dealerCardNo == 2 && g.dealerCards[1] + g.dealerCards[2] == 21;
    for (int s = 1; s <= kSeats; ++s) {
        const double stake = g.seats[s].insuranceBet;
        if (stake == 0) {
            continue;
        }
        if (stake != static_cast<double>(g.seats[s].bet) / 2) {
            insuranceFault_ =
                QString("seat %1 staked %2 on insurance with a bet of %3").arg(s).arg(stake).arg(g.seats[s].bet);
        }
        insuranceOwed_[s] += dealerBlackjack ? 2 * stake : -stake;
    }
}

QString MonkeyTest::BrokenLedger()
{
    const GameState& g = gs();
    std::array<SeatMoney, kSeats + 1> now{};
    for (int s = 1; s <= kSeats; ++s) {
        now[s] = {static_cast<double>(g.seats[s].bankroll), g.statistics.outcomeCounts[s], g.seats[s].bet};
    }
    const std::array<double, kSeats + 1> insurance = insuranceOwed_;
    insuranceOwed_ = {};
    const bool check = !moneyUnsure_ && g.gameMode == GameMode::Game && window()->drillWindow() == nullptr;
    const std::array<SeatMoney, kSeats + 1> was = money_;
    money_ = now;
    moneyUnsure_ = false;
    if (!insuranceFault_.isEmpty()) {
        return insuranceFault_;
    }
    if (!check) {
        return {};
    }
    for (int s = 1; s <= kSeats; ++s) {
        std::array<int64_t, kOutcomes> settled{};
        bool cleared = false;
        for (int o = 0; o < kOutcomes; ++o) {
            settled[o] = now[s].outcomes[o] - was[s].outcomes[o];
            cleared = cleared || settled[o] < 0;
        }
        const int64_t hands = settled[kHandsWon] + settled[kHandsLost] + settled[kHandsPushed];
        // Statistics cleared, or a new stake in the step that settled hands:
        // what the hands were played for is not known.
        if (cleared || (hands > 0 && now[s].bet != was[s].bet)) {
            continue;
        }
        const auto stake = static_cast<double>(now[s].bet);
        const auto count = [&](Outcome o) { return static_cast<double>(settled[o]); };
        double owed = stake * (count(kSingleWon) + 1.5 * count(kBlackJack) + 2 * count(kDoubleWon) -
                               count(kSingleLost) - 2 * count(kDoubleLost));
        owed += insurance[s];
        const double moved = now[s].bankroll - was[s].bankroll;
        if (moved != owed) {
            return QString("seat %1's bankroll moved by %2 where the table owes %3: %4 won, %5 blackjacks, %6 "
                           "doubles won, %7 lost, %8 doubles lost, %9 pushed at %10 a hand, %11 on insurance")
                .arg(s)
                .arg(moved)
                .arg(owed)
                .arg(settled[kSingleWon])
                .arg(settled[kBlackJack])
                .arg(settled[kDoubleWon])
                .arg(settled[kSingleLost])
                .arg(settled[kDoubleLost])
                .arg(settled[kHandsPushed])
                .arg(stake)
                .arg(insurance[s]);
        }
        moneyChecks_ += hands > 0 ? 1 : 0;
        insuranceChecks_ += insurance[s] != 0 ? 1 : 0;
    }
    return {};
}

void MonkeyTest::randomCommandsKeepTheGameWhole()
{
    const int steps = static_cast<int>(EnvNumber("KELVANE_MONKEY_STEPS", 3000));
    window()->action("mnuStart")->trigger();
    for (gStep = 1; gStep <= steps; ++gStep) {
        ::alarm(60);
        Step();
        const QString broken = BrokenInvariant();
        QVERIFY2(broken.isEmpty(), qPrintable(Where() + ": " + broken + State()));
        const QString unpaid = BrokenLedger();
        QVERIFY2(unpaid.isEmpty(), qPrintable(Where() + ": " + unpaid + State()));
        QVERIFY2(window()->isVisible(), qPrintable(Where() + ": the table window is gone"));
    }
    ::alarm(0);
    std::printf("monkey: %d steps (%d answering the table), %d rounds seen, %d count checks (%d of a fresh shoe), "
                "%d money checks (%d with insurance), %d dialogs answered, %d exit questions, seed %llu\n",
                steps, answerSteps_, roundsStarted_, countChecks_, freshShoeChecks_, moneyChecks_, insuranceChecks_,
                dialogsAnswered_, exitQuestions_, static_cast<unsigned long long>(gSeed));
    QVERIFY(exitQuestions_ > 0);
    // Checks that ran only now and then prove little: a run must have
    // checked the count and the money many times over (a run of the usual
    // length checks the count about 150 times, the money about 500 times).
    const int least = steps / 100;
    QVERIFY2(countChecks_ >= least, qPrintable(QString("only %1 count checks").arg(countChecks_)));
    QVERIFY2(freshShoeChecks_ >= least / 10, qPrintable(QString("only %1 fresh shoes checked").arg(freshShoeChecks_)));
    QVERIFY2(moneyChecks_ >= 4 * least, qPrintable(QString("only %1 money checks").arg(moneyChecks_)));
}

KELVANE_APP_TEST_MAIN(MonkeyTest)

#include "monkey_tests.moc"

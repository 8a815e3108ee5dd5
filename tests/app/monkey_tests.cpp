// A monkey at the table: with a fixed seed, thousands of random menu
// commands, keys, clicks, dialog answers and window closes at a running game
// with human and computer seats (Start Game, drills, dialogs and Players in
// the middle of a round included). After every step the engine's invariants
// must hold; a step that does not come back in time is a hang.
//
// KELVANE_MONKEY_SEED and KELVANE_MONKEY_STEPS replay or lengthen a run; the
// seed and the step are printed with every failure.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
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

#include <csignal>
#include <cmath>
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
    void AnswerDialogs();
    void AnswerDialog(QWidget* dialog);
    void ClickSomething(QWidget* within);
    // Empty when everything holds; else what broke.
    QString BrokenInvariant();
    QString Where() const
    {
        return QString("seed %1, step %2").arg(gSeed).arg(gStep);
    }

    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<App> app_;
    std::unique_ptr<UrlSink> urls_;
    std::mt19937_64 rng_;
    QTimer answerer_;
    bool answerPending_ = false;
    int exitQuestions_ = 0;
    int dialogsAnswered_ = 0;
    int roundsStarted_ = 0;
    int countChecks_ = 0;
    int lastSeat_ = 0;
    // The count check across rounds: where the last finished round left the
    // shoe, valid while nothing abandoned a round since.
    bool cleanSinceRound_ = false;
    int64_t lastShuffles_ = 0;
    int lastNextCard_ = 0;
    int lastCount_ = 0;
    Phase lastPhase_ = Phase::Idle;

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

    // Human and computer seats; the shoe's seed is fixed too.
    gs().settings.seatType = {0, 1, 2, 1};
    gs().settings.betStrategy = {0, 0, 1, 0};
    gs().settings.decks = 1; // reshuffles, in and between rounds, come often
    gs().settings.penetration = "80%";
    gs().fixedSeed = true;
    gs().random.Seed(gSeed);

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

void MonkeyTest::Step()
{
    static const char* const kMenus[] = {"mnuStart", "mnuPlayers", "mnuRules", "mnuOptions", "mnuPdrill",
                                         "mnuDrill", "mnuStrategy", "mnuHand", "mnuCount", "mnuError",
                                         "mnuRec", "mnuAdvisor", "mnuExit", "mnuHelp", "mnuEstimation",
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
            action->trigger();
        }
    } else if (kind < 45) {
        // A key at the table.
        static const Qt::Key kKeys[] = {Qt::Key_H, Qt::Key_S, Qt::Key_D, Qt::Key_P, Qt::Key_C, Qt::Key_1, Qt::Key_Escape};
        QTest::keyClick(window(), kKeys[Random(7)], Random(4) == 0 ? Qt::ShiftModifier : Qt::NoModifier);
    } else if (kind < 65) {
        // The action bar's buttons, when shown.
        ActionBar* bar = window()->tableView()->actionBar();
        if (bar->isVisible()) {
            QAbstractButton* button = bar->button("HSDP"[Random(4)]);
            if (button != nullptr && button->isEnabled()) {
                QTest::mouseClick(button, Qt::LeftButton);
            }
        }
    } else if (kind < 82) {
        // The bet dialog, when it asks: keys, a typed bet, its buttons.
        BetDialog* bet = window()->betDialog();
        if (bet->isVisible()) {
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
            ClickSomething(insurance);
        }
    } else if (kind < 92) {
        // A click on the table.
        TableView* view = window()->tableView();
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
            QWidget* other = others[Random(static_cast<int>(others.size()))];
            if (Random(2) == 0) {
                other->close();
            } else {
                ClickSomething(other);
            }
        }
    } else if (kind < 98) {
        // The table's own close button: the exit question, answered Cancel.
        window()->close();
    } else {
        // The pace changes: real pauses for a while, or none.
        window()->scriptPlayer()->SetTimeScale(Random(3) == 0 ? 0.02 : 0);
    }
    QTest::qWait(Random(3));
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
    if (engine().WaitingForHuman() &&
        (g.curSeat < 1 || g.curSeat > kSeats || g.settings.seatType[g.curSeat] != 1)) {
        return QString("the engine waits for seat %1, which is not a human seat").arg(g.curSeat);
    }
    // The window never offers what the engine would refuse.
    for (char letter : {'H', 'S', 'D', 'P'}) {
        if (window()->ActionReady(letter) && !engine().ActionAllowed(letter)) {
            return QString("the window offers %1, which the engine refuses").arg(letter);
        }
    }
    if (window()->betDialog()->isVisible() && window()->scriptPlayer()->idle() && phase != Phase::AwaitBet &&
        window()->drillWindow() == nullptr) {
        return "the bet dialog asks while the engine waits for no bet";
    }
    if (window()->insuranceDialog()->isVisible() && phase != Phase::AwaitInsurance) {
        return "the insurance question is up while the engine asks none";
    }

    // At the start of a round (the first human seat is asked for its bet;
    // nothing of the round is dealt yet) every card dealt before has been
    // shown. A fresh shoe holds the initial count; otherwise, when the rounds
    // between ran through with nothing abandoned, the count moved by exactly
    // the cards dealt since the last start.
    int firstHuman = 0;
    for (int s = kSeats; s >= 1; --s) {
        firstHuman = g.settings.seatType[s] == 1 ? s : firstHuman;
    }
    const bool roundStart = phase == Phase::AwaitBet && g.curSeat == firstHuman && g.gameMode == GameMode::Game;
    if (roundStart && !(lastPhase_ == Phase::AwaitBet && lastSeat_ == g.curSeat)) {
        ++roundsStarted_;
        if (g.nextCard == 1 && g.runningCount != g.strategy.initialRunningCount) {
            return QString("a fresh shoe starts with the count %1, not %2")
                .arg(g.runningCount)
                .arg(g.strategy.initialRunningCount);
        }
        if (cleanSinceRound_ && g.shuffles == lastShuffles_ && g.nextCard >= lastNextCard_) {
            int expected = lastCount_;
            for (int p = lastNextCard_; p < g.nextCard; ++p) {
                expected += g.strategy.countValues[g.shoe[p].value];
            }
            if (expected != g.runningCount) {
                return QString("the count is %1 where the cards dealt since the last round give %2")
                    .arg(g.runningCount)
                    .arg(expected);
            }
            ++countChecks_;
        }
        cleanSinceRound_ = true;
        lastShuffles_ = g.shuffles;
        lastNextCard_ = g.nextCard;
        lastCount_ = g.runningCount;
    }
    if (g.gameMode != GameMode::Game) {
        cleanSinceRound_ = false;
    }
    lastSeat_ = g.curSeat;
    lastPhase_ = phase;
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
        QVERIFY2(broken.isEmpty(), qPrintable(Where() + ": " + broken));
        QVERIFY2(window()->isVisible(), qPrintable(Where() + ": the table window is gone"));
    }
    ::alarm(0);
    std::printf("monkey: %d steps, %d rounds started, %d count checks, %d dialogs answered, %d exit questions, "
                "seed %llu\n",
                steps, roundsStarted_, countChecks_, dialogsAnswered_, exitQuestions_,
                static_cast<unsigned long long>(gSeed));
    QVERIFY2(roundsStarted_ > 0, "the monkey should see rounds played");
    QVERIFY(exitQuestions_ > 0);
}

KELVANE_APP_TEST_MAIN(MonkeyTest)

#include "monkey_tests.moc"

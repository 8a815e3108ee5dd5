// The House Rules, Play Options and Players dialogs: filled from the game
// state, written back on OK, typed boxes checked, and the table after Players.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "App.h"
#include "AppTestMain.h"
#include "engine/Engine.h"
#include "settings/OptionsDialog.h"
#include "settings/PlayersDialog.h"
#include "settings/RulesDialog.h"
#include "settings/SettingsFile.h"
#include "settings/TableSettings.h"
#include "settings/TrainerOptionsFile.h"
#include "strategy/StrategyFile.h"
#include "table/MainWindow.h"
#include "table/ScriptPlayer.h"
#include "table/SplashWindow.h"
#include "table/TableView.h"
#include "tutor/BetDialog.h"
#include "text/CoreText.h"

using namespace kelvane;

namespace {

// A game state as the program has it after reading the shipped files, with
// values that no list of the dialogs offers, so that a dialog that writes
// back what its boxes show instead of leaving them alone is caught.
TableSettings ShippedState()
{
    TableSettings gs;
    gs.settings = DefaultSettings();
    gs.strategy = DefaultStrategy();
    gs.settings.startBankroll = {0, 1000, 1234.5, 300};
    gs.settings.betUnit = {0, 10, 7, 25};
    gs.settings.shuffleDelay = 12.25;
    gs.settings.seatType = {SeatKind::None, SeatKind::Human, SeatKind::Computer, SeatKind::None};
    gs.settings.betStrategy = {0, 0, 1, 0};
    return gs;
}

// Answers the next message box that comes up with its default button and
// hands back its title and text ("" when none came up).
class MessageCatcher {
  public:
    MessageCatcher()
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                text_ = box->windowTitle() + "|" + box->text();
                timer_.stop();
                box->defaultButton() != nullptr ? box->defaultButton()->click() : box->accept();
            }
        });
        timer_.start();
    }
    QString text() const { return text_; }

  private:
    QTimer timer_;
    QString text_;
};

int VisibleCards(const TableScreen& screen)
{
    int count = 0;
    for (const auto& seat : screen.cards) {
        for (const auto& hand : seat) {
            for (const CardView& card : hand) {
                count += card.visible ? 1 : 0;
            }
        }
    }
    for (const CardView& card : screen.dealerCards) {
        count += card.visible ? 1 : 0;
    }
    return count;
}

} // namespace

class SettingsDialogsTest : public QObject {
    Q_OBJECT

  private slots:
    void okUntouchedChangesNothing();
    void rulesWrittenBack();
    void rulesBadEntriesRefused_data();
    void rulesBadEntriesRefused();
    void optionsWrittenBackAndTutorsRecordErrors();
    void computerSeatsKeepTheRulesOnlyWhenSwitchedOn();
    void optionsBadDelaysRefused_data();
    void optionsBadDelaysRefused();
    void playersWrittenBack();
    void playersBadEntriesRefused_data();
    void playersBadEntriesRefused();
    void displayCountRewritesTheCaptionAtOnce();
    void playersMidRoundEndsTheRoundAndPlaysOn();
    void playersOnAComputerTablePlaysOnWithTheBankrolls();

  private:
    void OpenTable();
    MainWindow* window() const { return app_->mainWindow(); }
    GameState& gs() const { return app_->state(); }
    // Runs `answer` on the modal dialog that the menu command opens.
    template <typename Dialog> void WithDialog(const char* command, std::function<void(Dialog&)> answer);

    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<App> app_;
};

void SettingsDialogsTest::OpenTable()
{
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    QVERIFY(QDir(folder_->path()).mkpath("data"));
    app_ = std::make_unique<App>(folder_->path().toStdString());
    QSignalSpy ready(app_.get(), &App::tableReady);
    app_->Start();
    QTest::mouseClick(app_->splash(), Qt::LeftButton);
    QTRY_COMPARE(ready.count(), 1);
}

template <typename Dialog>
void SettingsDialogsTest::WithDialog(const char* command, std::function<void(Dialog&)> answer)
{
    bool answered = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog != nullptr) {
            answered = true;
            answer(*dialog);
        }
    });
    window()->action(command)->trigger();
    QVERIFY(answered);
}

void SettingsDialogsTest::okUntouchedChangesNothing()
{
    const TableSettings before = ShippedState();
    TableSettings gs = ShippedState();
    {
        RulesDialog rules(gs);
        rules.show();
        QTest::mouseClick(rules.okButton(), Qt::LeftButton);
        QCOMPARE(rules.result(), int(QDialog::Accepted));
    }
    {
        PlayersDialog players(gs);
        players.show();
        QCOMPARE(players.bankrollBox(2)->currentText(), QString("$1234.5"));
        QCOMPARE(players.unitBox(2)->currentText(), QString("$7"));
        QCOMPARE(players.playerBox(2)->currentText(), QString("Computer"));
        QCOMPARE(players.strategyBox(2)->currentText(), QString("Count"));
        QTest::mouseClick(players.okButton(), Qt::LeftButton);
        QCOMPARE(players.result(), int(QDialog::Accepted));
    }
    bool countShown = true;
    {
        OptionsDialog options(gs, countShown, [&countShown](bool shown) { countShown = shown; });
        options.show();
        QCOMPARE(options.delayBox(OptionsDialog::Shuffle)->text(), QString("12.25"));
        QTest::mouseClick(options.okButton(), Qt::LeftButton);
        QCOMPARE(options.result(), int(QDialog::Accepted));
    }
    QVERIFY(gs.settings == before.settings);
    QVERIFY(countShown);
    QVERIFY(gs.trainerOptions == before.trainerOptions);

    // Only the tutor rule changes something: a tutor forces error recording on.
    gs.settings.playingTutor = 1;
    gs.settings.recordErrors = 0;
    Settings expected = gs.settings;
    expected.recordErrors = 1;
    OptionsDialog options(gs, true, nullptr);
    options.show();
    QTest::mouseClick(options.okButton(), Qt::LeftButton);
    QVERIFY(gs.settings == expected);
}

void SettingsDialogsTest::rulesWrittenBack()
{
    TableSettings gs = ShippedState();
    gs.settings.splitOnce = 1;
    gs.settings.splitMultiple = 0;
    {
        RulesDialog rules(gs);
        QVERIFY(rules.option(3)->isChecked());
        QVERIFY(!rules.option(4)->isChecked());
        rules.show();
        // Clicked on their round indicators.
        QTest::mouseClick(rules.option(4), Qt::LeftButton, {}, QPoint(6, rules.option(4)->height() / 2));
        QTest::mouseClick(rules.option(2), Qt::LeftButton, {}, QPoint(6, rules.option(2)->height() / 2));
        rules.decksBox()->setCurrentText("2");
        rules.penetrationBox()->setCurrentIndex(rules.penetrationBox()->findText("60%"));
        rules.check(1)->setChecked(!rules.check(1)->isChecked());
        // Surrender and the payout by their access keys and the arrow keys.
        QVERIFY(QTest::qWaitForWindowActive(&rules));
        QTest::keyClick(&rules, Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE_WITH_TIMEOUT(rules.focusWidget(), rules.surrenderBox(), 10000);
        QTest::keyClick(rules.surrenderBox(), Qt::Key_Down);
        QTest::keyClick(&rules, Qt::Key_B, Qt::AltModifier);
        QTRY_COMPARE_WITH_TIMEOUT(rules.focusWidget(), rules.payoutBox(), 10000);
        QTest::keyClick(rules.payoutBox(), Qt::Key_Down);
        QCOMPARE(rules.surrenderBox()->accessibleName(), QString("Surrender"));
        QCOMPARE(rules.payoutBox()->accessibleName(), QString("Blackjack Pays"));
        QTest::keyClick(&rules, Qt::Key_Return); // OK is the default button
        QCOMPARE(rules.result(), int(QDialog::Accepted));
    }
    const Settings& s = gs.settings;
    QCOMPARE(s.splitOnce, int16_t{0});
    QCOMPARE(s.splitMultiple, int16_t{1});
    QCOMPARE(s.doubleAny2, int16_t{0});
    QCOMPARE(s.double9to11, int16_t{0});
    QCOMPARE(s.double10to11, int16_t{1});
    QCOMPARE(s.decks, int16_t{2});
    QCOMPARE(s.penetration, std::string("60%"));
    QCOMPARE(s.dealerHitsSoft17, int16_t(DefaultSettings().dealerHitsSoft17 == 0 ? 1 : 0));
    QCOMPARE(gs.trainerOptions.surrender, SurrenderRule::Late);
    QCOMPARE(gs.trainerOptions.blackjackPays, BlackjackPayout::SixToFive);
    // Opened again it shows what was chosen.
    RulesDialog again(gs);
    QVERIFY(again.option(4)->isChecked());
    QVERIFY(!again.option(3)->isChecked());
    QVERIFY(again.option(2)->isChecked());
    QCOMPARE(again.decksBox()->currentText(), QString("2"));
    QCOMPARE(again.penetrationBox()->currentText(), QString("60%"));
    QCOMPARE(again.surrenderBox()->currentText(), QString("Late"));
    QCOMPARE(again.payoutBox()->currentText(), QString("6 to 5"));
}

void SettingsDialogsTest::rulesBadEntriesRefused_data()
{
    QTest::addColumn<bool>("decksBox");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("named");
    QTest::newRow("no decks") << true << "0"
                              << "Decks";
    QTest::newRow("nine decks") << true << "9"
                                << "Decks";
    QTest::newRow("decks in words") << true << "six"
                                    << "Decks";
    QTest::newRow("empty decks") << true << ""
                                 << "Decks";
    QTest::newRow("penetration too deep") << false << "99%"
                                          << "Penetration";
    QTest::newRow("penetration too shallow") << false << "40%"
                                             << "Penetration";
    QTest::newRow("penetration without %") << false << "75"
                                           << "Penetration";
    QTest::newRow("penetration in words") << false << "deep"
                                          << "Penetration";
}

void SettingsDialogsTest::rulesBadEntriesRefused()
{
    QFETCH(bool, decksBox);
    QFETCH(QString, text);
    QFETCH(QString, named);
    TableSettings gs = ShippedState();
    const Settings before = gs.settings;
    RulesDialog rules(gs);
    rules.show();
    QVERIFY(QTest::qWaitForWindowActive(&rules));
    // Other changes wait for every box to be right.
    rules.option(4)->click();
    rules.check(2)->setChecked(!rules.check(2)->isChecked());
    rules.surrenderBox()->setCurrentIndex(2);
    QComboBox* bad = decksBox ? rules.decksBox() : rules.penetrationBox();
    bad->setCurrentText(text);
    MessageCatcher message;
    QTest::mouseClick(rules.okButton(), Qt::LeftButton);
    QVERIFY2(message.text().startsWith("House Rules|" + named + ": please enter"), qPrintable(message.text()));
    QVERIFY(rules.isVisible());
    QCOMPARE(rules.result(), int(QDialog::Rejected));
    QVERIFY(gs.settings == before);
    QCOMPARE(gs.trainerOptions.surrender, SurrenderRule::None);
    QCOMPARE(rules.focusWidget(), bad);

    // Put right, the same OK takes everything.
    bad->setCurrentText(decksBox ? "4" : "70%");
    QTest::mouseClick(rules.okButton(), Qt::LeftButton);
    QCOMPARE(rules.result(), int(QDialog::Accepted));
    QCOMPARE(gs.settings.splitMultiple, int16_t{1});
    QCOMPARE(gs.trainerOptions.surrender, SurrenderRule::Early);
    QCOMPARE(gs.settings.decks, int16_t(decksBox ? 4 : before.decks));
    QCOMPARE(gs.settings.penetration, decksBox ? before.penetration : std::string("70%"));
}

void SettingsDialogsTest::optionsWrittenBackAndTutorsRecordErrors()
{
    TableSettings gs = ShippedState();
    gs.settings.bettingTutor = 0;
    gs.settings.playingTutor = 0;
    gs.settings.recordErrors = 0;
    OptionsDialog options(gs, true, nullptr);
    options.show();
    options.check(OptionsDialog::CasinoSounds)->setChecked(gs.settings.casinoSounds == 0);
    options.check(OptionsDialog::HandsDown)->setChecked(true);
    options.check(OptionsDialog::HandTotals)->setChecked(false);
    options.check(OptionsDialog::BettingTutor)->setChecked(true);
    options.delayBox(OptionsDialog::Deal)->setText("2.5");
    options.delayBox(OptionsDialog::Collect)->setText(" 0 ");
    QTest::mouseClick(options.okButton(), Qt::LeftButton);
    QCOMPARE(options.result(), int(QDialog::Accepted));
    QCOMPARE(gs.settings.casinoSounds, int16_t(DefaultSettings().casinoSounds == 0 ? 1 : 0));
    QCOMPARE(gs.settings.handsDown, int16_t{1});
    QCOMPARE(gs.settings.bettingTutor, int16_t{1});
    QCOMPARE(gs.settings.recordErrors, int16_t{1}); // forced by the tutor
    QCOMPARE(gs.settings.dealDelay, 2.5);
    QCOMPARE(gs.settings.collectDelay, 0.0);
    QCOMPARE(gs.settings.shuffleDelay, 12.25);
    QVERIFY(!gs.trainerOptions.showHandTotals);
}

// "Computer players keep the house rules": off unless switched on, kept in
// trainer.ini, while bj.rul stays byte for byte as it was.
void SettingsDialogsTest::computerSeatsKeepTheRulesOnlyWhenSwitchedOn()
{
    TableSettings gs = ShippedState();
    const TableSettings before = gs;
    QVERIFY(!gs.trainerOptions.computerSeatsKeepHouseRules);
    OptionsDialog options(gs, true, nullptr);
    options.show();
    QCheckBox* keep = options.check(OptionsDialog::SeatsKeepRules);
    QCOMPARE(keep->text(), QString("Computer players keep the house rules"));
    QVERIFY(!keep->isChecked());
    // The whole caption shows, inside the dialog.
    QVERIFY(keep->width() >= keep->sizeHint().width());
    QVERIFY(options.rect().contains(keep->geometry()));
    QTest::mouseClick(keep, Qt::LeftButton, {}, QPoint(8, keep->height() / 2));
    QVERIFY(keep->isChecked());
    QTest::mouseClick(options.okButton(), Qt::LeftButton);
    QCOMPARE(options.result(), int(QDialog::Accepted));
    QVERIFY(gs.trainerOptions.computerSeatsKeepHouseRules);
    QVERIFY(gs.settings == before.settings);
    QCOMPARE(FormatSettings(gs.settings), FormatSettings(before.settings));
    QVERIFY(
        QString::fromStdString(FormatTrainerOptions(gs.trainerOptions)).contains("computerSeatsKeepHouseRules=1\r\n"));

    // Opened again, it shows the switch on; unticked, it is off again.
    OptionsDialog again(gs, true, nullptr);
    again.show();
    QVERIFY(again.check(OptionsDialog::SeatsKeepRules)->isChecked());
    again.check(OptionsDialog::SeatsKeepRules)->setChecked(false);
    QTest::mouseClick(again.okButton(), Qt::LeftButton);
    QVERIFY(!gs.trainerOptions.computerSeatsKeepHouseRules);
}

void SettingsDialogsTest::optionsBadDelaysRefused_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("named");
    QTest::newRow("negative shuffle") << int(OptionsDialog::Shuffle) << "-1"
                                      << "Card Shuffle";
    QTest::newRow("deal too long") << int(OptionsDialog::Deal) << "101"
                                   << "Card Deal";
    QTest::newRow("play in words") << int(OptionsDialog::Play) << "fast"
                                   << "Card Play";
    QTest::newRow("empty collect") << int(OptionsDialog::Collect) << ""
                                   << "Card Collect";
    QTest::newRow("comma collect") << int(OptionsDialog::Collect) << "1,5"
                                   << "Card Collect";
}

void SettingsDialogsTest::optionsBadDelaysRefused()
{
    QFETCH(int, box);
    QFETCH(QString, text);
    QFETCH(QString, named);
    TableSettings gs = ShippedState();
    const TableSettings before = ShippedState();
    OptionsDialog options(gs, true, nullptr);
    options.show();
    QVERIFY(QTest::qWaitForWindowActive(&options));
    options.check(OptionsDialog::HandsDown)->setChecked(before.settings.handsDown == 0);
    options.check(OptionsDialog::HandTotals)->setChecked(false);
    options.delayBox(OptionsDialog::Shuffle)->setText("3");
    QLineEdit* bad = options.delayBox(static_cast<OptionsDialog::Delay>(box));
    bad->setText(text);
    MessageCatcher message;
    QTest::mouseClick(options.okButton(), Qt::LeftButton);
    QVERIFY2(message.text().startsWith("Play Options|" + named + ": please enter"), qPrintable(message.text()));
    QVERIFY(options.isVisible());
    QVERIFY(gs.settings == before.settings);
    QVERIFY(gs.trainerOptions == before.trainerOptions);
    QCOMPARE(options.focusWidget(), bad);
}

void SettingsDialogsTest::playersWrittenBack()
{
    TableSettings gs = ShippedState();
    PlayersDialog players(gs);
    players.show();
    players.playerBox(1)->setCurrentIndex(players.playerBox(1)->findText("Computer"));
    players.playerBox(2)->setCurrentIndex(players.playerBox(2)->findText("None"));
    players.strategyBox(1)->setCurrentIndex(players.strategyBox(1)->findText("Count"));
    players.bankrollBox(1)->setCurrentText("750"); // without the dollar sign
    players.bankrollBox(3)->setCurrentText("$750");
    players.unitBox(1)->setCurrentIndex(players.unitBox(1)->findText("$100"));
    players.unitBox(3)->setCurrentText("40");
    QTest::mouseClick(players.okButton(), Qt::LeftButton);
    QCOMPARE(players.result(), int(QDialog::Accepted));
    const Settings& s = gs.settings;
    QCOMPARE(s.seatType[1], SeatKind::Computer);
    QCOMPARE(s.seatType[2], SeatKind::None);
    QCOMPARE(s.seatType[3], SeatKind::None);
    QCOMPARE(s.betStrategy[1], int16_t{1});
    QCOMPARE(s.startBankroll[1], 750.0);
    QCOMPARE(s.startBankroll[2], 1234.5);
    QCOMPARE(s.startBankroll[3], 750.0);
    QCOMPARE(s.betUnit[1], int16_t{100});
    QCOMPARE(s.betUnit[3], int16_t{40});
}

void SettingsDialogsTest::playersBadEntriesRefused_data()
{
    QTest::addColumn<int>("seat");
    QTest::addColumn<bool>("bankroll");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("named");
    QTest::newRow("zero bankroll") << 1 << true << "$0"
                                   << "Bankroll of Position One: First Base";
    QTest::newRow("huge bankroll") << 2 << true << "$5000000000"
                                   << "Bankroll of Position Two: Second Base";
    QTest::newRow("bankroll in cents") << 3 << true << "$10.50"
                                       << "Bankroll of Position Three: Third Base";
    QTest::newRow("bankroll in words") << 1 << true << "lots"
                                       << "Bankroll of Position One: First Base";
    QTest::newRow("empty bankroll") << 2 << true << ""
                                    << "Bankroll of Position Two: Second Base";
    QTest::newRow("unit too big") << 3 << false << "$40000"
                                  << "Bet Unit of Position Three: Third Base";
    QTest::newRow("negative unit") << 1 << false << "$-5"
                                   << "Bet Unit of Position One: First Base";
    QTest::newRow("unit in words") << 2 << false << "ten"
                                   << "Bet Unit of Position Two: Second Base";
}

void SettingsDialogsTest::playersBadEntriesRefused()
{
    QFETCH(int, seat);
    QFETCH(bool, bankroll);
    QFETCH(QString, text);
    QFETCH(QString, named);
    TableSettings gs = ShippedState();
    const Settings before = gs.settings;
    PlayersDialog players(gs);
    players.show();
    QVERIFY(QTest::qWaitForWindowActive(&players));
    // Good changes in every seat, one bad box: nothing is taken.
    for (int s = 1; s <= 3; ++s) {
        players.playerBox(s)->setCurrentIndex(2);
        players.unitBox(s)->setCurrentText("$100");
        players.bankrollBox(s)->setCurrentText("$2500");
    }
    QComboBox* bad = bankroll ? players.bankrollBox(seat) : players.unitBox(seat);
    bad->setCurrentText(text);
    MessageCatcher message;
    QTest::mouseClick(players.okButton(), Qt::LeftButton);
    QVERIFY2(message.text().startsWith("Players|" + named + ": please enter"), qPrintable(message.text()));
    QVERIFY(players.isVisible());
    QVERIFY(gs.settings == before);
    QCOMPARE(players.focusWidget(), bad);
}

void SettingsDialogsTest::displayCountRewritesTheCaptionAtOnce()
{
    OpenTable();
    QCOMPARE(window()->windowTitle(), QString("Kelvane BlackJack   Decks: 6 Count: 0"));
    QString captionWhileOpen;
    WithDialog<OptionsDialog>("mnuOptions", [&](OptionsDialog& options) {
        QVERIFY(options.check(OptionsDialog::DisplayCount)->isChecked());
        QTest::mouseClick(options.check(OptionsDialog::DisplayCount), Qt::LeftButton);
        captionWhileOpen = window()->windowTitle();
        QTest::mouseClick(options.okButton(), Qt::LeftButton);
    });
    QCOMPARE(captionWhileOpen, QString("Kelvane BlackJack   Decks: 6"));
    QCOMPARE(gs().showCount, int16_t{0});
    QCOMPARE(window()->windowTitle(), QString("Kelvane BlackJack   Decks: 6"));

    // House Rules leaves the caption alone: new decks show when it is next written.
    WithDialog<RulesDialog>("mnuRules", [&](RulesDialog& rules) {
        rules.decksBox()->setCurrentText("8");
        QTest::mouseClick(rules.okButton(), Qt::LeftButton);
    });
    QCOMPARE(gs().settings.decks, int16_t{8});
    QCOMPARE(window()->windowTitle(), QString("Kelvane BlackJack   Decks: 6"));
    app_.reset();
}

void SettingsDialogsTest::playersMidRoundEndsTheRoundAndPlaysOn()
{
    OpenTable();
    gs().settings.seatType = {SeatKind::None, SeatKind::Human, SeatKind::None, SeatKind::None};
    gs().settings.betUnit[1] = 10;
    gs().fixedSeed = true;
    gs().random.Seed(7);
    window()->scriptPlayer()->SetTimeScale(0);
    window()->action("mnuStart")->trigger();
    QTRY_VERIFY(window()->betDialog()->isVisible());

    // At a bet wait, OK (even unchanged) goes on: the same seat is asked again.
    WithDialog<PlayersDialog>("mnuPlayers",
                              [&](PlayersDialog& players) { QTest::mouseClick(players.okButton(), Qt::LeftButton); });
    QTRY_VERIFY(window()->betDialog()->isVisible());
    QCOMPARE(window()->betDialog()->seat(), 1);
    QCOMPARE(app_->engine().phase(), Phase::AwaitBet);
    QCOMPARE(gs().seats[1].bankroll, 1000.0);

    QTest::keyClick(window()->betDialog(), '5');
    QTest::keyClick(window()->betDialog(), Qt::Key_Return);
    QTRY_VERIFY(window()->ActionReady(Action::Hit));
    QCOMPARE(app_->engine().phase(), Phase::AwaitAction);
    QCOMPARE(gs().seats[1].handsPlayed, 1);
    const double bankroll = gs().seats[1].bankroll;

    // Players with the hand on the table: seat 2 joins as a computer. The
    // hand ends unpaid, the figures start afresh, and the next round is dealt
    // to both seats with the bankroll as it was.
    window()->scriptPlayer()->SetTimeScale(1);
    QStringList bankrollsShown;
    const TableScreen& screen = window()->tableView()->screen();
    connect(window()->scriptPlayer(), &ScriptPlayer::tableChanged, this, [&] {
        const QString text = Translated(screen.bankroll[1].text);
        if (bankrollsShown.isEmpty() || bankrollsShown.back() != text) {
            bankrollsShown << text;
        }
    });
    WithDialog<PlayersDialog>("mnuPlayers", [&](PlayersDialog& players) {
        players.playerBox(2)->setCurrentIndex(2);
        QTest::mouseClick(players.okButton(), Qt::LeftButton);
    });
    QCOMPARE(gs().settings.seatType[2], SeatKind::Computer);
    QCOMPARE(gs().seats[1].bankroll, bankroll);
    QVERIFY(gs().statistics.outcomeCounts == Statistics{}.outcomeCounts);
    QVERIFY(gs().statistics.countStats == Statistics{}.countStats);
    QVERIFY(gs().errorLog.empty());
    QVERIFY(!screen.actionBar.visible);
    QVERIFY(!window()->ActionReady(Action::Stand));
    QTest::keyClick(window(), 's'); // the old hand takes no action
    QCOMPARE(gs().seats[1].bankroll, bankroll);

    QTRY_VERIFY_WITH_TIMEOUT(window()->betDialog()->isVisible(), 20000);
    disconnect(window()->scriptPlayer(), &ScriptPlayer::tableChanged, this, nullptr);
    QCOMPARE(window()->betDialog()->seat(), 1);
    QCOMPARE(app_->engine().phase(), Phase::AwaitBet);
    QCOMPARE(gs().seats[1].bankroll, bankroll);
    QCOMPARE(gs().seats[1].handsPlayed, 0);
    QCOMPARE(English(screen.bankroll[1].text), FormatMoney(bankroll));
    QCOMPARE(bankrollsShown, QStringList{QString::fromStdString(FormatMoney(bankroll))});
    QVERIFY(screen.bankroll[2].visible);
    QCOMPARE(VisibleCards(screen), 0);

    window()->scriptPlayer()->SetTimeScale(0);
    QTest::keyClick(window()->betDialog(), '1');
    QTest::keyClick(window()->betDialog(), Qt::Key_Return);
    QTRY_VERIFY(app_->engine().phase() != Phase::AwaitBet || window()->betDialog()->isVisible());
    QVERIFY(gs().seats[2].handsPlayed >= 1);
    QVERIFY(gs().seats[1].handsPlayed >= 1);
    app_.reset();
}

void SettingsDialogsTest::playersOnAComputerTablePlaysOnWithTheBankrolls()
{
    OpenTable();
    gs().settings.seatType = {SeatKind::None, SeatKind::Computer, SeatKind::Computer, SeatKind::Computer};
    gs().fixedSeed = true;
    gs().random.Seed(11);
    window()->scriptPlayer()->SetTimeScale(0.05);
    window()->action("mnuStart")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(gs().seats[1].handsPlayed >= 3, 20000);
    window()->scriptPlayer()->SetTimeScale(1);
    std::array<double, 3> bankrolls{};
    WithDialog<PlayersDialog>("mnuPlayers", [&](PlayersDialog& players) {
        bankrolls = {gs().seats[1].bankroll, gs().seats[2].bankroll, gs().seats[3].bankroll};
        QTest::mouseClick(players.okButton(), Qt::LeftButton);
    });
    // The round the engine had finished stays paid, nothing more of it is
    // shown, and the table plays on from these bankrolls, not the starting ones.
    for (int s = 1; s <= 3; ++s) {
        QCOMPARE(gs().seats[s].handsPlayed, 0);
        QCOMPARE(English(window()->tableView()->screen().bankroll[s].text), FormatMoney(gs().seats[s].bankroll));
    }
    const std::array<double, 3> atOk{gs().seats[1].bankroll, gs().seats[2].bankroll, gs().seats[3].bankroll};
    QVERIFY(atOk != (std::array<double, 3>{1000, 1000, 1000}));
    const TableScreen& screen = window()->tableView()->screen();
    QStringList shown{Translated(screen.bankroll[1].text)};
    connect(window()->scriptPlayer(), &ScriptPlayer::tableChanged, this, [&] {
        const QString text = Translated(screen.bankroll[1].text);
        if (shown.back() != text) {
            shown << text;
        }
    });
    window()->scriptPlayer()->SetTimeScale(0.05);
    QTRY_VERIFY_WITH_TIMEOUT(gs().seats[1].handsPlayed >= 2 && shown.size() >= 2, 20000);
    disconnect(window()->scriptPlayer(), &ScriptPlayer::tableChanged, this, nullptr);
    QVERIFY(app_->engine().phase() != Phase::Idle);
    // Seat 1's bankroll went on from where it stood, never back to the start.
    QCOMPARE(shown.front(), QString::fromStdString(FormatMoney(atOk[0])));
    app_.reset();
}

KELVANE_APP_TEST_MAIN(SettingsDialogsTest)
#include "settings_dialogs_tests.moc"

// The table's parts on their own: the script player's timing, the bet dialog
// and the insurance question.
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <vector>

#include "AppTestMain.h"
#include "assets/TableArt.h"
#include "engine/Engine.h"
#include "settings/OptionsDialog.h"
#include "settings/PlayersDialog.h"
#include "settings/RulesDialog.h"
#include "settings/SettingsFile.h"
#include "settings/TableSettings.h"
#include "stats/HandStatsWindow.h"
#include "strategy/StrategyFile.h"
#include "table/InsuranceDialog.h"
#include "table/TableLayout.h"
#include "table/ScriptPlayer.h"
#include "table/TableView.h"
#include "tutor/BetDialog.h"
#include "tutor/ErrorsWindow.h"
#include "text/CoreText.h"

using namespace kelvane;

class TablePartsTest : public QObject {
    Q_OBJECT

private slots:
    void chipFlightFramesAndNothingLeftBehind();
    void feltPrintingStaysInItsBoxes();
    void pauseLastsItsTimeAndModalDialogHolds();
    void betDialogKeysAndUnits();
    void betDialogProposalAndWagerBox();
    void insuranceQuestion();
    void dialogsWithoutCloseButtonCloseWithTheirDefault();
};

void TablePartsTest::chipFlightFramesAndNothingLeftBehind()
{
    GameState gs;
    Engine engine(gs);
    TableView view;
    ScriptPlayer player(engine, view, nullptr);
    player.SetTimeScale(0.2);
    view.resize(640, 480);
    std::vector<QPoint> frames;
    QStringList amounts;
    QImage withAmount;
    connect(&player, &ScriptPlayer::animationFrame, [&] {
        if (view.flightVisible() && (frames.empty() || frames.back() != view.flightPosition())) {
            frames.push_back(view.flightPosition());
            amounts << QString::fromStdString(view.flightAmount());
            if (frames.size() == 10) {
                withAmount = view.grab().toImage();
            }
        }
    });
    // A payout of 30 to seat 1: from the house to its payout spot, the chip
    // showing 30 all the way.
    engine.presenter().Emit(ChipFlight{1, 320, -90, 450, 236, 10, 50, "30"});
    QSignalSpy drained(&player, &ScriptPlayer::drained);
    player.Feed();
    QVERIFY(!player.idle());
    QTRY_COMPARE(drained.count(), 1);
    QCOMPARE(frames.size(), std::size_t{10});
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(frames[i], QPoint(320 + 13 * i, -90 + 33 * i)); // steps 13 and 33 (32.6 rounded)
    }
    QVERIFY(!view.flightVisible());
    QCOMPARE(amounts, QStringList(10, "30"));
    // The amount is painted on the flying chip: the last frame without it looks different there.
    view.SetFlight(true, 1, frames.back().x(), frames.back().y());
    const QImage plain = view.grab().toImage();
    view.SetFlight(false, 0, 0, 0);
    const QRect chip(frames.back().x(), frames.back().y() + 48, 39, 42);
    QVERIFY(withAmount.copy(chip) != plain.copy(chip));
    QCOMPARE(withAmount.copy(0, 0, 640, chip.top()), plain.copy(0, 0, 640, chip.top()));

    // An interrupted flight leaves nothing on the table either.
    engine.presenter().Emit(ChipFlight{0, 100, 100, 320, -90, 10, 50});
    player.Feed();
    QVERIFY(view.flightVisible());
    player.Clear();
    QVERIFY(!view.flightVisible());
    QVERIFY(player.idle());
}

void TablePartsTest::feltPrintingStaysInItsBoxes()
{
    // The boxes are clear of every place of the layout (core tests); the
    // printed letters fill them without spilling out.
    std::vector<FeltPrint> prints;
    for (const int16_t hitsSoft17 : {0, 1}) {
        Settings rules = DefaultSettings();
        rules.insuranceOffered = 1;
        rules.dealerHitsSoft17 = hitsSoft17;
        const auto pays = hitsSoft17 != 0 ? BlackjackPayout::SixToFive : BlackjackPayout::ThreeToTwo;
        const std::vector<FeltPrint> more = FeltPrints(rules, pays);
        prints.insert(prints.end(), more.begin(), more.end());
    }
    for (const FeltPrint& print : prints) {
        const QRectF box(print.box.x, print.box.y, print.box.w, print.box.h);
        const QRectF ink = FeltPrintPath(print).boundingRect();
        QVERIFY2(box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(ink), qPrintable(Translated(print.text)));
        QVERIFY2(ink.width() > box.width() * 0.9 || ink.height() > box.height() * 0.9, qPrintable(Translated(print.text)));
    }
}

void TablePartsTest::pauseLastsItsTimeAndModalDialogHolds()
{
    GameState gs;
    Engine engine(gs);
    TableView view;
    ScriptPlayer player(engine, view, nullptr);
    engine.presenter().Emit(Pause{3});
    engine.presenter().Emit(SetLabel{LabelId::Banner, "after", 256, 84, true});
    QSignalSpy drained(&player, &ScriptPlayer::drained);
    QElapsedTimer clock;
    clock.start();
    player.Feed();
    QVERIFY(!view.screen().banner.visible);
    QTRY_COMPARE_WITH_TIMEOUT(drained.count(), 1, 2000);
    const qint64 took = clock.elapsed();
    QVERIFY2(took >= 300 && took < 600, qPrintable(QString::number(took)));
    QCOMPARE(English(view.screen().banner.text), std::string("after"));

    // While a modal dialog is up the script waits; it goes on when the dialog closes.
    engine.presenter().Emit(Pause{1});
    engine.presenter().Emit(SetLabel{LabelId::Banner, "held", 256, 84, true});
    player.Feed();
    QDialog modal;
    modal.setModal(true);
    modal.show();
    QTest::qWait(400);
    QCOMPARE(English(view.screen().banner.text), std::string("after"));
    QVERIFY(!player.idle());
    modal.hide();
    QTRY_COMPARE(English(view.screen().banner.text), std::string("held"));
    QTRY_VERIFY(player.idle());
}

namespace {

GameState BettingState()
{
    GameState gs;
    gs.settings = DefaultSettings();
    gs.strategy = DefaultStrategy();
    return gs;
}

} // namespace

void TablePartsTest::betDialogKeysAndUnits()
{
    GameState gs = BettingState();
    gs.settings.betUnit[2] = 25;
    BetDialog dialog(gs);
    QSignalSpy confirmed(&dialog, &BetDialog::confirmed);
    QSignalSpy toggles(&dialog, &BetDialog::toggleCountRequested);
    dialog.Open(2);
    QCOMPARE(dialog.windowTitle(), QString("Player 2 Bet"));
    QCOMPARE(dialog.wagerBox()->text(), QString("25"));
    QVERIFY(dialog.option(0)->isChecked());

    struct KeyCase {
        char key;
        const char* wager;
        int option;
    };
    const KeyCase cases[] = {{'4', "100", 3}, {'0', "250", 9}, {'1', "25", 0}, {'9', "225", 8}, {'4', "100", 3}};
    for (const KeyCase& c : cases) {
        QTest::keyClick(&dialog, c.key);
        QCOMPARE(dialog.wagerBox()->text(), QString(c.wager));
        QVERIFY(dialog.option(c.option)->isChecked());
        QCOMPARE(dialog.multiplierIndex(), c.option);
    }
    // A new unit under 4X.
    dialog.unitList()->setCurrentIndex(dialog.unitList()->findText("10"));
    QCOMPARE(dialog.wagerBox()->text(), QString("40"));
    QCOMPARE(gs.settings.betUnit[2], int16_t{10});

    QTest::keyClick(&dialog, 'c');
    QCOMPARE(toggles.count(), 1);

    // Enter is OK: the wager goes out and the dialog hides.
    QTest::keyClick(&dialog, Qt::Key_Return);
    QCOMPARE(confirmed.count(), 1);
    QCOMPARE(confirmed.at(0).at(0).toInt(), 40);
    QVERIFY(!dialog.isVisible());

    // The next seat keeps the multiplier; Escape does not close the dialog.
    gs.settings.betUnit[1] = 5;
    dialog.Open(1);
    QCOMPARE(dialog.wagerBox()->text(), QString("20"));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
}

void TablePartsTest::betDialogProposalAndWagerBox()
{
    GameState gs = BettingState();
    gs.settings.betUnit[1] = 10;
    for (int row = 1; row <= 10; ++row) {
        gs.strategy.betCountThreshold[row] = static_cast<int16_t>(row - 1);
        gs.strategy.betUnits[row] = static_cast<int16_t>(row);
    }
    BetDialog dialog(gs);
    QSignalSpy confirmed(&dialog, &BetDialog::confirmed);
    dialog.Open(1);
    QVERIFY(!dialog.proposal()->isVisible());

    gs.runningCount = 2; // row 3: three units
    QTest::keyClick(&dialog, 't');
    QVERIFY(dialog.proposal()->isVisible());
    QCOMPARE(dialog.proposal()->text(), QString("3 Units"));
    QCOMPARE(dialog.wagerBox()->text(), QString("30"));
    QVERIFY(dialog.option(2)->isChecked());
    gs.runningCount = -5;
    QTest::keyClick(&dialog, 'T');
    QCOMPARE(dialog.proposal()->text(), QString(" 1 Unit"));
    QCOMPARE(dialog.wagerBox()->text(), QString("10"));

    // A ladder of true counts is read at the true count: a running count of
    // +12 with three decks left is +4, row 5 (by the running count, row 10).
    gs.deviations.ladder = LadderCount::True;
    gs.shoeSize = 312;
    gs.nextCard = 157;
    gs.runningCount = 12;
    QTest::keyClick(&dialog, 't');
    QCOMPARE(dialog.proposal()->text(), QString("5 Units"));
    QCOMPARE(dialog.wagerBox()->text(), QString("50"));
    gs.deviations.ladder = LadderCount::Running;
    QTest::keyClick(&dialog, 't');
    QCOMPARE(dialog.proposal()->text(), QString("10 Units"));
    gs.runningCount = -5;
    QTest::keyClick(&dialog, 't');
    QCOMPARE(dialog.wagerBox()->text(), QString("10"));

    // No ladder row for the count: the wager stays.
    gs.strategy.betCountThreshold[10] = 50;
    gs.runningCount = 20;
    QTest::keyClick(&dialog, 't');
    QCOMPARE(dialog.proposal()->text(), QString("No advice"));
    QCOMPARE(dialog.wagerBox()->text(), QString("10"));

    // While the user has the focus in the wager box, digits are typed into
    // it; once the focus leaves the box, or the next bet is asked for, the
    // shortcut keys work again.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    for (const char* leave : {"tab", "click", "next bet"}) {
        QTest::mouseClick(dialog.wagerBox(), Qt::LeftButton);
        QTRY_VERIFY2(!dialog.keyPreview(), leave);
        dialog.wagerBox()->selectAll();
        QTest::keyClicks(dialog.wagerBox(), "3");
        QCOMPARE(dialog.wagerBox()->text(), QString("3"));
        QVERIFY(dialog.option(0)->isChecked());
        if (QByteArray(leave) == "tab") {
            QTest::keyClick(dialog.wagerBox(), Qt::Key_Tab);
        } else if (QByteArray(leave) == "click") {
            QTest::mouseClick(dialog.option(1), Qt::LeftButton);
        } else {
            dialog.hide();
            dialog.Open(1);
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
        }
        QTRY_VERIFY2(dialog.keyPreview(), leave);
        QTest::keyClick(dialog.focusWidget(), '4');
        QCOMPARE(dialog.wagerBox()->text(), QString("40"));
        QVERIFY2(dialog.option(3)->isChecked(), leave);
        QTest::keyClick(dialog.focusWidget(), '1');
        QCOMPARE(dialog.wagerBox()->text(), QString("10"));
    }

    // Wagers that are not whole numbers from 1 to 32767 are refused with a message.
    for (const char* bad : {"abc", "0", "40000", "", "-5"}) {
        dialog.wagerBox()->setText(bad);
        bool warned = false;
        QTimer::singleShot(50, [&warned] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                warned = true;
                box->accept();
            }
        });
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        QVERIFY2(warned, bad);
        QVERIFY(dialog.isVisible());
        QCOMPARE(confirmed.count(), 0);
    }
    // 35.5 rounds to the even 36; 34.5 to 34.
    const std::pair<const char*, int> rounding[] = {{"35.5", 36}, {"34.5", 34}, {" 35 ", 35}};
    for (const auto& [typed, wager] : rounding) {
        dialog.Open(1);
        dialog.wagerBox()->setText(typed);
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        QCOMPARE(confirmed.takeLast().at(0).toInt(), wager);
    }
}

void TablePartsTest::insuranceQuestion()
{
    // The table at its smallest, at its design size, larger and in a wide
    // window (the screen here is 800 x 600): the question never lies over
    // the dealer's two cards.
    for (const QSize size : {QSize(320, 240), QSize(640, 480), QSize(760, 570), QSize(740, 300)}) {
        TableView table;
        table.move(40, 30);
        table.resize(size);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        InsuranceDialog dialog(&table);
        dialog.Ask(2, &table);
        QVERIFY(dialog.isVisible());
        const QRect cards = table.WidgetRect(QRectF(DealerSlotPosition(1).x, DealerSlotPosition(1).y,
                                                    DealerSlotPosition(2).x + kCardWidth - DealerSlotPosition(1).x,
                                                    kCardHeight));
        const QRect onScreen(table.mapToGlobal(cards.topLeft()), cards.size());
        QVERIFY2(!dialog.frameGeometry().intersects(onScreen),
                 qPrintable(QString("table %1x%2").arg(size.width()).arg(size.height())));
        // Beside the cards, not somewhere far off: its corner lies in the table.
        QVERIFY(QRect(table.mapToGlobal(QPoint(0, 0)), table.size()).contains(dialog.frameGeometry().topLeft()));
    }

    TableView table;
    table.resize(640, 480);
    table.show();
    InsuranceDialog dialog(&table);
    QSignalSpy answered(&dialog, &InsuranceDialog::answered);
    dialog.Ask(2, &table);
    QCOMPARE(dialog.windowTitle(), QString("Player 2"));
    QVERIFY(dialog.isVisible());
    QCOMPARE(QApplication::activeModalWidget(), &dialog);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    QTest::mouseClick(dialog.noButton(), Qt::LeftButton);
    QCOMPARE(answered.count(), 1);
    QCOMPARE(answered.at(0).at(0).toBool(), false);
    QVERIFY(!dialog.isVisible());
    dialog.Ask(1, &table);
    QTest::mouseClick(dialog.yesButton(), Qt::LeftButton);
    QCOMPARE(answered.at(1).at(0).toBool(), true);

    // The keys: Y is Yes; N, Enter and Return are No, wherever the focus is.
    const std::pair<Qt::Key, bool> keys[] = {
        {Qt::Key_Y, true}, {Qt::Key_N, false}, {Qt::Key_Return, false}, {Qt::Key_Enter, false}};
    for (QPushButton* focus : {dialog.yesButton(), dialog.noButton()}) {
        for (const auto& [key, take] : keys) {
            answered.clear();
            dialog.Ask(1, &table);
            QVERIFY(dialog.isVisible());
            focus->setFocus();
            QTest::keyClick(focus, key);
            QCOMPARE(answered.count(), 1);
            QCOMPARE(answered.at(0).at(0).toBool(), take);
            QVERIFY(!dialog.isVisible());
        }
    }
}

// The dialogs and the statistics and errors windows ask the window manager
// for no minimise, maximise or close button. Some window managers (openbox) show all three anyway: the close
// button then gives the dialog's default answer, and a minimised or
// maximised dialog comes straight back as it was.
void TablePartsTest::dialogsWithoutCloseButtonCloseWithTheirDefault()
{
    GameState gs = BettingState();
    TableView table;
    table.resize(640, 480);
    table.show();
    const auto framesAsAsked = [](QWidget* dialog) {
        const Qt::WindowFlags flags = dialog->windowFlags();
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
        for (Qt::WindowState state : {Qt::WindowMinimized, Qt::WindowMaximized}) {
            dialog->setWindowState(state);
            QTRY_VERIFY_WITH_TIMEOUT(!(dialog->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)), 10000);
            QVERIFY(dialog->isVisible());
        }
    };

    // The bet: OK, with the wager shown.
    BetDialog bet(gs, &table);
    QSignalSpy confirmed(&bet, &BetDialog::confirmed);
    bet.Open(1);
    framesAsAsked(&bet);
    QVERIFY(!QTest::currentTestFailed());
    bet.close();
    QCOMPARE(confirmed.count(), 1);
    QCOMPARE(confirmed.at(0).at(0).toInt(), 10);
    QVERIFY(!bet.isVisible());

    // Insurance: No.
    InsuranceDialog insurance(&table);
    QSignalSpy answered(&insurance, &InsuranceDialog::answered);
    insurance.Ask(1, &table);
    framesAsAsked(&insurance);
    QVERIFY(!QTest::currentTestFailed());
    insurance.close();
    QCOMPARE(answered.count(), 1);
    QCOMPARE(answered.at(0).at(0).toBool(), false);
    QVERIFY(!insurance.isVisible());

    // The settings dialogs: OK, which keeps the settings as they are shown.
    const Settings before = gs.settings;
    TableSettings edited{gs.settings, gs.strategy, gs.trainerOptions};
    RulesDialog rules(edited, &table);
    OptionsDialog options(edited, true, [](bool) {}, &table);
    PlayersDialog players(edited, &table);
    for (QDialog* dialog : std::initializer_list<QDialog*>{&rules, &options, &players}) {
        dialog->show();
        framesAsAsked(dialog);
        QVERIFY(!QTest::currentTestFailed());
        dialog->close();
        QVERIFY2(!dialog->isVisible(), dialog->metaObject()->className());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
    }
    QVERIFY(edited.settings == before);

    // The statistics and errors windows: minimised or maximised, back too.
    HandStatsWindow hands(gs, &table);
    ErrorsWindow errors(gs, nullptr, &table);
    for (QDialog* window : std::initializer_list<QDialog*>{&hands, &errors}) {
        window->show();
        framesAsAsked(window);
        QVERIFY(!QTest::currentTestFailed());
    }
}

KELVANE_APP_TEST_MAIN(TablePartsTest)
#include "table_parts_tests.moc"

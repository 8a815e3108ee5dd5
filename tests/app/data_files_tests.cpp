// The program's start-up and exit with data files that cannot all be read:
// what it says, what it keeps, and that it never writes over a file it could
// not read without keeping a copy.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include "App.h"
#include "AppTestMain.h"
#include "PortableApp.h"
#include "drills/CountingDrillWindow.h"
#include "drills/DrillRecords.h"
#include "engine/Engine.h"
#include "settings/SettingsFile.h"
#include "strategy/StrategyEditor.h"
#include "strategy/DeviationsFile.h"
#include "strategy/StrategyFile.h"
#include "table/MainWindow.h"
#include "table/ScriptPlayer.h"
#include "table/SplashWindow.h"

using namespace kelvane;

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const std::string& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

} // namespace

class DataFilesWindowTest : public QObject {
    Q_OBJECT

private slots:
    void brokenStrategyKeepsTheSettingsAndIsCopiedOnSave();
    void theTableTakesTheStrategysDeviations();
    void everySavePathKeepsAnUnreadableFile_data();
    void everySavePathKeepsAnUnreadableFile();
    void drillRunKeepsAnUnreadableRecordsFile();

private:
    // Answers every message box as it comes up: the exit question with Yes,
    // any other with OK, and keeps "title|text" of each.
    void AnswerMessageBoxes();

    QStringList seen_;
    std::unique_ptr<QTimer> answerer_;
};

void DataFilesWindowTest::AnswerMessageBoxes()
{
    seen_.clear();
    answerer_ = std::make_unique<QTimer>();
    connect(answerer_.get(), &QTimer::timeout, this, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        seen_ << box->windowTitle() + "|" + box->text();
        QAbstractButton* button = box->button(QMessageBox::Yes);
        if (button == nullptr) {
            button = box->button(QMessageBox::Ok);
        }
        button->click();
    });
    answerer_->start(20);
}

void DataFilesWindowTest::brokenStrategyKeepsTheSettingsAndIsCopiedOnSave()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDir dir(folder.path());
    QVERIFY(dir.mkpath("data"));
    Write(dir.filePath("portable"), "");
    Settings settings = DefaultSettings();
    settings.betUnit[1] = 25;
    Write(dir.filePath("data/bj.rul"), FormatSettings(settings));
    StrategyTables broken = DefaultStrategy();
    broken.betUnits[10] = 0; // no longer read: a ladder row bets at least one unit
    const std::string brokenText = FormatStrategy(broken);
    Write(dir.filePath("data/basic.stg"), brokenText);
    Write(dir.filePath("data/trainer.ini"), "showHandTotals=0\r\n");

    AnswerMessageBoxes();
    App app(folder.path().toStdString());
    QSignalSpy ready(&app, &App::tableReady);
    app.Start();
    QTRY_VERIFY(app.splash() != nullptr && app.splash()->isVisible());
    QTest::mouseClick(app.splash(), Qt::LeftButton);
    QTRY_COMPARE(ready.count(), 1);

    // One message: which file failed, where, and what is used instead.
    QCOMPARE(seen_.size(), 1);
    QCOMPARE(seen_[0], QString("Kelvane BlackJack|basic.stg, line 59: expected a whole number from 1 to 32767, found "
                               "0. The settings in bj.rul are used, with the built-in strategy. It is left as it is; "
                               "before a save replaces it, a copy is kept as basic.stg.broken."));
    QCOMPARE(app.state().settings.betUnit[1], int16_t{25});
    QVERIFY(app.state().strategy == DefaultStrategy());
    QVERIFY(!app.state().trainerOptions.showHandTotals);

    // Exit, "Save Settings?" Yes: the broken file is kept aside, then replaced.
    seen_.clear();
    QSignalSpy exits(app.mainWindow(), &MainWindow::exitRequested);
    app.mainWindow()->action("mnuExit")->trigger();
    QTRY_COMPARE(exits.count(), 1);
    QCOMPARE(seen_.size(), 2);
    QCOMPARE(seen_[0], QString("Kelvane BlackJack|Save Settings?"));
    QCOMPARE(seen_[1], QString("Kelvane BlackJack|basic.stg could not be read; it was kept as basic.stg.broken before "
                               "it was replaced."));
    QCOMPARE(ReadAll(dir.filePath("data/basic.stg.broken")), QByteArray::fromStdString(brokenText));
    QCOMPARE(ReadAll(dir.filePath("data/basic.stg")), QByteArray::fromStdString(FormatStrategy(DefaultStrategy())));
    QCOMPARE(ReadAll(dir.filePath("data/bj.rul")), QByteArray::fromStdString(FormatSettings(settings)));
    QCOMPARE(ReadAll(dir.filePath("data/trainer.ini")),
             QByteArray("showHandTotals=0\r\nshowTrueCount=0\r\nshowAdvisor=0\r\ncomputerSeatsKeepHouseRules=0\r\n"
                        "trueCountResolution=half\r\ntrueCountRounding=floor\r\n"
                        "surrender=none\r\nblackjackPays=3:2\r\n"));
    answerer_.reset();
}

namespace {

const QByteArray kNotes = "notes for Tuesday: ask about the 6:5 tables\n";

// Runs the strategy editor from the Strategy menu: action gets it open, and
// the editor is closed with Exit afterwards.
void WithStrategyEditor(MainWindow* window, const std::function<void(StrategyEditor*)>& action)
{
    bool ran = false;
    QTimer::singleShot(0, [&] {
        auto* editor = qobject_cast<StrategyEditor*>(QApplication::activeModalWidget());
        if (editor == nullptr) {
            return;
        }
        ran = true;
        action(editor);
        QTest::mouseClick(editor->exitButton(), Qt::LeftButton);
    });
    window->action("mnuStrategy")->trigger();
    QVERIFY(ran);
}

} // namespace

// Each file the table saves, each way it saves it: a file that did not read
// is kept as "<name>.broken" before it is replaced, the message says so, and
// the next save (the exit question's Yes) neither copies the new file nor
// claims a copy. The editor's Save writes the trainer's options as well.
void DataFilesWindowTest::theTableTakesTheStrategysDeviations()
{
    // A deviations file that does not read: one message naming it and its
    // line, and the play table alone; a good one is taken whole.
    const Deviations preset = DefaultDeviations(false);
    const std::string good = FormatDeviations(preset);
    const std::string bad = good + "\"play\",\"hard\",16,10,\"at or above\",zero,\"S\"\r\n";
    for (const bool broken : {true, false}) {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QDir dir(folder.path());
        QVERIFY(dir.mkpath("data"));
        Write(dir.filePath("portable"), "");
        Write(dir.filePath("data/bj.rul"), FormatSettings(DefaultSettings()));
        Write(dir.filePath("data/basic.stg"), FormatStrategy(DefaultStrategy()));
        Write(dir.filePath("data/basic.dev"), broken ? bad : good);

        AnswerMessageBoxes();
        App app(folder.path().toStdString());
        QSignalSpy ready(&app, &App::tableReady);
        app.Start();
        QTRY_VERIFY(app.splash() != nullptr && app.splash()->isVisible());
        QTest::mouseClick(app.splash(), Qt::LeftButton);
        QTRY_COMPARE(ready.count(), 1);
        if (broken) {
            QCOMPARE(seen_.size(), 1);
            QVERIFY2(seen_[0].startsWith("Kelvane BlackJack|basic.dev, line ") &&
                         seen_[0].contains("The play table of basic.stg is used alone, without deviations."),
                     qPrintable(seen_[0]));
            QVERIFY(app.state().deviations.Empty());
            answerer_.reset();
            continue;
        }
        QCOMPARE(seen_.size(), 0);
        QVERIFY(app.state().deviations == preset);

        // The editor's changes reach the table with its play table: a
        // deviation removed and the insurance index cleared.
        WithStrategyEditor(app.mainWindow(), [](StrategyEditor* editor) {
            editor->deviationList()->setCurrentRow(0);
            editor->RemoveDeviation();
            editor->insuranceBox()->clear();
        });
        std::vector<Deviation> plays = preset.plays;
        plays.erase(plays.begin());
        QTRY_VERIFY(app.state().deviations.plays == plays);
        QVERIFY(!app.state().deviations.insuranceIndex);
        answerer_.reset();
    }
}

void DataFilesWindowTest::everySavePathKeepsAnUnreadableFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("path");
    for (const char* file : {"bj.rul", "basic.stg", "trainer.ini"}) {
        QTest::newRow(qPrintable(QString("%1, editor's Save").arg(file))) << file << "save";
        QTest::newRow(qPrintable(QString("%1, exit question").arg(file))) << file << "exit";
    }
    // A strategy file of another name, saved over under that name, and one
    // the editor's Load brings in over a broken file of the same name.
    QTest::newRow("mine.stg, editor's Save") << "mine.stg" << "save";
    QTest::newRow("mine.stg, editor's Load") << "mine.stg" << "load";
}

void DataFilesWindowTest::everySavePathKeepsAnUnreadableFile()
{
    QFETCH(QString, file);
    QFETCH(QString, path);
    AnswerMessageBoxes();
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<App> app;
    StartPortableApp(folder, app, [&file](const QDir& data) {
        QFile notes(data.filePath(file));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write(kNotes);
    });
    QVERIFY(!QTest::currentTestFailed());
    const QDir data(QDir(folder->path()).filePath("data"));
    if (file != "mine.stg") {
        QCOMPARE(seen_.size(), 1);
        QVERIFY2(seen_[0].startsWith("Kelvane BlackJack|" + file + ", line "), qPrintable(seen_[0]));
    }
    seen_.clear();
    // An option changed before the save.
    app->state().trainerOptions.showTrueCount = true;
    QTemporaryDir elsewhere;
    Write(QDir(elsewhere.path()).filePath("mine.stg"), FormatStrategy(DefaultStrategy()));
    app->mainWindow()->SetStrategyFileChooser([&](QWidget*, bool save, const QString&) {
        return save ? data.filePath(file == "mine.stg" ? "mine.stg" : "basic.stg")
                    : QDir(elsewhere.path()).filePath("mine.stg");
    });

    const QString note = file + " could not be read; it was kept as " + file + ".broken before it was replaced.";
    if (path == "exit") {
        QSignalSpy exits(app->mainWindow(), &MainWindow::exitRequested);
        app->mainWindow()->action("mnuExit")->trigger();
        QTRY_COMPARE(exits.count(), 1);
        QCOMPARE(seen_, QStringList({"Kelvane BlackJack|Save Settings?", "Kelvane BlackJack|" + note}));
    } else {
        WithStrategyEditor(app->mainWindow(), [&path](StrategyEditor* editor) {
            path == "save" ? editor->Save() : editor->Load();
        });
        QCOMPARE(seen_.size(), path == "load" ? 2 : 1); // Load asks before it replaces a file
        QCOMPARE(seen_.last(), "Kelvane BlackJack Counting Strategy|" + note);
    }
    QCOMPARE(ReadAll(data.filePath(file + ".broken")), kNotes);
    QVERIFY(ReadAll(data.filePath(file)) != kNotes);
    if (path != "load") {
        QCOMPARE(ReadAll(data.filePath("trainer.ini")),
                 QByteArray("showHandTotals=1\r\nshowTrueCount=1\r\nshowAdvisor=0\r\ncomputerSeatsKeepHouseRules=0\r\n"
                            "trueCountResolution=half\r\ntrueCountRounding=floor\r\n"
                            "surrender=none\r\nblackjackPays=3:2\r\n"));
    }

    if (path != "exit") {
        // Exit, "Save Settings?" Yes: the file the editor wrote reads, so it is
        // replaced without a copy and without a word about one.
        seen_.clear();
        QSignalSpy exits(app->mainWindow(), &MainWindow::exitRequested);
        app->mainWindow()->action("mnuExit")->trigger();
        QTRY_COMPARE(exits.count(), 1);
        QCOMPARE(seen_, QStringList({"Kelvane BlackJack|Save Settings?"}));
        QCOMPARE(ReadAll(data.filePath(file + ".broken")), kNotes);
        QVERIFY(!QFile::exists(data.filePath(file + ".2.broken")));
    }
    answerer_.reset();
    seen_.clear();
}

// The counting drill's records: a file that does not read is told in full
// when the drill opens, and kept aside before the first finished run
// replaces it.
void DataFilesWindowTest::drillRunKeepsAnUnreadableRecordsFile()
{
    AnswerMessageBoxes();
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<App> app;
    StartPortableApp(folder, app, [](const QDir& data) {
        QFile notes(data.filePath("drills.txt"));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write(kNotes);
    });
    QVERIFY(!QTest::currentTestFailed());
    const QDir data(QDir(folder->path()).filePath("data"));
    QVERIFY(seen_.isEmpty());
    app->mainWindow()->scriptPlayer()->SetTimeScale(0);
    app->state().settings.decks = 1;
    app->mainWindow()->action("mnuDrill")->trigger();
    auto* drill = qobject_cast<CountingDrillWindow*>(app->mainWindow()->drillWindow());
    QVERIFY(drill != nullptr);
    QTRY_COMPARE(seen_.size(), 1);
    QVERIFY2(seen_[0].startsWith("Counting Drill|drills.txt, line ") &&
                 seen_[0].endsWith("before a finished run replaces it, a copy is kept as drills.txt.broken."),
             qPrintable(seen_[0]));
    drill->action("mnuAskCount")->setChecked(false);
    auto* hit = drill->findChild<QPushButton*>("CmdHit");
    QTRY_VERIFY(hit->isEnabled());
    for (int i = 0; i < 500 && hit->isEnabled(); ++i) {
        QTest::mouseClick(hit, Qt::LeftButton);
    }
    QTRY_COMPARE(seen_.size(), 2);
    QCOMPARE(seen_[1], QString("Counting Drill|drills.txt could not be read; it was kept as drills.txt.broken before "
                               "it was replaced."));
    QCOMPARE(ReadAll(data.filePath("drills.txt.broken")), kNotes);
    DrillRecords read;
    QVERIFY(!ParseDrillRecords(ReadAll(data.filePath("drills.txt")).toStdString(), read));
    QVERIFY(read.bestMs[1] > 0);
    answerer_.reset();
    seen_.clear();
    app.reset();
}

KELVANE_APP_TEST_MAIN(DataFilesWindowTest)
#include "data_files_tests.moc"

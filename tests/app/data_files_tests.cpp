// The program's start-up and exit with data files that cannot all be read:
// what it says, what it keeps, and that it never writes over a file it could
// not read without keeping a copy.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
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
#include "engine/Engine.h"
#include "settings/SettingsFile.h"
#include "strategy/StrategyFile.h"
#include "table/MainWindow.h"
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

private:
    // Answers every message box as it comes up: the exit question with Yes,
    // any other with OK, and keeps "title|text" of each.
    void AnswerMessageBoxes();

    QStringList seen_;
    std::unique_ptr<QTimer> answerer_;
};

void DataFilesWindowTest::AnswerMessageBoxes()
{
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
    QCOMPARE(seen_[1], QString("Kelvane BlackJack|basic.stg could not be read when the program started; it was kept "
                               "as basic.stg.broken before it was replaced."));
    QCOMPARE(ReadAll(dir.filePath("data/basic.stg.broken")), QByteArray::fromStdString(brokenText));
    QCOMPARE(ReadAll(dir.filePath("data/basic.stg")), QByteArray::fromStdString(FormatStrategy(DefaultStrategy())));
    QCOMPARE(ReadAll(dir.filePath("data/bj.rul")), QByteArray::fromStdString(FormatSettings(settings)));
    QCOMPARE(ReadAll(dir.filePath("data/trainer.ini")),
             QByteArray("showHandTotals=0\r\nshowTrueCount=0\r\ntrueCountResolution=half\r\ntrueCountRounding=floor\r\n"));
    answerer_.reset();
}

KELVANE_APP_TEST_MAIN(DataFilesWindowTest)
#include "data_files_tests.moc"

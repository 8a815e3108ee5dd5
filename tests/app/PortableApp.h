#pragma once

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

#include "App.h"
#include "table/MainWindow.h"
#include "table/ScriptPlayer.h"
#include "table/SplashWindow.h"

// Starts the program as a portable copy in a fresh temporary folder (a file
// "portable" beside it keeps its files in "data", so a test never touches
// the user's), clicks the splash away and waits for the table. The table
// plays its script without waiting (time scale 0: each pause and animation
// takes a turn of the event loop); a test that needs the table's own pace
// sets it. prepare, when given, may put files in the data folder first. Used from a test slot or
// init(): a failure is recorded and the caller checks
// QTest::currentTestFailed() before going on.
inline void StartPortableApp(std::unique_ptr<QTemporaryDir>& folder, std::unique_ptr<kelvane::App>& app,
                             const std::function<void(const QDir&)>& prepare = {})
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    const QDir dir(folder->path());
    QVERIFY(dir.mkpath("data"));
    QVERIFY(QFile(dir.filePath("portable")).open(QIODevice::WriteOnly));
    if (prepare) {
        prepare(QDir(dir.filePath("data")));
    }
    app = std::make_unique<kelvane::App>(folder->path().toStdString());
    QSignalSpy ready(app.get(), &kelvane::App::tableReady);
    app->Start();
    QTRY_VERIFY(app->splash() != nullptr && app->splash()->isVisible());
    QTest::mouseClick(app->splash(), Qt::LeftButton);
    QVERIFY(app->mainWindow() != nullptr);
    app->mainWindow()->scriptPlayer()->SetTimeScale(0);
    QTRY_COMPARE(ready.count(), 1);
}

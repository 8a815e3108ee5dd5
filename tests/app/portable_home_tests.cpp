// A portable copy writes nothing outside its own folder: the home folder of a
// run that plays, opens windows and exits is still empty afterwards.

#include <QAbstractButton>
#include <QApplication>
#include <QDirIterator>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstdlib>

#include "App.h"
#include "table/MainWindow.h"
#include "table/SplashWindow.h"

using namespace kelvane;

namespace {

// Made before the application object, as the program's own main does.
QTemporaryDir* g_root = nullptr;

QString CopyFolder() { return g_root->filePath("copy"); }
QString HomeFolder() { return g_root->filePath("home"); }

QStringList FilesUnder(const QString& folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        found << it.next();
    }
    return found;
}

} // namespace

class PortableHomeTest : public QObject {
    Q_OBJECT

private slots:
    void aPortableRunLeavesTheHomeFolderUntouched();
};

void PortableHomeTest::aPortableRunLeavesTheHomeFolderUntouched()
{
    App app(CopyFolder().toStdString());
    QSignalSpy ready(&app, &App::tableReady);
    app.Start();
    QTRY_VERIFY_WITH_TIMEOUT(app.splash() != nullptr && app.splash()->isVisible(), 30000);
    QTest::mouseClick(app.splash(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, 30000);
    MainWindow* table = app.mainWindow();
    QVERIFY(table != nullptr);
    table->resize(table->size() + QSize(10, 10)); // a place worth keeping

    // Exit, answering "Save Settings?" with Yes: files, history and the
    // window's place are all written.
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (box != nullptr && box->isVisible() && box->button(QMessageBox::Yes) != nullptr) {
                box->button(QMessageBox::Yes)->click();
            }
        }
    });
    answerer.start(20);
    QVERIFY(table->close());
    answerer.stop();

    QCOMPARE(FilesUnder(HomeFolder()), QStringList());
    const QString data = QDir(CopyFolder()).filePath("data");
    QVERIFY2(QFile::exists(data + "/bj.rul"), qPrintable(FilesUnder(data).join('\n')));
    // The window's place went into the copy, not into the home folder.
    bool placeKept = false;
    for (const QString& file : FilesUnder(data + "/config")) {
        placeKept = placeKept || file.endsWith(".conf");
    }
    QVERIFY2(placeKept, qPrintable(FilesUnder(data).join('\n')));
}

int main(int argc, char* argv[])
{
    QTemporaryDir root;
    if (!root.isValid()) {
        return 1;
    }
    g_root = &root;
    QDir(root.path()).mkpath("home");
    QDir(root.path()).mkpath("copy/data");
    QFile(QDir(root.path()).filePath("copy/portable")).open(QIODevice::WriteOnly);
    // Only HOME names where per-user files would go.
    ::setenv("HOME", qPrintable(HomeFolder()), 1);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"}) {
        ::unsetenv(name);
    }
    UsePortableUserFolders(CopyFolder().toStdString());

    QApplication application(argc, argv);
    PortableHomeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "portable_home_tests.moc"

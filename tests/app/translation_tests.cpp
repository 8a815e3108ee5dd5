// The program speaks the system's language where it has a translation.

#include <QLocale>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "App.h"
#include "AppTestMain.h"
#include "PortableApp.h"
#include "table/MainWindow.h"

using namespace kelvane;

class TranslationTest : public QObject {
    Q_OBJECT

private slots:
    void germanMenusForAGermanLocale();
};

void TranslationTest::germanMenusForAGermanLocale()
{
    InstallTranslators(QLocale(QLocale::German, QLocale::Germany));
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<App> app;
    StartPortableApp(folder, app);
    QVERIFY(!QTest::currentTestFailed());
    QStringList menus;
    for (QAction* menu : app->mainWindow()->menuBar()->actions()) {
        menus << menu->text();
    }
    QCOMPARE(menus, QStringList({"&Datei", "&Spiel", "S&trategie", "St&atistik", "&Empfehlung", "&Ansicht", "&Hilfe"}));
    QCOMPARE(app->mainWindow()->action("mnuStart")->text(), QString("Spiel &starten"));
    // Qt's own texts follow: the standard buttons of the exit question.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Abbrechen"));
}

KELVANE_APP_TEST_MAIN(TranslationTest)

#include "translation_tests.moc"

// The program speaks the system's language where it has a translation.

#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "App.h"
#include "AppTestMain.h"
#include "PortableApp.h"
#include "stats/HandStatsWindow.h"
#include "table/MainWindow.h"

using namespace kelvane;

class TranslationTest : public QObject {
    Q_OBJECT

private slots:
    void germanMenusForAGermanLocale();
    void theGameLibrarysTextsInGerman();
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

// The texts the game library makes (the caption, the hand statistics' row
// labels) are shown in the language of the translators, through its catalogue.
void TranslationTest::theGameLibrarysTextsInGerman()
{
    InstallTranslators(QLocale(QLocale::German, QLocale::Germany));
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<App> app;
    StartPortableApp(folder, app);
    QVERIFY(!QTest::currentTestFailed());
    MainWindow* window = app->mainWindow();

    // The C key shows the count in the caption, in whatever language.
    const QRegularExpression withCount("^Kelvane BlackJack   Decks: \\d+ [^ ]+: 0$");
    if (!window->windowTitle().contains(withCount)) {
        QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, "c"));
    }
    QTRY_VERIFY2_WITH_TIMEOUT(window->windowTitle().contains(withCount), qPrintable(window->windowTitle()), 20000);
    QVERIFY2(window->windowTitle().contains(QRegularExpression("^Kelvane BlackJack   Decks: \\d+ Zählung: 0$")),
             qPrintable(window->windowTitle()));

    window->action("mnuHand")->trigger();
    auto* stats = window->findChild<HandStatsWindow*>();
    QVERIFY(stats != nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(stats->isVisible(), 20000);
    QStringList labels;
    for (const QLabel* label : stats->findChildren<QLabel*>()) {
        labels << label->text();
    }
    QVERIFY2(labels.contains("Gewonnene Hände"), qPrintable(labels.join(" | ")));
    QVERIFY2(labels.contains("Unentschiedene Hände"), qPrintable(labels.join(" | ")));
}

KELVANE_APP_TEST_MAIN(TranslationTest)

#include "translation_tests.moc"

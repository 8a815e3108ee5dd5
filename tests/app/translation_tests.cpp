// The program speaks the system's language where it has a translation.

#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QMenuBar>
#include <QAccessible>
#include <QTranslator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <filesystem>

#include "App.h"
#include "analysis/DealerOdds.h"
#include "AppTestMain.h"
#include "PortableApp.h"
#include "stats/HandStatsWindow.h"
#include "drills/QuestionDrill.h"
#include "files/FileError.h"
#include "settings/DataFiles.h"
#include "progress/ProgressStore.h"
#include "risk/RiskFigures.h"
#include "settings/SettingsFile.h"
#include "strategy/DeviationsFile.h"
#include "state/Settings.h"
#include "table/MainWindow.h"
#include "table/TableView.h"
#include "text/CoreText.h"

using namespace kelvane;

class TranslationTest : public QObject {
    Q_OBJECT

private slots:
    void germanMenusForAGermanLocale();
    void theGameLibrarysTextsInGerman();
    void everyTextOfTheGameLibraryHasAGermanTranslation();
    void fileMessagesAndTheTableForAScreenReaderInGerman();
};

void TranslationTest::germanMenusForAGermanLocale()
{
    InstallTranslators(QLocale(QLocale::German, QLocale::Germany));
    // The app and its folder are filled in by StartPortableApp; app is declared after folder, so
    // it is destroyed first, since locals die in reverse order.
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<App> app;
    StartPortableApp(folder, app);
    // A failure recorded inside the helper does not return from this function, so the test checks
    // for it here before using app.
    QVERIFY(!QTest::currentTestFailed());
    QStringList menus;
    // The menu bar's actions come in bar order, and QStringList comparison is order-sensitive, so
    // the menus must appear in exactly this order; the ampersands mark the mnemonic letters.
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
    // The pattern accepts any one-word label before the count, so it first waits only for the
    // count to show, whatever its language.
    if (!window->windowTitle().contains(withCount)) {
        // The posted key press is handled only once the event loop runs, which the waiting check
        // below does while it polls.
        QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, "c"));
    }
    QTRY_VERIFY2_WITH_TIMEOUT(window->windowTitle().contains(withCount), qPrintable(window->windowTitle()), 20000);
    // Only then does the stricter pattern require the German label.
    QVERIFY2(window->windowTitle().contains(QRegularExpression("^Kelvane BlackJack   Decks: \\d+ Zählung: 0$")),
             qPrintable(window->windowTitle()));

    window->action("mnuHand")->trigger();
    // The statistics window is looked up as a child of the main window after the action has opened
    // it.
    auto* stats = window->findChild<HandStatsWindow*>();
    QVERIFY(stats != nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(stats->isVisible(), 20000);
    QStringList labels;
    // findChildren searches recursively by default, so labels nested in layouts' widgets are
    // collected too.
    for (const QLabel* label : stats->findChildren<QLabel*>()) {
        labels << label->text();
    }
    QVERIFY2(labels.contains("Gewonnene Hände"), qPrintable(labels.join(" | ")));
    QVERIFY2(labels.contains("Unentschiedene Hände"), qPrintable(labels.join(" | ")));
}

// The German translation leaves no text of the game library's catalogue in
// English: a sentence added to the catalogue without its German fails here.
void TranslationTest::everyTextOfTheGameLibraryHasAGermanTranslation()
{
    QTranslator german;
    // The catalogue is read from the Qt resource folder; load adds the .qm suffix when the bare
    // name is not found.
    QVERIFY(german.load(QStringLiteral("kelvane-blackjack_de"), QStringLiteral(":/i18n")));
    QStringList missing;
    // Every Message value from 0 up to kCount is visited, which relies on the enumerators being
    // consecutive from 0.
    for (int i = 0; i < static_cast<int>(Message::kCount); ++i) {
        const auto id = static_cast<Message>(i);
        if (id == Message::Verbatim || id == Message::Decimal) {
            continue;
        }
        const char* source = MessageSource(id);
        // translate returns an empty string when the catalogue has no entry; counted messages are
        // asked with n of 2 so a plural entry is found, and the others with -1, meaning no plural.
        if (german.translate("Core", source, nullptr, IsCounted(id) ? 2 : -1).isEmpty()) {
            missing << QString::fromUtf8(source);
        }
    }
    // On failure, every untranslated source text is listed, joined by " | ".
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(" | ")));
}

// A data file's problem, a true count's working and what a screen reader is
// told of the table are shown in the language of the translators, with the
// locale's decimal sign.
void TranslationTest::fileMessagesAndTheTableForAScreenReaderInGerman()
{
    InstallTranslators(QLocale(QLocale::German, QLocale::Germany));
    const QLocale before;
    // The default locale decides the decimal sign in the texts below, so it is set to German here.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    struct Restore {
        QLocale locale;
        // The destructor puts the earlier default back on every way out of the test, including an
        // early return from a failed QVERIFY.
        ~Restore() { QLocale::setDefault(locale); }
    } restore{before};

    Settings settings;
    const auto broken = ParseSettings("x\r\n", "bj.rul", settings);
    QVERIFY(broken.has_value());
    QCOMPARE(Translated(broken->Described()), QString("bj.rul, Zeile 1: erwartet: eine ganze Zahl, gefunden: \"x\""));
    QTemporaryDir folder;
    std::string text;
    const auto notAFile = ReadFileText(folder.path().toStdString(), text);
    QVERIFY(notAFile.has_value());
    // Only the end of the message is compared, because it begins with the temporary folder's path.
    QVERIFY2(Translated(notAFile->Described()).endsWith(": kann nicht geöffnet werden (es ist ein Ordner)"),
             qPrintable(Translated(notAFile->Described())));
    // A deviations file's refusal and the table's note about it.
    const std::string badLadder =
        "\"================= count deviations =================\"\r\n\"ladder\",\"sideways\"\r\n";
    Deviations deviations;
    const auto badDeviations = ParseDeviations(badLadder, "six.dev", deviations);
    QVERIFY(badDeviations.has_value());
    const QString refusal = QString::fromUtf8("six.dev, Zeile 2: erwartet: die Zählung der Einsatzleiter \"running "
                                              "count\" oder \"true count\", gefunden: \"sideways\"");
    QCOMPARE(Translated(badDeviations->Described()), refusal);
    {
        QFile file(folder.filePath("six.dev"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(badLadder.data(), static_cast<qint64>(badLadder.size()));
    }
    const std::vector<Text> notes = DataFiles(folder.path().toStdString()).LoadDeviations("six.stg", deviations);
    QCOMPARE(notes.size(), std::size_t{1});
    // The note must begin with the same refusal followed by the fallback sentence; anything after
    // that is not checked.
    QVERIFY2(Translated(notes[0]).startsWith(refusal + QString::fromUtf8(". Die Spieltabelle von six.stg wird allein "
                                                                         "verwendet, ohne Abweichungen.")),
             qPrintable(Translated(notes[0])));
    // The working reads 5 / 1,5 = 3,33, rounded to 3, with decimal commas from the German default
    // locale.
    QCOMPARE(Translated(TrueCountWorking(5, 3, TrueCountRounding::Nearest, 3)), QString("5 / 1,5 = 3,33, gerundet: 3"));
    QCOMPARE(Translated(SecondsText(2345)), QString("2,3 s"));

    // The progress history's notices, the analysis's refusals and the bet
    // ramp's and the money figures' messages come through the catalogue too.
    const std::filesystem::path missing = std::filesystem::path(folder.path().toStdString()) / "missing";
    // The path is never created, so the notice names it as the data folder.
    QCOMPARE(Translated(ProgressStore(missing).notice()),
             QString("Es wird kein Verlauf geführt: Der Datenordner %1 ist schreibgeschützt.")
                 .arg(QString::fromStdString(missing.string())));
    // An up card of 12 must throw; reaching QFAIL means nothing was thrown.
    try {
        ComputeDealerOdds(ShoeComposition{}, 12, false, false);
        QFAIL("dealer odds of an up card of 12");
    } catch (const AnalysisError& error) {
        QCOMPARE(Translated(error.text()), QString("die offene Karte des Gebers muss einen Wert von 2 bis 11 haben, nicht 12"));
    }
    QCOMPARE(Translated(ParseRamp("1 2\nx 3\n").error), QString("Zeile 2: der True Count muss eine ganze Zahl sein, nicht \"x\""));
    RiskInputs noRounds;
    // Zero rounds per hour lies outside the accepted range of above 0 and at most 10000.
    noRounds.roundsPerHour = 0;
    const auto problem = CheckRiskInputs(noRounds);
    QVERIFY(problem.has_value());
    QCOMPARE(Translated(problem->message), QString("die Runden pro Stunde müssen über 0 und höchstens 10000 sein"));

    std::unique_ptr<QTemporaryDir> data;
    std::unique_ptr<App> app;
    // A second app is started under the German locale and translators set above.
    StartPortableApp(data, app);
    QVERIFY(!QTest::currentTestFailed());
    // Each child of the table's accessibility interface is read as name and description, joined by
    // ": ".
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(app->mainWindow()->tableView());
    QVERIFY(table != nullptr);
    QStringList told;
    for (int i = 0; i < table->childCount(); ++i) {
        told << table->child(i)->text(QAccessible::Name) + ": " + table->child(i)->text(QAccessible::Description);
    }
    QVERIFY2(told.contains("Geber: Keine Karten."), qPrintable(told.join(" | ")));
    // The pattern anchors only the start, so seat 2's line may carry more text after "Keine
    // Karten.".
    QVERIFY2(!told.filter(QRegularExpression("^Platz 2: Keine Karten\\.")).isEmpty(), qPrintable(told.join(" | ")));
}

KELVANE_APP_TEST_MAIN(TranslationTest)

#include "translation_tests.moc"

// The strategy editor: its boxes, the play table grid and its model, Load and
// Save of strategy files, and the decks list.
#include <QAbstractItemModelTester>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "App.h"
#include "AppTestMain.h"
#include "state/GameState.h"
#include "files/FileError.h"
#include "settings/SettingsFile.h"
#include "strategy/DeviationsFile.h"
#include "strategy/PlayTableEdit.h"
#include "strategy/PlayTableModel.h"
#include "settings/TableSettings.h"
#include "strategy/StrategyEditor.h"
#include "strategy/StrategyFile.h"
#include "table/MainWindow.h"
#include "table/SplashWindow.h"

using namespace kelvane;

namespace {

namespace fs = std::filesystem;

// Answers every message box that comes up with `button` (or its default
// button) and keeps their titles and texts.
class MessageCatcher {
  public:
    // Polls every 10 ms for a modal message box. This works while a test is blocked inside a
    // click, because the box runs its own event loop and timers keep firing in it. Build the
    // catcher before the click that raises the box. Destroying it stops the timer, which is why
    // tests put each catcher in its own block.
    explicit MessageCatcher(QMessageBox::StandardButton button = QMessageBox::NoButton) : button_(button)
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // Only a QMessageBox that is the active modal widget is answered; any other modal
            // window, such as the editor itself, is left alone.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                // Kept as "title|text", so a test can match the title and the start of the text
                // with one startsWith.
                texts_ << box->windowTitle() + "|" + box->text();
                // NoButton means no preferred answer; a preferred button the box does not have
                // also gives null here.
                QAbstractButton* answer = button_ != QMessageBox::NoButton ? box->button(button_) : nullptr;
                if (answer == nullptr) {
                    // Fallback order: the box's default button, else its first button.
                    answer = box->defaultButton() != nullptr ? box->defaultButton() : box->buttons().value(0);
                }
                answer->click();
            }
        });
        timer_.start();
    }
    QStringList texts() const { return texts_; }
    // Empty when no box has been caught yet.
    QString last() const { return texts_.isEmpty() ? QString() : texts_.back(); }

  private:
    // The standard button to press, or NoButton to take the default.
    QMessageBox::StandardButton button_;
    QTimer timer_;
    QStringList texts_;
};

// Binary mode keeps "\r\n" exactly as given, so the deviation records written by tests reach the
// file byte for byte. The stream is a temporary that is closed at the end of the statement, so the
// file is complete before the next line reads it.
void WriteBytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// When ReadFileText reports an error the result is empty, so a missing file compares equal to an
// empty one; the before-and-after comparisons rely on the files existing.
std::string ReadAll(const fs::path& path)
{
    std::string text;
    const auto error = ReadFileText(path, text);
    return error ? std::string() : text;
}

} // namespace

// Each slot is one test case. QtTest calls init before each case and cleanup after it, so every
// case starts with fresh temporary folders and default settings.
class StrategyEditorTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void modelIsConsistent();
    void opensFromTheTables();
    void blockFromEitherCornerWithTheButtons();
    void blockWithTheKeyboard();
    void halvesRoundToEven();
    void badBoxesRefused_data();
    void badBoxesRefused();
    void ladderThatDoesNotRiseIsKept();
    void saveThenLoad();
    void cancelChangesNothing();
    void saveFailureLeavesTheFilesWhole();
    void malformedFileLeavesTheTablesWhole();
    void loadFromAnotherFolderCopiesTheFile();
    void decksListRewritesTheCaptionAtOnce();
    void bestChartForTheRules();
    void bestChartFillsTheSurrenderEntries();
    void gridReadableInALargeFont();
    void deviationCellsMarkedForTheShippedFile();
    void aBadDeviationsFileLeavesThePlayTable();
    void deviationsEditedAndSavedReadBack();
    void badDeviationBoxesRefused_data();
    void badDeviationBoxesRefused();
    void countSystemPickFillsTheValues();
    void ladderCountChosenAndKeptInTheDeviationsFile();

  private:
    // An editor on gs_ and the data folder, whose file dialogs answer `next_`.
    std::unique_ptr<StrategyEditor> MakeEditor();
    // The data folder the editor loads from and saves to; Elsewhere is a second folder used as a
    // foreign source of strategy files.
    fs::path Data() const { return fs::path(data_->path().toStdString()); }
    fs::path Elsewhere() const { return fs::path(elsewhere_->path().toStdString()); }
    void SelectBlock(StrategyEditor& editor, int fromRow, int fromColumn, int toRow, int toColumn);

    // Recreated in init and deleted in cleanup, so no file survives from one test to the next.
    std::unique_ptr<QTemporaryDir> data_;
    std::unique_ptr<QTemporaryDir> elsewhere_;
    // The settings and tables the editor edits; tests read gs_->strategy and gs_->settings after
    // clicks to see what the editor wrote back.
    std::unique_ptr<TableSettings> gs_;
    // The path the editor's file chooser returns on its next call; an empty string stands for a
    // cancelled dialog.
    QString next_;
    // How many times the file chooser was called, checked by cancelChangesNothing.
    int choices_ = 0;
};

void StrategyEditorTest::init()
{
    // New temporary folders for every test case; the check fails the case at once if either could
    // not be made.
    data_ = std::make_unique<QTemporaryDir>();
    elsewhere_ = std::make_unique<QTemporaryDir>();
    QVERIFY(data_->isValid() && elsewhere_->isValid());
    gs_ = std::make_unique<TableSettings>();
    gs_->settings = DefaultSettings();
    gs_->strategy = DefaultStrategy();
    // Writes the defaults into the data folder, which gives the bj.rul and basic.stg that later
    // reads and comparisons depend on; a falsy result means success.
    QVERIFY(!SaveSettings(Data(), gs_->settings, gs_->strategy));
    // Reset so a path set by one test is never returned to the next.
    next_.clear();
    choices_ = 0;
}

void StrategyEditorTest::cleanup()
{
    // Destroying a QTemporaryDir removes its folder together with every file the test wrote into
    // it.
    data_.reset();
    elsewhere_.reset();
}

std::unique_ptr<StrategyEditor> StrategyEditorTest::MakeEditor()
{
    // No parent, so the editor is a top-level window owned by the test through the unique_ptr.
    auto editor = std::make_unique<StrategyEditor>(*gs_, Data(), nullptr);
    // Stands in for the real file dialog: it counts the call, checks that the dialog would start
    // in the data folder, and returns next_.
    editor->SetFileChooser([this](QWidget*, bool, const QString& start) {
        ++choices_;
        // QCOMPARE returns from the enclosing function when it fails, so it is wrapped in a void
        // lambda; the chooser itself must return a QString.
        [&] { QCOMPARE(start, data_->path()); }();
        return next_;
    });
    // Shown and made active before it is returned, so key clicks and mouse clicks reach it.
    editor->show();
    // Same wrapping as above, because MakeEditor returns a unique_ptr rather than void.
    [&] { QVERIFY(QTest::qWaitForWindowActive(editor.get())); }();
    return editor;
}

void StrategyEditorTest::SelectBlock(StrategyEditor& editor, int fromRow, int fromColumn, int toRow, int toColumn)
{
    // A click on one corner and a shift-click on the other, as a user selects
    // a block; grid rows and columns count from 1 as the headings show them.
    QTableView* grid = editor.grid();
    // The grid is on the Playing tab, and that tab must be current for its cells to have on-screen
    // rectangles to click.
    editor.tabs()->setCurrentIndex(StrategyEditor::PlayingTab);
    // Grid row and column 1 are model index (0,0), hence the - 1.
    const QModelIndex from = editor.model()->index(fromRow - 1, fromColumn - 1);
    const QModelIndex to = editor.model()->index(toRow - 1, toColumn - 1);
    // Scrolling first keeps each corner inside the viewport; the visualRect of a cell scrolled out
    // of view lies outside it.
    grid->scrollTo(from);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(from).center());
    grid->scrollTo(to);
    // Shift extends the selection from the first click, so the whole rectangle between the two
    // corners is selected.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier, grid->visualRect(to).center());
}

void StrategyEditorTest::modelIsConsistent()
{
    StrategyTables tables = DefaultStrategy();
    PlayTableModel model(tables);
    // The tester checks the model's rules for as long as it lives, here the whole test, and
    // reports any breach as a QtTest failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // 35 rows from hard 5 at row 0, through A2 at row 17, to A-A at row 34; 10 columns for up
    // cards 2 through A.
    QCOMPARE(model.rowCount(), 35);
    QCOMPARE(model.columnCount(), 10);
    QCOMPARE(model.headerData(0, Qt::Vertical).toString(), QString("5"));
    QCOMPARE(model.headerData(17, Qt::Vertical).toString(), QString("A2"));
    QCOMPARE(model.headerData(34, Qt::Vertical).toString(), QString("A-A"));
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QString("2"));
    QCOMPARE(model.headerData(9, Qt::Horizontal).toString(), QString("A"));
    // Hard 16 against a 10 is the cell of play row 16 and up card 10.
    QCOMPARE(model.data(model.index(11, 8)).toString(), QString::fromStdString(tables.playStrategy[10][16]));
    // The spy is set up before the write, so it counts exactly the one dataChanged that WriteBlock
    // sends.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // A one-cell block: both corners are the same index, model (11,8), which is tables [10][16].
    model.WriteBlock(model.index(11, 8), model.index(11, 8), "P");
    QCOMPARE(tables.playStrategy[10][16], std::string("P"));
    QCOMPARE(model.data(model.index(11, 8)).toString(), QString("P"));
    QCOMPARE(changed.count(), 1);
    // Each action has a colour of its own.
    std::set<QRgb> colours;
    // The tables are written directly, with no signal, and the model still shows each new letter,
    // so data reads the tables on every call. Cell (0,0) is playStrategy[2][5]: up card 2, play
    // row 5.
    for (const char* letter : {"H", "S", "D", "P", "X"}) {
        tables.playStrategy[2][5] = letter;
        colours.insert(model.data(model.index(0, 0), Qt::BackgroundRole).value<QColor>().rgb());
    }
    // Five letters and five distinct colours; a repeated colour would leave the set smaller.
    QCOMPARE(colours.size(), 5);
    // The cell is restored and the model reloaded while the tester is still watching it.
    tables.playStrategy[2][5] = "H";
    model.Reload();
}

void StrategyEditorTest::opensFromTheTables()
{
    // These values are set before the editor is made, and its boxes must show them: the editor
    // reads the tables when it opens.
    gs_->strategy.countValues[11] = -2;
    gs_->strategy.initialRunningCount = -4;
    gs_->strategy.betCountThreshold[10] = 19;
    gs_->strategy.betUnits[10] = 12;
    auto editor = MakeEditor();
    QCOMPARE(editor->windowTitle(), QString("Strategy File: basic.stg"));
    // The editor opens on the Counting tab.
    QCOMPARE(editor->tabs()->currentIndex(), int(StrategyEditor::CountingTab));
    QCOMPARE(editor->countValueBox(11)->text(), QString("-2"));
    QCOMPARE(editor->initialCountBox()->text(), QString("-4"));
    QCOMPARE(editor->thresholdBox(10)->text(), QString("19"));
    QCOMPARE(editor->unitsBox(10)->text(), QString("12"));
    // The decks list shows the 6 decks of the default settings.
    QCOMPARE(editor->decksList()->currentText(), QString("6"));
    QStringList tabs;
    for (int i = 0; i < editor->tabs()->count(); ++i) {
        tabs << editor->tabs()->tabText(i);
    }
    // The four tab captions, in order.
    QCOMPARE(tabs, QStringList({"Counting Strategy", "Playing Strategy", "Betting Strategy", "Count Deviations"}));
    // Escape does not close it: Exit is the only way out.
    QTest::keyClick(editor.get(), Qt::Key_Escape);
    QVERIFY(editor->isVisible());
    QTest::mouseClick(editor->exitButton(), Qt::LeftButton);
    QVERIFY(!editor->isVisible());
    // Exit closes the editor with the Accepted result.
    QCOMPARE(editor->result(), int(QDialog::Accepted));
}

void StrategyEditorTest::blockFromEitherCornerWithTheButtons()
{
    // "A2".."A6" (grid rows 18..22) under up cards 4..6 (grid columns 3..5).
    const StrategyTables before = gs_->strategy;
    // The expected tables are built with the free WriteBlock, using the same grid corners, counted
    // from 1, as SelectBlock.
    StrategyTables expected = before;
    WriteBlock(expected, {18, 3}, {22, 5}, "D");
    const struct {
        int fromRow, fromColumn, toRow, toColumn;
    } corners[] = {{18, 3, 22, 5}, {22, 5, 18, 3}};
    for (const auto& c : corners) {
        // Reset on every pass, because the first pass has already written D into the tables.
        gs_->strategy = before;
        auto editor = MakeEditor();
        SelectBlock(*editor, c.fromRow, c.fromColumn, c.toRow, c.toColumn);
        // Rows 18..22 and columns 3..5: 5 x 3 = 15 selected cells.
        QCOMPARE(editor->grid()->selectionModel()->selectedIndexes().size(), 15);
        QTest::mouseClick(editor->moveButton('D'), Qt::LeftButton);
        // The button writes straight into gs_->strategy; no Exit is needed.
        QVERIFY(gs_->strategy == expected);
        for (int row = 18; row <= 22; ++row) {
            for (int column = 3; column <= 5; ++column) {
                // Grid (18,3) is model (17,2); every cell of the block reads D through the model.
                QCOMPARE(editor->model()->index(row - 1, column - 1).data().toString(), QString("D"));
            }
        }
        // The button is not left in its pressed state after the click.
        QVERIFY(!editor->moveButton('D')->isDown());
    }
}

void StrategyEditorTest::blockWithTheKeyboard()
{
    const StrategyTables before = gs_->strategy;
    auto editor = MakeEditor();
    editor->tabs()->setCurrentIndex(StrategyEditor::PlayingTab);
    QTableView* grid = editor->grid();
    // Key clicks go to the focus widget, so the grid must have focus.
    grid->setFocus();
    grid->setCurrentIndex(editor->model()->index(21, 4)); // "A6" under 6: the lower right corner
    // Selecting the current cell anchors the Shift extensions at it.
    grid->selectionModel()->select(grid->currentIndex(), QItemSelectionModel::ClearAndSelect);
    // Four Shift+Up from model row 21 reach row 17 (grid row 18), and two Shift+Left from column 4
    // reach column 2 (grid column 3): the same 5 x 3 block as in the button test.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(grid, Qt::Key_Up, Qt::ShiftModifier);
    }
    for (int i = 0; i < 2; ++i) {
        QTest::keyClick(grid, Qt::Key_Left, Qt::ShiftModifier);
    }
    QCOMPARE(grid->selectionModel()->selectedIndexes().size(), 15);
    // A letter key writes that move into every selected cell.
    QTest::keyClick(grid, Qt::Key_S);
    StrategyTables expected = before;
    WriteBlock(expected, {18, 3}, {22, 5}, "S");
    QVERIFY(gs_->strategy == expected);

    // An arrow without Shift moves to a single cell; P writes that cell only.
    // The current cell is the corner the keys moved to, "A2" under 4.
    QTest::keyClick(grid, Qt::Key_Down);
    // Down from model (17,2) moves to (18,2), which is grid row 19, column 3.
    QCOMPARE(grid->currentIndex(), editor->model()->index(18, 2));
    QCOMPARE(grid->selectionModel()->selectedIndexes().size(), 1);
    QTest::keyClick(grid, Qt::Key_P);
    // Only that one cell changes; the rest of the S block stays as it was.
    WriteBlock(expected, {19, 3}, {19, 3}, "P");
    QVERIFY(gs_->strategy == expected);
    // H and then D on the same cell: only the last key's move stays, so the expected tables record
    // D alone.
    QTest::keyClick(grid, Qt::Key_H);
    QTest::keyClick(grid, Qt::Key_D);
    WriteBlock(expected, {19, 3}, {19, 3}, "D");
    QVERIFY(gs_->strategy == expected);
}

void StrategyEditorTest::halvesRoundToEven()
{
    auto editor = MakeEditor();
    // Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4, -0.5 gives 0, -2.5 gives -2
    // and 1.5 gives 2.
    editor->countValueBox(5)->setText("2.5");
    editor->countValueBox(6)->setText("3.5");
    editor->initialCountBox()->setText("-0.5");
    editor->thresholdBox(1)->setText("-2.5");
    editor->unitsBox(10)->setText("1.5");
    // The boxes are read into the tables on Exit, not while typing.
    QTest::mouseClick(editor->exitButton(), Qt::LeftButton);
    QVERIFY(!editor->isVisible());
    QCOMPARE(gs_->strategy.countValues[5], int16_t{2});
    QCOMPARE(gs_->strategy.countValues[6], int16_t{4});
    QCOMPARE(gs_->strategy.initialRunningCount, int16_t{0});
    QCOMPARE(gs_->strategy.betCountThreshold[1], int16_t{-2});
    QCOMPARE(gs_->strategy.betUnits[10], int16_t{2});
}

void StrategyEditorTest::badBoxesRefused_data()
{
    // Each row names the box as "kind number", the text typed into it, and the start of the
    // "title|text" of the expected message.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("count value in words") << "count 5"
                                          << "one"
                                          << "Kelvane BlackJack Counting Strategy|Count Value of 5: please enter";
    QTest::newRow("empty Ace count") << "count 11"
                                     << ""
                                     << "Kelvane BlackJack Counting Strategy|Count Value of Ace: please enter";
    QTest::newRow("count value too big") << "count 10"
                                         << "40000"
                                         << "Kelvane BlackJack Counting Strategy|Count Value of 10: please enter";
    QTest::newRow("initial count in words") << "irc"
                                            << "minus two"
                                            << "Kelvane BlackJack Counting Strategy|Initial Running Count: please";
    QTest::newRow("threshold too small") << "threshold 3"
                                         << "-40000"
                                         << "Kelvane BlackJack Betting Strategy|Count on line 3: please enter";
    // Units must be above zero: 0, -2, and 0.5 (which rounds to 0) are all refused.
    QTest::newRow("zero units") << "units 4"
                                << "0"
                                << "Kelvane BlackJack Betting Strategy|Units on line 4: please enter a whole";
    QTest::newRow("negative units") << "units 10"
                                    << "-2"
                                    << "Kelvane BlackJack Betting Strategy|Units on line 10: please enter a whole";
    QTest::newRow("units that round to 0") << "units 1"
                                           << "0.5"
                                           << "Kelvane BlackJack Betting Strategy|Units on line 1: please enter";
}

void StrategyEditorTest::badBoxesRefused()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, message);
    const StrategyTables before = gs_->strategy;
    auto editor = MakeEditor();
    // The number after the space picks which box; "irc" has none, and the value is then unused.
    const int number = box.section(' ', 1).toInt();
    QLineEdit* bad = box.startsWith("count")       ? editor->countValueBox(number)
                     : box == "irc"                ? editor->initialCountBox()
                     : box.startsWith("threshold") ? editor->thresholdBox(number)
                                                   : editor->unitsBox(number);
    // Good edits elsewhere wait for the bad box.
    editor->countValueBox(2)->setText("7");
    // These good edits must not reach the tables either: Exit is refused as a whole, not just for
    // the bad box.
    editor->unitsBox(2)->setText("9");
    bad->setText(text);
    // Another tab is made current, so the checks below show that the editor brings the bad box's
    // tab back into view.
    editor->tabs()->setCurrentIndex(StrategyEditor::PlayingTab);
    {
        // Scoped so this catcher stops before the next one starts.
        MessageCatcher messages;
        QTest::mouseClick(editor->exitButton(), Qt::LeftButton);
        // Exactly one message for the one click.
        QCOMPARE(messages.texts().size(), 1);
        QVERIFY2(messages.last().startsWith(message), qPrintable(messages.last()));
    }
    // The editor stays open, the tables are unchanged, and focus is on the bad box.
    QVERIFY(editor->isVisible());
    QVERIFY(gs_->strategy == before);
    QCOMPARE(editor->focusWidget(), bad);
    QVERIFY(bad->isVisible()); // its tab is in view
    // Save refuses it the same way, and writes nothing.
    const std::string settingsBefore = ReadAll(Data() / "bj.rul");
    // The name Save would write to if the boxes passed.
    next_ = QDir(data_->path()).filePath("other.stg");
    {
        MessageCatcher messages;
        QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
        QCOMPARE(messages.texts().size(), 1);
    }
    QVERIFY(gs_->strategy == before);
    // The settings still name basic.stg, no other.stg exists, and bj.rul is byte for byte as
    // before.
    QCOMPARE(gs_->settings.strategyFileName, std::string("basic.stg"));
    QVERIFY(!fs::exists(Data() / "other.stg"));
    QCOMPARE(ReadAll(Data() / "bj.rul"), settingsBefore);
}

void StrategyEditorTest::ladderThatDoesNotRiseIsKept()
{
    auto editor = MakeEditor();
    editor->thresholdBox(4)->setText("-5");
    MessageCatcher messages;
    QTest::mouseClick(editor->exitButton(), Qt::LeftButton);
    QCOMPARE(messages.texts().size(), 1);
    QVERIFY2(messages.last().startsWith("Kelvane BlackJack Betting Strategy|") && messages.last().contains("line 4"),
             qPrintable(messages.last()));
    QVERIFY(!editor->isVisible());
    QCOMPARE(gs_->strategy.betCountThreshold[4], int16_t{-5});
}

void StrategyEditorTest::saveThenLoad()
{
    // Filled inside the block while the first editor is alive, and compared after it is gone.
    StrategyTables saved;
    {
        auto editor = MakeEditor();
        editor->countValueBox(9)->setText("-3");
        editor->unitsBox(10)->setText("16");
        // Grid row 12 is play row 16 and grid column 9 is up card 10: model (11,8), tables
        // [10][16].
        SelectBlock(*editor, 12, 9, 12, 9); // 16 against a 10
        QTest::mouseClick(editor->moveButton('S'), Qt::LeftButton);
        next_ = QDir(data_->path()).filePath("mine.stg");
        // Save reads the boxes into the tables, writes mine.stg, points the settings at it and
        // renames the window.
        QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
        QCOMPARE(editor->windowTitle(), QString("Strategy File: mine.stg"));
        saved = gs_->strategy;
        QCOMPARE(saved.countValues[9], int16_t{-3});
        QCOMPARE(saved.betUnits[10], int16_t{16});
        QCOMPARE(saved.playStrategy[10][16], std::string("S"));
    }
    // Checked after the first editor is destroyed at the end of the block.
    QCOMPARE(gs_->settings.strategyFileName, std::string("mine.stg"));
    Settings written;
    StrategyTables read;
    // The settings file on disk also names mine.stg, and the strategy file reads back equal to the
    // saved tables.
    const auto loaded = LoadSettingsFile(Data(), written);
    QVERIFY(!loaded);
    QCOMPARE(written.strategyFileName, std::string("mine.stg"));
    QVERIFY(!LoadStrategyFile(Data(), "mine.stg", read));
    QVERIFY(read == saved);

    // Changed, then loaded again: every box and cell shows the file.
    gs_->strategy = DefaultStrategy();
    gs_->settings.strategyFileName = "basic.stg";
    auto editor = MakeEditor();
    // An unsaved edit in a box, which Load must overwrite.
    editor->countValueBox(9)->setText("5");
    next_ = QDir(data_->path()).filePath("mine.stg");
    QTest::mouseClick(editor->loadButton(), Qt::LeftButton);
    QVERIFY(gs_->strategy == saved);
    QCOMPARE(gs_->settings.strategyFileName, std::string("mine.stg"));
    QCOMPARE(editor->countValueBox(9)->text(), QString("-3"));
    QCOMPARE(editor->unitsBox(10)->text(), QString("16"));
    QCOMPARE(editor->model()->index(11, 8).data().toString(), QString("S"));
    QCOMPARE(editor->windowTitle(), QString("Strategy File: mine.stg"));
    // Exit right after Load keeps what was loaded.
    QTest::mouseClick(editor->exitButton(), Qt::LeftButton);
    // Exit reads the boxes, and they now show the loaded values, so nothing reverts.
    QVERIFY(gs_->strategy == saved);
}

void StrategyEditorTest::cancelChangesNothing()
{
    // A copy of the whole settings and tables, compared after both cancelled dialogs.
    const TableSettings before = *gs_;
    const std::string settings = ReadAll(Data() / "bj.rul");
    auto editor = MakeEditor();
    editor->countValueBox(3)->setText("4");
    next_.clear(); // both dialogs cancelled
    // With next_ empty, each chooser call is a cancel.
    QTest::mouseClick(editor->loadButton(), Qt::LeftButton);
    QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
    // Both buttons did call the chooser, so the unchanged state shows that a cancel does nothing,
    // not that nothing ran.
    QCOMPARE(choices_, 2);
    QVERIFY(gs_->strategy == before.strategy);
    QVERIFY(gs_->settings == before.settings);
    // The unsaved edit stays in its box: a cancelled Load does not refresh the boxes.
    QCOMPARE(editor->countValueBox(3)->text(), QString("4"));
    QCOMPARE(ReadAll(Data() / "bj.rul"), settings);
}

void StrategyEditorTest::saveFailureLeavesTheFilesWhole()
{
    // A folder where the strategy file should go: no file can replace it.
    fs::create_directory(Data() / "blocked.stg");
    // Snapshots of both files, compared after the failed save.
    const std::string settings = ReadAll(Data() / "bj.rul");
    const std::string strategy = ReadAll(Data() / "basic.stg");
    auto editor = MakeEditor();
    editor->countValueBox(4)->setText("3");
    // This path is an existing folder, so the save cannot write a file there.
    next_ = QDir(data_->path()).filePath("blocked.stg");
    MessageCatcher messages;
    QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
    // One message, naming the file that could not be saved.
    QCOMPARE(messages.texts().size(), 1);
    QVERIFY2(messages.last().contains("could not be saved") && messages.last().contains("blocked.stg"),
             qPrintable(messages.last()));
    // Nothing points at the failed file: the settings name and the window title stay on basic.stg.
    QCOMPARE(gs_->settings.strategyFileName, std::string("basic.stg"));
    QCOMPARE(editor->windowTitle(), QString("Strategy File: basic.stg"));
    QVERIFY(fs::is_directory(Data() / "blocked.stg"));
    QCOMPARE(ReadAll(Data() / "basic.stg"), strategy);
    // The settings file is whole: the old one or the new one, never half.
    Settings read;
    // The settings file still loads without error.
    QVERIFY(!LoadSettingsFile(Data(), read));
    // A failed save leaves the editor open.
    QVERIFY(editor->isVisible());
}

void StrategyEditorTest::malformedFileLeavesTheTablesWhole()
{
    // Built from the shipped format, so the one removed byte is the only thing that makes it
    // malformed.
    QByteArray bytes = QByteArray::fromStdString(FormatStrategy(DefaultStrategy()));
    // at is the opening quote of the first "H" token, and at + 2 is its closing quote.
    const qsizetype at = bytes.indexOf("\"H\"");
    QVERIFY(at > 0);
    bytes.remove(at + 2, 1); // line 14 loses a closing quote
    // Written in the other folder, not in the data folder.
    QFile broken(QDir(elsewhere_->path()).filePath("broken.stg"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write(bytes);
    broken.close();

    // A non-default value, so that a Load that went ahead would show as a change.
    gs_->strategy.countValues[2] = 3;
    const StrategyTables before = gs_->strategy;
    auto editor = MakeEditor();
    // Two failures: a malformed file, and a file that does not exist.
    for (const QString& chosen : {broken.fileName(), QDir(data_->path()).filePath("missing.stg")}) {
        next_ = chosen;
        MessageCatcher messages;
        QTest::mouseClick(editor->loadButton(), Qt::LeftButton);
        QCOMPARE(messages.texts().size(), 1);
        const QString name = QFileInfo(chosen).fileName();
        // Each message names the chosen file; for the malformed one it also gives the line.
        QVERIFY2(messages.last().contains(name), qPrintable(messages.last()));
        if (name == "broken.stg") {
            QVERIFY2(messages.last().contains("line 14"), qPrintable(messages.last()));
        }
        QVERIFY(gs_->strategy == before);
        QCOMPARE(gs_->settings.strategyFileName, std::string("basic.stg"));
        QCOMPARE(editor->countValueBox(2)->text(), QString("3"));
    }
    // A failed load from another folder copies nothing into the data folder.
    QVERIFY(!fs::exists(Data() / "broken.stg"));
}

void StrategyEditorTest::loadFromAnotherFolderCopiesTheFile()
{
    StrategyTables theirs = DefaultStrategy();
    theirs.initialRunningCount = -6;
    theirs.countValues[7] = 1;
    // The same bytes go into theirs.stg and into a basic.stg that differs from ours; the second
    // half of the test uses that basic.stg.
    const std::string bytes = FormatStrategy(theirs);
    // The QVERIFY inside returns only from this void lambda.
    auto write = [](const fs::path& path, const std::string& text) {
        QFile file(QString::fromStdString(path.string()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.data(), qint64(text.size()));
    };
    write(Elsewhere() / "theirs.stg", bytes);
    write(Elsewhere() / "basic.stg", bytes);
    // Their deviations beside their strategy come with it.
    Deviations theirDeviations;
    theirDeviations.plays.push_back({HandKind::Hard, 16, 10, CountDirection::AtOrAbove, 1, 'S'});
    theirDeviations.insuranceIndex = 2;
    // theirs.dev shares the strategy file's base name and sits in the same folder.
    write(Elsewhere() / "theirs.dev", FormatDeviations(theirDeviations));
    const std::string ours = ReadAll(Data() / "basic.stg");

    auto editor = MakeEditor();
    // Loading from Elsewhere copies the file into the data folder, loads it and names it in the
    // settings.
    next_ = QString::fromStdString((Elsewhere() / "theirs.stg").string());
    QTest::mouseClick(editor->loadButton(), Qt::LeftButton);
    QVERIFY(gs_->strategy == theirs);
    QCOMPARE(gs_->settings.strategyFileName, std::string("theirs.stg"));
    QCOMPARE(ReadAll(Data() / "theirs.stg"), bytes);
    QCOMPARE(editor->initialCountBox()->text(), QString("-6"));
    // The deviations beside it come too: the plays and the insurance index reach the editor, and
    // the .dev is copied byte for byte.
    QCOMPARE(editor->deviations().plays, theirDeviations.plays);
    QCOMPARE(editor->insuranceBox()->text(), QString("2"));
    QCOMPARE(ReadAll(Data() / "theirs.dev"), FormatDeviations(theirDeviations));

    // A different file of the same name in the data folder: asked first.
    gs_->strategy = DefaultStrategy();
    gs_->settings.strategyFileName = "basic.stg";
    // A second editor, opened on the restored defaults.
    auto again = MakeEditor();
    next_ = QString::fromStdString((Elsewhere() / "basic.stg").string());
    {
        // No declines the replace question.
        MessageCatcher no(QMessageBox::No);
        QTest::mouseClick(again->loadButton(), Qt::LeftButton);
        QCOMPARE(no.texts().size(), 1);
        QVERIFY2(no.last().contains("basic.stg") && no.last().contains("Replace"), qPrintable(no.last()));
    }
    // Declined: the tables and our basic.stg are unchanged.
    QVERIFY(gs_->strategy == DefaultStrategy());
    QCOMPARE(ReadAll(Data() / "basic.stg"), ours);
    {
        // Yes overwrites ours with theirs and loads it; the settings keep the name basic.stg.
        MessageCatcher yes(QMessageBox::Yes);
        QTest::mouseClick(again->loadButton(), Qt::LeftButton);
        QCOMPARE(yes.texts().size(), 1);
    }
    QVERIFY(gs_->strategy == theirs);
    QCOMPARE(gs_->settings.strategyFileName, std::string("basic.stg"));
    QCOMPARE(ReadAll(Data() / "basic.stg"), bytes);
}

void StrategyEditorTest::decksListRewritesTheCaptionAtOnce()
{
    // A whole app in a new folder with an empty data subfolder, to see the main window's caption
    // follow the decks list.
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkpath("data"));
    App app(folder.path().toStdString());
    QSignalSpy ready(&app, &App::tableReady);
    app.Start();
    // A click on the splash moves on; tableReady is awaited so that the main window exists.
    QTest::mouseClick(app.splash(), Qt::LeftButton);
    QTRY_COMPARE(ready.count(), 1);
    MainWindow* window = app.mainWindow();
    // The caption shows the 6 decks of the defaults.
    QCOMPARE(window->windowTitle(), QString("Kelvane BlackJack   Decks: 6 Count: 0"));
    QString captionWhileOpen;
    bool answered = false;
    // A zero-delay shot queued before the menu item is triggered. It runs once an event loop
    // turns, which is expected to be the editor's modal loop: it finds the editor as the active
    // modal widget, picks 8 decks and reads the caption before pressing Exit.
    QTimer::singleShot(0, [&] {
        auto* editor = qobject_cast<StrategyEditor*>(QApplication::activeModalWidget());
        // If no editor is the active modal widget, answered stays false and the check after
        // trigger fails.
        if (editor == nullptr) {
            return;
        }
        answered = true;
        QComboBox* decks = editor->decksList();
        decks->setFocus();
        QTest::keyClick(decks, Qt::Key_End); // "8", the last of the list
        // Read while the editor is still open: the caption must already show 8.
        captionWhileOpen = window->windowTitle();
        QTest::mouseClick(editor->exitButton(), Qt::LeftButton);
    });
    window->action("mnuStrategy")->trigger();
    // Shows that the timer ran while the editor was open, before trigger returned.
    QVERIFY(answered);
    QCOMPARE(captionWhileOpen, QString("Kelvane BlackJack   Decks: 8 Count: 0"));
    // The choice is kept in the app's settings after Exit.
    QCOMPARE(app.state().settings.decks, int16_t{8});
    QTRY_COMPARE(window->windowTitle(), QString("Kelvane BlackJack   Decks: 8 Count: 0"));
}

// Under a dealer hitting soft 17 the button writes the three cells in which
// that chart differs from the shipped one and marks them; a cell written by
// hand loses its mark; under the shipped rules it changes and marks nothing.
void StrategyEditorTest::bestChartForTheRules()
{
    // Counts every cell the model reports through Marked.
    const auto markedCells = [](StrategyEditor& editor) {
        int marked = 0;
        for (int r = 0; r < editor.model()->rowCount(); ++r) {
            for (int c = 0; c < editor.model()->columnCount(); ++c) {
                marked += editor.model()->Marked(editor.model()->index(r, c)) ? 1 : 0;
            }
        }
        return marked;
    };
    {
        auto editor = MakeEditor();
        editor->tabs()->setCurrentIndex(StrategyEditor::PlayingTab);
        QTest::mouseClick(editor->bestChartButton(), Qt::LeftButton);
        // A QTRY with a 30 s limit, since the chart may arrive after the click returns. Under the
        // shipped rules the chart equals the default, and no cell is marked.
        QTRY_COMPARE_WITH_TIMEOUT(gs_->strategy, DefaultStrategy(), 30000);
        QCOMPARE(markedCells(*editor), 0);
    }
    // The dealer hits soft 17, so the chart differs in three cells.
    gs_->settings.dealerHitsSoft17 = 1;
    auto editor = MakeEditor();
    editor->tabs()->setCurrentIndex(StrategyEditor::PlayingTab);
    QTest::mouseClick(editor->bestChartButton(), Qt::LeftButton);
    // 11 against an Ace, soft 18 against a 2, soft 19 against a 6: double.
    QTRY_COMPARE_WITH_TIMEOUT(gs_->strategy.playStrategy[11][11], std::string("D"), 30000);
    QCOMPARE(gs_->strategy.playStrategy[2][27], std::string("D"));
    QCOMPARE(gs_->strategy.playStrategy[6][28], std::string("D"));
    QCOMPARE(markedCells(*editor), 3);
    // Model rows count play rows from 5, columns up cards from 2.
    const QModelIndex elevenAce = editor->model()->index(11 - 5, 11 - 2);
    QVERIFY(editor->model()->Marked(elevenAce));
    // Marked cells are drawn in red text.
    QCOMPARE(editor->model()->data(elevenAce, Qt::ForegroundRole).value<QColor>(), QColor(192, 0, 0));
    // 16 against 10 is not among the changed cells.
    QVERIFY(!editor->model()->Marked(editor->model()->index(16 - 5, 10 - 2)));
    // SelectBlock counts from 1, hence the + 1.
    SelectBlock(*editor, elevenAce.row() + 1, elevenAce.column() + 1, elevenAce.row() + 1, elevenAce.column() + 1);
    QTest::mouseClick(editor->moveButton('H'), Qt::LeftButton);
    // Writing a cell by hand clears its mark, which leaves the other two.
    QTRY_COMPARE(gs_->strategy.playStrategy[11][11], std::string("H"));
    QVERIFY(!editor->model()->Marked(elevenAce));
    QCOMPARE(markedCells(*editor), 2);
}

// Under late surrender (dealer hitting soft 17) the button replaces the
// basic surrender entries with the published hands and marks each cell whose
// play or surrender changed: an entry the chart drops and the ones it adds,
// not one it keeps. Without surrender the entries stay as the file has them.
void StrategyEditorTest::bestChartFillsTheSurrenderEntries()
{
    using E = SurrenderEntry;
    // A deviations file with two surrender entries, saved beside the current strategy file so that
    // the editor reads it when it opens.
    Deviations file;
    file.surrenders = {E{HandKind::Hard, 14, 10}, E{HandKind::Hard, 16, 10}};
    QVERIFY(!SaveDeviationsFile(Data(), gs_->settings.strategyFileName, file));
    gs_->settings.dealerHitsSoft17 = 1;
    // Late surrender, with the dealer hitting soft 17 set above.
    gs_->trainerOptions.surrender = SurrenderRule::Late;
    {
        auto editor = MakeEditor();
        editor->tabs()->setCurrentIndex(StrategyEditor::PlayingTab);
        // The editor starts with the file's two entries.
        QCOMPARE(editor->deviations().surrenders, file.surrenders);
        QTest::mouseClick(editor->bestChartButton(), Qt::LeftButton);
        const std::vector<SurrenderEntry> published = {
            E{HandKind::Hard, 15, 10}, E{HandKind::Hard, 15, 11}, E{HandKind::Hard, 16, 9}, E{HandKind::Hard, 16, 10},
            E{HandKind::Hard, 16, 11}, E{HandKind::Hard, 17, 11}, E{HandKind::Pair, 8, 11}};
        // Seven entries after the button: 14 against 10 is gone, 16 against 10 is kept, and six
        // are new.
        QTRY_COMPARE_WITH_TIMEOUT(editor->deviations().surrenders, published, 30000);
        QCOMPARE(editor->surrenderList()->count(), 7);
        // The play table keeps hit for 16 against a ten, under the surrender.
        QCOMPARE(gs_->strategy.playStrategy[10][16], std::string("H"));
        // Looks up a cell by play row and up card, subtracting 5 and 2 to get the model index; a
        // pair of card n is on play row n + 28, so 8,8 is row 36.
        const auto marked = [&](int row, int up) {
            return editor->model()->Marked(editor->model()->index(row - 5, up - 2));
        };
        // 14 against 10 was dropped and is marked; 15 against an Ace and 8,8 against an Ace were
        // added.
        QVERIFY(marked(14, 10));
        QVERIFY(marked(15, 11));
        QVERIFY(marked(8 + 28, 11));
        // 16 against 10 is kept, and 13 against 10 was never an entry, so neither is marked.
        QVERIFY(!marked(16, 10));
        QVERIFY(!marked(13, 10));
        int count = 0;
        for (int r = 0; r < editor->model()->rowCount(); ++r) {
            for (int c = 0; c < editor->model()->columnCount(); ++c) {
                count += editor->model()->Marked(editor->model()->index(r, c)) ? 1 : 0;
            }
        }
        QCOMPARE(count, 3 + 6 + 1); // three plays, six entries added, one dropped
    }
    // Without surrender, the button still writes the play chart but leaves the entries as the file
    // has them.
    gs_->trainerOptions.surrender = SurrenderRule::None;
    gs_->strategy = DefaultStrategy();
    auto editor = MakeEditor();
    QTest::mouseClick(editor->bestChartButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(gs_->strategy.playStrategy[11][11], std::string("D"), 30000);
    QCOMPARE(editor->deviations().surrenders, file.surrenders);
}

void StrategyEditorTest::gridReadableInALargeFont()
{
    // At a 16 pt desktop font the grid's letters, headings and marked cells
    // are in that font, every cell and heading holds its text, and all ten
    // columns are in view.
    const QFont before = QApplication::font();
    QFont large = before;
    large.setPointSizeF(16);
    QApplication::setFont(large);
    // The guard restores the font even when a failed check returns early, so later tests see the
    // normal font.
    auto restore = qScopeGuard([&] { QApplication::setFont(before); });
    auto editor = MakeEditor();
    editor->tabs()->setCurrentIndex(StrategyEditor::PlayingTab);
    QTableView* grid = editor->grid();
    PlayTableModel* model = editor->model();
    // The large font's size in pixels, the floor for every font checked below.
    const int pixels = QFontInfo(large).pixelSize();
    QVERIFY2(QFontInfo(grid->font()).pixelSize() >= pixels, qPrintable(QString::number(pixels)));
    // Value-initialised, so every cell is unmarked except the one set below.
    PlayTableModel::Marks marks{};
    marks[1 + kGridRowOffset][1 + kGridColumnOffset] = true; // the first cell
    model->SetMarks(marks);
    // A marked cell returns a font of its own, which must not be smaller than the desktop font.
    const QVariant markedFont = model->data(model->index(0, 0), Qt::FontRole);
    QVERIFY(markedFont.isValid());
    QVERIFY(QFontInfo(markedFont.value<QFont>()).pixelSize() >= pixels);
    QVERIFY(!model->headerData(0, Qt::Horizontal, Qt::FontRole).isValid()); // the grid's own

    const QFontMetrics metrics(grid->font());
    QHeaderView* top = grid->horizontalHeader();
    QHeaderView* side = grid->verticalHeader();
    // Each row is at least the text height plus 2 pixels.
    QVERIFY2(side->defaultSectionSize() >= metrics.height() + 2, qPrintable(QString::number(side->defaultSectionSize())));
    QVERIFY(top->height() >= metrics.height());
    // Each column fits its heading with 4 pixels to spare.
    for (int column = 0; column < model->columnCount(); ++column) {
        const QString heading = model->headerData(column, Qt::Horizontal).toString();
        QVERIFY2(grid->columnWidth(column) >= metrics.horizontalAdvance(heading) + 4, qPrintable(heading));
    }
    // The side header is wide enough for every row heading, the longest included.
    for (int row = 0; row < model->rowCount(); ++row) {
        const QString heading = model->headerData(row, Qt::Vertical).toString();
        QVERIFY2(side->width() >= metrics.horizontalAdvance(heading) + 4, qPrintable(heading));
    }
    // The viewport is at least as wide as all column sections together, so all ten columns are in
    // view without horizontal scrolling.
    QVERIFY2(grid->viewport()->width() >= top->length(),
             qPrintable(QStringLiteral("%1 < %2").arg(grid->viewport()->width()).arg(top->length())));
    // The viewport lies inside the view's own rectangle.
    QVERIFY(grid->rect().contains(grid->viewport()->geometry()));
}

// The moc include follows, because a Q_OBJECT class declared in a .cpp file gets its meta-object
// code from the .moc file.
KELVANE_APP_TEST_MAIN(StrategyEditorTest)
#include "strategy_editor_tests.moc"

namespace {

// The cells of the grid the model marks as carrying a deviation, as
// "<row heading> v <up card heading>".
std::set<QString> MarkedCells(const PlayTableModel& model)
{
    std::set<QString> cells;
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            // DeviationRole, not Marked: these are the cells the deviations touch, separate from
            // the best-chart marks.
            if (model.index(row, column).data(PlayTableModel::DeviationRole).toBool()) {
                cells.insert(model.headerData(row, Qt::Vertical).toString() + " v " +
                             model.headerData(column, Qt::Horizontal).toString());
            }
        }
    }
    return cells;
}

QModelIndex Cell(const PlayTableModel& model, const QString& rowHeading, const QString& upHeading)
{
    // A linear search over every cell by its two headings; an invalid index comes back when no
    // pair matches, so callers check isValid.
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            if (model.headerData(row, Qt::Vertical).toString() == rowHeading &&
                model.headerData(column, Qt::Horizontal).toString() == upHeading) {
                return model.index(row, column);
            }
        }
    }
    return {};
}

} // namespace

void StrategyEditorTest::deviationCellsMarkedForTheShippedFile()
{
    // The shipped deviations, saved under the name beside basic.stg so that the editor reads them
    // when it opens.
    WriteBytes(Data() / "basic.dev", FormatDeviations(DefaultDeviations(false)));
    auto editor = MakeEditor();
    // The Illustrious 18's plays and the Fab 4, and the surrender entries of
    // the shipped file: exactly these cells, nothing else.
    const std::set<QString> expected{"9 v 2",   "9 v 7",   "10 v 10", "10 v A",  "11 v A",  "12 v 2",  "12 v 3",
                                     "12 v 4",  "12 v 5",  "12 v 6",  "13 v 2",  "13 v 3",  "14 v 10", "15 v 9",
                                     "15 v 10", "15 v A",  "16 v 9",  "16 v 10", "16 v A",  "10-10 v 5", "10-10 v 6"};
    // On failure, the message lists the marked cells that were found.
    const std::set<QString> marked = MarkedCells(*editor->model());
    QVERIFY2(marked == expected, qPrintable(QStringList(marked.begin(), marked.end()).join(", ")));
    // The index and the action on hover, and for a screen reader.
    const QModelIndex sixteen = Cell(*editor->model(), "16", "10");
    QVERIFY(sixteen.isValid());
    const QString tip = sixteen.data(Qt::ToolTipRole).toString();
    QVERIFY2(tip.contains("Index play: stand at a count of 0 or more"), qPrintable(tip));
    QVERIFY2(tip.contains("Surrenders when surrender is allowed"), qPrintable(tip));
    QVERIFY2(Cell(*editor->model(), "12", "4").data(Qt::ToolTipRole).toString().contains(
                 "Index play: hit at a count below 0"),
             qPrintable(Cell(*editor->model(), "12", "4").data(Qt::ToolTipRole).toString()));
    // A cell with no play deviation has no Index line in its tip.
    QVERIFY(!Cell(*editor->model(), "17", "10").data(Qt::ToolTipRole).toString().contains("Index"));
    // The side list: every play in the file's order, and the insurance index.
    QCOMPARE(editor->deviationList()->count(), 21);
    QCOMPARE(editor->deviationList()->item(0)->text(), QString("16 against 10: stand at or above 0"));
    QCOMPARE(editor->deviationList()->item(12)->text(), QString("13 against 2: hit below -1"));
    QCOMPARE(editor->surrenderList()->count(), 4);
    // The insurance index 3 from the shipped file.
    QCOMPARE(editor->insuranceBox()->text(), QString("3"));
    // The built-in values are Hi-Lo's, and the editor names them so.
    Deviations shipped = DefaultDeviations(false);
    shipped.countSystem = "Hi-Lo";
    QCOMPARE(editor->deviations(), shipped);
}

void StrategyEditorTest::aBadDeviationsFileLeavesThePlayTable()
{
    // A record whose direction is "over", which the parser refuses on its second line.
    WriteBytes(Data() / "basic.dev",
               "\"================= count deviations =================\"\r\n\"play\",\"hard\",16,10,\"over\",0,\"S\"\r\n");
    const StrategyTables before = gs_->strategy;
    // Made before the editor, so any message box raised while the editor opens is caught and
    // counted.
    MessageCatcher messages;
    auto editor = MakeEditor();
    QVERIFY(messages.texts().isEmpty()); // the editor opens; the tab says it
    // The note names the file and the line, and says the editor goes on without deviations.
    const QString note = editor->deviationsNote()->text();
    QVERIFY2(note.startsWith("basic.dev, line 2: expected a direction") && note.contains("without deviations"),
             qPrintable(note));
    // Nothing from the bad file is kept: the deviations are empty, no cell is marked, and the play
    // table is as before.
    QVERIFY(editor->deviations().Empty());
    QVERIFY(MarkedCells(*editor->model()).empty());
    QVERIFY(gs_->strategy == before);
    QCOMPARE(editor->model()->index(11, 8).data().toString(),
             QString::fromStdString(before.playStrategy[10][16]));
}

void StrategyEditorTest::deviationsEditedAndSavedReadBack()
{
    WriteBytes(Data() / "basic.dev", FormatDeviations(DefaultDeviations(false)));
    auto editor = MakeEditor();
    editor->tabs()->setCurrentIndex(StrategyEditor::DeviationsTab);
    // The expected state, updated step by step with each edit below.
    Deviations expected = DefaultDeviations(false);
    expected.countSystem = "Hi-Lo";
    // Add: soft 18 against a 2 hits below 1.
    editor->handKindList()->setCurrentIndex(1);
    editor->handBox()->setText("18");
    editor->upCardList()->setCurrentIndex(0);
    editor->directionList()->setCurrentIndex(1);
    editor->indexBox()->setText("1");
    editor->actionList()->setCurrentIndex(0);
    QTest::mouseClick(editor->addDeviationButton(), Qt::LeftButton);
    // A new play is appended at the end of the plays.
    expected.plays.push_back({HandKind::Soft, 18, 2, CountDirection::Below, 1, 'H'});
    QCOMPARE(editor->deviations(), expected);
    // Soft 18 is headed A7 in the grid.
    QVERIFY(MarkedCells(*editor->model()).count("A7 v 2") == 1);
    // Change: the first play (16 against 10) now at +1; the boxes show the
    // picked play, so only the index is typed.
    editor->deviationList()->setCurrentRow(0);
    QCOMPARE(editor->handBox()->text(), QString("16"));
    QCOMPARE(editor->upCardList()->currentText(), QString("10"));
    editor->indexBox()->setText("1");
    QTest::mouseClick(editor->changeDeviationButton(), Qt::LeftButton);
    expected.plays[0].index = 1;
    QCOMPARE(editor->deviations(), expected);
    // The list text follows the change.
    QCOMPARE(editor->deviationList()->item(0)->text(), QString("16 against 10: stand at or above 1"));
    // Remove: 12 against 3 (the sixth play), by the keyboard's list and button.
    editor->deviationList()->setCurrentRow(5);
    QTest::mouseClick(editor->removeDeviationButton(), Qt::LeftButton);
    expected.plays.erase(expected.plays.begin() + 5);
    QCOMPARE(editor->deviations(), expected);
    // Its cell is no longer marked.
    QVERIFY(MarkedCells(*editor->model()).count("12 v 3") == 0);
    // A surrender entry: 8,8 against an Ace added, 15 against 10 removed.
    editor->deviationList()->setCurrentRow(-1);
    // Pair (2), card 8, up card at list index 9 (the Ace, stored as 11): the entry 8,8 against an
    // Ace.
    editor->handKindList()->setCurrentIndex(2);
    editor->handBox()->setText("8");
    editor->upCardList()->setCurrentIndex(9);
    QTest::mouseClick(editor->addSurrenderButton(), Qt::LeftButton);
    // Row 0 of the surrender list is removed, matching the erase of the first entry in expected.
    editor->surrenderList()->setCurrentRow(0);
    QTest::mouseClick(editor->removeSurrenderButton(), Qt::LeftButton);
    expected.surrenders.erase(expected.surrenders.begin());
    // Added entries go to the end of the list.
    expected.surrenders.push_back({HandKind::Pair, 8, 11});
    // The insurance index, taken with the other boxes on Save.
    editor->insuranceBox()->setText("2");
    expected.insuranceIndex = 2;

    // Saving as mine.stg also writes mine.dev beside it.
    next_ = QDir(data_->path()).filePath("mine.stg");
    {
        MessageCatcher messages;
        QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
        // No message at all: every box passed.
        QVERIFY2(messages.texts().isEmpty(), qPrintable(messages.texts().join('\n')));
    }
    QCOMPARE(editor->deviations().plays, expected.plays);
    QCOMPARE(editor->deviations().surrenders, expected.surrenders);
    QCOMPARE(editor->deviations().insuranceIndex, expected.insuranceIndex);
    Deviations read;
    // The written mine.dev parses back to what the editor holds.
    QVERIFY(!ParseDeviations(ReadAll(Data() / "mine.dev"), "mine.dev", read));
    QCOMPARE(read, editor->deviations());
    // The strategy file keeps its layout; the shipped basic.dev is untouched.
    QCOMPARE(ReadAll(Data() / "mine.stg"), FormatStrategy(gs_->strategy));
    QCOMPARE(ReadAll(Data() / "basic.dev"), FormatDeviations(DefaultDeviations(false)));

    // Opened again on mine.stg: the saved deviations.
    editor.reset();
    auto again = MakeEditor();
    QCOMPARE(again->deviations(), read);
    QCOMPARE(again->insuranceBox()->text(), QString("2"));
}

void StrategyEditorTest::badDeviationBoxesRefused_data()
{
    QTest::addColumn<int>("kind"); // 0 hard, 1 soft, 2 pair
    QTest::addColumn<QString>("hand");
    QTest::addColumn<QString>("index");
    QTest::addColumn<int>("action"); // 0 H, 1 S, 2 D, 3 P, 4 R
    QTest::addColumn<QString>("box");
    // Each row gives the hand kind, the hand, the index, the action, and the start of the refusal
    // text after the title bar; that text also picks the box that must get focus.
    QTest::newRow("hard total 21") << 0 << "21" << "0" << 1 << "Total or pair card: please enter a whole number from 5 to 20";
    QTest::newRow("soft total 12") << 1 << "12" << "0" << 1 << "Total or pair card: please enter a whole number from 13 to 20";
    QTest::newRow("pair of ones") << 2 << "1" << "0" << 3 << "Total or pair card: please enter a whole number from 2 to 11";
    QTest::newRow("hand in words") << 0 << "sixteen" << "0" << 1 << "Total or pair card:";
    QTest::newRow("index too big") << 0 << "16" << "1000" << 1 << "Index: please enter a whole number from -999 to 999";
    QTest::newRow("empty index") << 0 << "16" << "" << 1 << "Index: please enter";
    // A hard total with action 3 (P), refused because only a pair can split.
    QTest::newRow("a hard hand splits") << 0 << "16" << "0" << 3 << "Action then: only a pair can split";
}

void StrategyEditorTest::badDeviationBoxesRefused()
{
    QFETCH(int, kind);
    QFETCH(QString, hand);
    QFETCH(QString, index);
    QFETCH(int, action);
    QFETCH(QString, box);
    WriteBytes(Data() / "basic.dev", FormatDeviations(DefaultDeviations(false)));
    auto editor = MakeEditor();
    // A play is selected so that Change has a target; the boxes hold its values until the bad ones
    // are typed.
    editor->deviationList()->setCurrentRow(0);
    // A snapshot taken after the selection, to show that neither button changes anything.
    const Deviations before = editor->deviations();
    editor->handKindList()->setCurrentIndex(kind);
    editor->handBox()->setText(hand);
    editor->indexBox()->setText(index);
    editor->actionList()->setCurrentIndex(action);
    // Focus goes to the box named by the message: the index box, the action list, or otherwise the
    // hand box.
    QWidget* const expectedFocus = box.startsWith("Index")    ? static_cast<QWidget*>(editor->indexBox())
                                   : box.startsWith("Action") ? static_cast<QWidget*>(editor->actionList())
                                                              : static_cast<QWidget*>(editor->handBox());
    // Add and Change check the boxes the same way.
    for (QPushButton* button : {editor->addDeviationButton(), editor->changeDeviationButton()}) {
        // Another tab is made current before each click, so the refusal has to move focus back to
        // the Deviations tab's box.
        editor->tabs()->setCurrentIndex(StrategyEditor::CountingTab);
        MessageCatcher messages;
        // click() rather than a mouse click, because the button's tab is not in view.
        button->click();
        QCOMPARE(messages.texts().size(), 1);
        QVERIFY2(messages.last().startsWith("Kelvane BlackJack Count Deviations|" + box), qPrintable(messages.last()));
        QCOMPARE(editor->deviations(), before);
        QCOMPARE(editor->focusWidget(), expectedFocus);
    }
    // Neither refused click added or removed a play.
    QCOMPARE(editor->deviationList()->count(), int(before.plays.size()));

    // A bad insurance index is refused by Exit like the other boxes.
    editor->insuranceBox()->setText("often");
    MessageCatcher messages;
    QTest::mouseClick(editor->exitButton(), Qt::LeftButton);
    QCOMPARE(messages.texts().size(), 1);
    QVERIFY2(messages.last().startsWith("Kelvane BlackJack Count Deviations|Insurance index: please enter"),
             qPrintable(messages.last()));
    // The editor stays open, the insurance index is unchanged, and focus is on its box.
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->deviations().insuranceIndex, before.insuranceIndex);
    QCOMPARE(editor->focusWidget(), static_cast<QWidget*>(editor->insuranceBox()));
}

void StrategyEditorTest::countSystemPickFillsTheValues()
{
    // Six decks, because the initial count that KO gives depends on the number of decks.
    gs_->settings.decks = 6;
    auto editor = MakeEditor();
    QComboBox* systems = editor->countSystemList();
    // The built-in values are recognised as Hi-Lo and shown as balanced.
    QCOMPARE(systems->currentText(), QString("Hi-Lo")); // the built-in values
    QVERIFY2(editor->balanceLabel()->text().startsWith("Balanced"), qPrintable(editor->balanceLabel()->text()));
    // KO by the keyboard: the list's second preset.
    systems->setFocus();
    QTest::keyClick(systems, Qt::Key_Down);
    QCOMPARE(systems->currentText(), QString("KO"));
    // KO's values for cards 2 through the Ace, in box order.
    const int ko[10] = {1, 1, 1, 1, 1, 1, 0, 0, -1, -1};
    for (int value = 2; value <= 11; ++value) {
        QCOMPARE(editor->countValueBox(value)->text(), QString::number(ko[value - 2]));
    }
    // Six decks: 4 - 4 x 6.
    QCOMPARE(editor->initialCountBox()->text(), QString("-20"));
    QVERIFY2(editor->balanceLabel()->text().startsWith("Unbalanced: a deck sums to 4"),
             qPrintable(editor->balanceLabel()->text()));
    // One deck fewer... two decks: the start follows.
    editor->decksList()->setCurrentIndex(editor->decksList()->findData(2));
    // setCurrentIndex alone does not emit activated, which only a user's choice sends; the test
    // emits it to act as one.
    emit editor->decksList()->activated(editor->decksList()->currentIndex());
    QCOMPARE(editor->initialCountBox()->text(), QString("-4"));
    QTest::mouseClick(editor->exitButton(), Qt::LeftButton);
    // Exit keeps KO's value of 1 for a 7, and the new start.
    QCOMPARE(gs_->strategy.countValues[7], int16_t{1});
    QCOMPARE(gs_->strategy.initialRunningCount, int16_t{-4});

    // Wong Halves: doubled values, kept with its scale in the deviations file.
    auto again = MakeEditor();
    // Reopened, the editor recognises the KO values in the tables.
    QCOMPARE(again->countSystemList()->currentText(), QString("KO"));
    // Index 7 is Wong Halves; its values are doubled, so the 5 box shows 3, with a scale of 2.
    again->countSystemList()->setCurrentIndex(7);
    emit again->countSystemList()->activated(7);
    QCOMPARE(again->countValueBox(5)->text(), QString("3"));
    // Balanced, so the start is 0.
    QCOMPARE(again->initialCountBox()->text(), QString("0"));
    QVERIFY(again->balanceLabel()->text().startsWith("Balanced"));
    next_ = QDir(data_->path()).filePath("halves.stg");
    // Save writes halves.dev with the system name and its scale of 2.
    QTest::mouseClick(again->saveButton(), Qt::LeftButton);
    Deviations read;
    QVERIFY(!ParseDeviations(ReadAll(Data() / "halves.dev"), "halves.dev", read));
    QCOMPARE(read.countSystem, std::string("Wong Halves"));
    QCOMPARE(read.countScale, 2);
    // A value of the user's own: no system named, balance by the sum.
    again->countValueBox(2)->setFocus();
    again->countValueBox(2)->selectAll();
    QTest::keyClicks(again->countValueBox(2), "3");
    QCOMPARE(again->countSystemList()->currentText(), QString("Own values"));
    QCOMPARE(again->deviations().countScale, 1);
    QVERIFY2(again->balanceLabel()->text().startsWith("Unbalanced: a deck sums to 8"),
             qPrintable(again->balanceLabel()->text()));
}

// Whether the bet ladder's rows are running or true counts: chosen on the
// ladder's page, written to the deviations file beside the strategy file
// (the strategy file keeps its layout) and read back when the editor opens.
void StrategyEditorTest::ladderCountChosenAndKeptInTheDeviationsFile()
{
    auto editor = MakeEditor();
    // The ladder count is chosen on the Betting tab.
    editor->tabs()->setCurrentIndex(StrategyEditor::BettingTab);
    QComboBox* rows = editor->ladderCountList();
    // Running count is the default, and the heading over the ladder rows says so.
    QCOMPARE(rows->currentText(), QString("Running count"));
    QCOMPARE(editor->ladderHeading()->text(), QString("Running Count"));
    rows->setFocus();
    // Down picks True count; the choice goes straight into the editor's deviations.
    QTest::keyClick(rows, Qt::Key_Down);
    QCOMPARE(rows->currentText(), QString("True count"));
    QCOMPARE(editor->deviations().ladder, LadderCount::True);
    QCOMPARE(editor->ladderHeading()->text(), QString("True Count"));

    next_ = QDir(data_->path()).filePath("tc.stg");
    {
        MessageCatcher messages;
        QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
        QVERIFY2(messages.texts().isEmpty(), qPrintable(messages.texts().join('\n')));
    }
    // The strategy file stays exactly what FormatStrategy gives, with no ladder record in it.
    QCOMPARE(ReadAll(Data() / "tc.stg"), FormatStrategy(gs_->strategy));
    const std::string written = ReadAll(Data() / "tc.dev");
    // The ladder record is a line of its own, ended by CRLF, in tc.dev.
    QVERIFY2(written.find("\r\n\"ladder\",\"true count\"\r\n") != std::string::npos, written.c_str());
    Deviations read;
    QVERIFY(!ParseDeviations(written, "tc.dev", read));
    QCOMPARE(read, editor->deviations());
    QVERIFY(read.Empty()); // no index play came with it
    // Exit leaves the settings pointing at the saved tc.stg, so the next editor opens on it.
    QTest::mouseClick(editor->exitButton(), Qt::LeftButton);
    QCOMPARE(gs_->settings.strategyFileName, std::string("tc.stg"));

    editor.reset();
    // Reopened, the editor takes the choice back from tc.dev.
    auto again = MakeEditor();
    QCOMPARE(again->ladderCountList()->currentText(), QString("True count"));
    QCOMPARE(again->ladderHeading()->text(), QString("True Count"));

    // A ladder record the editor cannot read: refused with file and line,
    // the rows running counts.
    again.reset();
    // An unknown ladder value on the file's second line.
    WriteBytes(Data() / "tc.dev", "\"================= count deviations =================\"\r\n\"ladder\",\"sideways\"\r\n");
    auto third = MakeEditor();
    const QString note = third->deviationsNote()->text();
    // The note gives the file, the line, the accepted values and what was found.
    QVERIFY2(note.startsWith("tc.dev, line 2: expected the ladder's count \"running count\" or \"true count\", found "
                             "\"sideways\""),
             qPrintable(note));
    // The editor falls back to running counts.
    QCOMPARE(third->ladderCountList()->currentText(), QString("Running count"));
    QCOMPARE(third->deviations().ladder, LadderCount::Running);
}

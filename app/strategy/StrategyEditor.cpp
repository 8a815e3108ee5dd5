#include "strategy/StrategyEditor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>
#include <QTableView>

#include "assets/PaletteColours.h"
#include "analysis/Analyzer.h"
#include "analysis/BestChart.h"
#include "state/GameState.h"
#include "settings/DataFiles.h"
#include "settings/DataFolder.h"
#include "settings/DialogPlaces.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsValidation.h"
#include "strategy/PlayTableEdit.h"
#include "strategy/PlayTableModel.h"
#include "strategy/StrategyImport.h"
#include "table/NeverMinimised.h"
#include "text/CoreText.h"

namespace kelvane {

namespace {

// The design places the controls of a tab from the top of the tab container,
// tab strip included; the pages here start below the strip.
constexpr int kStripHeight = 22;
constexpr int kCellWidth = 30;
constexpr int kRowHeight = 20;
constexpr char kMoveLetters[4] = {'S', 'H', 'D', 'P'};
const int kDeckChoices[] = {1, 2, 4, 6, 8};

QLineEdit* NumberBox(const QRect& geometry, QWidget* parent, double points = 8.25)
{
    auto* box = new QLineEdit(parent);
    box->setFont(TableFont(points, false));
    box->setAlignment(Qt::AlignCenter);
    box->setGeometry(geometry);
    return box;
}

QLabel* BlueLabel(const QString& text, const QRect& geometry, QWidget* parent, bool bold = false, double points = 8.25)
{
    QLabel* label = DialogLabel(text, geometry, parent, bold);
    label->setFont(TableFont(points, bold));
    QPalette blue = label->palette();
    blue.setColor(QPalette::WindowText, HeadingColour(blue));
    label->setPalette(blue);
    return label;
}

QString CardName(int cardValue)
{
    return cardValue == 11 ? QStringLiteral("Ace") : QString::number(cardValue);
}

} // namespace

StrategyEditor::StrategyEditor(GameState& state, std::filesystem::path dataFolder, std::function<void()> decksChanged,
                               QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      gs_(state), dataFolder_(std::move(dataFolder)), decksChanged_(std::move(decksChanged)),
      tabs_(new QTabWidget(this)), decks_(new QComboBox(this)), save_(new QPushButton(tr("&Save"), this)),
      exit_(new QPushButton(tr("E&xit"), this)), load_(new QPushButton(tr("&Load"), this))
{
    NeverMinimised::Keep(this);
    setObjectName(QStringLiteral("frmStrategy"));
    setFont(TableFont(8.25, false));
    setFixedSize(Px(7695) - 6, Px(5520) + Px(495) + 6);

    tabs_->setGeometry(0, 0, width(), Px(5400));
    auto* counting = new QWidget;
    auto* playing = new QWidget;
    auto* betting = new QWidget;
    tabs_->addTab(counting, tr("Counting Strategy"));
    tabs_->addTab(playing, tr("Playing Strategy"));
    tabs_->addTab(betting, tr("Betting Strategy"));
    BuildCountingTab(counting);
    BuildPlayingTab(playing);
    BuildBettingTab(betting);

    save_->setGeometry(PxRect(1080, 5520, 1215, 495));
    exit_->setGeometry(PxRect(2640, 5520, 1215, 495));
    load_->setGeometry(PxRect(4200, 5520, 1215, 495));
    DialogLabel(tr("Decks"), PxRect(6240, 5400, 900, 240), this, true);
    decks_->setGeometry(Px(6120), Px(5640), Px(975), 24);
    for (int decks : kDeckChoices) {
        decks_->addItem(QString::number(decks), decks);
    }

    connect(save_, &QPushButton::clicked, this, &StrategyEditor::Save);
    connect(load_, &QPushButton::clicked, this, &StrategyEditor::Load);
    connect(exit_, &QPushButton::clicked, this, [this] {
        if (TakeBoxes()) {
            accept();
        }
    });
    connect(decks_, &QComboBox::activated, this, &StrategyEditor::OnDecksPicked);
    connect(initialCount_, &QLineEdit::editingFinished, this, &StrategyEditor::OnInitialCountLeft);

    FillBoxes();
    // The number of decks, offered in the list even when it is not one of its items.
    int index = decks_->findData(gs_.settings.decks);
    if (index < 0) {
        index = 0;
        while (index < decks_->count() && decks_->itemData(index).toInt() < gs_.settings.decks) {
            ++index;
        }
        decks_->insertItem(index, QString::number(gs_.settings.decks), int(gs_.settings.decks));
    }
    decks_->setCurrentIndex(index);
    ShowFileName();
    tabs_->setCurrentIndex(CountingTab);
}

StrategyEditor::~StrategyEditor() = default;

void StrategyEditor::BuildCountingTab(QWidget* page)
{
    auto* frame = new QWidget(page);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(Px(240), Px(1440) - kStripHeight, Px(7260), Px(2775));
    BlueLabel(tr("Card"), QRect(Px(240), Px(900) - 4, 60, 18), frame);
    DialogLabel(tr("Count Value"), QRect(Px(240), Px(1200), 80, 18), frame);
    for (int i = 0; i < 10; ++i) {
        const int left = Px(1440 + 480 * i);
        auto* heading = BlueLabel(CardName(i + 2), QRect(left - 4, Px(900) - 4, Px(375) + 8, 18), frame, true, 9.75);
        heading->setAlignment(Qt::AlignCenter);
        countValues_[i] = NumberBox(QRect(left, Px(1140), Px(375), Px(375)), frame, 9.75);
        countValues_[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        NameBox(countValues_[i], tr("Count value of %1").arg(CardName(i + 2)));
    }
    auto* irc = DialogLabel(tr("Initial Running Count"), PxRect(6240, 360, 855, 735), frame);
    irc->setWordWrap(true);
    irc->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    initialCount_ = NumberBox(PxRect(6240, 1155, 495, 375), frame, 9.75);
    initialCount_->setObjectName(QStringLiteral("txtIRC"));
    irc->setBuddy(initialCount_);
    NameBox(initialCount_, tr("Initial Running Count"));
}

void StrategyEditor::BuildPlayingTab(QWidget* page)
{
    BlueLabel(tr("DEALER UP CARD"), QRect(Px(2280) - 60, Px(480) - kStripHeight, 200, 18), page, true);
    // The side heading, one letter per line.
    auto* side = DialogLabel(tr("P\nL\nA\nY\nE\nR\n\nH\nA\nN\nD"),
                             QRect(Px(240) - 4, Px(1440) - kStripHeight - 40, 14, Px(3015)), page, true);
    side->setAlignment(Qt::AlignCenter);

    model_ = new PlayTableModel(gs_.strategy, this);
    grid_ = new QTableView(page);
    grid_->setObjectName(QStringLiteral("grdPlay"));
    grid_->setModel(model_);
    grid_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setTabKeyNavigation(false);
    grid_->setCornerButtonEnabled(false);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->horizontalHeader()->setDefaultSectionSize(kCellWidth);
    grid_->horizontalHeader()->setHighlightSections(true);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->verticalHeader()->setDefaultSectionSize(kRowHeight);
    grid_->verticalHeader()->setFixedWidth(46);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setFont(TableFont(9.75, true));
    // The whole width of the table fits; the rows scroll.
    const int gridWidth = 46 + kCellWidth * kGridColumns + 2 * grid_->frameWidth() + 16;
    grid_->setGeometry(Px(480), Px(720) - kStripHeight, gridWidth, Px(3930) + 20);
    grid_->installEventFilter(this);
    // Selected cells turn dark grey, a colour that no action has.
    grid_->setStyleSheet(QStringLiteral("QTableView { gridline-color: #808080; }"
                                        "QTableView::item:selected { background-color: #404040; color: white; }"));
    grid_->setCurrentIndex(model_->index(0, 0));

    auto* frame = new QWidget(page);
    frame->setObjectName(QStringLiteral("Frame2"));
    frame->setGeometry(Px(6000), Px(1680) - kStripHeight, Px(1275), Px(1875));
    auto* heading = DialogLabel(tr("Playing Move"), QRect(0, 0, Px(1275), 18), frame, true);
    heading->setAlignment(Qt::AlignCenter);
    const QString captions[4] = {tr("Stand"), tr("Hit"), tr("Double"), tr("Split")};
    for (int i = 0; i < 4; ++i) {
        auto* button = new QPushButton(captions[i], frame);
        button->setFont(TableFont(8.25, false));
        button->setGeometry((Px(1275) - Px(1000)) / 2, Px(360 + 360 * i), Px(1000), Px(325));
        const QColor colour = PlayTableModel::ActionColour(QString(QChar::fromLatin1(kMoveLetters[i])));
        button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #606060; "
                                             "border-radius: 2px; } QPushButton:pressed { background-color: %2; }")
                                  .arg(colour.name(), colour.darker(130).name()));
        button->setFocusPolicy(Qt::NoFocus);
        const char letter = kMoveLetters[i];
        connect(button, &QPushButton::clicked, this, [this, letter] { WriteSelection(letter); });
        moves_[i] = button;
    }
    auto* keys = DialogLabel(tr("Keys: arrows move,\nShift+arrows select,\nH S D P write."),
                             QRect(0, Px(1875) + 8, Px(1275) + 20, 48), frame);
    keys->setWordWrap(true);
    frame->resize(frame->width() + 20, frame->height() + 60);

    bestChart_ = new QPushButton(tr("Best Chart for\nThese Rules"), page);
    bestChart_->setObjectName(QStringLiteral("cmdBestChart"));
    bestChart_->setFont(TableFont(8.25, false));
    bestChart_->setGeometry(frame->x(), frame->y() + frame->height() + 12, frame->width(), 44);
    bestChart_->setToolTip(tr("Fill the play table with the basic strategy for the current house rules"));
    connect(bestChart_, &QPushButton::clicked, this, &StrategyEditor::FillBestChart);
}

void StrategyEditor::FillBestChart()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    BestChart chart;
    try {
        chart = ComputeBestChart(AnalysisRules::FromSettings(gs_.settings));
    } catch (const AnalysisError& e) {
        QApplication::restoreOverrideCursor();
        Warn(QString::fromStdString(e.what()));
        return;
    }
    QApplication::restoreOverrideCursor();
    const StrategyTables before = gs_.strategy;
    ApplyBestChart(chart, gs_.strategy);
    PlayTableModel::Marks marks{};
    for (int row = kFirstPlayRow; row <= kLastPlayRow; ++row) {
        for (int up = 2; up <= 11; ++up) {
            marks[row][up] = before.playStrategy[up][row] != gs_.strategy.playStrategy[up][row];
        }
    }
    model_->Reload();
    model_->SetMarks(marks);
}

void StrategyEditor::BuildBettingTab(QWidget* page)
{
    auto* frame = new QFrame(page);
    frame->setObjectName(QStringLiteral("Frame3"));
    frame->setFrameShape(QFrame::Box);
    // Tall enough for the tenth line in this font.
    frame->setGeometry(Px(2250), Px(570) - kStripHeight + 16, Px(3135), Px(480 + 360 * kLadderRows) + 12);
    DialogLabel(tr("Count"), QRect(Px(600), Px(240) - 8, Px(615), 18), frame, true)->setAlignment(Qt::AlignCenter);
    DialogLabel(tr("Units"), QRect(Px(1800), Px(240) - 8, Px(615), 18), frame, true)->setAlignment(Qt::AlignCenter);
    for (int i = 0; i < kLadderRows; ++i) {
        const int top = Px(480 + 360 * i) - 4;
        DialogLabel(i < kLadderRows - 1 ? QStringLiteral("<=") : QStringLiteral(">="), QRect(Px(240), top + 1, 24, 18),
                    frame, true);
        thresholds_[i] = NumberBox(QRect(Px(600), top, Px(615), 21), frame);
        thresholds_[i]->setObjectName(QStringLiteral("txtCount%1").arg(i));
        units_[i] = NumberBox(QRect(Px(1800), top, Px(615), 21), frame);
        units_[i]->setObjectName(QStringLiteral("txtUnit%1").arg(i));
    }
}

QPushButton* StrategyEditor::moveButton(char letter) const
{
    for (int i = 0; i < 4; ++i) {
        if (kMoveLetters[i] == letter) {
            return moves_[i];
        }
    }
    return nullptr;
}

void StrategyEditor::FillBoxes()
{
    const StrategyTables& t = gs_.strategy;
    for (int value = 2; value <= 11; ++value) {
        countValues_[value - 2]->setText(QString::number(t.countValues[value]));
    }
    initialCount_->setText(QString::number(t.initialRunningCount));
    for (int row = 1; row <= kLadderRows; ++row) {
        thresholds_[row - 1]->setText(QString::number(t.betCountThreshold[row]));
        units_[row - 1]->setText(QString::number(t.betUnits[row]));
    }
    model_->Reload();
}

void StrategyEditor::ShowFileName()
{
    setWindowTitle(tr("Strategy File: %1").arg(QString::fromStdString(gs_.settings.strategyFileName)));
}

void StrategyEditor::ShowNotes(const std::vector<std::string>& notes)
{
    if (notes.empty()) {
        return;
    }
    QStringList lines;
    for (const std::string& note : notes) {
        lines << QString::fromStdString(note);
    }
    QMessageBox::information(this, QStringLiteral("Kelvane BlackJack ") + tabs_->tabText(tabs_->currentIndex()),
                             lines.join(QLatin1Char('\n')));
}

void StrategyEditor::Warn(const QString& text)
{
    QMessageBox::warning(this, QStringLiteral("Kelvane BlackJack ") + tabs_->tabText(tabs_->currentIndex()), text);
}

void StrategyEditor::WriteSelection(char letter)
{
    QItemSelectionModel* selection = grid_->selectionModel();
    const QModelIndexList cells = selection->selectedIndexes();
    const std::string text(1, letter);
    if (cells.isEmpty()) {
        // Nothing selected: the current cell is a block of one.
        const QModelIndex current = grid_->currentIndex();
        model_->WriteBlock(current, current, text);
    } else {
        int top = cells.front().row();
        int bottom = top;
        int left = cells.front().column();
        int right = left;
        for (const QModelIndex& cell : cells) {
            top = std::min(top, cell.row());
            bottom = std::max(bottom, cell.row());
            left = std::min(left, cell.column());
            right = std::max(right, cell.column());
        }
        model_->WriteBlock(model_->index(top, left), model_->index(bottom, right), text);
    }
    grid_->setFocus(Qt::OtherFocusReason);
}

bool StrategyEditor::TakeBoxes()
{
    struct Check {
        QLineEdit* box;
        Tab tab;
        QString name;
        int min;
        int max;
        int16_t* field;
    };
    StrategyTables taken = gs_.strategy;
    std::vector<Check> checks;
    for (int value = 2; value <= 11; ++value) {
        checks.push_back({countValues_[value - 2], CountingTab, tr("Count Value of %1").arg(CardName(value)), INT16_MIN,
                          INT16_MAX, &taken.countValues[value]});
    }
    checks.push_back(
        {initialCount_, CountingTab, tr("Initial Running Count"), INT16_MIN, INT16_MAX, &taken.initialRunningCount});
    for (int row = 1; row <= kLadderRows; ++row) {
        checks.push_back({thresholds_[row - 1], BettingTab, tr("Count on line %1").arg(row), INT16_MIN, INT16_MAX,
                          &taken.betCountThreshold[row]});
    }
    for (int row = 1; row <= kLadderRows; ++row) {
        // A unit of 0 or less would bet nothing or less than nothing.
        checks.push_back(
            {units_[row - 1], BettingTab, tr("Units on line %1").arg(row), 1, INT16_MAX, &taken.betUnits[row]});
    }
    for (const Check& check : checks) {
        const auto value = ParseTableNumber(check.box->text().toStdString(), check.min, check.max);
        if (!value) {
            tabs_->setCurrentIndex(check.tab);
            Warn(Translated(RefusalText(check.name.toStdString(), TableNumberAccepted(check.min))));
            check.box->setFocus(Qt::OtherFocusReason);
            check.box->selectAll();
            return false;
        }
        *check.field = *value;
    }
    // The play table in the tables is the grid's own, written as it changed.
    gs_.strategy.countValues = taken.countValues;
    gs_.strategy.initialRunningCount = taken.initialRunningCount;
    gs_.strategy.betCountThreshold = taken.betCountThreshold;
    gs_.strategy.betUnits = taken.betUnits;
    FillBoxes(); // "2.5" shows as the 2 it became
    if (const auto row = FirstNonRisingLadderRow(gs_.strategy)) {
        tabs_->setCurrentIndex(BettingTab);
        Warn(tr("The counts of the bet ladder should rise from line to line, but line %1 is not above line %2. "
                "The ladder is kept as it is.")
                 .arg(*row)
                 .arg(*row - 1));
    }
    return true;
}

void StrategyEditor::OnInitialCountLeft()
{
    // Taken at once when it holds a number; anything else waits for Save or
    // Exit, which refuse it.
    if (const auto value = ParseTableNumber(initialCount_->text().toStdString())) {
        gs_.strategy.initialRunningCount = *value;
    }
}

void StrategyEditor::OnDecksPicked(int index)
{
    gs_.settings.decks = static_cast<int16_t>(decks_->itemData(index).toInt());
    if (decksChanged_) {
        decksChanged_();
    }
}

QString StrategyEditor::Choose(bool save)
{
    const QString start = QString::fromStdString(dataFolder_.string());
    if (chooser_) {
        return chooser_(this, save, start);
    }
    QFileDialog dialog(this, tr("Strategy File"), start, tr("Strategy (*.stg)"));
    dialog.setDefaultSuffix(QStringLiteral("stg"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

void StrategyEditor::Load()
{
    const QString chosen = Choose(false);
    if (chosen.isEmpty()) {
        return;
    }
    if (dataFolder_.empty()) {
        Warn(tr("There is no data folder to keep the strategy file in."));
        return;
    }
    StrategyImport import;
    if (const auto error = ReadStrategyImport(chosen.toStdString(), dataFolder_, import)) {
        Warn(tr("The strategy file could not be loaded; the tables are as they were.\n\n%1")
                 .arg(QString::fromStdString(error->Text())));
        return;
    }
    const QString name = QString::fromStdString(import.fileName);
    if (import.replacesOther) {
        const auto answer =
            QMessageBox::question(this, QStringLiteral("Kelvane BlackJack ") + tabs_->tabText(tabs_->currentIndex()),
                                  tr("The data folder already holds a different strategy file named %1.\n"
                                     "Replace it with the chosen one?")
                                      .arg(name),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes) {
            return;
        }
    }
    const WriteOutcome copied = CompleteStrategyImport(import, dataFolder_);
    if (copied.error) {
        Warn(tr("The strategy file could not be copied into the data folder; the tables are as they were.\n\n%1")
                 .arg(QString::fromStdString(copied.error->Text())));
        return;
    }
    ShowNotes(copied.Notes());
    gs_.strategy = import.tables;
    gs_.settings.strategyFileName = import.fileName;
    FillBoxes();
    ShowFileName();
}

bool StrategyEditor::SaveLadder(const std::array<int, 10>& counts, const std::array<int, 10>& units)
{
    static_assert(kLadderRows == 10);
    if (dataFolder_.empty()) {
        Warn(tr("There is no data folder to write to."));
        return false;
    }
    const StrategyTables before = gs_.strategy;
    for (int row = 1; row <= kLadderRows; ++row) {
        thresholds_[row - 1]->setText(QString::number(counts[row - 1]));
        units_[row - 1]->setText(QString::number(units[row - 1]));
    }
    if (!TakeBoxes()) {
        gs_.strategy = before;
        FillBoxes();
        return false;
    }
    const DataFilesSave saved = SaveDataFiles(dataFolder_, gs_.settings, gs_.strategy, gs_.trainerOptions);
    if (saved.error) {
        QString text = tr("The settings and strategy could not be saved.\n\n%1").arg(QString::fromStdString(*saved.error));
        for (const std::string& note : saved.notes) {
            text += QStringLiteral("\n\n") + QString::fromStdString(note);
        }
        Warn(text);
        gs_.strategy = before;
        FillBoxes();
        return false;
    }
    ShowNotes(saved.notes);
    return true;
}

void StrategyEditor::Save()
{
    const QString chosen = Choose(true);
    if (chosen.isEmpty()) {
        return;
    }
    QString name = QFileInfo(chosen).fileName();
    if (!name.contains(QLatin1Char('.'))) {
        name += QStringLiteral(".stg");
    }
    if (!IsSafeFileName(name.toStdString())) {
        Warn(tr("\"%1\" cannot be used as the name of a strategy file.").arg(name));
        return;
    }
    if (dataFolder_.empty()) {
        Warn(tr("There is no data folder to write to."));
        return;
    }
    if (!TakeBoxes()) {
        return;
    }
    Settings settings = gs_.settings;
    settings.strategyFileName = name.toStdString();
    // The same save as the exit question's: the settings, the strategy file
    // and the trainer's options together.
    const DataFilesSave saved = SaveDataFiles(dataFolder_, settings, gs_.strategy, gs_.trainerOptions);
    if (saved.error) {
        QString text = tr("The settings and strategy could not be saved.\n\n%1").arg(QString::fromStdString(*saved.error));
        for (const std::string& note : saved.notes) {
            text += QStringLiteral("\n\n") + QString::fromStdString(note);
        }
        Warn(text);
        return;
    }
    ShowNotes(saved.notes);
    gs_.settings.strategyFileName = settings.strategyFileName;
    ShowFileName();
    std::error_code ec;
    if (!std::filesystem::equivalent(QFileInfo(chosen).absolutePath().toStdString(), dataFolder_, ec)) {
        // The settings name files of the data folder only.
        QMessageBox::information(this, QStringLiteral("Kelvane BlackJack ") + tabs_->tabText(tabs_->currentIndex()),
                                 tr("%1 is saved in the data folder, %2, where the settings can find it.")
                                     .arg(name, QString::fromStdString(dataFolder_.string())));
    }
}

void StrategyEditor::reject()
{
    // Exit is the only way out.
}

void StrategyEditor::closeEvent(QCloseEvent* event)
{
    if (result() == QDialog::Accepted || TakeBoxes()) {
        event->accept();
        return;
    }
    event->ignore();
}

bool StrategyEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0) {
            switch (key->key()) {
            case Qt::Key_H:
                WriteSelection('H');
                return true;
            case Qt::Key_S:
                WriteSelection('S');
                return true;
            case Qt::Key_D:
                WriteSelection('D');
                return true;
            case Qt::Key_P:
                WriteSelection('P');
                return true;
            default:
                break;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace kelvane

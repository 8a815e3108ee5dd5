#include "strategy/StrategyEditor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStringList>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

#include "assets/PaletteColours.h"
#include "analysis/Analyzer.h"
#include "analysis/BestChart.h"
#include "rules/CountSystem.h"
#include "settings/TableSettings.h"
#include "state/GameState.h"
#include "settings/DataFiles.h"
#include "settings/DataFolder.h"
#include "settings/DialogPlaces.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsValidation.h"
#include "strategy/DeviationsFile.h"
#include "strategy/PlayTableEdit.h"
#include "strategy/PlayTableModel.h"
#include "strategy/StrategyImport.h"
#include "table/NeverMinimised.h"
#include "text/CoreText.h"

namespace kelvane {

namespace {

constexpr char kMoveLetters[4] = {'S', 'H', 'D', 'P'};
const int kDeckChoices[] = {1, 2, 4, 6, 8};
// The play table's rows in view at once; the others scroll.
constexpr int kRowsInView = 13;

QFont Bold(QFont font)
{
    font.setBold(true);
    return font;
}

// A box as wide as a number of `digits` digits and a sign, in the dialog's
// font; a longer number scrolls in it.
QLineEdit* NumberBox(QWidget* parent, int digits)
{
    auto* box = new QLineEdit(parent);
    box->setAlignment(Qt::AlignCenter);
    const QFontMetrics metrics(box->font());
    box->setFixedWidth(metrics.horizontalAdvance(QStringLiteral("-") + QString(digits, QLatin1Char('0'))) +
                       metrics.averageCharWidth() * 2);
    return box;
}

QString CardName(int cardValue)
{
    return cardValue == 11 ? QStringLiteral("Ace") : QString::number(cardValue);
}

constexpr int kLowestIndex = -999;
constexpr int kHighestIndex = 999;
constexpr HandKind kKinds[3] = {HandKind::Hard, HandKind::Soft, HandKind::Pair};
constexpr char kDeviationActions[5] = {'H', 'S', 'D', 'P', 'R'};

// The lowest and highest hand a kind names: hard totals, soft totals or the
// pair's card.
std::pair<int, int> HandRange(HandKind kind)
{
    switch (kind) {
    case HandKind::Hard:
        return {5, 20};
    case HandKind::Soft:
        return {13, 20};
    case HandKind::Pair:
        return {2, 11};
    }
    return {0, 0};
}

QString HandText(HandKind kind, int hand, int upCard)
{
    return StrategyEditor::tr("%1 against %2")
        .arg(QString::fromStdString(PlayRowLabel(DeviationRow(kind, hand))), upCard == 11 ? QStringLiteral("A")
                                                                                      : QString::number(upCard));
}

QString DeviationText(const Deviation& play)
{
    return StrategyEditor::tr("%1: %2 %3 %4")
        .arg(HandText(play.kind, play.hand, play.upCard), PlayTableModel::ActionName(play.action),
             play.direction == CountDirection::AtOrAbove ? StrategyEditor::tr("at or above")
                                                         : StrategyEditor::tr("below"))
        .arg(play.index);
}

// A small dark triangle in the top right corner of a cell that a deviation
// names.
class DeviationMarkDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        if (!index.data(PlayTableModel::DeviationRole).toBool()) {
            return;
        }
        const QRect r = option.rect;
        const int side = std::max(5, r.height() / 3);
        const QPoint corner[3] = {r.topRight() - QPoint(side, 0), r.topRight(), r.topRight() + QPoint(0, side)};
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(20, 20, 20));
        painter->drawPolygon(corner, 3);
        painter->restore();
    }
};

} // namespace

StrategyEditor::StrategyEditor(TableSettings& edited, std::filesystem::path dataFolder, std::function<void()> decksChanged,
                               QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      edit_(edited), dataFolder_(std::move(dataFolder)), decksChanged_(std::move(decksChanged)),
      tabs_(new QTabWidget(this)), decks_(new QComboBox(this)), save_(new QPushButton(tr("&Save"), this)),
      exit_(new QPushButton(tr("E&xit"), this)), load_(new QPushButton(tr("&Load"), this))
{
    NeverMinimised::Keep(this);
    setObjectName(QStringLiteral("frmStrategy"));

    // The tabs above a row of Save, Exit and Load with the decks at its
    // right. The dialog takes the size its contents ask for in the desktop's
    // font, and keeps it.
    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addWidget(tabs_);
    auto* counting = new QWidget;
    auto* playing = new QWidget;
    auto* betting = new QWidget;
    auto* deviationsPage = new QWidget;
    tabs_->addTab(counting, tr("Counting Strategy"));
    tabs_->addTab(playing, tr("Playing Strategy"));
    tabs_->addTab(betting, tr("Betting Strategy"));
    tabs_->addTab(deviationsPage, tr("Count Deviations"));
    BuildCountingTab(counting);
    BuildPlayingTab(playing);
    BuildBettingTab(betting);
    BuildDeviationsTab(deviationsPage);

    auto* buttons = new QHBoxLayout;
    column->addLayout(buttons);
    const int gap = fontMetrics().averageCharWidth() * 4;
    buttons->addSpacing(gap);
    for (QPushButton* button : {save_, exit_, load_}) {
        button->setMinimumWidth(fontMetrics().averageCharWidth() * 12);
        buttons->addWidget(button, 0, Qt::AlignBottom);
        buttons->addSpacing(gap);
    }
    buttons->addStretch();
    auto* decksColumn = new QVBoxLayout;
    buttons->addLayout(decksColumn);
    QLabel* decksLabel = DialogText(tr("Decks"), this, true);
    decksColumn->addWidget(decksLabel, 0, Qt::AlignHCenter);
    decksColumn->addWidget(decks_);
    for (int decks : kDeckChoices) {
        decks_->addItem(QString::number(decks), decks);
    }
    NameBox(decks_, tr("Decks"));

    connect(save_, &QPushButton::clicked, this, &StrategyEditor::Save);
    connect(load_, &QPushButton::clicked, this, &StrategyEditor::Load);
    connect(exit_, &QPushButton::clicked, this, [this] {
        if (TakeBoxes()) {
            accept();
        }
    });
    connect(decks_, &QComboBox::activated, this, &StrategyEditor::OnDecksPicked);
    connect(initialCount_, &QLineEdit::editingFinished, this, &StrategyEditor::OnInitialCountLeft);

    ReadDeviations(dataFolder_, edit_.settings.strategyFileName);
    FillBoxes();
    // The number of decks, offered in the list even when it is not one of its items.
    int index = decks_->findData(edit_.settings.decks);
    if (index < 0) {
        index = 0;
        while (index < decks_->count() && decks_->itemData(index).toInt() < edit_.settings.decks) {
            ++index;
        }
        decks_->insertItem(index, QString::number(edit_.settings.decks), int(edit_.settings.decks));
    }
    decks_->setCurrentIndex(index);
    ShowFileName();
    tabs_->setCurrentIndex(CountingTab);
}

StrategyEditor::~StrategyEditor() = default;

void StrategyEditor::BuildCountingTab(QWidget* page)
{
    auto* pageColumn = new QVBoxLayout(page);
    auto* frame = new QWidget(page);
    frame->setObjectName(QStringLiteral("Frame1"));
    pageColumn->addWidget(frame);
    pageColumn->addStretch();
    // A row of card headings over a row of boxes, the initial running count
    // at the right.
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(fontMetrics().averageCharWidth());
    grid->addWidget(DialogHeading(tr("Card"), frame, false), 0, 0);
    grid->addWidget(DialogText(tr("Count Value"), frame), 1, 0);
    for (int i = 0; i < 10; ++i) {
        auto* heading = DialogHeading(CardName(i + 2), frame, true);
        heading->setAlignment(Qt::AlignCenter);
        grid->addWidget(heading, 0, i + 1);
        countValues_[i] = NumberBox(frame, 2);
        countValues_[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        NameBox(countValues_[i], tr("Count value of %1").arg(CardName(i + 2)));
        grid->addWidget(countValues_[i], 1, i + 1);
    }
    grid->setColumnMinimumWidth(11, fontMetrics().averageCharWidth() * 2);
    // Over its box, wrapped to the width of its longest word.
    auto* irc = DialogText(tr("Initial Running Count"), frame);
    irc->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    irc->setWordWrap(true);
    int longestWord = 0;
    for (const QString& word : irc->text().split(QLatin1Char(' '))) {
        longestWord = std::max(longestWord, irc->fontMetrics().horizontalAdvance(word));
    }
    irc->setFixedWidth(longestWord + irc->fontMetrics().averageCharWidth());
    grid->addWidget(irc, 0, 12);
    initialCount_ = NumberBox(frame, 3);
    initialCount_->setObjectName(QStringLiteral("txtIRC"));
    irc->setBuddy(initialCount_);
    NameBox(initialCount_, tr("Initial Running Count"));
    grid->addWidget(initialCount_, 1, 12, Qt::AlignLeft);
    for (QLineEdit* box : countValues_) {
        connect(box, &QLineEdit::textEdited, this, &StrategyEditor::OnCountValueEdited);
        connect(box, &QLineEdit::textChanged, this, &StrategyEditor::ShowBalance);
    }

    // The count systems known by name; picking one fills the values and the
    // initial running count.
    auto* systemRow = new QHBoxLayout;
    pageColumn->insertLayout(1, systemRow);
    auto* systemLabel = DialogText(tr("Count s&ystem:"), page);
    countSystem_ = new QComboBox(page);
    countSystem_->setObjectName(QStringLiteral("cboCountSystem"));
    countSystem_->addItem(tr("Own values"));
    for (const CountSystem& system : CountSystemPresets()) {
        countSystem_->addItem(QString::fromLatin1(system.name.data(), static_cast<int>(system.name.size())));
    }
    systemLabel->setBuddy(countSystem_);
    NameBox(countSystem_, tr("Count system"));
    balance_ = DialogText(QString(), page);
    balance_->setObjectName(QStringLiteral("lblBalance"));
    systemRow->addWidget(systemLabel);
    systemRow->addWidget(countSystem_);
    systemRow->addSpacing(fontMetrics().averageCharWidth() * 2);
    systemRow->addWidget(balance_, 1);
    connect(countSystem_, &QComboBox::activated, this, &StrategyEditor::OnCountSystemPicked);
}

void StrategyEditor::BuildPlayingTab(QWidget* page)
{
    // The grid under its up-card heading with the side heading at its left;
    // the moves, the keys and Best Chart at the right.
    auto* layout = new QGridLayout(page);
    auto* dealer = DialogHeading(tr("DEALER UP CARD"), page, true);
    layout->addWidget(dealer, 0, 1, Qt::AlignHCenter);
    // The side heading, one letter per line.
    auto* side = DialogText(tr("P\nL\nA\nY\nE\nR\n\nH\nA\nN\nD"), page, true);
    side->setAlignment(Qt::AlignCenter);
    layout->addWidget(side, 1, 0);

    model_ = new PlayTableModel(edit_.strategy, this);
    model_->ShowDeviations(&deviations_);
    grid_ = new QTableView(page);
    grid_->setObjectName(QStringLiteral("grdPlay"));
    grid_->setModel(model_);
    grid_->setItemDelegate(new DeviationMarkDelegate(grid_));
    grid_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setTabKeyNavigation(false);
    grid_->setCornerButtonEnabled(false);
    grid_->setFont(Bold(grid_->font()));
    // Cells wide enough for two digits and high enough for one line, in
    // the grid's font; the headings as wide as their longest text.
    const QFontMetrics metrics(grid_->font());
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->horizontalHeader()->setDefaultSectionSize(metrics.horizontalAdvance(QStringLiteral("10")) +
                                                     metrics.averageCharWidth() * 2);
    grid_->horizontalHeader()->setHighlightSections(true);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->verticalHeader()->setDefaultSectionSize(metrics.height() + 6);
    int longestRow = 0;
    for (int row = 0; row < model_->rowCount(); ++row) {
        longestRow = std::max(longestRow, metrics.horizontalAdvance(model_->headerData(row, Qt::Vertical).toString()));
    }
    grid_->verticalHeader()->setFixedWidth(longestRow + metrics.averageCharWidth() * 2);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The whole width of the table fits; the rows scroll.
    const int frameWidth = 2 * grid_->frameWidth();
    grid_->setFixedSize(grid_->verticalHeader()->width() +
                            grid_->horizontalHeader()->defaultSectionSize() * kGridColumns + frameWidth +
                            grid_->verticalScrollBar()->sizeHint().width(),
                        grid_->horizontalHeader()->sizeHint().height() +
                            grid_->verticalHeader()->defaultSectionSize() * kRowsInView + frameWidth);
    grid_->installEventFilter(this);
    // Selected cells turn dark grey, a colour that no action has.
    grid_->setStyleSheet(QStringLiteral("QTableView { gridline-color: #808080; }"
                                        "QTableView::item:selected { background-color: #404040; color: white; }"));
    grid_->setCurrentIndex(model_->index(0, 0));
    layout->addWidget(grid_, 1, 1);

    auto* right = new QVBoxLayout;
    layout->setColumnMinimumWidth(2, fontMetrics().averageCharWidth() * 2);
    layout->addLayout(right, 0, 3, 2, 1);
    right->addStretch(1);
    auto* frame = new QWidget(page);
    frame->setObjectName(QStringLiteral("Frame2"));
    right->addWidget(frame);
    auto* moves = new QVBoxLayout(frame);
    moves->setContentsMargins(0, 0, 0, 0);
    auto* heading = DialogText(tr("Playing Move"), frame, true);
    heading->setAlignment(Qt::AlignCenter);
    moves->addWidget(heading);
    const QString captions[4] = {tr("Stand"), tr("Hit"), tr("Double"), tr("Split")};
    for (int i = 0; i < 4; ++i) {
        auto* button = new QPushButton(captions[i], frame);
        const QColor colour = PlayTableModel::ActionColour(QString(QChar::fromLatin1(kMoveLetters[i])));
        // Black on the action's light colour, whatever the palette.
        button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: black; "
                                             "border: 1px solid #606060; border-radius: 2px; "
                                             "padding: %3px %4px; } "
                                             "QPushButton:pressed { background-color: %2; }")
                                  .arg(colour.name(), colour.darker(130).name())
                                  .arg(fontMetrics().height() / 5)
                                  .arg(fontMetrics().averageCharWidth() * 2));
        button->setFocusPolicy(Qt::NoFocus);
        const char letter = kMoveLetters[i];
        connect(button, &QPushButton::clicked, this, [this, letter] { WriteSelection(letter); });
        moves->addWidget(button);
        moves_[i] = button;
    }
    moves->addSpacing(fontMetrics().height() / 2);
    moves->addWidget(DialogText(tr("Keys: arrows move,\nShift+arrows select,\nH S D P write."), frame));

    bestChart_ = new QPushButton(tr("Best Chart for\nThese Rules"), page);
    bestChart_->setObjectName(QStringLiteral("cmdBestChart"));
    bestChart_->setToolTip(
        tr("Fill the play table with the basic strategy for the current house rules, and the hands to surrender "
           "when the rules allow surrender"));
    connect(bestChart_, &QPushButton::clicked, this, &StrategyEditor::FillBestChart);
    right->addSpacing(fontMetrics().height());
    right->addWidget(bestChart_);
    right->addStretch(1);
}

void StrategyEditor::FillBestChart()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const AnalysisRules rules =
        AnalysisRules::FromSettings(edit_.settings, edit_.trainerOptions.surrender, edit_.trainerOptions.blackjackPays);
    BestChart chart;
    try {
        chart = ComputeBestChart(rules);
    } catch (const AnalysisError& e) {
        QApplication::restoreOverrideCursor();
        Warn(Translated(e.text()));
        return;
    }
    QApplication::restoreOverrideCursor();
    const StrategyTables before = edit_.strategy;
    ApplyBestChart(chart, edit_.strategy);
    // Where the rules allow surrender, the chart decides the basic surrender
    // entries too; where they do not, it cannot say which hands to give up,
    // and the entries stay as they are.
    const std::vector<SurrenderEntry> surrendersBefore = deviations_.surrenders;
    if (rules.surrender != SurrenderRule::None) {
        deviations_.surrenders = BestChartSurrenders(chart);
    }
    const auto surrenders = [](const std::vector<SurrenderEntry>& entries, int row, int up) {
        for (const SurrenderEntry& entry : entries) {
            if (entry.upCard == up && DeviationRow(entry.kind, entry.hand) == row) {
                return true;
            }
        }
        return false;
    };
    PlayTableModel::Marks marks{};
    for (int row = kFirstPlayRow; row <= kLastPlayRow; ++row) {
        for (int up = 2; up <= 11; ++up) {
            marks[row][up] = before.playStrategy[up][row] != edit_.strategy.playStrategy[up][row] ||
                             surrenders(surrendersBefore, row, up) != surrenders(deviations_.surrenders, row, up);
        }
    }
    model_->Reload();
    model_->SetMarks(marks);
    ShowDeviations();
}

void StrategyEditor::BuildBettingTab(QWidget* page)
{
    // The ladder in a box in the middle of the tab: ten lines of a count and
    // the units bet up to it (the last from it on); above it which count the
    // lines are, kept in the deviations file beside the strategy file.
    auto* pageColumn = new QVBoxLayout(page);
    auto* kindRow = new QHBoxLayout;
    pageColumn->addLayout(kindRow);
    auto* kindLabel = DialogText(tr("&Rows are:"), page);
    ladderCount_ = new QComboBox(page);
    ladderCount_->setObjectName(QStringLiteral("cboLadderCount"));
    // In the order of LadderCount.
    ladderCount_->addItem(tr("Running count"));
    ladderCount_->addItem(tr("True count"));
    kindLabel->setBuddy(ladderCount_);
    NameBox(ladderCount_, tr("Rows of the bet ladder are"));
    ladderCount_->setToolTip(tr("A true-count ladder is read at the true count as the trainer's true count "
                                "options work it out (an unbalanced count system at its running count)."));
    kindRow->addStretch();
    kindRow->addWidget(kindLabel);
    kindRow->addWidget(ladderCount_);
    kindRow->addStretch();
    connect(ladderCount_, &QComboBox::currentIndexChanged, this, [this](int index) {
        deviations_.ladder = index == 1 ? LadderCount::True : LadderCount::Running;
        ShowLadderHeading();
    });
    auto* pageRow = new QHBoxLayout;
    pageColumn->addLayout(pageRow);
    pageColumn->addStretch();
    auto* frame = new QFrame(page);
    frame->setObjectName(QStringLiteral("Frame3"));
    frame->setFrameShape(QFrame::Box);
    frame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    pageRow->addStretch();
    pageRow->addWidget(frame);
    pageRow->addStretch();
    auto* ladder = new QGridLayout(frame);
    const int margin = fontMetrics().averageCharWidth() * 3;
    ladder->setContentsMargins(margin, margin / 2, margin, margin / 2);
    ladder->setHorizontalSpacing(margin);
    ladderHeading_ = DialogText(tr("Running Count"), frame, true);
    ladderHeading_->setObjectName(QStringLiteral("lblLadderCount"));
    ladderHeading_->setAlignment(Qt::AlignCenter);
    ladder->addWidget(ladderHeading_, 0, 1);
    auto* unitsHeading = DialogText(tr("Units"), frame, true);
    unitsHeading->setAlignment(Qt::AlignCenter);
    ladder->addWidget(unitsHeading, 0, 2);
    for (int i = 0; i < kLadderRows; ++i) {
        ladder->addWidget(DialogText(i < kLadderRows - 1 ? QStringLiteral("<=") : QStringLiteral(">="), frame, true), i + 1,
                          0);
        thresholds_[i] = NumberBox(frame, 4);
        thresholds_[i]->setObjectName(QStringLiteral("txtCount%1").arg(i));
        ladder->addWidget(thresholds_[i], i + 1, 1);
        units_[i] = NumberBox(frame, 4);
        units_[i]->setObjectName(QStringLiteral("txtUnit%1").arg(i));
        ladder->addWidget(units_[i], i + 1, 2);
    }
}

void StrategyEditor::ShowLadderHeading()
{
    ladderHeading_->setText(deviations_.ladder == LadderCount::True ? tr("True Count") : tr("Running Count"));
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
    const StrategyTables& t = edit_.strategy;
    for (int value = 2; value <= 11; ++value) {
        countValues_[value - 2]->setText(QString::number(t.countValues[value]));
    }
    initialCount_->setText(QString::number(t.initialRunningCount));
    for (int row = 1; row <= kLadderRows; ++row) {
        thresholds_[row - 1]->setText(QString::number(t.betCountThreshold[row]));
        units_[row - 1]->setText(QString::number(t.betUnits[row]));
    }
    model_->Reload();
    SelectCountSystem();
    ShowDeviations();
}

void StrategyEditor::ShowFileName()
{
    setWindowTitle(tr("Strategy File: %1").arg(QString::fromStdString(edit_.settings.strategyFileName)));
}

void StrategyEditor::ShowNotes(const std::vector<Text>& notes)
{
    if (notes.empty()) {
        return;
    }
    QStringList lines;
    for (const Text& note : notes) {
        lines << Translated(note);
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
    StrategyTables taken = edit_.strategy;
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
    std::optional<int> insurance;
    if (!insuranceBox_->text().trimmed().isEmpty()) {
        const auto index = ParseTableNumber(insuranceBox_->text().toStdString(), kLowestIndex, kHighestIndex);
        if (!index) {
            return RefuseBox(insuranceBox_, tr("Insurance index: please enter a whole number from %1 to %2, or "
                                               "nothing for never.")
                                                .arg(kLowestIndex)
                                                .arg(kHighestIndex));
        }
        insurance = *index;
    }
    deviations_.insuranceIndex = insurance;
    edit_.deviations = deviations_;
    // The play table in the tables is the grid's own, written as it changed.
    edit_.strategy.countValues = taken.countValues;
    edit_.strategy.initialRunningCount = taken.initialRunningCount;
    edit_.strategy.betCountThreshold = taken.betCountThreshold;
    edit_.strategy.betUnits = taken.betUnits;
    FillBoxes(); // "2.5" shows as the 2 it became
    if (const auto row = FirstNonRisingLadderRow(edit_.strategy)) {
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
        edit_.strategy.initialRunningCount = *value;
    }
}

void StrategyEditor::OnDecksPicked(int index)
{
    edit_.settings.decks = static_cast<int16_t>(decks_->itemData(index).toInt());
    // An unbalanced system starts its count by the number of decks.
    if (const int system = countSystem_->currentIndex(); system > 0 && !IsBalanced(CountSystemPresets()[system - 1].values)) {
        OnCountSystemPicked(system);
    }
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
                 .arg(Translated(error->Described())));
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
                 .arg(Translated(copied.error->Described())));
        return;
    }
    ShowNotes(copied.Notes());
    edit_.strategy = import.tables;
    edit_.settings.strategyFileName = import.fileName;
    // The deviations beside the chosen file, kept in the data folder with it.
    const std::filesystem::path chosenFolder = QFileInfo(chosen).absolutePath().toStdString();
    ReadDeviations(chosenFolder, QFileInfo(chosen).fileName().toStdString());
    std::error_code same;
    if (!deviations_.Empty() && !std::filesystem::equivalent(chosenFolder, dataFolder_, same)) {
        if (const auto error = SaveDeviationsFile(dataFolder_, import.fileName, deviations_)) {
            Warn(tr("The deviations could not be copied into the data folder.\n\n%1")
                     .arg(Translated(error->Described())));
        }
    }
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
    const StrategyTables before = edit_.strategy;
    for (int row = 1; row <= kLadderRows; ++row) {
        thresholds_[row - 1]->setText(QString::number(counts[row - 1]));
        units_[row - 1]->setText(QString::number(units[row - 1]));
    }
    if (!TakeBoxes()) {
        edit_.strategy = before;
        FillBoxes();
        return false;
    }
    const DataFilesSave saved = SaveDataFiles(dataFolder_, edit_.settings, edit_.strategy, edit_.trainerOptions);
    if (saved.error) {
        QString text = tr("The settings and strategy could not be saved.\n\n%1").arg(Translated(*saved.error));
        for (const Text& note : saved.notes) {
            text += QStringLiteral("\n\n") + Translated(note);
        }
        Warn(text);
        edit_.strategy = before;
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
    Settings settings = edit_.settings;
    settings.strategyFileName = name.toStdString();
    // The same save as the exit question's: the settings, the strategy file
    // and the trainer's options together, with the deviations file beside
    // the strategy file when there is something to keep in it or one is there.
    std::error_code ec;
    const bool devThere = std::filesystem::exists(
        std::filesystem::symlink_status(dataFolder_ / DeviationsFileName(settings.strategyFileName), ec));
    const bool writeDeviations = devThere || !deviations_.Empty() || deviations_.countScale != 1 ||
                                 deviations_.ladder != LadderCount::Running;
    const DataFilesSave saved = SaveDataFiles(dataFolder_, settings, edit_.strategy, edit_.trainerOptions,
                                              writeDeviations ? &deviations_ : nullptr);
    if (saved.error) {
        QString text = tr("The settings and strategy could not be saved.\n\n%1").arg(Translated(*saved.error));
        for (const Text& note : saved.notes) {
            text += QStringLiteral("\n\n") + Translated(note);
        }
        Warn(text);
        return;
    }
    ShowNotes(saved.notes);
    edit_.settings.strategyFileName = settings.strategyFileName;
    ShowFileName();
    if (writeDeviations) {
        deviationsNote_->setText(tr("Saved in %1.").arg(QString::fromStdString(DeviationsFileName(settings.strategyFileName))));
    }
    if (!std::filesystem::equivalent(QFileInfo(chosen).absolutePath().toStdString(), dataFolder_, ec)) {
        // The settings name files of the data folder only.
        QMessageBox::information(this, QStringLiteral("Kelvane BlackJack ") + tabs_->tabText(tabs_->currentIndex()),
                                 tr("%1 is saved in the data folder, %2, where the settings can find it.")
                                     .arg(name, QString::fromStdString(dataFolder_.string())));
    }
}

void StrategyEditor::BuildDeviationsTab(QWidget* page)
{
    // The index plays listed at the left, the boxes of one at the right with
    // Add, Change and Remove; under them the insurance index and the hands
    // basic strategy surrenders.
    auto* layout = new QGridLayout(page);
    deviationList_ = new QListWidget(page);
    deviationList_->setObjectName(QStringLiteral("lstDeviations"));
    NameBox(deviationList_, tr("Index plays"));
    auto* listLabel = DialogText(tr("Index &plays (the first that holds decides):"), page, true);
    listLabel->setBuddy(deviationList_);
    layout->addWidget(listLabel, 0, 0);
    layout->addWidget(deviationList_, 1, 0, 3, 1);
    const QFontMetrics metrics(font());
    deviationList_->setMinimumWidth(metrics.averageCharWidth() * 34);

    auto* boxes = new QGridLayout;
    layout->addLayout(boxes, 1, 1);
    int row = 0;
    const auto addBox = [&](const QString& label, const QString& name, QWidget* box) {
        auto* text = DialogText(label, page);
        text->setBuddy(box);
        NameBox(box, name);
        boxes->addWidget(text, row, 0);
        boxes->addWidget(box, row, 1, Qt::AlignLeft);
        ++row;
    };
    handKind_ = new QComboBox(page);
    handKind_->addItems({tr("Hard total"), tr("Soft total"), tr("Pair")});
    addBox(tr("&Kind of hand:"), tr("Kind of hand"), handKind_);
    handBox_ = NumberBox(page, 2);
    handBox_->setObjectName(QStringLiteral("txtHand"));
    addBox(tr("&Total or pair card:"), tr("Total or pair card"), handBox_);
    upCard_ = new QComboBox(page);
    for (int up = 2; up <= 11; ++up) {
        upCard_->addItem(up == 11 ? QStringLiteral("A") : QString::number(up), up);
    }
    addBox(tr("Dealer's up car&d:"), tr("Dealer's up card"), upCard_);
    direction_ = new QComboBox(page);
    direction_->addItems({tr("at or above"), tr("below")});
    addBox(tr("C&ount:"), tr("Direction of the count"), direction_);
    indexBox_ = NumberBox(page, 3);
    indexBox_->setObjectName(QStringLiteral("txtIndex"));
    addBox(tr("&Index:"), tr("Index"), indexBox_);
    action_ = new QComboBox(page);
    for (char action : kDeviationActions) {
        action_->addItem(PlayTableModel::ActionName(action), QChar(QLatin1Char(action)));
    }
    addBox(tr("Actio&n then:"), tr("Action then"), action_);
    handBox_->setText(QStringLiteral("16"));
    upCard_->setCurrentIndex(8);
    indexBox_->setText(QStringLiteral("0"));
    action_->setCurrentIndex(1);

    auto* buttons = new QHBoxLayout;
    addDeviation_ = new QPushButton(tr("&Add"), page);
    changeDeviation_ = new QPushButton(tr("C&hange"), page);
    removeDeviation_ = new QPushButton(tr("&Remove"), page);
    for (QPushButton* button : {addDeviation_, changeDeviation_, removeDeviation_}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons, 2, 1);
    connect(addDeviation_, &QPushButton::clicked, this, &StrategyEditor::AddDeviation);
    connect(changeDeviation_, &QPushButton::clicked, this, &StrategyEditor::ChangeDeviation);
    connect(removeDeviation_, &QPushButton::clicked, this, &StrategyEditor::RemoveDeviation);
    connect(deviationList_, &QListWidget::currentRowChanged, this, &StrategyEditor::OnDeviationPicked);

    auto* insurance = new QHBoxLayout;
    insuranceBox_ = NumberBox(page, 3);
    insuranceBox_->setObjectName(QStringLiteral("txtInsurance"));
    auto* insuranceLabel = DialogText(tr("Insuranc&e index (empty: never):"), page);
    insuranceLabel->setBuddy(insuranceBox_);
    NameBox(insuranceBox_, tr("Insurance index"));
    insurance->addWidget(insuranceLabel);
    insurance->addWidget(insuranceBox_);
    insurance->addStretch();
    layout->addLayout(insurance, 4, 0, 1, 2);

    auto* surrenderLabel =
        DialogText(tr("Hands basic strategy surrenders (the kind, total and up card above):"), page, true);
    layout->addWidget(surrenderLabel, 5, 0, 1, 2);
    surrenderList_ = new QListWidget(page);
    surrenderList_->setObjectName(QStringLiteral("lstSurrenders"));
    NameBox(surrenderList_, tr("Surrender entries"));
    surrenderList_->setMaximumHeight(metrics.height() * 5);
    layout->addWidget(surrenderList_, 6, 0);
    auto* surrenderButtons = new QVBoxLayout;
    addSurrender_ = new QPushButton(tr("Add S&urrender"), page);
    removeSurrender_ = new QPushButton(tr("Re&move Surrender"), page);
    for (QPushButton* button : {addSurrender_, removeSurrender_}) {
        button->setAutoDefault(false);
        surrenderButtons->addWidget(button);
    }
    surrenderButtons->addStretch();
    layout->addLayout(surrenderButtons, 6, 1);
    connect(addSurrender_, &QPushButton::clicked, this, &StrategyEditor::AddSurrender);
    connect(removeSurrender_, &QPushButton::clicked, this, &StrategyEditor::RemoveSurrender);

    deviationsNote_ = DialogText(QString(), page);
    deviationsNote_->setObjectName(QStringLiteral("lblDeviationsNote"));
    deviationsNote_->setWordWrap(true);
    deviationsNote_->setMaximumWidth(metrics.averageCharWidth() * 80);
    layout->addWidget(deviationsNote_, 7, 0, 1, 2);
    layout->setRowStretch(3, 1);
}

void StrategyEditor::ReadDeviations(const std::filesystem::path& folder, const std::string& strategyFileName)
{
    deviations_ = {};
    const QString file = QString::fromStdString(DeviationsFileName(strategyFileName));
    if (folder.empty()) {
        deviationsNote_->setText(QString());
        return;
    }
    const DeviationsLoad load = LoadDeviationsFile(folder, strategyFileName, deviations_);
    if (load.error) {
        deviations_ = {};
        deviationsNote_->setText(
            tr("%1. The play table is used alone, without deviations; a save replaces the file and keeps a copy "
               "of it as %2.broken.")
                .arg(Translated(load.error->Described()), file));
    } else if (!load.present) {
        deviationsNote_->setText(tr("There is no %1: the play table is used alone. Save writes the deviations "
                                    "listed here into it.")
                                     .arg(file));
    } else {
        deviationsNote_->setText(tr("Read from %1; Save writes them back.").arg(file));
    }
}

void StrategyEditor::ShowDeviations()
{
    const int current = deviationList_->currentRow();
    deviationList_->clear();
    for (const Deviation& play : deviations_.plays) {
        deviationList_->addItem(DeviationText(play));
    }
    if (current >= 0 && current < deviationList_->count()) {
        deviationList_->setCurrentRow(current);
    }
    surrenderList_->clear();
    for (const SurrenderEntry& entry : deviations_.surrenders) {
        surrenderList_->addItem(HandText(entry.kind, entry.hand, entry.upCard));
    }
    insuranceBox_->setText(deviations_.insuranceIndex ? QString::number(*deviations_.insuranceIndex) : QString());
    {
        const QSignalBlocker block(ladderCount_);
        ladderCount_->setCurrentIndex(deviations_.ladder == LadderCount::True ? 1 : 0);
    }
    ShowLadderHeading();
    model_->DeviationsChanged();
    // The table takes the list with the play table, between rounds.
    edit_.deviations = deviations_;
}

bool StrategyEditor::RefuseBox(QWidget* box, const QString& text)
{
    tabs_->setCurrentIndex(DeviationsTab);
    Warn(text);
    box->setFocus(Qt::OtherFocusReason);
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->selectAll();
    }
    return false;
}

std::optional<SurrenderEntry> StrategyEditor::SurrenderFromBoxes()
{
    SurrenderEntry entry;
    entry.kind = kKinds[std::clamp(handKind_->currentIndex(), 0, 2)];
    const auto [lowest, highest] = HandRange(entry.kind);
    const auto hand = ParseTableNumber(handBox_->text().toStdString(), lowest, highest);
    if (!hand) {
        RefuseBox(handBox_, tr("Total or pair card: please enter a whole number from %1 to %2 for a %3.")
                                .arg(lowest)
                                .arg(highest)
                                .arg(handKind_->currentText().toLower()));
        return std::nullopt;
    }
    entry.hand = *hand;
    entry.upCard = upCard_->currentData().toInt();
    return entry;
}

std::optional<Deviation> StrategyEditor::DeviationFromBoxes()
{
    const auto hand = SurrenderFromBoxes();
    if (!hand) {
        return std::nullopt;
    }
    Deviation play;
    play.kind = hand->kind;
    play.hand = hand->hand;
    play.upCard = hand->upCard;
    play.direction = direction_->currentIndex() == 1 ? CountDirection::Below : CountDirection::AtOrAbove;
    const auto index = ParseTableNumber(indexBox_->text().toStdString(), kLowestIndex, kHighestIndex);
    if (!index) {
        RefuseBox(indexBox_,
                  tr("Index: please enter a whole number from %1 to %2.").arg(kLowestIndex).arg(kHighestIndex));
        return std::nullopt;
    }
    play.index = *index;
    play.action = static_cast<char>(action_->currentData().toChar().toLatin1());
    if (!DeviationActionValid(play.kind, play.action)) {
        RefuseBox(action_, tr("Action then: only a pair can split."));
        return std::nullopt;
    }
    return play;
}

void StrategyEditor::AddDeviation()
{
    if (const auto play = DeviationFromBoxes()) {
        deviations_.plays.push_back(*play);
        ShowDeviations();
        deviationList_->setCurrentRow(deviationList_->count() - 1);
    }
}

void StrategyEditor::ChangeDeviation()
{
    const int row = deviationList_->currentRow();
    if (row < 0 || row >= static_cast<int>(deviations_.plays.size())) {
        RefuseBox(deviationList_, tr("Index plays: pick the index play to change first."));
        return;
    }
    if (const auto play = DeviationFromBoxes()) {
        deviations_.plays[row] = *play;
        ShowDeviations();
    }
}

void StrategyEditor::RemoveDeviation()
{
    const int row = deviationList_->currentRow();
    if (row < 0 || row >= static_cast<int>(deviations_.plays.size())) {
        RefuseBox(deviationList_, tr("Index plays: pick the index play to remove first."));
        return;
    }
    deviations_.plays.erase(deviations_.plays.begin() + row);
    ShowDeviations();
}

void StrategyEditor::AddSurrender()
{
    if (const auto entry = SurrenderFromBoxes()) {
        deviations_.surrenders.push_back(*entry);
        ShowDeviations();
        surrenderList_->setCurrentRow(surrenderList_->count() - 1);
    }
}

void StrategyEditor::RemoveSurrender()
{
    const int row = surrenderList_->currentRow();
    if (row < 0 || row >= static_cast<int>(deviations_.surrenders.size())) {
        RefuseBox(surrenderList_, tr("Surrender entries: pick the entry to remove first."));
        return;
    }
    deviations_.surrenders.erase(deviations_.surrenders.begin() + row);
    ShowDeviations();
}

void StrategyEditor::OnDeviationPicked(int row)
{
    if (row < 0 || row >= static_cast<int>(deviations_.plays.size())) {
        return;
    }
    const Deviation& play = deviations_.plays[row];
    handKind_->setCurrentIndex(static_cast<int>(std::find(std::begin(kKinds), std::end(kKinds), play.kind) -
                                                std::begin(kKinds)));
    handBox_->setText(QString::number(play.hand));
    upCard_->setCurrentIndex(upCard_->findData(play.upCard));
    direction_->setCurrentIndex(play.direction == CountDirection::Below ? 1 : 0);
    indexBox_->setText(QString::number(play.index));
    action_->setCurrentIndex(action_->findData(QChar(QLatin1Char(play.action))));
}

void StrategyEditor::OnCountSystemPicked(int index)
{
    const auto presets = CountSystemPresets();
    if (index <= 0 || index > static_cast<int>(presets.size())) {
        deviations_.countSystem.clear();
        deviations_.countScale = 1;
        return;
    }
    const CountSystem& system = presets[index - 1];
    for (int value = 2; value <= 11; ++value) {
        countValues_[value - 2]->setText(QString::number(system.values[value]));
    }
    const int initial = InitialRunningCount(system.values, edit_.settings.decks);
    initialCount_->setText(QString::number(initial));
    edit_.strategy.initialRunningCount = static_cast<int16_t>(initial);
    deviations_.countSystem = std::string(system.name);
    deviations_.countScale = system.scale;
}

void StrategyEditor::OnCountValueEdited()
{
    // Values of the user's own: the system's name no longer holds.
    if (countSystem_->currentIndex() != 0) {
        countSystem_->setCurrentIndex(0);
        deviations_.countSystem.clear();
        deviations_.countScale = 1;
    }
}

void StrategyEditor::ShowBalance()
{
    std::array<int16_t, 12> values{};
    for (int value = 2; value <= 11; ++value) {
        const auto number = ParseTableNumber(countValues_[value - 2]->text().toStdString());
        if (!number) {
            balance_->clear();
            return;
        }
        values[value] = *number;
    }
    balance_->setText(IsBalanced(values)
                          ? tr("Balanced: a deck sums to 0; compared as a true count.")
                          : tr("Unbalanced: a deck sums to %1; compared as a running count.").arg(DeckSum(values)));
}

void StrategyEditor::SelectCountSystem()
{
    // The system the deviations file names when the values are still its
    // own; else a system whose values these are; else the user's own.
    const auto presets = CountSystemPresets();
    int picked = 0;
    for (int i = 0; i < static_cast<int>(presets.size()); ++i) {
        bool same = true;
        for (int value = 2; value <= 11; ++value) {
            same = same && presets[i].values[value] == edit_.strategy.countValues[value];
        }
        if (same && (picked == 0 || presets[i].name == deviations_.countSystem)) {
            picked = i + 1;
        }
    }
    countSystem_->setCurrentIndex(picked);
    deviations_.countSystem = picked == 0 ? std::string() : std::string(presets[picked - 1].name);
    deviations_.countScale = picked == 0 ? 1 : presets[picked - 1].scale;
    ShowBalance();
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

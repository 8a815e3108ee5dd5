#include "drills/CountingDrillWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QInputDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

#include "assets/TableArt.h"
#include "drills/DrillScale.h"
#include "drills/DrillTable.h"
#include "engine/Engine.h"
#include "progress/ProgressWriter.h"
#include "table/MainWindow.h"
#include "table/NeverMinimised.h"
#include "table/PlainKey.h"
#include "table/ScriptPlayer.h"
#include "table/TableView.h"
#include "text/CoreText.h"

namespace kelvane {

namespace {

constexpr int kTickMs = 100;

// The least width of the window in logical pixels (15 twips each).
constexpr int kClientWidth = 256;
// Where the window sits over the table window (2950 and 5200 twips).
constexpr QPoint kOffset{197, 347};

QPixmap FlagPicture(bool finish, QSize size, qreal ratio)
{
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintDrillFlag(painter, QRectF(QPointF(0, 0), QSizeF(size)), finish);
    return picture;
}

QString Caption() { return CountingDrillWindow::tr("Counting Drill"); }

QString SpeedName(int speed)
{
    if (speed == 0) {
        return QObject::tr("By &Hit Only");
    }
    return QObject::tr("&%n Card(s) a Second", nullptr, speed);
}

} // namespace

CountingDrillWindow::CountingDrillWindow(Engine& engine, MainWindow& table)
    : DrillWindow(table.progress(), &table,
                  Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                      Qt::CustomizeWindowHint),
      engine_(engine), table_(table), drill_(engine)
{
    NeverMinimised::Keep(this);
    setWindowTitle(Caption());
    setAttribute(Qt::WA_DeleteOnClose);
    const double scale = std::max(1.0, table.tableView()->scale());
    BuildMenus();
    BuildControls(scale);

    tick_.setInterval(kTickMs);
    connect(&tick_, &QTimer::timeout, this, &CountingDrillWindow::OnTick);
    connect(&autoDeal_, &QTimer::timeout, this, &CountingDrillWindow::Hit);

    if (!table.dataFolder().empty()) {
        if (auto error = LoadDrillRecords(table.dataFolder(), records_)) {
            recordsError_ = Translated(error->Described());
            // The whole message, once, besides the short line in the window.
            QTimer::singleShot(0, this, [this] {
                // %1 what is wrong with the file, %2 the file's name.
                ShowRecordsNotice(tr("%1. The drill starts without records. The file is left as it is; before a "
                                     "finished run replaces it, a copy is kept as %2.broken.")
                                      .arg(recordsError_, QString::fromUtf8(kDrillRecordsFileName.data(),
                                                                            static_cast<int>(kDrillRecordsFileName.size()))));
            });
        }
    }
    drill_.Open();
    SyncQuestions();
    table_.PlayScript();
    Sync();
    Place(scale);
    TakeTableKeys();
}

CountingDrillWindow::~CountingDrillWindow()
{
    tick_.stop();
    autoDeal_.stop();
}

void CountingDrillWindow::BuildMenus()
{
    auto* bar = new QMenuBar(this);
    auto named = [](QAction* action, const char* name) {
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    QMenu* file = bar->addMenu(tr("&File"));
    connect(named(file->addAction(tr("E&xit")), "mnuExit"), &QAction::triggered, this, &CountingDrillWindow::Exit);

    QMenu* countDown = bar->addMenu(tr("C&ount Down"));
    perPress_ = new QActionGroup(this);
    for (int cards : {1, 2}) {
        QAction* item = named(countDown->addAction(cards == 1 ? tr("&One at a time") : tr("&Two at a time")),
                              cards == 1 ? "mnu1" : "mnu2");
        item->setCheckable(true);
        item->setChecked(cards == 1);
        perPress_->addAction(item);
        connect(item, &QAction::triggered, this, [this, cards] { SetCardsPerPress(cards); });
    }

    QMenu* decks = bar->addMenu(tr("&Decks"));
    decks->setObjectName(QStringLiteral("mnuDecks"));
    decks_ = new QActionGroup(this);
    decks_->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    const std::pair<int, QString> items[] = {{1, tr("&One")}, {2, tr("T&wo")}, {4, tr("&Four")}, {8, tr("&Eight")}};
    for (const auto& [count, name] : items) {
        QAction* item = decks->addAction(name);
        item->setObjectName(QStringLiteral("mnuD%1").arg(count));
        item->setCheckable(true);
        decks_->addAction(item);
        const int n = count;
        connect(item, &QAction::triggered, this, [this, n] { ChooseDecks(n); });
    }

    // Beyond the clock, in the same menu: the automatic deal and the
    // question at the end.
    countDown->addSeparator();
    QMenu* speed = countDown->addMenu(tr("&Speed"));
    speed->setObjectName(QStringLiteral("mnuSpeed"));
    auto* speeds = new QActionGroup(this);
    for (int cps : kSpeeds) {
        QAction* item = speed->addAction(SpeedName(cps));
        item->setObjectName(QStringLiteral("mnuSpeed%1").arg(cps));
        item->setCheckable(true);
        item->setChecked(cps == 0);
        speeds->addAction(item);
        connect(item, &QAction::triggered, this, [this, cps] { SetSpeed(cps); });
    }
    // The count is asked at random points of the shoe, from the next shoe on.
    askCount_ = named(countDown->addAction(tr("&Ask the Count")), "mnuAskCount");
    askCount_->setCheckable(true);
    askCount_->setChecked(true);
    askThree_ = named(countDown->addAction(tr("Ask It &Three Times a Shoe")), "mnuAskThree");
    askThree_->setCheckable(true);
    connect(askCount_, &QAction::toggled, this, &CountingDrillWindow::SyncQuestions);
    connect(askThree_, &QAction::toggled, this, &CountingDrillWindow::SyncQuestions);

    connect(named(bar->addAction(tr("Toggle &Count")), "mnuDcount"), &QAction::triggered, &table_,
            &MainWindow::ToggleCount);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(bar);
}

void CountingDrillWindow::BuildControls(double scale)
{
    // The desktop's font and colours, laid out so that both may grow: the
    // clock on its dark panel and the flag above, the three buttons below,
    // the records last.
    setFont(DrillFont(font(), scale, false));
    text1_ = new QLabel(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setAccessibleName(tr("Time"));
    text1_->setAlignment(Qt::AlignCenter);
    text1_->setFont(DrillFont(font(), scale, true, 15.75));
    text1_->setAutoFillBackground(true);
    text1_->setFrameShape(QFrame::Panel);
    text1_->setFrameShadow(QFrame::Sunken);
    QPalette clock = text1_->palette();
    clock.setColor(QPalette::Window, QColor(20, 20, 20));
    clock.setColor(QPalette::WindowText, QColor(255, 255, 0));
    text1_->setPalette(clock);
    text1_->setText(QStringLiteral("00:00:00"));
    text1_->setMinimumWidth(text1_->sizeHint().width() + ScaledPx(scale, 12));

    auto button = [&](const QString& text, const char* name) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setMinimumSize(ScaledPx(scale, 81), ScaledPx(scale, 41));
        b->setAutoDefault(false);
        return b;
    };
    shuffle_ = button(tr("Shuffle"), "cmdShuffle");
    restart_ = button(tr("Restart"), "cmdRestart");
    hit_ = button(tr("&Hit"), "CmdHit");
    connect(shuffle_, &QPushButton::clicked, this, &CountingDrillWindow::Shuffle);
    connect(restart_, &QPushButton::clicked, this, &CountingDrillWindow::Restart);
    connect(hit_, &QPushButton::clicked, this, &CountingDrillWindow::Hit);

    // The start and finish flags share a place; one shows at a time, or none.
    const QSize flagSize = Scaled(scale, 0, 0, 29, 40).size();
    const qreal ratio = devicePixelRatioF();
    startFlag_ = new QLabel(this);
    startFlag_->setObjectName(QStringLiteral("imgWflag"));
    startFlag_->setAccessibleName(tr("Ready to start"));
    startFlag_->setPixmap(FlagPicture(false, flagSize, ratio));
    finishFlag_ = new QLabel(this);
    finishFlag_->setObjectName(QStringLiteral("imgCflag"));
    finishFlag_->setAccessibleName(tr("Finished"));
    finishFlag_->setPixmap(FlagPicture(true, flagSize, ratio));

    recordsLabel_ = new QLabel(this);
    recordsLabel_->setObjectName(QStringLiteral("lblRecords"));
    recordsLabel_->setAlignment(Qt::AlignCenter);
    recordsLabel_->setWordWrap(true);

    auto* top = new QGridLayout;
    top->setColumnStretch(0, 1);
    top->setColumnStretch(3, 1);
    top->addWidget(text1_, 0, 1);
    top->addWidget(startFlag_, 0, 2);
    top->addWidget(finishFlag_, 0, 2);
    top->setColumnMinimumWidth(2, flagSize.width());
    top->setRowMinimumHeight(0, flagSize.height());
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(0);
    buttons->addWidget(shuffle_);
    buttons->addWidget(restart_);
    buttons->addWidget(hit_);
    auto* client = new QVBoxLayout;
    client->setContentsMargins(ScaledPx(scale, 4), ScaledPx(scale, 4), ScaledPx(scale, 4), ScaledPx(scale, 4));
    client->addLayout(top);
    client->addLayout(buttons);
    client->addWidget(recordsLabel_);
    static_cast<QVBoxLayout*>(layout())->addLayout(client);
    // The records keep the width of the rest (and of the design, at least),
    // so that a longer line wraps instead of widening the window.
    const QMargins margins = client->contentsMargins();
    recordsLabel_->setFixedWidth(std::max({ScaledPx(scale, kClientWidth), buttons->sizeHint().width(),
                                           layout()->menuBar()->sizeHint().width()}) -
                                 margins.left() - margins.right());
}

void CountingDrillWindow::Place(double scale)
{
    // As large as its text needs.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(table_.frameGeometry().topLeft() + Scaled(scale, kOffset));
}

QAction* CountingDrillWindow::action(const QString& name) const { return findChild<QAction*>(name); }

QString CountingDrillWindow::clockText() const { return text1_->text(); }

QString CountingDrillWindow::recordsText() const { return recordsLabel_->text(); }

void CountingDrillWindow::Sync()
{
    const CountingDrillState state = drill_.state();
    hit_->setEnabled(drill_.hitEnabled());
    restart_->setEnabled(drill_.restartEnabled());
    startFlag_->setVisible(state == CountingDrillState::Ready);
    finishFlag_->setVisible(state == CountingDrillState::Finished);
    for (QAction* item : decks_->actions()) {
        item->setChecked(item->objectName() == QStringLiteral("mnuD%1").arg(drill_.checkedDecks()));
    }
    if (state != CountingDrillState::Running) {
        tick_.stop();
        autoDeal_.stop();
    }
    if (state == CountingDrillState::Ready || state == CountingDrillState::NoShoe) {
        text1_->setText(QStringLiteral("00:00:00"));
        autoUsed_ = false;
    }
    // Two sentences, each on its own line.
    QString text = Translated(BestTimeText(records_, drill_.decks())) + QLatin1Char('\n') + Translated(CountsRightText(records_));
    if (!recordsError_.isEmpty()) {
        text = recordsError_;
    }
    recordsLabel_->setText(text);
}

void CountingDrillWindow::Shuffle()
{
    drill_.Shuffle();
    table_.PlayScript();
    Sync();
}

void CountingDrillWindow::Restart()
{
    if (drill_.Restart()) {
        table_.PlayScript();
    }
    Sync();
}

void CountingDrillWindow::ChooseDecks(int decks)
{
    drill_.ChooseDecks(decks);
    table_.PlayScript();
    Sync();
}

void CountingDrillWindow::SetCardsPerPress(int cards)
{
    drill_.SetCardsPerPress(cards);
    for (QAction* item : perPress_->actions()) {
        item->setChecked(item->objectName() == (cards == 2 ? QLatin1String("mnu2") : QLatin1String("mnu1")));
    }
    table_.PlayScript();
    if (autoDeal_.isActive()) {
        StartAutoDeal();
    }
}

void CountingDrillWindow::SetSpeed(int cardsPerSecond)
{
    speed_ = cardsPerSecond;
    if (speed_ == 0) {
        autoDeal_.stop();
    } else if (drill_.state() == CountingDrillState::Running) {
        StartAutoDeal();
    }
}

void CountingDrillWindow::StartAutoDeal()
{
    if (speed_ <= 0) {
        return;
    }
    autoDeal_.start(1000 * drill_.cardsPerPress() / speed_);
}

void CountingDrillWindow::Hit()
{
    const bool automatic = sender() == &autoDeal_;
    switch (drill_.Hit()) {
    case CountingDrill::HitResult::Refused:
        return;
    case CountingDrill::HitResult::Started:
        clock_.start();
        questionMs_ = 0;
        tick_.start();
        if (speed_ > 0) {
            StartAutoDeal();
        }
        break;
    case CountingDrill::HitResult::Dealt:
        break;
    case CountingDrill::HitResult::Finished:
        OnFinished(RunMs());
        break;
    case CountingDrill::HitResult::Ask: {
        // The clock and the automatic deal wait for the answer, which is
        // asked once the table shows the card just dealt.
        autoDeal_.stop();
        questionClock_.start();
        QPointer<CountingDrillWindow> self(this);
        table_.scriptPlayer()->QueueCallback([self] {
            if (self && !self->leaving()) {
                self->AskTheCount();
            }
        });
        break;
    }
    }
    autoUsed_ = autoUsed_ || automatic;
    table_.PlayScript();
    Sync();
}

qint64 CountingDrillWindow::RunMs() const
{
    const qint64 asking = drill_.questionWaiting() && questionClock_.isValid() ? questionClock_.elapsed() : 0;
    return clock_.elapsed() - questionMs_ - asking;
}

void CountingDrillWindow::OnTick() { text1_->setText(QString::fromStdString(FormatDrillClock(RunMs()))); }

void CountingDrillWindow::SyncQuestions()
{
    askThree_->setEnabled(askCount_->isChecked());
    drill_.SetQuestionsPerShoe(!askCount_->isChecked() ? 0 : (askThree_->isChecked() ? 3 : 1));
}

void CountingDrillWindow::OnFinished(qint64 ms)
{
    tick_.stop();
    autoDeal_.stop();
    text1_->setText(QString::fromStdString(FormatDrillClock(ms)));
    // A shoe dealt at a set pace says nothing about the user's speed, and a
    // count answered wrong or not at all makes the time no best time.
    const bool byHand = !autoUsed_ && speed_ == 0;
    if (drill_.TimeCounts(byHand) && records_.RecordTime(drill_.decks(), ms)) {
        SaveRecords();
    }
    // A finished run goes to the progress history.
    Record(CountingDrillRun{drill_.decks(), ms, drill_.RunAnsweredRight(), byHand});
}

namespace {

// "What is the running count?" with an empty box that takes a whole number
// only: OK and Enter do nothing until one is typed.
class CountQuestion : public QInputDialog {
public:
    explicit CountQuestion(QWidget* parent) : QInputDialog(parent)
    {
        setInputMode(QInputDialog::TextInput);
        setTextValue(QString());
        edit_ = findChild<QLineEdit*>();
        if (edit_ != nullptr) {
            edit_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[-+]?[0-9]{1,3}")), edit_));
        }
    }
    // The typed number, when there is one.
    std::optional<int> Answer() const
    {
        bool ok = false;
        const int value = textValue().trimmed().toInt(&ok);
        if (!ok || (edit_ != nullptr && !edit_->hasAcceptableInput())) {
            return std::nullopt;
        }
        return value;
    }
    void done(int result) override
    {
        if (result == QDialog::Accepted && !Answer()) {
            return;
        }
        QInputDialog::done(result);
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QInputDialog::showEvent(event);
        SyncOk();
        if (edit_ != nullptr) {
            connect(edit_, &QLineEdit::textChanged, this, &CountQuestion::SyncOk, Qt::UniqueConnection);
        }
    }

private:
    void SyncOk()
    {
        if (auto* buttons = findChild<QDialogButtonBox*>()) {
            if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) {
                ok->setEnabled(Answer().has_value());
            }
        }
    }

    QLineEdit* edit_ = nullptr;
};

} // namespace

void CountingDrillWindow::AskTheCount()
{
    auto* question = new CountQuestion(this);
    question->setObjectName(QStringLiteral("countQuestion"));
    question->setAttribute(Qt::WA_DeleteOnClose);
    question->setWindowTitle(Caption());
    question->setLabelText(tr("What is the running count?"));
    question->setWindowModality(Qt::ApplicationModal);
    connect(question, &QDialog::finished, this, [this, question](int result) {
        OnCountAnswer(result == QDialog::Accepted ? question->Answer() : std::nullopt);
    });
    question->open();
}

void CountingDrillWindow::OnCountAnswer(std::optional<int> answer)
{
    if (!drill_.questionWaiting()) {
        return;
    }
    questionMs_ += questionClock_.elapsed();
    const int count = drill_.runningCount();
    std::optional<bool> right;
    if (answer) {
        right = drill_.AnswerCount(*answer);
    } else {
        drill_.SkipQuestion(); // left unanswered: no verdict, no best time
    }
    // The automatic deal goes on once the verdict is read.
    auto goOn = [this] {
        if (!leaving() && drill_.state() == CountingDrillState::Running && drill_.hitEnabled()) {
            StartAutoDeal();
        }
    };
    Sync();
    if (!right) {
        goOn();
        return;
    }
    records_.RecordAnswer(*right);
    SaveRecords();
    Sync();
    const QString text = *right ? tr("Right! The running count is %1.").arg(count)
                                : tr("Wrong: the running count is %1, not %2.").arg(count).arg(*answer);
    auto* verdict = new QMessageBox(QMessageBox::NoIcon, Caption(), text, QMessageBox::Ok, this);
    verdict->setObjectName(QStringLiteral("countVerdict"));
    verdict->setAttribute(Qt::WA_DeleteOnClose);
    connect(verdict, &QDialog::finished, this, goOn);
    verdict->open();
}

void CountingDrillWindow::SaveRecords()
{
    if (table_.dataFolder().empty()) {
        return;
    }
    const WriteOutcome saved = SaveDrillRecords(table_.dataFolder(), records_);
    if (saved.error) {
        recordsError_ = Translated(saved.error->Described());
    } else {
        recordsError_.clear();
    }
    QStringList notes;
    for (const Text& note : saved.Notes()) {
        notes << Translated(note);
    }
    if (!notes.isEmpty()) {
        ShowRecordsNotice(notes.join(QLatin1Char('\n')));
    }
}

void CountingDrillWindow::ShowRecordsNotice(const QString& text)
{
    auto* notice = new QMessageBox(QMessageBox::Information, Caption(), text, QMessageBox::Ok, this);
    notice->setObjectName(QStringLiteral("recordsNotice"));
    notice->setAttribute(Qt::WA_DeleteOnClose);
    notice->open();
}

void CountingDrillWindow::Leave()
{
    tick_.stop();
    autoDeal_.stop();
    drill_.Exit();
    table_.PlayScript();
}

} // namespace kelvane

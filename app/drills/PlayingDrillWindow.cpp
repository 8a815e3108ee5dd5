#include "drills/PlayingDrillWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "drills/DrillScale.h"
#include "engine/Engine.h"
#include "progress/HistoryRead.h"
#include "progress/ProgressWriter.h"
#include "progress/RoundRecording.h"
#include "progress/SituationHand.h"
#include "table/MainWindow.h"
#include "table/NeverMinimised.h"
#include "table/PlainKey.h"
#include "table/ScriptPlayer.h"
#include "table/TableFonts.h"
#include "table/TableView.h"
#include "text/CoreText.h"

namespace kelvane {

namespace {

const QString kCaption = QStringLiteral("Playing Drill");
const QColor kFelt(0x00, 0x80, 0x00);
const QColor kYellow(0xFF, 0xFF, 0x00);
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kBlack = 0x000000;
// Each blink is 2 tenths on and 2 tenths off, three times.
constexpr int kBlinkPhaseMs = 200;
constexpr int kBlinkPhases = 6;

// The client area below the menu, in logical pixels (15 twips each).
constexpr int kClientWidth = 297;
constexpr int kClientHeight = 112;
// Where the window sits over the table window (2550 and 5000 twips).
constexpr QPoint kOffset{170, 333};

QPixmap LampPicture(uint32_t rgb, QSize size, qreal ratio)
{
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor::fromRgb(rgb));
    painter.drawEllipse(QRectF(0.5, 0.5, size.width() - 1.0, size.height() - 1.0));
    return picture;
}

void Colour(QWidget* widget, const QColor& text, const QColor* back = nullptr)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    if (back != nullptr) {
        palette.setColor(QPalette::Window, *back);
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

// "1 situation due", "3 situations due".
QString DueCountText(std::size_t count)
{
    return PlayingDrillWindow::tr("%n situation(s) due", nullptr, static_cast<int>(count));
}

} // namespace

PlayingDrillWindow::PlayingDrillWindow(Engine& engine, MainWindow& table)
    : DrillWindow(table.progress(), &table,
                  Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      engine_(engine), table_(table), drill_(engine)
{
    NeverMinimised::Keep(this);
    setWindowTitle(kCaption);
    setAttribute(Qt::WA_DeleteOnClose);
    const double scale = std::max(1.0, table.tableView()->scale());
    BuildMenus();
    BuildControls(scale);
    blink_.setSingleShot(false);
    connect(&blink_, &QTimer::timeout, this, &PlayingDrillWindow::OnBlink);

    adjustSize();
    setFixedSize(sizeHint());
    move(table.frameGeometry().topLeft() + Scaled(scale, kOffset));

    drill_.Open();
    table_.PlayScript();
    LoadDeck();
    TakeTableKeys();
}

PlayingDrillWindow::~PlayingDrillWindow()
{
    blink_.stop();
}

void PlayingDrillWindow::BuildMenus()
{
    auto* bar = new QMenuBar(this);
    QMenu* file = bar->addMenu(tr("&File"));
    QAction* start = file->addAction(tr("&Start Drill"));
    start->setObjectName(QStringLiteral("mnuStart"));
    connect(start, &QAction::triggered, this, &PlayingDrillWindow::StartDrill);
    QAction* exit = file->addAction(tr("E&xit"));
    exit->setObjectName(QStringLiteral("mnuExit"));
    connect(exit, &QAction::triggered, this, &PlayingDrillWindow::Exit);

    // Where the hands come from: the prepared deck or the user's own play table.
    QMenu* hands = bar->addMenu(tr("&Hands"));
    auto* group = new QActionGroup(this);
    fromDeck_ = hands->addAction(tr("&Borderline Hands (%1)").arg(QString::fromUtf8(kDrillDeckFileName.data(),
                                                                                       static_cast<int>(kDrillDeckFileName.size()))));
    fromDeck_->setObjectName(QStringLiteral("mnuFromDeck"));
    fromStrategy_ = hands->addAction(tr("Hands from &My Strategy"));
    fromStrategy_->setObjectName(QStringLiteral("mnuFromStrategy"));
    // The situations got wrong at the table or here, as they come due again.
    fromMistakes_ = hands->addAction(tr("M&y Mistakes"));
    fromMistakes_->setObjectName(QStringLiteral("mnuFromMistakes"));
    for (QAction* item : {fromDeck_, fromStrategy_, fromMistakes_}) {
        item->setCheckable(true);
        group->addAction(item);
    }
    fromDeck_->setChecked(true);
    connect(fromDeck_, &QAction::triggered, this, [this] {
        drill_.SetSource(DrillHandSource::Deck);
        ShowDue();
    });
    connect(fromStrategy_, &QAction::triggered, this, [this] {
        drill_.SetSource(DrillHandSource::Strategy);
        ShowDue();
    });
    connect(fromMistakes_, &QAction::triggered, this, &PlayingDrillWindow::ChooseMistakes);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(bar);
}

void PlayingDrillWindow::BuildControls(double scale)
{
    auto* client = new QWidget(this);
    client->setFixedSize(Scaled(scale, 0, 0, kClientWidth, kClientHeight).size());
    Colour(client, Qt::black, &kFelt);
    layout()->addWidget(client);

    auto label = [&](const QString& text, const char* name, QRect at, double points, const QColor& colour) {
        auto* l = new QLabel(text, client);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(at);
        l->setAlignment(Qt::AlignCenter);
        l->setFont(TableFont(points, true, scale));
        Colour(l, colour);
        return l;
    };
    label(tr("House"), "Label1", Scaled(scale, 14, 28, 65, 19), 9.75, Qt::black);
    house_ = label(QStringLiteral("0"), "lblHouse", Scaled(scale, 24, 44, 39, 31), 12, kYellow);
    label(tr("Player"), "Label2", Scaled(scale, 212, 28, 65, 19), 9.75, Qt::black);
    player_ = label(QStringLiteral("0"), "lblPlayer", Scaled(scale, 224, 44, 39, 31), 12, kYellow);
    // The message runs over two lines when it must.
    message_ = label(QString(), "lblMessage", Scaled(scale, 4, 2, 289, 34), 10, kYellow);
    message_->setWordWrap(true);
    due_ = label(QString(), "lblDue", Scaled(scale, 234, 80, 61, 30), 7.5, kYellow);
    due_->setWordWrap(true);
    due_->hide();

    junk_ = new QWidget(client);
    junk_->setObjectName(QStringLiteral("picJunk"));
    junk_->setGeometry(Scaled(scale, 124, 36, 41, 41));
    junk_->setFocusPolicy(Qt::StrongFocus);
    const QRect lampPlace = Scaled(scale, 2, 0, 35, 37);
    const qreal ratio = devicePixelRatioF();
    lampBlack_ = LampPicture(kBlack, lampPlace.size(), ratio);
    lampRed_ = LampPicture(kRed, lampPlace.size(), ratio);
    lampGreen_ = LampPicture(kGreen, lampPlace.size(), ratio);
    lamp_ = new QLabel(junk_);
    lamp_->setObjectName(QStringLiteral("shpBlink"));
    lamp_->setGeometry(lampPlace);
    lamp_->setPixmap(lampBlack_);

    play_ = new QWidget(client);
    play_->setObjectName(QStringLiteral("fmPlay"));
    play_->setGeometry(Scaled(scale, 58, 82, 174, 28));
    const QColor grey(0xC0, 0xC0, 0xC0);
    Colour(play_, Qt::black, &grey);
    const QFont font = TableFont(8.25, false, scale);
    const std::pair<char, QString> answers[] = {{'H', tr("&Hit")}, {'S', tr("&Stand")}, {'D', tr("&Double")}, {'P', tr("S&plit")}};
    const int lefts[] = {0, 44, 88, 130};
    const char* names[] = {"cmdHit", "cmdStand", "cmdDouble", "cmdSplit"};
    for (int i = 0; i < 4; ++i) {
        auto* button = new QPushButton(answers[i].second, play_);
        button->setObjectName(QString::fromLatin1(names[i]));
        button->setGeometry(Scaled(scale, lefts[i], 0, 44, 28));
        button->setFont(font);
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::NoFocus);
        const char letter = answers[i].first;
        connect(button, &QPushButton::clicked, this, [this, letter] { Answer(letter); });
    }
    play_->hide();
}

QAction* PlayingDrillWindow::action(const QString& name) const { return findChild<QAction*>(name); }

QString PlayingDrillWindow::message() const { return message_->text(); }

QString PlayingDrillWindow::houseText() const { return house_->text(); }

QString PlayingDrillWindow::playerText() const { return player_->text(); }

void PlayingDrillWindow::LoadDeck()
{
    std::vector<DrillHand> hands;
    if (table_.dataFolder().empty()) {
        hands = DefaultDrillDeck();
    } else if (auto error = LoadDrillDeck(table_.dataFolder(), hands)) {
        deckError_ = Translated(error->Described());
        ShowDeckError();
        return;
    }
    drill_.SetDeck(std::move(hands));
}

void PlayingDrillWindow::ShowDeckError()
{
    auto* box = new QMessageBox(QMessageBox::Warning, kCaption,
                                tr("The drill deck cannot be used:\n%1\n\nThe drill deals no hands from it; "
                                   "Hands from My Strategy still work.")
                                    .arg(deckError_),
                                QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("deckError"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

int PlayingDrillWindow::BlinkMs() const
{
    return static_cast<int>(std::ceil(kBlinkPhaseMs * table_.scriptPlayer()->timeScale()));
}

QString PlayingDrillWindow::dueText() const
{
    return drill_.source() == DrillHandSource::Mistakes ? due_->text() : QString();
}

void PlayingDrillWindow::ChooseMistakes()
{
    drill_.SetSource(DrillHandSource::Mistakes);
    dealtNow_.reset();
    LoadDueHands([this] {
        // Before the first deal the message says what there is to do; a
        // hand already dealt is answered first.
        if (drill_.source() == DrillHandSource::Mistakes && drill_.phase() == PlayingDrillPhase::Idle &&
            !blink_.isActive()) {
            if (drill_.CanDeal()) {
                message_->setText(tr("%n situation(s) due: Start Drill deals them.", nullptr,
                                                     static_cast<int>(drill_.dueHands().size())));
            } else {
                ShowNothingDue();
            }
        }
    });
    ShowDue();
}

void PlayingDrillWindow::LoadDueHands(std::function<void()> then)
{
    ProgressWriter* progress = this->progress();
    if (progress == nullptr) {
        historyKept_ = false;
        SetDue({});
        then();
        return;
    }
    // Read on the history's thread; the window goes on meanwhile and takes
    // the situations when they come.
    ++dueReads_;
    const int read = dueReads_;
    loadingDue_ = true;
    ReadHistory<std::pair<bool, std::vector<Situation>>>(
        *progress, this,
        [](const ProgressStore& store) { return std::make_pair(store.available(), store.DueSituations()); },
        [this, read, then = std::move(then)](std::pair<bool, std::vector<Situation>> due) {
            if (read != dueReads_ || leaving()) {
                return; // a later read answers
            }
            loadingDue_ = false;
            historyKept_ = due.first;
            SetDue(due.second);
            then();
            if (startWhenLoaded_) {
                startWhenLoaded_ = false;
                StartDrill();
            }
        });
}

void PlayingDrillWindow::SetDue(const std::vector<Situation>& due)
{
    // Each judged by the play table as it is now; a hand that takes three
    // cards or more is left out, and so is the one dealt meanwhile.
    GameState& gs = engine_.state();
    std::vector<DrillHand> hands;
    for (const Situation& situation : due) {
        if (dealtNow_ && situation == *dealtNow_) {
            continue;
        }
        if (auto hand = SituationHand(gs.strategy, situation, gs.random)) {
            hands.push_back(std::move(*hand));
        }
    }
    drill_.SetDueHands(std::move(hands));
    ShowDue();
}

void PlayingDrillWindow::ShowDue()
{
    const bool mistakes = drill_.source() == DrillHandSource::Mistakes;
    due_->setVisible(mistakes);
    due_->setText(mistakes ? DueCountText(drill_.dueHands().size()) : QString());
}

void PlayingDrillWindow::ShowNothingDue()
{
    play_->hide();
    message_->setText(historyKept_ ? tr("No situations due. They come back in a later table session.")
                                   : tr("No history is kept, so no situations are due."));
    ShowDue();
}

void PlayingDrillWindow::StartDrill()
{
    if (leaving()) {
        return;
    }
    if (!drill_.CanDeal() && drill_.source() != DrillHandSource::Mistakes) {
        ShowDeckError();
        return;
    }
    if (blink_.isActive()) {
        EndVerdict();
        return; // EndVerdict deals the next hand
    }
    if (!drill_.CanDeal() && loadingDue_ && drill_.source() == DrillHandSource::Mistakes) {
        startWhenLoaded_ = true; // dealt when the situations due are read
        return;
    }
    if (!drill_.CanDeal()) {
        ShowNothingDue();
        return;
    }
    BeginDeal([this] { drill_.DealNext(); });
}

void PlayingDrillWindow::DrillSituation(Situation situation)
{
    if (leaving()) {
        return;
    }
    GameState& gs = engine_.state();
    const auto hand = SituationHand(gs.strategy, situation, gs.random);
    if (!hand) {
        return;
    }
    fromMistakes_->setChecked(true);
    drill_.SetSource(DrillHandSource::Mistakes);
    // Dealt now, it is not dealt again among those due.
    dealtNow_ = situation;
    LoadDueHands([] {});
    ShowDue();
    if (blink_.isActive()) {
        blink_.stop();
        SetLamp(kBlack);
        ShowScores();
        drill_.VerdictShown();
    }
    BeginDeal([this, dealt = *hand] { drill_.Deal(dealt, 0); });
}

void PlayingDrillWindow::BeginDeal(const std::function<void()>& dealHand)
{
    junk_->setFocus();
    play_->show();
    for (QPushButton* button : play_->findChildren<QPushButton*>()) {
        button->setEnabled(false);
    }
    dealHand();
    const int deal = ++deals_;
    table_.PlayScript();
    QPointer<PlayingDrillWindow> self(this);
    table_.scriptPlayer()->QueueCallback([self, deal] {
        if (self && !self->leaving() && self->deals_ == deal) {
            self->OnDealShown();
        }
    });
}

void PlayingDrillWindow::OnDealShown()
{
    drill_.DealShown();
    message_->setFont(TableFont(10, true, std::max(1.0, table_.tableView()->scale())));
    message_->setText(Translated(drill_.hand().message));
    for (QPushButton* button : play_->findChildren<QPushButton*>()) {
        button->setEnabled(true);
    }
}

void PlayingDrillWindow::Answer(char letter)
{
    if (leaving()) {
        return;
    }
    const auto verdict = drill_.Answer(letter);
    if (!verdict) {
        return;
    }
    Record(DrillAnswerRecord(engine_.state().strategy, drill_.hand(), letter, drill_.source()));
    play_->hide();
    table_.PlayScript();
    message_->setText(Translated(*verdict));
    // A verdict that also says what the deck says may need a smaller type
    // to fit its two lines; the next hand's message takes the usual type.
    const double scale = std::max(1.0, table_.tableView()->scale());
    for (double points = 10; points >= 6; points -= 0.5) {
        message_->setFont(TableFont(points, true, scale));
        if (message_->heightForWidth(message_->width()) <= message_->height()) {
            break;
        }
    }
    ShowDue();
    blinkRgb_ = drill_.lastRight() ? kGreen : kRed;
    blinkPhase_ = 0;
    SetLamp(blinkRgb_);
    blink_.start(BlinkMs());
}

void PlayingDrillWindow::OnBlink()
{
    ++blinkPhase_;
    if (blinkPhase_ >= kBlinkPhases) {
        EndVerdict();
        return;
    }
    SetLamp(blinkPhase_ % 2 == 1 ? kBlack : blinkRgb_);
}

void PlayingDrillWindow::EndVerdict()
{
    blink_.stop();
    SetLamp(kBlack);
    ShowScores();
    drill_.VerdictShown();
    // The verdict stays in view while the next hand is dealt.
    StartDrill();
}

void PlayingDrillWindow::SetLamp(uint32_t rgb)
{
    lampRgb_ = rgb;
    lamp_->setPixmap(rgb == kRed ? lampRed_ : (rgb == kGreen ? lampGreen_ : lampBlack_));
}

void PlayingDrillWindow::ShowScores()
{
    house_->setText(QString::number(drill_.houseScore()));
    player_->setText(QString::number(drill_.playerScore()));
}

void PlayingDrillWindow::ShowKindSummary()
{
    QStringList lines;
    for (int kind = 0; kind < kHandKinds; ++kind) {
        const KindScore& score = drill_.kindScores()[static_cast<std::size_t>(kind)];
        if (score.answered == 0) {
            continue;
        }
        const auto handKind = static_cast<HandKind>(kind);
        const QString line = handKind == HandKind::Hard   ? tr("Hard hands: %1 of %2 right (%3%)")
                             : handKind == HandKind::Soft ? tr("Soft hands: %1 of %2 right (%3%)")
                                                          : tr("Pair hands: %1 of %2 right (%3%)");
        lines << line.arg(score.right)
                     .arg(score.answered)
                     .arg(score.right * 100 / score.answered);
    }
    if (lines.isEmpty()) {
        return;
    }
    // Shown over the table once the drill has gone; it holds nothing up.
    auto* box = new QMessageBox(QMessageBox::Information, kCaption,
                                tr("Hands from your strategy:\n%1").arg(lines.join(QLatin1Char('\n'))),
                                QMessageBox::Ok, &table_);
    box->setObjectName(QStringLiteral("kindSummary"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

void PlayingDrillWindow::Leave()
{
    blink_.stop();
    drill_.Exit();
    table_.PlayScript();
    ShowKindSummary();
}

bool PlayingDrillWindow::AnswerKey(int key)
{
    switch (key) {
    case Qt::Key_H:
        Answer('H');
        return true;
    case Qt::Key_S:
        Answer('S');
        return true;
    case Qt::Key_D:
        Answer('D');
        return true;
    case Qt::Key_P:
        Answer('P');
        return true;
    default:
        return false;
    }
}

} // namespace kelvane

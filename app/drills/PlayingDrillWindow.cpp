#include "drills/PlayingDrillWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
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
#include "table/TableView.h"
#include "text/CoreText.h"

namespace kelvane {

namespace {

const QColor kFelt(0x00, 0x80, 0x00);
const QColor kYellow(0xFF, 0xFF, 0x00);
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kBlack = 0x000000;
// Each blink is 2 tenths on and 2 tenths off, three times.
constexpr int kBlinkPhaseMs = 200;
constexpr int kBlinkPhases = 6;

// The least width of the window below the menu, in logical pixels (15 twips each).
constexpr int kClientWidth = 297;
// Where the window sits over the table window (2550 and 5000 twips).
constexpr QPoint kOffset{170, 333};

QPixmap LampPicture(uint32_t rgb, QSize size, qreal ratio)
{
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // A grey rim shows the lamp when it is off, on a light or a dark window alike.
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    painter.setBrush(QColor::fromRgb(rgb));
    painter.drawEllipse(QRectF(0.5, 0.5, size.width() - 1.0, size.height() - 1.0));
    return picture;
}

QString Caption() { return PlayingDrillWindow::tr("Playing Drill"); }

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
    setWindowTitle(Caption());
    setAttribute(Qt::WA_DeleteOnClose);
    const double scale = std::max(1.0, table.tableView()->scale());
    BuildMenus();
    BuildControls(scale);
    blink_.setSingleShot(false);
    connect(&blink_, &QTimer::timeout, this, &PlayingDrillWindow::OnBlink);

    // As wide as its text needs; as tall as the message in hand needs.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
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
    // The desktop's font and colours, laid out so that both may grow; the
    // scores keep the felt's green panel and yellow figures.
    setFont(DrillFont(font(), scale, false));
    auto caption = [&](const QString& text, const char* name) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        l->setAlignment(Qt::AlignCenter);
        l->setFont(DrillFont(font(), scale, true));
        return l;
    };
    auto score = [&](const char* name) {
        auto* l = new QLabel(QStringLiteral("0"), this);
        l->setObjectName(QString::fromLatin1(name));
        l->setAlignment(Qt::AlignCenter);
        l->setFont(DrillFont(font(), scale, true, 12));
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + ScaledPx(scale, 8));
        Colour(l, kYellow, &kFelt);
        return l;
    };
    QLabel* houseCaption = caption(tr("House"), "Label1");
    house_ = score("lblHouse");
    QLabel* playerCaption = caption(tr("Player"), "Label2");
    player_ = score("lblPlayer");
    // The message runs over two lines when it must; the window keeps room for two.
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("lblMessage"));
    message_->setAlignment(Qt::AlignCenter);
    message_->setWordWrap(true);
    message_->setFont(DrillFont(font(), scale, true, 10));
    message_->setMinimumHeight(2 * QFontMetrics(message_->font()).lineSpacing());
    due_ = new QLabel(this);
    due_->setObjectName(QStringLiteral("lblDue"));
    due_->setAlignment(Qt::AlignCenter);
    due_->setWordWrap(true);
    due_->hide();

    junk_ = new QWidget(this);
    junk_->setObjectName(QStringLiteral("picJunk"));
    junk_->setFocusPolicy(Qt::StrongFocus);
    const QSize lampSize = Scaled(scale, 0, 0, 35, 37).size();
    const qreal ratio = devicePixelRatioF();
    lampBlack_ = LampPicture(kBlack, lampSize, ratio);
    lampRed_ = LampPicture(kRed, lampSize, ratio);
    lampGreen_ = LampPicture(kGreen, lampSize, ratio);
    lamp_ = new QLabel(junk_);
    lamp_->setObjectName(QStringLiteral("shpBlink"));
    lamp_->setAccessibleName(tr("Verdict lamp"));
    lamp_->setPixmap(lampBlack_);
    auto* lampBox = new QVBoxLayout(junk_);
    lampBox->setContentsMargins(0, 0, 0, 0);
    lampBox->addWidget(lamp_, 0, Qt::AlignCenter);

    play_ = new QWidget(this);
    play_->setObjectName(QStringLiteral("fmPlay"));
    auto* answersRow = new QHBoxLayout(play_);
    answersRow->setContentsMargins(0, 0, 0, 0);
    answersRow->setSpacing(0);
    const std::pair<char, QString> answers[] = {{'H', tr("&Hit")}, {'S', tr("&Stand")}, {'D', tr("&Double")}, {'P', tr("S&plit")}};
    const char* names[] = {"cmdHit", "cmdStand", "cmdDouble", "cmdSplit"};
    for (int i = 0; i < 4; ++i) {
        auto* button = new QPushButton(answers[i].second, play_);
        button->setObjectName(QString::fromLatin1(names[i]));
        button->setMinimumWidth(ScaledPx(scale, 44));
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::NoFocus);
        answersRow->addWidget(button);
        const char letter = answers[i].first;
        connect(button, &QPushButton::clicked, this, [this, letter] { Answer(letter); });
    }
    // The answers and the count due come and go without moving the rest.
    for (QWidget* comes : {static_cast<QWidget*>(play_), static_cast<QWidget*>(due_)}) {
        QSizePolicy policy = comes->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        comes->setSizePolicy(policy);
    }
    play_->hide();

    // The message above; the house's score, the lamp and the player's score
    // across; the answers below, the count due beside them.
    auto* grid = new QGridLayout;
    grid->setContentsMargins(ScaledPx(scale, 6), ScaledPx(scale, 4), ScaledPx(scale, 6), ScaledPx(scale, 6));
    grid->addWidget(message_, 0, 0, 1, 3);
    grid->addWidget(houseCaption, 1, 0);
    grid->addWidget(playerCaption, 1, 2);
    grid->addWidget(house_, 2, 0, Qt::AlignHCenter);
    grid->addWidget(junk_, 1, 1, 2, 1, Qt::AlignCenter);
    grid->addWidget(player_, 2, 2, Qt::AlignHCenter);
    grid->addWidget(play_, 3, 0, 1, 3, Qt::AlignHCenter);
    grid->addWidget(due_, 4, 0, 1, 3);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    static_cast<QVBoxLayout*>(layout())->addLayout(grid);
    // The message keeps the width of the rest (and of the design, at least),
    // so that the window grows downwards only, by the lines a message needs.
    const QMargins margins = grid->contentsMargins();
    message_->setFixedWidth(std::max(ScaledPx(scale, kClientWidth) - margins.left() - margins.right(),
                                     grid->sizeHint().width() - margins.left() - margins.right()));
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
    auto* box = new QMessageBox(QMessageBox::Warning, Caption(),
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
    auto* box = new QMessageBox(QMessageBox::Information, Caption(),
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

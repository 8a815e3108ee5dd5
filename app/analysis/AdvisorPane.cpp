#include "analysis/AdvisorPane.h"

#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>

#include <vector>

#include "analysis/DecisionAnalyst.h"
#include "state/GameState.h"
#include "text/CoreText.h"
#include "tutor/PlayJudgement.h"
#include "rules/HandTotal.h"
#include "text/CoreText.h"

namespace kelvane {

namespace {

constexpr std::array<char, 5> kLetters = {'H', 'S', 'D', 'P', 'R'};

int IndexOf(char letter)
{
    for (size_t i = 0; i < kLetters.size(); ++i) {
        if (kLetters[i] == letter) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

QString CardName(int value)
{
    return value == 11 ? QStringLiteral("A") : QString::number(value);
}

QString HandText(const TableDecision& d)
{
    QStringList cards;
    std::vector<int> values;
    for (int v : d.hand.cards) {
        cards << CardName(v);
        values.push_back(v);
    }
    const HandTotal total = TotalOfValues(values);
    const QString totalText = total.IsSoft() ? QObject::tr("soft %1").arg(total.soft) : QString::number(total.hard);
    // Whole sentences, so that a translation may order them as its language does.
    if (d.hand.seatHands > 1) {
        return QObject::tr("Player %1, hand %2: %3 (%4) against %5")
            .arg(d.seat)
            .arg(d.handNo)
            .arg(cards.join(QStringLiteral(", ")), totalText, CardName(d.upCard));
    }
    return QObject::tr("Player %1: %2 (%3) against %4")
        .arg(d.seat)
        .arg(cards.join(QStringLiteral(", ")), totalText, CardName(d.upCard));
}

} // namespace

QString ActionName(char letter)
{
    switch (letter) {
    case 'H':
        return QObject::tr("Hit");
    case 'S':
        return QObject::tr("Stand");
    case 'D':
        return QObject::tr("Double");
    case 'P':
        return QObject::tr("Split");
    case 'R':
        return QObject::tr("Surrender");
    default:
        return QObject::tr("none");
    }
}

QString FormatBets(double value)
{
    QString text = QString::number(value, 'f', 3);
    if (value >= 0) {
        text.prepend(QLatin1Char('+'));
    }
    return text;
}

AdvisorPane::AdvisorPane(const DecisionAnalyst& analyst, QWidget* parent)
    : QDockWidget(tr("Advisor"), parent), analyst_(analyst)
{
    setObjectName(QStringLiteral("dockAdvisor"));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);

    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    hand_ = new QLabel(body);
    hand_->setObjectName(QStringLiteral("lblAdvHand"));
    hand_->setWordWrap(true);
    shoe_ = new QLabel(body);
    shoe_->setObjectName(QStringLiteral("lblAdvShoe"));
    column->addWidget(hand_);
    column->addWidget(shoe_);

    auto* grid = new QGridLayout;
    auto* heading = new QLabel(tr("Value in bets"), body);
    grid->addWidget(heading, 0, 0, 1, 2);
    for (size_t i = 0; i < kLetters.size(); ++i) {
        names_[i] = new QLabel(ActionName(kLetters[i]), body);
        values_[i] = new QLabel(body);
        values_[i]->setObjectName(QStringLiteral("lblAdvValue") + QLatin1Char(kLetters[i]));
        values_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        values_[i]->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("+0.000 ")));
        grid->addWidget(names_[i], static_cast<int>(i) + 1, 0);
        grid->addWidget(values_[i], static_cast<int>(i) + 1, 1);
    }
    column->addLayout(grid);

    advice_ = new QLabel(body);
    advice_->setObjectName(QStringLiteral("lblAdvChart"));
    advice_->setWordWrap(true);
    best_ = new QLabel(body);
    best_->setObjectName(QStringLiteral("lblAdvBest"));
    best_->setWordWrap(true);
    lastError_ = new QLabel(body);
    lastError_->setObjectName(QStringLiteral("lblAdvLast"));
    lastError_->setWordWrap(true);
    costs_ = new QLabel(body);
    costs_->setObjectName(QStringLiteral("lblAdvCosts"));
    costs_->setWordWrap(true);
    column->addSpacing(fontMetrics().height() / 2);
    column->addWidget(advice_);
    column->addWidget(best_);
    column->addSpacing(fontMetrics().height() / 2);
    column->addWidget(lastError_);
    column->addWidget(costs_);
    column->addStretch(1);
    body->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Player 3, hand 3: 2, 2, 3, 4 (soft 18)")));
    setWidget(body);

    connect(&analyst_, &DecisionAnalyst::changed, this, &AdvisorPane::Update);
    Update();
}

QLabel* AdvisorPane::valueLabel(char letter) const
{
    const int i = IndexOf(letter);
    return i < 0 ? nullptr : values_[static_cast<size_t>(i)];
}

void AdvisorPane::Update()
{
    const std::optional<TableDecision>& d = analyst_.decision();
    const std::optional<ActionValues>& values = analyst_.values();
    QFont plain = font();
    QFont bold = font();
    bold.setBold(true);

    if (!d) {
        hand_->setText(tr("Waiting for a human player's turn."));
        shoe_->clear();
    } else {
        hand_->setText(HandText(*d));
        shoe_->setText(tr("%1 cards left that you have not seen").arg(d->known.Total()));
    }
    for (size_t i = 0; i < kLetters.size(); ++i) {
        const bool isBest = values && values->best == kLetters[i];
        names_[i]->setFont(isBest ? bold : plain);
        values_[i]->setFont(isBest ? bold : plain);
        if (!values) {
            values_[i]->setText(d && analyst_.computing() ? tr("...") : QString());
            continue;
        }
        const std::optional<double> value = values->Value(kLetters[i]);
        values_[i]->setText(value ? FormatBets(*value) : tr("not allowed"));
    }

    // The counted play: an index play's, named with its rule, or the play
    // table's (a basic surrender entry's included).
    const char chart = analyst_.chartAdvice();
    const std::optional<CountedPlay>& counted = analyst_.countedPlay();
    const GameState& gs = analyst_.state();
    const bool byIndex = counted && counted->source == PlaySource::Deviation && counted->entry >= 0 &&
                         counted->entry < static_cast<int>(gs.deviations.plays.size());
    if (!d || chart == 0) {
        advice_->clear();
    } else if (byIndex) {
        advice_->setText(tr("Index play: %1, as %2")
                             .arg(ActionName(chart),
                                  Translated(IndexRuleText(gs.deviations.plays[counted->entry],
                                                               ComparesRunningCount(gs)))));
    } else {
        advice_->setText(tr("Play table: %1").arg(ActionName(chart)));
    }
    if (!d) {
        best_->clear();
    } else if (!analyst_.error().empty()) {
        best_->setText(Translated(analyst_.error()));
    } else if (!values) {
        best_->setText(tr("Working it out..."));
    } else if (values->best != chart) {
        best_->setText(byIndex ? tr("Best for this shoe: %1 (differs from the index play)").arg(ActionName(values->best))
                               : tr("Best for this shoe: %1 (differs from the play table)").arg(ActionName(values->best)));
    } else {
        best_->setText(tr("Best for this shoe: %1").arg(ActionName(values->best)));
    }

    const ErrorCosts& costs = analyst_.costs();
    if (costs.lastPrice) {
        lastError_->setText(tr("Last error: %1 where %2 was best, cost %3 bets")
                                .arg(ActionName(costs.lastTaken), ActionName(costs.lastBest),
                                     QString::number(*costs.lastPrice, 'f', 3)));
    } else {
        lastError_->setText(tr("Last error: none"));
    }
    costs_->setText(tr("Cost of errors: %1 bets in %n error(s)", nullptr, static_cast<int>(costs.errors))
                        .arg(QString::number(costs.totalBets, 'f', 3)));
}

} // namespace kelvane

#include "progress/MistakesModel.h"

#include <QColor>

#include "progress/ProgressTexts.h"
#include "progress/SituationHand.h"
#include "stats/StatsText.h"
#include "text/CoreText.h"

namespace kelvane {

MistakesModel::MistakesModel(QObject* parent) : QAbstractTableModel(parent) {}

void MistakesModel::SetMistakes(std::vector<MistakeSummary> mistakes)
{
    beginResetModel();
    mistakes_ = std::move(mistakes);
    endResetModel();
}

bool MistakesModel::dealable(int row) const
{
    return row >= 0 && row < rowCount() && SituationDealable(situationAt(row).row);
}

int MistakesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(mistakes_.size());
}

int MistakesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant MistakesModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const MistakeSummary& mistake = mistakes_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case SituationColumn:
            return Translated(SituationText(mistake.situation));
        case WrongColumn:
            return mistake.wrong;
        case PlayedColumn:
            return mistake.total;
        case ShareColumn:
            return QString::fromStdString(PercentText(int64_t{mistake.wrong}, int64_t{mistake.total}));
        default:
            return {};
        }
    case Qt::ToolTipRole: {
        const QString tip = Translated(MistakeText(mistake));
        // %1 the mistake ("hard 12 against 3: 7 of 11 wrong").
        return dealable(index.row()) ? tip : tr("%1 (the playing drill cannot deal this hand as two cards)").arg(tip);
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(index.column() == SituationColumn ? Qt::AlignLeft | Qt::AlignVCenter
                                                                     : Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        if (!dealable(index.row())) {
            return QColor(120, 120, 120);
        }
        return {};
    default:
        return {};
    }
}

QVariant MistakesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Vertical) {
        return section + 1;
    }
    switch (section) {
    case SituationColumn:
        return tr("Situation");
    case WrongColumn:
        return tr("Wrong");
    case PlayedColumn:
        return tr("Played");
    case ShareColumn:
        return tr("Share wrong");
    default:
        return {};
    }
}

} // namespace kelvane

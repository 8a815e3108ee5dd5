#include "strategy/PlayTableModel.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QStringList>

#include "assets/PaletteColours.h"
#include "strategy/PlayTableEdit.h"
#include "state/StrategyTables.h"

namespace kelvane {

namespace {

GridCell CellOf(const QModelIndex& index)
{
    return {index.row() + 1, index.column() + 1};
}

} // namespace

PlayTableModel::PlayTableModel(StrategyTables& tables, QObject* parent) : QAbstractTableModel(parent), tables_(tables)
{
}

int PlayTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kGridRows;
}

int PlayTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kGridColumns;
}

QVariant PlayTableModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const QString letter = QString::fromStdString(PlayCell(tables_, CellOf(index)));
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return letter;
    case Qt::BackgroundRole:
        return ActionColour(letter);
    case Qt::ForegroundRole:
        return Marked(index) ? QColor(192, 0, 0) : QColor(Qt::black);
    case Qt::FontRole:
        if (Marked(index)) {
            // The grid's own font (the desktop's, bold), underlined.
            QFont font = QGuiApplication::font();
            font.setBold(true);
            font.setUnderline(true);
            return font;
        }
        return {};
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case DeviationRole:
        return !DeviationLines(index).isEmpty();
    case Qt::AccessibleDescriptionRole:
        return DeviationLines(index).join(QLatin1Char('\n'));
    case Qt::ToolTipRole: {
        QStringList lines(tr(Marked(index) ? "%1 against %2 (changed by Best Chart)" : "%1 against %2")
                              .arg(QString::fromStdString(PlayRowLabel(index.row() + 1 + kGridRowOffset)),
                                   QString::fromLatin1(UpCardHeading(index.column() + 1).data(),
                                                       static_cast<int>(UpCardHeading(index.column() + 1).size()))));
        lines << DeviationLines(index);
        return lines.join(QLatin1Char('\n'));
    }
    default:
        return {};
    }
}

QVariant PlayTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const int count = orientation == Qt::Horizontal ? kGridColumns : kGridRows;
    if (section < 0 || section >= count) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole: {
        if (orientation == Qt::Horizontal) {
            const std::string_view heading = UpCardHeading(section + 1);
            return QString::fromLatin1(heading.data(), static_cast<int>(heading.size()));
        }
        return QString::fromStdString(PlayRowLabel(section + 1 + kGridRowOffset));
    }
    case Qt::ForegroundRole:
        // The up cards in the blue of the headings; the rows in the header's own text colour.
        return orientation == Qt::Horizontal ? QVariant(HeadingColour(QGuiApplication::palette())) : QVariant();
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    default:
        return {};
    }
}

Qt::ItemFlags PlayTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

void PlayTableModel::WriteBlock(const QModelIndex& corner, const QModelIndex& otherCorner, std::string_view letter)
{
    if (!corner.isValid() || !otherCorner.isValid()) {
        return;
    }
    if (kelvane::WriteBlock(tables_, CellOf(corner), CellOf(otherCorner), letter) == 0) {
        return;
    }
    const QModelIndex topLeft =
        index(std::min(corner.row(), otherCorner.row()), std::min(corner.column(), otherCorner.column()));
    const QModelIndex bottomRight =
        index(std::max(corner.row(), otherCorner.row()), std::max(corner.column(), otherCorner.column()));
    for (int r = topLeft.row(); r <= bottomRight.row(); ++r) {
        for (int c = topLeft.column(); c <= bottomRight.column(); ++c) {
            marks_[r + 1 + kGridRowOffset][c + 1 + kGridColumnOffset] = false;
        }
    }
    emit dataChanged(topLeft, bottomRight,
                     {Qt::DisplayRole, Qt::EditRole, Qt::BackgroundRole, Qt::ToolTipRole, Qt::ForegroundRole,
                      Qt::FontRole});
}

void PlayTableModel::Reload()
{
    beginResetModel();
    marks_ = {};
    endResetModel();
}

void PlayTableModel::SetMarks(const Marks& marks)
{
    marks_ = marks;
    emit dataChanged(index(0, 0), index(kGridRows - 1, kGridColumns - 1),
                     {Qt::ToolTipRole, Qt::ForegroundRole, Qt::FontRole});
}

void PlayTableModel::ShowDeviations(const Deviations* deviations)
{
    deviations_ = deviations;
    DeviationsChanged();
}

void PlayTableModel::DeviationsChanged()
{
    emit dataChanged(index(0, 0), index(kGridRows - 1, kGridColumns - 1),
                     {DeviationRole, Qt::ToolTipRole, Qt::AccessibleDescriptionRole});
}

QString PlayTableModel::ActionName(char action)
{
    switch (action) {
    case 'H':
        return tr("hit");
    case 'S':
        return tr("stand");
    case 'D':
        return tr("double");
    case 'P':
        return tr("split");
    case 'R':
        return tr("surrender");
    default:
        return QString(QLatin1Char(action));
    }
}

QStringList PlayTableModel::DeviationLines(const QModelIndex& index) const
{
    QStringList lines;
    if (deviations_ == nullptr || !index.isValid()) {
        return lines;
    }
    const int row = index.row() + 1 + kGridRowOffset;
    const int up = index.column() + 1 + kGridColumnOffset;
    for (const SurrenderEntry& entry : deviations_->surrenders) {
        if (DeviationRow(entry.kind, entry.hand) == row && entry.upCard == up) {
            lines << tr("Surrenders when surrender is allowed");
        }
    }
    for (const Deviation& play : deviations_->plays) {
        if (DeviationRow(play.kind, play.hand) == row && play.upCard == up) {
            lines << (play.direction == CountDirection::AtOrAbove ? tr("Index play: %1 at a count of %2 or more")
                                                                   : tr("Index play: %1 at a count below %2"))
                         .arg(ActionName(play.action))
                         .arg(play.index);
        }
    }
    return lines;
}

bool PlayTableModel::Marked(const QModelIndex& index) const
{
    if (!index.isValid()) {
        return false;
    }
    return marks_[index.row() + 1 + kGridRowOffset][index.column() + 1 + kGridColumnOffset];
}

QColor PlayTableModel::ActionColour(const QString& letter)
{
    // The colours of printed strategy charts: hit green, stand yellow,
    // double blue, split pink.
    if (letter == QLatin1String("H")) {
        return {152, 216, 140};
    }
    if (letter == QLatin1String("S")) {
        return {247, 227, 106};
    }
    if (letter == QLatin1String("D")) {
        return {127, 182, 235};
    }
    if (letter == QLatin1String("P")) {
        return {232, 156, 214};
    }
    return {200, 200, 200};
}

} // namespace kelvane

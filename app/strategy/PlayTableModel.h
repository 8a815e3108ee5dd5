#pragma once

#include <QAbstractTableModel>

#include <array>
#include <string_view>

#include "state/StrategyTables.h"

namespace kelvane {

// The play table as the strategy editor's grid shows it: 35 rows (play rows
// 5..39, headed "5" ... "21", "A2" ... "A9", "2-2" ... "A-A") by 10 columns
// (dealer up cards 2..10 and the Ace). Each cell shows its letter on the
// colour of its action. The model reads and writes the tables in place.
class PlayTableModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    explicit PlayTableModel(StrategyTables& tables, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Writes letter into every cell of the block between two corners, in
    // either order, and into the play table.
    void WriteBlock(const QModelIndex& corner, const QModelIndex& otherCorner, std::string_view letter);
    // The tables were replaced: shows them afresh, no cell marked.
    void Reload();
    // Marks play-table cells (marks[row][up card]) as changed by the best
    // chart: red letters, underlined. A cell written by hand loses its mark.
    using Marks = std::array<std::array<bool, 12>, kLastPlayRow + 1>;
    void SetMarks(const Marks& marks);
    bool Marked(const QModelIndex& index) const;

    // The colour of an action's cells: hit, stand, double and split each
    // have their own, anything else is grey.
    static QColor ActionColour(const QString& letter);

  private:
    StrategyTables& tables_;
    Marks marks_{};
};

} // namespace kelvane

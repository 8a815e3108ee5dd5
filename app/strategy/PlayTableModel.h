#pragma once

#include <QAbstractTableModel>

#include <array>
#include <string_view>

#include "state/Deviations.h"
#include "state/StrategyTables.h"

namespace kelvane {

// The play table as the strategy editor's grid shows it: 35 rows (play rows
// 5..39, headed "5" ... "21", "A2" ... "A9", "2-2" ... "A-A") by 10 columns
// (dealer up cards 2..10 and the Ace). Each cell shows its letter on the
// colour of its action. The model reads and writes the tables in place. A
// cell with an index play or a surrender entry of the deviations shown
// carries a mark (DeviationRole), and its tooltip says them.
class PlayTableModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    // True for a cell some deviation names.
    static constexpr int DeviationRole = Qt::UserRole + 1;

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
    // The deviations whose cells are marked; null or empty: none. They are
    // read in place: call DeviationsChanged after changing them.
    void ShowDeviations(const Deviations* deviations);
    void DeviationsChanged();
    // What the deviations say of a cell, one line each; empty: nothing.
    QStringList DeviationLines(const QModelIndex& index) const;

    // The colour of an action's cells: hit, stand, double and split each
    // have their own, anything else is grey.
    static QColor ActionColour(const QString& letter);
    // An action's name in a sentence: "hit", "stand", "double", "split",
    // "surrender".
    static QString ActionName(char action);

  private:
    StrategyTables& tables_;
    Marks marks_{};
    const Deviations* deviations_ = nullptr;
};

} // namespace kelvane

#pragma once

#include <QAbstractTableModel>

#include <vector>

#include "progress/ProgressRecords.h"

namespace kelvane {

// The situations played wrong most often, one a row: the situation, how often
// it was wrong, how often it was played and the share wrong. A situation
// that cannot be dealt as two cards is greyed and says so in its tip.
class MistakesModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    enum Column { SituationColumn, WrongColumn, PlayedColumn, ShareColumn, Columns };

    explicit MistakesModel(QObject* parent = nullptr);

    void SetMistakes(std::vector<MistakeSummary> mistakes);
    const std::vector<MistakeSummary>& mistakes() const { return mistakes_; }
    // The situation of a row; the row must exist.
    Situation situationAt(int row) const { return mistakes_.at(static_cast<std::size_t>(row)).situation; }
    // Whether the playing drill can deal the row's situation.
    bool dealable(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  private:
    std::vector<MistakeSummary> mistakes_;
};

} // namespace kelvane

#pragma once

#include <QAccessibleWidget>

#include <vector>

#include "table/TableDescription.h"

namespace kelvane {

class TableView;

// What a screen reader sees of the painted table: the table itself, with one
// child for each region DescribeTable names (the dealer, each seat, the
// result, the count and messages), followed by the table's child widgets
// (the action bar).
class TableViewAccessible : public QAccessibleWidget {
public:
    explicit TableViewAccessible(TableView* view);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // The regions as the table shows them now.
    std::vector<TableRegion> Regions() const;
    TableView* view() const;

private:
    QAccessibleInterface* RegionChild(int index) const;
};

// Installs the factory that gives every TableView its interface; called once.
void InstallTableAccessibility();

// Deletes the regions' interfaces; called when the view goes.
void ReleaseTableAccessibility(TableView* view);

// Tells assistive technology which regions changed since `before`.
void AnnounceTableChanges(TableView* view, const std::vector<TableRegion>& before,
                          const std::vector<TableRegion>& after);

} // namespace kelvane

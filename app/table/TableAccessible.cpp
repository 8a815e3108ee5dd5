#include "table/TableAccessible.h"

#include <QAccessible>
#include <QPointer>
#include <QWindow>

#include "table/TableView.h"
#include "text/CoreText.h"

namespace kelvane {

namespace {

// One region of the table: static text whose name is the region's and whose
// description (and value) is what lies there now. It holds no copy: every
// question is answered from the table as it is painted.
class TableRegionAccessible : public QAccessibleInterface {
public:
    TableRegionAccessible(TableView* view, int index) : view_(view), index_(index) {}

    bool isValid() const override { return view_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ != nullptr ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override
    {
        const TableRegion region = Region();
        switch (t) {
        case QAccessible::Name:
            return Translated(region.name);
        case QAccessible::Description:
        case QAccessible::Value:
            return TranslatedSentences(region.description);
        default:
            return {};
        }
    }

    QRect rect() const override
    {
        if (view_ == nullptr) {
            return {};
        }
        const Rect r = Region().rect;
        const QRect local = view_->WidgetRect(QRectF(r.x, r.y, r.w, r.h));
        return QRect(view_->mapToGlobal(local.topLeft()), local.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = view_ == nullptr || !view_->isVisible();
        return s;
    }

private:
    TableRegion Region() const
    {
        auto* table = static_cast<TableViewAccessible*>(QAccessible::queryAccessibleInterface(view_));
        const std::vector<TableRegion> regions = table->Regions();
        return index_ < static_cast<int>(regions.size()) ? regions[index_] : TableRegion{};
    }

    QPointer<TableView> view_;
    int index_;
};

int RegionCount() { return static_cast<int>(DescribeTable(TableScreen{}, false).size()); }

QAccessibleInterface* TableFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("kelvane::TableView") && object != nullptr && object->isWidgetType()) {
        return new TableViewAccessible(static_cast<TableView*>(object));
    }
    return nullptr;
}

} // namespace

TableViewAccessible::TableViewAccessible(TableView* view) : QAccessibleWidget(view, QAccessible::Client) {}

TableView* TableViewAccessible::view() const { return static_cast<TableView*>(widget()); }

std::vector<TableRegion> TableViewAccessible::Regions() const
{
    const TableView* table = view();
    return DescribeTable(table->isVisible() ? table->paintedScreen() : table->screen(), table->showCount());
}

int TableViewAccessible::childCount() const { return RegionCount() + QAccessibleWidget::childCount(); }

QAccessibleInterface* TableViewAccessible::RegionChild(int index) const
{
    // The regions' interfaces live as long as the view; their ids are kept
    // on the view so that every question about a region gets the same one.
    QVariant ids = view()->property("kelvaneRegionIds");
    QList<QVariant> list = ids.toList();
    if (list.isEmpty()) {
        for (int i = 0; i < RegionCount(); ++i) {
            auto* region = new TableRegionAccessible(view(), i);
            list << QVariant::fromValue(QAccessible::registerAccessibleInterface(region));
        }
        view()->setProperty("kelvaneRegionIds", list);
    }
    return QAccessible::accessibleInterface(list.at(index).value<QAccessible::Id>());
}

QAccessibleInterface* TableViewAccessible::child(int index) const
{
    if (index < 0) {
        return nullptr;
    }
    if (index < RegionCount()) {
        return RegionChild(index);
    }
    return QAccessibleWidget::child(index - RegionCount());
}

int TableViewAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (int i = 0; i < RegionCount(); ++i) {
        if (RegionChild(i) == child) {
            return i;
        }
    }
    const int widgetIndex = QAccessibleWidget::indexOfChild(child);
    return widgetIndex < 0 ? -1 : widgetIndex + RegionCount();
}

QAccessibleInterface* TableViewAccessible::childAt(int x, int y) const
{
    // Widgets lie above the painted regions; the regions from the most
    // specific (a seat) to the whole table.
    if (QAccessibleInterface* widgetChild = QAccessibleWidget::childAt(x, y)) {
        return widgetChild;
    }
    for (int i = 0; i < RegionCount(); ++i) {
        QAccessibleInterface* region = RegionChild(i);
        if (region->rect().contains(x, y)) {
            return region;
        }
    }
    return nullptr;
}

void InstallTableAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(TableFactory);
        return true;
    }();
    (void)installed;
}

void ReleaseTableAccessibility(TableView* view)
{
    for (const QVariant& id : view->property("kelvaneRegionIds").toList()) {
        QAccessible::deleteAccessibleInterface(id.value<QAccessible::Id>());
    }
    view->setProperty("kelvaneRegionIds", QVariant());
}

void AnnounceTableChanges(TableView* view, const std::vector<TableRegion>& before,
                          const std::vector<TableRegion>& after)
{
    if (!QAccessible::isActive()) {
        return;
    }
    auto* table = static_cast<TableViewAccessible*>(QAccessible::queryAccessibleInterface(view));
    for (size_t i = 0; i < after.size(); ++i) {
        if (i >= before.size() || before[i].description != after[i].description) {
            QAccessibleInterface* region = table->child(static_cast<int>(i));
            QAccessibleEvent changed(region, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&changed);
            QAccessibleValueChangeEvent value(region, TranslatedSentences(after[i].description));
            QAccessible::updateAccessibility(&value);
        }
    }
}

} // namespace kelvane

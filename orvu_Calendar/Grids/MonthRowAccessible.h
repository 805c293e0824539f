#pragma once

#include <QtWidgets/QAccessibleWidget>

namespace orvu {

class MonthWeekRowView;

// What assistive technology sees of a month week row: a group whose
// children are the row's accessibility elements in scene order, each a
// button with its label and rectangle whose press is one click on its
// target. A child interface lives as long as its element, so an element
// kept across rebuilds keeps its interface. Main thread only.
class MonthRowAccessible : public QAccessibleWidget {
public:
    explicit MonthRowAccessible(MonthWeekRowView* row);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // Makes Qt use this interface for every MonthWeekRowView; once per process.
    static void install();

private:
    MonthWeekRowView* row() const;
};

}  // namespace orvu

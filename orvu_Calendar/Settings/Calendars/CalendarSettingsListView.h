#pragma once

#include <QtWidgets/QTreeView>
#include <array>

#include "orvu_Calendar/Settings/Calendars/CalendarSettingsListModel.h"

namespace orvu {

// The calendar list of the calendars pane over a CalendarSettingsListModel
// (usually through its filter): every account row open, drawn as a header of
// upper-case texts (the account's name, then the four column titles, each
// centred in its column), and one row per calendar: a 9-point dot of its
// colour, its name cut at the end, and four switches without visible labels,
// each centred in its column. A click on a switch (or Space on the current
// one) hands the other state to the model; a disabled switch still shows its
// value. The view does not scroll: it is as tall as its rows, for the
// settings form to scroll. Main thread only.
class CalendarSettingsListView : public QTreeView {
    Q_OBJECT
public:
    using Column = CalendarsSettingsModel::Column;

    // The switch columns' widths, in column order, and the space before each.
    static constexpr std::array<int, 4> kColumnWidths{72, 52, 62, 44};
    static constexpr int kSpacing = 12;
    static constexpr int kGroupRowHeight = 44;
    static constexpr int kCalendarRowHeight = 26;
    static constexpr int kDotSize = 9;

    explicit CalendarSettingsListView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Where the switch of `index` (a cell of a switch column) is drawn, in
    // the viewport's coordinates.
    QRect switchRect(const QModelIndex& index) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rowsChanged();
    void layOutColumns();
    int contentHeight() const;
};

}  // namespace orvu

#pragma once

#include <QtCore/QAbstractItemModel>
#include <memory>
#include <vector>

#include "orvu_Calendar/Settings/Calendars/CalendarsSettingsModel.h"

namespace orvu {

class Calendar;

// The calendar list of the calendars pane as a tree: one top-level row per
// account group (CalendarsSettingsModel::accountGroups, unfiltered), under
// it one row per calendar. Column 0 is the name (a group's display name, a
// calendar's name with its colour as decoration and its name as tooltip);
// columns 1 to 4 are the "Use in Orvu", "Agenda", "Menu Bar" and
// "Alerts" switches: a group row holds their titles, a calendar row their
// check states, the help of each switch as tooltip and its accessible label.
// Setting a check state hands the change to the source model; a switch the
// source keeps fixed is not enabled. The rows follow every change of the
// source. Main thread only.
class CalendarSettingsListModel : public QAbstractItemModel {
    Q_OBJECT
public:
    using Column = CalendarsSettingsModel::Column;

    enum Role {
        CalendarIDRole = Qt::UserRole + 1,  // a calendar row's record id
        AccountEmailRole,                   // the group's, or the calendar's account
        IsGroupRole,                        // true on an account row
    };
    static constexpr int kColumnCount = 5;
    static int columnOf(Column column) { return static_cast<int>(column) + 1; }
    static QString columnTitle(Column column);

    explicit CalendarSettingsListModel(CalendarsSettingsModel& source, QObject* parent = nullptr);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The calendar of a calendar row; null for an account row.
    std::shared_ptr<Calendar> calendar(const QModelIndex& index) const;
    // The cell of a calendar's switch (or, for no column, its name); invalid
    // when the calendar is not listed.
    QModelIndex indexOf(const QString& calendarID, std::optional<Column> column = std::nullopt) const;

private:
    void rebuild();
    void calendarChanged(const QString& calendarID);
    void preferenceChanged(const QString& key);

    CalendarsSettingsModel& m_source;
    std::vector<CalendarsSettingsModel::AccountGroup> m_groups;
};

}  // namespace orvu

/*
 * Presents the settings source as a two-level tree: account groups on top, their calendars below,
 * with a name column followed by four switch columns. The groups are kept in m_groups, and an
 * index holds only positions in it, so a changed list needs a full model reset. Edits go through
 * setData() to the source, whose signals come back here and become dataChanged. Views thus learn
 * of a change the same way whether it began here or elsewhere.
 */
#include "orvu_Calendar/Settings/Calendars/CalendarSettingsListModel.h"

#include <QtGui/QColor>

#include "OrvuCore/Preferences/StoredIDSet.h"
#include "OrvuCore/Store/Calendar.h"

namespace orvu {

namespace {

using Column = CalendarsSettingsModel::Column;
// Model column n shows entry n - 1, so the order here is the order on screen. columnOf() has to
// agree with it.
constexpr Column kColumns[] = {Column::use, Column::agenda, Column::menuBar, Column::alerts};

// A group row carries 0, a calendar row its group's row plus one.
constexpr quintptr kGroupRow = 0;

// Column 1 gives use and column 4 gives alerts; column 0, the name, gives nothing, as does the -1
// of an invalid index.
std::optional<Column> switchColumn(int column) {
    if (column < 1 || column > 4) return std::nullopt;
    return kColumns[column - 1];
}

QString accessibleLabel(Column column, const QString& name) {
    switch (column) {
        case Column::use:
            return CalendarSettingsListModel::tr("Sync %1 in Orvu").arg(name);
        case Column::agenda:
            return CalendarSettingsListModel::tr("Show %1 in the agenda").arg(name);
        case Column::menuBar:
            return CalendarSettingsListModel::tr("Show %1 in the tray").arg(name);
        case Column::alerts:
            return CalendarSettingsListModel::tr("Allow alerts for %1").arg(name);
    }
    return name;
}

// Explains a switch, or why it can't be changed. The use switch has no help, since it is the one
// the others depend on.
QString helpText(Column column, bool enabled) {
    if (column == Column::use) return QString();
    if (!enabled) return CalendarSettingsListModel::tr("Turn on Sync in Orvu to change this setting.");
    switch (column) {
        case Column::agenda:
            return CalendarSettingsListModel::tr("Show events from this calendar in the sidebar agenda.");
        case Column::menuBar:
            return CalendarSettingsListModel::tr("Show events from this calendar in the tray.");
        case Column::alerts:
            return CalendarSettingsListModel::tr("Allow event alerts from this calendar.");
        case Column::use:
            break;
    }
    return QString();
}

}  // namespace

QString CalendarSettingsListModel::columnTitle(Column column) {
    switch (column) {
        case Column::use:
            return tr("Use in Orvu");
        case Column::agenda:
            return tr("Agenda");
        case Column::menuBar:
            return tr("Tray");
        case Column::alerts:
            return tr("Alerts");
    }
    return QString();
}

// Keeps a reference to the source, which must outlive the model. The first groups are taken
// without a reset because no view can be attached yet.
CalendarSettingsListModel::CalendarSettingsListModel(CalendarsSettingsModel& source, QObject* parent)
    : QAbstractItemModel(parent), m_source(source) {
    connect(&m_source, &CalendarsSettingsModel::calendarsChanged, this, &CalendarSettingsListModel::rebuild);
    connect(&m_source, &CalendarsSettingsModel::calendarChanged, this,
            &CalendarSettingsListModel::calendarChanged);
    connect(&m_source, &CalendarsSettingsModel::preferenceChanged, this,
            &CalendarSettingsListModel::preferenceChanged);
    m_groups = m_source.accountGroups();
}

// Existing indexes point into the old groups, so the swap has to happen between the begin and end
// calls, which make views and proxies drop them.
void CalendarSettingsListModel::rebuild() {
    beginResetModel();
    m_groups = m_source.accountGroups();
    endResetModel();
}

// Reports the whole row, because turning off use also changes whether the other switches are
// enabled and what their tooltips say. An unknown ID is ignored.
void CalendarSettingsListModel::calendarChanged(const QString& calendarID) {
    const QModelIndex first = indexOf(calendarID);
    if (first.isValid()) Q_EMIT dataChanged(first, first.siblingAtColumn(kColumnCount - 1));
}

// Only the agenda setting lies behind a shared key handled here. dataChanged needs both corners
// under one parent, so each group gets its own signal; a group without calendars gives last = -1
// and is passed over.
void CalendarSettingsListModel::preferenceChanged(const QString& key) {
    if (key != QLatin1String(AgendaCalendarVisibility::storageKey)) return;
    const int agenda = columnOf(Column::agenda);
    for (int group = 0; group < int(m_groups.size()); ++group) {
        const QModelIndex parent = index(group, 0);
        const int last = int(m_groups[size_t(group)].calendars.size()) - 1;
        if (last >= 0) Q_EMIT dataChanged(index(0, agenda, parent), index(last, agenda, parent));
    }
}

// The internal ID tells the levels apart. The third calendar of the second group gets row 2 and ID
// 2, while the group itself has row 1 and ID 0. Calendars have no children, so a calendar as
// parent gives an invalid index.
QModelIndex CalendarSettingsListModel::index(int row, int column, const QModelIndex& parent) const {
    if (row < 0 || column < 0 || column >= kColumnCount) return {};
    if (!parent.isValid())
        return row < int(m_groups.size()) ? createIndex(row, column, kGroupRow) : QModelIndex();
    if (parent.internalId() != kGroupRow) return {};
    const auto& calendars = m_groups[size_t(parent.row())].calendars;
    return row < int(calendars.size()) ? createIndex(row, column, quintptr(parent.row()) + 1) : QModelIndex();
}

// Undoes the plus one: ID 2 leads back to group row 1. The parent is always in column 0, the only
// column for which rowCount() reports children.
QModelIndex CalendarSettingsListModel::parent(const QModelIndex& child) const {
    if (!child.isValid() || child.internalId() == kGroupRow) return {};
    return createIndex(int(child.internalId() - 1), 0, kGroupRow);
}

int CalendarSettingsListModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid()) return int(m_groups.size());
    if (parent.internalId() != kGroupRow || parent.column() != 0) return 0;
    return int(m_groups[size_t(parent.row())].calendars.size());
}

int CalendarSettingsListModel::columnCount(const QModelIndex&) const {
    return kColumnCount;
}

// Gives null for group rows and invalid indexes, which lets callers use one null check for both.
std::shared_ptr<Calendar> CalendarSettingsListModel::calendar(const QModelIndex& index) const {
    if (!index.isValid() || index.internalId() == kGroupRow) return nullptr;
    const auto& calendars = m_groups[size_t(index.internalId() - 1)].calendars;
    return index.row() < int(calendars.size()) ? calendars[size_t(index.row())] : nullptr;
}

// Searches the groups in order and returns the first match. Without a column the index is for the
// name cell.
QModelIndex CalendarSettingsListModel::indexOf(const QString& calendarID,
                                               std::optional<Column> column) const {
    for (size_t group = 0; group < m_groups.size(); ++group) {
        const auto& calendars = m_groups[group].calendars;
        for (size_t row = 0; row < calendars.size(); ++row)
            if (calendars[row]->id() == calendarID)
                return createIndex(int(row), column ? columnOf(*column) : 0, quintptr(group) + 1);
    }
    return {};
}

// Group rows are answered first, then the roles that are the same in every cell of a calendar row,
// then the name cell, and last the switches.
QVariant CalendarSettingsListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const std::optional<Column> column = switchColumn(index.column());
    if (index.internalId() == kGroupRow) {
        const auto& group = m_groups[size_t(index.row())];
        switch (role) {
            case Qt::DisplayRole:
                // A group row doubles as the header of its calendars: its first cell has the
                // account name, the others the switch titles.
                return column ? columnTitle(*column) : group.displayName;
            case Qt::AccessibleTextRole: {
                // Every cell of a group row reads out the whole row, for example “Work, Use in
                // Orvu, Agenda, Tray, Alerts”.
                QStringList parts{group.displayName};
                for (const Column each : kColumns) parts.append(columnTitle(each));
                return parts.join(QStringLiteral(", "));
            }
            case AccountEmailRole:
                return group.email;
            case IsGroupRole:
                return true;
            default:
                return {};
        }
    }
    const std::shared_ptr<Calendar> shown = calendar(index);
    if (!shown) return {};
    switch (role) {
        case CalendarIDRole:
            return shown->id();
        case AccountEmailRole:
            return shown->accountEmail();
        case IsGroupRole:
            return false;
        default:
            break;
    }
    if (!column) {
        switch (role) {
            case Qt::DisplayRole:
            case Qt::ToolTipRole:
            case Qt::AccessibleTextRole:
                return shown->name();
            case Qt::DecorationRole:
                return shown->color();
            default:
                return {};
        }
    }
    switch (role) {
        case Qt::CheckStateRole:
            return m_source.flag(*column, *shown) ? Qt::Checked : Qt::Unchecked;
        case Qt::ToolTipRole: {
            const QString help = helpText(*column, CalendarsSettingsModel::isFlagEnabled(*column, *shown));
            // An empty help text becomes an invalid QVariant, which a view takes as no tooltip.
            return help.isEmpty() ? QVariant() : QVariant(help);
        }
        case Qt::AccessibleTextRole:
            return accessibleLabel(*column, shown->name());
        default:
            return {};
    }
}

// Refuses all but check state changes on a calendar's switches. No dataChanged is emitted here;
// that is left to the slots connected to the source.
bool CalendarSettingsListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const std::optional<Column> column = switchColumn(index.column());
    if (role != Qt::CheckStateRole || !column) return false;
    const std::shared_ptr<Calendar> changed = calendar(index);
    if (!changed) return false;
    // The source announces what it wrote, and what it did not (a failed save).
    return m_source.setFlag(*column, value.value<Qt::CheckState>() == Qt::Checked, changed);
}

// A switch that doesn't apply stays checkable but loses the enabled flag, so it still shows its
// state and can't be toggled. Name and group cells are enabled but not selectable.
Qt::ItemFlags CalendarSettingsListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    const std::optional<Column> column = switchColumn(index.column());
    const std::shared_ptr<Calendar> shown = calendar(index);
    if (!column || !shown) return Qt::ItemIsEnabled;
    Qt::ItemFlags flags = Qt::ItemIsUserCheckable;
    if (CalendarsSettingsModel::isFlagEnabled(*column, *shown)) flags |= Qt::ItemIsEnabled;
    return flags;
}

}  // namespace orvu

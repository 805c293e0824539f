/*
 * Filters the two-level calendar list by the typed text. Calendar rows are tested one by one, and
 * Qt's recursive filtering keeps an account row whenever a calendar under it passes.
 */
#include "orvu_Calendar/Settings/Calendars/CalendarSettingsFilterModel.h"

#include "OrvuCore/Store/Calendar.h"
#include "orvu_Calendar/Settings/Calendars/CalendarSettingsListModel.h"

namespace orvu {

CalendarSettingsFilterModel::CalendarSettingsFilterModel(QObject* parent) : QSortFilterProxyModel(parent) {
    setRecursiveFilteringEnabled(true);
}

// The text is stored before the filter is invalidated, because Qt then calls filterAcceptsRow(),
// which reads it.
void CalendarSettingsFilterModel::setFilterText(const QString& text) {
    if (text == m_filter) return;
    m_filter = text;
    invalidateRowsFilter();
}

bool CalendarSettingsFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    // An account row stands by its calendars alone (recursive filtering).
    if (!sourceParent.isValid()) return m_filter.isEmpty();
    // With another kind of source model the cast gives null, and its child rows are rejected.
    const auto* list = qobject_cast<const CalendarSettingsListModel*>(sourceModel());
    const std::shared_ptr<Calendar> calendar =
        list ? list->calendar(list->index(sourceRow, 0, sourceParent)) : nullptr;
    return calendar && CalendarsSettingsModel::matchesFilter(*calendar, m_filter);
}

}  // namespace orvu

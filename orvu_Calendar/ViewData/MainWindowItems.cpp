/*
 * Converts the window's view and sidebar modes to and from text, and builds the items that open
 * the block sheet and the event editor. Each item draws its id at construction and shares
 * ownership of its event, which therefore lives at least as long as the item.
 */
#include "orvu_Calendar/ViewData/MainWindowItems.h"

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"

namespace orvu {

QString CalendarViewModes::rawValue(CalendarViewMode mode) {
    switch (mode) {
        case CalendarViewMode::day:
            return QStringLiteral("Day");
        case CalendarViewMode::week:
            return QStringLiteral("Week");
        case CalendarViewMode::month:
            return QStringLiteral("Month");
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return QStringLiteral("Week");
}

std::optional<CalendarViewMode> CalendarViewModes::fromRawValue(const QString& raw) {
    // Searches through rawValue(), so both directions share one table of texts.
    for (const CalendarViewMode mode : allCases) {
        if (rawValue(mode) == raw) return mode;
    }
    return std::nullopt;
}

size_t qHash(CalendarViewMode mode, size_t seed) noexcept {
    return ::qHash(CalendarViewModes::rawValue(mode), seed);
}

QString LeftSidebarModes::rawValue(LeftSidebarMode mode) {
    return mode == LeftSidebarMode::invitations ? QStringLiteral("invitations") : QStringLiteral("calendars");
}

LeftSidebarMode LeftSidebarModes::fromStored(const std::optional<QString>& stored) {
    // An empty optional compares unequal to any string, so it needs no separate test.
    return stored == QStringLiteral("invitations") ? LeftSidebarMode::invitations
                                                   : LeftSidebarMode::calendars;
}

BlockSheetItem::BlockSheetItem(std::shared_ptr<Event> event, std::shared_ptr<Calendar> targetCalendar,
                               QString sourceCalendarName)
    : m_id(QUuid::createUuid()),
      m_event(std::move(event)),
      m_targetCalendar(std::move(targetCalendar)),
      m_sourceCalendarName(std::move(sourceCalendarName)) {}

// The first match in `calendars` wins, and null entries are skipped.
QString BlockSheetItem::sourceCalendarNameFor(const Event& event,
                                              const std::vector<std::shared_ptr<Calendar>>& calendars) {
    const QString calendarID = event.calendarID();
    for (const auto& calendar : calendars) {
        if (calendar && calendar->googleID() == calendarID) return calendar->name();
    }
    return QStringLiteral("Calendar");
}

// `event` may be null, which stands for a new event; nothing here dereferences it.
EventEditorItem::EventEditorItem(std::shared_ptr<Event> event, Date defaultDate,
                                 std::optional<Date> defaultEndDate, bool defaultIsAllDay,
                                 EventEditorEventType initialEventType, QString initialTitle)
    : defaultIsAllDay(defaultIsAllDay),
      initialEventType(initialEventType),
      initialTitle(std::move(initialTitle)),
      m_id(QUuid::createUuid()),
      m_event(std::move(event)),
      m_defaultDate(defaultDate),
      m_defaultEndDate(defaultEndDate) {}

}  // namespace orvu

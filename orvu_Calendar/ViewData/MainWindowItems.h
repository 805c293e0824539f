#pragma once

#include <QtCore/QHashFunctions>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <array>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "OrvuCore/Store/RecurrentScope.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuUI/Editor/EventEditorEventType.h"

namespace orvu {

class Calendar;
class Event;

// The calendar view of the main window. The raw value ("Day", "Week",
// "Month") is also the stored form under the preference "calendarViewMode".
enum class CalendarViewMode { day, week, month };

// Raw values of CalendarViewMode. Pure; any thread.
struct CalendarViewModes {
    static constexpr std::array<CalendarViewMode, 3> allCases = {
        CalendarViewMode::day, CalendarViewMode::week, CalendarViewMode::month};

    static QString rawValue(CalendarViewMode mode);
    // Exactly one of the three raw values (letter case and blanks count); else none.
    static std::optional<CalendarViewMode> fromRawValue(const QString& raw);
};

// Hashes like the raw value.
size_t qHash(CalendarViewMode mode, size_t seed = 0) noexcept;

// What the left sidebar shows. Stored under "mainWindowSidebarMode" as
// "calendars" or "invitations".
enum class LeftSidebarMode { calendars, invitations };

struct LeftSidebarModes {
    static QString rawValue(LeftSidebarMode mode);
    // "invitations" gives invitations; any other text, or none, gives calendars.
    static LeftSidebarMode fromStored(const std::optional<QString>& stored);
};

// The confirmation the main window waits for. Each case carries what the
// action needs to finish once the user has answered; events are held by
// reference. The cases have no equality: storing one always counts as a new
// question.
namespace PendingOp {

struct None {};

// Which occurrences of a recurring event move to another day.
struct MoveAskScope {
    std::shared_ptr<Event> event;
    Date toDay;
};

// Whether to notify the guests of a move to another day, scope already chosen.
struct MoveAskNotify {
    std::shared_ptr<Event> event;
    Date toDay;
    RecurrentScope scope = RecurrentScope::thisEvent;
};

// Whether to notify the guests of a change of time. The event already carries
// its new times; oldStart and oldEnd are its times before the change.
struct MoveInTimeAskNotify {
    std::shared_ptr<Event> event;
    Date oldStart;
    Date oldEnd;
};

// Which occurrences of a recurring event take the new time.
struct MoveInTimeAskScope {
    std::shared_ptr<Event> event;
    Date oldStart;
    Date oldEnd;
};

// Whether to notify the guests of a time change of a recurring event, scope chosen.
struct MoveInTimeAskNotifyScoped {
    std::shared_ptr<Event> event;
    Date oldStart;
    Date oldEnd;
    RecurrentScope scope = RecurrentScope::thisEvent;
};

// Which occurrences of a recurring event to delete.
struct DeleteAskScope {
    std::shared_ptr<Event> event;
};

// Whether to notify the guests of a deletion, scope already chosen.
struct DeleteAskNotify {
    std::shared_ptr<Event> event;
    RecurrentScope scope = RecurrentScope::thisEvent;
};

}  // namespace PendingOp

// Default-constructed: no confirmation pending.
using PendingOperation =
    std::variant<PendingOp::None, PendingOp::MoveAskScope, PendingOp::MoveAskNotify,
                 PendingOp::MoveInTimeAskNotify, PendingOp::MoveInTimeAskScope,
                 PendingOp::MoveInTimeAskNotifyScoped, PendingOp::DeleteAskScope, PendingOp::DeleteAskNotify>;

// The question a PendingOperation asks, numbered as its alternatives.
enum class PendingOperationKind {
    none,
    moveAskScope,
    moveAskNotify,
    moveInTimeAskNotify,
    moveInTimeAskScope,
    moveInTimeAskNotifyScoped,
    deleteAskScope,
    deleteAskNotify,
};

namespace detail {
template <PendingOperationKind kind, typename Case>
constexpr bool pendingKindNames =
    std::is_same_v<std::variant_alternative_t<size_t(kind), PendingOperation>, Case>;
}  // namespace detail
static_assert(
    detail::pendingKindNames<PendingOperationKind::none, PendingOp::None> &&
    detail::pendingKindNames<PendingOperationKind::moveAskScope, PendingOp::MoveAskScope> &&
    detail::pendingKindNames<PendingOperationKind::moveAskNotify, PendingOp::MoveAskNotify> &&
    detail::pendingKindNames<PendingOperationKind::moveInTimeAskNotify, PendingOp::MoveInTimeAskNotify> &&
    detail::pendingKindNames<PendingOperationKind::moveInTimeAskScope, PendingOp::MoveInTimeAskScope> &&
    detail::pendingKindNames<PendingOperationKind::moveInTimeAskNotifyScoped,
                             PendingOp::MoveInTimeAskNotifyScoped> &&
    detail::pendingKindNames<PendingOperationKind::deleteAskScope, PendingOp::DeleteAskScope> &&
    detail::pendingKindNames<PendingOperationKind::deleteAskNotify, PendingOp::DeleteAskNotify>);

inline PendingOperationKind kindOf(const PendingOperation& operation) {
    return PendingOperationKind(operation.index());
}

inline bool isNone(const PendingOperation& operation) {
    return std::holds_alternative<PendingOp::None>(operation);
}

// Opens the sheet that blocks an event's time on another calendar. Every item
// created is a new presentation (a fresh id), even for the same event.
class BlockSheetItem {
public:
    BlockSheetItem(std::shared_ptr<Event> event, std::shared_ptr<Calendar> targetCalendar,
                   QString sourceCalendarName);

    // The name of the loaded calendar whose googleID is the event's
    // calendarID, or "Calendar" when none matches.
    static QString sourceCalendarNameFor(const Event& event,
                                         const std::vector<std::shared_ptr<Calendar>>& calendars);

    const QUuid& id() const { return m_id; }
    const std::shared_ptr<Event>& event() const { return m_event; }
    const std::shared_ptr<Calendar>& targetCalendar() const { return m_targetCalendar; }
    const QString& sourceCalendarName() const { return m_sourceCalendarName; }

private:
    QUuid m_id;
    std::shared_ptr<Event> m_event;
    std::shared_ptr<Calendar> m_targetCalendar;
    QString m_sourceCalendarName;
};

// Opens the event editor: on `event`, or on a new event (no event) starting
// at `defaultDate`. Every item created has a fresh id. The kind, title and
// all-day flag are what the editor opens with and may be changed before it
// is presented; the rest is fixed.
//
//   EventEditorItem(event, event->startDate(), std::nullopt, false, EventEditorEventType::event, {});
class EventEditorItem {
public:
    EventEditorItem(std::shared_ptr<Event> event, Date defaultDate, std::optional<Date> defaultEndDate,
                    bool defaultIsAllDay, EventEditorEventType initialEventType, QString initialTitle);

    const QUuid& id() const { return m_id; }
    const std::shared_ptr<Event>& event() const { return m_event; }
    Date defaultDate() const { return m_defaultDate; }
    const std::optional<Date>& defaultEndDate() const { return m_defaultEndDate; }

    bool defaultIsAllDay = false;
    EventEditorEventType initialEventType = EventEditorEventType::event;
    QString initialTitle;

private:
    QUuid m_id;
    std::shared_ptr<Event> m_event;
    Date m_defaultDate;
    std::optional<Date> m_defaultEndDate;
};

}  // namespace orvu

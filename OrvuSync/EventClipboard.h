#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <memory>
#include <optional>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

class Event;
class GregorianCalendar;

// Holds at most one copied or cut calendar event for paste inside the
// application. It keeps a value snapshot, not the stored record, so a paste
// still works after the source changed or disappeared. In memory only:
// nothing reaches the desktop clipboard and nothing survives a restart.
//
// Main thread only: the application makes one and hands it to the menus and
// the main window, which follow copiedEventChanged / isCutChanged to offer
// Paste.
//
//   if (clipboard.cut(event)) ...
//   // the main window's paste:
//   auto pasted = EventClipboard::makePastedEvent(*clipboard.copiedEvent(), target,
//                                                 EventClipboard::PasteTimeOfDay::keepHeld, calendar, now);
//   repository.createEvent(pasted);
//   if (auto source = clipboard.cutSourceEventID(); source && stored(*source)) {
//       repository.deleteEvent(...);  // guests get no cancellation
//       clipboard.finishMove();
//   }
class EventClipboard : public QObject {
    Q_OBJECT
public:
    // The held event's values, taken from a stored event.
    struct EventSnapshot {
        QString title;
        QString calendarID;  // Google calendar id
        Date startDate;
        double duration = 0;  // seconds, end minus start
        bool isAllDay = false;
        std::optional<QString> location;
        std::optional<QString> eventDescription;
        std::optional<QString> attendeesJSON;
        std::optional<QString> needsActionAttendeeEmailsJSON;
        std::optional<QString> conferenceLink;
        std::optional<QString> conferenceName;
        std::optional<QString> reminderMinutesJSON;
        std::optional<QString> colorID;
        std::optional<QString> sourceEventID;  // the event's local id; present when built from an event

        EventSnapshot() = default;
        explicit EventSnapshot(const Event& event);
        bool operator==(const EventSnapshot&) const = default;
    };

    // Where a pasted timed event starts.
    enum class PasteTimeOfDay {
        keepHeld,    // the held event's time of day, on the target's day
        fromTarget,  // the target instant itself
    };

    EventClipboard() = default;

    // Holds a snapshot of `event` and clears the cut mark; only for events of
    // type "default" or "fromGmail". False (and nothing changed) otherwise.
    bool copy(const Event& event);
    // Holds a snapshot of `event` and sets the cut mark; only for events of
    // type "default". False (and nothing changed) otherwise. Deletes nothing:
    // the source stays until a paste completes the move.
    bool cut(const Event& event);

    bool hasCopiedEvent() const { return m_copiedEvent.has_value(); }
    const std::optional<EventSnapshot>& copiedEvent() const { return m_copiedEvent; }
    // Always announces copiedEventChanged.
    void setCopiedEvent(std::optional<EventSnapshot> snapshot);
    bool isCut() const { return m_isCut; }
    // Announces isCutChanged only when the value changes.
    void setIsCut(bool isCut);

    // The local id of the event a paste must delete to complete a move:
    // present only while a cut snapshot with a source is held.
    std::optional<QString> cutSourceEventID() const;
    // After a paste of a cut snapshot deleted its source: drops the held event
    // and keeps the cut mark, so Paste is no longer offered.
    void finishMove();

    struct PasteTimes {
        Date start;
        Date end;
        bool operator==(const PasteTimes&) const = default;
    };
    // The times of a paste at `target` in `calendar` (the user's calendar and
    // zone). All-day: the target's day, one calendar day long whatever the
    // held duration. Timed: from the target instant, or from the held time of
    // day set on the target's day (a skipped time moves to the next existing
    // one, a repeated time takes the first; the target itself when no such
    // time exists); the held duration long.
    static PasteTimes pasteTimes(const EventSnapshot& snapshot, Date target, PasteTimeOfDay timeOfDay,
                                 const GregorianCalendar& calendar);
    // A new event for the repository's event creation, not inserted: a new
    // random UUID as its id, the snapshot's calendar, title, place, notes,
    // colour, guests, meeting and reminders at the pasted times; no time
    // zone, recurrence or event type of its own; last modified `now`.
    static std::shared_ptr<Event> makePastedEvent(const EventSnapshot& snapshot, Date target,
                                                  PasteTimeOfDay timeOfDay, const GregorianCalendar& calendar,
                                                  Date now);

Q_SIGNALS:
    void copiedEventChanged();
    void isCutChanged();

private:
    std::optional<EventSnapshot> m_copiedEvent;
    bool m_isCut = false;
};

}  // namespace orvu

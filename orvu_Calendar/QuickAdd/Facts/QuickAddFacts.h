#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>
#include <variant>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

class ModelContext;

// A place found for a location text. `name` is trimmed and never empty; an
// empty `address` means none.
struct QuickAddPlace {
    QString name;
    QString address;
    double latitude = 0;
    double longitude = 0;
    bool operator==(const QuickAddPlace&) const = default;

    // The name and the address joined by ", ", leaving out an empty part.
    QString displayText() const;
};

// One chip under the quick-add field and how to take its effect back.
// Identifiers: "place", "calendar", "guest", "conflict" and the editor's
// "busy"; a list never holds two chips of one identifier.
struct QuickAddChip {
    enum class Symbol { place, calendar, guest, conflict };
    struct LocationUndo {
        QString previous;
        QString applied;
        bool operator==(const LocationUndo&) const = default;
    };
    struct CalendarUndo {
        QString previous;
        QString applied;
        bool operator==(const CalendarUndo&) const = default;
    };
    struct GuestUndo {
        QString email;
        bool operator==(const GuestUndo&) const = default;
    };
    using Undo = std::variant<LocationUndo, CalendarUndo, GuestUndo>;

    QString id;
    Symbol symbol = Symbol::conflict;
    QString text;
    bool isAI = false;  // the fact came from the on-device language model
    std::optional<Undo> undo;
    bool operator==(const QuickAddChip&) const = default;
};

// What the editor and the facts engine exchange: the location text, the
// selected Google calendar identifier and the attendees' e-mails in order.
struct QuickAddFacts {
    QString location;
    QString calendarID;
    QStringList attendeeEmails;
    bool operator==(const QuickAddFacts&) const = default;
};

// The fields of an applied sentence that a facts run reads (the editor's
// patch of that sentence).
struct QuickAddPatch {
    std::optional<Date> startDate;
    std::optional<Date> endDate;
    std::optional<bool> isAllDay;
    std::optional<QString> location;
    std::optional<QString> calendarID;  // a Calendar's googleID
    QStringList attendeeEmails;
    QStringList attendeeNames;
    bool operator==(const QuickAddPatch&) const = default;
};

// The editor as the facts engine sees it. Main thread only.
class QuickAddFactsHost {
public:
    virtual ~QuickAddFactsHost() = default;

    virtual QuickAddFacts currentQuickAddFacts() const = 0;
    // The Google identifiers a calendar suggestion may pick: the editable
    // calendars whose events are shown.
    virtual QStringList editableCalendarIDs() const = 0;
    virtual std::optional<QString> calendarName(const QString& calendarID) const = 0;
    // Writes the facts into the editor, each field only when it differs:
    // the location (with `place`, the map pin moves to it; without, a
    // non-empty text is looked up as any typed location, an empty one drops
    // the pin), the calendar, and the guests (those whose e-mail is no longer
    // listed leave, listed ones not yet present join, named from
    // `displayNames` by e-mail). E-mails compare ignoring letter case.
    virtual void applyQuickAddFacts(const QuickAddFacts& facts, const std::optional<QuickAddPlace>& place,
                                    const QHash<QString, QString>& displayNames) = 0;

    // The store's main-thread context for the history and schedule reads;
    // none: no calendar suggestion and no conflicts.
    virtual ModelContext* factsModelContext() const = 0;
    // The event being edited; none for a new one.
    virtual std::optional<QString> editingEventID() const = 0;
    // The editor's quick-add service found the on-device model available.
    virtual bool canUseOnDeviceModel() const = 0;
    // Ends when the guest matching the editor started for the applied
    // sentence has finished; at once when none runs.
    virtual QCoro::Task<void> waitForGuestResolution() = 0;
    // Shows the editor's guest-permissions section.
    virtual void revealGuestPermissions() = 0;
};

}  // namespace orvu

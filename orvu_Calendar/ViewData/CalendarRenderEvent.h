#pragma once

#include <QtCore/QHashFunctions>
#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <memory>
#include <optional>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Event/EventEditAccess.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuPersistence/PersistentModel.h"
#include "OrvuUI/Tiles/CalendarEventAttendeeSnapshot.h"
#include "OrvuUI/Tiles/CalendarEventTilePresentation.h"

namespace orvu {

class ModelContext;

// The flat, immutable copy of one stored event that every calendar surface
// draws, lays out, filters and de-duplicates from, so that none of them reads
// the store. Take it where the event's context lives (the reader's worker, or
// the main thread for the main context); afterwards it is a plain value for
// any thread. It outlives its record: resolveModel() is the one way back.
//
// Equality and qHash cover every field in declaration order, so a snapshot of
// an edited event (a new `lastModified` is enough) differs from the old one.
//
//   const CalendarRenderEvent snapshot(*event);
//   if (auto live = snapshot.resolveModel(context)) editor.open(live);
struct CalendarRenderEvent {
    // Posted on the default centre with a snapshot whose start and end are the
    // previewed times of a drag or resize, under kTimingPreviewEventKey of the
    // user info (QVariant::fromValue of this type).
    static constexpr const char* kTimingPreviewNotification = "orvuCalendarTimingPreview";
    static constexpr const char* kTimingPreviewEventKey = "event";
    static constexpr const char* kTransparent = "transparent";

    CalendarRenderEvent() = default;
    // Copies the event; attendee names are left empty and `isRoutine` false.
    explicit CalendarRenderEvent(const Event& event);
    // The same from the event's guests as already read by attendees().
    CalendarRenderEvent(const Event& event, const QList<Event::Attendee>& guests);

    PersistentIdentifier persistentID;
    QString id;
    QString googleEventID;
    QString calendarID;
    QString title;
    QString displayTitle;
    std::optional<QString> titleIcon;
    Date startDate;
    Date endDate;
    Date calendarSpanEndDate;  // the end used to place the event on days
    std::optional<QString> recurringEventID;
    bool isRecurring = false;           // a series master (carries recurrence lines)
    bool isRecurringException = false;  // an instance of a series
    bool isAllDay = false;
    Date lastModified;
    std::optional<QString> workingLocationType;
    std::optional<QString> workingLocationIcon;
    std::optional<QString> workingLocationDisplayTitle;
    bool isTravelBlock = false;
    std::optional<QString> blockedFromCalendarID;  // present on a blocked copy
    bool isWorkingLocation = false;
    bool presentsAsAllDay = false;
    bool isOutOfOffice = false;
    bool isFocusTime = false;
    bool isReadOnlyTiming = false;  // a Gmail event or a birthday whose date a contact fixes
    // The clipboard takes it (Event::canCopyAsDefault, Event::canCut).
    bool canCopy = false;
    bool canCut = false;
    EventEditAccess editAccess;
    std::optional<QString> transparency;
    std::optional<QString> colorID;
    std::optional<QString> location;
    bool hasConference = false;
    std::optional<QString> conferenceLink;
    QList<CalendarEventAttendeeSnapshot> attendees;
    bool isRoutine = false;

    bool isBlockedCopy() const { return blockedFromCalendarID.has_value(); }
    bool isFree() const { return transparency && *transparency == QLatin1String(kTransparent); }

    // What an event tile shows; a series master and an instance both count
    // as recurring; no focus task.
    CalendarEventTilePresentation tilePresentation() const;
    // None for an absent or empty colour id; Google's colour for "1" to "11";
    // the transparent colour for any other id.
    std::optional<QColor> eventColor() const;
    // The live event with this `id` in `context`, or none (also when the fetch
    // fails). Measured as main-thread work "interaction.resolve_model".
    std::shared_ptr<Event> resolveModel(ModelContext& context) const;

    bool operator==(const CalendarRenderEvent&) const = default;
};

size_t qHash(const CalendarRenderEvent& event, size_t seed = 0) noexcept;

}  // namespace orvu

Q_DECLARE_METATYPE(orvu::CalendarRenderEvent)

template <>
struct std::hash<orvu::CalendarRenderEvent> {
    size_t operator()(const orvu::CalendarRenderEvent& event) const noexcept { return orvu::qHash(event); }
};

#pragma once

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <optional>
#include <set>

#include "OrvuCore/Event/EventAttendee.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuUI/Editor/EventEditorConferenceOption.h"
#include "orvu_Calendar/Contacts/ContactsService.h"

namespace orvu {

// The editor fields an applied sentence may change, as they were before it:
// undoing the sentence puts exactly these back. A plain value.
struct EventEditorSmartInputUndoSnapshot {
    QString title;
    bool isAllDay = false;
    Date startDate;
    Date endDate;
    Date previousStartDate;
    std::optional<Date> previousTimedStartDate;
    double previousTimedDuration = 0;
    QString selectedCalendarID;
    QString location;
    QList<EventAttendee> attendees;
    QString attendeeEmail;
    QList<ContactsService::ContactSuggestion> contactSuggestions;
    QMap<QString, std::set<ContactsService::ContactSource>> contactSources;
    EventEditorConferenceOption conferenceOption = EventEditorConferenceOption::none;
    QString manualConferenceLink;
    bool showPermissions = false;
    std::optional<QString> guestMessage;
};

}  // namespace orvu

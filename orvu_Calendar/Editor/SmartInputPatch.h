#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuUI/Editor/EventEditorConferenceOption.h"

namespace orvu {

class Calendar;
struct EventDraft;

// The editor's reading of one parsed sentence: the fields the sentence would
// set and the field groups it touches. Built only when the sentence yields
// more than a title (a lone title is an ordinary title). A plain value; two
// patches are equal when every field is.
//
//   auto patch = EventEditorSmartInputPatch::make(draft, typedText, calendars);
//   if (patch && patch->appliedFields.contains(EventEditorSmartInputPatch::Field::guests)) ...
struct EventEditorSmartInputPatch {
    // The field groups, in the order `appliedFields` keeps them.
    enum class Field { title, dateAndTime, location, calendar, guests, videoCall };

    // The groups in declaration order.
    static const QList<Field>& allFields();
    // "title", "dateAndTime", "location", "calendar", "guests", "videoCall".
    static QString rawValue(Field field);
    // The group of exactly one of those texts; nothing for any other text.
    static std::optional<Field> fieldFromRawValue(const QString& raw);

    // The patch of `draft`, read against `text` exactly as typed (not
    // trimmed) and the editor's calendars in their given order; nothing when
    // no group but the title would be set. Pure.
    static std::optional<EventEditorSmartInputPatch> make(const EventDraft& draft, const QString& text,
                                                          const std::vector<std::shared_ptr<Calendar>>& calendars);

    bool operator==(const EventEditorSmartInputPatch&) const = default;

    QString title;                   // trimmed; may be empty
    std::optional<Date> startDate;   // start, end and all-day are present together,
    std::optional<Date> endDate;     // and the end is always later than the start
    std::optional<bool> isAllDay;
    std::optional<QString> location;
    std::optional<QString> calendarID;  // a Calendar's googleID
    QStringList attendeeEmails;         // de-duplicated ignoring letter case
    QStringList attendeeNames;          // still to be matched to people
    std::optional<EventEditorConferenceOption> conferenceOption;
    QList<Field> appliedFields;
};

}  // namespace orvu

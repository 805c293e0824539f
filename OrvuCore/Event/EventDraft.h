#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// The neutral description of an event that is not stored yet, as quick add,
// the sentence parser, the language model, the editor's smart input and the
// attendee resolver hand it to each other. No store identity, no account: the
// start and end travel as internet date-time text, the guests as three loose
// lists that later steps resolve. A plain value, compared field by field
// (lists in order); safe to hand between threads.
struct EventDraft {
    // Reads and writes the date-time text of drafts: "2026-04-23T11:00:00Z"
    // when writing (always UTC), and when reading exactly a full date, "T", a
    // time to the second and "Z" or an offset with a colon ("+02:00"). Anything
    // else (a date alone, fractional seconds, no zone, "+0200", extra text)
    // reads as absent. Stateless; shared from any thread.
    class ISOFormatter {
    public:
        QString string(Date date) const;
        std::optional<Date> date(const QString& text) const;
    };

    struct FoundationModelSchema;  // EventDraftFoundationModelSchema.h

    EventDraft(QString title, QString startISO, QString endISO, bool isAllDay,
               std::optional<QString> location, QStringList attendeeEmails, QStringList attendeeNames,
               QStringList attendeeRelations, std::optional<QString> calendarHint, bool requestsMeet);

    // The one formatter through which all draft text is written and read.
    static const ISOFormatter& isoFormatter();

    // The instants that startISO / endISO denote; absent for empty or
    // unreadable text, which callers take as "the draft names no time".
    std::optional<Date> startDate() const;
    std::optional<Date> endDate() const;

    bool operator==(const EventDraft&) const = default;

    QString title;
    QString startISO;  // empty when the source named no date
    QString endISO;
    bool isAllDay;
    std::optional<QString> location;      // as written in the input
    QStringList attendeeEmails;           // addresses that occur literally in the input
    QStringList attendeeNames;            // bare person names
    QStringList attendeeRelations;        // "spouse", "parent", "child", "sibling"
    std::optional<QString> calendarHint;  // matched against the calendar list later, e.g. "#work"
    bool requestsMeet;                    // the input asks for a virtual meeting
};

}  // namespace orvu

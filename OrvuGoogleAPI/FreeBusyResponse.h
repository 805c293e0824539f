#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <exception>
#include <map>
#include <vector>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuGoogleAPI/FreeBusyTimeSlot.h"

namespace orvu {

// Google could not return the availability of some calendars: the answer
// named them with errors, left them out, or had no "calendars" object at
// all. Its description is "Google Calendar couldn't return availability for
// <ids joined by ", ">.".
class CalendarQueryError : public std::exception {
public:
    explicit CalendarQueryError(QStringList calendarIDs);
    const QStringList& calendarIDs() const { return m_calendarIDs; }
    QString errorDescription() const;
    const char* what() const noexcept override { return m_what.constData(); }

private:
    QStringList m_calendarIDs;
    QByteArray m_what;
};

// The wire form of one Calendar v3 free/busy query ("POST .../freeBusy"):
// the request body for one chunk of calendars, and the reading of Google's
// answer into one entry per calendar. Pure functions; any thread.
struct FreeBusyResponse {
    // One calendar's entry in an answer: its busy slots in answer order, and
    // whether Google reported errors for it or gave it in an unreadable form.
    struct ParsedCalendar {
        std::vector<FreeBusyTimeSlot> busy;
        bool isUnavailable = false;
    };

    // {"timeMin": from, "timeMax": to, "calendarExpansionMax": 50,
    //  "items": [{"id": ...}, ...]} with instants in UTC ("...T09:00:00Z")
    // and the calendars in the given order. Compact UTF-8 JSON.
    static QByteArray requestBody(const QStringList& calendarIDs, Date from, Date to);

    // Reads an answer. Text that is not JSON throws json::DecodeError; an
    // answer without a "calendars" object throws CalendarQueryError for all
    // of `calendarIDs`. An entry that is not an object, or has an "errors"
    // array with at least one object, is unavailable. "busy" is read only
    // when it is an array of objects with text members only; an element
    // without "start" and "end" in the internet date-time form (whole
    // seconds, a zone designator) is dropped. Calendars Google returned
    // without being asked are kept; asked ones it left out are absent.
    static std::map<QString, ParsedCalendar> parse(const QByteArray& body, const QStringList& calendarIDs);

    // The internet date-time reader of the answers: "2025-03-04T09:00:00Z"
    // or with a numeric offset; fractional seconds are refused.
    static std::optional<Date> readInstant(const QString& text);
};

}  // namespace orvu

#pragma once

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>
#include <vector>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/AppServices/ICSParsedEvent.h"

namespace orvu {

// Reads the VEVENT blocks of iCalendar text into plain event values for the
// .ics import. Deliberately small: a block needs a readable DTSTART and gives
// its summary, start, end (DTEND, else DURATION, else an hour or a day),
// location, description and the start's zone name; recurrence, alarms,
// attendees and the file's VTIMEZONE definitions are not read. Never throws:
// an unreadable block is skipped.
//
// Times with a TZID parameter are read in that zone when it is a known zone
// identifier, floating times in `deviceZone`, and times ending in "Z" in UTC.
namespace ICSParser {

using ParsedEvent = ICSParsedEvent;

// The properties of one block in file order; a repeated name keeps its first
// place and takes the later value. The name is everything before the first
// colon, parameters included ("DTSTART;TZID=Europe/Warsaw").
struct PropertyMap {
    QStringList names;
    QHash<QString, QString> values;

    void set(const QString& name, const QString& value);
    void append(const QString& name, const QString& continuation);
    std::optional<QString> value(const QString& name) const;
    // The first name that begins with `prefix`, else `prefix` itself.
    QString keyStartingWith(const QString& prefix) const;
};

// The events of `text` in file order; empty when there is none.
std::vector<ParsedEvent> parse(const QString& text, const TimeZone& deviceZone = TimeZone::current());

// One block's event, or nothing when it has no readable start.
std::optional<ParsedEvent> parseEvent(const PropertyMap& properties, const TimeZone& deviceZone);

// A DATE or DATE-TIME value: an 8-digit date (or any value when `allDay`) is
// the start of that day in `zone`; "yyyyMMddTHHmmss" is read in `zone`, or in
// UTC when the value ends with "Z". Nothing when the text does not match.
std::optional<Date> parseDate(const QString& value, bool allDay, const TimeZone& zone);

// A DURATION value in seconds ("P1DT2H", "PT30M", "P2W"); the sign is ignored
// and unreadable parts count nothing.
qint64 parseDuration(const QString& value);

// RFC 5545 TEXT unescaping: "\\", "\;", "\," and "\n" / "\N" (a line feed,
// or `newline` when given); any other backslash stays as written.
QString unescapeText(const QString& value, QChar newline = QLatin1Char('\n'));

}  // namespace ICSParser

}  // namespace orvu

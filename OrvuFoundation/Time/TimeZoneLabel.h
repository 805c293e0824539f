#pragma once

#include <QtCore/QString>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/TimeZone.h"

namespace orvu {

// How a time zone is named on screen, for the instant a view describes: the
// one place every view that shows a zone (the inspector, the editor, the
// zone picker, the grids' zone columns, the settings' zone rows, shared
// availability) takes its words from, so a zone reads alike everywhere and
// its short name follows the clock of that day ("GMT+1" in January and
// "GMT+2" in July for Warsaw in English, "MEZ" and "MESZ" in German).
//
//   TimeZoneLabel::label("Europe/Warsaw", july)     // "Warsaw (GMT+2)"
//   TimeZoneLabel::shortName(newYork, january)       // "EST"
//   TimeZoneLabel::placeName("Asia/Kolkata")         // "Kolkata"
//
// An empty locale means currentLocaleIdentifier(). Any thread.
class TimeZoneLabel {
public:
    // The zone's place as the locale names it ("Warsaw", "Warschau", "New
    // York"); for an identifier the time-zone database places nowhere, its
    // last "/" piece with blanks for "_", else the identifier itself ("UTC").
    static QString placeName(const QString& identifier, const QString& locale = QString());
    // The zone's short name at `date` ("GMT+2", "EDT", "CEST", "GMT+5:30");
    // the offset form ("GMT+2") when the locale has none.
    static QString shortName(const TimeZone& zone, Date date, const QString& locale = QString());
    // The place and, in parentheses, the short name at `date`: "Warsaw
    // (GMT+2)". A zone without a place ("UTC", "GMT+05:30") reads as its
    // short name alone; an identifier that names no zone as its place name.
    static QString label(const QString& identifier, Date date, const QString& locale = QString());

    // An offset east of GMT in seconds as the short form writes it: "GMT",
    // "GMT+2", "GMT-3:30".
    static QString offsetName(int secondsEastOfGMT);
    // The same offset with hours and minutes always written, for a column
    // of offsets that line up: "GMT+00:00", "GMT+02:00", "GMT-03:30".
    static QString paddedOffsetName(int secondsEastOfGMT);
};

}  // namespace orvu

#pragma once

#include <QtCore/QString>
#include <memory>
#include <vector>

#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/AppServices/ICSParsedEvent.h"
#include "orvu_Calendar/AppServices/Ics/ICSParseResult.h"

namespace orvu {

// Reads the VEVENT blocks of iCalendar text into plain event values for the
// .ics import, with libical doing the lexing, the file's VTIMEZONE rules and
// DURATION values. A block needs a readable DTSTART and gives its summary,
// start, end (DTEND, else DURATION with its sign ignored, else an hour or a
// day; an end before the start gives that default length), location,
// description, the start's zone name, its repeat lines, its alarms before the
// start and its mail guests. Copies of one event (one UID, several blocks
// without RECURRENCE-ID, as updates mailed by other programs come) give one
// event, the newest copy by SEQUENCE, then DTSTAMP or LAST-MODIFIED; so do
// copies of one changed occurrence (one UID and RECURRENCE-ID). A changed
// occurrence becomes an EXDATE of its series and, unless it is cancelled
// (STATUS:CANCELLED), an event of its own; without its series it is a
// single event. A cancelled event is left out. Copies and occurrences meet
// within the text read, or over all texts a Reader reads (the files of one
// import are one calendar). RDATE and EXDATE values, the EXDATE a change
// gives and a rule's UNTIL take the value type of the series' DTSTART:
// dates for a series of dates, instants in UTC for a series of times, each
// naming the same day or occurrence the file's value named (a date UNTIL of
// a series of times bounds its whole day, a floating time is the series'
// local time). Never throws: an unreadable block is skipped
// and every repeat line, alarm or guest that cannot be kept is counted in
// the event's `leftOutLines`.
//
// Times with a TZID parameter are read in that zone when it is an IANA zone
// name, else by the file's VTIMEZONE of that name, else in the IANA zone a
// Windows zone name stands for, else in a zone ICU knows by that name, else
// in `deviceZone`; floating times in `deviceZone`, and times ending in "Z" in
// UTC. An event names a zone only when Google knows it (an IANA name): a
// single event in any other zone keeps its instants alone, a repeating one
// takes the IANA zone whose offsets match at its starts, or is left out and
// counted. A text cut short keeps every event it completed. Any thread;
// calls share no state.
namespace ICSParser {

using ParsedEvent = ICSParsedEvent;

// More events than this in one file are not read.
inline constexpr qsizetype kMaxEvents = 10'000;
// A property (unfolded) longer than this refuses the whole file.
inline constexpr qsizetype kMaxPropertyBytes = 1024 * 1024;
// Google keeps at most this many reminders on an event.
inline constexpr qsizetype kMaxReminders = 5;
// Google's furthest reminder: four weeks before the start.
inline constexpr int kMaxReminderMinutes = 40'320;

// Reads the texts of several files as one calendar: copies of an event and
// the occurrences a file changes are matched over all of them, as within
// one file. Each text is read whole when it is added and only its events
// and zones are kept. One thread at a time; finish() once.
class Reader {
public:
    explicit Reader(const TimeZone& deviceZone = TimeZone::current());
    ~Reader();
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // Reads one file's text: at most kMaxEvents of its events, nothing of
    // it when it is refused.
    void add(const QString& text);
    // The events of every text added, in the order of the texts and of the
    // events in each, with what was left out of any of them.
    ICSParseResult finish();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// The events of `text` in file order, at most kMaxEvents, or the refusal.
ICSParseResult read(const QString& text, const TimeZone& deviceZone = TimeZone::current());

// The events of `text` in file order; empty when there is none or the file
// is refused.
std::vector<ParsedEvent> parse(const QString& text, const TimeZone& deviceZone = TimeZone::current());

}  // namespace ICSParser

}  // namespace orvu

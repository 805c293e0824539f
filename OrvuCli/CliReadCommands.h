#pragma once

#include <QtCore/QStringList>

#include "OrvuCli/CliCommand.h"
#include "OrvuCli/CliEnvironment.h"

namespace orvu {

struct TodayContent;

// The commands that answer from the snapshot files, with Orvu open or
// closed: they read the folder the app exports for its widgets, and never
// write or use the network. Only a search and a look-up by id also ask the
// running Orvu (CliStoredEvents), since the export holds only the widgets'
// days and the store every event; with Orvu closed they answer from the
// export alone.
//
//   today        the day's sentence and its items (the today intent), or
//                "orvu hasn't loaded your calendar yet. Open it once to sync."
//   calendars    the calendar entities ("Primary" when none was exported)
//   events       upcoming events, those whose title or location contains
//                --search (and, from the store, those whose title does), or
//                those with the given ids (exported or stored)
//
// --at ISO answers for that moment instead of now. With --json each prints
// one JSON document: today the intent's outcome, calendars and events the
// entities as an array.
CliCommand todayCommand(CliEnvironment environment);
CliCommand calendarsCommand(CliEnvironment environment);
CliCommand eventsCommand(CliEnvironment environment);

// The lines `today` prints under its sentence: all-day items, every timed
// item of the day in time order ("09:00–09:30  Standup · Room 4"), the
// untimed tasks and, for old data, when it was exported.
QStringList todayItemLines(const TodayContent& content);

}  // namespace orvu

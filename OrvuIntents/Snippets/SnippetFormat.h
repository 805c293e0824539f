#pragma once

#include <QtCore/QString>

#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuIntents/Today/TodaySnippetModel.h"

namespace orvu {

// How the intents word times, days and durations in their dialogs and
// snippets: the clock mode the app exported with its appearance, and the
// calendar (zone and locale) the texts are taken in. A plain value; every
// text function is safe to call from any thread.
//
//   const SnippetFormat format = SnippetFormat::current();
//   QString when = format.weekdayAndTime(event.startDate);  // "Fri 9:30 AM"
struct SnippetFormat {
    TimeDisplayMode timeMode = TimeDisplayMode::system;
    GregorianCalendar calendar = GregorianCalendar::current();

    // The format of the exported appearance in the app-group folder (or in
    // `directory`): "12h" and "24h" name their clock modes, every other text
    // and a missing file give the system's. The calendar is the current one.
    static SnippetFormat current();
    static SnippetFormat current(const QString& directory);

    // Hour and minute of `date` in the calendar's zone, in the clock mode.
    QString clockTime(Date date) const;
    // The abbreviated weekday name ("Fri").
    QString weekdayLabel(Date date) const;
    // Weekday label, one blank, clock time ("Fri 9:30 AM").
    QString weekdayAndTime(Date date) const;
    // The end of a today row: its weekday and time when it ends after
    // today, else the clock time alone.
    QString endLabel(const TodaySnippetModel::Row& row) const;
    // The locale's word for today or tomorrow when `day` falls on the day of
    // `now` or the next one; otherwise weekday, day and abbreviated month
    // ("Sun, Apr 5"), never a relative word.
    QString dayLabel(Date day, Date now) const;
    // Whole minutes rounded up (at least one) as abbreviated hours and
    // minutes, zero units left out ("1 hr, 30 min", "1 hr", "1 min"). A
    // non-finite or enormous value is clamped, never undefined.
    QString durationText(double seconds) const;
    // How many free slots a day or a search has: "1 slot", "3 slots".
    static QString slotCountText(qsizetype count);
};

}  // namespace orvu

#pragma once

#include <QtCore/QString>
#include <memory>
#include <vector>

#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuFoundation/Time/DateFormat.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

class Event;

// The dates of the invitation rows, in the calendar's locale and zone: the
// day of one invitation by the skeleton "EEEdMMM" ("Tue, Dec 15" in en_US),
// its time in the user's clock form (left out for an all-day one), and the
// span of a series' starts by "MMMd", one date when first and last fall on
// one day, else "Dec 29 – Jan 5" (never a year). Formatters are made once.
class InvitationDateText {
public:
    explicit InvitationDateText(GregorianCalendar calendar = GregorianCalendar::current(),
                                TimeDisplayMode timeMode = TimeDisplayMode::system);

    QString day(const Event& event) const;
    // Empty for an all-day event.
    QString time(const Event& event) const;
    // `byStart`: the series' occurrences by start, ascending.
    QString span(const std::vector<std::shared_ptr<Event>>& byStart) const;

private:
    GregorianCalendar m_calendar;
    TimeDisplayMode m_timeMode;
    DateFormat m_day;
    DateFormat m_monthDay;
};

}  // namespace orvu

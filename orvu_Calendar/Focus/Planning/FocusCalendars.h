#pragma once

#include <QtCore/QString>
#include <memory>
#include <optional>
#include <vector>

namespace orvu {

class Calendar;

// Which calendars may receive a focus block, in which order, and which one a
// new block goes to. Pure, on the caller's thread.
namespace FocusScheduling {

// The calendars that are primary and editable ("owner" or "writer"), in the
// given order.
std::vector<std::shared_ptr<Calendar>> primaryWritableCalendars(
    const std::vector<std::shared_ptr<Calendar>>& calendars);

// The Google id of the primary editable calendar whose id is `preferredID`,
// else of the first primary editable calendar; absent when there is none.
std::optional<QString> preferredFocusCalendarID(const std::optional<QString>& preferredID,
                                                const std::vector<std::shared_ptr<Calendar>>& calendars);

// Primary calendars first, then by the current locale's lower-case name,
// compared as plain text; equal keys keep their order.
void sortCalendars(std::vector<std::shared_ptr<Calendar>>& calendars);

// The editable calendars (of `accountEmail` exactly, when given) that a block
// may be written to: the visible ones that show their events, or all of them
// when none is; sorted.
std::vector<std::shared_ptr<Calendar>> writableCalendars(
    const std::optional<QString>& accountEmail, const std::vector<std::shared_ptr<Calendar>>& calendars);

// The calendar a new block goes to. For an account: its first writable
// calendar. Otherwise the writable calendar that preferredFocusCalendarID
// names over the writable ones (a preferred secondary calendar is not
// considered), else the first writable calendar. Null when none is writable.
std::shared_ptr<Calendar> defaultCalendar(const std::optional<QString>& accountEmail,
                                          const std::vector<std::shared_ptr<Calendar>>& calendars,
                                          const std::optional<QString>& preferredCalendarID);

}  // namespace FocusScheduling

}  // namespace orvu

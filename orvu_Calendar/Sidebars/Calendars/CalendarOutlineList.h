#pragma once

#include <QtCore/QString>
#include <QtGui/QColor>
#include <functional>
#include <optional>
#include <vector>

#include "orvu_Calendar/Sidebars/Calendars/SidebarMenuEntry.h"

namespace orvu {

// One row of the calendar outline: a calendar, the Birthdays row or a task
// list. Plain value; the outline reports what the user does only through
// the functions it carries (an absent function makes that action
// unavailable on the row).
struct CalendarOutlineRow {
    QString id;  // unique over every row of one list
    QString title;
    bool isOn = false;
    std::optional<QColor> tint;  // absent: the accent colour
    std::function<void()> toggle;
    std::function<std::vector<SidebarMenuEntry>()> menu;  // built at each right click
    std::function<void(const QString&)> rename;           // the typed title, untrimmed
    std::optional<QString> calendarID;                    // what a drag of the row carries
    std::optional<QString> scope;                         // the section a dragged calendar may land in
    std::function<bool(const QString& calendarID)> moveBefore;
    std::function<bool(const QString& calendarID)> moveToEnd;
    std::function<void(const QString& text)> dropEvent;  // plain text dropped onto the row
};

// A header with its rows. Groups of one account carry its e-mail.
struct CalendarOutlineGroup {
    QString id;
    QString title;  // shown upper-cased
    bool isExpanded = true;
    std::vector<CalendarOutlineRow> rows;
    std::optional<QString> accountID;
    std::function<void()> addAction;  // the header's "+" ("New Calendar")
};

// The whole outline. Expansion follows `isExpanded` at every update; a user's
// expand or collapse goes out through onExpansionChange only.
struct CalendarOutlineList {
    std::vector<CalendarOutlineGroup> groups;
    std::function<void(const QString& groupID, bool expanded)> onExpansionChange;
    // Absent: group headers cannot be dragged.
    std::function<void(const QString& account, const std::optional<QString>& beforeAccount)> onMoveAccount;
};

}  // namespace orvu

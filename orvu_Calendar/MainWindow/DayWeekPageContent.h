#pragma once

#include <QtCore/QStringList>
#include <memory>
#include <vector>

namespace orvu {

class Calendar;

// What the day and week pages are given beside their render data: all
// calendars of all accounts (their colours and whether they can be edited,
// and the main menu's look-up), the signed-in account addresses, whether an
// editable primary account belongs to a Workspace domain (which offers the
// working-location row even on days without one) and the store revision the
// render data was read at.
struct DayWeekPageContent {
    std::vector<std::shared_ptr<Calendar>> calendars;
    QStringList accountEmails;
    bool hasWorkspaceAccount = false;
    quint64 revision = 0;
};

}  // namespace orvu

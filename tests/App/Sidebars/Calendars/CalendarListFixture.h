/*
 * Builds calendar and task list records outside any store and feeds them to a CalendarListContent,
 * so that a test can compare the resulting outline as plain string lists. The harness owns the
 * content together with the defaults and the account list it reads. Each call to groups() hands
 * over a full set of records and returns the outline made from them, which groupIDs and rowTitles
 * then flatten.
 */
#pragma once

#include <QtCore/QStringList>
#include <memory>
#include <vector>

#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarListContent.h"

namespace orvu::test {

// A calendar record in no store: owner unless `role` says otherwise.
inline std::shared_ptr<Calendar> calendarRecord(const QString& googleID, const QString& account,
                                                const QString& name, const QString& role = QStringLiteral("owner"),
                                                bool primary = false, const QString& hex = QStringLiteral("#3366FF")) {
    return std::make_shared<Calendar>(Calendar::compoundID(googleID, account), googleID, name, hex, true, primary,
                                      role, 0, account);
}

inline std::shared_ptr<TaskList> taskListRecord(const QString& googleID, const QString& title) {
    return std::make_shared<TaskList>(googleID, QStringLiteral("a@x"), title, std::nullopt, true);
}

// The list's content over in-memory defaults and records, with the signed-in
// accounts a test sets.
struct ListHarness {
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    QStringList accounts;
    std::unique_ptr<CalendarListContent> content;

    explicit ListHarness(CalendarListContent::Dependencies dependencies = {}) {
        // Set after the caller's dependencies arrive, so defaults or accounts passed in by a test
        // are replaced here.
        dependencies.defaults = defaults;
        // Reads the member at call time, so a test may change accounts after construction. It
        // captures this, so the harness must stay where it was built.
        dependencies.accounts = [this] { return accounts; };
        content = std::make_unique<CalendarListContent>(std::move(dependencies));
    }
    std::vector<CalendarOutlineGroup> groups(std::vector<std::shared_ptr<Calendar>> calendars,
                                             std::vector<std::shared_ptr<TaskList>> lists = {}) {
        content->setRecords(std::move(calendars), std::move(lists));
        return content->outlineGroups();
    }
};

inline QStringList groupIDs(const std::vector<CalendarOutlineGroup>& groups) {
    QStringList ids;
    for (const auto& group : groups) ids.append(group.id);
    return ids;
}

inline QStringList rowTitles(const CalendarOutlineGroup& group) {
    QStringList titles;
    for (const auto& row : group.rows) titles.append(row.title);
    return titles;
}

}  // namespace orvu::test

/*
 * Opens the demo store and fills it with fixed records in a single save. The make functions turn
 * small constant tables into new records, taking addresses and the anchor from DemoMode; populate
 * puts them into one context and saves. Task dates follow the anchor, while the caller's clock
 * stamps the rooms and is passed on to makeEvents. Calendar and task list ids are plain strings
 * repeated wherever a record refers to another, so they have to agree between the tables. Failures
 * to open or save come out as DemoContainerError, with the stage telling which step it was.
 */
#include "orvu_Calendar/Demo/CalendarDemoFixtures.h"

#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <exception>
#include <stdexcept>

#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/DirectoryRoom.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "orvu_Calendar/Demo/DemoMode.h"

namespace orvu {

namespace {

// The word finishes the sentence "Demo store could not be ...", so it has to be a past participle.
// Any stage other than open reads as "saved", so a new stage needs a branch of its own.
QString stageText(DemoContainerError::Stage stage) {
    return stage == DemoContainerError::Stage::open ? QStringLiteral("opened") : QStringLiteral("saved");
}

QString describe(const std::exception& error) {
    return QString::fromUtf8(error.what());
}

}  // namespace

// The base class is initialised before the members, so the message is put together while `reason`
// still holds its text; only afterwards is it moved into m_reason.
DemoContainerError::DemoContainerError(Stage stage, QString reason)
    : std::runtime_error(QString(QStringLiteral("Demo store could not be ") + stageText(stage) +
                                 QStringLiteral(": ") + reason)
                             .toStdString()),
      m_stage(stage),
      m_reason(std::move(reason)) {}

namespace CalendarDemoFixtures {

namespace {

const QString kNeedsAction = QStringLiteral("needsAction");

QString taskLink(const QString& googleID) {
    return QStringLiteral("https://tasks.google.com/task/") + googleID;
}

}  // namespace

// ---- Accounts and anchor ----

Date demoAnchor() {
    return DemoMode::referenceDate();
}

namespace {

// Accounts are told apart by position alone: 0 is work, 1 personal, 2 family. Reordering the
// profiles in DemoMode would therefore move calendars, tasks and rooms to another account. A
// missing profile throws instead of giving an empty address.
QString accountEmail(std::size_t index) {
    const auto& profiles = DemoMode::accountProfiles();
    if (profiles.size() <= index) throw std::logic_error("demo mode has fewer than three accounts");
    return profiles[index].email;
}

}  // namespace

// Looked up on the first call and kept for the process, so the reference stays valid and
// concurrent first calls are safe. If the lookup throws, nothing is kept and the next call tries
// again.
const QString& workEmail() {
    static const QString email = accountEmail(0);
    return email;
}
const QString& personalEmail() {
    static const QString email = accountEmail(1);
    return email;
}
const QString& familyEmail() {
    static const QString email = accountEmail(2);
    return email;
}

// ---- Container ----

std::shared_ptr<ModelContainer> makeContainer(const Clock& clock) {
    // The demo store is a file in a private temporary folder, removed with
    // the container. An in-memory store shares one cache whose table locks
    // made a save from the window fail while a worker was reading; a file
    // in write-ahead logging lets readers and the writer go side by side.
    // The folder goes in the user's runtime folder (a memory file system)
    // when the session has one, so making and removing it touches no disk.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    auto folder = runtime.isEmpty() || !QFileInfo(runtime).isDir()
                      ? std::make_shared<QTemporaryDir>()
                      : std::make_shared<QTemporaryDir>(runtime + QStringLiteral("/orvu-demo-XXXXXX"));
    // Without a usable folder the demo still starts, on a memory store that needs no owner for its
    // files.
    if (!folder->isValid()) return makeContainer(clock, StoreConfiguration::memory());
    // Members are destroyed in reverse order of declaration, so `folder` has to stay above
    // `container`; swapped, the directory would be deleted while the store is still open in it.
    struct Owner {
        std::shared_ptr<QTemporaryDir> folder;
        std::shared_ptr<ModelContainer> container;  // closes before the folder goes
    };
    // It goes with the process, so no commit waits for the disk.
    StoreConfiguration configuration = StoreConfiguration::file(folder->filePath(QStringLiteral("demo.store")));
    configuration.durable = false;
    // If opening or filling throws here, `folder` is still held by this function alone, so
    // unwinding removes the directory.
    auto container = makeContainer(clock, configuration);
    auto owner = std::make_shared<Owner>(Owner{std::move(folder), std::move(container)});
    // This pointer aliases: it points at the container but shares ownership of the Owner. The
    // folder therefore lives until the last copy the caller hands out is gone.
    return std::shared_ptr<ModelContainer>(owner, owner->container.get());
}

// Opening and filling are one step for the caller: if populate throws, the local container is
// released and only the exception gets out.
std::shared_ptr<ModelContainer> makeContainer(const Clock& clock, const StoreConfiguration& configuration) {
    std::shared_ptr<ModelContainer> container;
    try {
        container = ModelContainer::open(configuration, OrvuSchemaV8::schema(), OrvuMigrationPlan::plan());
    } catch (const std::exception& error) {
        throw DemoContainerError(DemoContainerError::Stage::open, describe(error));
    }
    auto context = container->makeContext();
    populate(*context, clock);
    return container;
}

// Only the save is wrapped in DemoContainerError. An exception from a builder, such as the
// logic_error for a missing account, passes through with its own type.
void populate(ModelContext& context, const Clock& clock) {
    for (const auto& calendar : makeCalendars()) context.insert(calendar);
    for (const auto& event : makeEvents(clock)) context.insert(event);
    for (const auto& list : makeTaskLists()) context.insert(list);
    for (const auto& task : makeTasks()) context.insert(task);
    for (const auto& room : makeRooms(clock)) context.insert(room);
    try {
        context.save();
    } catch (const std::exception& error) {
        // Drops the pending inserts before reporting, because the context belongs to the caller
        // and a later save on it would otherwise try them again.
        context.rollback();
        throw DemoContainerError(DemoContainerError::Stage::save, describe(error));
    }
}

// ---- Calendars, task lists, tasks, rooms ----

std::vector<std::shared_ptr<Calendar>> makeCalendars() {
    // The account is kept as a function pointer, which lets the table be constexpr although the
    // address is only known at run time; it is called once per row in the loop below.
    struct Row {
        const char* googleID;
        const char* name;
        const char* colorHex;
        bool isPrimary;
        const QString& (*account)();
    };
    // Row order is the sort order, 0 for "wren-primary" up to 5 for "wren-family", counted across
    // accounts without restarting. The event builders name calendars by these ids, for example
    // "wren-family" for birthdays, so an id changed here has to change there too.
    static constexpr Row kRows[] = {
        {"wren-primary", "Meetings", "#4285F4", true, &workEmail},
        {"wren-focus", "Focus & Planning", "#7E57C2", false, &workEmail},
        {"wren-projects", "Projects", "#F4511E", false, &workEmail},
        {"wren-personal", "Plans", "#33B679", true, &personalEmail},
        {"wren-fitness", "Fitness", "#0B8043", false, &personalEmail},
        {"wren-family", "Family", "#F6BF26", true, &familyEmail},
    };
    std::vector<std::shared_ptr<Calendar>> calendars;
    qint64 sortOrder = 0;
    for (const auto& row : kRows) {
        const QString googleID = QString::fromLatin1(row.googleID);
        const QString& account = row.account();
        calendars.push_back(std::make_shared<Calendar>(Calendar::compoundID(googleID, account), googleID,
                                                       demoText(QString::fromLatin1(row.name)),
                                                       QString::fromLatin1(row.colorHex), true, row.isPrimary,
                                                       QStringLiteral("owner"), sortOrder++, account));
    }
    return calendars;
}

// makeTasks repeats these two ids and pairs them with the same accounts; a task with another id
// would belong to no list made here.
std::vector<std::shared_ptr<TaskList>> makeTaskLists() {
    return {
        std::make_shared<TaskList>(QStringLiteral("demo-tasks-my"), workEmail(),
                                   demoText(QStringLiteral("My Tasks")), std::nullopt, true),
        std::make_shared<TaskList>(QStringLiteral("demo-tasks-personal"), personalEmail(),
                                   demoText(QStringLiteral("Personal")), std::nullopt, true),
    };
}

std::vector<std::shared_ptr<TaskItem>> makeTasks() {
    // A null `notes` and an empty `dueInDays` mean the field is absent. An offset of 0 is
    // different: it makes the task due on the anchor's day.
    struct Row {
        const char* googleID;
        bool personal;
        const char* title;
        const char* notes;
        bool completed;
        std::optional<int> dueInDays;
    };
    static const Row kRows[] = {
        {"demo-task-invoices", false, "Send March invoices", nullptr, false, -2},
        {"demo-task-brief", false, "Review the launch brief",
         "Three sections left: pricing, rollout, support.", false, 0},
        {"demo-task-standup", false, "Write the standup notes", nullptr, true, 0},
        {"demo-task-press", false, "Reply to the press list", nullptr, false, 1},
        {"demo-task-retro", false, "Book the quarterly retro", nullptr, false, std::nullopt},
        {"demo-task-someday", false, "Look into the new analytics SDK", nullptr, false, std::nullopt},
        {"demo-task-gift", true, "Buy a gift for Lotte", nullptr, false, 1},
        {"demo-task-gym", true, "Renew the gym membership", nullptr, false, 3},
        {"demo-task-shoes", true, "Order new running shoes", nullptr, false, std::nullopt},
    };
    // Taken once, so all offsets count from the same day. With the anchor on 1 April 2027, -2
    // gives 30 March, an overdue task, and 3 gives 4 April.
    const Date day = today();
    std::vector<std::shared_ptr<TaskItem>> tasks;
    for (const auto& row : kRows) {
        const QString googleID = QString::fromLatin1(row.googleID);
        const QString list =
            row.personal ? QStringLiteral("demo-tasks-personal") : QStringLiteral("demo-tasks-my");
        const QString& account = row.personal ? personalEmail() : workEmail();
        const std::optional<QString> notes =
            row.notes ? std::optional<QString>(demoText(QString::fromLatin1(row.notes))) : std::nullopt;
        const std::optional<Date> due =
            row.dueInDays ? std::optional<Date>(dueDate(*row.dueInDays, day)) : std::nullopt;
        tasks.push_back(std::make_shared<TaskItem>(
            googleID, list, account, demoText(QString::fromLatin1(row.title)), notes,
            row.completed ? QStringLiteral("completed") : kNeedsAction, due,
            row.completed ? std::optional<Date>(demoAnchor()) : std::nullopt, false, false, std::nullopt,
            std::nullopt, taskLink(googleID), std::nullopt));
    }
    return tasks;
}

std::vector<std::shared_ptr<DirectoryRoom>> makeRooms(const Clock& clock) {
    // One reading of the clock serves all rooms, so their fetch times are identical.
    const Date fetchedAt = clock.now();
    const QString warsawHQ = demoText(QStringLiteral("Warsaw HQ"));
    return {
        std::make_shared<DirectoryRoom>(
            roomEmail(QStringLiteral("warsaw-aula")), workEmail(), demoText(QStringLiteral("Aula")), warsawHQ,
            demoText(QStringLiteral("2nd floor")), 24,
            demoText(QStringLiteral("Video conferencing, Whiteboard")), std::nullopt, fetchedAt),
        std::make_shared<DirectoryRoom>(
            roomEmail(QStringLiteral("warsaw-nook")), workEmail(), demoText(QStringLiteral("The Nook")),
            warsawHQ, demoText(QStringLiteral("3rd floor")), 4, std::nullopt, std::nullopt, fetchedAt),
        std::make_shared<DirectoryRoom>(
            roomEmail(QStringLiteral("remote-studio")), workEmail(), demoText(QStringLiteral("Studio")),
            demoText(QStringLiteral("Krak\u00f3w Loft")), demoText(QStringLiteral("Ground floor")), 8,
            demoText(QStringLiteral("Camera, Ring light")), std::nullopt, fetchedAt),
    };
}

// ---- Demo day and due dates ----

Date today() {
    return demoCalendar().startOfDay(demoAnchor());
}

// Moves by calendar days in Warsaw, then rebuilds the same year, month and day in UTC. The second
// step matters because Warsaw midnight on 1 April 2027 is 22:00 UTC on 31 March; used directly as
// a UTC due date it would show the day before.
Date dueDate(int daysFromToday, Date from) {
    const GregorianCalendar calendar = demoCalendar();
    const Date start = calendar.startOfDay(from);
    // Adds days rather than multiples of 24 hours, so a day that is 23 or 25 hours long at a clock
    // change still lands on the next midnight.
    const Date day = calendar.adding(CalendarComponent::Day, daysFromToday, start).value_or(start);
    const auto parts =
        calendar.components(CalendarComponent::Year | CalendarComponent::Month | CalendarComponent::Day, day);
    GregorianCalendar utc(TimeZone::utc());
    DateComponents midnight;
    midnight.year = parts.year;
    midnight.month = parts.month;
    midnight.day = parts.day;
    return utc.date(midnight).value_or(day);
}

}  // namespace CalendarDemoFixtures

}  // namespace orvu

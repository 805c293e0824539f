#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <cstdlib>
#include <ctime>
#include <map>

#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/DirectoryRoom.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "Support/ChildProcess.h"
#include "Support/Coro.h"
#include "orvu_Calendar/Demo/CalendarDemoFixtures.h"

namespace orvu {
namespace {

namespace Demo = CalendarDemoFixtures;
using EventList = std::vector<std::shared_ptr<Event>>;

// 2027-04-15 12:00 UTC: a fixed "real" time, distinct from the demo anchor.
constexpr Date kClockTime = Date(829569600.0);

Date warsaw(const char* isoWithOffset) {
    const auto date = Date::fromIso8601(QString::fromLatin1(isoWithOffset));
    if (!date) throw std::invalid_argument(isoWithOffset);
    return *date;
}

QString hhmm(Date date) {
    const auto parts =
        Demo::demoCalendar().components(CalendarComponent::Hour | CalendarComponent::Minute, date);
    return QString::asprintf("%02d:%02d", parts.hour.value_or(-1), parts.minute.value_or(-1));
}

class CalendarDemoFixturesTest : public ::testing::Test {
protected:
    void SetUp() override { UserDefaults::setStandardForTesting(UserDefaults::inMemory()); }
    void TearDown() override { UserDefaults::setStandardForTesting(nullptr); }

    // The events of one demo day (its midnight in Warsaw), in generation order.
    static EventList eventsOn(const EventList& events, Date day) {
        const QString key = Demo::dateKey(day);
        EventList found;
        for (const auto& event : events)
            if (event->id().endsWith(QLatin1Char('-') + key)) found.push_back(event);
        return found;
    }
    static std::shared_ptr<Event> find(const EventList& events, const QString& id) {
        for (const auto& event : events)
            if (event->id() == id) return event;
        return nullptr;
    }

    ManualClock clock{kClockTime};
};

// ---- Store ----

TEST_F(CalendarDemoFixturesTest, ContainerHoldsEveryRecordOnceAndAllEventsItBuilt) {
    const auto container = Demo::makeContainer(clock);
    auto context = container->makeContext();
    EXPECT_EQ(context->fetchCount<Calendar>(), 6);
    EXPECT_EQ(context->fetchCount<TaskList>(), 2);
    EXPECT_EQ(context->fetchCount<TaskItem>(), 9);
    EXPECT_EQ(context->fetchCount<DirectoryRoom>(), 3);

    const EventList built = Demo::makeEvents(clock);
    QSet<QString> ids;
    for (const auto& event : built) {
        EXPECT_FALSE(ids.contains(event->id())) << event->id().toStdString();
        ids.insert(event->id());
        EXPECT_EQ(event->googleEventID(), event->id());
    }
    EXPECT_EQ(context->fetchCount<Event>(), qint64(built.size()));
}

TEST_F(CalendarDemoFixturesTest, CalendarsBelongToTheirAccountsWithOnePrimaryEach) {
    struct Case {
        const char* googleID;
        const QString& account;
        bool isPrimary;
        const char* colorHex;
    };
    const Case cases[] = {
        {"wren-primary", Demo::workEmail(), true, "#4285F4"},
        {"wren-focus", Demo::workEmail(), false, "#7E57C2"},
        {"wren-projects", Demo::workEmail(), false, "#F4511E"},
        {"wren-personal", Demo::personalEmail(), true, "#33B679"},
        {"wren-fitness", Demo::personalEmail(), false, "#0B8043"},
        {"wren-family", Demo::familyEmail(), true, "#F6BF26"},
    };
    const auto calendars = Demo::makeCalendars();
    ASSERT_EQ(calendars.size(), std::size(cases));
    for (std::size_t i = 0; i < calendars.size(); ++i) {
        const auto& calendar = *calendars[i];
        const Case& c = cases[i];
        EXPECT_EQ(calendar.id(), QString::fromLatin1(c.googleID) + QStringLiteral("__") + c.account);
        EXPECT_EQ(calendar.googleID(), QString::fromLatin1(c.googleID));
        EXPECT_EQ(calendar.accountEmail(), c.account);
        EXPECT_EQ(calendar.isPrimary(), c.isPrimary) << c.googleID;
        EXPECT_EQ(calendar.colorHex(), QString::fromLatin1(c.colorHex));
        EXPECT_EQ(calendar.accessRole(), QStringLiteral("owner"));
        EXPECT_EQ(calendar.sortOrder(), qint64(i));
    }
    EXPECT_TRUE(Demo::workEmail().endsWith(QStringLiteral(".example")));
}

TEST_F(CalendarDemoFixturesTest, TasksAreDueOnCalendarDaysAroundTheDemoDay) {
    struct Case {
        const char* googleID;
        const char* due;  // nullptr: undated
        bool completed;
    };
    const Case cases[] = {
        {"demo-task-invoices", "2027-03-30T00:00:00Z", false},
        {"demo-task-brief", "2027-04-01T00:00:00Z", false},
        {"demo-task-standup", "2027-04-01T00:00:00Z", true},
        {"demo-task-press", "2027-04-02T00:00:00Z", false},
        {"demo-task-retro", nullptr, false},
        {"demo-task-someday", nullptr, false},
        {"demo-task-gift", "2027-04-02T00:00:00Z", false},
        {"demo-task-gym", "2027-04-04T00:00:00Z", false},
        {"demo-task-shoes", nullptr, false},
    };
    const auto tasks = Demo::makeTasks();
    ASSERT_EQ(tasks.size(), std::size(cases));
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const auto& task = *tasks[i];
        const Case& c = cases[i];
        EXPECT_EQ(task.googleID(), QString::fromLatin1(c.googleID));
        EXPECT_EQ(task.due() ? task.due()->iso8601() : QString(),
                  c.due ? QString::fromLatin1(c.due) : QString())
            << c.googleID;
        EXPECT_EQ(task.status(), c.completed ? QStringLiteral("completed") : QStringLiteral("needsAction"));
        EXPECT_EQ(task.completedAt(), c.completed ? std::optional<Date>(Demo::demoAnchor()) : std::nullopt);
        EXPECT_EQ(task.webViewLink(), QStringLiteral("https://tasks.google.com/task/") + task.googleID());
        EXPECT_EQ(task.accountEmail(), task.taskListGoogleID() == QStringLiteral("demo-tasks-personal")
                                           ? Demo::personalEmail()
                                           : Demo::workEmail());
    }
}

TEST_F(CalendarDemoFixturesTest, RoomsAreFetchedAtTheInjectedClocksTime) {
    const auto rooms = Demo::makeRooms(clock);
    ASSERT_EQ(rooms.size(), 3u);
    const QString domain = QStringLiteral("@resource.calendar.google.com");
    EXPECT_EQ(rooms[0]->email(), QStringLiteral("warsaw-aula") + domain);
    EXPECT_EQ(rooms[1]->email(), QStringLiteral("warsaw-nook") + domain);
    EXPECT_EQ(rooms[2]->email(), QStringLiteral("remote-studio") + domain);
    EXPECT_EQ(rooms[0]->capacity(), 24);
    EXPECT_EQ(rooms[1]->featuresList(), std::nullopt);
    for (const auto& room : rooms) {
        EXPECT_EQ(room->fetchedAt(), kClockTime);
        EXPECT_EQ(room->accountEmail(), Demo::workEmail());
    }
}

// Every field of every stored row of both stores, in key order.
TEST_F(CalendarDemoFixturesTest, TwoContainersOnOneClockAreEqualRowByRow) {
    const auto first = Demo::makeContainer(clock);
    const auto second = Demo::makeContainer(clock);
    ASSERT_NE(first, second);
    auto a = first->makeContext();
    auto b = second->makeContext();
    for (const EntitySchema* entity : OrvuSchemaV8::models()) {
        FetchDescriptor byID;
        byID.sortBy = {SortDescriptor::forward(QStringLiteral("id"))};
        const bool hasID = std::any_of(entity->fields.begin(), entity->fields.end(),
                                       [](const FieldSpec& f) { return f.name == QStringLiteral("id"); });
        if (!hasID) byID.sortBy.clear();
        const auto rowsA = a->fetch(*entity, byID);
        const auto rowsB = b->fetch(*entity, byID);
        ASSERT_EQ(rowsA.size(), rowsB.size()) << entity->name.toStdString();
        for (std::size_t row = 0; row < rowsA.size(); ++row) {
            for (std::size_t field = 0; field < entity->fields.size(); ++field) {
                if (entity->fields[field].relatedEntity.size() > 0) continue;
                EXPECT_EQ(rowsA[row]->value(int(field)), rowsB[row]->value(int(field)))
                    << entity->name.toStdString() << " row " << row << " field "
                    << entity->fields[field].name.toStdString() << ": "
                    << rowsA[row]->value(int(field)).debugText().toStdString() << " vs "
                    << rowsB[row]->value(int(field)).debugText().toStdString();
            }
        }
    }
}

TEST_F(CalendarDemoFixturesTest, FailedSaveThrowsAndLeavesNothingStored) {
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString path = directory.filePath(QStringLiteral("demo.store"));
    {
        // Create the store, then reopen it without saving allowed.
        ModelContainer::open(StoreConfiguration::file(path), OrvuSchemaV8::schema(),
                             OrvuMigrationPlan::plan());
    }
    StoreConfiguration readOnly = StoreConfiguration::file(path);
    readOnly.allowsSave = false;
    try {
        Demo::makeContainer(clock, readOnly);
        FAIL() << "a fill that cannot be saved was handed out";
    } catch (const DemoContainerError& error) {
        EXPECT_EQ(error.stage(), DemoContainerError::Stage::save);
        EXPECT_FALSE(error.reason().isEmpty());
    }
    const auto reopened = ModelContainer::open(StoreConfiguration::file(path), OrvuSchemaV8::schema(),
                                               OrvuMigrationPlan::plan());
    auto context = reopened->makeContext();
    EXPECT_EQ(context->fetchCount<Calendar>(), 0);
    EXPECT_EQ(context->fetchCount<Event>(), 0);
}

TEST_F(CalendarDemoFixturesTest, ContainerThatCannotOpenThrowsTypedErrorWithReason) {
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    QFile blocker(directory.filePath(QStringLiteral("not-a-folder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString path = directory.filePath(QStringLiteral("not-a-folder/demo.store"));
    try {
        Demo::makeContainer(clock, StoreConfiguration::file(path));
        FAIL() << "a container that cannot open was returned";
    } catch (const DemoContainerError& error) {
        EXPECT_EQ(error.stage(), DemoContainerError::Stage::open);
        EXPECT_FALSE(error.reason().isEmpty());
        EXPECT_NE(std::string(error.what()).find(error.reason().toStdString()), std::string::npos);
    }
}

// ---- Date range and the day loop ----

TEST_F(CalendarDemoFixturesTest, RangeSpansJanuaryToJulyInWarsaw) {
    const auto range = Demo::demoDateRange();
    EXPECT_EQ(range.start, warsaw("2027-01-01T00:00:00+01:00"));
    EXPECT_EQ(range.end(), warsaw("2027-08-01T00:00:00+02:00"));
    EXPECT_EQ(Demo::demoCalendar().dayDifference(range.start, range.end()), 212);
    EXPECT_EQ(Demo::demoAnchor(), Date(828258060));
}

TEST_F(CalendarDemoFixturesTest, WeekNumbersAreIsoWeeksPlusOne) {
    struct Case {
        const char* day;
        int week;
    };
    const Case cases[] = {
        {"2027-01-01T00:00:00+01:00", 54}, {"2027-01-02T00:00:00+01:00", 54},
        {"2027-01-04T00:00:00+01:00", 2},  {"2027-04-01T00:00:00+02:00", 14},
        {"2027-04-05T00:00:00+02:00", 15}, {"2027-07-31T00:00:00+02:00", 31},
    };
    for (const auto& c : cases) EXPECT_EQ(Demo::weekNumber(warsaw(c.day)), c.week) << c.day;
}

TEST_F(CalendarDemoFixturesTest, WeekendRowsFollowTheWeekday) {
    const EventList events = Demo::makeEvents(clock);
    struct Case {
        const char* day;
        QStringList ids;
    };
    const Case cases[] = {
        {"2027-01-02T00:00:00+01:00", {"wren-fitness-weekend-run-20270102"}},  // ISO week 53: a run
        {"2027-01-09T00:00:00+01:00", {"wren-fitness-weekend-run-20270109"}},  // week 1
        {"2027-01-16T00:00:00+01:00", {}},                                     // week 2: nothing
        {"2027-01-03T00:00:00+01:00", {"wren-family-family-lunch-20270103"}},  // every Sunday
        {"2027-07-31T00:00:00+02:00", {}},                                     // last day, week 30
    };
    for (const auto& c : cases) {
        QStringList ids;
        for (const auto& event : eventsOn(events, warsaw(c.day))) ids << event->id();
        EXPECT_EQ(ids, c.ids) << c.day;
    }
    const auto run = find(events, QStringLiteral("wren-fitness-weekend-run-20270102"));
    ASSERT_TRUE(run);
    EXPECT_EQ(hhmm(run->startDate()), QStringLiteral("09:00"));
    EXPECT_EQ(run->colorID(), QStringLiteral("10"));
    const auto lunch = find(events, QStringLiteral("wren-family-family-lunch-20270103"));
    ASSERT_TRUE(lunch);
    EXPECT_EQ(lunch->colorID(), QStringLiteral("7"));
    EXPECT_EQ(lunch->endDate().secondsSince(lunch->startDate()), 120 * 60.0);
    EXPECT_EQ(find(events, QStringLiteral("wren-primary-inbox-20270801")), nullptr);
}

TEST_F(CalendarDemoFixturesTest, WorkdaysEndWithTheThreeDailyRows) {
    const EventList events = Demo::makeEvents(clock);
    const Date friday = warsaw("2027-01-01T00:00:00+01:00");
    const EventList day = eventsOn(events, friday);
    ASSERT_GE(day.size(), 3u);
    const QStringList expected{"wren-primary-inbox-20270101", "wren-primary-approvals-20270101",
                               "wren-primary-project-updates-20270101"};
    QStringList lastThree;
    for (std::size_t i = day.size() - 3; i < day.size(); ++i) lastThree << day[i]->id();
    EXPECT_EQ(lastThree, expected);
    EXPECT_EQ(day[day.size() - 3]->colorID(), QStringLiteral("2"));
    EXPECT_EQ(day[day.size() - 2]->colorID(), QStringLiteral("6"));
    EXPECT_EQ(day[day.size() - 1]->colorID(), QStringLiteral("9"));
}

TEST_F(CalendarDemoFixturesTest, EightOClockRowsStayAtEightAcrossTheSpringChange) {
    const EventList events = Demo::makeEvents(clock);
    const auto before = find(events, QStringLiteral("wren-primary-inbox-20270326"));
    const auto after = find(events, QStringLiteral("wren-primary-inbox-20270329"));
    ASSERT_TRUE(before && after);
    EXPECT_EQ(before->startDate(), warsaw("2027-03-26T07:00:00Z"));
    EXPECT_EQ(after->startDate(), warsaw("2027-03-29T06:00:00Z"));
    for (const auto& event : events) {
        if (!event->id().startsWith(QStringLiteral("wren-primary-inbox-"))) continue;
        EXPECT_EQ(hhmm(event->startDate()), QStringLiteral("08:00")) << event->id().toStdString();
        EXPECT_EQ(event->endDate().secondsSince(event->startDate()), 30 * 60.0);
        EXPECT_EQ(event->timeZone(), QStringLiteral("Europe/Warsaw"));
        EXPECT_EQ(event->lastModified(), Demo::demoAnchor());
        EXPECT_EQ(event->syncState(), SyncState::synced);
    }
}

TEST_F(CalendarDemoFixturesTest, OnlyTheAnchorWeeksMondayLunchGetsATravelBlock) {
    const EventList events = Demo::makeEvents(clock);
    EventList blocks;
    for (const auto& event : events)
        if (event->id().startsWith(QStringLiteral("orvu-travel-"))) blocks.push_back(event);
    ASSERT_EQ(blocks.size(), 1u);
    const auto& block = *blocks.front();
    const auto lunch = find(events, QStringLiteral("wren-personal-lunch-20270329"));
    ASSERT_TRUE(lunch);
    EXPECT_EQ(lunch->title(), QStringLiteral("Lunch with Lotte"));
    EXPECT_EQ(block.id(), QStringLiteral("orvu-travel-wren-personal-lunch-20270329"));
    EXPECT_EQ(block.googleEventID(), block.id());
    EXPECT_EQ(block.startDate(), warsaw("2027-03-29T11:45:00+02:00"));
    EXPECT_EQ(block.endDate(), lunch->startDate());
    EXPECT_EQ(hhmm(block.endDate()), QStringLiteral("12:30"));
    EXPECT_EQ(block.title(), QStringLiteral("Travel to Lunch with Lotte"));
    EXPECT_EQ(block.location(), QStringLiteral("Bistro Wrzos, Plac Klonowy"));
    EXPECT_EQ(block.calendarID(), lunch->calendarID());
    EXPECT_EQ(block.colorID(), lunch->colorID());
    EXPECT_EQ(block.lastModified(), kClockTime);
    EXPECT_EQ(block.travelSourceEventID(), lunch->id());
    EXPECT_EQ(block.travelDurationSeconds(), 2700.0);
    EXPECT_EQ(block.travelDistanceMeters(), 5200.0);
    EXPECT_TRUE(block.isTravelBlock());
}

TEST_F(CalendarDemoFixturesTest, MondayRowsAlternateBetweenOddAndEvenWeeks) {
    const EventList events = Demo::makeEvents(clock);
    // 5 April 2027: ISO week 14, week 15 (odd).
    const auto oddLunch = find(events, QStringLiteral("wren-personal-lunch-20270405"));
    const auto brand = find(events, QStringLiteral("wren-primary-brand-review-20270405"));
    const auto updates = find(events, QStringLiteral("wren-primary-project-updates-20270405"));
    ASSERT_TRUE(oddLunch && brand && updates);
    EXPECT_EQ(oddLunch->title(), QStringLiteral("Lunch break"));
    EXPECT_EQ(oddLunch->location(), std::nullopt);
    EXPECT_EQ(hhmm(brand->startDate()), QStringLiteral("16:30"));
    EXPECT_EQ(hhmm(brand->endDate()), QStringLiteral("17:15"));
    EXPECT_LT(brand->startDate(), updates->endDate());
    EXPECT_LT(updates->startDate(), brand->endDate());
    EXPECT_EQ(brand->organizerEmail(), QStringLiteral("ines@") + Demo::workEmail().section('@', 1));
    EXPECT_EQ(find(events, QStringLiteral("wren-fitness-gym-20270405")), nullptr);
    EXPECT_EQ(find(events, QStringLiteral("orvu-travel-wren-personal-lunch-20270405")), nullptr);

    // 29 March 2027: week 14 (even).
    const auto gym = find(events, QStringLiteral("wren-fitness-gym-20270329"));
    ASSERT_TRUE(gym);
    EXPECT_EQ(hhmm(gym->startDate()), QStringLiteral("18:00"));
    EXPECT_EQ(gym->colorID(), QStringLiteral("11"));
    EXPECT_EQ(find(events, QStringLiteral("wren-primary-brand-review-20270329")), nullptr);

    const auto plan = find(events, QStringLiteral("wren-focus-weekly-plan-20270329"));
    const auto deepWork = find(events, QStringLiteral("wren-primary-deep-work-20270329"));
    const auto product = find(events, QStringLiteral("wren-primary-product-sync-20270329"));
    const auto partner = find(events, QStringLiteral("wren-primary-partner-sync-20270329"));
    ASSERT_TRUE(plan && deepWork && product && partner);
    EXPECT_EQ(plan->recurrenceRule(), QStringLiteral("RRULE:FREQ=WEEKLY;BYDAY=MO"));
    EXPECT_EQ(plan->recurringEventID(), std::nullopt);
    EXPECT_EQ(plan->colorID(), QStringLiteral("4"));
    EXPECT_EQ(deepWork->eventType(), QStringLiteral("focusTime"));
    EXPECT_EQ(deepWork->focusTimeAutoDeclineMode(), QStringLiteral("declineOnlyNewConflictingInvitations"));
    EXPECT_EQ(deepWork->focusTimeChatStatus(), QStringLiteral("doNotDisturb"));
    EXPECT_EQ(deepWork->googleStatusPropertiesHydrated(), true);
    EXPECT_EQ(product->location(), QStringLiteral("Aula"));
    EXPECT_EQ(product->organizerEmail(), Demo::workEmail());
    EXPECT_EQ(product->conferenceName(), QStringLiteral("Google Meet"));
    EXPECT_EQ(partner->conferenceName(), QStringLiteral("Microsoft Teams"));
    EXPECT_EQ(partner->colorID(), QStringLiteral("3"));
    EXPECT_EQ(partner->conferenceLink(),
              QStringLiteral("https://teams.microsoft.com/l/meetup-join/demo-partner-sync-20270329"));
}

// Identifiers and dates are the same whatever zone and language the process runs in.
TEST_F(CalendarDemoFixturesTest, IdentifiersAndDatesIgnoreTheProcessZoneAndLanguage) {
    const auto signature = [] {
        UserDefaults::setStandardForTesting(UserDefaults::inMemory());
        ManualClock childClock{kClockTime};
        QByteArray text;
        for (const auto& event : Demo::makeEvents(childClock))
            text += (event->id() + QLatin1Char(' ') + event->startDate().iso8601() + QLatin1Char(' ') +
                     event->endDate().iso8601() + QLatin1Char('\n'))
                        .toUtf8();
        for (const auto& task : Demo::makeTasks())
            text += (task->id() + QLatin1Char(' ') + (task->due() ? task->due()->iso8601() : QString()) +
                     QLatin1Char('\n'))
                        .toUtf8();
        for (const auto& calendar : Demo::makeCalendars()) text += calendar->id().toUtf8() + '\n';
        return text;
    };
    const QByteArray reference = signature();
    ASSERT_TRUE(reference.contains("wren-primary-inbox-20270401 2027-04-01T06:00:00Z"));
    struct Case {
        const char* variable;
        const char* value;
    };
    const Case cases[] = {
        {"TZ", "America/Los_Angeles"}, {"TZ", "Asia/Tokyo"},    {"TZ", "Europe/Warsaw"},
        {"LANG", "de_DE.UTF-8"},       {"LANG", "pl_PL.UTF-8"},
    };
    for (const auto& c : cases) {
        const QByteArray result = test::runInChild([&] {
            setenv(c.variable, c.value, 1);
            if (std::string(c.variable) == "LANG") setenv("LC_ALL", c.value, 1);
            tzset();
            TimeZone::setCurrentForTesting(std::nullopt);
            QByteArray text = signature();
            const auto invoices = Demo::makeTasks().front();
            const QByteArray due = invoices->due()->iso8601().toUtf8();
            text.append("overdue ").append(due);
            return text;
        });
        EXPECT_EQ(result, QByteArray(reference).append("overdue 2027-03-30T00:00:00Z"))
            << c.variable << "=" << c.value;
    }
}

// A translation table for the demo texts: every "DemoContent" entry gets a
// marker in front, every other table is left alone.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override {
        if (QByteArray(context) != "DemoContent") return {};
        return QStringLiteral("[pl] ") + QString::fromUtf8(sourceText);
    }
    bool isEmpty() const override { return false; }
};

TEST_F(CalendarDemoFixturesTest, TranslatedTextsLeaveIdsColoursAndAddressesAlone) {
    MarkingTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    const auto calendars = Demo::makeCalendars();
    const auto tasks = Demo::makeTasks();
    const auto rooms = Demo::makeRooms(clock);
    const Date monday = warsaw("2027-03-29T00:00:00+02:00");
    const auto mondayRows = Demo::mondayEvents(monday, 14);
    const QString filled =
        Demo::demoText(QStringLiteral("Customer discovery \u00b7 %1"), QStringLiteral("Linear"));
    QCoreApplication::removeTranslator(&translator);

    EXPECT_EQ(calendars[0]->name(), QStringLiteral("[pl] Meetings"));
    EXPECT_EQ(calendars[0]->id(), QStringLiteral("wren-primary__") + Demo::workEmail());
    EXPECT_EQ(calendars[0]->colorHex(), QStringLiteral("#4285F4"));
    EXPECT_EQ(tasks[1]->title(), QStringLiteral("[pl] Review the launch brief"));
    EXPECT_EQ(tasks[1]->notes(), QStringLiteral("[pl] Three sections left: pricing, rollout, support."));
    EXPECT_EQ(tasks[1]->googleID(), QStringLiteral("demo-task-brief"));
    EXPECT_EQ(rooms[0]->name(), QStringLiteral("[pl] Aula"));
    EXPECT_EQ(rooms[0]->buildingID(), QStringLiteral("[pl] Warsaw HQ"));
    EXPECT_EQ(rooms[0]->email(), QStringLiteral("warsaw-aula@resource.calendar.google.com"));
    EXPECT_EQ(filled, QStringLiteral("[pl] Customer discovery \u00b7 Linear"));

    ASSERT_EQ(mondayRows.size(), 6u);
    EXPECT_EQ(mondayRows[2]->title(), QStringLiteral("[pl] Lunch with Lotte"));
    EXPECT_EQ(mondayRows[2]->location(), QStringLiteral("Bistro Wrzos, Plac Klonowy"));  // a real place, kept
    EXPECT_EQ(mondayRows[2]->id(), QStringLiteral("wren-personal-lunch-20270329"));
    EXPECT_EQ(mondayRows[3]->focusTimeDeclineMessage(),
              QStringLiteral("[pl] I'm protecting this time for focused work."));
    EXPECT_EQ(mondayRows[5]->location(), QStringLiteral("[pl] Studio Rytm, Warsaw"));
    EXPECT_EQ(mondayRows[4]->conferenceName(), QStringLiteral("Microsoft Teams"));
}

// ---- Builders, colours, links, attendees ----

TEST_F(CalendarDemoFixturesTest, MeetingIdsAndLinksComeFromCalendarKeyAndDay) {
    const Date tuesday = warsaw("2027-04-06T00:00:00+02:00");
    const auto standup = Demo::makeMeeting(
        QStringLiteral("standup"), tuesday, QStringLiteral("wren-primary"), QStringLiteral("Team stand-up"),
        9, 15, 30, DemoConferenceKind::googleMeet, std::nullopt, Demo::standupAttendees(),
        QStringLiteral("RRULE:FREQ=WEEKLY;BYDAY=TU"));
    EXPECT_EQ(standup->id(), QStringLiteral("wren-primary-standup-20270406"));
    EXPECT_EQ(standup->googleEventID(), standup->id());
    EXPECT_EQ(standup->conferenceLink(), QStringLiteral("https://meet.google.com/sta-ndup-406"));
    EXPECT_EQ(standup->colorID(), QStringLiteral("10"));
    EXPECT_EQ(standup->organizerEmail(), QStringLiteral("tobias@") + Demo::workEmail().section('@', 1));
    EXPECT_EQ(standup->startDate(), warsaw("2027-04-06T09:15:00+02:00"));
    EXPECT_EQ(standup->endDate(), warsaw("2027-04-06T09:45:00+02:00"));

    struct Case {
        const char* linkKey;
        DemoConferenceKind kind;
        const char* link;
    };
    const Case cases[] = {
        {"customer-call-20270406", DemoConferenceKind::zoom, "https://zoom.us/j/81069732610"},
        {"all-hands-20270402", DemoConferenceKind::googleMeet, "https://meet.google.com/all--han-402"},
        {"demo-20270401", DemoConferenceKind::teams,
         "https://teams.microsoft.com/l/meetup-join/demo-demo-20270401"},
        {"one-on-one-20270407", DemoConferenceKind::teams,
         "https://teams.microsoft.com/l/meetup-join/demo-one-on-one-20270407"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Demo::conferenceLink(QString::fromLatin1(c.linkKey), c.kind), QString::fromLatin1(c.link))
            << c.linkKey;
}

TEST_F(CalendarDemoFixturesTest, ZoomNumbersAlwaysHaveElevenDigits) {
    // A key whose hash residue has fewer than eleven digits keeps its leading zero.
    bool sawLeadingZero = false;
    for (int i = 0; i < 200; ++i) {
        const QString link =
            Demo::conferenceLink(QStringLiteral("k%1-20270406").arg(i), DemoConferenceKind::zoom);
        const QString number = link.section(QStringLiteral("/j/"), 1);
        EXPECT_EQ(number.size(), 11) << link.toStdString();
        if (number.startsWith(QLatin1Char('0'))) sawLeadingZero = true;
    }
    EXPECT_TRUE(sawLeadingZero);
}

TEST_F(CalendarDemoFixturesTest, DefaultColoursDeriveFromTheKeyHash) {
    struct Case {
        const char* key;
        const char* color;
    };
    const Case cases[] = {
        {"research", "10"},        {"dinner", "8"},        {"dentist", "2"},
        {"working-location", "7"}, {"content", "2"},       {"weekly-review", "6"},
        {"flight", "10"},          {"out-of-office", "5"}, {"out-of-office-day", "10"},
        {"family-lunch", "7"},     {"inbox", "2"},         {"lunch", "8"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Demo::defaultColorID(QString::fromLatin1(c.key)), QString::fromLatin1(c.color)) << c.key;
    for (int i = 0; i < 500; ++i) {
        const int color = Demo::defaultColorID(QStringLiteral("key-%1").arg(i)).toInt();
        EXPECT_TRUE(color >= 1 && color <= 11) << color;
    }
    EXPECT_EQ(Demo::demoHash(QString()), 5381u);
    EXPECT_EQ(Demo::demoHash(QStringLiteral("a")), 5381u * 33u + 'a');

    const auto research =
        Demo::makeEvent(QStringLiteral("research"), warsaw("2027-04-07T00:00:00+02:00"),
                        QStringLiteral("wren-projects"), QStringLiteral("Research synthesis"), 14, 0, 90);
    EXPECT_EQ(research->colorID(), QStringLiteral("10"));
    EXPECT_EQ(research->attendeesJSON(), std::nullopt);
    EXPECT_EQ(research->conferenceLink(), std::nullopt);
}

TEST_F(CalendarDemoFixturesTest, AllHandsListHoldsTwentyTwoGuestsWithTobiasOrganising) {
    const auto allHands = Demo::makeMeeting(
        QStringLiteral("all-hands"), warsaw("2027-04-02T00:00:00+02:00"), QStringLiteral("wren-primary"),
        QStringLiteral("Company all-hands"), 10, 30, 60, DemoConferenceKind::googleMeet,
        QStringLiteral("Town Hall"), Demo::allHandsAttendees());
    ASSERT_TRUE(allHands->attendeesJSON());
    const QJsonArray guests = QJsonDocument::fromJson(allHands->attendeesJSON()->toUtf8()).array();
    ASSERT_EQ(guests.size(), 22);
    const QString domain = Demo::workEmail().section('@', 1);
    EXPECT_EQ(guests[0].toObject()[QStringLiteral("email")].toString(), Demo::workEmail());
    EXPECT_EQ(guests[1].toObject()[QStringLiteral("email")].toString(), QStringLiteral("tobias@") + domain);
    EXPECT_EQ(guests[1].toObject()[QStringLiteral("isOrganizer")].toBool(), true);
    EXPECT_EQ(guests[3].toObject()[QStringLiteral("optional")].toBool(), true);
    EXPECT_EQ(guests[4].toObject()[QStringLiteral("email")].toString(), QStringLiteral("bastian@") + domain);
    EXPECT_EQ(guests[9].toObject()[QStringLiteral("displayName")].toString(),
              QStringLiteral("Ma\u00eblle Fontaine"));
    EXPECT_EQ(guests[21].toObject()[QStringLiteral("displayName")].toString(),
              QStringLiteral("Rafael Costa"));
    EXPECT_FALSE(guests[0].toObject().contains(QStringLiteral("googleProfileID")));
    EXPECT_FALSE(guests[0].toObject().contains(QStringLiteral("isSelf")));
    EXPECT_FALSE(guests[0].toObject().contains(QStringLiteral("isResource")));
    std::map<QString, int> responses;
    for (const auto& guest : guests)
        ++responses[guest.toObject()[QStringLiteral("responseStatus")].toString()];
    EXPECT_EQ(responses, (std::map<QString, int>{
                             {"accepted", 14}, {"needsAction", 3}, {"declined", 2}, {"tentative", 3}}));
    EXPECT_EQ(allHands->organizerEmail(), QStringLiteral("tobias@") + domain);
}

TEST_F(CalendarDemoFixturesTest, OrganiserIsTheFirstGuestFlaggedSo) {
    const QString domain = Demo::workEmail().section('@', 1);
    struct Case {
        const char* name;
        QList<EventAttendee> guests;
        std::optional<QString> organizer;
    };
    const Case cases[] = {
        {"room meeting", Demo::roomMeetingAttendees(), Demo::workEmail()},
        {"one-on-one", Demo::oneOnOneAttendees(), QStringLiteral("tobias@") + domain},
        {"external call", Demo::externalCallAttendees(), Demo::workEmail()},
        {"design review", Demo::designReviewAttendees(), QStringLiteral("ines@") + domain},
        {"product demo", Demo::productDemoAttendees(), QStringLiteral("tobias@") + domain},
        {"no organiser",
         {Demo::demoAttendee(Demo::workEmail(), QStringLiteral("Wren"), "accepted", false)},
         std::nullopt},
    };
    for (const auto& c : cases) {
        const auto event = Demo::makeMeeting(QStringLiteral("meeting"), warsaw("2027-04-01T00:00:00+02:00"),
                                             QStringLiteral("wren-primary"), QStringLiteral("Meeting"), 10, 0,
                                             30, DemoConferenceKind::zoom, std::nullopt, c.guests);
        EXPECT_EQ(event->organizerEmail(), c.organizer) << c.name;
    }
    const auto& room = Demo::roomMeetingAttendees()[2];
    EXPECT_EQ(room.email(), QStringLiteral("warsaw-aula@resource.calendar.google.com"));
    EXPECT_EQ(room.isResource, true);
    EXPECT_EQ(Demo::declinedReviewAttendees()[0].responseStatus, QStringLiteral("declined"));
}

// ---- Demo free/busy ----

TEST_F(CalendarDemoFixturesTest, BusyWindowsMatchAddressesIgnoringCase) {
    using Windows = std::vector<std::pair<double, double>>;
    const QString domain = Demo::workEmail().section('@', 1);
    struct Case {
        QString email;
        Windows windows;
    };
    const Case cases[] = {
        {Demo::workEmail().toUpper(), {{60, 150}, {300, 360}}},
        {QStringLiteral("Tobias@") + domain, {{30, 90}, {180, 240}, {420, 510}}},
        {QStringLiteral("ines@") + domain, {{120, 210}, {390, 450}}},
        {QStringLiteral("caspar@") + domain, {{90, 180}, {480, 540}}},
        {QStringLiteral("Warsaw-Nook@Resource.Calendar.Google.com"), {{0, 60}, {240, 300}, {540, 600}}},
        {QStringLiteral("someone@elsewhere.example"), {{60, 120}, {420, 480}}},
        {QStringLiteral("tobias@elsewhere.example"), {{60, 120}, {420, 480}}},
    };
    for (const auto& c : cases) EXPECT_EQ(Demo::busyWindows(c.email), c.windows) << c.email.toStdString();
}

TEST_F(CalendarDemoFixturesTest, DemoAvailabilityAnswersEachIdInOrderWithFreshSlotIds) {
    const QString domain = Demo::workEmail().section('@', 1);
    const QStringList ids{QStringLiteral("Tobias@") + domain,
                          QStringLiteral("warsaw-aula@resource.calendar.google.com"),
                          QStringLiteral("nobody@elsewhere.example")};
    const Date from = warsaw("2027-04-01T08:00:00+02:00");
    const Date to = from.addingSeconds(86400);
    auto firstTask = Demo::demoAvailability(Demo::workEmail(), ids, from, to);
    const auto first = test::run(std::move(firstTask));
    auto secondTask = Demo::demoAvailability(Demo::workEmail(), ids, from, to);
    const auto second = test::run(std::move(secondTask));

    ASSERT_EQ(first.size(), 3u);
    ASSERT_EQ(second.size(), 3u);
    QSet<QUuid> slotIDs;
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].calendarID, ids[int(i)]);
        EXPECT_FALSE(first[i].isUnavailable);
        const auto windows = Demo::busyWindows(ids[int(i)]);
        ASSERT_EQ(first[i].busy.size(), windows.size());
        ASSERT_EQ(second[i].busy.size(), windows.size());
        for (std::size_t w = 0; w < windows.size(); ++w) {
            EXPECT_EQ(first[i].busy[w].start, from.addingSeconds(windows[w].first * 60));
            EXPECT_EQ(first[i].busy[w].end, from.addingSeconds(windows[w].second * 60));
            EXPECT_EQ(second[i].busy[w].start, first[i].busy[w].start);
            EXPECT_EQ(second[i].busy[w].end, first[i].busy[w].end);
            slotIDs.insert(first[i].busy[w].id);
            slotIDs.insert(second[i].busy[w].id);
        }
    }
    EXPECT_EQ(first[0].busy[0].start, warsaw("2027-04-01T08:30:00+02:00"));
    EXPECT_EQ(first[1].busy.size(), 3u);
    EXPECT_EQ(slotIDs.size(), 2 * (3 + 3 + 2));  // every slot of both answers has its own id
}

}  // namespace
}  // namespace orvu

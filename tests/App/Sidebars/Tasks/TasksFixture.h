/*
 * Sets up a store, a manual clock, a fake Google and a repository for the tests of the tasks
 * sidebar, and builds the model or the widget over them. A test inserts tasks and focus blocks
 * into mainContext, saves, and then reloads a model or posts a notification to a shown widget. The
 * widget's ways out, such as opening a URL, asking for a sync or scheduling a block, end in
 * members that a test can inspect. TearDown takes the widget down first, then lets pending writes
 * finish before the repository and the store go.
 */
#pragma once

#include <gtest/gtest.h>

#include <QCoro/QCoroTask>
#include <QtCore/QSet>
#include <QtCore/QUrl>
#include <memory>
#include <vector>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Focus/FocusLink.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuCore/Store/TaskSchedule.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/RepositoryTest.h"
#include "OrvuSync/TaskScheduleStore.h"
#include "Support/FakeGoogle/FakeGoogleTasks.h"
#include "orvu_Calendar/Sidebars/Tasks/TaskAddRow.h"
#include "orvu_Calendar/Sidebars/Tasks/TasksWidget.h"
#include "orvu_Calendar/Sidebars/Tasks/TasksWidgetModel.h"

namespace orvu::test {

// The counter comes in as a pointer parameter, which is copied into the coroutine frame. QCoro
// tasks start at once, so the count rises on the call, before anything awaits the task.
inline QCoro::Task<void> countSyncRequest(int* requests) {
    ++*requests;
    co_return;
}

// The app's real store in a temp dir, a repository over the fake Google on
// 127.0.0.1 (list "L1" "Inbox" on Google and stored; "L0" "Archive" stored
// and hidden), the manual clock at Monday 2 March 2026 10:05 in Warsaw, and
// account a@x with its visible calendar "primary".
class TasksTest : public RepositoryTest {
protected:
    void SetUp() override {
        TimeZone::setCurrentForTesting(*TimeZone::named(QStringLiteral("Europe/Warsaw")));
        RepositoryTest::SetUp();
        // The clock is set before any test inserts data, because focus links are stamped with its
        // time and reloads compare against it.
        clock->setNow(warsaw("2026-03-02T10:05:00"));
        google.useClock(clock);
        googleTasks.addList("L1", "Inbox");
        mainContext->insert(std::make_shared<TaskList>(QStringLiteral("L1"), QStringLiteral("a@x"),
                                                       QStringLiteral("Inbox"), std::nullopt, true));
        mainContext->insert(std::make_shared<TaskList>(QStringLiteral("L0"), QStringLiteral("a@x"),
                                                       QStringLiteral("Archive"), std::nullopt, false));
        primary = insertCalendar(QStringLiteral("primary"), QStringLiteral("a@x"), QStringLiteral("Me"));
        mainContext->save();
        // The base class's repository is empty after this move; tests and TearDown go through
        // shared. Shared ownership lets the widget's tasksService callback hold the repository
        // too.
        shared = std::shared_ptr<CalendarRepository>(std::move(repository));
    }
    void TearDown() override {
        // The widget's callbacks capture this and it holds a pointer to center, so it goes while
        // both are intact. It also drops the widget's own reference to the repository before
        // shared is reset.
        widgetHolder.reset();
        // shared is null if SetUp did not reach its last line. Otherwise the clock and the sync
        // actor are driven until no background write is left that could touch the store during its
        // teardown.
        if (shared) {
            SyncDriver driver(clock, transport, shared->syncActor());
            driver.settle([&] { return shared->backgroundWritesInFlight() == 0; });
        }
        shared.reset();
        RepositoryTest::TearDown();
        // Lifts the zone override so that it does not carry over into later tests of the same
        // process.
        TimeZone::setCurrentForTesting(std::nullopt);
    }

    static Date warsaw(const char* local) {
        // The text is compared as a string, which orders ISO times correctly when they are written
        // in full. "2026-03-29T12:00:00" gets +02:00, "2026-03-02T10:05:00" gets +01:00.
        const QString text = QString::fromLatin1(local);
        // Summer time from 29 March 2026 02:00.
        const bool summer =
            text >= QStringLiteral("2026-03-29T03:00:00") && text < QStringLiteral("2026-10-25");
        return *Date::fromIso8601(text + (summer ? QStringLiteral("+02:00") : QStringLiteral("+01:00")));
    }
    // 00:00 UTC of a day, as Google gives due dates ("2026-03-02").
    static Date dueDay(const char* day) {
        return *Date::fromIso8601(QString::fromLatin1(day) + QStringLiteral("T00:00:00Z"));
    }
    static GregorianCalendar calendar() {
        return GregorianCalendar(*TimeZone::named(QStringLiteral("Europe/Warsaw")), QStringLiteral("en_GB"));
    }

    // Inserts without saving, so the caller saves before a reload. The returned object is the
    // inserted one: a change made to it before the save, such as setIsDeleted, is stored with it.
    std::shared_ptr<TaskItem> addTask(const QString& googleID, const QString& title, std::optional<Date> due,
                                      const QString& list = QStringLiteral("L1"), bool completed = false,
                                      std::optional<Date> completedAt = std::nullopt) {
        auto task = std::make_shared<TaskItem>(
            googleID, list, QStringLiteral("a@x"), title, std::nullopt,
            QString::fromLatin1(completed ? TaskItem::kStatusCompleted : TaskItem::kStatusNeedsAction), due,
            completedAt, false, false, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
        mainContext->insert(task);
        return task;
    }

    // A focus block of the task on "primary", linked to it.
    std::shared_ptr<Event> addFocusBlock(const QString& eventGoogleID, const QString& taskGoogleID,
                                         Date start, Date end, const QString& list = QStringLiteral("L1")) {
        Event::Init init;
        init.googleEventID = eventGoogleID;
        init.id = Event::compoundID(QStringLiteral("primary"), eventGoogleID);
        init.calendarID = QStringLiteral("primary");
        init.title = QStringLiteral("Focus");
        init.startDate = start;
        init.endDate = end;
        init.eventType = QStringLiteral("default");
        auto event = std::make_shared<Event>(init);
        event->setCalendar(primary);
        mainContext->insert(event);
        // The link names the event by its compound id and the task by Google id plus list, so a
        // task outside "L1" needs its list passed in. As with addTask, the caller saves.
        mainContext->insert(std::make_shared<FocusLink>(
            init.id, QStringLiteral("a@x"), QStringLiteral("primary"),
            QString::fromLatin1(FocusLink::kFocusKind), taskGoogleID, list, clock->now()));
        return event;
    }

    // The model comes back without having read anything; call reload() before looking at its rows.
    // Pass a context of its own to read the store apart from mainContext.
    TasksWidgetModel model(std::shared_ptr<ModelContext> context = nullptr) {
        TasksWidgetModel result(
            {clock, m_defaults, calendar(), [] { return QSet<QString>{QStringLiteral("a@x")}; }});
        result.setContext(context ? context : mainContext);
        return result;
    }

    TasksWidget::Dependencies widgetDependencies() {
        TasksWidget::Dependencies dependencies;
        dependencies.modelContext = mainContext;
        dependencies.clock = clock;
        dependencies.defaults = m_defaults;
        dependencies.notifications = &center;
        dependencies.calendar = calendar();
        dependencies.connectedAccounts = [] { return QSet<QString>{QStringLiteral("a@x")}; };
        dependencies.openUrl = [this](const QUrl& url) {
            openedUrls.push_back(url);
            return true;
        };
        // The callback holds a copy of the pointer, so the repository lives at least as long as
        // the widget that may call it.
        std::shared_ptr<CalendarRepository> repository = shared;
        dependencies.tasksService = [repository](const QString& account) {
            return repository->tasksService(account);
        };
        dependencies.requestSync = [this] { return countSyncRequest(&syncRequests); };
        dependencies.presentSchedule = [this](const FocusScheduleRequest& request, QWidget*) {
            scheduleRequests.push_back(request);
        };
        return dependencies;
    }

    // The widget shown offscreen at 300 by `height` points.
    TasksWidget& widget(int height = 420) {
        // A second call builds the new widget before the previous one is destroyed, and references
        // to the previous one then dangle.
        widgetHolder = std::make_unique<TasksWidget>(widgetDependencies());
        widgetHolder->resize(300, height);
        widgetHolder->show();
        return *widgetHolder;
    }

    // Runs the event loop and the clock until no creation is running.
    void settleCreations(const TasksWidget& shown) {
        // The condition reads shown again while the loop runs, so the widget must stay alive until
        // this returns.
        SyncDriver driver(clock, transport, shared->syncActor());
        driver.settle([&] { return !shown.addRow()->isAdding(); });
    }

    // Built from the base class's google, which exists by then because base members are
    // constructed first.
    FakeGoogleTasks googleTasks{google};
    std::shared_ptr<Calendar> primary;
    std::shared_ptr<CalendarRepository> shared;
    std::unique_ptr<TasksWidget> widgetHolder;
    std::vector<QUrl> openedUrls;
    std::vector<FocusScheduleRequest> scheduleRequests;
    int syncRequests = 0;
};

}  // namespace orvu::test

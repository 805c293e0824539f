#pragma once

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <memory>

#include "App/ViewData/CalendarRenderTestSupport.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "Support/Coro.h"
#include "orvu_Calendar/Shared/CalendarSnapshotView.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/Shared/EventQueryView.h"
#include "orvu_Calendar/ViewData/CalendarQueryLoader.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaWidget.h"

namespace orvu::test {

// An agenda over a store file with one calendar of me@example.com, in
// Warsaw and British English, 24-hour times, on a manual clock.
class AgendaFixture : public ::testing::Test {
protected:
    static constexpr const char* kAccount = "me@example.com";

    explicit AgendaFixture(Date start) : clock(std::make_shared<ManualClock>(start)) {
        TimeZone::setCurrentForTesting(TimeZone::named(QStringLiteral("Europe/Warsaw")));
        setCurrentLocaleForTesting(QStringLiteral("en_GB"));
        defaults->set(QStringLiteral("timeFormat"), QStringLiteral("24h"));
        auto context = container->makeContext();
        context->insert(
            std::make_shared<Calendar>(Calendar::compoundID("work", kAccount), QStringLiteral("work"),
                                       QStringLiteral("Work"), QStringLiteral("#3366CC"), true, true,
                                       QStringLiteral("owner"), 0, QString::fromLatin1(kAccount)));
        context->save();
    }
    ~AgendaFixture() override {
        widget.reset();
        TimeZone::setCurrentForTesting(std::nullopt);
        setCurrentLocaleForTesting(std::nullopt);
    }

    // An event of the work calendar, `from` and `to` minutes after `base`.
    std::shared_ptr<Event> addEvent(const QString& id, Date base, double from, double to,
                                    const std::function<void(Event::Init&)>& edit = {}) {
        Event::Init init = eventInit(id, QStringLiteral("work"), id, base.addingSeconds(from * 60),
                                     base.addingSeconds(to * 60));
        if (edit) edit(init);
        auto event = std::make_shared<Event>(init);
        auto context = container->makeContext();
        context->insert(event);
        context->save();
        return event;
    }

    AgendaWidget::Dependencies dependencies() {
        AgendaWidget::Dependencies deps;
        deps.container = container;
        deps.modelContext = mainContext;
        deps.clock = clock;
        deps.defaults = defaults;
        deps.notifications = &center;
        deps.actions = &actions;
        deps.accounts = [] { return QStringList{QString::fromLatin1(kAccount)}; };
        deps.calendar = [] { return warsawCalendar(); };
        deps.isApplicationActive = [] { return true; };
        deps.openLink = [this](const QUrl& url) {
            opened.push_back(url);
            return true;
        };
        deps.scheduleFocus = [this](const AgendaFocusRequest& request, QWidget*) {
            requests.push_back(request);
        };
        return deps;
    }

    AgendaWidget& show(int height, AgendaWidget::Dependencies deps) {
        widget = std::make_unique<AgendaWidget>(std::move(deps));
        widget->resize(320, height);
        widget->show();
        settle();
        return *widget;
    }
    AgendaWidget& show(int height) { return show(height, dependencies()); }

    // Waits for the calendar snapshot and the query's reads.
    void settle() {
        ASSERT_TRUE(spinUntil([&] {
            const CalendarQueryLoader* loader = widget->query()->loader();
            return loader && !loader->foregroundWork() && !loader->prefetchWork() &&
                   !widget->calendarSnapshot()->isFetching() && widget->query()->revision() > 0;
        }));
    }

    InMemoryStandardDefaults standard;
    QTemporaryDir dir;
    std::shared_ptr<ModelContainer> container =
        ModelContainer::open(StoreConfiguration::file(dir.filePath(QStringLiteral("agenda.store"))),
                             OrvuSchemaV8::schema(), OrvuMigrationPlan::plan());
    std::shared_ptr<ModelContext> mainContext{container->makeContext()};
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    std::shared_ptr<ManualClock> clock;
    NotificationCenter center;
    EventActionHandler actions;
    std::vector<QUrl> opened;
    std::vector<AgendaFocusRequest> requests;
    std::unique_ptr<AgendaWidget> widget;
};

}  // namespace orvu::test

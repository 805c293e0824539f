/*
 * Checks that showing the view fetches the stored calendars and hands them over as one sorted
 * list, that a mutation notice starts a new read, and that hiding or destroying the view ends a
 * running one. Tests fill the store with addCalendar, show a view and wait in settle until it no
 * longer fetches. What the callback received is kept in deliveries, so both the content and the
 * number of deliveries can be compared.
 */
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>

#include "App/ViewData/CalendarRenderTestSupport.h"
#include "OrvuCore/Store/Calendar.h"
#include "Support/Coro.h"
#include "orvu_Calendar/Shared/CalendarSnapshotView.h"

namespace orvu {
namespace {

class CalendarSnapshotViewTest : public ::testing::Test {
protected:
    // Writes through a context of its own and saves, so the main context does not hold the new
    // object beforehand. No notice is posted here; a test that wants a new read posts it itself.
    void addCalendar(const char* googleID, qint64 sortOrder) {
        auto writer = container->makeContext();
        writer->insert(std::make_shared<Calendar>(
            Calendar::compoundID(QString::fromLatin1(googleID), QStringLiteral("me@example.com")),
            QString::fromLatin1(googleID), QString::fromLatin1(googleID), QStringLiteral("#3366CC"), true,
            false, QStringLiteral("owner"), sortOrder, QStringLiteral("me@example.com")));
        writer->save();
    }

    std::unique_ptr<CalendarSnapshotView> makeView() {
        return std::make_unique<CalendarSnapshotView>(
            CalendarSnapshotView::Environment{container, context, &center},
            [this](const CalendarSnapshotView::Calendars& calendars) {
                QStringList ids;
                for (const auto& calendar : calendars) ids.push_back(calendar->googleID());
                deliveries.push_back(ids);
            });
    }

    static void settle(const CalendarSnapshotView& view) {
        // A failed ASSERT leaves only this function, so the calling test goes on after a timeout.
        ASSERT_TRUE(test::spinUntil([&] { return !view.isFetching(); }));
    }

    // The order of these members matters: the container comes from the store and the context from
    // the container, and members are initialised as declared.
    test::RenderStore store;
    std::shared_ptr<ModelContainer> container = store.container;
    std::shared_ptr<ModelContext> context = container->makeContext();
    NotificationCenter center;
    std::vector<QStringList> deliveries;
};

TEST_F(CalendarSnapshotViewTest, AnEmptyStoreGivesAnEmptyList) {
    auto view = makeView();
    view->show();
    EXPECT_TRUE(view->isFetching());
    settle(*view);
    // One delivery holding an empty list, which is not the same as no delivery at all.
    EXPECT_EQ(deliveries, std::vector<QStringList>{QStringList{}});
}

// As at quit, once the event loop has ended: the read's result can no longer be
// delivered, and the view's going must still end the fetch and free the store.
TEST_F(CalendarSnapshotViewTest, AViewDestroyedWhileItsReadIsUndeliveredLetsGoOfTheStore) {
    addCalendar("one", 1);
    // Counted before the view exists, because the view's environment takes a share in the
    // container.
    const long storeOwners = container.use_count();
    auto view = makeView();
    view->show();
    ASSERT_TRUE(view->isFetching());
    view.reset();
    EXPECT_EQ(container.use_count(), storeOwners);
    QCoreApplication::processEvents();
    // processEvents leaves deferred deletions waiting here, so they are sent by hand before
    // checking that nothing arrived late.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(deliveries.empty());
}

TEST_F(CalendarSnapshotViewTest, CalendarsComeInSortOrderAsObjectsOfTheMainContext) {
    addCalendar("three", 3);
    addCalendar("one", 1);
    addCalendar("two", 2);
    // Shares sort order 2 with "two" and is expected after it, as added and against the alphabet.
    addCalendar("also-two", 2);
    auto view = makeView();
    view->show();
    settle(*view);
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_EQ(deliveries.back(), (QStringList{"one", "two", "also-two", "three"}));
    for (const auto& calendar : view->calendars())
        EXPECT_EQ(context->model(calendar->persistentIdentifier()), calendar);
}

TEST_F(CalendarSnapshotViewTest, OnlyTheLastOfQuickMutationsWritesTheList) {
    addCalendar("one", 1);
    auto view = makeView();
    view->show();
    settle(*view);
    // No settle comes between the two notices, so the first read is overtaken: the second adds one
    // delivery, not two, and it already contains "zero".
    addCalendar("two", 2);
    center.post(QString::fromLatin1(CalendarSnapshotView::kCalendarDidMutate));
    addCalendar("zero", 0);
    center.post(QString::fromLatin1(CalendarSnapshotView::kCalendarDidMutate));
    settle(*view);
    EXPECT_EQ(deliveries, (std::vector<QStringList>{{"one"}, {"zero", "one", "two"}}));

    // Hidden: the running read is cancelled and the list stays.
    center.post(QString::fromLatin1(CalendarSnapshotView::kCalendarDidMutate));
    view->hide();
    settle(*view);
    EXPECT_EQ(deliveries.size(), 2u);
    EXPECT_EQ(view->calendars().size(), 3u);
}

}  // namespace
}  // namespace orvu

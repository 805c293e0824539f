/*
 * Checks that a menu made from a snapshot of an event acts on the live one. The menu holds the
 * snapshot, a callback that turns the live event into entries, and the context both depend on. One
 * menu object is queried while the event is stored and again after its removal, so its entries
 * must follow the store, not the snapshot.
 */
#include <gtest/gtest.h>

#include <QtWidgets/QMenu>
#include <QtWidgets/QWidget>
#include <algorithm>

#include "App/ViewData/CalendarRenderTestSupport.h"
#include "OrvuSync/EventClipboard.h"
#include "orvu_Calendar/Grids/CalendarSnapshotMenu.h"
#include "orvu_Calendar/Shared/EventContextMenu.h"

namespace orvu {
namespace {

using test::at;

TEST(CalendarSnapshotMenu, OffersTheEventMenuOfTheLiveEventAndNothingOnceItIsDeleted) {
    test::RenderStore store;
    const auto context = store.container->makeContext();
    auto event = std::make_shared<Event>(test::eventInit(QStringLiteral("menu"), QStringLiteral("team@group"),
                                                         QStringLiteral("Review"), at("2027-04-01T08:00:00Z"),
                                                         at("2027-04-01T09:00:00Z")));
    context->insert(event);
    context->save();

    EventClipboard clipboard;
    QList<QString> deleted;
    std::shared_ptr<Event> given;
    const CalendarSnapshotMenu menu{CalendarRenderEvent(*event),
                                    [&](const std::shared_ptr<Event>& live) {
                                        given = live;
                                        EventContextMenuContent content;
                                        content.event = live;
                                        content.onDelete = [&](Event& target) { deleted << target.id(); };
                                        content.clipboard = &clipboard;
                                        return content.entries();
                                    },
                                    context.get()};

    const QList<MenuEntry> entries = menu.entries();
    ASSERT_FALSE(entries.isEmpty());
    ASSERT_TRUE(given);
    EXPECT_EQ(given->id(), QStringLiteral("menu"));
    // Entries without a trigger are skipped, because the match is called through its trigger
    // below.
    const auto remove = std::find_if(entries.begin(), entries.end(), [](const MenuEntry& entry) {
        return entry.trigger && entry.title == QLatin1String("Delete");
    });
    ASSERT_NE(remove, entries.end());
    remove->trigger();
    // The callback only records the id, so the event is still stored and the next check gets a
    // menu.
    EXPECT_EQ(deleted, QList<QString>{QStringLiteral("menu")});
    QWidget host;
    EXPECT_NE(menu.menu(&host), nullptr);

    // Without a context or a content there is nothing to offer.
    EXPECT_TRUE((CalendarSnapshotMenu{menu.snapshot, {}, context.get()}.entries().isEmpty()));
    EXPECT_TRUE((CalendarSnapshotMenu{menu.snapshot, menu.content, nullptr}.entries().isEmpty()));

    context->remove(event);
    context->save();
    // The earlier calls left the live event in `given`; unless it is cleared, the check that the
    // callback stayed unused would fail.
    given.reset();
    EXPECT_TRUE(menu.entries().isEmpty());
    EXPECT_FALSE(given);  // the content is not asked for a deleted event
    EXPECT_EQ(menu.menu(&host), nullptr);
}

}  // namespace
}  // namespace orvu

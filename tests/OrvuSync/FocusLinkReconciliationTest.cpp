/*
 * Feeds hand-built Google events to the reconciliation of focus links and checks which link rows
 * the store holds afterwards. Tests seed old links, run one pass with a fixed calendar, account
 * and clock, and look the rows up by the event's compound id. Lookups use the context that was
 * just changed, so results show without a save in between.
 */
#include <gtest/gtest.h>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Focus/FocusLink.h"
#include "OrvuCore/GoogleWire/GoogleEvent.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/FocusLinkReconciliation.h"
#include "SyncStoreTest.h"

namespace orvu {
namespace {

using P = Predicate;

const QString kMe = "me@example.com";
const QString kOther = "other@example.com";
const QString kWork = "work@group.calendar.google.com";
const Date kNow = Date::fromUnixSeconds(1'772'355'600);

// Without a kind the event has no extended properties at all. With one, right or wrong, it carries
// the same two task tags, so cases differ in the kind alone.
GoogleEvent fetched(const QString& id, std::optional<QString> kind = std::nullopt) {
    GoogleEvent event;
    event.id = id;
    event.start = GoogleEventDateTime{.dateTime = "2026-03-01T09:00:00Z"};
    if (kind) {
        QMap<QString, QString> tags{
            {"orvuKind", *kind}, {"orvuTaskID", "task-1"}, {"orvuTaskListID", "list-1"}};
        event.extendedProperties = GoogleExtendedProperties{tags};
    }
    return event;
}

class FocusLinkReconciliationTest : public test::SyncStoreTest {
protected:
    FocusLinkReconciliationTest() : SyncStoreTest("links.store") {}

    QString localID(const QString& googleID) const { return Event::compoundID(kWork, googleID); }

    // The old task and list ids make a rewrite visible. The row is saved at once, so a later
    // hasChanges reports what reconcile did and not this insert.
    void storeLink(const QString& googleID, const QString& account = kMe) {
        context().insert(std::make_shared<FocusLink>(localID(googleID), account, kWork, "focus", "old-task",
                                                     "old-list", kNow.addingSeconds(-60)));
        context().save();
    }
    std::vector<std::shared_ptr<FocusLink>> links(const QString& googleID) {
        return context().fetch<FocusLink>({.predicate = P::field("eventID") == localID(googleID)});
    }
    void reconcile(const QList<GoogleEvent>& events,
                   const PendingDeletionTombstones::Entries& tombstones = {}) {
        FocusLinkReconciliation::reconcileFocusLinks(context(), events, kWork, kMe, tombstones, kNow);
    }
};

TEST_F(FocusLinkReconciliationTest, TaggedEventsGetTheirLinkFromTheTagsAndUntaggedOnesLoseIt) {
    storeLink("untaggedNow");
    storeLink("retagged");
    // "wrongCase" carries full task tags too, yet "Focus" is not "focus", so it gets no link, just
    // like the untagged "plain".
    reconcile({fetched("tagged", "focus"), fetched("untaggedNow"), fetched("retagged", "focus"),
               fetched("plain"), fetched("wrongCase", "Focus")});

    ASSERT_EQ(links("tagged").size(), 1u);
    EXPECT_EQ(links("tagged").front()->taskGoogleID(), "task-1");
    EXPECT_EQ(links("tagged").front()->accountEmail(), kMe);
    EXPECT_EQ(links("tagged").front()->updatedAt(), kNow);
    EXPECT_TRUE(links("untaggedNow").empty());
    ASSERT_EQ(links("retagged").size(), 1u);
    EXPECT_EQ(links("retagged").front()->taskListGoogleID(), "list-1");
    EXPECT_TRUE(links("plain").empty());
    EXPECT_TRUE(links("wrongCase").empty());
}

TEST_F(FocusLinkReconciliationTest, CancelledStartlessAndTombstonedEventsNeverReachTheLinks) {
    storeLink("cancelled");
    storeLink("startless");
    storeLink("tombstoned");
    GoogleEvent cancelledEvent = fetched("cancelled");
    cancelledEvent.status = "cancelled";
    GoogleEvent startless = fetched("startless");
    startless.start.reset();

    // Tombstones are keyed by the compound local id, not the Google id. "tombstoned" would
    // otherwise lose its link for want of tags, and "newTombstoned" would gain one, so both
    // directions are covered.
    reconcile({cancelledEvent, startless, fetched("tombstoned"), fetched("newTombstoned", "focus")},
              {{localID("tombstoned"), kNow.unixSeconds()}, {localID("newTombstoned"), kNow.unixSeconds()}});

    EXPECT_FALSE(context().hasChanges());
    EXPECT_EQ(links("cancelled").size(), 1u);
    EXPECT_EQ(links("startless").size(), 1u);
    EXPECT_EQ(links("tombstoned").size(), 1u);
    EXPECT_TRUE(links("newTombstoned").empty());
}

// The lookup goes by event id alone. An untagged event therefore removes the other account's link,
// and a tagged one takes that row over instead of adding a second.
TEST_F(FocusLinkReconciliationTest, ALinkStoredUnderAnotherAccountCountsAsExisting) {
    storeLink("shared", kOther);
    reconcile({fetched("shared")});
    EXPECT_TRUE(links("shared").empty());

    storeLink("sharedFocus", kOther);
    reconcile({fetched("sharedFocus", "focus")});
    ASSERT_EQ(links("sharedFocus").size(), 1u);
    EXPECT_EQ(links("sharedFocus").front()->accountEmail(), kMe);
}

TEST_F(FocusLinkReconciliationTest, AnUnchangedTaggedEventWritesNothing) {
    reconcile({fetched("tagged", "focus")});
    context().save();
    // The tagged event matches its saved row, and "plain" has no link to remove, so neither leaves
    // a pending change.
    reconcile({fetched("tagged", "focus"), fetched("plain")});
    EXPECT_FALSE(context().hasChanges());
}

}  // namespace
}  // namespace orvu

// Which invitations wait for the user's reply, over the app's real store:
// the sync actor's fill of the guests-still-to-answer index, the count the
// toolbar shows, and what it leaves out.
#include <gtest/gtest.h>

#include "InvitationStoreSeeds.h"
#include "OrvuCore/Event/OwnReplies.h"
#include "OrvuCore/Preferences/AccountAliasStore.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuSync/NeedsActionBackfill.h"
#include "OrvuSync/PendingInvitationQueries.h"
#include "OrvuSync/PendingInvitationRule.h"
#include "OrvuSync/SyncActor.h"
#include "Support/Coro.h"
#include "SyncStoreTest.h"

namespace orvu::test {
namespace {

using Seeds = InvitationStoreSeeds;
const QString kMe = QStringLiteral("ann@work.com");

class PendingInvitationsTest : public SyncStoreTest {
protected:
    PendingInvitationsTest() : SyncStoreTest("invitations.store") {}

    void SetUp() override {
        // The base must run first: the actor is built on the container and defaults that come from
        // the base fixture.
        SyncStoreTest::SetUp();
        actor = std::make_unique<SyncActor>(m_container, clock, m_defaults);
    }
    void TearDown() override {
        // The actor goes before the base tears down the store it was built on.
        actor.reset();
        SyncStoreTest::TearDown();
    }

    Date now() const { return clock->now(); }
    Date inDays(double days) const { return now().addingSeconds(days * Seeds::kDay); }

    // Fills the index before counting, since the count relies on it, then reads through a new
    // context so that only saved changes are seen. The two sets hold ids the user has ignored or
    // already answered.
    qint64 count(QSet<QString> ignored = {}, QSet<QString> responded = {}) {
        const PendingInvitationRule rule(now(), std::move(ignored), std::move(responded));
        // Takes both bounds from the rule, so the fill and the count cover the same span of time.
        run(NeedsActionBackfill::run(actor.get(), rule.now(), rule.horizon()));
        auto reader = m_container->makeContext();
        return PendingInvitationQueries::count(*reader, rule, OwnReplies({kMe}));
    }

    // The stored index of an event as another connection reads it.
    std::optional<QString> storedIndex(const QString& id) {
        auto reader = m_container->makeContext();
        const auto found = reader->fetchFirst<Event>(Predicate::field(QStringLiteral("id")) == Value(id));
        // nullopt means either that the event doesn't exist or that its index hasn't been filled;
        // a filled index with nobody waiting is "[]".
        return found ? found->needsActionAttendeeEmailsJSON() : std::nullopt;
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::unique_ptr<SyncActor> actor;
    Seeds seeds() { return Seeds(context()); }
};

TEST_F(PendingInvitationsTest, BackfillFillsTheIndexInSavedBatchesAndNeverFetchesAFilledEventAgain) {
    const auto work = seeds().calendar("work", kMe);
    for (int i = 0; i < 1200; ++i) {
        // Odd numbers wait for the user and even ones for nobody, which gives 600 of each.
        const QStringList waiting = i % 2 ? QStringList{kMe} : QStringList{};
        // Starts run from 1 to 30 days ahead, so every event lies inside the 365-day span passed
        // to the backfill.
        auto event = seeds().invitation(QStringLiteral("e%1").arg(i), work, inDays(1 + i % 30),
                                        Seeds::awaiting(waiting));
        event->setNeedsActionAttendeeEmailsJSON(std::nullopt);  // written before the index existed
    }
    auto noGuests = seeds().invitation("alone", work, inDays(2), {});
    // An event with no guests must still get an index of "[]"; left unset, it would be fetched
    // again on the next run.
    noGuests->setAttendeesJSON(QStringLiteral("[]"));
    noGuests->setNeedsActionAttendeeEmailsJSON(std::nullopt);
    context().save();

    const auto first = run(NeedsActionBackfill::run(actor.get(), now(), inDays(365)));
    // The 1200 events of the loop plus the one without guests.
    EXPECT_EQ(first.events, 1201);
    EXPECT_EQ(first.batches, 3);
    EXPECT_EQ(storedIndex("e0"), QStringLiteral("[]"));  // nobody waits
    EXPECT_EQ(storedIndex("alone"), QStringLiteral("[]"));
    EXPECT_EQ(storedIndex("e1"), QStringLiteral("[\"ann@work.com\"]"));

    // The first run gave each event an index, even if only "[]", so the second finds nothing to
    // fetch and saves no batch.
    const auto again = run(NeedsActionBackfill::run(actor.get(), now(), inDays(365)));
    EXPECT_EQ(again.events, 0);
    EXPECT_EQ(again.batches, 0);
    // Only the 600 odd-numbered events wait for the user; events with an empty index are not
    // counted.
    EXPECT_EQ(count(), 600);
}

TEST_F(PendingInvitationsTest, OnlyInvitationsAddressedToTheUserInTheYearAheadOnListedCalendarsCount) {
    // Set once for all cases: the alias belongs to the account, so an invitation sent to it counts
    // as the user's own.
    AccountAliasStore::setAliases({QStringLiteral("ann@alias.com")}, kMe, *m_defaults);
    struct Case {
        const char* rule;
        QStringList waiting;
        const char* role;
        bool isVisible;
        bool showEvents;
        double startDays;
        qint64 expected;
    };
    // An address that belongs to the user counts even on a reader calendar, while "@self" counts
    // on an owner calendar and not on a writer one. Starts at -1 and 366 days fall on either side
    // of the year ahead. Hiding the calendar or switching off its events is each enough to leave
    // an invitation out.
    const Case cases[] = {
        {"addressed to the account", {kMe}, "owner", true, true, 1, 1},
        {"addressed to an alias", {"ann@alias.com"}, "reader", true, true, 1, 1},
        {"somebody else's", {"bob@corp.com"}, "owner", true, true, 1, 0},
        {"@self on an owner calendar", {"@self"}, "owner", true, true, 1, 1},
        {"@self on a writer calendar", {"@self"}, "writer", true, true, 1, 0},
        {"ended", {kMe}, "owner", true, true, -1, 0},
        {"beyond 365 days", {kMe}, "owner", true, true, 366, 0},
        {"hidden calendar", {kMe}, "owner", false, true, 1, 0},
        {"events switched off", {kMe}, "owner", true, false, 1, 0},
        {"nobody waits", {}, "owner", true, true, 1, 0},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // Clears the previous case from the store, so a count of 1 can only come from this row and
        // the id "inv" can be used again.
        context().removeAll<Event>();
        context().removeAll<Calendar>();
        context().save();
        const auto calendar = seeds().calendar(QStringLiteral("cal%1").arg(index++), kMe,
                                               QString::fromLatin1(c.role), c.isVisible, c.showEvents);
        seeds().invitation("inv", calendar, inDays(c.startDays), Seeds::awaiting(c.waiting));
        context().save();
        EXPECT_EQ(count(), c.expected);
    }
}

TEST_F(PendingInvitationsTest, ASeriesCountsOnceAndItsIgnoredOrAnsweredSeriesIDHidesEveryOccurrence) {
    const auto work = seeds().calendar("work", kMe);
    // Three occurrences, 1, 8 and 15 days ahead, share the series id "weekly" but have ids of
    // their own.
    for (int i = 0; i < 3; ++i)
        seeds().invitation(QStringLiteral("weekly_%1").arg(i), work, inDays(1 + 7 * i),
                           Seeds::awaiting({kMe}), QStringLiteral("weekly"));
    seeds().invitation("lunch", work, inDays(2), Seeds::awaiting({kMe}));
    context().save();

    // The three occurrences count as one and "lunch" as another.
    EXPECT_EQ(count(), 2);
    struct Case {
        const char* rule;
        QSet<QString> ignored, responded;
        qint64 expected;
    };
    // A series is hidden by its series id. Answering "weekly_1" alone leaves the count at 2,
    // because the series still counts, whereas a single event is hidden by its own id.
    const Case cases[] = {
        {"series ignored", {"weekly"}, {}, 1},
        {"series answered", {}, {"weekly"}, 1},
        {"one occurrence answered by id", {}, {"weekly_1"}, 2},
        {"single ignored by id", {"lunch"}, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // The sets go only into the rule and not into the store, so the cases share the same
        // events without affecting one another.
        EXPECT_EQ(count(c.ignored, c.responded), c.expected);
    }
}

}  // namespace
}  // namespace orvu::test

#include <gtest/gtest.h>

#include "OrvuCore/Event/Event.h"
#include "OrvuSync/RepositoryTest.h"
#include "orvu_Calendar/AppServices/Demo/DemoLocalWrites.h"

namespace orvu {
namespace {

using Range = DemoLocalWrites::Range;

Date at(const char* iso) {
    return *Date::fromIso8601(QString::fromLatin1(iso));
}

// The app's real store with a repository wired to the fake Google on
// 127.0.0.1 over the same context, as the running app has it: demo writes go
// around the repository and must leave it nothing to send.
class DemoLocalWritesTest : public test::RepositoryTest {
protected:
    void SetUp() override {
        RepositoryTest::SetUp();
        clock->setNow(at("2027-03-03T08:00:00Z"));
        primary = insertCalendar(QStringLiteral("a@x"), QStringLiteral("a@x"), QStringLiteral("Ada"));
        primary->setIsPrimary(true);
        shared = insertCalendar(QStringLiteral("team@group"), QStringLiteral("a@x"), QStringLiteral("Team"));
        readOnly = insertCalendar(QStringLiteral("holidays@group"), QStringLiteral("a@x"),
                                  QStringLiteral("Holidays"));
        readOnly->setAccessRole(QStringLiteral("reader"));
        mainContext->save();
        mutations = 0;
    }

    DemoLocalWrites writes() {
        return DemoLocalWrites(
            *mainContext, {clock, &center, [this] {
                               return QStringLiteral("0000000%1-aaaa-bbbb-cccc-dddddddddddd").arg(++uuids);
                           }});
    }

    // What another context reads back from the file.
    std::vector<std::shared_ptr<Event>> storedBlocks() {
        ModelContext fresh(m_container);
        FetchDescriptor descriptor;
        descriptor.sortBy.push_back(SortDescriptor::forward(QStringLiteral("startDate")));
        return fresh.fetch<Event>(descriptor);
    }

    std::shared_ptr<Calendar> primary, shared, readOnly;
    int uuids = 0;
};

TEST_F(DemoLocalWritesTest, BlocksOfTenMinutesOrMoreAreStoredSyncedAndNothingReachesGoogle) {
    const Range exact{at("2027-03-03T09:00:00Z"), at("2027-03-03T09:10:00Z")};
    const Range short_{at("2027-03-03T10:00:00Z"), at("2027-03-03T10:09:59Z")};
    const Range backwards{at("2027-03-03T12:00:00Z"), at("2027-03-03T11:00:00Z")};
    const Range titled{at("2027-03-03T13:00:00Z"), at("2027-03-03T14:00:00Z")};
    clock->setNow(at("2027-03-03T08:30:00Z"));
    FocusBlockSettings settings;
    settings.declineMode = FocusTimeAutoDeclineMode::declineAllConflictingInvitations;
    settings.declineMessage = QStringLiteral("  Heads down  ");
    settings.doNotDisturb = true;
    const auto created =
        writes().createFocusBlocks(QStringLiteral("Focus"), {{titled, QStringLiteral("  \n ")}},
                                   {exact, short_, backwards, titled, titled}, primary, true, settings);
    ASSERT_EQ(created.size(), 3u);
    EXPECT_EQ(mutations, 1);

    const auto stored = storedBlocks();
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[0]->id(), "demo-focus-00000001-AAAA-BBBB-CCCC-DDDDDDDDDDDD");
    EXPECT_EQ(stored[0]->title(), "Focus");
    EXPECT_EQ(stored[0]->endDate(), at("2027-03-03T09:10:00Z"));
    // The same bounds take the same title; a blank one is the default.
    EXPECT_EQ(stored[1]->title(), "Focus Time Block");
    EXPECT_EQ(stored[2]->title(), "Focus Time Block");
    for (const auto& event : stored) {
        EXPECT_EQ(event->calendarID(), "a@x");
        EXPECT_EQ(event->eventType(), "focusTime");
        EXPECT_EQ(event->focusTimeAutoDeclineMode(), "declineAllConflictingInvitations");
        EXPECT_EQ(event->focusTimeDeclineMessage(), "Heads down");
        EXPECT_EQ(event->focusTimeChatStatus(), "doNotDisturb");
        EXPECT_EQ(event->transparency(), "opaque");
        EXPECT_EQ(event->visibility(), "private");
        EXPECT_EQ(event->colorID(), "2");
        EXPECT_EQ(event->timeZone(), "Europe/Warsaw");
        EXPECT_FALSE(event->isAllDay());
        EXPECT_EQ(event->syncState(), SyncState::synced);
        EXPECT_EQ(event->lastModified(), at("2027-03-03T08:30:00Z"));
    }

    settleWrites();
    EXPECT_EQ(transport->sent(), 0);
    EXPECT_TRUE(google.server().requests().empty());
}

TEST_F(DemoLocalWritesTest, OtherCalendarsGetPlainBlocksAndAReadOnlyOneNoneButViewsStillHear) {
    const Range hour{at("2027-03-03T09:00:00Z"), at("2027-03-03T10:00:00Z")};
    FocusBlockSettings settings;
    settings.isPrivate = false;
    settings.declineMode = FocusTimeAutoDeclineMode::declineNone;
    settings.declineMessage = QStringLiteral("Dropped");
    EXPECT_TRUE(
        writes().createFocusBlocks(QStringLiteral("Focus"), {}, {hour}, readOnly, true, settings).empty());
    EXPECT_EQ(mutations, 1);
    EXPECT_TRUE(storedBlocks().empty());

    const auto plain =
        writes().createFocusBlocks(QStringLiteral("Focus"), {}, {hour}, shared, true, settings);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0]->eventType(), "default");
    EXPECT_FALSE(plain[0]->focusTimeAutoDeclineMode());
    EXPECT_FALSE(plain[0]->focusTimeDeclineMessage());
    EXPECT_EQ(plain[0]->visibility(), "default");
    EXPECT_EQ(plain[0]->colorID(), "2");

    // declineNone drops the message on the primary calendar too.
    const auto focus =
        writes().createFocusBlocks(QStringLiteral("Focus"), {}, {hour}, primary, true, settings);
    ASSERT_EQ(focus.size(), 1u);
    EXPECT_EQ(focus[0]->focusTimeAutoDeclineMode(), "declineNone");
    EXPECT_FALSE(focus[0]->focusTimeDeclineMessage());
    EXPECT_EQ(focus[0]->focusTimeChatStatus(), "available");
    EXPECT_EQ(mutations, 3);
}

TEST_F(DemoLocalWritesTest, MarkingModifiedStampsSavesAndPostsEvenForNothing) {
    const auto created = writes().createFocusBlocks(
        QStringLiteral("Focus"), {}, {{at("2027-03-03T09:00:00Z"), at("2027-03-03T10:00:00Z")}}, shared, true,
        {});
    ASSERT_EQ(created.size(), 1u);
    const std::shared_ptr<Event> moved = created[0];
    moved->setStartDate(at("2027-03-03T11:00:00Z"));
    moved->setEndDate(at("2027-03-03T12:00:00Z"));
    moved->setSyncState(SyncState::failed);
    clock->setNow(at("2027-03-03T08:45:00Z"));
    writes().markEventsModified({moved});
    const auto stored = storedBlocks();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]->startDate(), at("2027-03-03T11:00:00Z"));
    EXPECT_EQ(stored[0]->syncState(), SyncState::synced);
    EXPECT_EQ(stored[0]->lastModified(), at("2027-03-03T08:45:00Z"));

    writes().markEventsModified({});
    EXPECT_EQ(mutations, 3);
    settleWrites();
    EXPECT_EQ(transport->sent(), 0);
}

}  // namespace
}  // namespace orvu

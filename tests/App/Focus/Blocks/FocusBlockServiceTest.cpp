// Focus blocks written through the real repository into the real store and
// sent to the fake Google.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../OrvuSync/RepositoryTest.h"
#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Focus/FocusLink.h"
#include "OrvuFoundation/Undo/UndoManager.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/FocusLinkStore.h"
#include "orvu_Calendar/Focus/FocusBlockService.h"

namespace orvu::test {
namespace {

using Json = FakeGoogleCalendar::Json;

// a@x has a Workspace domain: its primary calendar, a secondary one and a
// read-only one; b@y is a personal account with its own primary calendar.
class FocusBlockServiceTest : public RepositoryTest {
protected:
    void SetUp() override {
        RepositoryTest::SetUp();
        accounts->list = {QStringLiteral("a@x"), QStringLiteral("b@y")};
        for (const char* id : {"primary", "team", "shared", "personal"})
            calendars.addCalendar(id,
                                  {{"summary", id},
                                   {"primary", id == std::string("primary") || id == std::string("personal")},
                                   {"accessRole", "owner"}});
        primary = calendar("primary", "a@x", true, "owner");
        team = calendar("team", "a@x", false, "owner");
        readOnly = calendar("shared", "a@x", false, "reader");
        personal = calendar("personal", "b@y", true, "owner");
        mainContext->save();
        start = clock->now().addingSeconds(86400);
        service = std::make_unique<FocusBlockService>(
            FocusBlockService::Sources{.repository = repository.get()},
            FocusBlockService::Environment{
                .clock = clock,
                .newUuid =
                    [this] {
                        return QStringLiteral("6f1c2a3b-0000-4000-8000-%1").arg(++uuids, 12, 10, QChar('0'));
                    },
                .timeZoneID = [] { return QStringLiteral("Europe/Warsaw"); },
                .isWorkspace = [](const QString& account) { return account == u"a@x"; }});
    }

    std::shared_ptr<Calendar> calendar(const QString& googleID, const QString& account, bool isPrimary,
                                       const QString& role) {
        auto row = std::make_shared<Calendar>(Calendar::compoundID(googleID, account), googleID, googleID,
                                              QStringLiteral("#3366FF"), true, isPrimary, role, 0, account);
        mainContext->insert(row);
        return row;
    }

    std::optional<FocusBlockService::Block> create(double seconds, const std::shared_ptr<Calendar>& in,
                                                   const FocusBlockSettings& settings = {},
                                                   std::optional<FocusBlockTask> task = std::nullopt,
                                                   std::optional<QString> title = std::nullopt) {
        return service->createBlock({start, start.addingSeconds(seconds), std::move(title)}, task, in,
                                    settings);
    }

    FocusTimeRange range(int fromMinutes, int toMinutes) const {
        return {start.addingSeconds(60.0 * fromMinutes), start.addingSeconds(60.0 * toMinutes)};
    }

    std::vector<std::shared_ptr<Event>> storedEvents() {
        return mainContext->fetch<Event>(FetchDescriptor{});
    }

    // The bodies of the event inserts the fake received, in order.
    std::vector<Json> insertBodies() {
        std::vector<Json> bodies;
        for (const RecordedRequest& r : google.server().requests())
            if (r.method == "POST" && r.path.ends_with("/events")) bodies.push_back(Json::parse(r.body));
        return bodies;
    }

    bool cancelledOnGoogle(const std::string& calendarID, const QString& googleID) {
        const auto found = calendars.event(calendarID, googleID.toStdString());
        return found && found->value("status", "") == "cancelled";
    }

    int uuids = 0;
    std::shared_ptr<Calendar> primary, team, readOnly, personal;
    Date start;
    std::unique_ptr<FocusBlockService> service;
};

TEST_F(FocusBlockServiceTest, OnlyTenMinutesOrMoreOnAnEditableCalendarGetABlock) {
    struct Case {
        const char* name;
        double seconds;
        std::shared_ptr<Calendar> calendar;
        bool made;
    };
    const std::vector<Case> cases = {
        {"exactly ten minutes", 600, team, true},
        {"a second short", 599, team, false},
        {"ending before its start", -3600, team, false},
        {"read-only calendar", 3600, readOnly, false},
    };
    for (const Case& c : cases) {
        const size_t before = storedEvents().size();
        const auto block = create(c.seconds, c.calendar);
        EXPECT_EQ(block.has_value(), c.made) << c.name;
        EXPECT_EQ(storedEvents().size(), before + (c.made ? 1 : 0)) << c.name;
    }
    EXPECT_EQ(repository->undoManager().undoActionName().toStdString(), "Create Event");
    repository->undoManager().undo();
    EXPECT_FALSE(repository->undoManager().canUndo()) << "only the one block made a step";
    settleWrites();
}

TEST_F(FocusBlockServiceTest, AWorkspacePrimaryCalendarGetsFocusTimeAndOtherCalendarsABusyBlock) {
    struct Case {
        const char* name;
        std::shared_ptr<Calendar> calendar;
        bool focusTime;
    };
    const std::vector<Case> cases = {
        {"Workspace primary", primary, true},
        {"Workspace secondary", team, false},
        {"personal primary", personal, false},
    };
    for (const Case& c : cases) {
        const auto block = create(3600, c.calendar);
        ASSERT_TRUE(block) << c.name;
        const Event& event = *block->event;
        EXPECT_EQ(block->usesFocusTime, c.focusTime) << c.name;
        EXPECT_EQ(event.eventType(), c.focusTime ? "focusTime" : "default") << c.name;
        EXPECT_EQ(event.calendarID(), c.calendar->googleID()) << c.name;
        EXPECT_EQ(event.transparency(), "opaque") << c.name;
        EXPECT_EQ(event.visibility(), "private") << c.name;
        EXPECT_EQ(event.colorID(), "2") << c.name;
        EXPECT_EQ(event.timeZone(), "Europe/Warsaw") << c.name;
        EXPECT_FALSE(event.isAllDay()) << c.name;
        EXPECT_EQ(event.focusTimeAutoDeclineMode(),
                  c.focusTime ? std::optional<QString>("declineOnlyNewConflictingInvitations") : std::nullopt)
            << c.name;
        EXPECT_EQ(event.focusTimeChatStatus(),
                  c.focusTime ? std::optional<QString>("available") : std::nullopt)
            << c.name;
        EXPECT_EQ(event.focusTimeDeclineMessage(), std::nullopt) << c.name;
    }
    settleWrites();
    const auto bodies = insertBodies();
    // The calendars' queues send in any order: one insert is the focus-time block.
    ASSERT_EQ(bodies.size(), 3u);
    int focusTimeBodies = 0;
    for (const auto& body : bodies) {
        EXPECT_EQ(body.value("visibility", ""), "private") << body.dump();
        EXPECT_EQ(body.value("colorId", ""), "2") << body.dump();
        EXPECT_EQ(body.value("transparency", "opaque"), "opaque") << body.dump();
        if (body.value("eventType", "default") != "focusTime") {
            EXPECT_FALSE(body.contains("focusTimeProperties")) << body.dump();
            continue;
        }
        ++focusTimeBodies;
        ASSERT_TRUE(body.contains("focusTimeProperties")) << body.dump();
        EXPECT_EQ(body["focusTimeProperties"].value("autoDeclineMode", ""),
                  "declineOnlyNewConflictingInvitations");
        EXPECT_EQ(body["focusTimeProperties"].value("chatStatus", ""), "available");
    }
    EXPECT_EQ(focusTimeBodies, 1);
}

TEST_F(FocusBlockServiceTest, TitlesAreTrimmedAndABlankOneIsTheDefault) {
    const FocusBlockTask spaces{"t1", "l1", "   "};
    const FocusBlockTask report{"t2", "l1", " Write report\n"};
    struct Case {
        const char* name;
        std::optional<FocusBlockTask> task;
        std::optional<QString> title;
        QString expected;
    };
    const std::vector<Case> cases = {
        {"no title", std::nullopt, std::nullopt, "Focus Time Block"},
        {"spaces", std::nullopt, "  \t ", "Focus Time Block"},
        {"trimmed", std::nullopt, "\n Deep work  ", "Deep work"},
        {"a blank task title wins over a given one", spaces, "Deep work", "Focus Time Block"},
        {"a task's title", report, "Deep work", "Write report"},
    };
    for (const Case& c : cases) {
        const auto block = create(1800, team, {}, c.task, c.title);
        ASSERT_TRUE(block) << c.name;
        EXPECT_EQ(block->event->title(), c.expected) << c.name;
    }
}

TEST_F(FocusBlockServiceTest, TheDeclineMessageTravelsOnlyWithAModeThatDeclines) {
    struct Case {
        const char* name;
        FocusBlockSettings settings;
        std::optional<QString> message;
        QString chat;
        QString visibility;
    };
    const std::vector<Case> cases = {
        {"declining nothing drops it",
         {true, FocusTimeAutoDeclineMode::declineNone, " In focus ", false},
         std::nullopt,
         "available",
         "private"},
        {"only spaces",
         {true, FocusTimeAutoDeclineMode::declineAllConflictingInvitations, "   ", true},
         std::nullopt,
         "doNotDisturb",
         "private"},
        {"trimmed",
         {false, FocusTimeAutoDeclineMode::declineAllConflictingInvitations, " In focus\n", true},
         "In focus",
         "doNotDisturb",
         "default"},
    };
    for (const Case& c : cases) {
        const auto block = create(1800, primary, c.settings);
        ASSERT_TRUE(block) << c.name;
        EXPECT_EQ(block->event->focusTimeAutoDeclineMode(),
                  FocusTimeAutoDeclineModes::rawValue(c.settings.declineMode))
            << c.name;
        EXPECT_EQ(block->event->focusTimeDeclineMessage(), c.message) << c.name;
        EXPECT_EQ(block->event->focusTimeChatStatus(), c.chat) << c.name;
        EXPECT_EQ(block->event->visibility(), c.visibility) << c.name;
    }
}

TEST_F(FocusBlockServiceTest, ABlockIsPendingUnderATemporaryIDWithItsLinkUntilGoogleAnswers) {
    const Date created = clock->now();
    const auto block = create(3600, primary, {}, FocusBlockTask{"task-1", "list-1", "Review"});
    ASSERT_TRUE(block);
    const auto event = block->event;
    const QString temporaryID = QStringLiteral("orvu-temp-6F1C2A3B-0000-4000-8000-000000000001");
    EXPECT_EQ(event->id(), temporaryID);
    EXPECT_EQ(event->syncState(), SyncState::pending);
    EXPECT_EQ(event->lastModified(), created);
    ASSERT_TRUE(block->link);
    EXPECT_EQ(block->link->taskGoogleID(), "task-1");
    EXPECT_EQ(block->link->taskListGoogleID(), "list-1");
    const auto link = FocusLinkStore::link(temporaryID, *mainContext);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->taskGoogleID(), "task-1");

    settleWrites();
    EXPECT_EQ(event->syncState(), SyncState::synced);
    EXPECT_FALSE(event->id().startsWith(QLatin1String("orvu-temp-"))) << event->id().toStdString();
    EXPECT_FALSE(Event::isTemporaryGoogleID(event->googleEventID()));
    EXPECT_EQ(event->id(), Event::compoundID("primary", event->googleEventID()));
    EXPECT_TRUE(calendars.event("primary", event->googleEventID().toStdString()));
    EXPECT_FALSE(FocusLinkStore::link(temporaryID, *mainContext));
    const auto moved = FocusLinkStore::link(event->id(), *mainContext);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->taskListGoogleID(), "list-1");
    const auto bodies = insertBodies();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0].value("eventType", ""), "focusTime");
    EXPECT_EQ(bodies[0]["focusTimeProperties"].value("autoDeclineMode", ""),
              "declineOnlyNewConflictingInvitations");
}

TEST_F(FocusBlockServiceTest, ATaskWithoutItsListGivesNoLinkButStillABlock) {
    const auto block = create(1800, team, {}, FocusBlockTask{"task-1", "", "Review"});
    ASSERT_TRUE(block);
    EXPECT_FALSE(block->link);
    EXPECT_FALSE(FocusLinkStore::link(block->event->id(), *mainContext));
    EXPECT_EQ(block->event->title(), "Review");
}

// Busy blocks become undoable when stored, focus-time ones when Google has
// them; in a batch both kinds form one step.
TEST_F(FocusBlockServiceTest, SeveralRangesBecomeOneUndoStepThatRemovesThemAllAlsoOnGoogle) {
    for (const auto& in : {team, primary}) {
        SCOPED_TRACE(in->googleID().toStdString());
        const std::vector<FocusTimeRange> ranges = {range(0, 60), range(70, 75), range(90, 150)};
        const FocusBlockService::Titles titles = {{range(90, 150), QStringLiteral("Planning")},
                                                  {range(0, 59), QStringLiteral("Not this one")}};
        const auto blocks = service->scheduleBlocks(ranges, titles, QStringLiteral("Focus"), in);
        ASSERT_EQ(blocks.size(), 2u);
        EXPECT_EQ(blocks[0].event->title(), "Focus");
        EXPECT_EQ(blocks[0].event->startDate(), ranges[0].lower);
        EXPECT_EQ(blocks[1].event->title(), "Planning");
        EXPECT_EQ(blocks[1].event->endDate(), ranges[2].upper);
        EXPECT_EQ(repository->undoManager().undoActionName().toStdString(), "Schedule Focus Blocks");
        settleWrites();
        EXPECT_EQ(repository->undoManager().undoActionName().toStdString(), "Schedule Focus Blocks")
            << "Google's answers add no step of their own";
        const QString first = blocks[0].event->googleEventID(), second = blocks[1].event->googleEventID();
        ASSERT_FALSE(Event::isTemporaryGoogleID(first));
        ASSERT_FALSE(Event::isTemporaryGoogleID(second));

        ASSERT_TRUE(repository->undoManager().undo());
        EXPECT_TRUE(storedEvents().empty());
        EXPECT_FALSE(repository->undoManager().canUndo());
        settleWrites();
        EXPECT_TRUE(cancelledOnGoogle(in->googleID().toStdString(), first));
        EXPECT_TRUE(cancelledOnGoogle(in->googleID().toStdString(), second));
        repository->undoManager().removeAllActions();
    }
}

TEST_F(FocusBlockServiceTest, OneScheduledBlockKeepsTheCreateNameAndNoneLeavesNoStep) {
    EXPECT_TRUE(service->scheduleBlocks({range(0, 5), range(10, 19)}, {}, "Focus", team).empty());
    EXPECT_FALSE(repository->undoManager().canUndo());
    EXPECT_TRUE(service->scheduleBlocks({range(0, 60)}, {}, "Focus", readOnly).empty());
    EXPECT_FALSE(repository->undoManager().canUndo());

    const auto blocks = service->scheduleBlocks({range(0, 5), range(10, 40)}, {}, "Focus", team);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(repository->undoManager().undoActionName().toStdString(), "Create Event");
    EXPECT_EQ(repository->undoManager().groupingLevel(), 0);
}

}  // namespace
}  // namespace orvu::test

// The plan form's model over the real repository and store, with the fake
// Google: what the form offers, the titles it books, and scheduling in one
// undo step (in demo mode into the local store only).
#include <gtest/gtest.h>

#include "../../../OrvuSync/RepositoryTest.h"
#include "OrvuCore/Event/Event.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuFoundation/Undo/UndoManager.h"
#include "OrvuPersistence/ModelContext.h"
#include "Support/WholeMessageTranslator.h"
#include "orvu_Calendar/Focus/Planning/FocusPlanFormModel.h"
#include "orvu_Calendar/Focus/Planning/FocusPlanModel.h"

namespace orvu::test {
namespace {

using Json = FakeGoogleCalendar::Json;

// Drives the plan form from marked ranges to booked events and checks its texts on the way. In the
// first fixture open() runs a drag on the plan model, refreshes the plan and builds a form over
// it; schedule() then writes to the local store, and the fake Google sees the inserts once
// settleWrites() has run. The second fixture commits ranges directly and gives the form no store,
// which is enough for its texts. Form and plan share one FocusPlanModel, so a change to the plan
// reaches a form that already exists.
GregorianCalendar warsawCalendar() {
    return GregorianCalendar(*TimeZone::named(QStringLiteral("Europe/Warsaw")), QStringLiteral("en_US"));
}

// a@x is a Workspace account with a primary, a secondary and a read-only
// calendar; b@y a personal account.
class FocusPlanFormModelTest : public RepositoryTest {
protected:
    void SetUp() override {
        RepositoryTest::SetUp();
        // The tests compare whole texts such as "Schedule 9:00–10:30", so the language and the
        // 24-hour clock are fixed here.
        setCurrentLocaleForTesting(QStringLiteral("en_US"));
        m_defaults->set(QStringLiteral("timeFormat"), QStringLiteral("24h"));
        accounts->list = {QStringLiteral("a@x"), QStringLiteral("b@y")};
        for (const char* id : {"primary", "team", "shared"})
            calendars.addCalendar(
                id, {{"summary", id}, {"primary", id == std::string("primary")}, {"accessRole", "owner"}});
        primary = calendar("primary", "a@x", true, "owner");
        team = calendar("team", "a@x", false, "owner");
        readOnly = calendar("shared", "a@x", false, "reader");
        mainContext->save();
        // Monday 15 March 2027, 08:00 in Warsaw.
        clock->setNow(*cal.date(DateComponents{.year = 2027, .month = 3, .day = 15, .hour = 8, .minute = 0}));
        // The false leaves the demo plan off, so activate() opens the mode without ranges and each
        // test marks its own.
        plan = std::make_unique<FocusPlanModel>(FocusPlanModel::Environment{clock, cal, false, {}});
        plan->setExitMode([this] { ++exits; });
        plan->activate();
    }
    // The form holds plain pointers to the plan and to the context, so it goes first, then the
    // plan, and the base class's objects last. The locale override is lifted so that it does not
    // reach later tests.
    void TearDown() override {
        form.reset();
        plan.reset();
        setCurrentLocaleForTesting(std::nullopt);
        RepositoryTest::TearDown();
    }

    // The Google id also serves as the name, which is why titles below read "team". The row is
    // inserted but not saved; the caller saves.
    std::shared_ptr<Calendar> calendar(const QString& googleID, const QString& account, bool isPrimary,
                                       const QString& role) {
        auto row = std::make_shared<Calendar>(Calendar::compoundID(googleID, account), googleID, googleID,
                                              QStringLiteral("#3366FF"), true, isPrimary, role, 0, account);
        mainContext->insert(row);
        return row;
    }

    // Counts days from the clock's present day and sets the Warsaw wall time. After SetUp() at(1,
    // 9, 0) is Tuesday 16 March 2027, 09:00; a test that moves the clock must do so before it
    // calls this.
    Date at(int dayOffset, int hour, int minute) const {
        const Date day = *cal.adding(CalendarComponent::Day, dayOffset, clock->now());
        return *cal.dateBySettingHour(hour, minute, 0, day);
    }

    // The form over `ranges`, loaded as it is when it comes on screen.
    FocusPlanFormModel& open(std::vector<FocusTimeRange> ranges, bool demoMode = false) {
        // EXPECT and not ASSERT, because a fatal assertion can stand only in a function that
        // returns void.
        EXPECT_TRUE(plan->dragChanged(true));
        plan->setDraftRanges(std::move(ranges));
        // Ending the drag turns the draft into the committed ranges; the refresh after it works
        // out the slots that the form reads when it loads.
        plan->endDrag();
        plan->refreshPlan({}, {QStringLiteral("primary")}, clock->now());
        FocusPlanFormModel::Dependencies deps;
        deps.plan = plan.get();
        deps.context = mainContext.get();
        deps.repository = [this] {
            // The fixture keeps ownership of the repository. The empty deleter lets the form hold
            // a shared pointer without destroying it.
            return std::shared_ptr<CalendarRepository>(repository.get(), [](auto*) {});
        };
        deps.defaults = m_defaults;
        deps.clock = clock;
        deps.calendar = cal;
        deps.demoMode = demoMode;
        deps.demoPrimaryAccount = QStringLiteral("a@x");
        // Read at each call, so a test can change the account list under an open form and see the
        // titles follow.
        deps.accounts = [this] { return accounts->list; };
        deps.isWorkspace = [](const QString& account) { return account == u"a@x"; };
        deps.center = &center;
        deps.timeZoneID = [] { return QStringLiteral("Europe/Warsaw"); };
        // Replaces and destroys the previous form, so a reference from an earlier open() must not
        // be used after this.
        form = std::make_unique<FocusPlanFormModel>(std::move(deps));
        form->load();
        form->generateTitles();
        return *form;
    }

    std::vector<std::shared_ptr<Event>> storedEvents() {
        return mainContext->fetch<Event>(FetchDescriptor{});
    }

    std::vector<Json> insertBodies() {
        std::vector<Json> bodies;
        // A new event is a POST to the collection, whose path ends in "/events"; requests that
        // name a single event do not match.
        for (const RecordedRequest& r : google.server().requests())
            if (r.method == "POST" && r.path.ends_with("/events")) bodies.push_back(Json::parse(r.body));
        return bodies;
    }

    const GregorianCalendar cal = warsawCalendar();
    std::shared_ptr<Calendar> primary, team, readOnly;
    std::unique_ptr<FocusPlanModel> plan;
    std::unique_ptr<FocusPlanFormModel> form;
    int exits = 0;
};

TEST_F(FocusPlanFormModelTest, OneSlotOnAWorkspacePrimaryCalendarBooksOnePrivateFocusTimeEvent) {
    FocusPlanFormModel& model = open({{at(1, 9, 0), at(1, 10, 30)}});
    EXPECT_EQ(model.calendarID(), primary->id()) << "the primary calendar is preselected";
    EXPECT_EQ(model.blockTypeText(), "Focus Time");
    EXPECT_EQ(model.scheduleButtonTitle(), "Schedule 9:00\u201310:30");
    // From 9:00 to 10:30 is 90 minutes, shown as 1h 30m.
    EXPECT_EQ(model.blockCountText() + " \u00B7 " + model.durationText(), "1 block \u00B7 1h 30m");
    ASSERT_TRUE(model.canSchedule());

    EXPECT_TRUE(model.schedule());
    // The first call ended the confirmation, so the second returns false and the store below still
    // holds a single event.
    EXPECT_FALSE(model.schedule()) << "a second confirmation books nothing";
    EXPECT_FALSE(model.canSchedule());
    EXPECT_EQ(exits, 1) << "scheduling leaves the mode";
    // The event is in the store before anything has been sent; the request is checked after the
    // writes settle.
    const auto events = storedEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]->eventType().value_or(QString()), "focusTime");
    EXPECT_EQ(events[0]->visibility().value_or(QString()), "private");
    EXPECT_EQ(events[0]->title(), "Focus");
    // The flash uses the local ids of the new events, the ids a grid has for its blocks.
    EXPECT_EQ(plan->flashingIDs(), QSet<QString>{events[0]->id()});
    EXPECT_FALSE(plan->isConfirming());

    settleWrites();
    const auto bodies = insertBodies();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0].value("visibility", ""), "private");
    ASSERT_TRUE(bodies[0].contains("focusTimeProperties")) << bodies[0].dump();
    // The defaults that go out with a focus-time event: it declines new conflicting invitations
    // and leaves the chat status available.
    EXPECT_EQ(bodies[0]["focusTimeProperties"].value("autoDeclineMode", ""),
              "declineOnlyNewConflictingInvitations");
    EXPECT_EQ(bodies[0]["focusTimeProperties"].value("chatStatus", ""), "available");
}

TEST_F(FocusPlanFormModelTest, TheSharedFieldTitlesEveryBlockAndASlotFieldOnlyItsOwn) {
    FocusPlanFormModel& model =
        open({{at(1, 9, 0), at(1, 10, 0)}, {at(2, 9, 0), at(2, 10, 0)}, {at(3, 9, 0), at(3, 10, 0)}});
    const std::vector<FocusTimeRange> slots = model.slots();
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(model.sharedTitle(), "Focus") << "a new selection starts with the shared title";
    EXPECT_EQ(model.scheduleButtonTitle(), "Schedule 3 Blocks");
    // The shared title reaches all three slots, then the second gets its own. The shared field has
    // no single value to show after that, so it reads empty and the placeholder counts the blocks.
    model.setSharedTitle(QStringLiteral("Deep work"));
    model.setTitle(slots[1], QStringLiteral("  Review  "));
    EXPECT_EQ(model.sharedTitle(), "") << "the blocks' titles differ";
    EXPECT_EQ(model.titlePlaceholder(), "3 blocks");
    // A later generation (a new form over the same ranges) keeps what was typed.
    model.generateTitles();
    EXPECT_EQ(model.title(slots[0]), "Deep work");
    // The form keeps the spaces as typed; they are trimmed when the block is booked, so the stored
    // title is "Review".
    EXPECT_EQ(model.title(slots[1]), "  Review  ");

    ASSERT_TRUE(model.schedule());
    QStringList titles;
    for (const auto& event : storedEvents()) titles.append(event->title());
    // Sorted because the fetch asks for no order.
    titles.sort();
    EXPECT_EQ(titles, (QStringList{"Deep work", "Deep work", "Review"}));
    UndoManager& undo = repository->undoManager();
    EXPECT_EQ(undo.undoActionName(), "Schedule Focus Blocks");
    undo.undo();
    EXPECT_TRUE(storedEvents().empty()) << "one undo removes every block";
    // Nothing is left to undo, so the three inserts were one step and not three.
    EXPECT_FALSE(undo.canUndo());
    // Lets the writes still under way finish before TearDown() takes the objects away.
    settleWrites();
}

TEST_F(FocusPlanFormModelTest, TheCalendarDecidesTheBlockTypeAndAReadOnlyStoreOffersNothing) {
    FocusPlanFormModel& model = open({{at(1, 9, 0), at(1, 10, 0)}});
    EXPECT_EQ(model.calendarEntryTitle(*team), "team \u00B7 a@x") << "two accounts name the account";
    // With a single account its name adds nothing, so the entry shortens to the calendar's name.
    accounts->list = {QStringLiteral("a@x")};
    EXPECT_EQ(model.calendarEntryTitle(*team), "team");
    model.setCalendarID(team->id());
    EXPECT_EQ(model.blockTypeText(), "Busy block") << "a secondary calendar";
    EXPECT_FALSE(model.usesFocusTime());
    model.setCalendarID(readOnly->id());
    // Setting an id that is not offered does not fall back to another calendar: the selection is
    // empty, and both canSchedule() and schedule() refuse.
    EXPECT_FALSE(model.selectedCalendar()) << "a calendar that is not offered";
    EXPECT_FALSE(model.canSchedule());
    EXPECT_FALSE(model.schedule());
    EXPECT_TRUE(storedEvents().empty());

    // Leaves just the read-only calendar in the store. The form is opened again because the
    // calendars on offer are to be loaded afresh.
    for (const auto& row : {primary, team}) mainContext->remove(row);
    mainContext->save();
    FocusPlanFormModel& readOnlyForm = open({{at(1, 11, 0), at(1, 12, 0)}});
    EXPECT_TRUE(readOnlyForm.writableCalendars().empty());
    EXPECT_EQ(readOnlyForm.calendarID(), "");
    EXPECT_EQ(readOnlyForm.blockTypeText(), "Busy block");
    EXPECT_FALSE(readOnlyForm.canSchedule());
    EXPECT_FALSE(readOnlyForm.schedule());
    EXPECT_TRUE(storedEvents().empty());
}

TEST_F(FocusPlanFormModelTest, ScheduledBlocksFlashForOneAndAHalfSeconds) {
    FocusPlanFormModel& model = open({{at(1, 9, 0), at(1, 10, 0)}, {at(1, 14, 0), at(1, 15, 0)}});
    ASSERT_TRUE(model.schedule());
    EXPECT_EQ(plan->flashingIDs().size(), 2);
    // The end is exact: at 1499 ms both blocks still flash, and one millisecond more ends it at
    // 1500.
    clock->advance(std::chrono::milliseconds(1499));
    EXPECT_EQ(plan->flashingIDs().size(), 2);
    clock->advance(std::chrono::milliseconds(1));
    EXPECT_TRUE(plan->flashingIDs().isEmpty());
    settleWrites();
}

TEST_F(FocusPlanFormModelTest, DemoModeWritesTheBlocksOnlyIntoTheLocalStore) {
    // 09:41 on Thursday 1 April 2027, the demo's moment.
    clock->setNow(*cal.date(DateComponents{.year = 2027, .month = 4, .day = 1, .hour = 9, .minute = 41}));
    FocusPlanFormModel& model = open({{at(0, 10, 30), at(0, 15, 30)}}, true);
    EXPECT_EQ(model.calendarID(), primary->id());
    ASSERT_TRUE(model.schedule());
    const auto events = storedEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0]->id().startsWith("demo-focus-")) << events[0]->id().toStdString();
    // Settling first gives a stray request the time to arrive; without it the empty list would
    // prove little.
    settleWrites();
    EXPECT_TRUE(insertBodies().empty()) << "the fake receives nothing";
    EXPECT_EQ(exits, 1);
}

// The texts of the form, without a store.
class FocusPlanFormTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        setCurrentLocaleForTesting(QStringLiteral("en_US"));
        defaults->set(QStringLiteral("timeFormat"), QStringLiteral("24h"));
    }
    void TearDown() override { setCurrentLocaleForTesting(std::nullopt); }

    // Here the day is a date in December 2025, not an offset from now as in the other fixture.
    Date at(int day, int hour, int minute) const {
        return *cal.date(
            DateComponents{.year = 2025, .month = 12, .day = day, .hour = hour, .minute = minute});
    }

    // The form gets neither context, repository nor clock, so it serves for texts and not for
    // scheduling. It points at the fixture's one plan, and a further call changes what an earlier
    // form reads. `now` decides how much of today is already past.
    FocusPlanFormModel model(std::vector<FocusTimeRange> ranges, Date now) {
        plan.setCommittedRanges(std::move(ranges));
        plan.refreshPlan({}, {}, now);
        FocusPlanFormModel::Dependencies deps;
        deps.plan = &plan;
        deps.defaults = defaults;
        deps.calendar = cal;
        return FocusPlanFormModel(std::move(deps));
    }

    // Declared before `plan`, which copies it while the members are being initialised in this
    // order.
    const GregorianCalendar cal = warsawCalendar();
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    // No clock is given, as nothing in these tests starts a flash.
    FocusPlanModel plan{{nullptr, cal, false, {}}};
};

TEST_F(FocusPlanFormTextsTest, TheSummaryButtonAndNotesReadAsTheUserExpects) {
    // Monday 15 December 2025 to Wednesday 17 December.
    {
        // Now is 1 December, two weeks ahead of the range, so nothing is cut off. The braces end
        // this form before the next call changes the plan.
        const FocusPlanFormModel one = model({{at(15, 9, 0), at(15, 17, 0)}}, at(1, 8, 0));
        EXPECT_EQ(one.rangeSummary(), "Mon, Dec 15 \u00B7 9:00\u201317:00");
    }
    const FocusPlanFormModel three =
        model({{at(15, 9, 0), at(15, 17, 0)}, {at(16, 9, 0), at(16, 17, 0)}, {at(17, 9, 0), at(17, 17, 0)}},
              at(15, 10, 24));
    // The summary names the ranges as marked, so it still says 9:00 although the first day starts
    // later.
    EXPECT_EQ(three.rangeSummary(), "Mon, Dec 15 \u2013 Wed, Dec 17 \u00B7 9:00\u201317:00");
    EXPECT_EQ(three.scheduleButtonTitle(), "Schedule 3 Blocks");
    EXPECT_EQ(three.dayNoteLines(), QStringList{"Mon 15: Starts 10:30 (now 10:24)"});
    // The first day runs from 10:30 to 17:00, 6h 30m, and the other two 8h each: 22h 30m together.
    EXPECT_EQ(three.durationText(), "22h 30m");
}

// A note is one message with its clock times in it, which a language can
// order as its sentences go.
TEST_F(FocusPlanFormTextsTest, ADaysNoteIsOneSentenceOfTheTable) {
    const FocusPlanFormModel three =
        model({{at(15, 9, 0), at(15, 17, 0)}, {at(16, 9, 0), at(16, 17, 0)}, {at(17, 9, 0), at(17, 17, 0)}},
              at(15, 10, 24));
    // Puts brackets around each translated message. The single pair below encloses the sentence
    // with both times in it; a note pieced together from several messages would show more pairs.
    // The form was built earlier, so the note is translated when it is read.
    const WholeMessageTranslator table;
    EXPECT_EQ(three.dayNoteLines(), QStringList{"Mon 15: \u27E6Starts 10:30 (now 10:24)\u27E7"});
}

// The width is a whole number that grows with each scale, with 330 for the standard text and, for
// example, 440, a third more, for extra large.
TEST(FocusPlanFormWidth, ThePopoverFollowsTheTextScale) {
    const std::pair<AppTextScale, int> cases[] = {
        {AppTextScale::compact, 301}, {AppTextScale::standard, 330},   {AppTextScale::comfortable, 367},
        {AppTextScale::large, 403},   {AppTextScale::extraLarge, 440}, {AppTextScale::huge, 477},
    };
    for (const auto& [scale, width] : cases)
        EXPECT_EQ(FocusPlanFormModel::popoverWidth(scale), width)
            << AppTextScales::rawValue(scale).toStdString();
}

}  // namespace
}  // namespace orvu::test

// The schedule popover's model over the real store, the real repository and
// the fake Google: what it offers for a gap, a task and a moved block, and
// the one write each confirmation makes.
#include <gtest/gtest.h>

#include <QtCore/QUuid>
#include <string>
#include <vector>

#include "App/MainWindow/MainWindowStoreTest.h"
#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/ModelContext.h"
#include "orvu_Calendar/Sidebars/FocusSchedule/FocusSchedulePopoverModel.h"

namespace orvu::test {
namespace {

using Model = FocusSchedulePopoverModel;
using Choice = Model::Choice;
using Json = FakeGoogleCalendar::Json;

// Now is 09:41 on Thursday 1 April 2027 in Warsaw; a@x is a Workspace
// account ("Work" primary, "Team" writable), b@y a personal one ("Home").
class FocusSchedulePopoverModelTest : public MainWindowStoreTest {
protected:
    // The 24-hour setting fixes the labels the tests compare. It is stored before a model is made,
    // once the base class has done its own set-up.
    void SetUp() override {
        MainWindowStoreTest::SetUp();
        m_defaults->set(QStringLiteral("timeFormat"), QStringLiteral("24h"));
    }

    GregorianCalendar warsaw() const {
        return GregorianCalendar(*TimeZone::named(QStringLiteral("Europe/Warsaw")), QStringLiteral("en_US"));
    }

    // Gives a test its own copy to adjust before the model is built. The closures read the fixture
    // when they are called, so a later change to `accounts->list` reaches a model that already
    // exists.
    Model::Environment environment() {
        Model::Environment environment;
        environment.context = mainContext;
        environment.clock = clock;
        environment.defaults = m_defaults;
        environment.calendar = warsaw();
        environment.repository = [this] { return repository.get(); };
        environment.accounts = [this] { return accounts->list; };
        // Decides the block's type: a@x can have real focus time on its primary calendar, while
        // other calendars get a plain busy block.
        environment.isWorkspaceAccount = [](const QString& account) { return account == u"a@x"; };
        environment.accountDisplayName = [](const QString& account) {
            return account == u"a@x" ? QStringLiteral("Ada at work") : QStringLiteral("Ada at home");
        };
        // Closing is only counted. The model belongs to the test and can still be asked about its
        // state afterwards.
        environment.onClose = [this] { ++closes; };
        return environment;
    }

    // Gives the request a fresh id and calls load(), so the tests get a model whose slots, choice
    // and title are ready to read.
    std::unique_ptr<Model> loaded(FocusScheduleRequest request, Model::Environment env) {
        request.id = QUuid::createUuid();
        auto model = std::make_unique<Model>(std::move(request), std::move(env));
        model->load();
        return model;
    }
    std::unique_ptr<Model> loaded(FocusScheduleRequest request) {
        return loaded(std::move(request), environment());
    }

    static FocusScheduleRequest gap(const char* from, const char* to) {
        FocusScheduleRequest request;
        request.window = FocusTimeRange{at(from), at(to)};
        return request;
    }

    // A focus block stored on "work" and known to the fake Google.
    std::shared_ptr<Event> storedBlock(const char* id, const char* from, const char* to) {
        // The block is put on the fake server as well as in the local store, so that a later PATCH
        // finds an event to change.
        calendars.putEvent("work", {{"id", id},
                                    {"summary", "Focus"},
                                    {"eventType", "focusTime"},
                                    {"start", {{"dateTime", FakeGoogle::rfc3339(at(from))}}},
                                    {"end", {{"dateTime", FakeGoogle::rfc3339(at(to))}}}});
        auto event = storeEvent(QString::fromLatin1(id), QStringLiteral("work"), QStringLiteral("Focus"),
                                at(from), at(to));
        // The calendar is linked by hand and saved, since the model looks up the moved block's
        // calendar through the event.
        event->setCalendar(work);
        mainContext->save();
        return event;
    }

    // Keeps only requests whose path contains "/events", so other traffic doesn't disturb the
    // counts. The result is a copy and doesn't grow with later requests.
    std::vector<RecordedRequest> sent(const std::string& method) {
        std::vector<RecordedRequest> found;
        for (const RecordedRequest& r : google.server().requests())
            if (r.method == method && r.path.find("/events") != std::string::npos) found.push_back(r);
        return found;
    }

    // Skips events titled "Busy", so that what remains is the blocks a test has made itself.
    std::vector<std::shared_ptr<Event>> blocksOn(const QString& calendarID) {
        std::vector<std::shared_ptr<Event>> found;
        for (auto& event : eventsOf(calendarID))
            if (event->title() != u"Busy") found.push_back(event);
        return found;
    }

    int closes = 0;
};

TEST_F(FocusSchedulePopoverModelTest, AFiftyMinuteGapOffersFifteenAndThirtyAndSelectsThirtyInsideTheGap) {
    auto model = loaded(gap("2027-04-01T10:00:00+02:00", "2027-04-01T10:50:00+02:00"));
    // An hour doesn't fit into 50 minutes, so the list ends at 30, and the longest length that
    // fits is selected.
    EXPECT_EQ(model->durationOptions(), (std::vector<int>{15, 30}));
    EXPECT_EQ(model->minutes(), 30);
    ASSERT_FALSE(model->slots().empty());
    // Every slot has to lie inside the gap and last exactly 1800 seconds, the selected 30 minutes.
    for (const auto& slot : model->slots()) {
        EXPECT_GE(slot.lower, at("2027-04-01T10:00:00+02:00"));
        EXPECT_LE(slot.upper, at("2027-04-01T10:50:00+02:00"));
        EXPECT_EQ(slot.upper.secondsSince(slot.lower), 1800);
    }
    EXPECT_EQ(model->choice(), Choice::slot(0));
    // The day reads "Today" because the fixture's clock stands on the same date, 1 April.
    EXPECT_EQ(model->slotLabel(model->slots().front()).toStdString(), "Today \u00B7 10:00\u201310:30");
    EXPECT_EQ(model->confirmTitle().toStdString(), "Block 10:00\u201310:30");
    EXPECT_EQ(model->taskTitle().toStdString(), "Focus");
    EXPECT_TRUE(model->canSchedule());

    // A shorter length picks the first slot of the new list.
    model->setChoice(Choice::slot(0));
    // A new length rebuilds the slots: three of 15 minutes take 45 of the 50.
    model->setMinutes(15);
    EXPECT_EQ(model->choice(), Choice::slot(0));
    EXPECT_EQ(model->slots().size(), 3u);
}

TEST_F(FocusSchedulePopoverModelTest, AnEightMinuteGapFallsToOtherTimeAndConfirmingBooksNothing) {
    auto model = loaded(gap("2027-04-01T10:00:00+02:00", "2027-04-01T10:08:00+02:00"));
    // Too short for the usual lengths, the gap offers its own eight minutes as the only one.
    EXPECT_EQ(model->durationOptions(), (std::vector<int>{8}));
    EXPECT_EQ(model->minutes(), 8);
    EXPECT_TRUE(model->slots().empty());
    // With no slot to select, the choice falls to a free start time, set to the beginning of the
    // gap.
    EXPECT_EQ(model->choice(), Choice::other());
    EXPECT_EQ(model->otherStart(), at("2027-04-01T10:00:00+02:00"));
    // True means that the popover is finished, not that something was written: it closes, and the
    // checks below find no block and no POST.
    EXPECT_TRUE(model->schedule());
    EXPECT_EQ(closes, 1);
    // Writes run in the background, so finding none proves something only after they had the
    // chance to run.
    settleWrites();
    EXPECT_TRUE(blocksOn(QStringLiteral("work")).empty());
    EXPECT_TRUE(sent("POST").empty());
}

TEST_F(FocusSchedulePopoverModelTest,
       MovingAFortyFiveMinuteBlockOffersItsLengthAndAnUnchangedConfirmMovesNothing) {
    const auto block = storedBlock("blk45", "2027-04-02T14:00:00+02:00", "2027-04-02T14:45:00+02:00");
    FocusScheduleRequest request;
    // Carries the block's present times along with its id, which is how the model knows its length
    // and where it lies now.
    request.moving = FocusScheduleRequest::Existing{block->id(), block->startDate(), block->endDate()};
    auto model = loaded(request);
    // The block's own 45 minutes are sorted in among the usual lengths, so it can be moved without
    // changing its length.
    EXPECT_EQ(model->durationOptions(), (std::vector<int>{15, 30, 45, 60, 120}));
    EXPECT_EQ(model->minutes(), 45);
    // A moved block starts out on its present time and not on the first slot, so confirming at
    // once changes nothing.
    EXPECT_EQ(model->choice(), Choice::other());
    EXPECT_EQ(model->otherStart(), block->startDate());
    EXPECT_EQ(model->confirmTitle().toStdString(), "Move to 14:00\u201314:45");
    ASSERT_NE(model->movedEventCalendar(), nullptr);
    EXPECT_EQ(model->movedEventCalendar()->name(), u"Work");
    EXPECT_EQ(model->blockTypeText().toStdString(), "Focus Time \u00B7 declines new invites");
    EXPECT_TRUE(model->schedule());
    EXPECT_EQ(closes, 1);
    settleWrites();
    // Start and length are what they were, so no PATCH is sent although the confirmation succeeds.
    EXPECT_TRUE(sent("PATCH").empty());
    EXPECT_EQ(stored(block->id())->startDate(), at("2027-04-02T14:00:00+02:00"));

    // The first slot moves it: one PATCH that tells no guests.
    auto again = loaded(request);
    ASSERT_FALSE(again->slots().empty());
    // Copied before confirming, so the checks below compare with the slot as it was offered.
    const FocusTimeRange target = again->slots().front();
    again->setChoice(Choice::slot(0));
    EXPECT_TRUE(again->schedule());
    settleWrites();
    const auto patches = sent("PATCH");
    ASSERT_EQ(patches.size(), 1u);
    EXPECT_EQ(patches.front().queryItem("sendUpdates"), "none");
    // The block is changed in place; a POST would mean that it had been created a second time.
    EXPECT_TRUE(sent("POST").empty());
    EXPECT_EQ(stored(block->id())->startDate(), target.lower);
    EXPECT_EQ(stored(block->id())->endDate(), target.upper);
}

TEST_F(FocusSchedulePopoverModelTest, AMoveWhoseBlockVanishedClosesWithoutWriting) {
    FocusScheduleRequest request;
    request.moving = FocusScheduleRequest::Existing{
        QStringLiteral("work__gone"), at("2027-04-02T14:00:00+02:00"), at("2027-04-02T14:30:00+02:00")};
    auto model = loaded(request);
    // With no stored event behind the id there is no calendar to name, and the type text falls
    // back to the plain block.
    EXPECT_EQ(model->movedEventCalendar(), nullptr);
    EXPECT_EQ(model->blockTypeText().toStdString(), "Busy block");
    // The popover still counts the confirmation as handled and closes, but has nothing to write.
    EXPECT_TRUE(model->schedule());
    EXPECT_EQ(closes, 1);
    settleWrites();
    EXPECT_TRUE(google.server().requests().empty() || (sent("PATCH").empty() && sent("POST").empty()));
}

TEST_F(FocusSchedulePopoverModelTest, TwoAccountsGiveTwoHeadedSectionsAndAnAccountRequestOnlyItsCalendars) {
    // This request names no account, so the writable calendars of both are offered, under a
    // heading for each account.
    auto any = loaded(gap("2027-04-01T10:00:00+02:00", "2027-04-01T12:00:00+02:00"));
    const auto groups = any->calendarGroups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].heading, u"Ada at work");
    EXPECT_EQ(groups[1].heading, u"Ada at home");
    EXPECT_EQ(groups[0].calendars.size(), 2u);
    EXPECT_EQ(groups[1].calendars.front()->name(), u"Home");
    // The primary calendar of the first account is selected without any choice made.
    EXPECT_EQ(any->selectedCalendar(), work);
    EXPECT_EQ(any->calendarPickerLabel().toStdString(), "Work \u00B7 Ada at work");
    EXPECT_EQ(any->blockTypeText().toStdString(), "Focus Time \u00B7 declines new invites");
    // Team belongs to the same Workspace account, but it isn't the primary calendar, so the block
    // becomes a plain busy one.
    any->setCalendarID(team->id());
    EXPECT_EQ(any->blockTypeText().toStdString(), "Busy block");

    FocusScheduleRequest forTask = gap("2027-04-01T10:00:00+02:00", "2027-04-01T12:00:00+02:00");
    // Naming an account leaves only its two calendars. A single section needs no heading, so its
    // heading is empty.
    forTask.accountEmail = QStringLiteral("a@x");
    forTask.task = FocusBlockTask{QStringLiteral("t1"), QStringLiteral("l1"), QString()};
    auto one = loaded(forTask);
    const auto own = one->calendarGroups();
    ASSERT_EQ(own.size(), 1u);
    EXPECT_TRUE(own.front().heading.isEmpty());
    EXPECT_EQ(own.front().calendars.size(), 2u);
    // The task's title is an empty string, and the popover shows a placeholder for it.
    EXPECT_EQ(one->taskTitle().toStdString(), "(No title)");

    // Changed after the model was loaded. The label is worked out when asked for, and with one
    // account left it drops the account's name.
    accounts->list = {QStringLiteral("a@x")};
    EXPECT_EQ(one->calendarPickerLabel(), u"Work");
}

TEST_F(FocusSchedulePopoverModelTest, AGapsBlockBearsTheTitleMadeForTheFirstSlotWhicheverIsConfirmed) {
    int generations = 0;
    Model::Environment env = environment();
    // Names each slot after its own start time, so the test can tell which slot a title was made
    // for, and counts how often it is called. It never suspends, so the reference it captures is
    // used only during the call.
    env.generateTitles = [&generations](std::vector<FocusTimeSlot> slots, std::vector<FocusTimeCandidate>,
                                        ModelContext*,
                                        FocusTimeTitle::Generation) -> QCoro::Task<FocusTimeTitle::Titles> {
        ++generations;
        FocusTimeTitle::Titles titles;
        for (const auto& slot : slots)
            titles.insert(
                slot.id,
                {QStringLiteral("Focus: first at %1").arg(slot.startDate.toQDateTime().toString(Qt::ISODate)),
                 std::nullopt});
        co_return titles;
    };
    auto model = loaded(gap("2027-04-01T10:00:00+02:00", "2027-04-01T12:00:00+02:00"), env);
    ASSERT_EQ(model->slots().size(), 2u);  // an hour each
    // The titles are made once, while the model loads.
    EXPECT_EQ(generations, 1);
    // 10:00 in Warsaw's summer time is 08:00 in UTC.
    const QString expected = QStringLiteral("Focus: first at 2027-04-01T08:00:00Z");
    EXPECT_EQ(model->generatedTitle(), expected);
    model->setMinutes(30);  // a new length makes no new title
    // Two hours would hold four half hours, but three are offered: 10:00, 10:30 and 11:00.
    ASSERT_EQ(model->slots().size(), 3u);
    // The third slot is confirmed on purpose: the block starts at 11:00 but keeps the title made
    // for 10:00, because the title belongs to the gap and not to the chosen slot.
    model->setChoice(Choice::slot(2));
    EXPECT_TRUE(model->schedule());
    EXPECT_EQ(generations, 1);
    settleWrites();
    const auto inserts = sent("POST");
    ASSERT_EQ(inserts.size(), 1u);
    // Reads the title from the body that was sent, so the check covers the write and not only the
    // model.
    EXPECT_EQ(Json::parse(inserts.front().body).value("summary", ""), expected.toStdString());
    const auto blocks = blocksOn(QStringLiteral("work"));
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks.front()->startDate(), at("2027-04-01T11:00:00+02:00"));

    // A task's block is named after the task; nothing is generated for it.
    FocusScheduleRequest forTask = gap("2027-04-01T13:00:00+02:00", "2027-04-01T14:00:00+02:00");
    forTask.task =
        FocusBlockTask{QStringLiteral("t1"), QStringLiteral("l1"), QStringLiteral("Write the report")};
    // The same environment with its generator is passed in, so an unchanged count shows that the
    // model didn't ask for a title.
    auto task = loaded(forTask, env);
    EXPECT_EQ(generations, 1);
    EXPECT_FALSE(task->generatedTitle());
    EXPECT_TRUE(task->schedule());
    settleWrites();
    ASSERT_EQ(sent("POST").size(), 2u);
    // The last POST is the task's; the first still belongs to the gap confirmed above.
    EXPECT_EQ(Json::parse(sent("POST").back().body).value("summary", ""), "Write the report");
}

TEST_F(FocusSchedulePopoverModelTest, ConfirmingTwiceBooksOnceUntilTheStateChanges) {
    int removedCloses = 0;
    Model::Environment env = environment();
    env.onClose = [&removedCloses] { ++removedCloses; };  // the popover stays, as while its close is pending
    auto model = loaded(gap("2027-04-01T10:00:00+02:00", "2027-04-01T12:00:00+02:00"), env);
    ASSERT_TRUE(model->canSchedule());
    // Confirming turns canSchedule() off at once, before the write is done. The second call
    // returns false and neither closes nor books again.
    EXPECT_TRUE(model->schedule());
    EXPECT_FALSE(model->canSchedule());
    EXPECT_FALSE(model->schedule());
    EXPECT_EQ(removedCloses, 1);
    settleWrites();
    EXPECT_EQ(sent("POST").size(), 1u);
    EXPECT_EQ(blocksOn(QStringLiteral("work")).size(), 1u);

    // Picking another slot lifts the block on confirming. Without that, a popover that stays open
    // could be used only once.
    model->setChoice(Choice::slot(1));
    EXPECT_TRUE(model->canSchedule()) << "a new choice can be confirmed again";
}

TEST_F(FocusSchedulePopoverModelTest, DemoModeWritesOnlyTheLocalStore) {
    const auto block = storedBlock("blkdemo", "2027-04-02T14:00:00+02:00", "2027-04-02T14:45:00+02:00");
    // Empties the record first, so that any request found at the end was made by the demo writes.
    google.server().clearRequests();
    Model::Environment env = environment();
    env.demoMode = true;
    env.notifications = &center;
    auto booking = loaded(gap("2027-04-01T10:00:00+02:00", "2027-04-01T12:00:00+02:00"), env);
    EXPECT_TRUE(booking->schedule());

    FocusScheduleRequest request;
    request.moving = FocusScheduleRequest::Existing{block->id(), block->startDate(), block->endDate()};
    auto move = loaded(request, env);
    move->setChoice(Choice::slot(0));
    // Read between the choice and the confirmation, while the slot list still shows what will be
    // booked.
    const FocusTimeRange target = move->slots().front();
    EXPECT_TRUE(move->schedule());
    settleWrites();

    const auto blocks = eventsOf(QStringLiteral("work"));
    // A block booked in demo mode is known by its id prefix, as no server has given it an id.
    const bool demoBlock = std::any_of(blocks.begin(), blocks.end(), [](const auto& event) {
        return event->id().startsWith(QLatin1String("demo-focus-"));
    });
    EXPECT_TRUE(demoBlock);
    // The move reaches the stored event as well, so demo mode changes existing blocks and not just
    // new ones.
    EXPECT_EQ(stored(block->id())->startDate(), target.lower);
    // Looks at requests of every kind, not only those for events.
    EXPECT_TRUE(google.server().requests().empty())
        << "the fake received " << google.server().requests().size();
}

// 28 March 2027: Warsaw's clocks go from 02:00 to 03:00.
TEST_F(FocusSchedulePopoverModelTest, OnTheSpringChangeDayTimesFollowTheWallClock) {
    clock->setNow(at("2027-03-28T01:40:00+01:00"));
    FocusScheduleRequest free;
    auto open = loaded(free);
    // The hour 02:00 doesn't exist on this day, so the next full hour after 01:40 is 03:00 in
    // summer time, only 20 minutes away.
    EXPECT_EQ(open->otherStart(), at("2027-03-28T03:00:00+02:00")) << "01:00 and an hour of the clock";

    // 01:30 to 03:30 on the wall is one hour.
    auto model = loaded(gap("2027-03-28T01:30:00+01:00", "2027-03-28T03:30:00+02:00"));
    // The gap runs from 00:30 to 01:30 in UTC. Its length is taken from that real hour, so 60 fits
    // and 120 is not offered although the wall clock shows two hours.
    EXPECT_EQ(model->durationOptions(), (std::vector<int>{15, 30, 60}));
    EXPECT_EQ(model->minutes(), 60);
    model->setMinutes(30);
    ASSERT_FALSE(model->slots().empty());
    // The gap began at 01:30, but now is 01:40, so the first slot starts on the next quarter,
    // 1:45. Half an hour later the clock has jumped and reads 3:15.
    EXPECT_EQ(model->slotLabel(model->slots().front()).toStdString(), "Today \u00B7 1:45\u20133:15");
}

}  // namespace
}  // namespace orvu::test

#include "OrvuCore/Preferences/ColorPaletteCache.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuSync/TaskSyncCoordinator.h"
#include "RepositoryTest.h"

namespace orvu::test {
namespace {

class CalendarRepositoryCalendarsTest : public RepositoryTest {
protected:
    void SetUp() override {
        RepositoryTest::SetUp();
        calendars.addCalendar("team", {{"summary", "Team"}, {"accessRole", "owner"}});
        team = insertCalendar("team", "a@x", "Team");
        mainContext->save();
        failureToken = center.addObserver(QString::fromLatin1(CalendarRepository::kEventActionFailed),
                                          [this](const Notification& n) { failures.push_back(n.userInfo); });
    }
    std::vector<RecordedRequest> listEntryPatches() {
        return google.server().requests("PATCH", "/calendar/v3/users/me/calendarList/team");
    }
    // Lets the background sends run to their end.
    void settle() {
        ASSERT_TRUE(spinUntil(
            [&] { return transport->inFlight() == 0 && repository->calendarRenameTasks.isEmpty(); }));
        QCoreApplication::processEvents();
    }

    std::shared_ptr<Calendar> team;
    NotificationCenter::Token failureToken;
    std::vector<QVariantMap> failures;
};

TEST_F(CalendarRepositoryCalendarsTest, TwoQuickRenamesReachGoogleInOrderAndTheFirstOnesFailureIsSilent) {
    google.server()
        .route("PATCH", FakeGoogleCalendar::kCalendarListEntryPath)
        .enqueue(FakeGoogle::googleError(400, "invalid", "Invalid value"));
    repository->renameCalendar(team, "A");
    repository->renameCalendar(team, "B");
    EXPECT_EQ(team->name(), "B");
    settle();
    const auto patches = listEntryPatches();
    ASSERT_EQ(patches.size(), 2u);
    EXPECT_NE(patches[0].body.find("\"A\""), std::string::npos);
    EXPECT_NE(patches[1].body.find("\"B\""), std::string::npos);
    EXPECT_EQ(team->name(), "B");
    EXPECT_EQ(team->summaryOverride(), std::optional<QString>("B"));
    EXPECT_TRUE(failures.empty());
    // The pending rename waits for a list that shows it.
    EXPECT_TRUE(repository->pendingCalendarRenames.contains(CalendarRepository::renameKey("a@x", "team")));
}

TEST_F(CalendarRepositoryCalendarsTest, ARefusedLatestRenameBringsTheOldNameBackAndSaysSo) {
    google.server()
        .route("PATCH", FakeGoogleCalendar::kCalendarListEntryPath)
        .enqueue(FakeGoogle::googleError(400, "invalid", "Invalid value"));
    repository->renameCalendar(team, "Renamed");
    settle();
    EXPECT_EQ(team->name(), "Team");
    EXPECT_FALSE(repository->pendingCalendarRenames.contains(CalendarRepository::renameKey("a@x", "team")));
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_TRUE(failures[0]["message"].toString().startsWith("Couldn't rename calendar \"Team\": "));
}

TEST_F(CalendarRepositoryCalendarsTest, ARefusedColourRestoresTheOldHex) {
    ColorPaletteCache::save({{{"5", {"#fbd75b", "#1d1d1d"}}}, {}, clock->now()}, *m_defaults);
    google.server()
        .route("PATCH", FakeGoogleCalendar::kCalendarListEntryPath)
        .enqueue(FakeGoogle::googleError(400, "invalid", "Invalid color"));
    repository->setCalendarColor(team, QStringLiteral("5"));
    EXPECT_EQ(team->colorHex(), "#fbd75b");
    settle();
    EXPECT_EQ(team->colorHex(), "#3366FF");
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_TRUE(
        failures[0]["message"].toString().startsWith("Couldn't change the color of calendar \"Team\": "));
}

TEST_F(CalendarRepositoryCalendarsTest, CreatingAndDeletingGoToGoogleFirstAndABlankNameSendsNothing) {
    EXPECT_FALSE(drive(repository->createCalendar(" \n ", std::nullopt, "a@x")));
    EXPECT_TRUE(google.server().requests().empty());
    EXPECT_TRUE(drive(repository->createCalendar("  Side project ", std::nullopt, "a@x")));
    const auto made =
        mainContext->fetch<Calendar>({Predicate::field("name") == QStringLiteral("Side project")});
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made.front()->colorHex(), CalendarRepository::kDefaultCalendarColor);
    EXPECT_TRUE(repository->pendingCalendarCreations.value("a@x").contains(made.front()->googleID()));

    EXPECT_TRUE(drive(repository->deleteCalendar(made.front())));
    EXPECT_EQ(mainContext->fetchCount<Calendar>(Predicate::field("name") == QStringLiteral("Side project")),
              0);
    EXPECT_FALSE(calendars.hasCalendar(made.front()->googleID().toStdString()));
}

TEST_F(CalendarRepositoryCalendarsTest, VisibilityIsLocalAndRemovingAnAccountTellsTheTasks) {
    int tasksChanged = 0;
    auto token = center.addObserver(QString::fromLatin1(TaskSyncCoordinator::kTasksDidChangeNotification),
                                    [&](const Notification&) { ++tasksChanged; });
    drive(repository->setCalendarVisibility(team, true));  // already shown: nothing happens
    EXPECT_EQ(mutations, 0);
    drive(repository->setCalendarVisibility(team, false));
    EXPECT_EQ(mutations, 1);
    EXPECT_TRUE(google.server().requests().empty());
    const AccountLocalDataRemovalSummary summary = drive(repository->removeLocalData("a@x"));
    EXPECT_EQ(summary.calendarIDs, QStringList{"team"});
    EXPECT_EQ(tasksChanged, 1);
    EXPECT_EQ(mainContext->fetchCount<Calendar>(), 0);
}

}  // namespace
}  // namespace orvu::test

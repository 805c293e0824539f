/*
 * Checks which store file a build may open, that a refused open leaves the disk untouched, and how
 * stored rows are counted. The build, the program arguments and a preference go into decide(),
 * whose answer storePath() turns into a path; openContainer() then tests the build once more
 * before it opens that path. Tests that compare full paths or write to disk create a
 * TemporaryDataHome first, because storePath() follows $XDG_DATA_HOME as it stands when called.
 */
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/OrvuStoreOpenError.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "Support/Coro.h"
#include "orvu_Calendar/Demo/DemoBuildSettings.h"
#include "orvu_Calendar/Demo/LargeDatasetSeeder.h"

namespace orvu {
namespace {

const Date kNow = Date::fromUnixSeconds(1806565260);  // 2027-04-01T07:41:00Z

// The first field is false in each build made here, so the cases differ only in channel and
// environment.
DemoBuildSettings build(const char* channel, const char* environment) {
    return {false, QString::fromLatin1(channel), QString::fromLatin1(environment)};
}

const DemoBuildSettings kInternalBuild = build("internal", "production");
const DemoBuildSettings kReleaseBuild = build("direct", "production");

// Points $XDG_DATA_HOME at a fresh temporary folder for one test.
class TemporaryDataHome {
public:
    // m_dir is declared before m_old, so the folder exists when the body calls path(), and the old
    // value is read before it is overwritten.
    TemporaryDataHome() : m_old(qgetenv("XDG_DATA_HOME")) { qputenv("XDG_DATA_HOME", path().toUtf8()); }
    ~TemporaryDataHome() { qputenv("XDG_DATA_HOME", m_old); }
    // Names a subfolder that is not created here, so a test can tell whether the code under test
    // made it.
    QString path() const { return m_dir.path() + QStringLiteral("/data"); }

private:
    QTemporaryDir m_dir;
    QByteArray m_old;
};

// Two conditions must both hold: the build qualifies, and the argument or the preference asks for
// the large store. Letter case in the channel and environment is ignored, but the whole word must
// match: INTERNAL passes, internal-beta does not. The argument must match exactly too, so one with
// =1 at its end does not count as asking.
TEST(LargeDatasetSeeder, OnlyAnInternalOrStagingBuildOpensTheLargeStoreWhenAskedTo) {
    TemporaryDataHome dataHome;
    struct Case {
        const char* name;
        DemoBuildSettings build;
        QStringList arguments;
        bool useLargeStoreDefault;
        const char* expectedFile;
    };
    const QStringList asked{QStringLiteral("orvu"), QStringLiteral("--orvu-large-debug-store")};
    const QStringList plain{QStringLiteral("orvu")};
    const Case cases[] = {
        {"release build, argument", kReleaseBuild, asked, false, "default.store"},
        {"release build, preference", kReleaseBuild, plain, true, "default.store"},
        {"release build, both", kReleaseBuild, asked, true, "default.store"},
        {"channel Internal, argument", build("Internal", "production"), asked, false, "large-debug.store"},
        {"channel INTERNAL, preference", build("INTERNAL", "production"), plain, true, "large-debug.store"},
        {"internal build, not asked", kInternalBuild, plain, false, "default.store"},
        {"staging, preference", build("direct", "staging"), plain, true, "large-debug.store"},
        {"Staging, argument", build("direct", "Staging"), asked, false, "large-debug.store"},
        {"staging, not asked", build("direct", "staging"), plain, false, "default.store"},
        {"a channel that only starts with internal", build("internal-beta", "production"), asked, true,
         "default.store"},
        {"argument with a value",
         kInternalBuild,
         {QStringLiteral("--orvu-large-debug-store=1")},
         false,
         "default.store"},
    };
    for (const Case& c : cases) {
        const bool enabled = LargeDatasetSeeder::decide(c.build, c.arguments, c.useLargeStoreDefault);
        EXPECT_EQ(LargeDatasetSeeder::storePath(enabled), dataHome.path() + "/orvu/" + c.expectedFile)
            << c.name;
    }
}

// Uses the settings of the test program's own build and no temporary data home, so only the end of
// the path is compared. Where that build may use the large store, the expectations need not hold
// and the test is skipped.
TEST(LargeDatasetSeeder, ThisProcessOpensTheUsersOwnStoreUnlessTheBuildAllowsTheLargeOne) {
    const DemoBuildSettings current = DemoBuildSettings::current();
    if (LargeDatasetSeeder::buildAllows(current.distributionChannel, current.deploymentEnvironment))
        GTEST_SKIP() << "this build may use the large store";
    EXPECT_FALSE(LargeDatasetSeeder::isEnabled());
    EXPECT_TRUE(LargeDatasetSeeder::storeURL().endsWith(QStringLiteral("/orvu/default.store")))
        << LargeDatasetSeeder::storeURL().toStdString();
    // Passing true names the large store although the decision was no, so the refusal has to come
    // from openContainer() itself.
    EXPECT_THROW(LargeDatasetSeeder::openContainer(LargeDatasetSeeder::storePath(true), kNow),
                 LargeStoreUnsupportedError);
}

TEST(LargeDatasetSeeder, AReleaseBuildRefusesToOpenAStoreAndCreatesNoFile) {
    TemporaryDataHome dataHome;
    const QString path = LargeDatasetSeeder::storePath(true);
    EXPECT_THROW(LargeDatasetSeeder::openContainer(path, kNow, kReleaseBuild), LargeStoreUnsupportedError);
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_FALSE(QFileInfo::exists(dataHome.path())) << "the refused open made folders";

    // The store factory's own failures pass through unchanged.
    ASSERT_TRUE(QDir().mkpath(path));  // a folder where the store file belongs
    // The internal build gets past the build check, so this failure comes from opening a folder as
    // a file and has a different exception type from the refusal above.
    EXPECT_THROW(LargeDatasetSeeder::openContainer(path, kNow, kInternalBuild), OrvuStoreOpenError);
}

// The id is built from both arguments, so googleID must differ between events of one calendar.
// Counted from kNow, the event runs from 08:41 to 09:11 UTC.
std::shared_ptr<Event> makeEvent(const QString& calendarID, const QString& googleID) {
    Event::Init init;
    init.calendarID = calendarID;
    init.id = Event::compoundID(calendarID, googleID);
    init.title = QStringLiteral("Load test ") + googleID;
    init.startDate = kNow.addingSeconds(3600);
    init.endDate = kNow.addingSeconds(5400);
    init.lastModified = kNow;
    return std::make_shared<Event>(init);
}

TEST(LargeDatasetSeeder, CountsSeeEveryCalendarAndEventAndCountEmptyAttendeeListsAsPresent) {
    TemporaryDataHome dataHome;
    const QString path = LargeDatasetSeeder::storePath(true);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    {
        // The inner scope lets go of the container and context before the store is opened again,
        // so the counts come from what save() wrote.
        auto container = LargeDatasetSeeder::openContainer(path, kNow, kInternalBuild);
        auto context = container->makeContext();
        for (const char* googleID : {"primary", "team"})
            context->insert(std::make_shared<Calendar>(
                Calendar::compoundID(QString::fromLatin1(googleID),
                                     QStringLiteral("perf.debug@large-dataset.example")),
                QString::fromLatin1(googleID), QStringLiteral("Load"), QStringLiteral("#33b679"), true, true,
                QStringLiteral("owner"), 0, QStringLiteral("perf.debug@large-dataset.example")));
        struct Row {
            const char* googleID;
            std::optional<QString> attendeesJSON;
            std::optional<QString> recurringEventID;
        };
        const Row rows[] = {
            {"plain", std::nullopt, std::nullopt},
            {"with-guests", QStringLiteral(R"([{"email":"ines@wrenhalloway.example"}])"), std::nullopt},
            {"empty-guests", QStringLiteral(""), std::nullopt},
            {"occurrence", std::nullopt, QStringLiteral("series")},
            {"occurrence-with-guests", QStringLiteral("[]"), QStringLiteral("series")},
        };
        for (const Row& row : rows) {
            auto event = makeEvent(QStringLiteral("primary"), QString::fromLatin1(row.googleID));
            event->setAttendeesJSON(row.attendeesJSON);
            event->setRecurringEventID(row.recurringEventID);
            context->insert(event);
        }
        context->save();
    }

    auto reopened = LargeDatasetSeeder::openContainer(path, kNow, kInternalBuild);
    const LargeDatasetSeeder::Counts counts = test::run(LargeDatasetSeeder::counts(reopened));
    // Two calendars, five events, three events with attendeesJSON set (with-guests, empty-guests,
    // occurrence-with-guests) and two with a recurringEventID. The last row falls into both of
    // these groups, so the counts overlap.
    EXPECT_EQ(counts, (LargeDatasetSeeder::Counts{2, 5, 3, 2}));
}

TEST(LargeDatasetSeeder, CountsOfNoStoreAreZeros) {
    EXPECT_EQ(test::run(LargeDatasetSeeder::counts(nullptr)), LargeDatasetSeeder::Counts{});
}

TEST(LargeDatasetSeeder, TheStandInAccountsAreFourReservedAddresses) {
    const QStringList& emails = LargeDatasetSeeder::accountEmails();
    EXPECT_EQ(emails.size(), 4);
    // A set drops duplicates, so equal sizes mean that no address occurs twice; one repeat would
    // give 4 against 3.
    EXPECT_EQ(emails.size(), QSet<QString>(emails.begin(), emails.end()).size());
    // The .example domain is reserved, so no such address can reach a real mailbox.
    for (const QString& email : emails)
        EXPECT_TRUE(email.endsWith(QStringLiteral(".example"))) << email.toStdString();
}

}  // namespace
}  // namespace orvu

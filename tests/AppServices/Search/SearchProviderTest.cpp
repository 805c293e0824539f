#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtDBus/QDBusArgument>
#include <QtDBus/QDBusConnectionInterface>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusPendingCall>
#include <QtTest/QSignalSpy>
#include <memory>

#include "OrvuDesktop/SingleInstance.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "Support/PrivateSessionBus.h"
#include "Support/SearchFoldingCases.h"
#include "orvu_Calendar/AppServices/Search/AppLinkOpener.h"
#include "orvu_Calendar/AppServices/Search/SearchIndexFile.h"
#include "orvu_Calendar/AppServices/Search/SearchProviderBus.h"
#include "orvu_Calendar/AppServices/Search/SearchProviderService.h"

namespace orvu {
namespace {

using Match = SearchProviderService::RunnerMatch;

Date at(const char* iso) {
    return *Date::fromIso8601(QString::fromLatin1(iso));
}

SearchIndexRow row(const QString& id, const QString& title, Date start, std::optional<QString> location,
                   const QString& calendarName = QStringLiteral("Work")) {
    return SearchIndexRow{id,          title,        start, start.addingSeconds(3600), false, "work",
                          "work__a@x", calendarName, "a@x", std::move(location)};
}

const QList<SearchIndexRow> kRows = {
    row("e-dentist", "Dentist", at("2027-04-21T08:00:00Z"), QStringLiteral("Main Street 5")),
    row("e-lunch", "Lunch with Ada", at("2027-04-20T10:00:00Z"), std::nullopt, QStringLiteral("Home")),
    row("e-dentist-2", "Dentist check-up", at("2027-05-03T12:30:00Z"), std::nullopt),
};

// The provider on a private session bus, answering from a real index file in
// a temporary folder, on a manual clock, with a recording link opener; calls
// come from a second connection of this process, as from another program.
class SearchProviderTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!bus.isRunning()) GTEST_SKIP() << "dbus-daemon is not available";
        ASSERT_TRUE(dir.isValid());
        indexPath = dir.filePath(QStringLiteral("search-index.json"));
        SearchIndexFile::write(indexPath, kRows);
        start();
    }

    void start(BusCallerCheck check = BusCallerCheck()) {
        provider.reset();
        service.reset();
        SearchProviderService::Environment environment;
        environment.clock = clock;
        environment.indexPath = indexPath;
        environment.opener = [this](const QUrl& url) { opened.append(url); };
        environment.idleExit = [this] { ++idleExits; };
        environment.timeZone = TimeZone::named(QStringLiteral("Europe/Warsaw"));
        environment.locale = QStringLiteral("en_GB");
        service = std::make_unique<SearchProviderService>(std::move(environment));
        provider = std::make_unique<SearchProviderBus>(*service, serverConnection, std::move(check));
        ASSERT_TRUE(provider->publish());
    }

    QDBusMessage call(const QString& interface, const QString& method, const QVariantList& arguments = {}) {
        QDBusMessage message = QDBusMessage::createMethodCall(
            SearchProviderBus::kBusName, SearchProviderBus::kObjectPath, interface, method);
        message.setArguments(arguments);
        QDBusPendingCall pending = clientConnection.asyncCall(message, 10000);
        // The provider answers from this thread's event loop.
        while (!pending.isFinished()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return pending.reply();
    }
    QDBusMessage gnome(const QString& method, const QVariantList& arguments = {}) {
        return call(SearchProviderBus::kGnomeInterface, method, arguments);
    }
    QDBusMessage runner(const QString& method, const QVariantList& arguments = {}) {
        return call(SearchProviderBus::kRunnerInterface, method, arguments);
    }

    static QStringList ids(const QDBusMessage& reply) {
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1)
            return {QStringLiteral("<error %1>").arg(reply.errorName())};
        return reply.arguments().first().toStringList();
    }
    static QList<QVariantMap> metas(const QDBusMessage& reply) {
        QList<QVariantMap> list;
        if (reply.type() == QDBusMessage::ReplyMessage && reply.arguments().size() == 1)
            reply.arguments().first().value<QDBusArgument>() >> list;
        return list;
    }
    static QList<Match> matches(const QDBusMessage& reply) {
        QList<Match> list;
        if (reply.type() == QDBusMessage::ReplyMessage && reply.arguments().size() == 1)
            reply.arguments().first().value<QDBusArgument>() >> list;
        return list;
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(at("2027-04-20T08:00:00Z"));
    test::PrivateSessionBus bus{test::PrivateSessionBus::Activation::none};
    QDBusConnection serverConnection = bus.connect();
    QDBusConnection clientConnection = bus.connect();
    QTemporaryDir dir;
    QString indexPath;
    QList<QUrl> opened;
    int idleExits = 0;
    std::unique_ptr<SearchProviderService> service;
    std::unique_ptr<SearchProviderBus> provider;
};

TEST_F(SearchProviderTest, GnomeAndKRunnerFindDescribeAndOpenTheSameEvents) {
    EXPECT_EQ(ids(gnome("GetInitialResultSet", {QStringList{"dentist"}})),
              (QStringList{"e-dentist", "e-dentist-2"}));
    EXPECT_EQ(
        ids(gnome("GetSubsearchResultSet", {QStringList{"e-dentist", "e-dentist-2"}, QStringList{"check"}})),
        QStringList{"e-dentist-2"});
    EXPECT_EQ(ids(gnome("GetInitialResultSet", {QStringList{"main", "street"}})), QStringList{"e-dentist"});

    const QList<QVariantMap> described =
        metas(gnome("GetResultMetas", {QStringList{"e-dentist", "e-lunch"}}));
    ASSERT_EQ(described.size(), 2);
    EXPECT_EQ(described[0].value("id").toString(), "e-dentist");
    EXPECT_EQ(described[0].value("name").toString(), "Dentist");
    // Warsaw's summer time; the location, or else the calendar's name.
    EXPECT_EQ(described[0].value("description").toString(), "Wed, 21 Apr, 10:00 – 11:00 · Main Street 5");
    EXPECT_EQ(described[1].value("description").toString(), "Tue, 20 Apr, 12:00 – 13:00 · Home");
    EXPECT_EQ(described[0].value("gicon").toString(), "app.quillet.orvu");

    const QDBusMessage activated =
        gnome("ActivateResult", {QString("e-dentist"), QStringList{"dentist"}, 0u});
    EXPECT_EQ(activated.type(), QDBusMessage::ReplyMessage) << activated.errorMessage().toStdString();
    EXPECT_EQ(gnome("LaunchSearch", {QStringList{"dentist"}, 0u}).type(), QDBusMessage::ReplyMessage);

    const QList<Match> found = matches(runner("Match", {QString("  Dentist ")}));
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].id, "e-dentist");
    EXPECT_EQ(found[0].text, described[0].value("name").toString());
    EXPECT_EQ(found[0].properties.value("subtext").toString(), described[0].value("description").toString());
    EXPECT_EQ(found[0].iconName, "app.quillet.orvu");
    EXPECT_GT(found[0].relevance, found[1].relevance);
    const QDBusMessage actions = runner("Actions");
    EXPECT_EQ(actions.type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(actions.signature(), "a(sss)");
    EXPECT_EQ(runner("Run", {QString("e-dentist"), QString()}).type(), QDBusMessage::ReplyMessage);

    // The desktop's tools find both interfaces.
    const QDBusMessage introspection =
        call(QStringLiteral("org.freedesktop.DBus.Introspectable"), "Introspect");
    ASSERT_EQ(introspection.type(), QDBusMessage::ReplyMessage);
    const QString xml = introspection.arguments().value(0).toString();
    EXPECT_TRUE(xml.contains("org.gnome.Shell.SearchProvider2") && xml.contains("org.kde.krunner1"))
        << xml.toStdString();

    QStringList links;
    for (const QUrl& url : opened) links.append(url.toString(QUrl::FullyEncoded));
    EXPECT_EQ(links.join(u' ').toStdString(),
              "orvu://event/e-dentist?date=2027-04-21T08%3A00%3A00Z orvu://today "
              "orvu://event/e-dentist?date=2027-04-21T08%3A00%3A00Z");
}

// A daily stand-up over the whole index window (30 days back, 60 ahead,
// across Warsaw's spring clock change) and three retros: what is under way
// and next comes first, then the past from the latest end back, in both
// desktops' answers and in the order KRunner weighs them.
TEST_F(SearchProviderTest, WhatIsUnderWayAndNextComesBeforeThePast) {
    const GregorianCalendar warsaw(*TimeZone::named(QStringLiteral("Europe/Warsaw")),
                                   QStringLiteral("en_GB"));
    // Now is 10:00 in Warsaw; today's stand-up runs 09:45 to 10:15.
    const Date today = warsaw.startOfDay(clock->now());
    const auto at = [&](int day, int hour, int minute) {
        return *warsaw.dateBySettingHour(hour, minute, 0, *warsaw.adding(CalendarComponent::Day, day, today));
    };
    QList<SearchIndexRow> rows;
    for (int day = -30; day <= 60; ++day) {
        SearchIndexRow standup = row(QStringLiteral("s%1").arg(day), "Standup", at(day, 9, 45), std::nullopt);
        standup.endDate = at(day, 10, 15);
        rows.append(standup);
    }
    for (const int day : {-14, -1, 6})
        rows.append(row(QStringLiteral("r%1").arg(day), "Retro", at(day, 15, 0), std::nullopt));
    SearchIndexFile::write(indexPath, rows);

    QStringList upcoming;
    for (int day = 0; day < SearchMatcher::kMaxResults; ++day)
        upcoming.append(QStringLiteral("s%1").arg(day));
    const struct {
        const char* query;
        QStringList ids;
    } cases[] = {
        {"standup", upcoming},  // today's under way, then the next 49; none of the past 30
        {"retro", {"r6", "r-1", "r-14"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        const std::string expected = c.ids.join(u' ').toStdString();
        const QStringList found = ids(gnome("GetInitialResultSet", {QStringList{c.query}}));
        EXPECT_EQ(found.join(u' ').toStdString(), expected);
        EXPECT_EQ(ids(gnome("GetSubsearchResultSet", {found, QStringList{c.query}})).join(u' ').toStdString(),
                  expected)
            << "narrowing keeps the order";
        const QList<Match> weighed = matches(runner("Match", {QString::fromLatin1(c.query)}));
        QStringList runnerIDs;
        for (qsizetype i = 0; i < weighed.size(); ++i) {
            runnerIDs.append(weighed[i].id);
            if (i > 0) {
                EXPECT_LT(weighed[i].relevance, weighed[i - 1].relevance) << "at " << i;
            }
        }
        EXPECT_EQ(runnerIDs.join(u' ').toStdString(), expected);
    }

    // When today's has ended, tomorrow's leads and today's is the nearest past.
    clock->setNow(at(0, 10, 15));
    const QStringList later = ids(gnome("GetInitialResultSet", {QStringList{"standup"}}));
    ASSERT_EQ(later.size(), SearchMatcher::kMaxResults);
    EXPECT_EQ(later.first(), "s1");
    EXPECT_EQ(later.last(), "s50");
    clock->setNow(at(61, 9, 0));
    EXPECT_EQ(ids(gnome("GetInitialResultSet", {QStringList{"standup"}})).mid(0, 3).join(u' ').toStdString(),
              "s60 s59 s58")
        << "with nothing ahead, the latest past first";
}

// The app's search runs the same table (SearchMatchingTest).
TEST_F(SearchProviderTest, TypedWordsFoldAsTheAppsOwnSearchFoldsThem) {
    const auto& cases = test::searchFoldingCases();
    QList<SearchIndexRow> rows;
    for (std::size_t i = 0; i < cases.size(); ++i)
        rows.append(
            row(QStringLiteral("c%1").arg(i), cases[i].title, at("2027-04-21T08:00:00Z"), std::nullopt));
    SearchIndexFile::write(indexPath, rows);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const test::SearchFoldingCase& c = cases[i];
        SCOPED_TRACE(c.what);
        const QString id = QStringLiteral("c%1").arg(i);
        EXPECT_EQ(ids(gnome("GetInitialResultSet", {QStringList{c.query}})).contains(id), c.found);
        bool matched = false;
        for (const Match& match : matches(runner("Match", {c.query}))) matched = matched || match.id == id;
        EXPECT_EQ(matched, c.found) << "KRunner";
    }
}

TEST_F(SearchProviderTest, RefusesOtherUsersOversizedQueriesAndUnknownIDs) {
    const QString longTerm(SearchMatcher::kMaxTermLength + 1, u'a');
    const QString longQuery = QStringList(SearchMatcher::kMaxTerms + 1, QStringLiteral("dentist")).join(u' ');
    const struct {
        const char* what;
        QString interface;
        QString method;
        QVariantList arguments;
        QString error;
    } refused[] = {
        {"33 terms",
         SearchProviderBus::kGnomeInterface,
         "GetInitialResultSet",
         {QStringList(SearchMatcher::kMaxTerms + 1, "dentist")},
         "org.freedesktop.DBus.Error.InvalidArgs"},
        {"a long term",
         SearchProviderBus::kGnomeInterface,
         "GetInitialResultSet",
         {QStringList{longTerm}},
         "org.freedesktop.DBus.Error.InvalidArgs"},
        {"33 terms to narrow",
         SearchProviderBus::kGnomeInterface,
         "GetSubsearchResultSet",
         {QStringList{"e-dentist"}, QStringList(SearchMatcher::kMaxTerms + 1, "dentist")},
         "org.freedesktop.DBus.Error.InvalidArgs"},
        {"51 previous results",
         SearchProviderBus::kGnomeInterface,
         "GetSubsearchResultSet",
         {QStringList(SearchMatcher::kMaxResults + 1, "e-dentist"), QStringList{"dentist"}},
         "org.freedesktop.DBus.Error.InvalidArgs"},
        {"51 metas",
         SearchProviderBus::kGnomeInterface,
         "GetResultMetas",
         {QStringList(SearchMatcher::kMaxResults + 1, "e-dentist")},
         "org.freedesktop.DBus.Error.InvalidArgs"},
        {"an unknown id",
         SearchProviderBus::kGnomeInterface,
         "ActivateResult",
         {QString("e-nothing"), QStringList{"dentist"}, 0u},
         "org.freedesktop.DBus.Error.InvalidArgs"},
        {"33 words",
         SearchProviderBus::kRunnerInterface,
         "Match",
         {longQuery},
         "org.freedesktop.DBus.Error.InvalidArgs"},
        {"an unknown match",
         SearchProviderBus::kRunnerInterface,
         "Run",
         {QString("e-nothing"), QString()},
         "org.freedesktop.DBus.Error.InvalidArgs"},
        {"an unknown action",
         SearchProviderBus::kRunnerInterface,
         "Run",
         {QString("e-dentist"), QString("x")},
         "org.freedesktop.DBus.Error.InvalidArgs"},
        {"a wrong signature",
         SearchProviderBus::kGnomeInterface,
         "GetInitialResultSet",
         {QString("dentist")},
         "org.freedesktop.DBus.Error.UnknownMethod"},
        {"an unknown method",
         SearchProviderBus::kRunnerInterface,
         "Teardown",
         {},
         "org.freedesktop.DBus.Error.UnknownMethod"},
        {"an unknown interface",
         "org.example.Other",
         "Match",
         {QString("dentist")},
         "org.freedesktop.DBus.Error.UnknownInterface"},
    };
    for (const auto& c : refused) {
        const QDBusMessage reply = call(c.interface, c.method, c.arguments);
        EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage) << c.what;
        EXPECT_EQ(reply.errorName(), c.error) << c.what;
    }
    // An id the index does not hold is left out of the metas.
    const QList<QVariantMap> described =
        metas(gnome("GetResultMetas", {QStringList{"e-nothing", "e-lunch"}}));
    ASSERT_EQ(described.size(), 1);
    EXPECT_EQ(described[0].value("id").toString(), "e-lunch");
    EXPECT_TRUE(opened.isEmpty());

    // Another user's calls are refused before anything is read or opened.
    start(BusCallerCheck(&BusCallerCheck::busSenderUid, BusCallerCheck::processUid() + 1));
    for (const auto& [interface, method, arguments] :
         {std::tuple{SearchProviderBus::kGnomeInterface, "GetInitialResultSet",
                     QVariantList{QStringList{"dentist"}}},
          std::tuple{SearchProviderBus::kGnomeInterface, "ActivateResult",
                     QVariantList{QString("e-dentist"), QStringList{}, 0u}},
          std::tuple{SearchProviderBus::kRunnerInterface, "Match", QVariantList{QString("dentist")}},
          std::tuple{SearchProviderBus::kRunnerInterface, "Run",
                     QVariantList{QString("e-dentist"), QString()}}}) {
        const QDBusMessage reply = call(interface, QString::fromLatin1(method), arguments);
        EXPECT_EQ(reply.errorName(), "org.freedesktop.DBus.Error.AccessDenied") << method;
    }
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(SearchProviderTest, ReadsTheIndexAgainWhenItChangesAndNothingFromAnOversizedOne) {
    EXPECT_EQ(ids(gnome("GetInitialResultSet", {QStringList{"lunch"}})), QStringList{"e-lunch"});

    SearchIndexFile::write(indexPath, {row("e-brunch", "Brunch", at("2027-04-25T09:00:00Z"), std::nullopt)});
    EXPECT_EQ(ids(gnome("GetInitialResultSet", {QStringList{"lunch"}})), QStringList{});
    EXPECT_EQ(ids(gnome("GetInitialResultSet", {QStringList{"brunch"}})), QStringList{"e-brunch"});
    EXPECT_EQ(ids(gnome("GetInitialResultSet", {QStringList{"dentist"}})), QStringList{});

    // A well-formed file of 9 MiB: refused whole, not read in part.
    QList<SearchIndexRow> large = kRows;
    large.append(row("e-long", QString(9 * 1024 * 1024, u'x'), at("2027-04-25T09:00:00Z"), std::nullopt));
    SearchIndexFile::write(indexPath, large);
    ASSERT_GT(QFile(indexPath).size(), SearchIndexFile::kMaxBytes);
    EXPECT_EQ(ids(gnome("GetInitialResultSet", {QStringList{"dentist"}})), QStringList{});
    EXPECT_TRUE(metas(gnome("GetResultMetas", {QStringList{"e-dentist"}})).isEmpty());
    EXPECT_TRUE(matches(runner("Match", {QString("dentist")})).isEmpty());

    ASSERT_TRUE(QFile::remove(indexPath));
    EXPECT_EQ(ids(gnome("GetInitialResultSet", {QStringList{"dentist"}})), QStringList{});
    QFile garbage(indexPath);
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("{\"format\": \"orvu-search-index\", \"rows\": [");
    garbage.close();
    EXPECT_EQ(ids(gnome("GetInitialResultSet", {QStringList{"dentist"}})), QStringList{});

    SearchIndexFile::write(indexPath, kRows);
    EXPECT_EQ(ids(gnome("GetInitialResultSet", {QStringList{"dentist"}})),
              (QStringList{"e-dentist", "e-dentist-2"}));
}

TEST_F(SearchProviderTest, LeavesAfterAMinuteWithoutACallAndEachCallRestartsTheMinute) {
    clock->advance(std::chrono::seconds(59));
    EXPECT_EQ(idleExits, 0);
    gnome("GetInitialResultSet", {QStringList{"dentist"}});
    clock->advance(std::chrono::seconds(59));
    EXPECT_EQ(idleExits, 0);
    runner("Match", {QString("dentist")});
    clock->advance(std::chrono::seconds(59));
    EXPECT_EQ(idleExits, 0);
    clock->advance(std::chrono::seconds(1));
    EXPECT_EQ(idleExits, 1);
    clock->advance(std::chrono::minutes(5));
    EXPECT_EQ(idleExits, 1);
}

TEST_F(SearchProviderTest, AllDayAndMultiDayEventsAndOddTextReadAsOneLine) {
    SearchIndexRow allDay = row("a", "Holiday", at("2027-04-22T22:00:00Z"), std::nullopt, "Home");
    allDay.endDate = at("2027-04-23T22:00:00Z");
    allDay.isAllDay = true;
    SearchIndexRow overnight =
        row("o", "Night\ntrain", at("2027-04-21T20:00:00Z"), QStringLiteral("Platform\t4"));
    overnight.endDate = at("2027-04-22T06:00:00Z");
    const SearchIndexRow untitled = row("u", " ", at("2027-04-21T08:00:00Z"), std::nullopt, "");
    const struct {
        SearchIndexRow row;
        QString name;
        QString description;
    } cases[] = {
        {allDay, "Holiday", "Fri, 23 Apr, all day · Home"},
        {overnight, "Night train", "Wed, 21 Apr, 22:00 – Thu, 22 Apr, 08:00 · Platform 4"},
        {untitled, "(No title)", "Wed, 21 Apr, 10:00 – 11:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(service->name(c.row), c.name) << c.row.id.toStdString();
        EXPECT_EQ(service->description(c.row), c.description) << c.row.id.toStdString();
    }
}

// The default opener hands the link to the running Orvu as a second launch
// would: the app's single-instance service receives it.
TEST(AppLinkOpener, HandsTheLinkToTheRunningOrvu) {
    test::PrivateSessionBus bus{test::PrivateSessionBus::Activation::none};
    if (!bus.isRunning()) GTEST_SKIP() << "dbus-daemon is not available";
    SingleInstance app(AppLinkOpener::kApplicationId, bus.connect());
    ASSERT_EQ(app.start({}), SingleInstance::Role::Primary);
    QSignalSpy opened(&app, &SingleInstance::openRequested);

    const QUrl link("orvu://event/e%2F1?date=2027-04-21T08:00:00Z");
    AppLinkOpener(bus.connect())(link);
    ASSERT_TRUE(opened.wait(10000));
    EXPECT_EQ(opened.first().first().value<QList<QUrl>>(), QList<QUrl>{link});
}

}  // namespace
}  // namespace orvu

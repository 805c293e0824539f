// The usage counters over in-memory defaults, a manual clock, the calendar
// of a real zone and a client that keeps what would leave the process.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimeZone>
#include <atomic>
#include <thread>

#include "App/RecordingAnalyticsClient.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "Support/TestHttpServer.h"
#include "orvu_Calendar/Diagnostics/DailyActivityGate.h"
#include "orvu_Calendar/Diagnostics/ProductAnalytics.h"

namespace orvu {
namespace {

const QString kWarsaw = QStringLiteral("Europe/Warsaw");

// The zone must be a name the system knows: the lookup result is dereferenced without a check.
GregorianCalendar calendarIn(const QString& zone) {
    return GregorianCalendar(*TimeZone::named(zone), "en_US");
}

// A wall-clock time in `zone`.
Date at(const QString& zone, int year, int month, int day, int hour, int minute = 0) {
    return Date::fromQDateTime(
        QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone(zone.toLatin1())));
}

// A complete set of counters for one test, already started when the constructor returns. The
// clock, defaults and client are public so that a test can move time, seed or read the store, and
// look at what was sent.
class Counters {
public:
    // The default start is Tuesday 10 February 2026 at 09:00 in Warsaw, which is the day the
    // cohort week in the connection test comes from.
    explicit Counters(Date start = at(kWarsaw, 2026, 2, 10, 9), bool consent = true)
        : clock(std::make_shared<ManualClock>(start)) {
        // Consent has to be in the defaults before start() runs, because starting without it sets
        // up no client. With consent false the key is left absent rather than written as false.
        if (consent) defaults->set(QString::fromLatin1(ProductAnalytics::kEnabledKey), true);
        analytics.start();
    }

    std::shared_ptr<ManualClock> clock;
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    std::shared_ptr<test::RecordingAnalyticsClient> client =
        std::make_shared<test::RecordingAnalyticsClient>();
    // Declared last because its initializer reads the three members above, and members are
    // initialized in the order of declaration. It shares the clock with the fixture, so moveTo()
    // changes the day the counters see.
    ProductAnalytics analytics{defaults, client,
                               test::analyticsSettings(clock, [] { return calendarIn(kWarsaw); })};

    // Event names in the order of sending, so a comparison checks both the number of events and
    // their sequence.
    QStringList names() const {
        QStringList names;
        for (const AnalyticsEvent& event : client->sent) names.append(event.name);
        return names;
    }
    // Gives an empty map when nothing was sent, so a missing event shows up as a failed comparison
    // instead of a read past the end of the list.
    QVariantMap last() const {
        return client->sent.isEmpty() ? QVariantMap() : client->sent.last().properties;
    }
    void moveTo(Date date) { clock->setNow(date); }
};

TEST(ProductAnalyticsRules, DaysSinceTheConnectionFallIntoTheirBuckets) {
    const GregorianCalendar calendar = calendarIn(kWarsaw);
    const Date now = at(kWarsaw, 2026, 3, 31, 10);
    struct Case {
        int daysBefore;
        const char* bucket;
    };
    // A negative count is a connection later than now (a clock set back).
    const Case cases[] = {{0, "0"},    {1, "1"},     {2, "2-3"},   {3, "2-3"},    {4, "4-7"},
                          {7, "4-7"},  {8, "8-14"},  {14, "8-14"}, {15, "15-30"}, {30, "15-30"},
                          {31, "31+"}, {400, "31+"}, {-1, "0"},    {-20, "0"}};
    // With now at 10:00 on 31 March, a count of 1 gives 30 March 23:50, only 10 hours 10 minutes
    // earlier, and still has to land in "1". A count of 0 gives 23:50 on the same day, which is
    // later than now and still lands in "0". Counts from 3 up also cross the clock change of 29
    // March.
    for (const Case& c : cases) {
        // Late in the evening days ago still counts whole calendar days, not 24-hour spans.
        const Date connected = *calendar.dateBySettingHour(
            23, 50, 0, *calendar.adding(CalendarComponent::Day, -c.daysBefore, now));
        EXPECT_EQ(ProductAnalytics::connectCohortProperties(connected, now, calendar)
                      .value(QStringLiteral("days_since_connect_bucket"))
                      .toString(),
                  QString::fromLatin1(c.bucket))
            << c.daysBefore;
    }
}

TEST(ProductAnalyticsRules, TheCohortWeekIsTheIsoWeekOfTheConnectionsDayInTheCalendarsZone) {
    struct Case {
        Date connected;
        const char* zone;
        const char* week;
    };
    // The first two rows sit on either side of a week boundary: 3 January 2021 is a Sunday and
    // closes week 53 of 2020, while the Monday after it opens week 1 of 2021. The week's year can
    // therefore differ from the calendar year in both directions, as the last row shows for
    // December.
    const Case cases[] = {
        {at(kWarsaw, 2021, 1, 3, 12), "Europe/Warsaw", "2020-W53"},
        {at(kWarsaw, 2021, 1, 4, 12), "Europe/Warsaw", "2021-W01"},
        {at(kWarsaw, 2026, 2, 12, 12), "Europe/Warsaw", "2026-W07"},
        // Sunday 23:30 in New York is already Monday in Warsaw.
        {at("America/New_York", 2021, 1, 3, 23, 30), "America/New_York", "2020-W53"},
        {at("America/New_York", 2021, 1, 3, 23, 30), "Europe/Warsaw", "2021-W01"},
        // 29 December 2025 belongs to week 1 of 2026.
        {at(kWarsaw, 2025, 12, 29, 8), "Europe/Warsaw", "2026-W01"},
    };
    // Now stays the same for every row, so only the connection's instant and the calendar's zone
    // can change the week.
    for (const Case& c : cases)
        EXPECT_EQ(ProductAnalytics::connectCohortProperties(c.connected, at(kWarsaw, 2026, 3, 1, 9),
                                                            calendarIn(QString::fromLatin1(c.zone)))
                      .value(QStringLiteral("connect_cohort_week"))
                      .toString(),
                  QString::fromLatin1(c.week))
            << c.week << " " << c.zone;
}

TEST(ProductAnalyticsRules, TheBaseNamesLinuxAndTheVersionsMajorNumbers) {
    struct Case {
        std::optional<QString> appVersion;
        QString osVersion;
        QString expectedApp;
        qint64 expectedMajor;
    };
    // The major number is the leading part of the system version: "24.04" gives 24 and "40" gives
    // 40. Text without a leading number, or no text, gives 0. A missing app version is reported as
    // "unknown" instead of leaving the key out.
    const Case cases[] = {{QStringLiteral("1.2.3"), QStringLiteral("24.04"), QStringLiteral("1.2.3"), 24},
                          {std::nullopt, QStringLiteral("40"), QStringLiteral("unknown"), 40},
                          {QStringLiteral("2.0"), QStringLiteral("rolling"), QStringLiteral("2.0"), 0},
                          {QStringLiteral("2.0"), QString(), QStringLiteral("2.0"), 0}};
    for (const Case& c : cases) {
        ProductAnalytics::Settings settings = test::analyticsSettings();
        settings.appVersion = c.appVersion;
        settings.osVersion = c.osVersion;
        // The base properties are worked out from the settings alone: there is no client here and
        // start() is never called.
        const ProductAnalytics analytics(UserDefaults::inMemory(), nullptr, settings);
        // The whole map is compared, so an extra base property fails this test just as a missing
        // one does.
        EXPECT_EQ(analytics.baseProperties(), (QVariantMap{{"channel", "direct"},
                                                           {"platform", "linux"},
                                                           {"app_version", c.expectedApp},
                                                           {"os_major", c.expectedMajor}}))
            << c.osVersion.toStdString();
    }
}

TEST(ProductAnalyticsRules, TheFilterDropsUnknownNamesAndKeepsOnlyAllowedKeys) {
    // An allowed property does not save an event whose name is not on the list.
    EXPECT_FALSE(
        ProductAnalytics::filterOutgoingEvent({"$screen", "id", {{"channel", "direct"}}}).has_value());
    // Names are matched with their case, so this is not the known "active_day".
    EXPECT_FALSE(ProductAnalytics::filterOutgoingEvent({"Active_Day", "id", {}}).has_value());
    // An unwanted key costs only itself, not the event: "$ip" and "email" go, the other three
    // stay. The dollar sign decides nothing, since "$lib" and "$geoip_disable" pass while "$ip"
    // does not.
    const std::optional<AnalyticsEvent> kept =
        ProductAnalytics::filterOutgoingEvent({"onboarding_step",
                                               "id",
                                               {{"step", "welcome"},
                                                {"$lib", "x"},
                                                {"$ip", "192.0.2.1"},
                                                {"email", "a@b.c"},
                                                {"$geoip_disable", true}}});
    // Stops the test here if the event was dropped, because the next line dereferences it.
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->properties, (QVariantMap{{"step", "welcome"}, {"$lib", "x"}, {"$geoip_disable", true}}));
}

TEST(ProductAnalytics, OneActiveDayPerCalendarDayAcrossAClockChangeDay) {
    // Warsaw springs forward on 29 March 2026: that day has 23 hours.
    Counters c(at(kWarsaw, 2026, 3, 29, 0, 30));
    c.analytics.record(CounterEvent::activeDay());
    c.moveTo(at(kWarsaw, 2026, 3, 29, 23, 30));  // 22 hours later, the same day
    c.analytics.record(CounterEvent::activeDay());
    c.moveTo(at(kWarsaw, 2026, 3, 30, 0, 10));  // 40 minutes later, the next day
    c.analytics.record(CounterEvent::activeDay());
    c.analytics.record(CounterEvent::activeDay());
    // Four records give two events, one for 29 March and one for 30 March. A gate that waited for
    // 24 hours would have sent only the first.
    EXPECT_EQ(c.names(), (QStringList{"active_day", "active_day"}));
    // Without a connection, only the base properties (and the client's allowed own).
    EXPECT_EQ(c.last(), (QVariantMap{{"channel", "direct"},
                                     {"platform", "linux"},
                                     {"app_version", "1.2.3"},
                                     {"os_major", 24},
                                     {"$lib", "recording"}}));
}

// Eight threads ask the same gate on the same day. Reading the stored day and writing the new one
// has to be a single step, or several threads could see the old value and all pass.
TEST(DailyActivityGate, TwoChecksAtOnceLetOneThrough) {
    auto clock = std::make_shared<ManualClock>();
    auto defaults = UserDefaults::inMemory();
    DailyActivityGate gate(defaults, QStringLiteral("gate"), clock, [] { return calendarIn(kWarsaw); });
    // A stored value that is not a date counts as no record at all, so the gate opens once and
    // then replaces it. Otherwise one damaged value would block the counter for good.
    defaults->set(QStringLiteral("gate"), QStringLiteral("not a date"));
    // Atomic because any of the threads may raise it.
    std::atomic<int> passed{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&] {
            if (gate.shouldRecordToday()) ++passed;
        });
    // All threads must be finished before the count is read, and before the locals they hold by
    // reference go away.
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(passed.load(), 1);
    // The thread that passed has written the clock's time over the unreadable text. The manual
    // clock never moves here, so the value is exact.
    EXPECT_EQ(defaults->date(QStringLiteral("gate")), clock->now());
}

TEST(ProductAnalytics, AConnectionSendsItselfThenACohortActiveDayOnceAndThenNothing) {
    Counters c;
    c.analytics.record(CounterEvent::activeDay());  // today's active day went out already
    // Emptied so that the indexes below start at the connection's own events.
    c.client->sent.clear();

    // This one call yields two events. The second is an active day that goes out although the
    // daily gate is already used up, because the connection opens bucket "0" for the first time.
    c.analytics.record(CounterEvent::calendarConnected());
    // The size has to be right before the two elements are referenced below.
    ASSERT_EQ(c.names(), (QStringList{"calendar_connected", "active_day"}));
    // Both references point into the client's list and are valid only until it is cleared further
    // down.
    const AnalyticsEvent& connected = c.client->sent[0];
    const AnalyticsEvent& active = c.client->sent[1];
    // The connection event carries no cohort properties; those travel with the active day. The
    // keys come out sorted, with "$" ahead of the letters.
    EXPECT_EQ(connected.properties.keys(),
              (QStringList{"$lib", "app_version", "channel", "os_major", "platform"}));
    EXPECT_EQ(active.properties.value("days_since_connect_bucket"), QVariant(QStringLiteral("0")));
    EXPECT_EQ(active.properties.value("first_in_bucket"), QVariant(true));
    EXPECT_EQ(active.properties.value("connect_cohort_week"), QVariant(QStringLiteral("2026-W07")));
    EXPECT_FALSE(active.properties.contains("$ip"));
    // Every event goes under an id of its own.
    EXPECT_EQ(connected.distinctId.size(), 36);
    // Two events from the same call still get different ids, so the ids do not tie them together.
    EXPECT_NE(connected.distinctId, active.distinctId);
    // The time of the connection is stored, and later active days derive their bucket and cohort
    // week from it.
    EXPECT_EQ(c.defaults->date(QString::fromLatin1(ProductAnalytics::kConnectedAtKey)), c.clock->now());

    // On the same day a second connection finds bucket "0" already counted, and the active day
    // finds the gate closed, so neither sends anything.
    c.client->sent.clear();
    c.analytics.record(CounterEvent::calendarConnected());
    c.analytics.record(CounterEvent::activeDay());
    EXPECT_TRUE(c.client->sent.isEmpty());
}

// The connection date is stored whether or not there is consent, while sending, client set-up and
// the daily gate all wait for it.
TEST(ProductAnalytics, AConnectionWithoutConsentIsKeptAndTheNextDaysActiveDayCarriesIt) {
    Counters c(at(kWarsaw, 2026, 2, 10, 9), false);
    c.analytics.record(CounterEvent::calendarConnected());
    c.analytics.record(CounterEvent::activeDay());
    EXPECT_TRUE(c.client->sent.isEmpty());
    EXPECT_TRUE(c.client->setUps.isEmpty());
    // Without this stored date the active day sent after consent would have no cohort to report.
    EXPECT_TRUE(c.defaults->date(QString::fromLatin1(ProductAnalytics::kConnectedAtKey)).has_value());
    // The gate was left alone: an active day later the same day still goes out.
    EXPECT_FALSE(c.defaults->contains(QString::fromLatin1(DailyActivityGate::kDefaultKey)));

    // Giving consent also starts the client; no separate start() is needed.
    c.analytics.setUsageCountsEnabled(true);
    // 08:00 the next day is only 23 hours after the connection, yet it counts as one calendar day
    // and gives bucket "1".
    c.moveTo(at(kWarsaw, 2026, 2, 11, 8));
    c.analytics.record(CounterEvent::activeDay());
    // The earlier connection is not sent afterwards: only the new active day goes out.
    ASSERT_EQ(c.names(), QStringList{"active_day"});
    EXPECT_EQ(c.last().value("days_since_connect_bucket"), QVariant(QStringLiteral("1")));
    EXPECT_EQ(c.last().value("first_in_bucket"), QVariant(true));
}

// The days 1, 2, 20, 40 and 41 fall into "1", "2-3", "15-30", "31+" and "31+" again, so only the
// last one is not a first.
TEST(ProductAnalytics, EachBucketsFirstActiveDayIsMarkedAndTheBucketsAreKeptInTextOrder) {
    Counters c(at(kWarsaw, 2026, 1, 1, 9));
    c.analytics.record(CounterEvent::calendarConnected());
    QList<QVariant> firsts;
    const GregorianCalendar calendar = calendarIn(kWarsaw);
    for (int day : {1, 2, 20, 40, 41}) {
        // Each offset is counted from 1 January, not from the previous step.
        c.moveTo(*calendar.adding(CalendarComponent::Day, day, at(kWarsaw, 2026, 1, 1, 9)));
        c.analytics.record(CounterEvent::activeDay());
        firsts.append(c.last().value("first_in_bucket"));
    }
    EXPECT_EQ(firsts, (QList<QVariant>{true, true, true, true, false}));
    // Bucket "0" comes from the connection itself. Text order puts "15-30" before "2-3" because
    // "1" sorts before "2". Buckets in which no active day fell, such as "4-7", are not in the
    // list.
    EXPECT_EQ(c.defaults->stringArray(QString::fromLatin1(ProductAnalytics::kBucketsKey)),
              (QStringList{"0", "1", "15-30", "2-3", "31+"}));
}

TEST(ProductAnalytics, ConsentOffClosesTheClientAndOnSetsItUpAnew) {
    Counters c;
    // The single set-up comes from the fixture's constructor.
    ASSERT_EQ(c.client->setUps.size(), 1);
    const AnalyticsConfiguration& configuration = c.client->setUps[0];
    EXPECT_EQ(configuration.personProfiles, AnalyticsConfiguration::PersonProfiles::never);
    EXPECT_FALSE(configuration.locationLookup);
    EXPECT_EQ(configuration.beforeSend.size(), 1u);
    // Starting while already running has no effect, so the client is not set up twice.
    c.analytics.start();
    EXPECT_EQ(c.client->setUps.size(), 1);

    c.analytics.setUsageCountsEnabled(false);
    EXPECT_EQ(c.client->closes, 1);
    EXPECT_FALSE(c.analytics.isRunning());
    // Refusal is stored as an explicit false rather than by removing the key.
    EXPECT_EQ(c.defaults->object(QString::fromLatin1(ProductAnalytics::kEnabledKey)), QVariant(false));
    // A record made while consent is off must not use up the day: the clock does not move in this
    // test, and the same active day is sent below once consent is back.
    c.analytics.record(CounterEvent::activeDay());
    EXPECT_TRUE(c.client->sent.isEmpty());

    // The closed client is not reused as it was; it gets a second set-up with a fresh
    // configuration.
    c.analytics.setUsageCountsEnabled(true);
    EXPECT_EQ(c.client->setUps.size(), 2);
    c.analytics.record(CounterEvent::activeDay());
    EXPECT_EQ(c.names(), QStringList{"active_day"});
}

TEST(ProductAnalytics, AnAutomatedTestRunStartsNoClientAndSendsNothingButStillTidies) {
    auto defaults = UserDefaults::inMemory();
    // A leftover under the legacy prefix, there to show that the clean-up runs even when the
    // client does not.
    defaults->set(QStringLiteral("orvu.attribution.install"), QStringLiteral("x"));
    auto client = std::make_shared<test::RecordingAnalyticsClient>();
    ProductAnalytics::Settings settings = test::analyticsSettings(std::make_shared<ManualClock>());
    settings.isAutomatedTestRun = [] { return true; };
    ProductAnalytics analytics(defaults, client, settings);
    // Consent is given here, so the automated run is the only thing that keeps the client from
    // being set up.
    analytics.setUsageCountsEnabled(true);
    analytics.record(CounterEvent::activeDay());
    analytics.record(CounterEvent::onboardingStep("welcome", 5, CounterEvent::OnboardingOutcome::viewed));
    EXPECT_TRUE(client->setUps.isEmpty());
    EXPECT_TRUE(client->sent.isEmpty());
    EXPECT_FALSE(defaults->contains(QStringLiteral("orvu.attribution.install")));
}

// Removal goes by the prefix "orvu.attribution." including its final dot, which is why
// "orvu.attributionless" stays.
TEST(ProductAnalytics, TheLegacyCleanUpRemovesItsKeysOnceAndSetsItsFlagWithoutTheKeyring) {
    auto defaults = UserDefaults::inMemory();
    defaults->set(QStringLiteral("orvu.attribution.install-id"), QStringLiteral("abc"));
    defaults->set(QStringLiteral("orvu.attribution.campaign"), QStringLiteral("spring"));
    defaults->set(QStringLiteral("orvu.attributionless"), true);
    // No keyring is given to the counters at all, so none can be asked.
    ProductAnalytics::removeLegacyAttributionState(*defaults);
    // The whole store is compared, so the flag must be the only addition. The flag's own name
    // begins with the removed prefix, so it has to be in the store after the removal, not before
    // it.
    EXPECT_EQ(defaults->snapshot(), (QVariantMap{{"orvu.attributionless", true},
                                                 {"orvu.attribution.legacy-state-removed.v1", true}}));

    // A key with the same prefix written after the flag is left alone: the second call sees the
    // flag and removes nothing.
    defaults->set(QStringLiteral("orvu.attribution.later"), QStringLiteral("kept"));
    ProductAnalytics::removeLegacyAttributionState(*defaults);
    EXPECT_EQ(defaults->string(QStringLiteral("orvu.attribution.later")), QStringLiteral("kept"));
}

TEST(ProductAnalytics, TheFileTidyKeepsTheCurrentKeyAndForeignNamesAndRefusesAnUnsafeId) {
    QTemporaryDir home;
    const QString appId = QStringLiteral("app.quillet.orvu");
    QDir data(home.path());
    // Creates the app folder together with a nested folder, so the tidy has to remove a directory
    // that is not empty.
    ASSERT_TRUE(data.mkpath(appId + "/rec-client.queue/inner"));
    // A failed assertion in here leaves only the lambda, not the test. The file is closed when the
    // object goes out of scope.
    const auto touch = [](const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };
    const QString folder = data.filePath(appId);
    for (const char* name : {"tkeyCURRENT", "tkeyOLD", "notes.txt", "rec-client.queue/inner/e.json"})
        touch(folder + "/" + QString::fromLatin1(name));
    // Beside the folder: reachable only through an unsafe id.
    touch(data.filePath("tkeyOUTSIDE"));

    const QStringList prefixes{"tkey", "rec-client."};
    // The base passed here is the app folder itself, so several of these ids would lead to real
    // files: "." to the folder with tkeyOLD in it, and ".." to its parent with tkeyOUTSIDE. A
    // result of 0 therefore means the id was refused, not that there was nothing to find.
    for (const char* unsafe : {"", ".", "..", "../app.quillet.orvu", "app/quillet", "app\\quillet"})
        EXPECT_EQ(ProductAnalytics::removeStaleClientFiles("tkeyCURRENT", folder, QString::fromLatin1(unsafe),
                                                           prefixes),
                  0)
            << unsafe;
    EXPECT_TRUE(QFile::exists(data.filePath("tkeyOUTSIDE")));

    // The two removed entries are tkeyOLD and the rec-client.queue folder, which counts once
    // whatever it holds. tkeyCURRENT has a listed prefix too but is spared as the current key, and
    // notes.txt matches no prefix.
    EXPECT_EQ(ProductAnalytics::removeStaleClientFiles("tkeyCURRENT", home.path(), appId, prefixes), 2);
    // Directories are listed as well, so a queue folder left behind would show up here.
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{"notes.txt", "tkeyCURRENT"}));
    EXPECT_TRUE(QFile::exists(data.filePath("tkeyOUTSIDE")));
    // The shipped client keeps no files, so its tidy names no prefix and removes nothing.
    EXPECT_EQ(ProductAnalytics::removeStaleClientFiles("", home.path(), appId,
                                                       NullAnalyticsClient().storedFilePrefixes()),
              0);
}

TEST(ProductAnalytics, TheShippedClientSendsNothingToItsEndpoint) {
    test::TestHttpServer server;
    auto defaults = UserDefaults::inMemory();
    defaults->set(QString::fromLatin1(ProductAnalytics::kEnabledKey), true);
    ProductAnalytics::Settings settings = test::analyticsSettings(std::make_shared<ManualClock>());
    settings.projectKey = QStringLiteral("tkeyCURRENT");
    settings.endpoint = server.url().toString();
    // No client is passed, and the counters still run.
    ProductAnalytics analytics(defaults, nullptr, settings);
    analytics.start();
    // Proves that the counters were running, so the empty request list below cannot come from a
    // start that never happened.
    ASSERT_TRUE(analytics.isRunning());
    analytics.record(CounterEvent::calendarConnected());
    analytics.record(CounterEvent::onboardingStep("welcome", 5, CounterEvent::OnboardingOutcome::viewed));
    analytics.stop();
    // Handles whatever the calls above may have queued before the server's list is read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(server.requests().empty());
}

TEST(AnalyticsClient, TheBatchJsonHoldsEachEventsNameIdAndTypedPropertiesAndEscapesText) {
    // Holds a quote, a backslash, a line break, a character outside ASCII and a control character,
    // and is used both as an id and as a property value.
    const QString awkward = QStringLiteral("we\"l\\co\nme \u2713\x01");
    const QByteArray json = analyticsBatchJson(
        {{"active_day", "id-1", {{"os_major", qint64(24)}, {"first_in_bucket", true}, {"channel", "direct"}}},
         {"onboarding_step", awkward, {{"step", awkward}}}});
    // The output is parsed and compared as values, so the order of keys and the spacing are free,
    // while a number or boolean written as text would fail.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << json.toStdString();
    EXPECT_EQ(document.array(), QJsonArray({QJsonObject{{"event", "active_day"},
                                                        {"distinct_id", "id-1"},
                                                        {"properties", QJsonObject{{"os_major", 24},
                                                                                   {"first_in_bucket", true},
                                                                                   {"channel", "direct"}}}},
                                            QJsonObject{{"event", "onboarding_step"},
                                                        {"distinct_id", awkward},
                                                        {"properties", QJsonObject{{"step", awkward}}}}}));
    // No events still give a valid JSON array, not empty text.
    EXPECT_EQ(analyticsBatchJson({}), QByteArray("[]"));
}

}  // namespace
}  // namespace orvu

#include <gtest/gtest.h>

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtDBus/QDBusArgument>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusVirtualObject>
#include <QtGui/QImage>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <algorithm>
#include <nlohmann/json.hpp>

#include "CliChild.h"
#include "OrvuCore/WidgetContract/WidgetAppearancePayload.h"
#include "OrvuCore/WidgetContract/WidgetCalendarPayload.h"
#include "OrvuCore/WidgetContract/WidgetPayload.h"
#include "OrvuCore/WidgetContract/WidgetSnapshotWriter.h"
#include "OrvuCore/WidgetContract/WidgetTasksPayload.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Files/ScopedEnvironment.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuGoogleAPI/GoogleServiceHosts.h"
#include "OrvuIntents/SnippetViews/TodayResultView.h"
#include "Support/ChildProcess.h"
#include "Support/FakeNotificationServer.h"
#include "Support/PrivateSessionBus.h"

namespace orvu {
namespace {

using test::CliRun;

Date at(const char* iso) {
    return *Date::fromIso8601(QString::fromLatin1(iso));
}

WidgetEvent event(const char* id, const char* title, Date start, Date end) {
    WidgetEvent e;
    e.id = QString::fromUtf8(id);
    e.title = QString::fromUtf8(title);
    e.startDate = start;
    e.endDate = end;
    e.calendarID = QStringLiteral("wren@example.com");
    e.calendarName = QStringLiteral("Wren");
    e.calendarColorHex = QStringLiteral("#1A73E8");
    e.accountEmail = QStringLiteral("wren@example.com");
    return e;
}

nlohmann::json parsed(const QString& text) {
    return nlohmann::json::parse(text.toStdString(), nullptr, false);
}

std::vector<std::string> ids(const nlohmann::json& list) {
    std::vector<std::string> result;
    for (const auto& item : list) result.push_back(item.value("id", std::string()));
    return result;
}

// Whatever reaches Orvu's bus name, on any path and any interface: each
// message is noted and refused.
class RecordingOrvu : public QDBusVirtualObject {
public:
    QStringList calls;

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        calls.append(message.path() + u' ' + message.interface() + u'.' + message.member());
        connection.send(message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"),
                                                 QStringLiteral("recorded")));
        return true;
    }
    QString introspect(const QString&) const override { return {}; }
};

// A Sunday on which Warsaw's clocks go from 02:00 to 03:00, and a moment of
// its morning.
const char* const kClockChangeMorning = "2027-03-28T10:00:00+02:00";

// orvu-cli's home: the XDG folders in a temp dir, Warsaw's zone, US
// English, and the test's private bus.
class OrvuCliReadCommands : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_home.isValid());
        QDir home(m_home.path());
        for (const char* folder : {"data", "config", "cache", "state"}) ASSERT_TRUE(home.mkpath(folder));
        ASSERT_TRUE(test::makeRuntimeFolder(m_home.filePath("run")));
        m_environment = m_bus.environment();
        m_environment.insert("HOME", m_home.path());
        m_environment.insert("XDG_DATA_HOME", m_home.filePath("data"));
        m_environment.insert("XDG_CONFIG_HOME", m_home.filePath("config"));
        m_environment.insert("XDG_CACHE_HOME", m_home.filePath("cache"));
        m_environment.insert("XDG_STATE_HOME", m_home.filePath("state"));
        m_environment.insert("XDG_RUNTIME_DIR", m_home.filePath("run"));
        m_environment.insert("TZ", "Europe/Warsaw");
        m_environment.insert("LC_ALL", "en_US.UTF-8");
        m_snapshots = m_home.filePath("data/orvu/shared");
    }

    CliRun run(const QStringList& arguments) const {
        return test::runCli(QStringLiteral(ORVU_CLI_PATH), m_environment, arguments);
    }

    // What orvu-cli could change of Orvu's own files: every path under the
    // data, config, cache and state folders with its size and time of change.
    QStringList orvuFiles() const {
        QStringList files;
        for (const char* folder : {"data", "config", "cache", "state"}) {
            QDirIterator it(m_home.filePath(folder), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QFileInfo info(it.next());
                files.append(QStringLiteral("%1 %2 %3")
                                 .arg(info.filePath())
                                 .arg(info.size())
                                 .arg(info.lastModified().toMSecsSinceEpoch()));
            }
        }
        files.sort();
        return files;
    }

    // The clock-change Sunday: a night shift across the change, two morning
    // and afternoon meetings, a holiday and a task due that day, exported at
    // 09:30, clocks in 24-hour mode.
    void writeClockChangeDay() {
        const Date midnight = at("2027-03-28T00:00:00+01:00");
        WidgetEvent holiday = event("holiday", "Holiday", midnight, at("2027-03-29T00:00:00+02:00"));
        holiday.isAllDay = true;
        WidgetEvent review =
            event("review", "Review", at("2027-03-28T14:00:00+02:00"), at("2027-03-28T15:00:00+02:00"));
        review.location = QStringLiteral("Room 4");
        const std::vector<WidgetEvent> events{
            event("night", "Night shift", at("2027-03-28T01:30:00+01:00"), at("2027-03-28T03:30:00+02:00")),
            event("standup", "Standup", at("2027-03-28T08:30:00+02:00"), at("2027-03-28T09:00:00+02:00")),
            review, holiday};
        ASSERT_TRUE(writeSnapshot(m_snapshots, WidgetPayload{events, at("2027-03-28T09:30:00+02:00")}));
        ASSERT_TRUE(writeSnapshot(
            m_snapshots,
            WidgetTasksPayload{{WidgetTask{QStringLiteral("t1"), QStringLiteral("Send the invoice"), midnight,
                                           std::nullopt, std::nullopt}},
                               at("2027-03-28T09:30:00+02:00")}));
        WidgetAppearancePayload appearance;
        appearance.appearance.timeFormatRaw = QStringLiteral("24h");
        ASSERT_TRUE(writeSnapshot(m_snapshots, appearance));
    }

    QTemporaryDir m_home;
    test::PrivateSessionBus m_bus{test::PrivateSessionBus::Activation::none};
    QProcessEnvironment m_environment;
    QString m_snapshots;
};

TEST_F(OrvuCliReadCommands, WithNothingExportedEachReadCommandSaysSoAndWritesNothing) {
    const QStringList before = orvuFiles();
    const QString notLoaded = QStringLiteral("Orvu hasn't loaded your calendar yet. Open it once to sync.");

    const CliRun today = run({"today"});
    EXPECT_EQ(today.exitCode, 0) << today.err.toStdString();
    EXPECT_EQ(today.out, notLoaded + u'\n');
    EXPECT_EQ(today.err, QString());

    const CliRun todayJson = run({"--json", "today"});
    EXPECT_EQ(todayJson.exitCode, 0);
    const auto answer = parsed(todayJson.out);
    ASSERT_TRUE(answer.is_object()) << todayJson.out.toStdString();
    EXPECT_EQ(answer["dialog"], notLoaded.toStdString());
    EXPECT_EQ(answer["snippet"]["kind"], "status");
    EXPECT_EQ(answer["snippet"]["systemImage"], "calendar.badge.exclamationmark");

    const CliRun calendars = run({"calendars", "--json"});
    EXPECT_EQ(calendars.exitCode, 0);
    EXPECT_EQ(
        parsed(calendars.out),
        nlohmann::json::parse(R"([{"accountEmail":"","colorHex":"","id":"__primary__","name":"Primary"}])"));
    EXPECT_EQ(run({"calendars"}).out, QStringLiteral("Primary\n"));

    const CliRun events = run({"events"});
    EXPECT_EQ(events.exitCode, 0);
    EXPECT_EQ(events.out, QStringLiteral("No upcoming events.\n"));
    EXPECT_EQ(parsed(run({"--json", "events", "--search", "review"}).out), nlohmann::json::array());

    EXPECT_EQ(orvuFiles(), before);
    EXPECT_FALSE(QFileInfo::exists(m_snapshots));
}

// The read commands answer from the exported files: with Orvu on the bus
// they call nothing of it but its store's event query (a search and a look-up
// by id, for events past the exported days), an Orvu that refuses it leaves
// them the exported answer, and with every proxy and Google host pointing at
// a listener they open no connection.
TEST_F(OrvuCliReadCommands, ReadCommandsOnlyAskOrvuToSearchItsStoreAndNeitherUseTheNetworkNorWrite) {
    if (!m_bus.isRunning()) GTEST_SKIP() << "dbus-daemon is not available";
    RecordingOrvu orvu;
    QDBusConnection connection = m_bus.connect();
    ASSERT_TRUE(connection.registerVirtualObject(QStringLiteral("/"), &orvu, QDBusConnection::SubPath));
    ASSERT_TRUE(connection.registerService(QStringLiteral("app.quillet.orvu")));

    QTcpServer listener;
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
    int connections = 0;
    QObject::connect(&listener, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* socket = listener.nextPendingConnection()) {
            ++connections;
            socket->abort();
            socket->deleteLater();
        }
    });
    const QString origin = QStringLiteral("http://127.0.0.1:%1").arg(listener.serverPort());
    for (const char* name :
         {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"})
        m_environment.insert(QString::fromLatin1(name), origin);
    m_environment.remove(QStringLiteral("no_proxy"));
    m_environment.remove(QStringLiteral("NO_PROXY"));
    {
        const auto defaults = UserDefaults::atPath(m_home.filePath("config/orvu/standard.json"));
        for (const char* key : {GoogleServiceHosts::kCalendarKey, GoogleServiceHosts::kTasksKey,
                                GoogleServiceHosts::kPeopleKey, GoogleServiceHosts::kDirectoryKey})
            defaults->set(QString::fromLatin1(key), origin);
    }
    writeClockChangeDay();
    const QStringList before = orvuFiles();

    for (const QStringList& arguments :
         {QStringList{"today"}, QStringList{"--json", "today", "--at", kClockChangeMorning},
          QStringList{"calendars"}, QStringList{"--json", "calendars"}, QStringList{"events"},
          QStringList{"--json", "events", "--search", "review"}, QStringList{"events", "review", "nope"}}) {
        const CliRun read = run(arguments);
        EXPECT_NE(read.exitCode, -1) << arguments.join(u' ').toStdString();
        EXPECT_NE(read.exitCode, 2) << arguments.join(u' ').toStdString() << read.err.toStdString();
    }
    QCoreApplication::processEvents();
    const QString storeQuery =
        QStringLiteral("/app/quillet/orvu/Assistant app.quillet.orvu.Assistant1.QueryEvents");
    EXPECT_EQ(orvu.calls, QStringList({storeQuery, storeQuery})) << "the search and the look-up only";
    const CliRun refused = run({"--json", "events", "--search", "review"});
    EXPECT_EQ(refused.exitCode, 0) << refused.err.toStdString();
    EXPECT_EQ(ids(parsed(refused.out)), std::vector<std::string>{"review"}) << refused.out.toStdString();
    EXPECT_FALSE(listener.hasPendingConnections());
    EXPECT_EQ(connections, 0);
    EXPECT_EQ(orvuFiles(), before);
}

// Orvu on the bus answering its store's event query from `stored` (a JSON
// list of its events) as the app does: the events whose title holds the
// asked text (any case), or those of the asked ids. Every other call is
// refused.
class AnsweringOrvu : public QDBusVirtualObject {
public:
    explicit AnsweringOrvu(const char* stored) : m_stored(nlohmann::json::parse(stored)) {}

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() != QLatin1String("QueryEvents") || message.arguments().size() != 1) {
            connection.send(message.createErrorReply(
                QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"), QStringLiteral("refused")));
            return true;
        }
        const QVariantMap asked = qdbus_cast<QVariantMap>(message.arguments().first());
        const QString text = asked.value(QStringLiteral("text")).toString();
        const QStringList ids = asked.value(QStringLiteral("ids")).toStringList();
        nlohmann::json answer = nlohmann::json::array();
        for (const auto& event : m_stored) {
            const QString id = QString::fromStdString(event["id"].get<std::string>());
            const QString title = QString::fromStdString(event["title"].get<std::string>());
            if (ids.contains(id) || (!text.isEmpty() && title.contains(text, Qt::CaseInsensitive)))
                answer.push_back(event);
        }
        connection.send(message.createReply(QVariant(QString::fromStdString(answer.dump()))));
        return true;
    }
    QString introspect(const QString&) const override { return {}; }

private:
    nlohmann::json m_stored;
};

// What the running Orvu's store adds to a search and a look-up by id: an
// event past the exported days, named by its exported calendar; one the
// export holds already comes once, as exported; one of a calendar the export
// leaves out (hidden in the window) stays out.
TEST_F(OrvuCliReadCommands, ASearchAddsTheStoresEventsOnceAndInStartOrder) {
    if (!m_bus.isRunning()) GTEST_SKIP() << "dbus-daemon is not available";
    writeClockChangeDay();
    const std::vector<WidgetCalendar> calendars{{QStringLiteral("c2"), QStringLiteral("wren@example.com"),
                                                 QStringLiteral("Wren"), QStringLiteral("#1A73E8"),
                                                 QStringLiteral("wren@example.com"), true}};
    ASSERT_TRUE(writeSnapshot(m_snapshots, WidgetCalendarPayload{calendars, at(kClockChangeMorning)}));
    AnsweringOrvu orvu(R"json([
        {"id":"retro","title":"Review retro","startDate":"2027-09-15T08:00:00Z","endDate":"2027-09-15T10:00:00Z",
         "isAllDay":false,"calendar":{"id":"c2","title":"Wren"}},
        {"id":"review","title":"Review (stored)","startDate":"2027-03-28T12:00:00Z",
         "endDate":"2027-03-28T13:00:00Z","isAllDay":false,"calendar":{
        "id" : "c2", "title" : "Wren"}
},
        {"id":"hidden","title":"Review hidden","startDate":"2027-05-01T08:00:00Z",
         "endDate":"2027-05-01T09:00:00Z","isAllDay":false,"calendar":{"id":"c9","title":"Hidden"}}])json");
    QDBusConnection connection = m_bus.connect();
    ASSERT_TRUE(connection.registerVirtualObject(QStringLiteral("/"), &orvu, QDBusConnection::SubPath));
    ASSERT_TRUE(connection.registerService(QStringLiteral("app.quillet.orvu")));

    const CliRun search = run({"--json", "events", "--search", "review"});
    EXPECT_EQ(search.exitCode, 0) << search.err.toStdString();
    const auto found = parsed(search.out);
    EXPECT_EQ(ids(found), (std::vector<std::string>{"review", "retro"})) << search.out.toStdString();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]["title"], "Review") << "the exported copy";
    EXPECT_EQ(found[1]["calendarID"], "wren@example.com");
    EXPECT_EQ(found[1]["calendarName"], "Wren");
    EXPECT_EQ(found[1]["accountEmail"], "wren@example.com");

    const CliRun byID = run({"--json", "events", "retro", "hidden"});
    EXPECT_EQ(ids(parsed(byID.out)), std::vector<std::string>{"retro"}) << byID.out.toStdString();
    EXPECT_TRUE(byID.err.contains(QStringLiteral("hidden"))) << byID.err.toStdString();
}

TEST_F(OrvuCliReadCommands, TodayTellsTheDayAndItsItemsOnAClockChangeDay) {
    writeClockChangeDay();
    const QStringList before = orvuFiles();

    const CliRun today = run({"today", "--at", kClockChangeMorning});
    EXPECT_EQ(today.exitCode, 0) << today.err.toStdString();
    EXPECT_EQ(today.out.toStdString(),
              "4 events today, 1 left. Next is Review at 14:00.\n"
              "  All day      Holiday\n"
              "  1:30–3:30    Night shift\n"
              "  8:30–9:00    Standup\n"
              "  14:00–15:00  Review · Room 4\n"
              "  Due today    Send the invoice\n");

    const CliRun json = run({"--json", "today", "--at", "2027-03-28T08:00:00Z"});
    EXPECT_EQ(json.exitCode, 0);
    const auto answer = parsed(json.out);
    ASSERT_TRUE(answer.is_object()) << json.out.toStdString();
    EXPECT_EQ(answer["dialog"], "4 events today, 1 left. Next is Review at 14:00.");
    EXPECT_EQ(answer["supportingText"], "4 events · 1 left");
    EXPECT_EQ(answer["snippet"]["kind"], "today");
    EXPECT_EQ(answer["snippet"]["showsActions"], false);

    // Seven hours after the export the data is old, and the answer says so.
    const CliRun later = run({"today", "--at", "2027-03-28T16:31:00+02:00"});
    EXPECT_TRUE(later.out.startsWith(QStringLiteral("That's all for today.\n"))) << later.out.toStdString();
    EXPECT_TRUE(later.out.endsWith(QStringLiteral("\n  Updated 7 hr. ago\n"))) << later.out.toStdString();

    for (const char* moment : {"tomorrow", "2027-03-28T10:00:00"}) {
        const CliRun bad = run({"today", "--at", moment});
        EXPECT_EQ(bad.exitCode, 2) << moment;
        EXPECT_TRUE(bad.err.startsWith(QStringLiteral("orvu-cli: --at needs a time in ISO 8601 with a zone")))
            << bad.err.toStdString();
        EXPECT_EQ(bad.out, QString());
    }
    EXPECT_EQ(orvuFiles(), before);
}

// A title from an outside invitation can hold characters that reorder what
// follows or start a line of its own: the terminal never gets them raw, in
// text or in JSON, and JSON still reads back as the same title.
TEST_F(OrvuCliReadCommands, TitlesNeitherReorderNorBreakWhatTheTerminalShows) {
    const QString title = QStringLiteral("Invoice \u202Efdp.exe\u202C \u2067x\u2069\u2028Reply\u2029now");
    WidgetEvent spoof = event("spoof", "", at("2027-03-29T12:00:00+02:00"), at("2027-03-29T13:00:00+02:00"));
    spoof.title = title;
    const std::vector<WidgetEvent> events{spoof};
    ASSERT_TRUE(writeSnapshot(m_snapshots, WidgetPayload{events, at("2027-03-29T09:00:00+02:00")}));
    const QList<char16_t> layout{0x202E, 0x202C, 0x2067, 0x2069, 0x2028, 0x2029};
    const auto holdsNone = [&](const QString& text) {
        return std::none_of(layout.begin(), layout.end(),
                            [&](char16_t c) { return text.contains(QChar(c)); });
    };

    const CliRun shown = run({"events", "spoof"});
    EXPECT_EQ(shown.exitCode, 0) << shown.err.toStdString();
    EXPECT_TRUE(shown.out.startsWith(
        QStringLiteral("Invoice \uFFFDfdp.exe\uFFFD \uFFFDx\uFFFD\uFFFDReply\uFFFDnow  ")))
        << shown.out.toStdString();
    const CliRun json = run({"--json", "events", "spoof"});
    EXPECT_EQ(json.exitCode, 0) << json.err.toStdString();
    EXPECT_TRUE(holdsNone(json.out)) << json.out.toStdString();
    EXPECT_EQ(parsed(json.out)[0]["title"], title.toStdString());
    // An error that quotes the text is made safe the same way.
    const CliRun missing = run({"--json", "events", QStringLiteral("no\u202Eone")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(holdsNone(missing.err)) << missing.err.toStdString();
    EXPECT_TRUE(parsed(missing.err)["error"]["message"].get<std::string>().find("no\u202Eone") !=
                std::string::npos);
}

TEST_F(OrvuCliReadCommands, EventsFindBySearchTextByIdsOrWhatIsStillToCome) {
    const GregorianCalendar warsaw(*TimeZone::named(QStringLiteral("Europe/Warsaw")),
                                   QStringLiteral("en_US"));
    std::vector<WidgetEvent> events;
    WidgetEvent lunch =
        event("lunch", "Lunch", at("2027-03-30T12:00:00+02:00"), at("2027-03-30T13:00:00+02:00"));
    lunch.location = QStringLiteral("Café Central");
    events.push_back(lunch);
    events.push_back(event("trap", "Trap\x1b]0;owned\x07\x1b[2J", at("2027-03-29T12:00:00+02:00"),
                           at("2027-03-29T13:00:00+02:00")));
    // 45 matches, in the file latest first.
    const Date first = at("2027-04-01T09:00:00+02:00");
    for (int n = 45; n >= 1; --n) {
        const Date start = *warsaw.adding(CalendarComponent::Day, n - 1, first);
        events.push_back(event(QStringLiteral("sprint-%1").arg(n).toUtf8().constData(),
                               QStringLiteral("Sprint sync %1").arg(n).toUtf8().constData(), start,
                               *warsaw.adding(CalendarComponent::Minute, 30, start)));
    }
    ASSERT_TRUE(writeSnapshot(m_snapshots, WidgetPayload{events, first}));

    const CliRun sprints = run({"--json", "events", "--search", "SPRINT"});
    EXPECT_EQ(sprints.exitCode, 0);
    std::vector<std::string> earliest;
    for (int n = 1; n <= 30; ++n) earliest.push_back("sprint-" + std::to_string(n));
    EXPECT_EQ(ids(parsed(sprints.out)), earliest);

    EXPECT_EQ(ids(parsed(run({"--json", "events", "--search=central"}).out)),
              std::vector<std::string>{"lunch"});
    const CliRun pattern = run({"events", "--search", ".*"});
    EXPECT_EQ(pattern.exitCode, 0);
    EXPECT_EQ(pattern.out, QStringLiteral("No event matches ‘.*’.\n"));

    // A title's control characters never reach the terminal; JSON keeps them escaped.
    const CliRun trap = run({"events", "trap"});
    EXPECT_TRUE(trap.out.startsWith(QStringLiteral("Trap\uFFFD]0;owned\uFFFD\uFFFD[2J  ")))
        << trap.out.toStdString();
    EXPECT_EQ(parsed(run({"--json", "events", "trap"}).out)[0]["title"], "Trap\x1b]0;owned\x07\x1b[2J");

    // Ids come back in the file's order; one that names nothing is an error
    // after the ones found.
    EXPECT_EQ(ids(parsed(run({"--json", "events", "sprint-2", "lunch"}).out)),
              (std::vector<std::string>{"lunch", "sprint-2"}));
    const CliRun missing = run({"events", "lunch", "nope"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.out.startsWith(QStringLiteral("Lunch  "))) << missing.out.toStdString();
    EXPECT_TRUE(missing.out.contains(QStringLiteral(" · Wren  lunch\n"))) << missing.out.toStdString();
    EXPECT_EQ(missing.err, QStringLiteral("orvu-cli: No saved event has the id ‘nope’.\n"));
    const CliRun missingJson = run({"--json", "events", "--", "-x"});
    EXPECT_EQ(missingJson.exitCode, 1);
    EXPECT_EQ(parsed(missingJson.out), nlohmann::json::array());
    EXPECT_EQ(parsed(missingJson.err)["error"]["name"], "app.quillet.orvu.Error.EventNotFound");

    // Without either: the 20 earliest that have not ended, the one running included.
    const auto upcoming = parsed(run({"--json", "events", "--at", "2027-04-05T09:10:00+02:00"}).out);
    ASSERT_EQ(upcoming.size(), 20u);
    EXPECT_EQ(upcoming[0]["id"], "sprint-5");
    EXPECT_EQ(upcoming[0]["startDate"], "2027-04-05T07:00:00Z");
    EXPECT_EQ(upcoming[19]["id"], "sprint-24");

    EXPECT_EQ(run({"events", "--search", "x", "lunch"}).exitCode, 2);
    EXPECT_EQ(run({"events", "--search", "x", "--at", kClockChangeMorning}).exitCode, 2);
}

TEST_F(OrvuCliReadCommands, CalendarsListTheExportedOnesInFileOrder) {
    const std::vector<WidgetCalendar> calendars{
        {QStringLiteral("c2"), QStringLiteral("wren@example.com"), QStringLiteral("Wren"),
         QStringLiteral("#1A73E8"), QStringLiteral("wren@example.com"), true},
        {QStringLiteral("c1"), QStringLiteral("team@group.calendar.google.com"), QStringLiteral("Team"),
         QStringLiteral("#0B8043"), QStringLiteral("wren@example.com"), false},
    };
    ASSERT_TRUE(writeSnapshot(m_snapshots, WidgetCalendarPayload{calendars, at(kClockChangeMorning)}));

    const CliRun text = run({"calendars"});
    EXPECT_EQ(text.exitCode, 0);
    EXPECT_EQ(text.out, QStringLiteral("Wren  wren@example.com  wren@example.com\n"
                                       "Team  wren@example.com  team@group.calendar.google.com\n"));
    const auto json = parsed(run({"--json", "calendars"}).out);
    ASSERT_EQ(json.size(), 2u);
    EXPECT_EQ(json[1], nlohmann::json::parse(R"({"accountEmail":"wren@example.com","colorHex":"#0B8043",
                                                 "id":"team@group.calendar.google.com","name":"Team"})"));
}

TEST_F(OrvuCliReadCommands, RenderWritesTheSnippetAsThePaintersDrawIt) {
    QTemporaryDir pictures;
    ASSERT_TRUE(pictures.isValid());
    const auto painted = [](const nlohmann::json& snippet, double scale, ColorScheme scheme) {
        const std::optional<SnippetPicture> picture = renderSnippetReply(snippet, 380, scale, scheme);
        return picture ? picture->image.convertToFormat(QImage::Format_ARGB32) : QImage();
    };
    const auto written = [](const QString& path) {
        return QImage(path).convertToFormat(QImage::Format_ARGB32);
    };

    // Nothing exported: the status snippet, 380 points at one pixel a point.
    const QString status = pictures.filePath("status.png");
    const CliRun notLoaded = run({"today", "--render", status});
    EXPECT_EQ(notLoaded.exitCode, 0) << notLoaded.err.toStdString();
    const QImage statusImage = written(status);
    EXPECT_EQ(statusImage.width(), 380);
    const auto statusSnippet = parsed(run({"--json", "today"}).out)["snippet"];
    EXPECT_EQ(statusImage, painted(statusSnippet, 1, ColorScheme::light));

    // The day's card at two pixels a point, dark, with and without its buttons.
    writeClockChangeDay();
    nlohmann::json snippet = parsed(run({"--json", "today", "--at", kClockChangeMorning}).out)["snippet"];
    ASSERT_EQ(snippet["kind"], "today");
    const QString plain = pictures.filePath("today.png");
    const QString buttons = pictures.filePath("today-actions.png");
    EXPECT_EQ(
        run({"today", "--at", kClockChangeMorning, "--render", plain, "--scale", "2", "--dark"}).exitCode, 0);
    const CliRun withActions = run(
        {"today", "--at", kClockChangeMorning, "--render=" + buttons, "--actions", "--scale=2", "--dark"});
    EXPECT_EQ(withActions.exitCode, 0) << withActions.err.toStdString();
    const QImage plainImage = written(plain);
    EXPECT_EQ(plainImage.width(), 760);
    EXPECT_EQ(plainImage, painted(snippet, 2, ColorScheme::dark));
    snippet["showsActions"] = true;
    EXPECT_EQ(written(buttons), painted(snippet, 2, ColorScheme::dark));
    EXPECT_NE(written(buttons), plainImage);

    // A file that cannot be written fails and leaves nothing; mistakes in the
    // options are usage errors that draw nothing.
    const QString nowhere = pictures.filePath("missing/today.png");
    const CliRun failed = run({"--json", "today", "--render", nowhere});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_EQ(parsed(failed.err)["error"]["name"], "app.quillet.orvu.Error.NotDrawn");
    EXPECT_FALSE(QFileInfo::exists(nowhere));
    for (const QStringList& arguments :
         {QStringList{"today", "--render", plain, "--scale", "5"}, QStringList{"today", "--actions"},
          QStringList{"today", "--scale", "2"}, QStringList{"today", "--render", ""}}) {
        const CliRun mistake = run(arguments);
        EXPECT_EQ(mistake.exitCode, 2) << arguments.join(u' ').toStdString();
        EXPECT_EQ(mistake.out, QString()) << arguments.join(u' ').toStdString();
    }
}

TEST_F(OrvuCliReadCommands, TodayNotifiesTheDaysSentence) {
    if (!m_bus.isRunning()) GTEST_SKIP() << "dbus-daemon is not available";
    test::FakeNotificationServer notifications;
    ASSERT_TRUE(notifications.start(m_bus.connect()));
    writeClockChangeDay();

    const CliRun today = run({"today", "--notify", "--at", kClockChangeMorning});
    EXPECT_EQ(today.exitCode, 0) << today.err.toStdString();
    ASSERT_EQ(notifications.notifications().size(), 1);
    EXPECT_EQ(notifications.notifications()[0].summary, QStringLiteral("Today’s Events"));
    EXPECT_EQ(notifications.notifications()[0].body,
              QStringLiteral("4 events today, 1 left. Next is Review at 14:00."));
    EXPECT_EQ(notifications.notifications()[0].hints.value(QStringLiteral("desktop-entry")).toString(),
              QStringLiteral("app.quillet.orvu"));
}

}  // namespace
}  // namespace orvu

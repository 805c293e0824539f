#include <gtest/gtest.h>
#include <signal.h>

#include <QtCore/QDir>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtDBus/QDBusConnectionInterface>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusPendingCall>
#include <QtDBus/QDBusServiceWatcher>
#include <QtGui/QGuiApplication>
#include <string_view>

#include "OrvuDesktop/Bus/BusInterfaceTables.h"
#include "Support/ChildProcess.h"
#include "Support/Coro.h"
#include "Support/PrivateSessionBus.h"
#include "Support/WaitLimits.h"
#include "tests/OrvuCli/CliChild.h"

namespace orvu::test {
namespace {

using namespace std::chrono_literals;

// `orvu --orvu-demo` as the bus starts it (--background: no window), in a
// temporary XDG tree, offscreen (or on the X server the suite runs under:
// AutomationProcess.UnderXvfb), on a private session bus.
class AutomationProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!bus.isRunning()) GTEST_SKIP() << "dbus-daemon is not available";
        QProcessEnvironment environment = bus.environment();
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
            const QString folder = QDir(root.path()).filePath(QString::fromLatin1(name));
            if (std::string_view(name) == "XDG_RUNTIME_DIR")
                test::makeRuntimeFolder(folder);
            else
                QDir().mkpath(folder);
            environment.insert(QString::fromLatin1(name), folder);
        }
        // Offscreen, or the suite's X server when it runs under Xvfb.
        if (qEnvironmentVariable("QT_QPA_PLATFORM") != u"xcb")
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.remove(QStringLiteral("ORVU_UNIT_TESTING"));
        environment.remove(QStringLiteral("ORVU_DEMO_MODE"));
        orvuEnvironment = environment;
        client = bus.connect();
        if (startsDemoInSetUp()) startOrvu({QStringLiteral("--orvu-demo"), QStringLiteral("--background")});
    }
    virtual bool startsDemoInSetUp() const { return true; }

    // orvu with `arguments`, until it has taken its bus name.
    void startOrvu(const QStringList& arguments) {
        orvu.setProcessEnvironment(orvuEnvironment);
        orvu.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        test::endWithThisProgram(orvu);
        orvu.start(QStringLiteral(ORVU_PROGRAM_PATH), arguments);
        ASSERT_TRUE(orvu.waitForStarted(test::scaledMs(10000)));
        // The bus tells when orvu takes its name; a start that fails ends
        // the wait at once. The limit is only a net for a start that hangs.
        QDBusServiceWatcher named(bus::kServiceName, client, QDBusServiceWatcher::WatchForRegistration);
        bool taken = false;
        QObject::connect(&named, &QDBusServiceWatcher::serviceRegistered, [&] { taken = true; });
        taken = client.interface()->isServiceRegistered(bus::kServiceName).value();
        ASSERT_TRUE(spinUntil([&] { return taken || orvu.state() == QProcess::NotRunning; }, 120s))
            << "orvu neither took its bus name nor ended";
        ASSERT_TRUE(taken) << "orvu ended before it took its bus name: exit " << orvu.exitCode();
    }
    // Asks orvu to quit (the session's end, a signal) and waits until it has.
    void quitOrvu() {
        orvu.terminate();
        ASSERT_TRUE(orvu.waitForFinished(test::scaledMs(60000)));
        ASSERT_EQ(orvu.exitStatus(), QProcess::NormalExit);
        ASSERT_TRUE(
            spinUntil([&] { return !client.interface()->isServiceRegistered(bus::kServiceName).value(); }));
    }
    void TearDown() override {
        if (orvu.state() == QProcess::NotRunning) return;
        orvu.terminate();
        if (!orvu.waitForFinished(test::scaledMs(30000))) orvu.kill();
        orvu.waitForFinished(test::scaledMs(10000));
    }

    QDBusMessage call(const BusInterfaceSpec& interface, const QString& method,
                      const QVariantMap& arguments) {
        QDBusMessage message =
            QDBusMessage::createMethodCall(bus::kServiceName, interface.objectPath, interface.name, method);
        message.setArguments({arguments});
        QDBusPendingCall pending = client.asyncCall(message, test::scaledMs(60000));
        EXPECT_TRUE(spinUntil([&] { return pending.isFinished(); }, 60s));
        return pending.reply();
    }
    static QJsonDocument json(const QDBusMessage& reply) {
        return QJsonDocument::fromJson(reply.arguments().value(0).toString().toUtf8());
    }

    // orvu-cli beside the demo run: its folders and bus, in demo mode too.
    QProcessEnvironment demoCliEnvironment() const {
        QProcessEnvironment environment = orvuEnvironment;
        environment.insert(QStringLiteral("ORVU_DEMO_MODE"), QStringLiteral("1"));
        return environment;
    }
    CliRun demoCli(const QStringList& arguments) const {
        return runCli(QStringLiteral(ORVU_CLI_PATH), demoCliEnvironment(), arguments);
    }
    // The widgets' files and their bytes, and the standard preferences as values.
    struct Profile {
        QMap<QString, QByteArray> sharedFiles;
        QVariantMap standard;
        bool operator==(const Profile&) const = default;
    };
    Profile profile() const {
        Profile found;
        const QDir shared(QDir(root.path()).filePath(QStringLiteral("XDG_DATA_HOME/orvu/shared")));
        for (const QString& name : shared.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
            QFile file(shared.filePath(name));
            if (file.open(QIODevice::ReadOnly)) found.sharedFiles.insert(name, file.readAll());
        }
        QFile standard(QDir(root.path()).filePath(QStringLiteral("XDG_CONFIG_HOME/orvu/standard.json")));
        if (standard.open(QIODevice::ReadOnly))
            found.standard = QJsonDocument::fromJson(standard.readAll()).object().toVariantMap();
        return found;
    }
    static std::string describe(const Profile& profile) {
        QStringList lines;
        for (auto it = profile.sharedFiles.cbegin(); it != profile.sharedFiles.cend(); ++it)
            lines << it.key() + QStringLiteral(": ") + QString::fromUtf8(it.value().left(120));
        lines << QString::fromUtf8(
            QJsonDocument(QJsonObject::fromVariantMap(profile.standard)).toJson(QJsonDocument::Compact));
        return lines.join(u'\n').toStdString();
    }
    // The plain command line's answer, beside no demo run.
    CliRun plainCli(const QStringList& arguments) const {
        QProcessEnvironment plain = orvuEnvironment;
        plain.remove(QStringLiteral("TZ"));
        return runCli(QStringLiteral(ORVU_CLI_PATH), plain, arguments);
    }

    // The text of one of the widgets' files the run exports ("" while there is none).
    QString widgetFile(const char* name) const {
        QFile file(QDir(root.path()).filePath(QStringLiteral("XDG_DATA_HOME/orvu/shared/")) +
                   QString::fromLatin1(name));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // xdotool's output once it ended well; none when it failed or was still
    // going after a minute (it is then ended).
    static std::optional<QString> xdotool(const QStringList& arguments) {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        test::endWithThisProgram(process);
        process.start(QStringLiteral("xdotool"), arguments);
        if (!process.waitForStarted(test::scaledMs(10000))) return std::nullopt;
        if (!spinUntil([&] { return process.state() == QProcess::NotRunning; }, 60s)) {
            process.kill();
            process.waitForFinished(test::scaledMs(10000));
            return std::nullopt;
        }
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) return std::nullopt;
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    PrivateSessionBus bus;
    QTemporaryDir root;
    QProcessEnvironment orvuEnvironment;
    QProcess orvu;
    QDBusConnection client{QString()};
};

TEST_F(AutomationProcessTest, OrvuCliCreatesAnEventBeforeAnyWindowAndListsTheDemoCalendars) {
    const CliRun calendars = runCli(QStringLiteral(ORVU_CLI_PATH), bus.environment(), {"list-calendars"});
    EXPECT_EQ(calendars.exitCode, 0) << calendars.err.toStdString();
    const QJsonArray listed = QJsonDocument::fromJson(calendars.out.toUtf8()).array();
    ASSERT_EQ(listed.size(), 6) << calendars.out.toStdString();
    EXPECT_EQ(listed.at(0).toObject().value(QStringLiteral("id")).toString(), QStringLiteral("wren-primary"));

    const CliRun created =
        runCli(QStringLiteral(ORVU_CLI_PATH), bus.environment(),
               {"create-event", "--title", "Review", "--start", "2027-04-01T10:00:00+02:00"});
    ASSERT_EQ(created.exitCode, 0) << created.err.toStdString();
    EXPECT_EQ(created.out, QStringLiteral("Added to Orvu: Review\n"));

    const QDBusMessage upcoming =
        call(bus::automationInterface(), QStringLiteral("UpcomingEvents"),
             {{QStringLiteral("startDate"), QStringLiteral("2027-04-01T00:00:00+02:00")},
              {QStringLiteral("endDate"), QStringLiteral("2027-04-02T00:00:00+02:00")},
              {QStringLiteral("limit"), 1000}});
    ASSERT_EQ(upcoming.type(), QDBusMessage::ReplyMessage) << upcoming.errorMessage().toStdString();
    int reviews = 0;
    for (const QJsonValue& event : json(upcoming).array())
        if (event.toObject().value(QStringLiteral("title")).toString() == u"Review") ++reviews;
    EXPECT_EQ(reviews, 1);

    orvu.terminate();
    ASSERT_TRUE(orvu.waitForFinished(test::scaledMs(60000)));
    EXPECT_EQ(orvu.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(orvu.exitCode(), 0);
}

// A sentence added without a calendar name goes to the first demo
// account's primary calendar; the demo run answered that no Google account
// was connected, beside a window that showed three.
TEST_F(AutomationProcessTest, ASentenceWithoutACalendarNameIsAddedToTheFirstDemoAccount) {
    const QDBusMessage reply = call(bus::automationInterface(), QStringLiteral("ParseSentence"),
                                    {{QStringLiteral("sentence"), QStringLiteral("Lunch tomorrow at 1pm")},
                                     {QStringLiteral("addImmediately"), true}});
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    const QJsonObject added = json(reply).object();
    EXPECT_TRUE(added.value(QStringLiteral("added")).toBool())
        << reply.arguments().value(0).toString().toStdString();
    EXPECT_EQ(added.value(QStringLiteral("calendarID")).toString(), QStringLiteral("wren-primary"));
}

// The command line beside a demo run answers from the demo store the window
// shows: its calendars and its frozen Thursday (the run exports them for the
// widgets as any store is), and what it adds over the bus, which stays in
// that store and reaches no network. The demo run answered "Primary", "Orvu
// hasn't loaded your calendar yet" and, for a task, "Google is not reached
// in this mode".
TEST_F(AutomationProcessTest, InDemoModeTheCommandLineReadsAndWritesTheDemoStore) {
    EXPECT_TRUE(spinUntil([&] { return widgetFile("widget-calendars.json").contains(u"Meetings"); }, 60s))
        << "the demo run exported no calendars";
    const CliRun calendars = demoCli({"calendars"});
    EXPECT_EQ(calendars.exitCode, 0) << calendars.err.toStdString();
    EXPECT_TRUE(calendars.out.contains(QStringLiteral("wren-primary"))) << calendars.out.toStdString();
    EXPECT_TRUE(calendars.out.contains(QStringLiteral("Family"))) << calendars.out.toStdString();

    // Thursday 1 April 2027, 09:41 in Warsaw.
    const CliRun today = demoCli({"today"});
    EXPECT_EQ(today.exitCode, 0) << today.err.toStdString();
    EXPECT_TRUE(today.out.startsWith(QStringLiteral("8 events today, 7 left. Next is Design review at 9:45")))
        << today.out.toStdString();
    EXPECT_TRUE(today.out.contains(QStringLiteral("Review the launch brief"))) << today.out.toStdString();

    const CliRun task =
        demoCli({"--json", "add-task", "Buy oat milk", "--due-date", "2027-04-01T12:00:00+02:00"});
    EXPECT_EQ(task.exitCode, 0) << task.err.toStdString() << task.out.toStdString();
    const QJsonObject added = QJsonDocument::fromJson(task.out.toUtf8()).object();
    EXPECT_EQ(added.value(QStringLiteral("listName")).toString(), QStringLiteral("My Tasks"))
        << task.out.toStdString();
    // The widgets' tasks follow the demo store's commit.
    EXPECT_TRUE(spinUntil([&] { return widgetFile("widget-tasks.json").contains(u"Buy oat milk"); }, 60s));

    const CliRun created =
        demoCli({"create-event", "--title", "Tram museum visit", "--start", "2027-04-03T11:00:00+02:00"});
    ASSERT_EQ(created.exitCode, 0) << created.err.toStdString();
    EXPECT_TRUE(spinUntil([&] { return widgetFile("widget-events.json").contains(u"Tram museum"); }, 60s));
    const CliRun found = demoCli({"events", "--search", "tram museum"});
    EXPECT_EQ(found.exitCode, 0) << found.err.toStdString();
    EXPECT_TRUE(found.out.startsWith(QStringLiteral("Tram museum visit"))) << found.out.toStdString();
    const CliRun upcoming = demoCli({"--json", "upcoming-events", "--start-date", "2027-04-03T00:00:00+02:00",
                                     "--end-date", "2027-04-04T00:00:00+02:00"});
    ASSERT_EQ(upcoming.exitCode, 0) << upcoming.err.toStdString();
    EXPECT_TRUE(upcoming.out.contains(QStringLiteral("Tram museum visit"))) << upcoming.out.toStdString();
}

// The command line run beside a demo run, without the demo switch, answered
// `today` for the machine's day ("Nothing on your calendar today.") from the
// demo's files, while the demo run's own answers were the demo's Thursday:
// the files say they are a demo run's, and every read command answers as the
// demo-switched command line does, in the demo's zone and on its clock.
TEST_F(AutomationProcessTest, BesideADemoRunThePlainCommandLineAnswersForTheDemosDay) {
    EXPECT_TRUE(spinUntil([&] { return widgetFile("widget-events.json").contains(u"\"demo\":true"); }, 60s))
        << "the demo run's events file does not say it is a demo run's";
    QProcessEnvironment plain = orvuEnvironment;
    plain.remove(QStringLiteral("TZ"));
    const CliRun today = runCli(QStringLiteral(ORVU_CLI_PATH), plain, {"today"});
    EXPECT_EQ(today.exitCode, 0) << today.err.toStdString();
    EXPECT_TRUE(today.out.startsWith(QStringLiteral("8 events today, 7 left. Next is Design review at 9:45")))
        << today.out.toStdString();
    for (const QStringList& command :
         {QStringList{"today"}, QStringList{"--json", "today"}, QStringList{"events"},
          QStringList{"--json", "events"}, QStringList{"events", "--search", "review"}}) {
        SCOPED_TRACE(command.join(u' ').toStdString());
        const CliRun fromPlain = runCli(QStringLiteral(ORVU_CLI_PATH), plain, command);
        const CliRun fromDemo = demoCli(command);
        EXPECT_EQ(fromPlain.exitCode, 0) << fromPlain.err.toStdString();
        EXPECT_EQ(fromPlain.out, fromDemo.out);
    }
}

// A file imported into the demo run the way a person does it: `orvu FILE`
// beside the running app hands the file over, the destination sheet comes up
// over the window and Return imports into the preselected calendar. The
// command line then finds what the store holds: the event of tomorrow among
// the upcoming ones, and by a word of their titles both it and the event in
// September, far past the days exported for the widgets, which a search of
// the exported events alone never found.
TEST_F(AutomationProcessTest, UnderX11InDemoModeTheCommandLineFindsTheEventsOfAnImportedFile) {
    if (QGuiApplication::platformName() != u"xcb")
        GTEST_SKIP() << "needs X11: the import is confirmed in its sheet";
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
        if (qEnvironmentVariableIsSet("ORVU_REQUIRE_XDOTOOL")) FAIL() << "xdotool is not installed";
        GTEST_SKIP() << "needs xdotool";
    }
    const QString path = QDir(root.path()).filePath(QStringLiteral("harbour.ics"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Harbour office//EN\r\n"
            "BEGIN:VEVENT\r\nUID:ferry@harbour.example\r\nDTSTAMP:20270301T120000Z\r\n"
            "DTSTART:20270402T080000Z\r\nDTEND:20270402T090000Z\r\n"
            "SUMMARY:Harbour ferry briefing\r\nEND:VEVENT\r\n"
            "BEGIN:VEVENT\r\nUID:lighthouse@harbour.example\r\nDTSTAMP:20270301T120000Z\r\n"
            "DTSTART:20270915T080000Z\r\nDTEND:20270915T100000Z\r\n"
            "SUMMARY:Harbour lighthouse tour\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    }
    QProcess opening;
    opening.setProcessEnvironment(orvuEnvironment);
    opening.setProcessChannelMode(QProcess::ForwardedChannels);
    test::endWithThisProgram(opening);
    opening.start(QStringLiteral(ORVU_PROGRAM_PATH), {QStringLiteral("--orvu-demo"), path});
    ASSERT_TRUE(opening.waitForStarted(test::scaledMs(10000)));
    ASSERT_TRUE(spinUntil([&] { return opening.state() == QProcess::NotRunning; }, 60s));
    EXPECT_EQ(opening.exitCode(), 0) << "the second launch did not hand the file over";

    // The sheet, once mapped, gets the keyboard; Return (pressed through the
    // X server's XTEST, as a keyboard does) is its default button's key.
    const std::optional<QString> sheet =
        xdotool({"search", "--sync", "--limit", "1", "--onlyvisible", "--name", "^Import calendar events"});
    ASSERT_TRUE(sheet && !sheet->trimmed().isEmpty())
        << "no import sheet came up; the screen shows: "
        << xdotool({"search", "--onlyvisible", "--name", ".", "getwindowname", "%@"})
               .value_or(QString())
               .toStdString();
    ASSERT_TRUE(xdotool({"windowfocus", "--sync", sheet->trimmed()}));
    ASSERT_TRUE(xdotool({"key", "Return"}));
    // The demo store's commit exports the widgets' files again.
    ASSERT_TRUE(spinUntil([&] { return widgetFile("widget-events.json").contains(u"Harbour ferry"); }, 60s))
        << "the import reached no commit of the demo store";
    EXPECT_FALSE(widgetFile("widget-events.json").contains(u"Harbour lighthouse"))
        << "September is outside the exported days";

    const CliRun upcoming = demoCli({"--json", "upcoming-events"});
    ASSERT_EQ(upcoming.exitCode, 0) << upcoming.err.toStdString();
    QStringList upcomingTitles;
    for (const QJsonValue& event : QJsonDocument::fromJson(upcoming.out.toUtf8()).array())
        upcomingTitles.append(event.toObject().value(QStringLiteral("title")).toString());
    EXPECT_TRUE(upcomingTitles.contains(u"Harbour ferry briefing")) << upcoming.out.toStdString();

    const CliRun found = demoCli({"events", "--search", "harbour"});
    EXPECT_EQ(found.exitCode, 0) << found.err.toStdString();
    const QStringList lines = found.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << found.out.toStdString();
    EXPECT_TRUE(lines.at(0).startsWith(u"Harbour ferry briefing ")) << found.out.toStdString();
    EXPECT_TRUE(lines.at(0).contains(u"Apr 2, 2027, 10:00")) << found.out.toStdString();
    EXPECT_TRUE(lines.at(1).startsWith(u"Harbour lighthouse tour ")) << found.out.toStdString();
    EXPECT_TRUE(lines.at(1).contains(u"Sep 15, 2027, 10:00")) << found.out.toStdString();

    // The stored event as the exported ones are named, and found again by its id.
    const CliRun json = demoCli({"--json", "events", "--search", "lighthouse"});
    const QJsonArray lighthouse = QJsonDocument::fromJson(json.out.toUtf8()).array();
    ASSERT_EQ(lighthouse.size(), 1) << json.out.toStdString();
    const QJsonObject tour = lighthouse.at(0).toObject();
    EXPECT_EQ(tour.value(QStringLiteral("calendarID")).toString(), QStringLiteral("wren-primary"));
    EXPECT_EQ(tour.value(QStringLiteral("accountEmail")).toString(),
              QStringLiteral("wren@wrenhalloway.example"));
    EXPECT_EQ(tour.value(QStringLiteral("startDate")).toString(), QStringLiteral("2027-09-15T08:00:00Z"));
    const CliRun byID = demoCli({"events", tour.value(QStringLiteral("id")).toString()});
    EXPECT_EQ(byID.exitCode, 0) << byID.err.toStdString();
    EXPECT_TRUE(byID.out.startsWith(u"Harbour lighthouse tour ")) << byID.out.toStdString();
}

// A quit at once after a write over the bus: the window's reloads that the
// write started (the invitations list and count first wait for the sync
// actor) must end with the process, leaving nothing for the sanitizer's leak
// check at exit.
TEST_F(AutomationProcessTest, QuittingRightAfterABusWriteEndsCleanly) {
    const CliRun created =
        runCli(QStringLiteral(ORVU_CLI_PATH), bus.environment(),
               {"create-event", "--title", "Review", "--start", "2027-04-01T10:00:00+02:00"});
    ASSERT_EQ(created.exitCode, 0) << created.err.toStdString();

    orvu.terminate();
    ASSERT_TRUE(orvu.waitForFinished(test::scaledMs(60000)));
    EXPECT_EQ(orvu.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(orvu.exitCode(), 0);
}

// A demo run leaves the user's profile as it found it: the widgets' files
// are the demo's only while it runs (the desktop widgets and the command line
// show the made-up day meanwhile), and every preference it wrote (the
// presentation settings, the focus timer started over the command line) goes
// back when it quits; after a demo run that was killed, the next launch puts
// them back.
class DemoRunProfileTest : public AutomationProcessTest {
protected:
    bool startsDemoInSetUp() const override { return false; }
};

TEST_F(DemoRunProfileTest, ADemoRunLeavesTheProfilesFilesAndSettingsAsItFoundThem) {
    // The user's own Orvu first, signed out: its preferences and widget files.
    startOrvu({QStringLiteral("--background")});
    ASSERT_TRUE(spinUntil([&] { return !widgetFile("widget-events.json").isEmpty(); }, 60s))
        << "the user's run wrote no widget files";
    quitOrvu();
    const Profile before = profile();
    ASSERT_FALSE(before.sharedFiles.isEmpty());
    ASSERT_FALSE(widgetFile("widget-events.json").contains(u"\"demo\":true"));
    const CliRun todayBefore = plainCli({"today"});
    ASSERT_EQ(todayBefore.exitCode, 0) << todayBefore.err.toStdString();

    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "demo run killed" : "demo run quit");
        startOrvu({QStringLiteral("--orvu-demo"), QStringLiteral("--background")});
        ASSERT_TRUE(
            spinUntil([&] { return widgetFile("widget-events.json").contains(u"\"demo\":true"); }, 60s))
            << "the demo run's events file does not say it is a demo run's";
        EXPECT_TRUE(plainCli({"today"}).out.startsWith(QStringLiteral("8 events today")))
            << "while it runs, the command line shows the demo's day";
        const CliRun focus = demoCli({"start-focus"});
        EXPECT_EQ(focus.exitCode, 0) << focus.err.toStdString();
        ASSERT_NE(profile(), before) << "the demo run wrote nothing of its own";
        if (!killed) {
            quitOrvu();
        } else {
            orvu.kill();
            ASSERT_TRUE(orvu.waitForFinished(test::scaledMs(60000)));
            ASSERT_TRUE(spinUntil(
                [&] { return !client.interface()->isServiceRegistered(bus::kServiceName).value(); }));
            // The next launch, the user's own, puts the profile back before it starts.
            startOrvu({QStringLiteral("--background")});
            quitOrvu();
        }
        const Profile after = profile();
        if (!killed) {
            EXPECT_EQ(after, before) << "now:\n" << describe(after) << "\nbefore:\n" << describe(before);
        } else {
            // The user's run exported its own files again since.
            EXPECT_EQ(after.sharedFiles.keys(), before.sharedFiles.keys()) << describe(after);
            EXPECT_FALSE(widgetFile("widget-events.json").contains(u"\"demo\":true"));
            EXPECT_EQ(after.standard, before.standard) << describe(after);
        }
        const CliRun todayAfter = plainCli({"today"});
        EXPECT_EQ(todayAfter.out, todayBefore.out);
    }
}

}  // namespace
}  // namespace orvu::test

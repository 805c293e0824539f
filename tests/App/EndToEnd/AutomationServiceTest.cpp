/*
 * Runs the automation interfaces end to end: handlers registered on a private session bus are
 * called either through D-Bus messages or by orvu-cli as a child process. The base fixture stores
 * two calendars and two events, builds the scripting operations and the service over them, and
 * records the links they open. Refusal tests take a digest of the store first, make the calls,
 * then compare the digest and look for requests at the fake Google. Accepting tests let the queued
 * writes settle before reading what was sent. The derived fixture puts a notification server on
 * the same bus, and must do so before the base set-up hands the notification centre to the
 * service.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtDBus/QDBusConnectionInterface>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusMetaType>
#include <QtDBus/QDBusPendingCall>
#include <memory>
#include <nlohmann/json.hpp>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/EventHelpers/AppNotificationNames.h"
#include "OrvuCore/EventHelpers/OrvuDeepLink.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuCore/WidgetContract/WidgetCalendarPayload.h"
#include "OrvuCore/WidgetContract/WidgetPayload.h"
#include "OrvuCore/WidgetContract/WidgetSnapshotWriter.h"
#include "OrvuDesktop/Bus/BusInterfaceTables.h"
#include "OrvuDesktop/Bus/HostileBusCalls.h"
#include "OrvuDesktop/Notifications/DesktopNotificationCenter.h"
#include "OrvuDesktop/SingleInstance.h"
#include "OrvuIntents/Intents/IntentEventBuffer.h"
#include "OrvuIntents/Today/TodayContent.h"
#include "OrvuSync/RepositoryTest.h"
#include "Support/ChildProcess.h"
#include "Support/Coro.h"
#include "Support/FakeNotificationServer.h"
#include "Support/PrivateSessionBus.h"
#include "Support/SyncDriver.h"
#include "Support/WaitLimits.h"
#include "orvu_Calendar/App/AutomationService.h"
#include "orvu_Calendar/Automation/Catalogue/AutomationCatalogue.h"
#include "orvu_Calendar/Notifications/NotificationService.h"

namespace orvu::test {
namespace {

// Id of the recurring event that SetUp stores; the hostile-call test passes the same id to its
// table of calls, so the two uses have to agree.
const QString kSeriesEvent = QStringLiteral("weekly-series");

// The app's automation over a real store file, the fake Google on loopback,
// the manual clock and a private session bus.
class AutomationServiceTest : public RepositoryTest {
protected:
    AutomationServiceTest() : RepositoryTest("automation.store") {}

    // The order is part of the set-up: records are saved before the service starts, the operations
    // exist before the service that takes a reference to them, and handlers are installed last,
    // when a call can be answered.
    void SetUp() override {
        RepositoryTest::SetUp();
        // GTEST_SKIP returns from SetUp and the test body is not run, but TearDown still is, so
        // TearDown has to cope with members that were not created.
        if (!bus.isRunning()) GTEST_SKIP() << "dbus-daemon is not available";
        // QtDBus can marshal a list of maps only once its type is registered; the guest list of
        // the assistant's CreateEvent is sent as this type.
        qDBusRegisterMetaType<QList<QVariantMap>>();
        // A Saturday, 08:00 UTC. The stored events fall on the Monday after, 07:00 UTC, and the
        // +02:00 offsets used for them lie past the change to summer time on the 29th.
        clock->setNow(*Date::fromIso8601(QStringLiteral("2026-03-28T09:00:00+01:00")));
        disconnectAppIntentHosts();

        // The primary calendar is set up twice under one Google id: on the fake Google, which
        // receives the writes, and in the store, where its role and account are looked up.
        calendars.addCalendar("primary", {{"summary", "Me"}, {"primary", true}, {"accessRole", "owner"}});
        auto primary = insertCalendar(QStringLiteral("primary"), QStringLiteral("a@x"), QStringLiteral("Me"));
        primary->setIsPrimary(true);
        // Kept as a member because the hostile calls need its stored id. Its reader role is what
        // makes a write to this calendar a refused one.
        readOnly =
            insertCalendar(QStringLiteral("holidays"), QStringLiteral("a@x"), QStringLiteral("Holidays"));
        readOnly->setAccessRole(QStringLiteral("reader"));
        storeEvent(QStringLiteral("abc"), std::nullopt);
        storeEvent(kSeriesEvent, QStringLiteral("RRULE:FREQ=WEEKLY"));
        // The digest is taken from files on disk, so these records have to be written out before a
        // test takes its first one.
        mainContext->save();

        OrvuScripting::Environment scripting;
        scripting.clock = clock;
        scripting.defaults = m_defaults;
        scripting.center = &center;
        // A fixed zone keeps the handling of times independent of the zone of the machine that
        // runs the test.
        scripting.timeZone = [] { return TimeZone::utc(); };
        // The flag is read when a link is opened, not here, so a test can turn it off after
        // set-up. The link is recorded even when the answer is false.
        scripting.openUrl = [this](const QUrl& url) {
            opened.append(url);
            return desktopTakesLinks;
        };
        AutomationService::Environment environment;
        environment.clock = clock;
        environment.center = &center;
        environment.intentBuffer = &buffer;
        environment.snapshotDirectory = snapshots.path();
        // Links from the service and links from the scripting operations go to the same list, so
        // an empty list speaks for both paths.
        environment.openLink = [this](const QUrl& url) { opened.append(url); };
        environment.session = transport;
        // Requests go to the fake server on loopback, which speaks plain HTTP, so that has to be
        // allowed for this origin.
        environment.google.origin = google.origin();
        environment.google.allowsLoopbackHttp = true;
        // Null in the plain fixture, where no centre is made. The derived fixture creates one
        // before it calls this SetUp, since the pointer is taken at this moment.
        environment.notifications = notificationCentre.get();
        // Looks at the member when called; it is still null here and is assigned a few lines
        // below.
        environment.repository = [this] { return sharedRepository; };
        scriptingOperations = std::make_unique<OrvuScripting>(std::move(scripting));
        automation = std::make_unique<AutomationService>(*scriptingOperations, std::move(environment));

        // The base fixture's unique owner keeps the repository, so this shared pointer gets a
        // deleter that does nothing. With the default deleter the repository would be deleted
        // twice.
        sharedRepository = std::shared_ptr<CalendarRepository>(repository.get(), [](CalendarRepository*) {});
        OrvuScripting::Configuration configuration;
        configuration.repository = sharedRepository;
        configuration.container = m_container;
        // Reads the account list anew at each call, which lets a test disconnect or swap accounts
        // while the service is running.
        configuration.accounts = [this] { return accounts->list; };
        scriptingOperations->configure(std::move(configuration));

        // Two connections to one bus, so that a call leaves this process and comes back through
        // the bus daemon as it would from another program.
        server = bus.connect();
        client = bus.connect();
        // The name must be owned before a test calls, as messages are addressed to it rather than
        // to the connection.
        ASSERT_TRUE(server.interface()->registerService(bus::kServiceName).isValid());
        ASSERT_TRUE(automation->install(server));
    }

    // Undoes SetUp in reverse: the service refers to the operations, and both work on the
    // repository that the base fixture tears down last. Resetting pointers that are still null
    // does nothing, which covers a skipped set-up.
    void TearDown() override {
        automation.reset();
        scriptingOperations.reset();
        sharedRepository.reset();
        RepositoryTest::TearDown();
    }

    // Inserts an event without saving it, so the caller can still set guests or a link on the
    // returned object and then save once. The id serves as the Google id too, which is why request
    // paths on the fake server can be written with it.
    std::shared_ptr<Event> storeEvent(const QString& id, std::optional<QString> rule,
                                      const QString& calendarID = QStringLiteral("primary"),
                                      const QString& title = QStringLiteral("Standup")) {
        Event::Init init;
        init.id = id;
        init.googleEventID = id;
        init.calendarID = calendarID;
        init.title = title;
        // The same half hour for each stored event, 07:00 to 07:30 UTC; tests tell events apart by
        // id, title and calendar.
        init.startDate = *Date::fromIso8601(QStringLiteral("2026-03-30T09:00:00+02:00"));
        init.endDate = *Date::fromIso8601(QStringLiteral("2026-03-30T09:30:00+02:00"));
        init.recurrenceRule = std::move(rule);
        init.lastModified = clock->now();
        auto event = std::make_shared<Event>(init);
        mainContext->insert(event);
        return event;
    }

    // Sets the address and the answer and leaves the other details absent. The default status is
    // that of a guest who has not replied yet.
    static Event::Attendee guest(const QString& email,
                                 const QString& status = QStringLiteral("needsAction")) {
        return Event::Attendee(email, std::nullopt, std::nullopt, status, std::nullopt, std::nullopt,
                               std::nullopt, std::nullopt);
    }

    // Counts the changes queued for Google. Zero after a refusal shows that nothing waits to be
    // sent later, which the request list alone could not show.
    std::size_t pendingRows() { return mainContext->fetch<PendingSyncMutation>().size(); }

    // The reply's JSON text, or the error's name for a refused call.
    static QString answerOf(const QDBusMessage& reply) {
        // Reading past the end with value(0) gives an invalid variant and so an empty string,
        // which makes a reply without arguments a failed comparison instead of a crash.
        return reply.type() == QDBusMessage::ReplyMessage ? reply.arguments().value(0).toString()
                                                          : reply.errorName();
    }

    // The store file and its write-ahead log, as bytes on disk.
    QByteArray storeDigest() const {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        // The empty suffix names the store file itself. The log is included because a committed
        // change can sit there before it reaches the main file.
        for (const QString& suffix : {QString(), QStringLiteral("-wal")}) {
            QFile file(storePath() + suffix);
            // A file that cannot be opened adds nothing. A log that appears with content between
            // two digests therefore makes them differ.
            if (file.open(QIODevice::ReadOnly)) hash.addData(file.readAll());
        }
        return hash.result();
    }

    // Sends one method call from the client connection and returns its reply or error message. The
    // interface table supplies path and name, so a test gives just the method and its arguments.
    QDBusMessage call(const BusInterfaceSpec& interface, const QString& method,
                      const QVariantList& arguments) {
        QDBusMessage message =
            QDBusMessage::createMethodCall(bus::kServiceName, interface.objectPath, interface.name, method);
        message.setArguments(arguments);
        // Caller and handlers share this process, so a blocking call would hold up the very event
        // loop that has to answer it. The call is sent asynchronously and the loop is spun until
        // the reply is in.
        QDBusPendingCall pending = client.asyncCall(message, test::scaledMs(30000));
        // An ASSERT cannot be used in a function that returns a value. After a timeout the reply
        // below is a message of invalid type, which the callers' checks on type or error name
        // reject.
        EXPECT_TRUE(spinUntil([&] { return pending.isFinished(); }));
        return pending.reply();
    }

    struct CliRunResult {
        // Stays -1 for a program that did not start or did not end normally, a value no test
        // expects from a command.
        int exitCode = -1;
        QString out;
        QString err;
    };
    // orvu-cli as a child process against these handlers, its input a closed
    // pipe; the manual clock moves while it runs, so waits on it end.
    CliRunResult runCli(const QStringList& arguments) {
        QProcess process;
        // Gives the child the private bus's environment, so it talks to these handlers and not to
        // a session of the person running the tests.
        process.setProcessEnvironment(bus.environment());
        test::endWithThisProgram(process);
        process.start(QStringLiteral(ORVU_CLI_PATH), arguments);
        // Gives back the default result, so the caller's check of the exit code fails rather than
        // the test hanging.
        if (!process.waitForStarted(test::scaledMs(10000))) return {};
        // With its input closed, a command that tried to read an answer would meet the end of
        // input instead of waiting.
        process.closeWriteChannel();
        SyncDriver driver(clock, transport, repository->syncActor());
        // The child's bus calls are answered in this process, so the wait has to keep work going
        // here; a plain waitForFinished would leave the child without a reply.
        driver.settle([&] { return process.state() == QProcess::NotRunning; },
                      "orvu-cli " + arguments.join(u' ').toStdString() + " to exit");
        // A crash also has an exit code in QProcess, so the code is used only after a normal exit
        // and replaced by -1 otherwise.
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    // Members are destroyed in reverse order, so the bus, declared first, outlasts the connections
    // to it, and the service goes before the operations and the notification centre it points to.
    PrivateSessionBus bus;
    // QDBusConnection has no default constructor, so both are built from a name here and given
    // their real connections in SetUp.
    QDBusConnection server{QString()};
    QDBusConnection client{QString()};
    // Directory the service reads exported widget data from. It starts empty, so a test has no
    // exported calendars or day until it writes a snapshot.
    QTemporaryDir snapshots;
    // Holds intents handed over but not yet taken by a window; a refused intent must leave it
    // empty.
    IntentEventBuffer buffer;
    std::unique_ptr<DesktopNotificationCenter> notificationCentre;
    std::shared_ptr<CalendarRepository> sharedRepository;
    std::unique_ptr<OrvuScripting> scriptingOperations;
    std::unique_ptr<AutomationService> automation;
    std::shared_ptr<Calendar> readOnly;
    // Links in the order they were opened. Tests compare the whole list or its size, so one link
    // too many fails as well.
    QList<QUrl> opened;
    // Whether the desktop takes the meeting links handed to it.
    bool desktopTakesLinks = true;
};

// Walks a table of malformed or forbidden calls, expecting an error of the listed name for each,
// and checks the side effects once at the end for the whole run.
TEST_F(AutomationServiceTest, HostileCallsGetTheirNamedErrorAndLeaveTheStoreAndGoogleUntouched) {
    const QByteArray before = storeDigest();
    // The table is built around records that exist: the read-only calendar and the recurring
    // event. Calls aimed at them get past the lookup and have to be refused for another reason.
    const QList<HostileBusCall> calls = hostileBusCalls({readOnly->id(), kSeriesEvent});
    for (const HostileBusCall& hostile : calls) {
        const QDBusMessage reply = call(*hostile.interface, hostile.method->name, hostile.arguments);
        const std::string context = QString(hostile.interface->name + QLatin1Char('.') +
                                            hostile.method->name + QStringLiteral(": ") + hostile.label)
                                        .toStdString();
        // The first call that is answered normally ends the test, as it may have changed the state
        // the remaining rows rely on.
        ASSERT_EQ(reply.type(), QDBusMessage::ErrorMessage) << context;
        EXPECT_EQ(reply.errorName(), hostile.error) << context << ": " << reply.errorMessage().toStdString();
        // An error about one argument starts with that argument's name in double quotes, so the
        // caller can tell which one was wrong. Rows without a key are not tied to an argument.
        if (!hostile.key.isEmpty()) {
            EXPECT_TRUE(reply.errorMessage().startsWith(QLatin1Char('"') + hostile.key + QLatin1Char('"')))
                << context << ": " << reply.errorMessage().toStdString();
        }
        // The full text is compared only for the rows that state one.
        if (!hostile.message.isEmpty()) {
            EXPECT_EQ(reply.errorMessage(), hostile.message) << context;
        }
    }
    // A calendar the user cannot write, named by its Google id for the intents.
    QVariantMap intoHolidays{{QStringLiteral("startDate"), QStringLiteral("2026-03-29T10:00:00+02:00")},
                             {QStringLiteral("calendar"), QStringLiteral("holidays")}};
    EXPECT_EQ(call(bus::intentsInterface(), QStringLiteral("CreateEvent"), {intoHolidays}).errorName(),
              QStringLiteral("app.quillet.orvu.Error.CalendarNotWritable"));

    // Four places where a refused call could have left a trace: the files on disk, requests to
    // Google, the buffer of intents for the window, and links opened.
    EXPECT_EQ(storeDigest(), before);
    EXPECT_TRUE(google.server().requests().empty());
    EXPECT_TRUE(buffer.isEmpty());
    EXPECT_TRUE(opened.isEmpty());
}

// Checks table and handlers against each other in both directions, by lookup and without calling
// them, then makes a few harmless reads over the bus.
TEST_F(AutomationServiceTest, EveryMethodOfTheTablesIsServed) {
    const AutomationBusHandlers handlers = automation->handlers();
    for (const BusInterfaceSpec* interface : bus::automationInterfaces())
        for (const BusMethodSpec& method : interface->methods)
            EXPECT_NE(handlers.find(interface->name, method.name), nullptr)
                << QString(interface->name + QLatin1Char('.') + method.name).toStdString();
    // The other direction: a handler registered for a method that no table declares is listed here
    // by name.
    EXPECT_TRUE(handlers.undeclared().isEmpty()) << handlers.undeclared().join(", ").toStdString();

    // The method takes one map of options, so a call without options still passes one empty map,
    // not an empty argument list.
    const QDBusMessage calendars =
        call(bus::automationInterface(), QStringLiteral("ListCalendars"), {QVariantMap()});
    ASSERT_EQ(calendars.type(), QDBusMessage::ReplyMessage) << calendars.errorMessage().toStdString();
    EXPECT_TRUE(calendars.arguments().value(0).toString().contains(QStringLiteral("\"name\":\"Holidays\"")));
    // The assistant's list intent answers the same list as its value.
    const QDBusMessage listed = call(bus::assistantInterface(), QStringLiteral("List"),
                                     {QVariantMap{{QStringLiteral("kind"), QStringLiteral("calendars")}}});
    ASSERT_EQ(listed.type(), QDBusMessage::ReplyMessage) << listed.errorMessage().toStdString();
    // The assistant's answer must be the first answer's text, character for character, wrapped in
    // an object under the key value.
    EXPECT_EQ(listed.arguments().value(0).toString(),
              QStringLiteral("{\"value\":%1}").arg(calendars.arguments().value(0).toString()));
    // Tasks are reached by identifier only: a search or the suggestions find none.
    for (const QVariantMap& arguments :
         {QVariantMap{{QStringLiteral("text"), QStringLiteral("Invoice")}}, QVariantMap()}) {
        const QDBusMessage tasks = call(bus::assistantInterface(), QStringLiteral("QueryTasks"), {arguments});
        ASSERT_EQ(tasks.type(), QDBusMessage::ReplyMessage) << tasks.errorMessage().toStdString();
        EXPECT_EQ(tasks.arguments().value(0).toString(), QStringLiteral("[]"));
    }
}

// An intent names its calendar by Google id. The test refuses one that is exported but read-only
// in the store and one that is unknown, then follows an accepted intent to the window and back.
TEST_F(AutomationServiceTest, AnIntentsCalendarIsAnExportedOneTheStoreLetsTheUserWrite) {
    // Both calendars are exported, so being in the export is not enough: holidays still has the
    // reader role in the store. The name nowhere appears in neither place.
    ASSERT_TRUE(writeSnapshot(
        snapshots.path(),
        WidgetCalendarPayload{{WidgetCalendar{"store-1", "primary", "Me", "#3366FF", "a@x", true},
                               WidgetCalendar{"store-2", "holidays", "Holidays", "#22AA44", "a@x", false}},
                              clock->now()}));
    // The window's part: it takes the event, stores it and says so.
    QVariantMap handedOver;
    const auto window =
        center.addObserver(AppNotificationNames::createEventFromIntent, [&](const Notification& n) {
            handedOver = n.userInfo;
            // Taking the event out of the buffer is what the window does on receipt; the check for
            // an empty buffer at the end depends on it.
            buffer.remove(IntentEventBuffer::intentID(n.userInfo));
            // CreateEvent is waiting for this answer. The intent id is copied from the request so
            // the two can be matched, and the event id given here comes back in the reply.
            center.post(
                AppNotificationNames::intentEventHandled,
                {{AppNotificationNames::intentIDKey, n.userInfo.value(AppNotificationNames::intentIDKey)},
                 {AppNotificationNames::eventIDKey, QStringLiteral("new-event")}});
        });
    // Varies the calendar and nothing else, so a different outcome can come only from that
    // argument.
    const auto create = [&](const QString& calendar) {
        return call(bus::intentsInterface(), QStringLiteral("CreateEvent"),
                    {QVariantMap{{QStringLiteral("eventTitle"), QStringLiteral("Review")},
                                 {QStringLiteral("startDate"), QStringLiteral("2026-03-29T10:00:00+02:00")},
                                 {QStringLiteral("calendar"), calendar}}});
    };
    for (const char* refused : {"holidays", "nowhere"}) {
        EXPECT_EQ(create(QString::fromLatin1(refused)).errorName(),
                  QStringLiteral("app.quillet.orvu.Error.CalendarNotWritable"))
            << refused;
    }
    // The refusals came before the hand-over: the observer, which would have filled this map, was
    // not called.
    EXPECT_TRUE(handedOver.isEmpty());

    const QDBusMessage created = create(QStringLiteral("primary"));
    ASSERT_EQ(created.type(), QDBusMessage::ReplyMessage) << created.errorMessage().toStdString();
    // The caller gave just the Google id. The account's address was added on the way, which the
    // window needs to tell apart calendars of the same id in different accounts.
    EXPECT_EQ(handedOver.value(AppNotificationNames::calendarIDKey).toString(), QStringLiteral("primary"));
    EXPECT_EQ(handedOver.value(AppNotificationNames::accountEmailKey).toString(), QStringLiteral("a@x"));
    const auto reply = nlohmann::json::parse(created.arguments().value(0).toString().toStdString());
    // One reply carries a sentence to speak, data for a card with the calendar's display name, and
    // the value with the id the window reported.
    EXPECT_EQ(reply["dialog"], "Added to Orvu: Review");
    EXPECT_EQ(reply["snippet"]["calendarName"], "Me");
    EXPECT_EQ(reply["value"]["eventID"], "new-event");
    EXPECT_TRUE(buffer.isEmpty());
}

TEST_F(AutomationServiceTest, DeletionsAndInvitationsOnAPipeSendNothingWithoutYes) {
    // One command with both a guest and a repeat rule. The guest is the reason it needs
    // confirming; the rule is checked later in the request that is sent.
    const QStringList schedule{QStringLiteral("schedule-event"),
                               QStringLiteral("--title"),
                               QStringLiteral("Planning"),
                               QStringLiteral("--start"),
                               QStringLiteral("2026-04-01T10:00:00+02:00"),
                               QStringLiteral("--guest"),
                               QStringLiteral("Ann <ann@b.example>"),
                               QStringLiteral("--repeat"),
                               QStringLiteral("weekly"),
                               QStringLiteral("--interval"),
                               QStringLiteral("2"),
                               QStringLiteral("--on"),
                               QStringLiteral("MO,WE")};
    const QByteArray before = storeDigest();
    // No one at a pipe to ask: each command stops before its call.
    const QList<std::pair<QStringList, QString>> unconfirmed{
        {schedule, QStringLiteral("Create this event and invite its guests?")},
        {{QStringLiteral("delete-event"), QStringLiteral("abc")},
         QStringLiteral("Delete this event from Orvu?")},
    };
    for (const auto& [arguments, question] : unconfirmed) {
        const CliRunResult refused = runCli(arguments);
        // The command exits with 1, prints nothing on standard output, and puts the question on
        // standard error, so a script that reads the output gets no half answer.
        EXPECT_EQ(refused.exitCode, 1) << arguments.first().toStdString();
        EXPECT_TRUE(refused.out.isEmpty());
        EXPECT_TRUE(refused.err.contains(question)) << refused.err.toStdString();
    }
    EXPECT_EQ(storeDigest(), before);
    EXPECT_TRUE(google.server().requests().empty());

    const CliRunResult confirmed =
        runCli(QStringList(schedule) << QStringLiteral("--yes") << QStringLiteral("--json"));
    ASSERT_EQ(confirmed.exitCode, 0) << confirmed.err.toStdString();
    // The command returns before its change has reached Google. Without this wait the list of
    // requests could still be empty.
    settleWrites();
    const auto inserts = google.server().requests("POST", "/calendar/v3/calendars/primary/events");
    // Exactly one insert also proves that the refused run left nothing behind to be sent now.
    ASSERT_EQ(inserts.size(), 1u);
    const auto sent = nlohmann::json::parse(inserts.front().body);
    EXPECT_EQ(sent["summary"], "Planning");
    ASSERT_EQ(sent["attendees"].size(), 1u);
    EXPECT_EQ(sent["attendees"][0]["email"], "ann@b.example");
    // The repeat options map onto the rule part by part: weekly gives FREQ=WEEKLY, interval 2
    // gives INTERVAL=2, and MO,WE is passed on as BYDAY. The start, 1 April 2026, is itself a
    // Wednesday.
    EXPECT_EQ(sent["recurrence"][0], "RRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE");
}

// A demo run has no notification centre: a desktop action brings the window
// forward on today instead, and an action it does not export opens nothing.
TEST_F(AutomationServiceTest, ADesktopActionWithoutANotificationCentreOpensTheWindowOnToday) {
    const QUrl today = OrvuDeepLink::todayURL(QStringLiteral("orvu"));
    for (const char* action : {"today", "start-focus", "availability"}) {
        SCOPED_TRACE(action);
        // Emptied each round, so the comparison below proves exactly one link per action and not a
        // sum over the rounds.
        opened.clear();
        EXPECT_TRUE(run(automation->runDesktopAction(QString::fromLatin1(action))));
        EXPECT_EQ(opened, QList<QUrl>{today});
    }
    opened.clear();
    EXPECT_FALSE(run(automation->runDesktopAction(QStringLiteral("quit"))));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(google.server().requests().empty());
}

class AutomationActionsTest : public AutomationServiceTest {
protected:
    // The centre must exist and have found its server before the base SetUp runs, because that is
    // where the service receives the pointer. In the other order it would get null and fall back
    // to opening the window.
    void SetUp() override {
        // Repeats the base fixture's check, because the lines below already use the bus before the
        // base SetUp gets to test it.
        if (!bus.isRunning()) GTEST_SKIP() << "dbus-daemon is not available";
        ASSERT_TRUE(notificationServer.start(bus.connect()));
        notificationCentre = std::make_unique<DesktopNotificationCenter>(
            bus.connect(), notificationFolder.filePath(QStringLiteral("notifications.db")), clock, &center);
        notificationCentre->start();
        // The server is discovered over the bus, so the event loop has to turn until the centre
        // has seen it.
        ASSERT_TRUE(spinUntil([&] { return notificationCentre->hasServer(); }));
        AutomationServiceTest::SetUp();
    }
    // The service holds a plain pointer to the centre, so the base tear-down destroys the service
    // first. The centre then goes while its database folder and the fake server still exist.
    void TearDown() override {
        AutomationServiceTest::TearDown();
        notificationCentre.reset();
    }

    QTemporaryDir notificationFolder;
    FakeNotificationServer notificationServer;
};

// Activates the actions as a desktop launcher does, through the freedesktop Application interface,
// and compares what the notification server received.
TEST_F(AutomationActionsTest, EachDesktopActionShowsItsAnswerAsOneNotification) {
    QDBusConnection ours = bus.connect();
    // Uses a name and a connection of its own, because the fixture's server connection already
    // owns the service name. Attaching the instance routes its actions to the service.
    SingleInstance instance(QStringLiteral("app.quillet.orvu.Actions"), ours);
    ASSERT_EQ(instance.start({}), SingleInstance::Role::Primary);
    automation->attach(instance);
    const QString path = SingleInstance::objectPath(QStringLiteral("app.quillet.orvu.Actions"));

    struct Row {
        const char* action;
        // An empty body means that the text is not compared, just required not to be blank.
        QString body;
    };
    // Nothing exported and no sign-in or timer in this process: each action
    // answers why it has nothing to show.
    const QList<Row> rows{
        {"today", todayNotLoadedText()},
        {"start-focus", QString()},
        {"availability", QString()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.action);
        // Counted before the action, since notifications from earlier rows stay in the list. One
        // more than this is the answer to the current row.
        const int shown = static_cast<int>(notificationServer.notifications().size());
        QDBusMessage activate = QDBusMessage::createMethodCall(
            QStringLiteral("app.quillet.orvu.Actions"), path, QStringLiteral("org.freedesktop.Application"),
            QStringLiteral("ActivateAction"));
        // The interface's three arguments: the action's name, its parameters and the platform
        // data. The last two are empty but must be passed to match the signature.
        activate.setArguments({QString::fromLatin1(row.action), QVariantList(), QVariantMap()});
        QDBusPendingCall pending = client.asyncCall(activate, test::scaledMs(30000));
        ASSERT_TRUE(spinUntil([&] { return pending.isFinished(); }));
        ASSERT_EQ(pending.reply().type(), QDBusMessage::ReplyMessage)
            << pending.reply().errorMessage().toStdString();
        // The reply to the call does not mean the notification is out. Each poll moves the manual
        // clock by a second, so a timed wait on the way to it can end.
        ASSERT_TRUE(spinUntil([&] {
            clock->advance(std::chrono::seconds(1));
            return notificationServer.notifications().size() > shown;
        }));
        // The wait ends at one or more; this line rules out a second notification.
        ASSERT_EQ(notificationServer.notifications().size(), shown + 1);
        const auto& notification = notificationServer.notifications().last();
        // The title comes from the same catalogue entry that describes the action, so a renamed
        // action does not need a change here.
        EXPECT_EQ(notification.summary,
                  AutomationCatalogue::entryForDesktopAction(QString::fromLatin1(row.action))
                      ->localizedShortTitle());
        EXPECT_FALSE(notification.body.isEmpty());
        if (!row.body.isEmpty()) {
            EXPECT_EQ(notification.body, row.body);
        }
    }
    EXPECT_TRUE(opened.isEmpty());  // the answer is the notification; the window stays where it is
    EXPECT_TRUE(google.server().requests().empty());
}

// The today answer is the card with its buttons, as the desktop shows it:
// the hero card's button (join the meeting under way, start the focus block
// about to begin) and "Open in Orvu"; each button and a click on the body
// opens the app's own link through the notifications' responses. Without
// an exported day the click still opens Orvu.
TEST_F(AutomationActionsTest, TheTodayAnswerCarriesTheCardsButtonsAndEachOpensItsLink) {
    // Collects links opened by answers to a notification. Links the service opens by itself go to
    // the fixture's list, which has to stay empty at the end.
    QList<QUrl> routed;
    NotificationService::Environment responses;
    responses.center = notificationCentre.get();
    responses.clock = clock;
    responses.defaults = m_defaults;
    responses.notifications = &center;
    responses.openAppLink = [&](const QUrl& url) { routed.append(url); };
    // The service that receives button presses is separate from the one that shows the answer;
    // they meet in the notification centre, and configure has to run before the first press.
    NotificationService service(std::move(responses));
    service.configure();

    const QUrl meeting(QStringLiteral("https://meet.google.com/abc-defg-hij"));
    const Date now = clock->now();
    // Builds an exported half-hour event that starts the given number of seconds from now. With
    // -600 it began ten minutes ago and ends in twenty; with 300 it begins in five minutes.
    const auto event = [&](const char* id, double fromNow, std::optional<QString> link,
                           std::optional<QString> kind) {
        WidgetEvent shown;
        shown.id = QString::fromLatin1(id);
        shown.title = QString::fromLatin1(id);
        // Measured from the time taken at the start, while the polls below move the clock on a
        // second at a time through all rows. The focus block has to stay ahead of the clock until
        // its row is done.
        shown.startDate = now.addingSeconds(fromNow);
        shown.endDate = shown.startDate.addingSeconds(1800);
        shown.calendarID = QStringLiteral("primary");
        shown.calendarColorHex = QStringLiteral("#4285F4");
        shown.calendarName = QStringLiteral("Me");
        // Taken from the link itself, so the flag and the link in the exported event cannot
        // disagree.
        shown.hasConference = link.has_value();
        shown.conferenceLink = std::move(link);
        shown.accountEmail = QStringLiteral("a@x");
        shown.kind = std::move(kind);
        return shown;
    };
    const QString scheme = QStringLiteral("orvu");
    const QString open = QStringLiteral("TODAY_OPEN");
    struct Row {
        const char* name;
        std::optional<std::vector<WidgetEvent>> events;  // none: no events file
        QString button;                                  // the card's; empty: none
        QUrl link;                                       // what the card's button opens
    };
    // The rows cover a card button that joins, one that starts a focus block, a day whose card has
    // no button of its own, and no day at all.
    const QList<Row> rows{
        {"a meeting under way", std::vector{event("Sync", -600, meeting.toString(), std::nullopt)},
         QStringLiteral("TODAY_JOIN"), OrvuDeepLink::conferenceURL(scheme, meeting, QString())},
        {"a focus block in five minutes",
         std::vector{event("Deep work", 300, std::nullopt, QStringLiteral("focus"))},
         QStringLiteral("TODAY_START_FOCUS"), OrvuDeepLink::focusStartURL(scheme)},
        {"an event without a link",
         std::vector{event("Lunch", -600, std::nullopt, std::nullopt)},
         QString(),
         {}},
        {"no exported day", std::nullopt, QString(), {}},
    };
    const QUrl today = OrvuDeepLink::todayURL(scheme);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Removes the file the previous row wrote. Without this the last row, which writes none,
        // would still find the lunch event.
        QFile::remove(QDir(snapshots.path()).filePath(QStringLiteral("widget-events.json")));
        if (row.events) {
            ASSERT_TRUE(writeSnapshot(snapshots.path(), WidgetPayload{*row.events, now}));
        }
        // Each button, then the body, of a fresh answer each time.
        QStringList keys{QStringLiteral("default")};
        // Prepending gives the order in which the keys are pressed: for the meeting TODAY_JOIN,
        // TODAY_OPEN, then default. That makes 3, 3, 2 and 1 presses for the four rows, nine
        // answers in total.
        if (row.events) keys.prepend(open);
        if (!row.button.isEmpty()) keys.prepend(row.button);
        for (const QString& key : keys) {
            SCOPED_TRACE(key.toStdString());
            const auto shown = notificationServer.notifications().size();
            // Cleared before the new answer, so the wait further down cannot be satisfied by the
            // link of the key pressed before.
            routed.clear();
            ASSERT_TRUE(run(automation->runDesktopAction(QStringLiteral("today"))));
            ASSERT_TRUE(spinUntil([&] {
                clock->advance(std::chrono::seconds(1));
                return notificationServer.notifications().size() > shown;
            }));
            const auto& notification = notificationServer.notifications().last();
            QStringList offered;  // the keys of the (key, label) pairs
            // The actions arrive as one flat list of key, label, key, label, so every second entry
            // is a key. The bound i + 1 skips a last key that has no label.
            for (qsizetype i = 0; i + 1 < notification.actions.size(); i += 2)
                offered.append(notification.actions.at(i));
            // The order in which the notification offers them differs from the order of the
            // presses: default first, then the card's button, then the one that opens the app.
            QStringList expected{QStringLiteral("default")};
            if (!row.button.isEmpty()) expected.append(row.button);
            if (row.events) expected.append(open);
            EXPECT_EQ(offered, expected) << notification.actions.join(u',').toStdString();
            // Uses the id of the notification just shown, as those of earlier rounds are still in
            // the list.
            notificationServer.invokeAction(notification.id, key);
            ASSERT_TRUE(spinUntil([&] { return !routed.isEmpty(); })) << "the response opened nothing";
            // The card's own button leads to the row's link; the other two keys lead to today. In
            // a row without a button its key is empty and matches no pressed key, so today is
            // expected throughout.
            EXPECT_EQ(routed, QList<QUrl>{key == row.button ? row.link : today});
        }
    }
    EXPECT_TRUE(opened.isEmpty());
}

// The launcher's Today's Events runs `orvu-cli today --notify`: with Orvu
// running, the cli hands the action over and Orvu shows the one answer,
// with the card's buttons that it answers after the cli has ended.
TEST_F(AutomationActionsTest, TheCommandLinesTodayNotificationIsShownByTheRunningOrvuWithItsButtons) {
    // Built on the connection that already owns the service name, so it becomes the primary
    // instance and the cli finds a running app under that name.
    SingleInstance instance(bus::kServiceName, server);
    ASSERT_EQ(instance.start({}), SingleInstance::Role::Primary);
    automation->attach(instance);
    WidgetEvent sync;
    sync.id = QStringLiteral("sync");
    sync.title = QStringLiteral("Sync");
    sync.startDate = clock->now().addingSeconds(-600);
    // Ends four hours ahead, so the meeting is still under way however far the polls at the end
    // move the clock.
    sync.endDate = clock->now().addingSeconds(4 * 3600);
    sync.calendarID = QStringLiteral("primary");
    sync.calendarColorHex = QStringLiteral("#4285F4");
    sync.calendarName = QStringLiteral("Me");
    sync.accountEmail = QStringLiteral("a@x");
    sync.hasConference = true;
    sync.conferenceLink = QStringLiteral("https://meet.google.com/abc-defg-hij");
    ASSERT_TRUE(writeSnapshot(snapshots.path(), WidgetPayload{{sync}, clock->now()}));

    const auto shown = notificationServer.notifications().size();
    // Run on a clock that stands still: the card is the one of this moment.
    QProcess cli;
    cli.setProcessEnvironment(bus.environment());
    test::endWithThisProgram(cli);
    cli.start(QStringLiteral(ORVU_CLI_PATH), {QStringLiteral("today"), QStringLiteral("--notify")});
    ASSERT_TRUE(cli.waitForStarted(test::scaledMs(10000)));
    cli.closeWriteChannel();
    // Keeps the event loop turning, as the child waits for this process to answer its call before
    // it can exit.
    ASSERT_TRUE(spinUntil([&] { return cli.state() == QProcess::NotRunning; }));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    ASSERT_TRUE(spinUntil([&] {
        clock->advance(std::chrono::seconds(1));
        return notificationServer.notifications().size() > shown;
    }));
    ASSERT_EQ(notificationServer.notifications().size(), shown + 1) << "the answer was shown twice";
    const auto& notification = notificationServer.notifications().last();
    // The join button shows that the card was built from the exported meeting; its presence is
    // checked here, and what the buttons open is checked in the test before.
    EXPECT_TRUE(notification.actions.contains(QStringLiteral("TODAY_JOIN")))
        << notification.actions.join(u',').toStdString();
    EXPECT_TRUE(notification.actions.contains(QStringLiteral("TODAY_OPEN")))
        << notification.actions.join(u',').toStdString();
}

// The window offers no Delete for an event on a calendar the user can only
// read (nor for one whose calendar is gone): no automation deletes it either,
// and each says so before anything changes, the assistant before it asks.
TEST_F(AutomationServiceTest, AnEventTheUserMayNotDeleteIsRefusedOnEveryPathBeforeAnyChange) {
    // Two reasons for one refusal: holiday lies on a calendar with the reader role, and orphan
    // names a calendar that has no record in the store.
    storeEvent(QStringLiteral("holiday"), std::nullopt, QStringLiteral("holidays"), QStringLiteral("Easter"));
    storeEvent(QStringLiteral("orphan"), std::nullopt, QStringLiteral("gone-calendar"),
               QStringLiteral("Old"));
    mainContext->save();
    const QByteArray before = storeDigest();
    const QString refused = QStringLiteral("app.quillet.orvu.Error.EventReadOnly");
    for (const QString& id : {QStringLiteral("holiday"), QStringLiteral("orphan")}) {
        SCOPED_TRACE(id.toStdString());
        // In this loop the name automation means the reply and hides the fixture's member. The
        // call is already confirmed, so a missing confirmation cannot be the cause of the error.
        const QDBusMessage automation =
            call(bus::automationInterface(), QStringLiteral("DeleteEvent"),
                 {QVariantMap{{QStringLiteral("eventID"), id}, {QStringLiteral("confirmed"), true}}});
        EXPECT_EQ(answerOf(automation), refused);
        // The message has to name the event by its title in curly quotes, so the user can see
        // which one was meant.
        EXPECT_TRUE(automation.errorMessage().contains(id == u"holiday" ? QStringLiteral("\u201CEaster\u201D")
                                                                        : QStringLiteral("\u201COld\u201D")))
            << automation.errorMessage().toStdString();
        // Unconfirmed, the assistant would normally ask first. Getting the same error for both
        // values shows that the right to delete is checked before the question.
        for (const bool confirmed : {false, true}) {
            const QDBusMessage assistant =
                call(bus::assistantInterface(), QStringLiteral("DeleteEvent"),
                     {QVariantMap{{QStringLiteral("entity"), id}, {QStringLiteral("confirmed"), confirmed}}});
            EXPECT_EQ(answerOf(assistant), refused) << "confirmed " << confirmed;
        }
        // With --yes the command does not stop at its own question, so the refusal it prints is
        // the app's.
        const CliRunResult cli = runCli({QStringLiteral("delete-event"), id, QStringLiteral("--yes")});
        EXPECT_EQ(cli.exitCode, 1);
        EXPECT_TRUE(cli.out.isEmpty()) << cli.out.toStdString();
        EXPECT_TRUE(cli.err.contains(QStringLiteral("you can only read its calendar")))
            << cli.err.toStdString();
    }
    EXPECT_EQ(storeDigest(), before);
    EXPECT_EQ(pendingRows(), 0u);
    EXPECT_TRUE(google.server().requests().empty());

    // The same calls delete an event of a calendar the user writes.
    calendars.putEvent("primary", {{"id", "abc"}, {"summary", "Standup"}});
    const QDBusMessage deleted = call(bus::automationInterface(), QStringLiteral("DeleteEvent"),
                                      {QVariantMap{{QStringLiteral("eventID"), QStringLiteral("abc")},
                                                   {QStringLiteral("confirmed"), true}}});
    EXPECT_EQ(answerOf(deleted), QStringLiteral(R"({"deleted":true,"id":"abc","title":"Standup"})"));
    settleWrites();
    // The single DELETE goes to the event's own path, built from the calendar's and the event's
    // Google ids.
    EXPECT_EQ(google.server().requests("DELETE", "/calendar/v3/calendars/primary/events/abc").size(), 1u);
}

// Only an invitation has an answer: an event none of whose guests is the
// user (a holiday, the user's own event without guests, an event the user
// only sees) is refused at both interfaces; an invitation is answered.
TEST_F(AutomationServiceTest, AnAnswerGoesOnlyToAnEventThatInvitesTheUser) {
    storeEvent(QStringLiteral("holiday"), std::nullopt, QStringLiteral("holidays"), QStringLiteral("Easter"));
    // Both guests are other people, although the event sits on the user's own calendar: being able
    // to see or write an event is not being invited to it.
    const auto others = storeEvent(QStringLiteral("others"), std::nullopt, QStringLiteral("primary"),
                                   QStringLiteral("Their sync"));
    others->setAttendees({guest(QStringLiteral("b@y")), guest(QStringLiteral("c@y"))});
    const auto invitation = storeEvent(QStringLiteral("invited"), std::nullopt, QStringLiteral("primary"),
                                       QStringLiteral("Review"));
    // Guests are set after the insert and before the save, so they are on disk when the digest is
    // taken. The account's address a@x is among them, still unanswered.
    invitation->setAttendees(
        {guest(QStringLiteral("b@y"), QStringLiteral("accepted")), guest(QStringLiteral("a@x"))});
    mainContext->save();
    const QByteArray before = storeDigest();
    // Three ways of not being invited: an event on a read-only calendar, an own event without
    // guests, and one whose guests are others. The two interfaces name the event by different keys
    // but give the same error.
    for (const QString& id : {QStringLiteral("holiday"), QStringLiteral("abc"), QStringLiteral("others")}) {
        SCOPED_TRACE(id.toStdString());
        const QDBusMessage automation =
            call(bus::automationInterface(), QStringLiteral("RespondToEvent"),
                 {QVariantMap{{QStringLiteral("eventID"), id},
                              {QStringLiteral("response"), QStringLiteral("declined")}}});
        EXPECT_EQ(answerOf(automation), QStringLiteral("app.quillet.orvu.Error.NotInvited"));
        const QDBusMessage assistant =
            call(bus::assistantInterface(), QStringLiteral("RespondToEvent"),
                 {QVariantMap{{QStringLiteral("event"), id},
                              {QStringLiteral("response"), QStringLiteral("accepted")}}});
        EXPECT_EQ(answerOf(assistant), QStringLiteral("app.quillet.orvu.Error.NotInvited"));
    }
    EXPECT_EQ(storeDigest(), before);
    EXPECT_EQ(pendingRows(), 0u);
    EXPECT_TRUE(google.server().requests().empty());

    // Mirrors the guest list on the fake Google, so the change of the user's answer has an event
    // with the same guests to apply to.
    calendars.putEvent("primary", {{"id", "invited"},
                                   {"summary", "Review"},
                                   {"attendees",
                                    {{{"email", "b@y"}, {"responseStatus", "accepted"}},
                                     {{"email", "a@x"}, {"responseStatus", "needsAction"}}}}});
    const QDBusMessage answered =
        call(bus::automationInterface(), QStringLiteral("RespondToEvent"),
             {QVariantMap{{QStringLiteral("eventID"), QStringLiteral("invited")},
                          {QStringLiteral("response"), QStringLiteral("tentative")}}});
    EXPECT_EQ(answerOf(answered),
              QStringLiteral(R"({"id":"invited","response":"tentative","title":"Review"})"));
    settleWrites();
    const auto patches = google.server().requests("PATCH", "/calendar/v3/calendars/primary/events/invited");
    ASSERT_EQ(patches.size(), 1u);
    // An answer is sent as a change to the guest list, so the body must contain the entry with the
    // user's address.
    EXPECT_NE(patches.front().body.find(R"("email":"a@x")"), std::string::npos) << patches.front().body;
}

// A guest list splits at its commas, so each guest is invited under their own
// name; a guest whose name would hold another guest is refused, on the
// command line and at the bus, before anything is sent.
TEST_F(AutomationServiceTest, EachGuestOfAListIsInvitedUnderTheirOwnNameOrTheListIsRefused) {
    // The confirmation is already given, so a refusal in this test is about the guest list and not
    // about the question before inviting.
    const QStringList schedule{QStringLiteral("schedule-event"),
                               QStringLiteral("--title"),
                               QStringLiteral("Planning"),
                               QStringLiteral("--start"),
                               QStringLiteral("2026-04-01T10:00:00+02:00"),
                               QStringLiteral("--yes")};
    const QByteArray before = storeDigest();
    // The first text lacks a separator between two guests; the second has one, but what follows it
    // is a name without an address.
    for (const QString& guests : {QStringLiteral("Eve <e@x.example> Mallory <m@x.example>"),
                                  QStringLiteral("Eve <e@x.example>, Mallory")}) {
        const CliRunResult refused = runCli(QStringList(schedule) << QStringLiteral("--guest") << guests);
        // Exit code 2 marks arguments that could not be read, as opposed to the 1 of a command
        // that was understood and refused.
        EXPECT_EQ(refused.exitCode, 2) << guests.toStdString() << ": " << refused.err.toStdString();
        EXPECT_TRUE(refused.err.startsWith(QStringLiteral("orvu-cli: --guest: ")))
            << refused.err.toStdString();
    }
    // On the bus a guest is a name with its addresses, so no splitting takes place. This name
    // carries a comma and another address, which would read as two guests if written out as a
    // list.
    QVariantMap posing{{QStringLiteral("name"), QStringLiteral("Eve <e@x.example>, Mallory")},
                       {QStringLiteral("handles"), QStringList{QStringLiteral("m@x.example")}}};
    const QDBusMessage atTheBus =
        call(bus::assistantInterface(), QStringLiteral("CreateEvent"),
             {QVariantMap{{QStringLiteral("title"), QStringLiteral("Planning")},
                          {QStringLiteral("startDate"), QStringLiteral("2026-04-01T10:00:00+02:00")},
                          {QStringLiteral("isAllDay"), false},
                          {QStringLiteral("attendees"), QVariant::fromValue(QList<QVariantMap>{posing})},
                          {QStringLiteral("confirmed"), true}}});
    EXPECT_EQ(atTheBus.errorName(), BusError::kInvalidArgs);
    // The error points into the nested argument: attendees[0].name is the name of the first guest
    // in the list.
    EXPECT_TRUE(atTheBus.errorMessage().startsWith(QStringLiteral("\"attendees[0].name\"")))
        << atTheBus.errorMessage().toStdString();
    EXPECT_EQ(storeDigest(), before);
    EXPECT_TRUE(google.server().requests().empty());

    // Both separators in one list, a comma and a semicolon, giving three guests. The last one is a
    // bare address.
    const CliRunResult invited = runCli(
        QStringList(schedule) << QStringLiteral("--guest")
                              << QStringLiteral("Eve <e@x.example>, Mallory <m@x.example>;o@x.example"));
    ASSERT_EQ(invited.exitCode, 0) << invited.err.toStdString();
    settleWrites();
    const auto inserts = google.server().requests("POST", "/calendar/v3/calendars/primary/events");
    ASSERT_EQ(inserts.size(), 1u);
    const auto sent = nlohmann::json::parse(inserts.front().body);
    ASSERT_EQ(sent["attendees"].size(), 3u) << inserts.front().body;
    EXPECT_EQ(sent["attendees"][0]["email"], "e@x.example");
    EXPECT_EQ(sent["attendees"][0]["displayName"], "Eve");
    EXPECT_EQ(sent["attendees"][1]["email"], "m@x.example");
    EXPECT_EQ(sent["attendees"][1]["displayName"], "Mallory");
    EXPECT_EQ(sent["attendees"][2]["email"], "o@x.example");
    // No name was given for the third guest, so the field is left out and not filled with the
    // address.
    EXPECT_FALSE(sent["attendees"][2].contains("displayName"));
}

// An event entity names its calendar by the stored record (its id and name),
// found by the event's Google calendar id when the store holds no
// relationship, so the calendar a caller reads is one an update takes.
TEST_F(AutomationServiceTest, AnEntitysCalendarIsTheStoredOneAndGoesBackIntoAnUpdate) {
    // The stored id is made from the Google id and the account's address, since two accounts can
    // each have a calendar with the same Google id.
    const QString primaryID = Calendar::compoundID(QStringLiteral("primary"), QStringLiteral("a@x"));
    const nlohmann::json expected{{"id", primaryID.toStdString()}, {"title", "Me"}};
    // Three ways to reach events: by id, by part of the title, where stand finds Standup
    // regardless of case, and the suggestions of an empty query. Both stored events are on the
    // primary calendar, so the first result serves whichever it is.
    for (const QVariantMap& query :
         {QVariantMap{{QStringLiteral("ids"), QStringList{QStringLiteral("abc")}}},
          QVariantMap{{QStringLiteral("text"), QStringLiteral("stand")}}, QVariantMap()}) {
        const QDBusMessage found = call(bus::assistantInterface(), QStringLiteral("QueryEvents"), {query});
        ASSERT_EQ(found.type(), QDBusMessage::ReplyMessage) << found.errorMessage().toStdString();
        const auto entities = nlohmann::json::parse(found.arguments().value(0).toString().toStdString());
        ASSERT_FALSE(entities.empty()) << entities.dump();
        EXPECT_EQ(entities[0]["calendar"], expected) << entities.dump();
    }

    calendars.putEvent("primary", {{"id", "abc"},
                                   {"summary", "Standup"},
                                   {"eventType", "default"},
                                   {"start", {{"dateTime", "2026-03-30T09:00:00+02:00"}}},
                                   {"end", {{"dateTime", "2026-03-30T09:30:00+02:00"}}}});
    const QDBusMessage updated =
        call(bus::assistantInterface(), QStringLiteral("UpdateEvent"),
             {QVariantMap{{QStringLiteral("event"), QStringLiteral("abc")},
                          {QStringLiteral("calendar"), primaryID},
                          {QStringLiteral("title"), QStringLiteral("Standup moved")}}});
    ASSERT_EQ(updated.type(), QDBusMessage::ReplyMessage) << updated.errorMessage().toStdString();
    const auto entity = nlohmann::json::parse(updated.arguments().value(0).toString().toStdString());
    EXPECT_EQ(entity["calendar"], expected);
    EXPECT_EQ(entity["title"], "Standup moved");
    settleWrites();
    const auto patches = google.server().requests("PATCH", "/calendar/v3/calendars/primary/events/abc");
    ASSERT_EQ(patches.size(), 1u);
    // The whole body is compared: the title is the one thing that changed, so the unchanged
    // calendar and times must not be sent.
    EXPECT_EQ(nlohmann::json::parse(patches.front().body), (nlohmann::json{{"summary", "Standup moved"}}));
    // Moving an event is a separate request to Google. Passing the present calendar must not
    // trigger it.
    EXPECT_TRUE(google.server().requests("POST", "/calendar/v3/calendars/primary/events/abc/move").empty());
}

// A title of blanks is a title given empty, not one left out: every operation
// that takes a title refuses it before anything changes, the update that
// would otherwise keep the old title included, on the bus and the command line.
TEST_F(AutomationServiceTest, ABlankTitleIsRefusedByEveryOperationThatTakesOne) {
    // The event exists on the fake Google as well, so an update that got through would be sent and
    // noticed below.
    calendars.putEvent("primary", {{"id", "abc"}, {"summary", "Standup"}});
    const QByteArray before = storeDigest();
    // Spaces and a tab, which is not an empty string; a check for emptiness alone would let it
    // pass.
    const QString blank = QStringLiteral("  \t ");
    const QString start = QStringLiteral("2026-03-30T10:00:00+02:00");
    struct Case {
        const BusInterfaceSpec& interface;
        const char* method;
        QVariantMap arguments;
        const char* error;
    };
    // The error differs by operation: the assistant's event calls report an empty title, the
    // intent reports a missing value, and the task calls report text they could not read. The key
    // of the title differs between methods too.
    const Case cases[] = {
        {bus::assistantInterface(),
         "UpdateEvent",
         {{QStringLiteral("event"), QStringLiteral("abc")}, {QStringLiteral("title"), blank}},
         "app.quillet.orvu.Error.EmptyTitle"},
        {bus::assistantInterface(),
         "CreateEvent",
         {{QStringLiteral("title"), blank},
          {QStringLiteral("startDate"), start},
          {QStringLiteral("isAllDay"), false}},
         "app.quillet.orvu.Error.EmptyTitle"},
        {bus::intentsInterface(),
         "CreateEvent",
         {{QStringLiteral("eventTitle"), blank}, {QStringLiteral("startDate"), start}},
         "app.quillet.orvu.Error.NeedsValue"},
        {bus::automationInterface(),
         "AddTask",
         {{QStringLiteral("title"), blank}},
         "app.quillet.orvu.Error.Unparseable"},
        {bus::assistantInterface(),
         "AddTask",
         {{QStringLiteral("taskTitle"), blank}},
         "app.quillet.orvu.Error.Unparseable"},
        {bus::assistantInterface(),
         "CreateTask",
         {{QStringLiteral("title"), blank}},
         "app.quillet.orvu.Error.Unparseable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " on " + c.interface.name.toStdString());
        const QDBusMessage reply = call(c.interface, QString::fromLatin1(c.method), {c.arguments});
        EXPECT_EQ(answerOf(reply), QString::fromLatin1(c.error)) << reply.errorMessage().toStdString();
    }
    // No guests and so no question to confirm: the command gets as far as the title check without
    // --yes.
    const CliRunResult cli = runCli({QStringLiteral("schedule-event"), QStringLiteral("--title"), blank,
                                     QStringLiteral("--start"), start});
    EXPECT_EQ(cli.exitCode, 1);
    EXPECT_TRUE(cli.err.contains(QStringLiteral("The event needs a title."))) << cli.err.toStdString();
    // Gives a wrongly accepted change the time to be written and sent, so the checks below cannot
    // pass just by looking too early.
    settleWrites();
    EXPECT_EQ(storeDigest(), before);
    EXPECT_EQ(pendingRows(), 0u);
    EXPECT_TRUE(google.server().requests("PATCH", "/calendar/v3/calendars/primary/events/abc").empty());
    EXPECT_TRUE(buffer.isEmpty());
}

// The sentence command names the user's own side by the user's first name,
// the first part of the account's address here, as the window's quick add
// does (OwnNameSentenceWindow).
TEST_F(AutomationServiceTest, TheSentenceCommandNamesTheUsersSideByTheirFirstName) {
    // There is no guest address in the sentence, so the command adds the event without asking for
    // confirmation.
    const CliRunResult added =
        runCli({QStringLiteral("parse-sentence"), QStringLiteral("Coffee with Anna on Monday at 10"),
                QStringLiteral("--add-immediately")});
    ASSERT_EQ(added.exitCode, 0) << added.err.toStdString();
    settleWrites();
    const auto inserts = google.server().requests("POST", "/calendar/v3/calendars/primary/events");
    ASSERT_EQ(inserts.size(), 1u);
    // Coffee becomes the subject and Anna the other side. The user's side is the part of a@x
    // before the at sign with a capital, hence A <> Anna.
    EXPECT_EQ(nlohmann::json::parse(inserts.front().body)["summary"], "Coffee: A <> Anna");
}

// Without a connected account an event could never reach Google: each create
// says so before anything is stored or queued, also for a named calendar
// (whose account is no longer connected).
TEST_F(AutomationServiceTest, WithoutAConnectedAccountACreateSaysSoAndQueuesNothing) {
    const QString primaryID = Calendar::compoundID(QStringLiteral("primary"), QStringLiteral("a@x"));
    // Names the calendar by its stored id, while the sentence below uses its display name, so both
    // ways of choosing one are covered.
    const QVariantMap assistant{{QStringLiteral("title"), QStringLiteral("Review")},
                                {QStringLiteral("startDate"), QStringLiteral("2026-03-30T10:00:00+02:00")},
                                {QStringLiteral("isAllDay"), false},
                                {QStringLiteral("calendar"), primaryID}};
    const QVariantMap sentence{{QStringLiteral("sentence"), QStringLiteral("Review on Monday at 10")},
                               {QStringLiteral("addImmediately"), true},
                               {QStringLiteral("calendarName"), QStringLiteral("Me")}};
    const QByteArray before = storeDigest();
    struct Case {
        QStringList connected;
        const char* error;
    };
    const Case cases[] = {
        {{}, "app.quillet.orvu.Error.NoAccount"},
        // Another account is connected, not the calendar's.
        {{QStringLiteral("z@x")}, "app.quillet.orvu.Error.NoWritableCalendar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.connected.join(u',').toStdString());
        // Takes effect at once, because the operations ask for the list at each call and keep no
        // copy from set-up.
        accounts->list = c.connected;
        const QDBusMessage created =
            call(bus::assistantInterface(), QStringLiteral("CreateEvent"), {assistant});
        EXPECT_EQ(answerOf(created), QString::fromLatin1(c.error));
        const QDBusMessage parsed =
            call(bus::automationInterface(), QStringLiteral("ParseSentence"), {sentence});
        EXPECT_EQ(answerOf(parsed), QString::fromLatin1(c.error));
        // The wording is compared for the case without any account; with another account connected
        // the error's name is enough.
        if (c.connected.isEmpty()) {
            EXPECT_EQ(created.errorMessage(), QStringLiteral("No Google account is connected to Orvu."));
        }
    }
    // Queued work would show up only after it had a chance to run, so this comes before the store,
    // the queue and the requests are checked.
    settleWrites();
    EXPECT_EQ(storeDigest(), before);
    EXPECT_EQ(pendingRows(), 0u);
    EXPECT_TRUE(google.server().requests().empty());
}

// What Orvu cannot know it does not claim: joining hands the link to the
// desktop and says so; a link the desktop would not take is a failure.
TEST_F(AutomationServiceTest, JoiningSaysTheLinkWentToTheDesktopAndNoMore) {
    const auto meeting = storeEvent(QStringLiteral("meet"), std::nullopt);
    meeting->setConferenceLink(QStringLiteral("https://meet.google.com/abc-defg-hij"));
    mainContext->save();
    // The exact reply text, with its keys in alphabetical order. It reports that the link was
    // handed over and makes no statement about a meeting being joined.
    const QString handed =
        QStringLiteral(R"({"conferenceLink":"https://meet.google.com/abc-defg-hij","handedToDesktop":true,)"
                       R"("id":"meet","title":"Standup"})");
    EXPECT_EQ(answerOf(call(bus::automationInterface(), QStringLiteral("JoinConference"),
                            {QVariantMap{{QStringLiteral("eventID"), QStringLiteral("meet")}}})),
              handed);
    // The assistant's answer holds the same object under value and adds the sentence to speak.
    EXPECT_EQ(answerOf(call(bus::assistantInterface(), QStringLiteral("JoinConference"),
                            {QVariantMap{{QStringLiteral("event"), QStringLiteral("meet")}}})),
              QStringLiteral(R"({"dialog":"Opening the meeting.","value":%1})").arg(handed));
    // Two successful calls, one link each.
    EXPECT_EQ(opened.size(), 2);

    // From here the opener given in SetUp returns false, and both interfaces must turn that into
    // an error instead of the reply above.
    desktopTakesLinks = false;
    EXPECT_EQ(answerOf(call(bus::automationInterface(), QStringLiteral("JoinConference"),
                            {QVariantMap{{QStringLiteral("eventID"), QStringLiteral("meet")}}})),
              QStringLiteral("app.quillet.orvu.Error.LinkNotOpened"));
    EXPECT_EQ(answerOf(call(bus::assistantInterface(), QStringLiteral("JoinConference"),
                            {QVariantMap{{QStringLiteral("event"), QStringLiteral("meet")}}})),
              QStringLiteral("app.quillet.orvu.Error.LinkNotOpened"));
}

// Commands whose answer says nothing print what was asked of Orvu, not "{}".
TEST_F(AutomationServiceTest, OpeningTheAppOrAnEventPrintsASentence) {
    const CliRunResult app = runCli({QStringLiteral("open-app")});
    EXPECT_EQ(app.exitCode, 0) << app.err.toStdString();
    EXPECT_EQ(app.out, QStringLiteral("Asked Orvu to show its window.\n"));
    const CliRunResult event = runCli({QStringLiteral("open-event"), QStringLiteral("abc")});
    EXPECT_EQ(event.exitCode, 0) << event.err.toStdString();
    EXPECT_EQ(event.out, QStringLiteral("Asked Orvu to show the event.\n"));
    // One link after two commands: showing the window adds none to this list, and the event
    // command opened the app's link whose host is event.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.front().host(), QStringLiteral("event"));
    // JSON keeps the answer as Orvu gave it.
    EXPECT_EQ(runCli({QStringLiteral("--json"), QStringLiteral("open-app")}).out, QStringLiteral("{}\n"));
}

// Another user's process learns nothing of the interfaces, not even their
// methods: introspection is refused by the same caller check as every call.
TEST_F(AutomationServiceTest, AnotherUsersProcessCannotEvenIntrospect) {
    // Replaces the lookup of the caller's user id for the test. The own id plus one is certain to
    // differ from the user running this process.
    automation->bus()->setSenderUidForTesting(
        [](const QDBusConnection&, const QString&) -> std::optional<uint> {
            return static_cast<uint>(::getuid()) + 1;
        });
    for (const BusInterfaceSpec* interface : bus::automationInterfaces()) {
        // Built by hand because the call helper addresses an interface from the tables, and
        // introspection belongs to a standard interface on the same object path.
        QDBusMessage introspect = QDBusMessage::createMethodCall(
            bus::kServiceName, interface->objectPath, QStringLiteral("org.freedesktop.DBus.Introspectable"),
            QStringLiteral("Introspect"));
        QDBusPendingCall pending = client.asyncCall(introspect, test::scaledMs(30000));
        ASSERT_TRUE(spinUntil([&] { return pending.isFinished(); }));
        EXPECT_EQ(pending.reply().errorName(), BusError::kAccessDenied) << interface->name.toStdString();
    }
    // An empty function brings back the real lookup. The same client then gets its answer, which
    // shows that the refusals came from the user id and not from the request.
    automation->bus()->setSenderUidForTesting({});
    QDBusMessage introspect = QDBusMessage::createMethodCall(
        bus::kServiceName, bus::automationInterface().objectPath,
        QStringLiteral("org.freedesktop.DBus.Introspectable"), QStringLiteral("Introspect"));
    QDBusPendingCall pending = client.asyncCall(introspect, test::scaledMs(30000));
    ASSERT_TRUE(spinUntil([&] { return pending.isFinished(); }));
    // The introspection text lists the interface's methods, so finding one by name is proof that
    // the description itself was returned.
    EXPECT_TRUE(pending.reply().arguments().value(0).toString().contains(QLatin1String("DeleteEvent")));
}

}  // namespace
}  // namespace orvu::test

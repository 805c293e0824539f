#include <unistd.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>
#include <QtCore/QXmlStreamReader>
#include <QtDBus/QDBusConnectionInterface>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusMetaType>
#include <QtDBus/QDBusPendingCall>
#include <chrono>
#include <memory>
#include <stdexcept>

#include "OrvuDesktop/Bus/AutomationBus.h"
#include "OrvuDesktop/Bus/BusInterfaceTables.h"
#include "OrvuDesktop/Bus/HostileBusCalls.h"
#include "OrvuDesktop/SingleInstance.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "Support/PrivateSessionBus.h"

namespace orvu {
namespace {

const QString kReadOnlyCalendar = QStringLiteral("holidays-read-only");
const QString kSeriesEvent = QStringLiteral("weekly-series");

// What the handlers and checks saw.
struct Record {
    QStringList handled;  // "Interface.Method"
    QList<BusArguments> arguments;
    QStringList checked;  // "check=value"
    int started = 0;
    bool offMainThread = false;
};

QCoro::Task<BusReply> answerAtOnce(std::shared_ptr<Record> record, QString name, BusArguments arguments) {
    if (QThread::currentThread() != QCoreApplication::instance()->thread()) record->offMainThread = true;
    record->handled.append(name);
    record->arguments.append(arguments);
    co_return BusReply::ok(QStringLiteral("{\"method\":\"%1\"}").arg(name));
}

QCoro::Task<BusReply> answerAfterAMinute(std::shared_ptr<Record> record, std::shared_ptr<ManualClock> clock) {
    ++record->started;
    co_await clock->sleep(std::chrono::minutes(1));
    record->handled.append(QStringLiteral("slow"));
    co_return BusReply::ok(QStringLiteral("{}"));
}

QCoro::Task<BusReply> throwAfterAMinute(std::shared_ptr<ManualClock> clock) {
    co_await clock->sleep(std::chrono::minutes(1));
    throw std::runtime_error("secret detail");
}

QCoro::Task<BusReply> throwANumber() {
    throw 7;
    co_return BusReply::ok(QString());
}

QCoro::Task<BusReply> failAtOnce() {
    co_return BusReply::failure(BusError::appError(QStringLiteral("EventNotFound"),
                                                   QStringLiteral("That event is no longer in Orvu.")));
}

QCoro::Task<std::optional<BusError>> checkAgainstTheStore(std::shared_ptr<Record> record,
                                                          BusDomainCheck check) {
    record->checked.append(check.check + QLatin1Char('=') + check.value);
    if (check.check == QLatin1String("calendarID") && check.value == kReadOnlyCalendar)
        co_return BusError::appError(
            QStringLiteral("CalendarNotWritable"),
            QStringLiteral("Orvu can\u2019t add events to that calendar. Choose a calendar you can edit."));
    if (check.check == QLatin1String("singleEventID") && check.value == kSeriesEvent)
        co_return BusError::appError(
            QStringLiteral("UnsupportedRecurrence"),
            QStringLiteral(
                "Orvu can delete one event at a time from automation. Open Orvu to change a whole series."));
    co_return std::nullopt;
}

class AutomationBusTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!bus.isRunning()) GTEST_SKIP() << "dbus-daemon is not available";
        qDBusRegisterMetaType<QList<QVariantMap>>();
        server = bus.connect();
        client = bus.connect();
        ASSERT_TRUE(server.interface()->registerService(bus::kServiceName).isValid());
    }

    // Handlers for every method of the three tables that answer at once.
    AutomationBusHandlers recordingHandlers() {
        AutomationBusHandlers handlers;
        for (const BusInterfaceSpec* interface : bus::automationInterfaces())
            for (const BusMethodSpec& method : interface->methods) {
                const QString name = interface->name + QLatin1Char('.') + method.name;
                handlers.set(interface->name, method.name, [record = record, name](BusArguments arguments) {
                    return answerAtOnce(record, name, std::move(arguments));
                });
            }
        return handlers;
    }

    AutomationBusChecks recordingChecks() {
        AutomationBusChecks checks;
        for (const char* name : {"calendarID", "singleEventID"})
            checks.domainChecks.insert(QString::fromLatin1(name), [record = record](BusDomainCheck check) {
                return checkAgainstTheStore(record, std::move(check));
            });
        return checks;
    }

    std::unique_ptr<AutomationBus> install(AutomationBusHandlers handlers) {
        auto adaptor = std::make_unique<AutomationBus>(server, std::move(handlers), recordingChecks(), clock);
        EXPECT_TRUE(adaptor->install());
        return adaptor;
    }

    static QDBusMessage message(const BusInterfaceSpec& interface, const QString& method,
                                const QVariantList& arguments) {
        QDBusMessage call =
            QDBusMessage::createMethodCall(bus::kServiceName, interface.objectPath, interface.name, method);
        call.setArguments(arguments);
        return call;
    }

    static QDBusMessage wait(QDBusPendingCall pending) {
        while (!pending.isFinished()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return pending.reply();
    }

    QDBusMessage call(QDBusConnection& from, const BusInterfaceSpec& interface, const QString& method,
                      const QVariantList& arguments) {
        return wait(from.asyncCall(message(interface, method, arguments), 10000));
    }

    QDBusMessage call(const BusInterfaceSpec& interface, const QString& method,
                      const QVariantMap& arguments) {
        return call(client, interface, method, {arguments});
    }

    test::PrivateSessionBus bus;
    QDBusConnection server{QString()};
    QDBusConnection client{QString()};
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<Record> record = std::make_shared<Record>();
};

TEST_F(AutomationBusTest, HostileCallsToEveryMethodGetTheirNamedErrorAndRunNothing) {
    const auto adaptor = install(recordingHandlers());
    const QList<test::HostileBusCall> calls = test::hostileBusCalls({kReadOnlyCalendar, kSeriesEvent});
    for (const test::HostileBusCall& hostile : calls) {
        const QDBusMessage reply = call(client, *hostile.interface, hostile.method->name, hostile.arguments);
        const std::string context =
            QString(hostile.method->name + QStringLiteral(": ") + hostile.label).toStdString();
        ASSERT_EQ(reply.type(), QDBusMessage::ErrorMessage) << context;
        EXPECT_EQ(reply.errorName(), hostile.error) << context << ": " << reply.errorMessage().toStdString();
        if (!hostile.key.isEmpty()) {
            EXPECT_TRUE(reply.errorMessage().startsWith(QLatin1Char('"') + hostile.key + QLatin1Char('"')))
                << context << ": " << reply.errorMessage().toStdString();
        }
        if (!hostile.message.isEmpty()) {
            EXPECT_EQ(reply.errorMessage(), hostile.message) << context;
        }
    }
    // Another user's process, with arguments that would otherwise pass: it
    // is refused before any of them is looked up in the store.
    const QStringList checkedBefore = record->checked;
    adaptor->setSenderUidForTesting([](const QDBusConnection&, const QString&) -> std::optional<uint> {
        return static_cast<uint>(::getuid()) + 1;
    });
    for (const BusInterfaceSpec* interface : bus::automationInterfaces())
        for (const BusMethodSpec& method : interface->methods) {
            QVariantMap arguments = test::smallestValidBusCall(method, true);
            for (const BusKeySpec& key : method.keys)
                if (!key.domainCheck.isEmpty()) arguments.insert(key.name, test::validBusValue(key));
            EXPECT_EQ(call(*interface, method.name, arguments).errorName(), BusError::kAccessDenied)
                << method.name.toStdString();
        }
    EXPECT_EQ(record->checked, checkedBefore);
    adaptor->setSenderUidForTesting({});  // the bus daemon tells again
    EXPECT_TRUE(record->handled.isEmpty()) << record->handled.join(", ").toStdString();

    // The same calls, made valid, reach each handler once: the list above
    // was refused for the reason it names, not for a reason of its own.
    QStringList expected;
    for (const BusInterfaceSpec* interface : bus::automationInterfaces())
        for (const BusMethodSpec& method : interface->methods) {
            const QDBusMessage reply =
                call(*interface, method.name, test::smallestValidBusCall(method, true));
            const QString name = interface->name + QLatin1Char('.') + method.name;
            expected.append(name);
            ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage)
                << name.toStdString() << ": " << reply.errorMessage().toStdString();
            EXPECT_EQ(reply.arguments().value(0).toString(), QStringLiteral("{\"method\":\"%1\"}").arg(name));
        }
    EXPECT_EQ(record->handled, expected);
    EXPECT_FALSE(record->offMainThread);
}

TEST_F(AutomationBusTest, UnknownMethodsAndInterfacesAreRefused) {
    const auto adaptor = install(recordingHandlers());
    EXPECT_EQ(call(bus::automationInterface(), QStringLiteral("DropStore"), {}).errorName(),
              BusError::kUnknownMethod);
    QDBusMessage wrongInterface =
        QDBusMessage::createMethodCall(bus::kServiceName, bus::automationInterface().objectPath,
                                       bus::intentsInterface().name, QStringLiteral("OpenApp"));
    wrongInterface.setArguments({QVariantMap()});
    EXPECT_EQ(wait(client.asyncCall(wrongInterface)).errorName(), BusError::kUnknownInterface);
    // A call that names no interface finds the method of the object's own.
    QDBusMessage noInterface = QDBusMessage::createMethodCall(
        bus::kServiceName, bus::intentsInterface().objectPath, QString(), QStringLiteral("OpenApp"));
    noInterface.setArguments({QVariantMap()});
    EXPECT_EQ(wait(client.asyncCall(noInterface)).type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(record->handled, QStringList{"app.quillet.orvu.Intents1.OpenApp"});
}

TEST_F(AutomationBusTest, ANinthCallInFlightToAnyMethodIsRefusedAndEverySlotComesBack) {
    AutomationBusHandlers handlers;
    for (const BusInterfaceSpec* interface : bus::automationInterfaces())
        for (const BusMethodSpec& method : interface->methods)
            handlers.set(interface->name, method.name, [record = record, clock = clock](BusArguments) {
                return answerAfterAMinute(record, clock);
            });
    const auto adaptor = install(std::move(handlers));
    QDBusConnection other = bus.connect();
    for (const BusInterfaceSpec* interface : bus::automationInterfaces()) {
        for (const BusMethodSpec& method : interface->methods) {
            const std::string context = method.name.toStdString();
            const QVariantList arguments{test::smallestValidBusCall(method, true)};
            const int startedBefore = record->started;
            QList<QDBusPendingCall> pending;
            for (int i = 0; i < AutomationBus::kMaxCallsInFlight; ++i)
                pending.append(client.asyncCall(message(*interface, method.name, arguments)));
            while (record->started < startedBefore + AutomationBus::kMaxCallsInFlight)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            EXPECT_EQ(adaptor->callsInFlight(client.baseService()), AutomationBus::kMaxCallsInFlight)
                << context;

            const QDBusMessage ninth = call(client, *interface, method.name, arguments);
            EXPECT_EQ(ninth.errorName(), BusError::kLimitsExceeded) << context;
            EXPECT_EQ(record->started, startedBefore + AutomationBus::kMaxCallsInFlight) << context;
            // The limit is per caller: another connection is served meanwhile.
            const QDBusPendingCall fromOther = other.asyncCall(message(*interface, method.name, arguments));
            while (record->started < startedBefore + AutomationBus::kMaxCallsInFlight + 1)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);

            clock->advance(std::chrono::minutes(1));
            for (const QDBusPendingCall& answered : pending)
                EXPECT_EQ(wait(answered).type(), QDBusMessage::ReplyMessage) << context;
            EXPECT_EQ(wait(fromOther).type(), QDBusMessage::ReplyMessage) << context;
            EXPECT_EQ(adaptor->callsInFlight(client.baseService()), 0) << context;
            EXPECT_EQ(adaptor->callsInFlight(other.baseService()), 0) << context;
        }
    }
    EXPECT_EQ(record->handled.size(), record->started);
}

TEST_F(AutomationBusTest, FailuresExceptionsAndVanishedCallersReleaseTheirSlots) {
    AutomationBusHandlers handlers;
    handlers.set(bus::automationInterface().name, QStringLiteral("JoinConference"),
                 [](BusArguments) { return failAtOnce(); });
    handlers.set(bus::automationInterface().name, QStringLiteral("StopFocus"),
                 [clock = clock](BusArguments) { return throwAfterAMinute(clock); });
    handlers.set(
        bus::intentsInterface().name, QStringLiteral("StartFocus"),
        [record = record, clock = clock](BusArguments) { return answerAfterAMinute(record, clock); });
    handlers.set(bus::automationInterface().name, QStringLiteral("FocusStatus"),
                 [](BusArguments) { return throwANumber(); });
    handlers.set(bus::intentsInterface().name, QStringLiteral("CreateEvent"),
                 [record = record](BusArguments arguments) {
                     return answerAtOnce(record, QStringLiteral("CreateEvent"), std::move(arguments));
                 });
    const auto adaptor = install(std::move(handlers));

    for (int i = 0; i < AutomationBus::kMaxCallsInFlight + 2; ++i) {
        const QDBusMessage failed = call(bus::automationInterface(), QStringLiteral("JoinConference"),
                                         QVariantMap{{"eventID", "gone"}});
        EXPECT_EQ(failed.errorName(), QStringLiteral("app.quillet.orvu.Error.EventNotFound"));
        EXPECT_EQ(failed.errorMessage(), QStringLiteral("That event is no longer in Orvu."));
        const QDBusMessage refused =
            call(bus::intentsInterface(), QStringLiteral("CreateEvent"),
                 QVariantMap{{"startDate", "2027-04-01T10:00:00+02:00"}, {"calendar", kReadOnlyCalendar}});
        EXPECT_EQ(refused.errorName(), QStringLiteral("app.quillet.orvu.Error.CalendarNotWritable"));
        EXPECT_EQ(call(bus::automationInterface(), QStringLiteral("FocusStatus"), QVariantMap()).errorName(),
                  QStringLiteral("app.quillet.orvu.Error.Failed"));
    }
    QDBusPendingCall throwing =
        client.asyncCall(message(bus::automationInterface(), QStringLiteral("StopFocus"), {QVariantMap()}));
    QDBusConnection leaving = bus.connect();
    const QString leavingName = leaving.baseService();
    leaving.asyncCall(message(bus::intentsInterface(), QStringLiteral("StartFocus"), {QVariantMap()}));
    while (record->started < 1 || adaptor->callsInFlight(client.baseService()) < 1)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QDBusConnection::disconnectFromBus(leaving.name());

    clock->advance(std::chrono::minutes(1));
    const QDBusMessage thrown = wait(throwing);
    EXPECT_EQ(thrown.errorName(), QStringLiteral("app.quillet.orvu.Error.Failed"));
    EXPECT_FALSE(thrown.errorMessage().contains(QLatin1String("secret")));
    EXPECT_EQ(adaptor->callsInFlight(client.baseService()), 0);
    EXPECT_EQ(adaptor->callsInFlight(leavingName), 0);
    EXPECT_EQ(record->handled, QStringList{"slow"});
    EXPECT_TRUE(record->checked.contains(QStringLiteral("calendarID=") + kReadOnlyCalendar));
}

TEST_F(AutomationBusTest, ACallReachesItsHandlerWithTypedArgumentsAndItsReplyComesBack) {
    const auto adaptor = install(recordingHandlers());
    const QVariantMap guest{{"name", "Ana"},
                            {"handles", QStringList{" ana@example.com ", "ana@work.example"}},
                            {"isAttendanceOptional", true}};
    const QVariantMap rule{
        {"frequency", "weekly"}, {"interval", 2}, {"count", 10}, {"weekdays", QStringList{"MO", "WE"}}};
    const QDBusMessage reply =
        call(bus::assistantInterface(), QStringLiteral("CreateEvent"),
             {{"title", "  Review  "},
              {"startDate", "2026-03-29T01:30:00+01:00"},
              {"endDate", "2026-03-29T03:30:00+02:00"},
              {"isAllDay", false},
              {"calendar", "work"},
              {"location", QVariantMap{{"commonName", "Office"}, {"addresses", QStringList{"Main St 1"}}}},
              {"recurrence", rule},
              {"attendees", QVariant::fromValue(QList<QVariantMap>{guest})},
              {"note", "Agenda:\n1. numbers"},
              {"confirmed", true}});
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    EXPECT_EQ(reply.arguments().value(0).toString(),
              QStringLiteral("{\"method\":\"app.quillet.orvu.Assistant1.CreateEvent\"}"));
    ASSERT_EQ(record->arguments.size(), 1);
    const BusArguments& arguments = record->arguments.first();
    EXPECT_EQ(arguments.text("title"), QStringLiteral("Review"));
    // The night the clocks go forward in Central Europe: one hour apart.
    ASSERT_TRUE(arguments.date("startDate") && arguments.date("endDate"));
    EXPECT_EQ(arguments.date("endDate")->secondsSince(*arguments.date("startDate")), 3600.0);
    EXPECT_EQ(arguments.date("startDate")->iso8601(), QStringLiteral("2026-03-29T00:30:00Z"));
    EXPECT_FALSE(arguments.flag("isAllDay"));
    EXPECT_EQ(arguments.text("note"), QStringLiteral("Agenda:\n1. numbers"));
    const auto guests = arguments.forms("attendees");
    ASSERT_TRUE(guests && guests->size() == 1);
    EXPECT_EQ(guests->first().textList("handles"), (QStringList{"ana@example.com", "ana@work.example"}));
    EXPECT_TRUE(guests->first().flag("isAttendanceOptional"));
    ASSERT_NE(arguments.form("recurrence"), nullptr);
    EXPECT_EQ(arguments.form("recurrence")->integer("count"), 10);
    ASSERT_NE(arguments.form("location"), nullptr);
    EXPECT_EQ(arguments.form("location")->textList("addresses"), QStringList{"Main St 1"});
    EXPECT_EQ(record->checked, QStringList{"calendarID=work"});
}

TEST(AutomationBusHandlers, TellHandlersOfMethodsNoTableDeclares) {
    AutomationBusHandlers handlers;
    const BusHandler none = [](BusArguments) { return failAtOnce(); };
    handlers.set(bus::automationInterface().name, QStringLiteral("AddTask"), none);
    handlers.set(bus::automationInterface().name, QStringLiteral("AddTasks"), none);
    handlers.set(bus::intentsInterface().name, QStringLiteral("ListCalendars"), none);
    EXPECT_EQ(handlers.undeclared(), (QStringList{"app.quillet.orvu.Automation1.AddTasks",
                                                  "app.quillet.orvu.Intents1.ListCalendars"}));
}

TEST_F(AutomationBusTest, AMethodWithoutAHandlerOrACheckIsNotReady) {
    AutomationBusHandlers handlers;
    handlers.set(bus::intentsInterface().name, QStringLiteral("CreateEvent"),
                 [record = record](BusArguments arguments) {
                     return answerAtOnce(record, QStringLiteral("CreateEvent"), std::move(arguments));
                 });
    AutomationBus adaptor(server, std::move(handlers), AutomationBusChecks(), clock);
    ASSERT_TRUE(adaptor.install());
    const QDBusMessage unserved = call(bus::intentsInterface(), QStringLiteral("OpenApp"), QVariantMap());
    EXPECT_EQ(unserved.errorName(), QStringLiteral("app.quillet.orvu.Error.NotReady"));
    EXPECT_EQ(unserved.errorMessage(),
              QStringLiteral("Orvu is still opening its calendar store. Try again in a moment."));
    // A calendar can only be checked once the app supplies the check.
    const QDBusMessage unchecked = call(bus::intentsInterface(), QStringLiteral("CreateEvent"),
                                        {{"startDate", "2027-04-01T10:00:00+02:00"}, {"calendar", "work"}});
    EXPECT_EQ(unchecked.errorName(), QStringLiteral("app.quillet.orvu.Error.NotReady"));
    EXPECT_TRUE(record->handled.isEmpty());
}

TEST_F(AutomationBusTest, ServesBesideTheSingleInstanceInterfaceOnTheConnectionThatOwnsTheName) {
    server.interface()->unregisterService(bus::kServiceName);
    SingleInstance instance(bus::kServiceName, server);
    ASSERT_EQ(instance.start({}), SingleInstance::Role::Primary);
    const auto adaptor = install(recordingHandlers());
    int activations = 0;
    QObject::connect(&instance, &SingleInstance::activateRequested, [&activations] { ++activations; });

    QDBusMessage activate = QDBusMessage::createMethodCall(
        bus::kServiceName, SingleInstance::objectPath(bus::kServiceName),
        QStringLiteral("org.freedesktop.Application"), QStringLiteral("Activate"));
    activate.setArguments({QVariantMap()});
    EXPECT_EQ(wait(client.asyncCall(activate)).type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(call(bus::intentsInterface(), QStringLiteral("OpenApp"), QVariantMap()).type(),
              QDBusMessage::ReplyMessage);
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(record->handled, QStringList{"app.quillet.orvu.Intents1.OpenApp"});
}

TEST_F(AutomationBusTest, IntrospectionDescribesEveryMethodWithItsKeys) {
    const auto adaptor = install(recordingHandlers());
    for (const BusInterfaceSpec* interface : bus::automationInterfaces()) {
        const QDBusMessage reply = wait(client.asyncCall(QDBusMessage::createMethodCall(
            bus::kServiceName, interface->objectPath, QStringLiteral("org.freedesktop.DBus.Introspectable"),
            QStringLiteral("Introspect"))));
        ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage);
        const QString xml = reply.arguments().value(0).toString();
        QXmlStreamReader reader(xml);
        QStringList methods;
        while (!reader.atEnd())
            if (reader.readNext() == QXmlStreamReader::StartElement &&
                reader.name() == QLatin1String("method"))
                methods.append(reader.attributes().value(QLatin1String("name")).toString());
        EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
        QStringList expected{QStringLiteral("Introspect")};
        for (const BusMethodSpec& method : interface->methods) expected.append(method.name);
        EXPECT_EQ(methods, expected) << interface->name.toStdString();
    }
    EXPECT_TRUE(bus::automationInterface().introspectionXml().contains(
        QLatin1String("addImmediately (flag), calendarName (text)")));
}

}  // namespace
}  // namespace orvu

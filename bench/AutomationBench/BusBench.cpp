// The session-bus round trip of an automation call, against the bus's own
// cheapest round trip (org.freedesktop.DBus.Peer.Ping) to the same process on
// the same private bus. The bench starts its own dbus-daemon.
#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtDBus/QDBusConnectionInterface>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusPendingCall>
#include <memory>

#include "OrvuDesktop/Bus/AutomationBus.h"
#include "OrvuDesktop/Bus/BusInterfaceTables.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "Support/PrivateSessionBus.h"

namespace orvu {
namespace {

QCoro::Task<BusReply> openAtOnce() {
    co_return BusReply::ok(QStringLiteral("{\"opened\":true}"));
}

// The bus, the app's connection serving the interfaces and a caller's
// connection, made on first use and kept for the program's run.
struct BusRoundTripFixture {
    test::PrivateSessionBus bus{test::PrivateSessionBus::Activation::none};
    QDBusConnection server{QString()};
    QDBusConnection client{QString()};
    std::unique_ptr<AutomationBus> adaptor;

    BusRoundTripFixture() {
        if (!bus.isRunning()) return;
        server = bus.connect();
        client = bus.connect();
        server.interface()->registerService(bus::kServiceName);
        AutomationBusHandlers handlers;
        handlers.set(bus::intentsInterface().name, QStringLiteral("OpenApp"),
                     [](BusArguments) { return openAtOnce(); });
        adaptor = std::make_unique<AutomationBus>(server, std::move(handlers), AutomationBusChecks(),
                                                  std::make_shared<ManualClock>());
        adaptor->install();
    }

    bool ready() const { return adaptor != nullptr; }

    // Sends `message` and serves the event loop until its answer is in.
    QDBusMessage roundTrip(const QDBusMessage& message) {
        QDBusPendingCall pending = client.asyncCall(message, 10000);
        while (!pending.isFinished()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return pending.reply();
    }
};

BusRoundTripFixture& fixture() {
    static BusRoundTripFixture instance;
    return instance;
}

void BM_BusRoundTrip(benchmark::State& state, const char* method) {
    BusRoundTripFixture& bus = fixture();
    if (!bus.ready()) {
        state.SkipWithError("dbus-daemon is not available");
        return;
    }
    QDBusMessage message =
        QDBusMessage::createMethodCall(bus::kServiceName, bus::intentsInterface().objectPath,
                                       bus::intentsInterface().name, QString::fromLatin1(method));
    message.setArguments({QVariantMap()});
    for (auto _ : state) {
        const QDBusMessage reply = bus.roundTrip(message);
        if (reply.type() != QDBusMessage::ReplyMessage) {
            state.SkipWithError("the call failed");
            return;
        }
        benchmark::DoNotOptimize(reply.arguments());
    }
}
BENCHMARK_CAPTURE(BM_BusRoundTrip, OpenApp, "OpenApp")->UseRealTime();

void BM_BusPeerPing(benchmark::State& state) {
    BusRoundTripFixture& bus = fixture();
    if (!bus.ready()) {
        state.SkipWithError("dbus-daemon is not available");
        return;
    }
    const QDBusMessage message =
        QDBusMessage::createMethodCall(bus::kServiceName, bus::intentsInterface().objectPath,
                                       QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping"));
    for (auto _ : state) {
        const QDBusMessage reply = bus.roundTrip(message);
        if (reply.type() != QDBusMessage::ReplyMessage) {
            state.SkipWithError("the ping failed");
            return;
        }
        benchmark::DoNotOptimize(reply.arguments());
    }
}
BENCHMARK(BM_BusPeerPing)->UseRealTime();

}  // namespace
}  // namespace orvu

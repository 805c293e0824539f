#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QFileInfo>
#include <QtDBus/QDBusConnectionInterface>
#include <QtDBus/QDBusContext>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusObjectPath>
#include <functional>

#include "OrvuDesktop/DesktopLocation.h"
#include "Support/FakeGeoClue/FakeGeoClue.h"
#include "Support/PrivateSessionBus.h"
#include "Support/WaitLimits.h"

namespace orvu {
namespace {

using State = DesktopLocation::State;
using Fix = DesktopLocation::Fix;

bool waitUntil(const std::function<bool()>& condition) {
    QDeadlineTimer deadline(test::scaledMs(10000));
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

// For checks that nothing comes: runs what the bus delivers for a bound on
// the suite's time scale (a call or a fix that would come arrives well
// inside it; a loaded machine raises the scale).
void settle() {
    using namespace std::chrono_literals;
    QDeadlineTimer deadline(test::scaled(300ms));
    while (!deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The desktop portal's Location interface as a sandboxed client sees it:
// CreateSession, then Start, whose request answers `response` through
// Response and, when granted, the place through LocationUpdated.
class FakeLocationPortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Location")
public:
    uint response = 0;
    QVariantMap sessionOptions;
    QVariantMap place{{"Latitude", 50.06}, {"Longitude", 19.94}, {"Accuracy", 40.0}};

    bool start(QDBusConnection connection) {
        m_connection = connection;
        return m_connection.registerObject("/org/freedesktop/portal/desktop", this,
                                           QDBusConnection::ExportAllSlots) &&
               m_connection.registerService(DesktopLocation::kPortalService);
    }

public Q_SLOTS:
    QDBusObjectPath CreateSession(const QVariantMap& options) {
        sessionOptions = options;
        m_session = handle("session", options.value("session_handle_token").toString());
        return QDBusObjectPath(m_session);
    }
    QDBusObjectPath Start(const QDBusObjectPath& session, const QString&, const QVariantMap& options) {
        const QString request = handle("request", options.value("handle_token").toString());
        QMetaObject::invokeMethod(
            this,
            [this, request, session] {
                QDBusMessage answer =
                    QDBusMessage::createSignal(request, "org.freedesktop.portal.Request", "Response");
                answer.setArguments({response, QVariantMap{}});
                m_connection.send(answer);
                if (response != 0) return;
                QDBusMessage update = QDBusMessage::createSignal(
                    "/org/freedesktop/portal/desktop", "org.freedesktop.portal.Location", "LocationUpdated");
                update.setArguments({QVariant::fromValue(session), place});
                m_connection.send(update);
            },
            Qt::QueuedConnection);
        return QDBusObjectPath(request);
    }

private:
    QString handle(const QString& kind, const QString& token) {
        QString sender = message().service().mid(1);
        sender.replace('.', '_');
        return "/org/freedesktop/portal/desktop/" + kind + "/" + sender + "/" + token;
    }
    QDBusConnection m_connection{QString()};
    QString m_session;
};

class DesktopLocationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_bus.isRunning());
        m_desktop = m_bus.connect();
        m_client = m_bus.connect();
    }

    test::PrivateSessionBus m_bus{test::PrivateSessionBus::Activation::none};
    QDBusConnection m_desktop{QString()};
    QDBusConnection m_client{QString()};
};

TEST_F(DesktopLocationTest, GeoClueIsAskedOnlyOnStartAndItsFixesFollow) {
    test::FakeGeoClue geoClue;
    ASSERT_TRUE(geoClue.start(m_desktop));
    geoClue.moveTo(52.2297, 21.0122, 25);
    DesktopLocation location(m_client, DesktopLocation::Backend::geoClue, "app.quillet.orvu");
    int fixes = 0;
    QObject::connect(&location, &DesktopLocation::located, [&] { ++fixes; });
    settle();
    EXPECT_EQ(geoClue.getClientCalls(), 0) << "nothing is asked before start()";
    EXPECT_EQ(location.state(), State::idle);

    location.start();
    ASSERT_TRUE(waitUntil([&] { return location.state() == State::located; }));
    EXPECT_EQ(geoClue.desktopId(), "app.quillet.orvu");
    EXPECT_EQ(geoClue.requestedAccuracyLevel(), DesktopLocation::kGeoClueStreetAccuracy);
    EXPECT_EQ(geoClue.startCalls(), 1);
    EXPECT_EQ(location.lastFix(), (Fix{52.2297, 21.0122, 25}));

    geoClue.moveTo(50.0614, 19.9366, 10);
    ASSERT_TRUE(waitUntil([&] { return fixes == 2; }));
    EXPECT_EQ(location.lastFix(), (Fix{50.0614, 19.9366, 10}));
    location.start();
    settle();
    EXPECT_EQ(geoClue.getClientCalls(), 1) << "a running source asks once";
}

TEST_F(DesktopLocationTest, ARefusalOrAMissingServiceEndsRefusedWithoutAFix) {
    struct Case {
        const char* name;
        bool offerGeoClue;
        bool deny;
    };
    const Case cases[] = {
        {"the user says no", true, true},
        {"no location service", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::FakeGeoClue geoClue;
        if (c.offerGeoClue) {
            ASSERT_TRUE(geoClue.start(m_desktop));
            geoClue.moveTo(52.2, 21.0, 25);
        }
        if (c.deny) geoClue.denyStart();
        DesktopLocation location(m_client, DesktopLocation::Backend::geoClue, "app.quillet.orvu");
        bool refused = false;
        QObject::connect(&location, &DesktopLocation::refused, [&] { refused = true; });
        location.start();
        ASSERT_TRUE(waitUntil([&] { return refused; }));
        EXPECT_EQ(location.state(), State::refused);
        settle();
        EXPECT_EQ(location.lastFix(), std::nullopt);
    }
}

TEST_F(DesktopLocationTest, ThePortalsAnswerDecides) {
    struct Case {
        const char* name;
        uint response;
        State expected;
    };
    const Case cases[] = {
        {"granted", 0, State::located},
        {"declined", 1, State::refused},
        {"ended", 2, State::refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDBusConnection desktop = m_bus.connect();
        FakeLocationPortal portal;
        portal.response = c.response;
        ASSERT_TRUE(portal.start(desktop));
        DesktopLocation location(m_bus.connect(), DesktopLocation::Backend::portal, "app.quillet.orvu");
        location.start();
        ASSERT_TRUE(waitUntil([&] { return location.state() != State::asking; }));
        EXPECT_EQ(location.state(), c.expected);
        EXPECT_EQ(portal.sessionOptions.value("accuracy").toUInt(), DesktopLocation::kPortalStreetAccuracy);
        if (c.expected == State::located) {
            EXPECT_EQ(location.lastFix(), (Fix{50.06, 19.94, 40}));
        }
        location.stop();
        desktop.unregisterService(DesktopLocation::kPortalService);
        desktop.unregisterObject("/org/freedesktop/portal/desktop");
    }
}

// Inside a sandbox the portal answers; elsewhere GeoClue does.
TEST(DesktopLocationBackend, ASandboxedProcessUsesThePortal) {
    if (QFileInfo::exists("/.flatpak-info")) GTEST_SKIP() << "this machine is itself a Flatpak sandbox";
    const QByteArray saved = qgetenv("container");
    const bool wasSet = qEnvironmentVariableIsSet("container");
    struct Case {
        const char* container;  // nullptr: unset
        DesktopLocation::Backend expected;
    };
    const Case cases[] = {
        {nullptr, DesktopLocation::Backend::geoClue},
        {"flatpak", DesktopLocation::Backend::portal},
        {"podman", DesktopLocation::Backend::portal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.container ? c.container : "unset");
        if (c.container)
            qputenv("container", c.container);
        else
            qunsetenv("container");
        EXPECT_EQ(DesktopLocation::backendForThisProcess(), c.expected);
    }
    if (wasSet)
        qputenv("container", saved);
    else
        qunsetenv("container");
}

}  // namespace
}  // namespace orvu

#include "DesktopLocationTest.moc"

// The desktop's light/dark answer from a settings portal on a private bus,
// and from the application's palette where no portal answers.
#include <QtCore/QThread>
#include <QtDBus/QDBusContext>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusVariant>
#include <QtGui/QGuiApplication>
#include <QtGui/QPalette>
#include <QtTest/QSignalSpy>
#include <atomic>

#include "OrvuDesktop/DesktopColorScheme.h"
#include "Support/Coro.h"
#include "Support/PrivateSessionBus.h"

namespace orvu {

// The settings portal as far as the scheme reads it, answering on a thread
// of its own while the reader blocks on its call. Read wraps the value
// twice, as the portal does; keys it does not hold are an error.
class FakeSettingsPortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    std::atomic<uint> scheme{0};
    std::atomic<int> reads{0};

public Q_SLOTS:
    QDBusVariant Read(const QString& nameSpace, const QString& key) {
        ++reads;
        if (nameSpace != DesktopColorScheme::kAppearanceNamespace ||
            key != DesktopColorScheme::kColorSchemeKey) {
            sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                           QStringLiteral("No such key"));
            return {};
        }
        return QDBusVariant(QVariant::fromValue(QDBusVariant(uint(scheme))));
    }
};

namespace {

class DesktopColorSchemeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_bus.isRunning());
        m_desktop = m_bus.connect();
        m_client = m_bus.connect();
        ASSERT_TRUE(m_desktop.isConnected() && m_client.isConnected());
        m_original = QGuiApplication::palette();
        setPaletteDark(false);
    }
    void TearDown() override {
        QGuiApplication::setPalette(m_original);
        if (m_portalThread.isRunning()) {
            m_desktop.unregisterService(DesktopColorScheme::kPortalService);
            m_desktop.unregisterObject(DesktopColorScheme::kPortalPath);
            m_portalThread.quit();
            m_portalThread.wait();
        }
    }

    void offerPortal(uint scheme) {
        m_portal.scheme = scheme;
        m_portal.moveToThread(&m_portalThread);
        m_portalThread.start();
        ASSERT_TRUE(m_desktop.registerObject(DesktopColorScheme::kPortalPath, &m_portal,
                                             QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(m_desktop.registerService(DesktopColorScheme::kPortalService));
    }

    void emitSettingChanged(const QString& key, uint value) {
        QDBusMessage signal = QDBusMessage::createSignal(DesktopColorScheme::kPortalPath,
                                                         DesktopColorScheme::kSettingsInterface,
                                                         QStringLiteral("SettingChanged"));
        signal << DesktopColorScheme::kAppearanceNamespace << key << QVariant::fromValue(QDBusVariant(value));
        ASSERT_TRUE(m_desktop.send(signal));
    }

    void setPaletteDark(bool dark) {
        QPalette palette = m_original;
        palette.setColor(QPalette::Window, dark ? QColor(30, 30, 30) : QColor(Qt::white));
        QGuiApplication::setPalette(palette);
    }

    test::PrivateSessionBus m_bus{test::PrivateSessionBus::Activation::none};
    QDBusConnection m_desktop{QString()};
    QDBusConnection m_client{QString()};
    FakeSettingsPortal m_portal;
    QThread m_portalThread;
    QPalette m_original;
};

TEST_F(DesktopColorSchemeTest, ThePortalsAnswerDecidesAndNoPreferenceLeavesItToThePalette) {
    const struct {
        uint scheme;
        bool paletteDark;
        bool expected;
    } rows[] = {{1, false, true}, {2, true, false}, {0, false, false}, {0, true, true}, {7, true, true}};
    offerPortal(0);
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "scheme " << row.scheme << ", dark palette " << row.paletteDark);
        m_portal.scheme = row.scheme;
        setPaletteDark(row.paletteDark);
        const DesktopColorScheme scheme(m_client);
        EXPECT_EQ(scheme.portalPreference(), row.scheme);
        EXPECT_EQ(scheme.isDark(), row.expected);
    }
    EXPECT_EQ(m_portal.reads, 5);
}

TEST_F(DesktopColorSchemeTest, FollowsThePortalsSettingChangedAndIgnoresThePaletteMeanwhile) {
    offerPortal(2);
    DesktopColorScheme scheme(m_client);
    ASSERT_FALSE(scheme.isDark());
    QSignalSpy changes(&scheme, &DesktopColorScheme::isDarkChanged);

    emitSettingChanged(DesktopColorScheme::kColorSchemeKey, 1);
    ASSERT_TRUE(test::spinUntil([&] { return scheme.isDark(); }));
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.at(0).at(0).toBool(), true);

    // Another key, and a palette change while the portal says dark: no change.
    emitSettingChanged(QStringLiteral("accent-color"), 2);
    setPaletteDark(false);
    ASSERT_TRUE(m_bus.settle());  // the client has taken in what the portal sent
    EXPECT_TRUE(scheme.isDark());
    EXPECT_EQ(changes.size(), 1);

    // No preference any more: the (light) palette decides.
    emitSettingChanged(DesktopColorScheme::kColorSchemeKey, 0);
    ASSERT_TRUE(test::spinUntil([&] { return !scheme.isDark(); }));
    EXPECT_EQ(changes.size(), 2);
    setPaletteDark(true);
    EXPECT_TRUE(scheme.isDark());
    EXPECT_EQ(changes.size(), 3);
}

TEST_F(DesktopColorSchemeTest, WithoutAPortalThePaletteDecidesAndIsReadAgainOnItsChange) {
    for (const QDBusConnection& bus : {m_client, QDBusConnection(QStringLiteral("orvu-no-bus"))}) {
        SCOPED_TRACE(bus.isConnected() ? "a bus without a portal" : "no bus");
        setPaletteDark(true);
        DesktopColorScheme scheme(bus);
        EXPECT_EQ(scheme.portalPreference(), std::nullopt);
        EXPECT_TRUE(scheme.isDark());
        QSignalSpy changes(&scheme, &DesktopColorScheme::isDarkChanged);
        setPaletteDark(false);
        EXPECT_FALSE(scheme.isDark());
        setPaletteDark(false);  // the same scheme again: no second notice
        ASSERT_EQ(changes.size(), 1);
        EXPECT_EQ(changes.at(0).at(0).toBool(), false);
    }
}

}  // namespace
}  // namespace orvu

#include "DesktopColorSchemeTest.moc"

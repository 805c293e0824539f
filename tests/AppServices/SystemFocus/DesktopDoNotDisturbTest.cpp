#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <functional>
#include <string>
#include <vector>

#include "AppServices/SystemFocus/HookFolder.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "Support/FakeNotificationServer.h"
#include "Support/PrivateSessionBus.h"
#include "orvu_Calendar/AppServices/SystemFocus/DesktopDoNotDisturb.h"
#include "orvu_Calendar/AppServices/SystemFocus/FocusHooksRunner.h"
#include "orvu_Calendar/AppServices/SystemFocus/SystemFocusSwitch.h"

namespace orvu {
namespace {

const char* const kSchemaXml =
    "<schemalist><schema id=\"org.gnome.desktop.notifications\" path=\"/org/gnome/desktop/notifications/\">"
    "<key name=\"show-banners\" type=\"b\"><default>true</default></key></schema></schemalist>\n";

// The process's settings in memory, with the notification schema compiled
// into a temporary folder when the machine has none. Set before the first
// use of GSettings in the process.
void useMemorySettings() {
    static const bool ready = [] {
        qputenv("GSETTINGS_BACKEND", "memory");
        if (QFile::exists(
                QStringLiteral("/usr/share/glib-2.0/schemas/org.gnome.desktop.notifications.gschema.xml")))
            return true;
        static QTemporaryDir schemas;
        QFile xml(schemas.filePath(QStringLiteral("org.gnome.desktop.notifications.gschema.xml")));
        if (!xml.open(QIODevice::WriteOnly)) return false;
        xml.write(kSchemaXml);
        xml.close();
        if (QProcess::execute(QStringLiteral("glib-compile-schemas"), {schemas.path()}) != 0) return false;
        qputenv("GSETTINGS_SCHEMA_DIR", QFile::encodeName(schemas.path()));
        return true;
    }();
    ASSERT_TRUE(ready);
}

// The banner key as another GSettings client sees it (GIO is already loaded
// by the library under test).
class BannerKey {
public:
    BannerKey() {
        m_new = reinterpret_cast<New>(::dlsym(RTLD_DEFAULT, "g_settings_new"));
        m_get = reinterpret_cast<Get>(::dlsym(RTLD_DEFAULT, "g_settings_get_boolean"));
        m_set = reinterpret_cast<Set>(::dlsym(RTLD_DEFAULT, "g_settings_set_boolean"));
        m_unref = reinterpret_cast<Unref>(::dlsym(RTLD_DEFAULT, "g_object_unref"));
        if (m_new && m_get && m_set && m_unref) m_settings = m_new(DesktopDoNotDisturb::kSchema);
    }
    ~BannerKey() {
        if (m_settings) m_unref(m_settings);
    }
    bool isOpen() const { return m_settings != nullptr; }
    bool shown() const { return m_get(m_settings, DesktopDoNotDisturb::kShowBannersKey) != 0; }
    void setShown(bool shown) { m_set(m_settings, DesktopDoNotDisturb::kShowBannersKey, shown ? 1 : 0); }

private:
    using New = void* (*)(const char*);
    using Get = int (*)(void*, const char*);
    using Set = int (*)(void*, const char*, int);
    using Unref = void (*)(void*);
    New m_new = nullptr;
    Get m_get = nullptr;
    Set m_set = nullptr;
    Unref m_unref = nullptr;
    void* m_settings = nullptr;
};

class DesktopDoNotDisturbTest : public ::testing::Test {
protected:
    void SetUp() override {
        useMemorySettings();
        ASSERT_TRUE(m_bus.isRunning());
        ASSERT_TRUE(m_server.start(m_bus.connect()));
        m_banners = std::make_unique<BannerKey>();
        ASSERT_TRUE(m_banners->isOpen());
        m_banners->setShown(true);
    }

    std::unique_ptr<DesktopDoNotDisturb> make() {
        auto dnd = std::make_unique<DesktopDoNotDisturb>(
            DesktopDoNotDisturb::Environment{stateFile(), m_bus.connect()});
        EXPECT_TRUE(dnd->hasBannerSetting());
        return dnd;
    }

    // The switch, turned on, over this do-not-disturb and the hooks of `hooks`.
    struct SwitchRig {
        explicit SwitchRig(const HookFolder& hooks, DesktopDoNotDisturb* dnd)
            : runner(FocusHooksRunner::Environment{hooks.folder()}),
              focusSwitch(SystemFocusSwitch::Environment{UserDefaults::inMemory(), dnd}) {
            focusSwitch.setRunner(&runner);
            focusSwitch.setEnabled(true);
        }
        FocusHooksRunner runner;
        SystemFocusSwitch focusSwitch;
    };

    QString stateFile() const { return m_folder.filePath(QStringLiteral("orvu/system-focus-state.json")); }
    bool waitForInhibitions(int count) {
        return QTest::qWaitFor([&] { return m_server.inhibitions().size() == count; }, 10000);
    }

    QTemporaryDir m_folder;
    test::PrivateSessionBus m_bus{test::PrivateSessionBus::Activation::none};
    test::FakeNotificationServer m_server;
    std::unique_ptr<BannerKey> m_banners;
};

TEST_F(DesktopDoNotDisturbTest, OnHidesBannersAndInhibitsOffRestoresBoth) {
    auto dnd = make();
    dnd->setActive(true);
    EXPECT_FALSE(m_banners->shown());
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(stateFile()).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    ASSERT_TRUE(waitForInhibitions(1));

    dnd->setActive(false);
    EXPECT_TRUE(m_banners->shown());
    EXPECT_FALSE(QFile::exists(stateFile()));
    EXPECT_TRUE(waitForInhibitions(0));
}

TEST_F(DesktopDoNotDisturbTest, BannersTheUserTurnedOffStayOff) {
    m_banners->setShown(false);
    auto dnd = make();
    dnd->setActive(true);
    EXPECT_FALSE(QFile::exists(stateFile()));
    ASSERT_TRUE(waitForInhibitions(1));
    dnd->setActive(false);
    EXPECT_FALSE(m_banners->shown());
    EXPECT_TRUE(waitForInhibitions(0));
    dnd->reconcile();
    EXPECT_FALSE(m_banners->shown());
}

// Orvu turns banners on at the session's end only while the key still holds
// what Orvu wrote; whatever the user set meanwhile stays, at the session's
// end, at quitting and at the next start.
TEST_F(DesktopDoNotDisturbTest, BannersTheUserChangedDuringTheSessionStayAsSet) {
    struct Case {
        const char* what;
        std::vector<bool> userSets;
        bool shownAfter;
    };
    const Case cases[] = {
        {"turned on, then off again", {true, false}, false},
        {"turned on", {true}, true},
    };
    const std::pair<const char*, std::function<void(DesktopDoNotDisturb&)>> ends[] = {
        {"session end", [](DesktopDoNotDisturb& dnd) { dnd.setActive(false); }},
        {"quitting", [](DesktopDoNotDisturb& dnd) { dnd.deactivateNow(); }},
    };
    for (const Case& c : cases) {
        for (const auto& [endName, end] : ends) {
            SCOPED_TRACE(std::string(c.what) + ", " + endName);
            m_banners->setShown(true);
            auto dnd = make();
            dnd->setActive(true);
            ASSERT_FALSE(m_banners->shown());
            ASSERT_TRUE(QFile::exists(stateFile()));
            for (const bool shown : c.userSets) m_banners->setShown(shown);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(stateFile()); }, 10000))
                << "the change lets go of the key";
            end(*dnd);
            EXPECT_EQ(m_banners->shown(), c.shownAfter);
            make()->reconcile();
            EXPECT_EQ(m_banners->shown(), c.shownAfter) << "the next start leaves them too";
            ASSERT_TRUE(waitForInhibitions(0));
        }
    }
}

TEST_F(DesktopDoNotDisturbTest, AKilledRunIsMendedAtTheNextStart) {
    make()->setActive(true);  // gone without switching off, as a killed run
    EXPECT_FALSE(m_banners->shown());
    EXPECT_TRUE(QFile::exists(stateFile()));

    make()->reconcile();
    EXPECT_TRUE(m_banners->shown());
    EXPECT_FALSE(QFile::exists(stateFile()));
}

TEST_F(DesktopDoNotDisturbTest, AServerWithoutInhibitionIsLeftAlone) {
    m_server.stop();
    auto dnd = make();
    dnd->setActive(true);
    EXPECT_FALSE(m_banners->shown());
    dnd->setActive(false);
    EXPECT_TRUE(m_banners->shown());
    dnd->deactivateNow();
}

TEST_F(DesktopDoNotDisturbTest, TheSwitchHoldsDoNotDisturbWhileFocusIsOnUntilQuitting) {
    HookFolder hooks;
    hooks.write(QString::fromLatin1(FocusHooksRunner::kFocusOnHook));
    hooks.write(QString::fromLatin1(FocusHooksRunner::kFocusOffHook));
    auto dnd = make();
    SwitchRig rig(hooks, dnd.get());
    SystemFocusSwitch& focusSwitch = rig.focusSwitch;

    QSignalSpy finished(&focusSwitch, &SystemFocusSwitch::runsFinished);
    focusSwitch.sessionIsActiveChanged(true);
    EXPECT_FALSE(m_banners->shown());
    ASSERT_TRUE(waitForInhibitions(1));
    ASSERT_TRUE(finished.size() == 1 || finished.wait(15000));

    focusSwitch.applicationWillTerminate();
    EXPECT_TRUE(m_banners->shown());
    EXPECT_TRUE(waitForInhibitions(0));
    EXPECT_EQ(hooks.runs().size(), 2);
}

TEST_F(DesktopDoNotDisturbTest, DoNotDisturbFollowsTheSessionWhenTheHooksAreMissing) {
    HookFolder hooks;  // holds neither hook
    auto dnd = make();
    SwitchRig rig(hooks, dnd.get());
    SystemFocusSwitch& focusSwitch = rig.focusSwitch;

    QSignalSpy finished(&focusSwitch, &SystemFocusSwitch::runsFinished);
    focusSwitch.sessionIsActiveChanged(true);
    ASSERT_TRUE(finished.size() >= 1 || finished.wait(15000));
    EXPECT_EQ(focusSwitch.status(), SystemFocusStatus::missingShortcuts);
    EXPECT_FALSE(focusSwitch.isFocusOn()) << "the next session tries the hook again";
    EXPECT_FALSE(m_banners->shown()) << "a missing hook leaves do-not-disturb on for the session";
    ASSERT_TRUE(waitForInhibitions(1));

    focusSwitch.sessionIsActiveChanged(false);
    EXPECT_TRUE(m_banners->shown());
    EXPECT_TRUE(waitForInhibitions(0));

    focusSwitch.sessionIsActiveChanged(true);
    EXPECT_FALSE(m_banners->shown());
    focusSwitch.applicationWillTerminate();
    EXPECT_TRUE(m_banners->shown()) << "quitting restores the banners without any hook";
    EXPECT_TRUE(waitForInhibitions(0));
    EXPECT_TRUE(hooks.runs().isEmpty());
}

}  // namespace
}  // namespace orvu

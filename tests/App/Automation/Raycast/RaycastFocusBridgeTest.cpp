#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <vector>

#include "orvu_Calendar/Automation/Raycast/RaycastFocusBridge.h"
#include "tests/App/Focus/Pomodoro/PomodoroServiceFixture.h"

namespace orvu {
namespace {

using Bridge = RaycastFocusBridge;
using Snapshot = RaycastFocusBridge::Snapshot;

QString linkText(const std::optional<QUrl>& url) {
    return url ? url->toString(QUrl::FullyEncoded) : QStringLiteral("<none>");
}

TEST(RaycastFocusBridge, LinksEscapeTheGoalAndCleanTheCategories) {
    struct Case {
        std::optional<Bridge::Command> command;
        QString categories;
        QString expected;
    };
    const QString loneSurrogate = QStringLiteral("Plan ") + QChar(0xD800);
    const Case cases[] = {
        {Bridge::Command::start(QStringLiteral("Write report & notes"), 1500),
         QStringLiteral("social, news ,,"),
         QStringLiteral("raycast://focus/start?goal=Write%20report%20%26%20notes&duration=1500&mode=block&"
                        "categories=social,news")},
        {Bridge::Command::complete(), QStringLiteral("social"), QStringLiteral("raycast://focus/complete")},
        {Bridge::Command::start(QStringLiteral("a=b+c, d~e"), 60), QString(),
         QStringLiteral("raycast://focus/start?goal=a%3Db%2Bc,%20d~e&duration=60&mode=block")},
        {Bridge::Command::start(QStringLiteral("x"), 5), QStringLiteral("   "),
         QStringLiteral("raycast://focus/start?goal=x&duration=5&mode=block")},
        {Bridge::Command::start(QStringLiteral("x"), 5), QStringLiteral(",,,"),
         QStringLiteral("raycast://focus/start?goal=x&duration=5&mode=block")},
        {Bridge::Command::start(QStringLiteral("x"), 5), QStringLiteral("a , b"),
         QStringLiteral("raycast://focus/start?goal=x&duration=5&mode=block&categories=a,b")},
        // Tabs and no-break spaces are trimmed, line breaks are kept (escaped).
        {Bridge::Command::start(QStringLiteral("x"), 5), QStringLiteral("\ta\u00a0,\nb"),
         QStringLiteral("raycast://focus/start?goal=x&duration=5&mode=block&categories=a,%0Ab")},
        {Bridge::Command::start(QStringLiteral("Caf\u00e9 ?#/"), 5), QString(),
         QStringLiteral("raycast://focus/start?goal=Caf%C3%A9%20%3F%23%2F&duration=5&mode=block")},
        {Bridge::Command::start(loneSurrogate, 5), QString(),
         QStringLiteral("raycast://focus/start?goal=&duration=5&mode=block")},
        {std::nullopt, QStringLiteral("social"), QStringLiteral("<none>")},
    };
    for (const Case& c : cases) EXPECT_EQ(linkText(Bridge::url(c.command, c.categories)), c.expected);
}

TEST(RaycastFocusBridge, SendsAStartOrACompleteOnlyWhenFocusBeginsEndsOrChangesGoal) {
    const Snapshot idle{false, QStringLiteral("Orvu Focus"), 1500};
    const auto focus = [](const char* goal, qint64 left) {
        return Snapshot{true, QString::fromUtf8(goal), left};
    };
    struct Case {
        const char* name;
        Snapshot previous, current;
        std::optional<Bridge::Command> expected;
    };
    const Case cases[] = {
        {"idle to idle", idle, idle, std::nullopt},
        {"idle to focus", idle, focus("A", 1500), Bridge::Command::start(QStringLiteral("A"), 1500)},
        {"idle to focus under a second", idle, focus("A", 0), std::nullopt},
        {"focus to idle", focus("A", 700), idle, Bridge::Command::complete()},
        {"same goal, time moved", focus("A", 700), focus("A", 600), std::nullopt},
        {"another goal", focus("A", 700), focus("B", 600), Bridge::Command::start(QStringLiteral("B"), 600)},
        {"another goal under a second", focus("A", 700), focus("B", 0), std::nullopt},
        {"a break is not focus", focus("A", 5), Snapshot{false, QStringLiteral("A"), 300},
         Bridge::Command::complete()},
    };
    for (const Case& c : cases) EXPECT_EQ(Bridge::command(c.previous, c.current), c.expected) << c.name;
}

// A bridge over a real pomodoro service on the manual clock, with the
// mirroring on, Raycast counted as installed and the links recorded.
class RaycastBridgeOverPomodoro : public test::PomodoroServiceTest {
protected:
    void SetUp() override {
        test::PomodoroServiceTest::SetUp();
        m_defaults->set(QString::fromLatin1(Bridge::kEnabledKey), true);
        m_defaults->set(QString::fromLatin1(Bridge::kCategoriesKey), QStringLiteral("social"));
    }

    Bridge& wire(std::function<bool()> installed = [] { return true; }) {
        PomodoroService& pomodoro = launch();
        runQueued();
        Bridge::Environment environment;
        environment.currentSnapshot = [&pomodoro] { return Bridge::snapshotOf(pomodoro); };
        environment.defaults = m_defaults;
        environment.isRaycastInstalled = std::move(installed);
        environment.openLink = [this](const QUrl& url) {
            opened.push_back(url.toString(QUrl::FullyEncoded));
        };
        m_bridge = std::make_unique<Bridge>(std::move(environment));
        pomodoro.setRunningStateDidChange([this] { m_bridge->sync(); });
        return *m_bridge;
    }

    std::unique_ptr<Bridge> m_bridge;
    std::vector<QString> opened;
};

TEST_F(RaycastBridgeOverPomodoro, PauseCompletesResumeStartsWithTheSecondsLeftAndABreakCompletes) {
    wire();
    m_service->start();
    advance(100);
    m_service->pause();
    advance(30);
    m_service->start();
    advance(1400);  // the focus phase ends into a break
    runQueued();
    m_service->stop();
    EXPECT_EQ(opened, (std::vector<QString>{
                          QStringLiteral("raycast://focus/start?goal=Orvu%20Focus&duration=1500&mode=block&"
                                         "categories=social"),
                          QStringLiteral("raycast://focus/complete"),
                          QStringLiteral("raycast://focus/start?goal=Orvu%20Focus&duration=1400&mode=block&"
                                         "categories=social"),
                          QStringLiteral("raycast://focus/complete"),
                      }));
    EXPECT_FALSE(m_bridge->previous().isRunningFocus);
}

TEST_F(RaycastBridgeOverPomodoro, ABlockTakingOverSendsAStartWithoutAComplete) {
    wire();
    m_service->start();
    m_service->startBlock(block(m_clock->now(), {25, 5}), m_clock->now());
    runQueued();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1], QStringLiteral("raycast://focus/start?goal=Deep%20work&duration=1500&mode=block&"
                                        "categories=social"));
}

TEST_F(RaycastBridgeOverPomodoro, ARestoredRunningSessionSendsNothingUntilItStops) {
    launchWith(runningClock(test::kTen.addingSeconds(600)));
    Bridge& bridge = wire();
    EXPECT_TRUE(bridge.previous().isRunningFocus);
    runQueued();
    advance(60);
    bridge.sync();
    EXPECT_TRUE(opened.empty());
    m_service->stop();
    EXPECT_EQ(opened, std::vector<QString>{QStringLiteral("raycast://focus/complete")});
}

TEST_F(RaycastBridgeOverPomodoro, MirroringTurnedOnMidSessionSendsNothingUntilTheSessionStops) {
    m_defaults->set(QString::fromLatin1(Bridge::kEnabledKey), false);
    Bridge& bridge = wire();
    m_service->start();  // mirroring off: nothing sent, but previous follows
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(bridge.previous().isRunningFocus);
    m_defaults->set(QString::fromLatin1(Bridge::kEnabledKey), true);
    advance(60);
    bridge.sync();
    EXPECT_TRUE(opened.empty());
    m_service->stop();
    EXPECT_EQ(opened, std::vector<QString>{QStringLiteral("raycast://focus/complete")});
}

// "Installed" is read from the XDG association files of a temporary home.
TEST_F(RaycastBridgeOverPomodoro, WithoutARaycastHandlerNothingIsSentAndPreviousStillFollows) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QByteArray oldData = qgetenv("XDG_DATA_HOME"), oldDirs = qgetenv("XDG_DATA_DIRS"),
                     oldConfig = qgetenv("XDG_CONFIG_HOME"), oldConfigDirs = qgetenv("XDG_CONFIG_DIRS");
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_DATA_DIRS", home.filePath(QStringLiteral("system")).toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_CONFIG_DIRS", home.filePath(QStringLiteral("etc")).toUtf8());
    const auto restore = qScopeGuard([&] {
        qputenv("XDG_DATA_HOME", oldData);
        qputenv("XDG_DATA_DIRS", oldDirs);
        qputenv("XDG_CONFIG_HOME", oldConfig);
        qputenv("XDG_CONFIG_DIRS", oldConfigDirs);
    });
    Bridge& bridge = wire({});  // the real check
    EXPECT_FALSE(Bridge::isRaycastInstalled());
    m_service->start();
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(bridge.previous().isRunningFocus);

    ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("data/applications"))));
    QFile entry(home.filePath(QStringLiteral("data/applications/com.raycast.Raycast.desktop")));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.write(
        "[Desktop Entry]\nType=Application\nName=Raycast\nExec=raycast %u\n"
        "MimeType=x-scheme-handler/raycast;\n");
    entry.close();
    EXPECT_TRUE(Bridge::isRaycastInstalled());
    m_service->pause();
    EXPECT_EQ(opened, std::vector<QString>{QStringLiteral("raycast://focus/complete")});
}

}  // namespace
}  // namespace orvu

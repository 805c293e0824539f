/*
 * Exercises what prepareWindow() does with work that arrived before there was a window: links and
 * calendar files held by the delegate, and queued intent payloads. A test fills the delegate or
 * the queue, builds a startup over the fixture's lambdas, calls prepareWindow() and then reads the
 * counters, the handled intents or the posted notifications. Delegate and startup share one manual
 * clock, so a test reaches a delayed post by advancing it.
 */
#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>

#include "OrvuCore/EventHelpers/AppNotificationNames.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/App/AppDelegate.h"
#include "orvu_Calendar/MainWindow/WindowStartup.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;

class WindowStartupTest : public ::testing::Test {
protected:
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    NotificationCenter center;
    // Must stay below clock and center: members are initialised in declaration order, and the
    // delegate is built from both.
    AppDelegate delegate{clock, center};
    QTemporaryDir directory;
    QList<Notification> posted;
    std::vector<NotificationCenter::Token> tokens;
    int repositoriesMade = 0;
    int installs = 0;
    std::vector<QVariantMap> queue;
    std::vector<QVariantMap> handledIntents;

    void SetUp() override {
        // Both names feed one list, so the order in which the two kinds of post arrive can be
        // checked through names().
        for (const QString& name : {AppNotificationNames::openEventInApp, AppCommandNames::openICSFiles})
            tokens.push_back(center.addObserver(
                name, [this](const Notification& notification) { posted.append(notification); }));
    }

    std::unique_ptr<WindowStartup> makeStartup() {
        WindowStartup::Environment environment;
        environment.clock = clock;
        environment.notifications = &center;
        environment.delegate = &delegate;
        environment.makeRepository = [this] {
            ++repositoriesMade;
            return nullptr;
        };
        environment.installRepository = [this](const auto&) { ++installs; };
        // The queue is emptied after its payloads are copied, so draining it again adds nothing to
        // handledIntents.
        environment.drainQueuedIntents = [this] {
            for (const QVariantMap& payload : queue) handledIntents.push_back(payload);
            queue.clear();
        };
        return std::make_unique<WindowStartup>(std::move(environment));
    }

    QUrl calendarFile() {
        const QString path = directory.filePath(QStringLiteral("team.ics"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is closed by its destructor on return, so these bytes are written before a
        // caller uses the URL.
        file.write("BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n");
        return QUrl::fromLocalFile(path);
    }

    QStringList names() const {
        QStringList result;
        for (const Notification& notification : posted) result.append(notification.name);
        return result;
    }
};

TEST_F(WindowStartupTest, RepositoryAndActionsAreMadeOnceOverRepeatedShowings) {
    auto startup = makeStartup();
    startup->prepareWindow();
    startup->prepareWindow();
    startup->prepareWindow();
    EXPECT_EQ(repositoriesMade, 1);
    EXPECT_EQ(installs, 0);  // no repository came back, so there was nothing to install
    EXPECT_TRUE(startup->isPrepared());
}

TEST_F(WindowStartupTest, RequestsThatArrivedBeforeTheWindowReplayOnceWhenItsContentIsShown) {
    const QUrl file = calendarFile();
    delegate.handleAppURL(QUrl(AppDelegate::appScheme() + QStringLiteral("://event/e42")));
    delegate.handleCalendarFiles({file});
    // These 100 ms pass before the window exists. The replay is due 200 ms after prepareWindow(),
    // so at 300 ms on this clock, not 200 ms after the requests came in.
    clock->advance(100ms);

    auto startup = makeStartup();
    startup->prepareWindow();
    // The requests are taken from the delegate at once, although their notifications are posted
    // later.
    EXPECT_FALSE(delegate.pendingEventRequest());
    EXPECT_TRUE(delegate.pendingICSURLs().isEmpty());
    clock->advance(199ms);
    EXPECT_TRUE(posted.isEmpty());
    clock->advance(1ms);
    ASSERT_EQ(names(), (QStringList{AppNotificationNames::openEventInApp, AppCommandNames::openICSFiles}));
    EXPECT_EQ(posted[0].userInfo.value(AppNotificationNames::eventIDKey).toString(), "e42");
    EXPECT_EQ(posted[1].userInfo.value(AppCommandNames::urlsKey).value<QList<QUrl>>(), QList<QUrl>{file});

    // The delegate's own announcements find nothing left, and a later showing replays nothing.
    clock->advance(2s);
    startup->prepareWindow();
    clock->advance(2s);
    EXPECT_EQ(posted.size(), 2);
}

TEST_F(WindowStartupTest, QueuedIntentsAreHandedOverInQueueOrderOnce) {
    queue = {{{"id", "a"}}, {{"id", "b"}}};
    auto startup = makeStartup();
    startup->prepareWindow();
    startup->prepareWindow();
    ASSERT_EQ(handledIntents.size(), 2u);
    EXPECT_EQ(handledIntents[0].value("id").toString(), "a");
    EXPECT_EQ(handledIntents[1].value("id").toString(), "b");
}

TEST_F(WindowStartupTest, ReplaysStillWaitingDieWithTheWindow) {
    delegate.handleAppURL(QUrl(AppDelegate::appScheme() + QStringLiteral("://event/e1")));
    auto startup = makeStartup();
    startup->prepareWindow();
    // Destroyed before the 200 ms delay is over. The second that follows goes well past it, so a
    // replay that outlived its startup would show up in posted.
    startup.reset();
    clock->advance(1s);
    EXPECT_TRUE(posted.isEmpty());
}

}  // namespace
}  // namespace orvu

// The reminders' buttons against a real notification server: dunst on an X
// server of its own (Xvfb) and the test's private bus, its buttons chosen
// through its context menu as a person chooses them. Skipped where either
// program is missing, unless ORVU_REQUIRE_NOTIFICATION_SERVER=1 asks for it.
#include <QtCore/QDir>

#include "NotificationServiceTestSupport.h"
#include "OrvuDesktop/Notifications/PendingNotificationStore.h"
#include "Support/PrivateDunst.h"
#include "Support/Screenshots.h"
#include "Support/XScreenGrab.h"

namespace orvu {
namespace {

class DunstNotifications : public test::NotificationServiceFixture {
protected:
    void startServer() override {
        const bool required = qEnvironmentVariable("ORVU_REQUIRE_NOTIFICATION_SERVER") == QStringLiteral("1");
        if (const QString missing = test::PrivateDunst::missingProgram(); !missing.isEmpty()) {
            if (required) FAIL() << missing.toStdString() << " is not installed (scripts/deps --install)";
            GTEST_SKIP() << missing.toStdString() << " is not installed";
        }
        ASSERT_TRUE(m_dunst.start(m_bus.environment(), m_dir.filePath(QStringLiteral("dunst"))));
        m_client = m_bus.connect();
    }

    void TearDown() override {
        NotificationServiceFixture::TearDown();
        m_dunst.stop();
    }

    // A reminder of "review" on screen; the id dunst gave it.
    uint showReminder(const QString& identifier) {
        NotificationRequest reminder = request(identifier, NotificationTrigger::after(1),
                                               {{QStringLiteral("eventID"), QStringLiteral("review")}});
        m_center->add(reminder);
        m_clock->advance(std::chrono::seconds(1));
        EXPECT_TRUE(waitUntil([&] { return shownId(identifier) != 0; })) << identifier.toStdString();
        return shownId(identifier);
    }

    // The server's id of the shown notification of `identifier`, as the centre keeps it; 0: none.
    uint shownId(const QString& identifier) const {
        for (const StoredShownNotification& shown :
             PendingNotificationStore(m_dir.filePath(m_file)).loadShown())
            if (shown.request.identifier == identifier) return shown.id;
        return 0;
    }

    // Chooses the button titled `title` in dunst's context menu of what it shows.
    void choose(const QString& title) {
        int heard = 0;
        const auto connection =
            QObject::connect(m_service.get(), &NotificationService::responseReceived, [&heard] { ++heard; });
        m_dunst.chooseInMenu(title);
        const QDBusMessage answer = test::PrivateDunst::command(m_client, "ContextMenuCall");
        EXPECT_NE(answer.type(), QDBusMessage::ErrorMessage) << answer.errorMessage().toStdString();
        EXPECT_TRUE(waitUntil([&] { return heard == 1; })) << title.toStdString();
        QObject::disconnect(connection);
    }

    int displayed() { return test::PrivateDunst::displayed(m_client); }

    test::PrivateDunst m_dunst;
    QDBusConnection m_client{QString()};
};

// dunst keeps a notification whose button was chosen on screen, and shows a
// Notify of replaces_id 0 beside what it shows: Snooze and a click on the
// body take the reminder off the screen, and the snoozed copy comes back
// alone, under the reminder's id, also after a restart of Orvu.
TEST_F(DunstNotifications, AnsweredRemindersLeaveTheScreenAndASnoozedOneComesBackInItsPlace) {
    addEvent(QStringLiteral("review"), 60, 90);
    const uint id = showReminder(QStringLiteral("orvu-event-review-0"));
    ASSERT_EQ(displayed(), 1);

    choose(QStringLiteral("Snooze 5 min"));
    ASSERT_TRUE(pending(QStringLiteral("orvu-event-review-0-snooze-5")));
    EXPECT_TRUE(waitUntil([&] { return displayed() == 0; })) << displayed() << " shown after Snooze";
    m_clock->advance(std::chrono::minutes(5));
    ASSERT_TRUE(waitUntil([&] { return shownId(QStringLiteral("orvu-event-review-0-snooze-5")) != 0; }));
    EXPECT_EQ(shownId(QStringLiteral("orvu-event-review-0-snooze-5")), id);
    EXPECT_TRUE(waitUntil([&] { return displayed() == 1; })) << displayed() << " shown";

    // Snoozed again, then Orvu quits and starts before the copy fires.
    choose(QStringLiteral("Snooze 15 min"));
    EXPECT_TRUE(waitUntil([&] { return displayed() == 0; })) << displayed() << " shown after Snooze";
    restart();
    m_clock->advance(std::chrono::minutes(15));
    const QString again = QStringLiteral("orvu-event-review-0-snooze-5-snooze-15");
    ASSERT_TRUE(waitUntil([&] { return shownId(again) != 0; }));
    EXPECT_EQ(shownId(again), id);
    EXPECT_TRUE(waitUntil([&] { return displayed() == 1; })) << displayed() << " shown";

    // Its body clicked (dunstctl action): the event opens and the notification goes.
    choose(QStringLiteral("Open"));
    EXPECT_TRUE(waitUntil([&] { return displayed() == 0; })) << displayed() << " shown after Open";
    m_clock->advance(NotificationService::kOpenEventDelay);
}

// What dunst shows once a snoozed reminder has come back: the reminder alone
// (before, the answered one stayed and the copy stood beside it).
TEST_F(DunstNotifications, ScreenshotOfASnoozedReminderBack) {
    addEvent(QStringLiteral("review"), 60, 90);
    showReminder(QStringLiteral("orvu-event-review-0"));
    choose(QStringLiteral("Snooze 5 min"));
    ASSERT_TRUE(pending(QStringLiteral("orvu-event-review-0-snooze-5")));
    m_clock->advance(std::chrono::minutes(5));
    ASSERT_TRUE(waitUntil([&] { return shownId(QStringLiteral("orvu-event-review-0-snooze-5")) != 0; }));
    // dunst draws on a later turn of its own: the image is the corner where it
    // stacks its notifications once something is drawn there and two looks agree.
    const auto corner = [this] {
        const QImage screen = test::grabXScreen(m_dunst.display());
        return screen.isNull() ? screen : screen.copy(screen.width() - 360, 0, 360, 240);
    };
    const auto drawn = [](const QImage& image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) > 16) return true;
        return false;
    };
    QImage shown;
    ASSERT_TRUE(waitUntil([&] {
        const QImage now = corner();
        const bool settled = !now.isNull() && now == shown && drawn(now);
        shown = now;
        return settled;
    }));
    QTemporaryDir temporary;
    const QString folder = test::screenshotFolder(temporary, QStringLiteral("notifications-after-buttons"));
    ASSERT_TRUE(shown.save(folder + QStringLiteral("/dunst-snoozed-reminder-back.png")));
}

}  // namespace
}  // namespace orvu

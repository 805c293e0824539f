#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "OrvuDesktop/Notifications/PendingNotificationStore.h"

namespace orvu {
namespace {

NotificationRequest request(const QString& identifier) {
    NotificationRequest r;
    r.identifier = identifier;
    r.title = QStringLiteral("Standup");
    r.trigger = NotificationTrigger::atMinute(2026, 3, 5, 9, 50);
    return r;
}

TEST(PendingNotificationStoreTest, UnreadableRowsAreSkippedAndKept) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("orvu/notifications.db"));
    PendingNotificationStore(path).put({request(QStringLiteral("orvu-event-a-0")), std::nullopt});
    {
        SQLite::Database raw(path.toStdString(), SQLite::OPEN_READWRITE);
        const struct {
            const char* identifier;
            const char* json;
        } rows[] = {
            {"orvu-event-broken-0", "{not json"},
            {"orvu-event-array-0", "[1, 2]"},
            {"orvu-event-other-0",
             R"({"identifier":"orvu-event-elsewhere-0","trigger":{"kind":"interval"}})"},
            {"orvu-event-kind-0", R"({"identifier":"orvu-event-kind-0","trigger":{"kind":"weekly"}})"},
        };
        SQLite::Statement insert(raw,
                                 "INSERT INTO pending_notifications (identifier, request) VALUES (?, ?)");
        for (const auto& row : rows) {
            insert.bind(1, row.identifier);
            insert.bind(2, row.json);
            insert.exec();
            insert.reset();
        }
    }
    PendingNotificationStore store(path);
    store.put({request(QStringLiteral("orvu-event-b-0")), std::nullopt});
    const QList<StoredNotificationRequest> loaded = store.load();
    ASSERT_EQ(loaded.size(), 2);
    EXPECT_EQ(loaded[0].request, request(QStringLiteral("orvu-event-a-0")));
    EXPECT_EQ(loaded[1].request, request(QStringLiteral("orvu-event-b-0")));

    SQLite::Database raw(path.toStdString(), SQLite::OPEN_READONLY);
    EXPECT_EQ(raw.execAndGet("SELECT count(*) FROM pending_notifications").getInt(), 6);
}

TEST(PendingNotificationStoreTest, TextThatLooksLikeSqlIsStoredAsText) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("notifications.db"));
    NotificationRequest tricky = request(QStringLiteral("x'); DROP TABLE pending_notifications; --"));
    tricky.body = QStringLiteral("'\"; DELETE FROM pending_notifications; --");
    tricky.userInfo.insert(QStringLiteral("eventID"), QStringLiteral("a\"b"));
    PendingNotificationStore(path).put({tricky, Date(1000.5)});
    const QList<StoredNotificationRequest> loaded = PendingNotificationStore(path).load();
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_EQ(loaded[0].request, tricky);
    EXPECT_EQ(loaded[0].fireAt, Date(1000.5));
}

TEST(PendingNotificationStoreTest, AFolderThatCannotBeMadeIsAClearError) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile blocker(dir.filePath(QStringLiteral("orvu")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    try {
        PendingNotificationStore store(dir.filePath(QStringLiteral("orvu/notifications.db")));
        FAIL() << "opened a store under a file";
    } catch (const NotificationRequestError& error) {
        EXPECT_NE(std::string(error.what()).find("notification store"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace orvu

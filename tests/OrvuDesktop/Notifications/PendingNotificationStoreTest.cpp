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

TEST(PendingNotificationStoreTest, CalendarTriggersKeepTheirInstantAndOlderRowsReadAsComponentsOnly) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("notifications.db"));
    NotificationRequest kept = request(QStringLiteral("orvu-event-kept-0"));
    kept.trigger.date = Date(812345678.25);
    PendingNotificationStore(path).put({kept, std::nullopt});
    {
        // As a build that kept the wall-clock minute only wrote it.
        SQLite::Database raw(path.toStdString(), SQLite::OPEN_READWRITE);
        raw.exec(R"(INSERT INTO pending_notifications (identifier, request) VALUES ('orvu-event-old-0',
                 '{"identifier":"orvu-event-old-0","title":"Standup","trigger":{"kind":"calendar","year":2026,"month":3,"day":5,"hour":9,"minute":50}}'))");
    }
    const QList<StoredNotificationRequest> loaded = PendingNotificationStore(path).load();
    ASSERT_EQ(loaded.size(), 2);
    EXPECT_EQ(loaded[0].request, kept);
    EXPECT_EQ(loaded[1].request.trigger, NotificationTrigger::atMinute(2026, 3, 5, 9, 50));
    EXPECT_FALSE(loaded[1].request.trigger.date);
}

TEST(PendingNotificationStoreTest, ShownNotificationsAreReplacedByIdOrRequestAndForgetTheirPendingRowAtOnce) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    PendingNotificationStore store(dir.filePath(QStringLiteral("notifications.db")));
    const QString server = QStringLiteral("bus1 :1.7");
    for (const char* id : {"orvu-event-a-0", "orvu-event-b-0", "orvu-event-c-0"})
        store.put({request(QString::fromLatin1(id)), std::nullopt});
    store.putShown({4, server, request(QStringLiteral("orvu-event-a-0")), Date(100)}, true);
    store.putShown({5, server, request(QStringLiteral("orvu-event-b-0")), Date(200)}, true);
    // Shown again under a new id; then a request added again while on its way keeps its pending row.
    store.putShown({6, server, request(QStringLiteral("orvu-event-a-0")), Date(300)}, false);
    store.putShown({7, QStringLiteral("bus1 :1.9"), request(QStringLiteral("orvu-event-c-0")), Date(400)},
                   false);

    const auto ids = [&store] {
        QList<uint> shown;
        for (const StoredShownNotification& row : store.loadShown()) shown.append(row.id);
        return shown;
    };
    const auto pendingIdentifiers = [&store] {
        QStringList identifiers;
        for (const StoredNotificationRequest& row : store.load()) identifiers.append(row.request.identifier);
        return identifiers;
    };
    EXPECT_EQ(ids(), (QList<uint>{5, 6, 7}));
    EXPECT_EQ(pendingIdentifiers(), QStringList{"orvu-event-c-0"});
    const QList<StoredShownNotification> shown = store.loadShown();
    EXPECT_EQ(shown[1].request, request(QStringLiteral("orvu-event-a-0")));
    EXPECT_EQ(shown[1].server, server);
    EXPECT_EQ(shown[1].date, Date(300));

    store.removeShownExcept(server);
    EXPECT_EQ(ids(), (QList<uint>{5, 6}));
    store.removeShown({5, 99});
    EXPECT_EQ(ids(), QList<uint>{6});
}

// A snoozed copy keeps where its original was shown; a file written before
// that place was kept gains its columns and keeps its rows.
TEST(PendingNotificationStoreTest, ARequestKeepsThePlaceItTakesAndOlderFilesGainItsColumns) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("notifications.db"));
    {
        SQLite::Database raw(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        raw.exec(
            "CREATE TABLE pending_notifications (identifier TEXT PRIMARY KEY NOT NULL, fire_at REAL,"
            " request TEXT NOT NULL)");
        SQLite::Statement insert(raw,
                                 "INSERT INTO pending_notifications (identifier, request) VALUES (?, ?)");
        insert.bind(1, "orvu-event-old-0");
        insert.bind(
            2, PendingNotificationStore::encode(request(QStringLiteral("orvu-event-old-0"))).toStdString());
        insert.exec();
    }
    NotificationRequest copy = request(QStringLiteral("orvu-event-a-0-snooze-5"));
    copy.inPlaceOf = QStringLiteral("orvu-event-a-0");
    PendingNotificationStore(path).put({copy, Date(600), ShownPlace{42, QStringLiteral("bus :1.7")}});

    const QList<StoredNotificationRequest> loaded = PendingNotificationStore(path).load();
    ASSERT_EQ(loaded.size(), 2);
    EXPECT_EQ(loaded[0].request, request(QStringLiteral("orvu-event-old-0")));
    EXPECT_FALSE(loaded[0].replaces);
    EXPECT_EQ(loaded[1].request, copy);
    EXPECT_EQ(loaded[1].replaces, (ShownPlace{42, QStringLiteral("bus :1.7")}));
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

#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <memory>
#include <optional>

#include "OrvuDesktop/Notifications/LocalNotificationCenter.h"

namespace SQLite {
class Database;
}

namespace orvu {

// Where the desktop shows a notification: the server's id for it and which
// server gave that id (see StoredShownNotification).
struct ShownPlace {
    uint id = 0;
    QString server;

    bool operator==(const ShownPlace&) const = default;
};

// A pending request as kept on disk: an interval trigger is stored as the
// instant it fires, so a restart does not start its wait again.
struct StoredNotificationRequest {
    NotificationRequest request;
    std::optional<Date> fireAt;  // interval triggers only
    // Where the notification of request.inPlaceOf was shown when the request
    // was added: the request takes that place when it is shown, though that
    // notification has been closed since.
    std::optional<ShownPlace> replaces;
};

// A notification the desktop's server shows, as kept on disk: the server's
// id for it, which server gave that id (its bus and unique name: another
// server, or the same one started again, knows none of these ids), and the
// request it shows.
struct StoredShownNotification {
    uint id = 0;
    QString server;
    NotificationRequest request;
    Date date;  // when it was handed to the server
};

// The pending requests of the notification centre, and the notifications
// its server shows, in one SQLite file, so that they outlive the process.
// Every write is one statement with bound values, or one transaction of
// them. A row that cannot be read back is skipped (and logged), never
// deleted. Main thread only.
class PendingNotificationStore {
public:
    // Opens or creates the file, and its folder. Throws
    // NotificationRequestError when it cannot.
    explicit PendingNotificationStore(const QString& path);
    ~PendingNotificationStore();
    PendingNotificationStore(const PendingNotificationStore&) = delete;
    PendingNotificationStore& operator=(const PendingNotificationStore&) = delete;

    // Every readable row, in the order the requests were added.
    QList<StoredNotificationRequest> load() const;
    // Inserts the request or replaces the row of its identifier (which then
    // counts as added last). Throws NotificationRequestError on a failed write.
    void put(const StoredNotificationRequest& stored);
    void remove(const QStringList& identifiers);

    // Every readable shown notification, in the order they were shown.
    QList<StoredShownNotification> loadShown() const;
    // Records `shown` in place of any earlier row of its id or of its
    // request's identifier (a notification shown again replaces its old one)
    // and, when `forgetPending`, forgets the pending row of its request, in one
    // transaction. Throws NotificationRequestError on a failed write, having
    // changed nothing.
    void putShown(const StoredShownNotification& shown, bool forgetPending);
    void removeShown(const QList<uint>& ids);
    // Forgets the shown notifications of every server but `server`.
    void removeShownExcept(const QString& server);

    static QByteArray encode(const NotificationRequest& request);
    static std::optional<NotificationRequest> decode(const QByteArray& json);

private:
    std::unique_ptr<SQLite::Database> m_db;
};

}  // namespace orvu

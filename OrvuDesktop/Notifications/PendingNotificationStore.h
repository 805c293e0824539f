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

// A pending request as kept on disk: an interval trigger is stored as the
// instant it fires, so a restart does not start its wait again.
struct StoredNotificationRequest {
    NotificationRequest request;
    std::optional<Date> fireAt;  // interval triggers only
};

// The pending requests of the notification centre in one SQLite file, so
// that they outlive the process. Every write is one statement with bound
// values. A row that cannot be read back is skipped (and logged), never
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

    static QByteArray encode(const NotificationRequest& request);
    static std::optional<NotificationRequest> decode(const QByteArray& json);

private:
    std::unique_ptr<SQLite::Database> m_db;
};

}  // namespace orvu

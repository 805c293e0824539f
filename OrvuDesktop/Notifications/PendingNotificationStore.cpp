/*
 * Keeps two SQLite tables, one of requests still waiting and one of notifications on display, each
 * row holding its request as compact JSON beside the columns that queries need. The constructor
 * opens the file and brings the schema up to date before another method uses the shared
 * connection. Writers pass a request through encode; readers bring it back through decode and drop
 * rows whose JSON and identifier column disagree. putShown links the tables, as it can record a
 * shown notification and delete its pending row in one transaction. Failed inserts reach the
 * caller as NotificationRequestError, while failed reads and deletes are only logged.
 */
#include "OrvuDesktop/Notifications/PendingNotificationStore.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QSet>
#include <cmath>
#include <limits>

#include "OrvuFoundation/Logging/Log.h"

namespace orvu {

namespace {

const QLoggingCategory& lcStore() {
    return log::category("Notifications");
}

// A NULL fire_at means the request has no stored instant, and a NULL replaces_id that it takes no
// earlier place. The primary key is text, so SQLite keeps a separate rowid, which load sorts by to
// get the order of adding.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS pending_notifications ("
    " identifier TEXT PRIMARY KEY NOT NULL,"
    " fire_at REAL,"
    " request TEXT NOT NULL,"
    " replaces_id INTEGER,"
    " replaces_server TEXT)";

// Columns added to pending_notifications after its first version, with
// their definitions: a file written before gets them, its rows kept.
struct AddedColumn {
    const char* name;
    const char* definition;
};
// Each definition has to be one that SQLite accepts in ADD COLUMN on a table with rows: a NOT NULL
// column without a default would be refused. These allow NULL, which load reads as nothing to
// replace.
constexpr AddedColumn kAddedPendingColumns[] = {
    {"replaces_id", "replaces_id INTEGER"},
    {"replaces_server", "replaces_server TEXT"},
};

// Compares the table as it is on disk with the list above and adds what is absent. On a new file
// kSchema has already made both columns, so nothing is altered. An interrupted run does no harm,
// since the next opening adds just the columns still absent.
void addMissingColumns(SQLite::Database& db) {
    QSet<QString> present;
    // table_info gives one row for each column of the table, with the column's name at index 1.
    SQLite::Statement columns(db, "PRAGMA table_info(pending_notifications)");
    while (columns.executeStep()) present.insert(QString::fromStdString(columns.getColumn(1).getString()));
    for (const AddedColumn& column : kAddedPendingColumns)
        if (!present.contains(QLatin1String(column.name)))
            db.exec(std::string("ALTER TABLE pending_notifications ADD COLUMN ") + column.definition);
}

// server_id is UNIQUE and not the primary key on purpose of order: an INTEGER PRIMARY KEY would
// become the rowid itself, and loadShown would then sort by server id instead of by time of
// insertion. The constraint ignores the server column, so an id can stand in one row only,
// whichever server gave it.
constexpr const char* kShownSchema =
    "CREATE TABLE IF NOT EXISTS shown_notifications ("
    " server_id INTEGER NOT NULL UNIQUE,"
    " server TEXT NOT NULL,"
    " identifier TEXT NOT NULL,"
    " shown_at REAL NOT NULL,"
    " request TEXT NOT NULL)";

// The date fields a calendar trigger may carry, with their JSON keys.
struct ComponentKey {
    const char* key;
    std::optional<int> DateComponents::*field;
};
// encode and decode both walk this table, so a field added here is written and read alike. The
// keys are part of the format on disk: after a renaming, rows already stored would lose that field
// when read.
constexpr ComponentKey kComponentKeys[] = {
    {"year", &DateComponents::year}, {"month", &DateComponents::month},   {"day", &DateComponents::day},
    {"hour", &DateComponents::hour}, {"minute", &DateComponents::minute}, {"second", &DateComponents::second},
};

}  // namespace

PendingNotificationStore::PendingNotificationStore(const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    // SQLite creates a missing file but not a missing folder, so the folder has to exist before
    // the database is opened. mkpath also succeeds when it is already there.
    if (!QDir().mkpath(folder))
        throw NotificationRequestError("Cannot create the folder of the notification store: " +
                                       folder.toStdString());
    try {
        m_db = std::make_unique<SQLite::Database>(path.toStdString(),
                                                  SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // When another connection holds the lock, a statement retries for up to 2000 ms before it
        // fails, instead of failing at once.
        m_db->setBusyTimeout(2000);
        // The order matters: addMissingColumns alters pending_notifications, which has to exist by
        // then.
        m_db->exec(kSchema);
        addMissingColumns(*m_db);
        m_db->exec(kShownSchema);
    } catch (const SQLite::Exception& error) {
        throw NotificationRequestError("Cannot open the notification store " + path.toStdString() + ": " +
                                       error.what());
    }
}

// Defined here because the header only forward-declares SQLite::Database, and unique_ptr needs the
// complete type to delete it.
PendingNotificationStore::~PendingNotificationStore() = default;

// An error midway ends the reading but keeps the rows gathered so far, so the caller gets a
// shorter list and no exception.
QList<StoredNotificationRequest> PendingNotificationStore::load() const {
    QList<StoredNotificationRequest> rows;
    try {
        SQLite::Statement query(*m_db,
                                "SELECT identifier, fire_at, request, replaces_id, replaces_server FROM "
                                "pending_notifications ORDER BY rowid");
        while (query.executeStep()) {
            const QString identifier = QString::fromStdString(query.getColumn(0).getString());
            std::optional<NotificationRequest> request =
                decode(QByteArray::fromStdString(query.getColumn(2).getString()));
            // The identifier is stored twice, in its column and in the JSON. put and remove find
            // rows by the column, so a request carrying another identifier could not be replaced
            // or removed under its own name.
            if (!request || request->identifier != identifier) {
                qCWarning(lcStore()) << "Skipped an unreadable pending notification"
                                     << log::privateValue(identifier);
                continue;
            }
            StoredNotificationRequest stored{*std::move(request), std::nullopt};
            if (!query.getColumn(1).isNull()) stored.fireAt = Date(query.getColumn(1).getDouble());
            // NULL becomes 0, which the range check below rejects. The check comes before the
            // narrowing to uint: 4294967296 would otherwise wrap to 0, and -1 to 4294967295, the
            // id of some other notification.
            const qint64 replaces = query.getColumn(3).isNull() ? 0 : query.getColumn(3).getInt64();
            if (replaces > 0 && replaces <= qint64(std::numeric_limits<uint>::max()))
                stored.replaces =
                    ShownPlace{uint(replaces), QString::fromStdString(query.getColumn(4).getString())};
            rows.append(std::move(stored));
        }
    } catch (const SQLite::Exception& error) {
        qCWarning(lcStore()) << "Could not read the pending notifications:" << error.what();
    }
    return rows;
}

void PendingNotificationStore::put(const StoredNotificationRequest& stored) {
    try {
        // The transaction rolls back when it is destroyed without a commit. If the insert fails
        // after the delete, the earlier row of this identifier is therefore still there when the
        // exception reaches the caller.
        SQLite::Transaction transaction(*m_db);
        // Deleted first, so a replaced request counts as added last.
        SQLite::Statement remove(*m_db, "DELETE FROM pending_notifications WHERE identifier = ?");
        remove.bind(1, stored.request.identifier.toStdString());
        remove.exec();
        SQLite::Statement insert(
            *m_db,
            "INSERT INTO pending_notifications (identifier, fire_at, request, replaces_id,"
            " replaces_server) VALUES (?, ?, ?, ?, ?)");
        insert.bind(1, stored.request.identifier.toStdString());
        if (stored.fireAt) {
            insert.bind(2, stored.fireAt->secondsSinceReferenceDate());
        } else {
            // bind with an index alone stores NULL, which load turns back into an empty fireAt.
            insert.bind(2);
        }
        insert.bind(3, encode(stored.request).toStdString());
        // The id and its server are written together or both left NULL, as an id means nothing
        // without the server that gave it.
        if (stored.replaces) {
            insert.bind(4, static_cast<int64_t>(stored.replaces->id));
            insert.bind(5, stored.replaces->server.toStdString());
        } else {
            insert.bind(4);
            insert.bind(5);
        }
        insert.exec();
        transaction.commit();
    } catch (const SQLite::Exception& error) {
        throw NotificationRequestError(std::string("Cannot store the notification: ") + error.what());
    }
}

// Identifiers without a row are passed over silently. If one delete fails, the rollback keeps all
// the rows of the list and the caller sees only the log entry.
void PendingNotificationStore::remove(const QStringList& identifiers) {
    if (identifiers.isEmpty()) return;
    try {
        SQLite::Transaction transaction(*m_db);
        SQLite::Statement remove(*m_db, "DELETE FROM pending_notifications WHERE identifier = ?");
        for (const QString& identifier : identifiers) {
            remove.bind(1, identifier.toStdString());
            remove.exec();
            // SQLite refuses new values on a statement that has run and was not reset, so the
            // second identifier would fail without this.
            remove.reset();
        }
        transaction.commit();
    } catch (const SQLite::Exception& error) {
        qCWarning(lcStore()) << "Could not remove pending notifications:" << error.what();
    }
}

QList<StoredShownNotification> PendingNotificationStore::loadShown() const {
    QList<StoredShownNotification> rows;
    try {
        SQLite::Statement query(*m_db,
                                "SELECT server_id, server, shown_at, request, identifier FROM "
                                "shown_notifications ORDER BY rowid");
        while (query.executeStep()) {
            std::optional<NotificationRequest> request =
                decode(QByteArray::fromStdString(query.getColumn(3).getString()));
            const qint64 id = query.getColumn(0).getInt64();
            // The request is tested for presence first, since the comparison after it dereferences
            // it. An id must lie between 1 and the largest uint to survive the conversion below
            // unchanged.
            if (!request || request->identifier != QString::fromStdString(query.getColumn(4).getString()) ||
                id <= 0 || id > qint64(std::numeric_limits<uint>::max())) {
                qCWarning(lcStore()) << "Skipped an unreadable shown notification" << id;
                continue;
            }
            rows.append(StoredShownNotification{uint(id),
                                                QString::fromStdString(query.getColumn(1).getString()),
                                                *std::move(request), Date(query.getColumn(2).getDouble())});
        }
    } catch (const SQLite::Exception& error) {
        qCWarning(lcStore()) << "Could not read the shown notifications:" << error.what();
    }
    return rows;
}

void PendingNotificationStore::putShown(const StoredShownNotification& shown, bool forgetPending) {
    const std::string identifier = shown.request.identifier.toStdString();
    try {
        SQLite::Transaction transaction(*m_db);
        // The two conditions can hit two different rows. With 7 stored for "a" and 9 for "b",
        // showing "b" under id 7 deletes both and leaves one row, 7 for "b". Matching the id alone
        // would leave the old 9 behind, and matching the identifier alone would break the UNIQUE
        // constraint on insertion.
        SQLite::Statement replaced(*m_db,
                                   "DELETE FROM shown_notifications WHERE server_id = ? OR identifier = ?");
        replaced.bind(1, static_cast<int64_t>(shown.id));
        replaced.bind(2, identifier);
        replaced.exec();
        SQLite::Statement insert(
            *m_db,
            "INSERT INTO shown_notifications (server_id, server, identifier, shown_at, request)"
            " VALUES (?, ?, ?, ?, ?)");
        insert.bind(1, static_cast<int64_t>(shown.id));
        insert.bind(2, shown.server.toStdString());
        insert.bind(3, identifier);
        insert.bind(4, shown.date.secondsSinceReferenceDate());
        insert.bind(5, encode(shown.request).toStdString());
        insert.exec();
        // Sharing the transaction means that after a crash the request is either still pending or
        // recorded as shown, never both through this step and never lost between the tables.
        if (forgetPending) {
            SQLite::Statement pending(*m_db, "DELETE FROM pending_notifications WHERE identifier = ?");
            pending.bind(1, identifier);
            pending.exec();
        }
        transaction.commit();
    } catch (const SQLite::Exception& error) {
        throw NotificationRequestError(std::string("Cannot store the shown notification: ") + error.what());
    }
}

// Rows are matched by id alone, which is enough because server_id is unique across the whole
// table.
void PendingNotificationStore::removeShown(const QList<uint>& ids) {
    if (ids.isEmpty()) return;
    try {
        SQLite::Transaction transaction(*m_db);
        SQLite::Statement remove(*m_db, "DELETE FROM shown_notifications WHERE server_id = ?");
        for (const uint id : ids) {
            remove.bind(1, static_cast<int64_t>(id));
            remove.exec();
            remove.reset();
        }
        transaction.commit();
    } catch (const SQLite::Exception& error) {
        qCWarning(lcStore()) << "Could not forget shown notifications:" << error.what();
    }
}

void PendingNotificationStore::removeShownExcept(const QString& server) {
    try {
        // A single statement is atomic by itself, so no explicit transaction is needed. The server
        // column is NOT NULL, so the comparison has a definite result for each row.
        SQLite::Statement remove(*m_db, "DELETE FROM shown_notifications WHERE server <> ?");
        remove.bind(1, server.toStdString());
        remove.exec();
    } catch (const SQLite::Exception& error) {
        qCWarning(lcStore()) << "Could not forget the shown notifications of another server:" << error.what();
    }
}

// Builds the text for the request column of both tables and does not touch the database. A key
// changed here has to be changed in decode too, and rows already on disk still carry the old one.
QByteArray PendingNotificationStore::encode(const NotificationRequest& request) {
    QJsonObject userInfo;
    for (auto it = request.userInfo.cbegin(); it != request.userInfo.cend(); ++it)
        userInfo[it.key()] = it.value();
    QJsonObject trigger;
    if (request.trigger.kind == NotificationTrigger::Kind::calendar) {
        trigger[QStringLiteral("kind")] = QStringLiteral("calendar");
        // Unset components are left out instead of written as 0, so a trigger for 09:30 stores
        // hour 9 and minute 30 and does not come back with year 0.
        for (const ComponentKey& component : kComponentKeys)
            if (const auto value = request.trigger.components.*component.field)
                trigger[QLatin1String(component.key)] = *value;
        if (request.trigger.date)
            trigger[QStringLiteral("at")] = request.trigger.date->secondsSinceReferenceDate();
    } else {
        // This branch takes whatever is not a calendar trigger. It keeps the length of the wait;
        // the instant it ends is not in the JSON but in the fire_at column.
        trigger[QStringLiteral("kind")] = QStringLiteral("interval");
        trigger[QStringLiteral("seconds")] = request.trigger.interval;
    }
    QJsonObject object{
        {QStringLiteral("identifier"), request.identifier},
        {QStringLiteral("title"), request.title},
        {QStringLiteral("body"), request.body},
        {QStringLiteral("category"), request.category},
        {QStringLiteral("thread"), request.thread},
        {QStringLiteral("userInfo"), userInfo},
        {QStringLiteral("hasSound"), request.hasSound},
        {QStringLiteral("interruptionLevel"), request.interruptionLevel},
        {QStringLiteral("relevanceScore"), request.relevanceScore},
        {QStringLiteral("trigger"), trigger},
    };
    // An empty value needs no key, because decode reads a missing one as an empty string.
    if (!request.inPlaceOf.isEmpty()) object[QStringLiteral("inPlaceOf")] = request.inPlaceOf;
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Returns nothing for text that is not a JSON object, for a missing or empty identifier, and for
// an unknown trigger kind. Other missing or mistyped fields get a default, so a row lacking a
// newer key stays readable.
std::optional<NotificationRequest> PendingNotificationStore::decode(const QByteArray& json) {
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject()) return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue identifier = object.value(QStringLiteral("identifier"));
    if (!identifier.isString() || identifier.toString().isEmpty()) return std::nullopt;
    NotificationRequest request;
    request.identifier = identifier.toString();
    request.title = object.value(QStringLiteral("title")).toString();
    request.body = object.value(QStringLiteral("body")).toString();
    request.category = object.value(QStringLiteral("category")).toString();
    request.thread = object.value(QStringLiteral("thread")).toString();
    const QJsonObject userInfo = object.value(QStringLiteral("userInfo")).toObject();
    for (auto it = userInfo.constBegin(); it != userInfo.constEnd(); ++it)
        if (it.value().isString()) request.userInfo.insert(it.key(), it.value().toString());
    // The arguments are the values for an absent or mistyped key: sound on and level 1. A missing
    // relevanceScore becomes 0.
    request.hasSound = object.value(QStringLiteral("hasSound")).toBool(true);
    request.interruptionLevel = object.value(QStringLiteral("interruptionLevel")).toInt(1);
    request.relevanceScore = object.value(QStringLiteral("relevanceScore")).toDouble();
    request.inPlaceOf = object.value(QStringLiteral("inPlaceOf")).toString();
    const QJsonObject trigger = object.value(QStringLiteral("trigger")).toObject();
    const QString kind = trigger.value(QStringLiteral("kind")).toString();
    if (kind == QStringLiteral("calendar")) {
        request.trigger.kind = NotificationTrigger::Kind::calendar;
        for (const ComponentKey& component : kComponentKeys) {
            const QJsonValue value = trigger.value(QLatin1String(component.key));
            // A key that is absent or not a number leaves its component unset, the counterpart of
            // encode leaving it out.
            if (value.isDouble()) request.trigger.components.*component.field = value.toInt();
        }
        // Rows written before instants were kept have the components only.
        const QJsonValue at = trigger.value(QStringLiteral("at"));
        if (at.isDouble() && std::isfinite(at.toDouble())) request.trigger.date = Date(at.toDouble());
    } else if (kind == QStringLiteral("interval")) {
        // A missing or non-numeric length counts as 1 second.
        request.trigger = NotificationTrigger::after(trigger.value(QStringLiteral("seconds")).toDouble(1));
    } else {
        // Without a known kind there is no telling when the request should fire, so the whole row
        // is rejected and the loading methods skip it.
        return std::nullopt;
    }
    return request;
}

}  // namespace orvu

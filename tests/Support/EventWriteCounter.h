#pragma once

#include <sqlite3.h>

#include <QtCore/QString>

namespace orvu::test {

// Counts every insert, update and delete of an Event row in a store file
// from the moment it is made, through triggers that a connection of its own
// adds; the store's code is not involved.
class EventWriteCounter {
public:
    explicit EventWriteCounter(QString storePath) : m_path(std::move(storePath)) {
        execute(
            "CREATE TABLE IF NOT EXISTS event_writes(n INTEGER); DELETE FROM event_writes;"
            "INSERT INTO event_writes VALUES(0);"
            "CREATE TRIGGER IF NOT EXISTS count_event_insert AFTER INSERT ON Event "
            "BEGIN UPDATE event_writes SET n = n + 1; END;"
            "CREATE TRIGGER IF NOT EXISTS count_event_update AFTER UPDATE ON Event "
            "BEGIN UPDATE event_writes SET n = n + 1; END;"
            "CREATE TRIGGER IF NOT EXISTS count_event_delete AFTER DELETE ON Event "
            "BEGIN UPDATE event_writes SET n = n + 1; END;");
    }

    // Rows written since the counter was made; -1 when it cannot be read.
    int writes() const {
        sqlite3* db = nullptr;
        sqlite3_open(m_path.toUtf8().constData(), &db);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT n FROM event_writes", -1, &statement, nullptr);
        const int n = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return n;
    }

private:
    void execute(const char* sql) const {
        sqlite3* db = nullptr;
        sqlite3_open(m_path.toUtf8().constData(), &db);
        sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }

    QString m_path;
};

}  // namespace orvu::test

#pragma once

// The plain-SQLite baseline of the planning reads: every calendar, then the
// timed events overlapping [from, to) by start and id, every column of every
// row read (text decoded), through prepared statements on a read-only
// connection to the store file.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QtCore/QString>
#include <cstddef>
#include <string>

#include "OrvuFoundation/Time/Date.h"

namespace orvu::bench {

// Runs the read in every iteration of `state`; `limit` > 0 caps the events.
// Returns the events of the last iteration, 0 when the store could not be read
// (the benchmark is then skipped with SQLite's message).
inline size_t runPlainPlanningRead(benchmark::State& state, const QString& path, Date from, Date to,
                                   int limit = 0) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const auto prepare = [db](const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v3(db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
        return statement;
    };
    sqlite3_stmt* calendars = prepare(R"(SELECT * FROM "Calendar")");
    sqlite3_stmt* events =
        prepare(std::string(R"(SELECT * FROM "Event" WHERE "endDate">? AND "startDate"<? AND "isAllDay"=0 )"
                            R"(ORDER BY "startDate","id")") +
                (limit > 0 ? " LIMIT " + std::to_string(limit) : std::string()));
    if (!calendars || !events) {
        state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_finalize(calendars);
        sqlite3_finalize(events);
        sqlite3_close(db);
        return 0;
    }
    const auto readAll = [](sqlite3_stmt* statement) {
        size_t rows = 0;
        quint64 touched = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            ++rows;
            for (int c = 0; c < sqlite3_column_count(statement); ++c) {
                if (sqlite3_column_type(statement, c) == SQLITE_TEXT)
                    touched +=
                        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, c)),
                                          sqlite3_column_bytes(statement, c))
                            .size();
                else
                    touched += quint64(sqlite3_column_double(statement, c));
            }
        }
        sqlite3_reset(statement);
        benchmark::DoNotOptimize(touched);
        return rows;
    };
    size_t rows = 0;
    for (auto _ : state) {
        readAll(calendars);
        sqlite3_bind_double(events, 1, from.secondsSinceReferenceDate());
        sqlite3_bind_double(events, 2, to.secondsSinceReferenceDate());
        rows = readAll(events);
    }
    sqlite3_finalize(calendars);
    sqlite3_finalize(events);
    sqlite3_close(db);
    return rows;
}

}  // namespace orvu::bench

#pragma once

// The store these benchmarks edit in: the shared repository store holding
// `eventCount` timed events of the calendar "primary", and a plain copy of
// the file taken before any context wrote to it again, for baselines of
// plain SQL. Made once per process and shared by every benchmark of the
// program (sharedEditBenchStore).

#include <sqlite3.h>

#include <memory>

#include "OrvuCore/Event/Event.h"
#include "OrvuPersistence/Predicate.h"
#include "bench/Support/RepositoryBenchStore.h"

namespace orvu::bench {

class EditBenchStore : public RepositoryBenchStore {
public:
    static constexpr int kDefaultEventCount = 100'000;

    explicit EditBenchStore(int eventCount = kDefaultEventCount)
        : RepositoryBenchStore(QStringLiteral("edits.store")) {
        storeEvents(eventCount);
        copyForBaselines();
    }

    // The same rows in a file no context has open.
    QString baselinePath() const { return dir.filePath(QStringLiteral("baseline.store")); }

    // The stored event of index `i` (0 ... eventCount - 1): "primary/e<i>".
    static QString eventID(int i) { return Event::compoundID(QStringLiteral("primary"), googleID(i)); }
    static QString googleID(int i) { return QStringLiteral("e%1").arg(i); }

    std::shared_ptr<Event> event(int i) {
        return mainContext->fetchFirst<Event>(Predicate::field(QStringLiteral("id")) == eventID(i));
    }

    int eventCount = 0;

private:
    // Half-hour meetings spread over a year from the clock's day, saved in
    // batches (one transaction each).
    void storeEvents(int count) {
        const Date first = clock->now().addingSeconds(-180 * 86400.0);
        for (int i = 0; i < count; ++i) {
            Event::Init init;
            init.id = eventID(i);
            init.googleEventID = googleID(i);
            init.calendarID = QStringLiteral("primary");
            init.title = QStringLiteral("Meeting %1").arg(i);
            init.startDate = first.addingSeconds(double(i % 365) * 86400 + double(i % 20) * 1800);
            init.endDate = init.startDate.addingSeconds(1800);
            init.timeZone = QStringLiteral("Europe/Warsaw");
            init.eventType = QStringLiteral("default");
            init.lastModified = first;
            init.etag = QStringLiteral("\"1\"");
            auto event = std::make_shared<Event>(init);
            event->setCalendar(calendar);
            mainContext->insert(event);
            if ((i + 1) % 5000 == 0) mainContext->save();
        }
        mainContext->save();
        eventCount = count;
    }

    void copyForBaselines() {
        sqlite3* db = nullptr;
        sqlite3_open_v2(path().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        const QByteArray sql = "VACUUM INTO '" + baselinePath().toUtf8() + "'";
        sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
};

// The one store of the program, made on first use (on the main thread).
inline EditBenchStore& sharedEditBenchStore() {
    static EditBenchStore* store = new EditBenchStore();  // left to the process's end
    return *store;
}

}  // namespace orvu::bench

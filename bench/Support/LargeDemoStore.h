#pragma once

// The store of the memory and application benchmarks' large case: the demo
// data set and 100,000 more events on the demo calendars, spread evenly over
// the eight years around the demo day, each with a title, a place, notes and
// two guests. ORVU_MEMORY_BENCH_STORE names a file to keep it in: filled
// there on the first run and reused by later ones.

#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>
#include <cmath>
#include <memory>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "orvu_Calendar/Demo/CalendarDemoFixtures.h"
#include "orvu_Calendar/Demo/DemoMode.h"

namespace orvu::bench {

inline constexpr const char* kStoreVariable = "ORVU_MEMORY_BENCH_STORE";
inline constexpr int kLargeEvents = 100'000;

// The demo data set and `count` more events on the demo calendars, spread
// evenly over the eight years around the demo day, in a store file made once
// per process.
struct LargeStore {
    QTemporaryDir dir;
    QString path;

    LargeStore(int count, const QString& where)
        : path(where.isEmpty() ? dir.filePath(QStringLiteral("large.store")) : where) {
        ManualClock clock(DemoMode::referenceDate());
        auto container = CalendarDemoFixtures::makeContainer(clock, StoreConfiguration::file(path));
        const auto calendars = CalendarDemoFixtures::makeCalendars();
        auto context = container->makeContext();
        const double span = 8 * 365 * 86400.0;
        const Date first = DemoMode::referenceDate().addingSeconds(-span / 2);
        for (int i = 0; i < count; ++i) {
            const auto& calendar = calendars[size_t(i) % calendars.size()];
            Event::Init init;
            init.calendarID = calendar->id();
            init.googleEventID = QStringLiteral("large%1q7x").arg(i);
            init.id = Event::compoundID(init.calendarID, *init.googleEventID);
            init.title = QStringLiteral("Planning session %1 with the product group").arg(i % 700);
            // Whole quarter hours, so the events sit on the grid's lines.
            init.startDate = first.addingSeconds(std::floor(span * i / count / 900) * 900);
            init.endDate = init.startDate.addingSeconds(1800 * (1 + i % 3));
            init.timeZone = QStringLiteral("Europe/Warsaw");
            init.location = QStringLiteral("HQ, Building 2, Room %1").arg(i % 40);
            init.eventDescription =
                QStringLiteral(
                    "Agenda for session %1: the open questions from last time, the figures "
                    "for the quarter, who takes which follow-up, and the date of the next "
                    "review. Notes go into the shared document.")
                    .arg(i);
            init.eventType = QStringLiteral("default");
            init.syncState = SyncState::synced;
            init.lastModified = first;
            auto event = std::make_shared<Event>(init);
            event->setAttendeesJSON(
                QStringLiteral(R"([{"email":"%1","responseStatus":"accepted"},)"
                               R"({"email":"guest%2@example.com","responseStatus":"needsAction"}])")
                    .arg(calendar->accountEmail())
                    .arg(i % 50));
            context->insert(event);
        }
        context->save();
    }
};

inline const LargeStore& largeStore(const QString& where) {
    static const LargeStore store(kLargeEvents, where);
    return store;
}

// The large store's file: the one named in the environment (filled there on
// the first run), else one filled in a folder of this process.
inline QString largeStorePath() {
    const QString kept = qEnvironmentVariable(kStoreVariable);
    return QFile::exists(kept) ? kept : largeStore(kept).path;
}

}  // namespace orvu::bench

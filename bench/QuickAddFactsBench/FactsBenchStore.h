/*
 * Writes a fixed, repeatable calendar into a store on disk and hands it out through one static
 * instance. The constructor swaps in in-memory preferences, opens the container on a file in the
 * temp dir and inserts the events through a single context. Regular events take the lower indices
 * and the last kConflictEvents indices become the long ones, so the count given to shared() covers
 * both.
 */
#pragma once

// A real store in a temp dir with a year of events either side of `now`,
// made once per program: one event every 10 minutes (100,000 in all), four
// calendars, two guests each, and 200 long events over one hour of the
// future (the conflicts of that hour).
#include <QtCore/QTemporaryDir>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"

namespace orvu::bench {

struct FactsStore {
    static constexpr Date kNow = Date(800'000'000);
    static constexpr double kConflictStart = 800'000'000 + 7 * 86400.0;
    static constexpr int kConflictEvents = 200;

    // Declared before container, so it is destroyed after it and the folder outlasts this struct's
    // hold on the container.
    QTemporaryDir dir;
    std::shared_ptr<ModelContainer> container;
    int events = 0;

    // Asking for another count replaces the store and ends the references returned before; the
    // same count gets the existing one.
    static FactsStore& shared(int count) {
        static std::unique_ptr<FactsStore> store;
        if (!store || store->events != count) store = std::make_unique<FactsStore>(count);
        return *store;
    }

    explicit FactsStore(int count) : events(count) {
        UserDefaults::setStandardForTesting(UserDefaults::inMemory());
        container = OrvuModelContainerFactory::makePersistentContainer(dir.filePath("default.store"), kNow);
        ModelContext context(container);
        const QStringList titles{"Standup", "Design review", "Lunch", "1:1 Ada", "Planning", "Retro",
                                 "Dentist", "Gym", "Coffee", "Interview"};
        const int regular = count - kConflictEvents;
        // For 100,000 events regular is 99,800, so the first start lies 49,900 steps of 600 s,
        // about 346.5 days, before kNow.
        const double first = kNow.secondsSinceReferenceDate() - regular / 2 * 600.0;
        for (int i = 0; i < count; ++i) {
            Event::Init init;
            init.id = QStringLiteral("cal%1__e%2").arg(i % 4).arg(i);
            init.calendarID = QStringLiteral("cal%1").arg(i % 4);
            init.title = titles.at(i % titles.size());
            if (i < regular) {
                init.startDate = Date(first + i * 600.0);
                init.endDate = init.startDate.addingSeconds(1800);
            } else {
                // Starts run one second apart from 30 minutes before kConflictStart. The 200th
                // still begins 1,601 s ahead of it, so every long event covers the whole hour.
                init.startDate = Date(kConflictStart - 1800 + (i - regular));
                init.endDate = Date(kConflictStart + 7200);
            }
            init.lastModified = kNow;
            auto event = std::make_shared<Event>(init);
            event->setAttendees({Event::Attendee(QStringLiteral("guest%1@example.com").arg(i % 50), std::nullopt,
                                                 std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                                 std::nullopt, std::nullopt),
                                 Event::Attendee(QStringLiteral("me@example.com"), std::nullopt, std::nullopt,
                                                 QStringLiteral("accepted"), std::nullopt, std::nullopt,
                                                 std::nullopt, true)});
            context.insert(event);
            // Holds at most 5,000 unsaved inserts in the context; the save after the loop writes
            // any remainder.
            if (i % 5000 == 4999) context.save();
        }
        context.save();
    }
    QString path() const { return dir.filePath("default.store"); }
};

}  // namespace orvu::bench

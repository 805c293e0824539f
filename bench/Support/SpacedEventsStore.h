#pragma once

// A store in a temp dir with the calendars "work" and "home" of one account
// and a run of half-hour events, "Meeting N" in "Room N % 40", one every
// `spacingSeconds` from `base`, alternating between the two calendars.

#include <QtCore/QTemporaryDir>
#include <functional>
#include <memory>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"

namespace orvu::bench {

struct SpacedEventsStore {
    QTemporaryDir dir;
    QString path;
    std::shared_ptr<ModelContainer> container;
    Date now;  // set by the caller

    // `adjust` may change each event (with its index) before it is stored.
    SpacedEventsStore(const QString& fileName, int events, double spacingSeconds, Date base,
                      const QString& account, const std::function<void(Event&, int)>& adjust = {}) {
        path = dir.filePath(fileName);
        container = ModelContainer::open(StoreConfiguration::file(path), OrvuSchemaV8::schema(),
                                         OrvuMigrationPlan::plan());
        auto context = container->makeContext();
        for (const char* id : {"work", "home"})
            context->insert(std::make_shared<Calendar>(Calendar::compoundID(QString::fromLatin1(id), account),
                                                       QString::fromLatin1(id), QString::fromLatin1(id),
                                                       QStringLiteral("#3366cc"), true, false,
                                                       QStringLiteral("owner"), 0, account));
        for (int i = 0; i < events; ++i) {
            Event::Init init;
            init.id = QStringLiteral("event-%1").arg(i);
            init.calendarID = i % 2 ? QStringLiteral("work") : QStringLiteral("home");
            init.title = QStringLiteral("Meeting %1").arg(i);
            init.startDate = base.addingSeconds(spacingSeconds * i);
            init.endDate = init.startDate.addingSeconds(1800);
            init.lastModified = init.startDate;
            init.eventType = QStringLiteral("default");
            init.location = QStringLiteral("Room %1").arg(i % 40);
            auto event = std::make_shared<Event>(init);
            if (adjust) adjust(*event, i);
            context->insert(event);
        }
        context->save();
    }
};

}  // namespace orvu::bench

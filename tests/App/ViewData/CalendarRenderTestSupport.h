#pragma once

#include <QtCore/QTemporaryDir>
#include <memory>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "orvu_Calendar/ViewData/CalendarRenderData.h"
#include "orvu_Calendar/ViewData/CalendarRenderEvent.h"

namespace orvu::test {

// In-memory standard preferences for the life of the object.
class InMemoryStandardDefaults {
public:
    InMemoryStandardDefaults() { UserDefaults::setStandardForTesting(UserDefaults::inMemory()); }
    ~InMemoryStandardDefaults() { UserDefaults::setStandardForTesting(nullptr); }
    InMemoryStandardDefaults(const InMemoryStandardDefaults&) = delete;
    InMemoryStandardDefaults& operator=(const InMemoryStandardDefaults&) = delete;
};

// A store file in a fresh temporary folder, and in-memory standard
// preferences (aliases, zone overrides) for the life of the fixture.
class RenderStore {
    InMemoryStandardDefaults m_defaults;  // declared first: outlives the container
    QTemporaryDir m_dir;

public:
    std::shared_ptr<ModelContainer> container =
        ModelContainer::open(StoreConfiguration::file(m_dir.filePath(QStringLiteral("render.store"))),
                             OrvuSchemaV8::schema(), OrvuMigrationPlan::plan());
    QString path() const { return m_dir.filePath(QStringLiteral("render.store")); }
};

inline Date at(const char* iso) {
    return *Date::fromIso8601(QString::fromLatin1(iso));
}

// Warsaw days, so that midnight and day keys are local ones.
inline GregorianCalendar warsawCalendar() {
    return GregorianCalendar(*TimeZone::named(QStringLiteral("Europe/Warsaw")), QStringLiteral("en_GB"));
}

inline Event::Init eventInit(const QString& id, const QString& calendarID, const QString& title, Date start,
                             Date end) {
    Event::Init init;
    init.id = id;
    init.googleEventID = id;
    init.calendarID = calendarID;
    init.title = title;
    init.startDate = start;
    init.endDate = end;
    init.lastModified = start;
    init.eventType = QStringLiteral("default");
    return init;
}

// A snapshot made without a store, for the builder's rules.
inline CalendarRenderEvent renderEvent(const QString& id, const QString& calendarID, const QString& title,
                                       Date start, Date end) {
    CalendarRenderEvent event;
    event.id = id;
    event.googleEventID = id;
    event.calendarID = calendarID;
    event.title = title;
    event.displayTitle = title;
    event.startDate = start;
    event.endDate = end;
    event.calendarSpanEndDate = end;
    event.lastModified = start;
    event.editAccess.calendarID = calendarID;
    return event;
}

// The render model of stored `events` over [from, to), as the reader builds
// it: snapshots of every event, the visible ones of `calendars` shown.
inline std::shared_ptr<const CalendarRenderData> renderDataOf(
    const std::vector<std::shared_ptr<Event>>& events,
    const std::vector<std::shared_ptr<Calendar>>& calendars, Date from, Date to,
    const GregorianCalendar& calendar, const QStringList& accounts = {}) {
    std::vector<CalendarRenderEvent> snapshots;
    for (const auto& event : events)
        if (event) snapshots.emplace_back(*event);
    CalendarRenderData::BuildOptions options;
    options.window = {from, to};
    for (const auto& each : calendars)
        if (each && each->isVisible()) options.visibleCalendarIDs << each->id() << each->googleID();
    options.timeMode = TimeDisplayMode::twentyFourHour;
    options.accounts = accounts;
    options.calendar = calendar;
    return std::make_shared<const CalendarRenderData>(
        CalendarRenderData::build(std::move(snapshots), options));
}

}  // namespace orvu::test

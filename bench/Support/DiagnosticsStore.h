// A store for the sync diagnostics benchmarks: one account with `calendars`
// calendars of `eventsPerCalendar` events each (a twentieth all-day, a third
// with the account invited: pending or declined), every calendar with a
// sync checkpoint. The same store for the rows read on their own and for the
// sheet that shows them.
#pragma once

#include <QtCore/QString>
#include <memory>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/CalendarSyncCheckpoint.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"

namespace orvu::bench {

inline void seedDiagnosticsStore(const std::shared_ptr<ModelContainer>& container, const QString& account,
                                 Date now, int calendars, int eventsPerCalendar) {
    constexpr double kDay = 86400.0;  // offsets of stored instants, not calendar days
    ModelContext context(container);
    const QString attendees = QStringLiteral(
        R"([{"email":"ada@example.com","responseStatus":"%1"},{"email":"bob@example.com","responseStatus":"accepted"}])");
    for (int c = 0; c < calendars; ++c) {
        const QString googleID = QStringLiteral("cal-%1@group").arg(c);
        context.insert(std::make_shared<Calendar>(Calendar::compoundID(googleID, account), googleID,
                                                  QStringLiteral("Calendar %1").arg(c), "#123456", true,
                                                  false, "owner", c, account));
        context.insert(std::make_shared<CalendarSyncCheckpoint>(
            googleID, account, QString("token"), now.addingSeconds(-30 * kDay), now.addingSeconds(60 * kDay),
            std::nullopt, now, 1));
        for (int i = 0; i < eventsPerCalendar; ++i) {
            Event::Init init;
            init.id = googleID + QStringLiteral("__e%1").arg(i);
            init.calendarID = googleID;
            init.title = QStringLiteral("Event %1").arg(i);
            init.startDate = now.addingSeconds(kDay * ((i % 365) - 180) + 3600.0 * (i % 9));
            init.endDate = init.startDate.addingSeconds(1800);
            init.isAllDay = i % 20 == 0;
            auto event = std::make_shared<Event>(init);
            if (i % 3 == 0)
                event->setAttendeesJSON(
                    attendees.arg(i % 9 == 0 ? QStringLiteral("needsAction") : QStringLiteral("declined")));
            context.insert(event);
        }
        context.save();
    }
}

}  // namespace orvu::bench

#include "OrvuSync/SeriesExceptions.h"

#include <cmath>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/GoogleWire/GoogleEvent.h"
#include "OrvuGoogleAPI/GoogleCalendarService.h"
#include "OrvuSync/GoogleEventDateReaders.h"

namespace orvu {

namespace {

bool differs(const std::optional<QString>& a, const std::optional<QString>& b) {
    return a.value_or(QString()).trimmed() != b.value_or(QString()).trimmed();
}

}  // namespace

QSet<QString> seriesExceptionIDs(const QList<GoogleEvent>& instances, const Event& master, Date from,
                                 const GoogleEventDateReaders& readers, Date now) {
    QSet<QString> ids;
    const double masterDuration = master.endDate().secondsSince(master.startDate());
    for (const GoogleEvent& instance : instances) {
        if (instance.status == QLatin1String("cancelled")) continue;
        if (instance.id == master.googleEventID() || !instance.start) continue;
        const Date start = parseGoogleEventDate(*instance.start, readers, now);
        const Date place = instance.originalStartTime
                               ? parseGoogleEventDate(*instance.originalStartTime, readers, now)
                               : start;
        if (place < from) continue;
        bool customised = instance.resolvedTitle() != master.title() ||
                          differs(instance.description, master.eventDescription()) ||
                          differs(instance.location, master.location()) ||
                          differs(instance.colorId, master.colorID()) ||
                          std::abs(start.secondsSince(place)) > 1.0;
        if (!customised && instance.end) {
            const double duration = parseGoogleEventDate(*instance.end, readers, now).secondsSince(start);
            customised = std::abs(duration - masterDuration) > 1.0;
        }
        if (customised) ids.insert(instance.id);
    }
    return ids;
}

QCoro::Task<bool> deleteAllOnGoogle(std::shared_ptr<GoogleCalendarService> service, QStringList eventIDs,
                                    QString calendarID, QString sendUpdates, Lifetime::Watch alive) {
    for (const QString& eventID : eventIDs) {
        // The client takes Google's 404 and 410 for a deletion as done.
        bool deleted = true;
        try {
            auto remove = service->deleteEvent(eventID, calendarID, sendUpdates);
            co_await std::move(remove);
        } catch (...) {
            deleted = false;
        }
        if (!deleted || !alive) co_return false;
    }
    co_return true;
}

}  // namespace orvu

#include "orvu_Calendar/MainWindow/LocalRepeatRefusal.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QVariantMap>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Event/LocalSeriesOccurrences.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"

namespace orvu {

bool LocalRepeatRefusal::refuse(const QString& eventID, ModelContext* context, NotificationCenter* center) {
    const std::optional<QString> seriesID = LocalSeriesOccurrences::masterID(eventID);
    if (!seriesID) return false;
    QString title;
    if (context) {
        try {
            if (const auto series =
                    context->fetchFirst<Event>(Predicate::field(QStringLiteral("id")) == *seriesID))
                title = series->title();
        } catch (const std::exception&) {
            // The words do without the title.
        }
    }
    tell(title, center);
    return true;
}

void LocalRepeatRefusal::tell(const QString& seriesTitle, NotificationCenter* center) {
    NotificationCenter& target = center ? *center : NotificationCenter::defaultCenter();
    target.post(QString::fromLatin1(CalendarRepository::kEventActionFailed),
                QVariantMap{{QStringLiteral("title"), seriesTitle},
                            {QStringLiteral("message"), message(seriesTitle)}});
}

QString LocalRepeatRefusal::message(const QString& seriesTitle) {
    return QCoreApplication::translate("LocalRepeatRefusal",
                                       "This repeat of \u201c%1\u201d can be changed on its own once your "
                                       "calendar has synced. To change every repeat, open the series' first "
                                       "event.")
        .arg(seriesTitle);
}

}  // namespace orvu

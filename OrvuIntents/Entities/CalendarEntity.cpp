#include "OrvuIntents/Entities/CalendarEntity.h"

#include <QtCore/QSet>

#include "OrvuCore/WidgetContract/WidgetCalendar.h"
#include "OrvuIntents/Loaders/WidgetCalendarsLoader.h"
#include "OrvuIntents/Snippets/IntentDialog.h"

namespace orvu {

namespace {

std::vector<WidgetCalendar> loadCalendars(const QString& directory) {
    return directory.isEmpty() ? WidgetCalendarsLoader::load() : WidgetCalendarsLoader::load(directory);
}

}  // namespace

CalendarEntity CalendarEntity::from(const WidgetCalendar& calendar) {
    return {calendar.googleID, calendar.name, calendar.colorHex, calendar.accountEmail};
}

QString CalendarEntity::typeDisplayText() {
    return intentText(QT_TRANSLATE_NOOP("OrvuIntents", "Calendar"));
}

nlohmann::json CalendarEntity::toJson() const {
    return {{"id", id.toStdString()},
            {"name", name.toStdString()},
            {"colorHex", colorHex.toStdString()},
            {"accountEmail", accountEmail.toStdString()}};
}

std::vector<CalendarEntity> CalendarEntityQuery::entities(const QStringList& ids) const {
    const QSet<QString> wanted(ids.begin(), ids.end());
    if (wanted.isEmpty()) return {};
    std::vector<CalendarEntity> result;
    for (const WidgetCalendar& calendar : loadCalendars(m_directory))
        if (wanted.contains(calendar.googleID)) result.push_back(CalendarEntity::from(calendar));
    return result;
}

std::vector<CalendarEntity> CalendarEntityQuery::suggestedEntities() const {
    std::vector<CalendarEntity> result;
    for (const WidgetCalendar& calendar : loadCalendars(m_directory))
        result.push_back(CalendarEntity::from(calendar));
    if (result.empty())
        result.push_back({CalendarEntity::kPrimaryPlaceholderID,
                          intentText(QT_TRANSLATE_NOOP("OrvuIntents", "Primary")), QString(), QString()});
    return result;
}

}  // namespace orvu

#include "OrvuIntents/Entities/EventEntity.h"

#include <QtCore/QSet>
#include <algorithm>
#include <mutex>

#include "OrvuCore/WidgetContract/WidgetEvent.h"
#include "OrvuFoundation/Text/TextTransforms.h"
#include "OrvuFoundation/Time/DateFormat.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuIntents/Loaders/WidgetEventsLoader.h"
#include "OrvuIntents/Snippets/IntentDialog.h"

namespace orvu {

namespace {

std::vector<WidgetEvent> loadEvents(const QString& directory) {
    return directory.isEmpty() ? WidgetEventsLoader::load() : WidgetEventsLoader::load(directory);
}

DateFormat startFormat(bool isAllDay, const QString& locale, const TimeZone& zone) {
    return DateFormat::fromStyles(DateFormat::Style::Medium,
                                  isAllDay ? DateFormat::Style::None : DateFormat::Style::Short, locale,
                                  zone);
}

QString joinSubtitle(const QString& start, const QString& calendarName) {
    return start + QStringLiteral(" \u00B7 ") + calendarName;
}

// The two subtitle formats of the user's locale and zone, made once and made
// again only when either changes.
QString formatStart(bool isAllDay, Date start) {
    struct Formats {
        QString locale;
        QString zone;
        std::optional<DateFormat> allDay;
        std::optional<DateFormat> timed;
    };
    static std::mutex lock;
    static Formats formats;
    const QString locale = currentLocaleIdentifier();
    const TimeZone zone = TimeZone::current();
    std::optional<DateFormat> format;
    {
        const std::lock_guard guard(lock);
        if (!formats.allDay || formats.locale != locale || formats.zone != zone.identifier()) {
            formats = {locale, zone.identifier(), startFormat(true, locale, zone),
                       startFormat(false, locale, zone)};
        }
        format = isAllDay ? formats.allDay : formats.timed;
    }
    return format->format(start);
}

// Stable by start, the first `limit`.
std::vector<EventEntity> earliest(std::vector<const WidgetEvent*> events, int limit) {
    std::stable_sort(events.begin(), events.end(),
                     [](const WidgetEvent* a, const WidgetEvent* b) { return a->startDate < b->startDate; });
    if (events.size() > std::size_t(limit)) events.resize(std::size_t(limit));
    std::vector<EventEntity> result;
    result.reserve(events.size());
    for (const WidgetEvent* event : events) result.push_back(EventEntity::from(*event));
    return result;
}

}  // namespace

EventEntity EventEntity::from(const WidgetEvent& event) {
    return {event.id,           event.title,      event.startDate,    event.endDate, event.isAllDay,
            event.calendarName, event.calendarID, event.accountEmail, event.location};
}

QString EventEntity::typeDisplayText() {
    return intentText(QT_TRANSLATE_NOOP("OrvuIntents", "Event"));
}

QString EventEntity::displaySubtitle() const {
    return joinSubtitle(formatStart(isAllDay, startDate), calendarName);
}

QString EventEntity::formatSubtitle(bool isAllDay, Date startDate, const QString& calendarName,
                                    const QString& locale) {
    return joinSubtitle(startFormat(isAllDay, locale, TimeZone::current()).format(startDate), calendarName);
}

nlohmann::json EventEntity::toJson() const {
    nlohmann::json object = {{"id", id.toStdString()},
                             {"title", title.toStdString()},
                             {"startDate", startDate.iso8601().toStdString()},
                             {"endDate", endDate.iso8601().toStdString()},
                             {"isAllDay", isAllDay},
                             {"calendarName", calendarName.toStdString()},
                             {"calendarID", calendarID.toStdString()},
                             {"accountEmail", accountEmail.toStdString()},
                             {"subtitle", displaySubtitle().toStdString()}};
    if (location) object["location"] = location->toStdString();
    return object;
}

std::vector<EventEntity> EventEntityQuery::entities(const QStringList& ids) const {
    const QSet<QString> wanted(ids.begin(), ids.end());
    if (wanted.isEmpty()) return {};
    std::vector<EventEntity> result;
    for (const WidgetEvent& event : loadEvents(m_directory))
        if (wanted.contains(event.id)) result.push_back(EventEntity::from(event));
    return result;
}

std::vector<EventEntity> EventEntityQuery::entities(const QString& matching) const {
    const QString needle = text::lowercased(matching);
    if (needle.isEmpty()) return {};
    const std::vector<WidgetEvent> events = loadEvents(m_directory);
    std::vector<const WidgetEvent*> kept;
    for (const WidgetEvent& event : events)
        if (text::containsCanonically(text::lowercased(event.title), needle) ||
            text::containsCanonically(text::lowercased(event.location.value_or(QString())), needle))
            kept.push_back(&event);
    return earliest(std::move(kept), kMatchLimit);
}

std::vector<EventEntity> EventEntityQuery::suggestedEntities(Date now) const {
    const std::vector<WidgetEvent> events = loadEvents(m_directory);
    std::vector<const WidgetEvent*> kept;
    for (const WidgetEvent& event : events)
        if (event.endDate > now) kept.push_back(&event);
    return earliest(std::move(kept), kSuggestionLimit);
}

}  // namespace orvu

#include "OrvuGoogleAPI/GoogleEventBodyRules.h"

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/AppError.h"

namespace orvu::event_body {

namespace {

constexpr const char* kPosixLocale = "en_US_POSIX";

QString twoDigits(int value) {
    return QString::number(value).rightJustified(2, u'0');
}

}  // namespace

QString dateTimeText(Date instant) {
    return instant.iso8601(false);
}

QString dateText(Date instant, const GregorianCalendar& calendar) {
    const DateComponents parts = calendar.components(
        CalendarComponent::Year | CalendarComponent::Month | CalendarComponent::Day, instant);
    const int year = parts.year.value_or(1970);
    const QString yearText = year < 0 ? u'-' + QString::number(-year).rightJustified(4, u'0')
                                      : QString::number(year).rightJustified(4, u'0');
    return yearText + u'-' + twoDigits(parts.month.value_or(1)) + u'-' + twoDigits(parts.day.value_or(1));
}

GregorianCalendar calendarForZone(const std::optional<QString>& zoneName) {
    std::optional<TimeZone> zone;
    if (zoneName && !zoneName->isEmpty()) zone = TimeZone::named(*zoneName);
    return GregorianCalendar(zone.value_or(TimeZone::current()), QString::fromLatin1(kPosixLocale));
}

bool isNonEmpty(const std::optional<QString>& text) {
    return text && !text->isEmpty();
}

QString trimmed(const std::optional<QString>& text) {
    return text ? text->trimmed() : QString();
}

bool namesKnownZone(const std::optional<QString>& zoneName) {
    const QString name = trimmed(zoneName);
    return !name.isEmpty() && TimeZone::named(name).has_value();
}

bool hasRecurrenceLines(const Event& event) {
    const auto lines = event.recurrenceLinesForSync();
    return lines && !lines->isEmpty();
}

bool isSeriesInstance(const Event& event) {
    return isNonEmpty(event.recurringEventID());
}

std::optional<json::Value> recurrenceBlock(const Event& event, GoogleEventBodyMode mode,
                                           const RecurrenceRules& rules) {
    const bool needsStoredLines = (mode == GoogleEventBodyMode::patch && rules.needsStoredLinesInPatch) ||
                                  (mode == GoogleEventBodyMode::update && rules.needsStoredLinesInUpdate);
    if (needsStoredLines && !event.recurrenceLinesJSON()) return std::nullopt;
    if (isSeriesInstance(event)) return std::nullopt;
    const auto lines = event.recurrenceLinesForSync();
    if (!lines) return std::nullopt;

    json::Value entries = json::Value::array();
    for (const QString& line : *lines) {
        const QString bare = line.trimmed();
        if (bare.toUpper().startsWith(QLatin1String("FREQ=")))
            entries.push_back(json::fromString(QStringLiteral("RRULE:") + bare));
        else
            entries.push_back(json::fromString(line));
    }
    const bool sendsEmpty = (mode == GoogleEventBodyMode::patch && rules.sendsEmptyInPatch) ||
                            (mode == GoogleEventBodyMode::update && rules.sendsEmptyInUpdate);
    if (entries.empty() && !sendsEmpty) return std::nullopt;
    return entries;
}

json::Value remindersBlock(const Event& event) {
    json::Value reminders = json::Value::object();
    const auto minutes = event.reminderMinutes();
    if (!minutes) {
        reminders["useDefault"] = true;
        return reminders;
    }
    reminders["useDefault"] = false;
    if (minutes->isEmpty()) return reminders;
    json::Value overrides = json::Value::array();
    for (const int value : *minutes) {
        json::Value entry = json::Value::object();
        entry["method"] = "popup";
        entry["minutes"] = value;
        overrides.push_back(std::move(entry));
    }
    reminders["overrides"] = std::move(overrides);
    return reminders;
}

void refuse(const QString& message) {
    throw AppError::api(0, message);
}

QByteArray serialize(const json::Value& body) {
    return json::encode(body);
}

}  // namespace orvu::event_body

#include "OrvuCore/Preferences/GoogleCalendarSettings.h"

#include <QtCore/QRegularExpression>

namespace orvu {

namespace {

std::optional<QString> valueOf(const std::map<QString, QString>& raw, const char* id) {
    const auto found = raw.find(QString::fromLatin1(id));
    if (found == raw.end())
        return std::nullopt;
    return found->second;
}

std::optional<bool> flag(const std::map<QString, QString>& raw, const char* id) {
    const auto text = valueOf(raw, id);
    if (!text)
        return std::nullopt;
    return *text == QLatin1String("true");
}

std::optional<qint64> integer(const std::map<QString, QString>& raw, const char* id) {
    const auto text = valueOf(raw, id);
    if (!text)
        return std::nullopt;
    static const QRegularExpression pattern(QStringLiteral("\\A[+-]?[0-9]+\\z"));
    if (!pattern.match(*text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 value = text->toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

}  // namespace

GoogleCalendarSettings::GoogleCalendarSettings(const std::map<QString, QString>& raw)
    : weekStart(integer(raw, "weekStart")),
      format24HourTime(flag(raw, "format24HourTime")),
      defaultEventLength(integer(raw, "defaultEventLength")),
      showDeclinedEvents(flag(raw, "showDeclinedEvents")),
      hideWeekends(flag(raw, "hideWeekends")),
      hideInvitations(flag(raw, "hideInvitations")),
      autoAddHangouts(flag(raw, "autoAddHangouts")),
      remindOnRespondedEventsOnly(flag(raw, "remindOnRespondedEventsOnly")) {
    const auto zone = valueOf(raw, "timezone");
    if (zone && !zone->isEmpty())
        timezone = zone;
}

}  // namespace orvu

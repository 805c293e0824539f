#include "OrvuCore/Preferences/GoogleCalendarSettingsSeed.h"

#include <cstdlib>

namespace orvu {

qint64 GoogleCalendarSettingsSeed::nearestDuration(qint64 minutes) {
    static constexpr qint64 kCandidates[] = {15, 25, 30, 45, 50, 60, 90};
    qint64 best = kCandidates[0];
    // Distances as unsigned so that extreme lengths cannot overflow.
    const auto distance = [minutes](qint64 candidate) {
        return minutes >= candidate ? static_cast<quint64>(minutes) - static_cast<quint64>(candidate)
                                    : static_cast<quint64>(candidate) - static_cast<quint64>(minutes);
    };
    for (qint64 candidate : kCandidates) {
        if (distance(candidate) <= distance(best))
            best = candidate;
    }
    return best;
}

std::map<QString, QVariant> GoogleCalendarSettingsSeed::defaults(const GoogleCalendarSettings& settings) {
    std::map<QString, QVariant> values;
    if (settings.weekStart == 0)
        values[QStringLiteral("weekStartDay")] = qint64(1);
    else if (settings.weekStart == 1)
        values[QStringLiteral("weekStartDay")] = qint64(2);
    if (settings.format24HourTime)
        values[QStringLiteral("timeFormat")] = *settings.format24HourTime ? QStringLiteral("24h") : QStringLiteral("12h");
    if (settings.defaultEventLength)
        values[QStringLiteral("defaultEventDurationMinutes")] = nearestDuration(*settings.defaultEventLength);
    if (settings.showDeclinedEvents)
        values[QStringLiteral("showDeclinedEvents")] = *settings.showDeclinedEvents;
    if (settings.hideWeekends)
        values[QStringLiteral("weekViewDays")] = qint64(*settings.hideWeekends ? 5 : 7);
    if (settings.hideInvitations)
        values[QString::fromLatin1(GoogleAlignedPreference::showPendingInvitations)] = !*settings.hideInvitations;
    if (settings.autoAddHangouts)
        values[QString::fromLatin1(GoogleAlignedPreference::addMeetToNewEvents)] = *settings.autoAddHangouts;
    if (settings.remindOnRespondedEventsOnly)
        values[QString::fromLatin1(GoogleAlignedPreference::remindOnlyRespondedEvents)] =
            *settings.remindOnRespondedEventsOnly;
    return values;
}

void GoogleCalendarSettingsSeed::apply(const GoogleCalendarSettings& settings, const QString& account,
                                       UserDefaults& target, bool overwritesExisting) {
    for (const auto& [key, value] : defaults(settings)) {
        if (!overwritesExisting && target.object(key).isValid())
            continue;
        target.set(key, value);
    }
    target.set(QString::fromLatin1(GoogleAlignedPreference::sourceTimezone), settings.timezone.value_or(QString()));
    target.set(QString::fromLatin1(GoogleAlignedPreference::seededFromAccount), account);
}

}  // namespace orvu

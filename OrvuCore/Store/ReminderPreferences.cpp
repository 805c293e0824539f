/*
 * Keeps the default reminder list in the preferences and turns lead times into labels. Reading
 * tries the current list key, then the older single-value key, then a built-in default; writing
 * touches the current key alone, so after the first write the older value is no longer consulted
 * as long as that list stays readable. The current list passes through the same tidying on its way
 * in and out, so a value edited elsewhere is still brought into shape.
 */
#include "OrvuCore/Store/ReminderPreferences.h"

#include <algorithm>

#include "OrvuCore/Store/OrvuCoreResources.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"

namespace orvu {

// For example, {10, 1440, 10, -5} becomes {1440, 10}: the second 10 is a duplicate and -5 is out
// of range.
QList<qint64> ReminderPreferences::normalized(const QList<qint64>& minutes) {
    QList<qint64> result;
    for (qint64 value : minutes)
        if (value >= 0 && value <= kMaximumMinutesBeforeEvent && !result.contains(value))
            result.append(value);
    // Sorting comes before the cut, so the longest lead times survive: {0, 1, 5, 10, 15, 30} loses
    // the 0.
    std::sort(result.begin(), result.end(), std::greater<>());
    if (result.size() > kMaximumReminderCount) result.resize(kMaximumReminderCount);
    return result;
}

QList<qint64> ReminderPreferences::alertMinuteOptions(qint64 including) {
    QList<qint64> options(kPresetMinutes.begin(), kPresetMinutes.end());
    // The extra value is not range-checked, so a picker can still show an unusual lead time that
    // is already set.
    if (!options.contains(including)) options.append(including);
    std::sort(options.begin(), options.end(), std::greater<>());
    return options;
}

QList<qint64> ReminderPreferences::defaultTimedAlertMinutes(const UserDefaults& defaults) {
    // A stored empty list is a valid answer meaning no reminders; it does not fall through to the
    // older key.
    if (const std::optional<QVariantList> stored = defaults.array(QLatin1String(kTimedEventMinutesKey))) {
        QList<qint64> minutes;
        bool allIntegers = true;
        for (const QVariant& element : *stored) {
            // The type is checked because toLongLong() would also convert texts and fractions. One
            // element of another type rejects the whole list, and reading goes on with the older
            // key.
            const int type = element.typeId();
            if (type != QMetaType::LongLong && type != QMetaType::Int) {
                allIntegers = false;
                break;
            }
            minutes.append(element.toLongLong());
        }
        if (allIntegers) return normalized(minutes);
    }
    // Presence is tested apart from the number, so that a missing key gives the 5-minute default
    // while a stored 0 gives no reminders.
    if (!defaults.object(QLatin1String(kLegacyTimedEventMinutesKey)).isValid()) return {5};
    const qint64 legacy = defaults.integerValue(QLatin1String(kLegacyTimedEventMinutesKey));
    if (legacy < 1) return {};
    return {legacy};
}

void ReminderPreferences::storeDefaultTimedAlertMinutes(const QList<qint64>& minutes,
                                                        UserDefaults& defaults) {
    QVariantList stored;
    for (qint64 value : normalized(minutes)) stored.append(QVariant::fromValue(value));
    defaults.set(QLatin1String(kTimedEventMinutesKey), stored);
}

QList<qint64> ReminderPreferences::resolvedCalendarDefaultMinutes(std::optional<qint64> calendarMinutes,
                                                                  const UserDefaults& defaults) {
    // A calendar value of 0 counts as not set here, not as "at the start".
    if (calendarMinutes && *calendarMinutes >= 1) return {*calendarMinutes};
    return defaultTimedAlertMinutes(defaults);
}

ReminderPreferences::LabelKey ReminderPreferences::labelKey(qint64 m) {
    switch (m) {
        case 0:
            return {QString::fromUtf8(QT_TRANSLATE_NOOP("OrvuCore", "At time of event")), std::nullopt};
        case 1:
            return {QString::fromUtf8(QT_TRANSLATE_NOOP("OrvuCore", "1 minute before")), std::nullopt};
        case 60:
            return {QString::fromUtf8(QT_TRANSLATE_NOOP("OrvuCore", "1 hour before")), std::nullopt};
        case 120:
            return {QString::fromUtf8(QT_TRANSLATE_NOOP("OrvuCore", "2 hours before")), std::nullopt};
        case 1440:
            return {QString::fromUtf8(QT_TRANSLATE_NOOP("OrvuCore", "1 day before")), std::nullopt};
        case 2880:
            return {QString::fromUtf8(QT_TRANSLATE_NOOP("OrvuCore", "2 days before")), std::nullopt};
        default:
            break;
    }
    if (m < 60) return {QString::fromUtf8(QT_TRANSLATE_N_NOOP("OrvuCore", "%n minutes before")), m};
    // Days are tested before hours because every multiple of 1440 is also a multiple of 60. So
    // 4320 gives 3 days, 180 gives 3 hours, and 90 divides by neither and stays 90 minutes.
    if (m % 1440 == 0)
        return {QString::fromUtf8(QT_TRANSLATE_N_NOOP("OrvuCore", "%n days before")), m / 1440};
    if (m % 60 == 0) return {QString::fromUtf8(QT_TRANSLATE_N_NOOP("OrvuCore", "%n hours before")), m / 60};
    return {QString::fromUtf8(QT_TRANSLATE_N_NOOP("OrvuCore", "%n minutes before")), m};
}

QString ReminderPreferences::label(qint64 minutes) {
    const LabelKey key = labelKey(minutes);
    return key.number ? OrvuCoreResources::count(key.key, *key.number) : OrvuCoreResources::text(key.key);
}

}  // namespace orvu

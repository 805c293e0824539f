/*
 * Turns a unit of time into its stored text, its localised title and its size in minutes, so that
 * a typed count becomes a lead time in minutes. Reading a stored text walks the case list and
 * compares with what each case writes, so the two directions cannot drift apart. A converted count
 * must also pass the upper limit that ReminderPreferences sets.
 */
#include "OrvuCore/Store/ReminderIntervalUnit.h"

#include "OrvuCore/Store/OrvuCoreResources.h"
#include "OrvuCore/Store/ReminderPreferences.h"

namespace orvu {

const std::array<ReminderIntervalUnit, 3>& ReminderIntervalUnit::allCases() {
    static const std::array<ReminderIntervalUnit, 3> cases = {minutes, hours, days};
    return cases;
}

// The match is exact and case-sensitive: "hours" is found, "Hours" gives nothing.
std::optional<ReminderIntervalUnit> ReminderIntervalUnit::fromRawValue(const QString& rawValue) {
    for (const ReminderIntervalUnit& unit : allCases())
        if (unit.rawValue() == rawValue) return unit;
    return std::nullopt;
}

QString ReminderIntervalUnit::rawValue() const {
    switch (m_case) {
        case minutes:
            return QStringLiteral("minutes");
        case hours:
            return QStringLiteral("hours");
        case days:
            return QStringLiteral("days");
    }
    return QStringLiteral("minutes");
}

// The macro only marks the English text for translation; the lookup happens in title().
QString ReminderIntervalUnit::titleKey() const {
    switch (m_case) {
        case minutes:
            return QString::fromUtf8(QT_TRANSLATE_NOOP("OrvuCore", "Minutes"));
        case hours:
            return QString::fromUtf8(QT_TRANSLATE_NOOP("OrvuCore", "Hours"));
        case days:
            return QString::fromUtf8(QT_TRANSLATE_NOOP("OrvuCore", "Days"));
    }
    return QString::fromUtf8(QT_TRANSLATE_NOOP("OrvuCore", "Minutes"));
}

QString ReminderIntervalUnit::title() const {
    return OrvuCoreResources::text(titleKey());
}

qint64 ReminderIntervalUnit::multiplier() const {
    switch (m_case) {
        case minutes:
            return 1;
        case hours:
            return 60;
        case days:
            return 1440;
    }
    return 1;
}

std::optional<qint64> ReminderIntervalUnit::minutesFor(qint64 count) const {
    qint64 product = 0;
    // Overflow is ruled out first, since a wrapped product could land inside the accepted range.
    // With days, 28 gives 40320 and passes, while 29 gives 41760 and is refused.
    if (__builtin_mul_overflow(count, multiplier(), &product)) return std::nullopt;
    if (product < 0 || product > ReminderPreferences::kMaximumMinutesBeforeEvent) return std::nullopt;
    return product;
}

}  // namespace orvu

// The free slots inside working hours and the plain availability text, made
// from the results of the free/busy queries. Pure: no request, no state.

#include <QtCore/QStringList>
#include <algorithm>

#include "OrvuCore/Preferences/TimeFormat.h"
#include "OrvuFoundation/Text/Localization.h"
#include "OrvuFoundation/Time/DateFormat.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZoneLabel.h"
#include "OrvuGoogleAPI/FreeBusyService.h"

namespace orvu {

namespace {

constexpr int kSunday = 1;
constexpr int kSaturday = 7;

}  // namespace

std::vector<FreeBusyService::TimeSlot> FreeBusyService::freeSlots(const AvailabilityResult& result,
                                                                  int workingHoursStart, int workingHoursEnd,
                                                                  Date notBefore) const {
    const GregorianCalendar calendar = GregorianCalendar::current();
    std::vector<TimeSlot> free;
    std::optional<Date> day = calendar.startOfDay(result.queryStart);
    for (; day && *day < result.queryEnd; day = calendar.adding(CalendarComponent::Day, 1, *day)) {
        const int weekday = calendar.component(CalendarComponent::Weekday, *day);
        if (weekday == kSunday || weekday == kSaturday) continue;
        const auto windowStart = calendar.dateBySettingHour(workingHoursStart, 0, 0, *day);
        // An end hour of 24 is the midnight that ends the day.
        const auto windowEnd = workingHoursEnd == 24
                                   ? calendar.adding(CalendarComponent::Day, 1, *day)
                                   : calendar.dateBySettingHour(workingHoursEnd, 0, 0, *day);
        if (!windowStart || !windowEnd) continue;
        const Date effectiveStart = std::max(*windowStart, notBefore);

        std::vector<const TimeSlot*> relevant;
        for (const TimeSlot& busy : result.busySlots)
            if (busy.end > effectiveStart && busy.start < *windowEnd) relevant.push_back(&busy);
        std::stable_sort(relevant.begin(), relevant.end(),
                         [](const TimeSlot* a, const TimeSlot* b) { return a->start < b->start; });

        Date cursor = effectiveStart;
        for (const TimeSlot* busy : relevant) {
            const Date gapEnd = std::max(busy->start, effectiveStart);
            if (cursor < gapEnd) free.emplace_back(cursor, gapEnd);
            cursor = std::max(cursor, std::min(busy->end, *windowEnd));
        }
        if (cursor < *windowEnd) free.emplace_back(cursor, *windowEnd);
    }
    return free;
}

QString FreeBusyService::formatAsText(const std::vector<TimeSlot>& slots, const TimeZone& timeZone,
                                      TimeDisplayMode timeMode) const {
    if (slots.empty()) return QString();
    const QString locale = currentLocaleIdentifier();
    const DateFormat time = DateFormat::fromTemplate(TimeFormat::templateFields(timeMode), locale, timeZone);
    const DateFormat dayHeading = DateFormat::fromTemplate(QStringLiteral("EEEEdMMM"), locale, timeZone);
    const GregorianCalendar calendar = GregorianCalendar::current();

    QStringList lines;
    std::optional<Date> currentDay;
    for (const TimeSlot& slot : slots) {
        const Date day = calendar.startOfDay(slot.start);
        if (day != currentDay) {
            if (currentDay) lines.append(QString());
            lines.append(dayHeading.format(slot.start));
            currentDay = day;
        }
        lines.append(QStringLiteral("  ") + time.format(slot.start) + QStringLiteral(" \u2013 ") +
                     time.format(slot.end));
    }

    const QString zoneLabel = TimeZoneLabel::shortName(timeZone, slots.front().start, locale);
    const QString header = localized("OrvuGoogleAPI", QStringLiteral("My availability (%1):")).arg(zoneLabel);
    lines.prepend(QString());
    lines.prepend(header);
    return lines.join(u'\n');
}

}  // namespace orvu

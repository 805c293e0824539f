/*
 * Words times, days and durations for the intents. The clock mode comes from the exported
 * appearance, while zone and locale come from the calendar member, so replacing that calendar
 * changes the texts without reloading anything.
 */
#include "OrvuIntents/Snippets/SnippetFormat.h"

#include <cmath>
#include <vector>

#include "OrvuCore/Preferences/TimeFormat.h"
#include "OrvuCore/WidgetContract/WidgetTimeText.h"
#include "OrvuFoundation/Time/DateFormat.h"
#include "OrvuFoundation/Time/DurationUnitsFormat.h"
#include "OrvuIntents/Loaders/WidgetAppearanceLoader.h"
#include "OrvuIntents/Snippets/IntentDialog.h"

namespace orvu {
namespace {

// About nineteen centuries of minutes: far beyond any real span, and the
// hour count stays exact.
constexpr double kMaxMinutes = 1.0e9;

// Just the clock mode is taken over; the calendar keeps its default, the current one, until a
// caller replaces it.
SnippetFormat formatFor(const WidgetAppearanceSnapshot& appearance) {
    SnippetFormat format;
    format.timeMode = WidgetTimeText::mode(appearance.timeFormatRaw);
    return format;
}

// The skeleton names the fields wanted; the locale decides their order and punctuation.
QString dateText(const QString& skeleton, Date date, const GregorianCalendar& calendar) {
    return DateFormat::fromTemplate(skeleton, calendar.locale(), calendar.timeZone()).format(date);
}

// The locale's relative word, or its medium date where it has none.
QString relativeOrMedium(Date day, Date now, const GregorianCalendar& calendar) {
    if (std::optional<QString> word = DateFormat::relativeDayName(day, now, calendar)) return *word;
    return DateFormat::fromStyles(DateFormat::Style::Medium, DateFormat::Style::None, calendar.locale(),
                                  calendar.timeZone())
        .format(day);
}

}  // namespace

SnippetFormat SnippetFormat::current() {
    return formatFor(WidgetAppearanceLoader::load());
}

SnippetFormat SnippetFormat::current(const QString& directory) {
    return formatFor(WidgetAppearanceLoader::load(directory));
}

QString SnippetFormat::clockTime(Date date) const {
    return WidgetTimeText::clockTime(date, timeMode, calendar);
}

QString SnippetFormat::weekdayLabel(Date date) const {
    return dateText(QStringLiteral("EEE"), date, calendar);
}

QString SnippetFormat::weekdayAndTime(Date date) const {
    return weekdayLabel(date) + QLatin1Char(' ') + clockTime(date);
}

QString SnippetFormat::endLabel(const TodaySnippetModel::Row& row) const {
    return row.endsAfterToday ? weekdayAndTime(row.end) : clockTime(row.end);
}

QString SnippetFormat::dayLabel(Date day, Date now) const {
    if (calendar.isDateInSameDay(day, now)) return relativeOrMedium(day, now, calendar);
    // Adds a calendar day instead of 24 hours, so the result stays on the next day when the clocks
    // change. If the addition fails, `tomorrow` equals `now`, the test below fails like the one
    // above, and the weekday form is used.
    const Date tomorrow = calendar.adding(CalendarComponent::Day, 1, now).value_or(now);
    if (calendar.isDateInSameDay(day, tomorrow)) return relativeOrMedium(day, now, calendar);
    return dateText(QStringLiteral("EEEdMMM"), day, calendar);
}

QString SnippetFormat::slotCountText(qsizetype count) {
    return intentCount(QT_TRANSLATE_N_NOOP("OrvuIntents", "%n slots"), count);
}

QString SnippetFormat::durationText(double seconds) const {
    // 5400 seconds become 90 minutes and 61 seconds become 2. NaN is replaced first because it
    // would pass through ceil unchanged.
    double minutes = std::isnan(seconds) ? 1.0 : std::ceil(seconds / 60.0);
    // Zero and negative spans, such as an end before its start, are shown as one minute.
    if (!(minutes >= 1.0)) minutes = 1.0;
    // The cap must come before the cast: converting infinity or an out-of-range double to an
    // integer is undefined.
    if (minutes > kMaxMinutes) minutes = kMaxMinutes;
    const auto whole = static_cast<qint64>(minutes);
    return DurationUnitsFormat::format(DurationUnitsFormat::hoursAndMinutes(whole),
                                       DurationUnitsFormat::Width::Short, calendar.locale());
}

}  // namespace orvu

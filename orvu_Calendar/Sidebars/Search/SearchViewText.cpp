#include "orvu_Calendar/Sidebars/Search/SearchViewText.h"

#include <QtCore/QCoreApplication>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/DateFormat.h"
#include "orvu_Calendar/Sidebars/Search/CalendarSearchEvent.h"

namespace orvu {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("SearchPaneView", text);
}

}  // namespace

std::optional<QString> SearchDayHeading::relativeWord(Date day, Date now, const GregorianCalendar& calendar) {
    const Date today = calendar.startOfDay(now);
    if (day == today) return tr("Today");
    const auto tomorrow = calendar.adding(CalendarComponent::Day, 1, today);
    if (tomorrow && day == calendar.startOfDay(*tomorrow)) return tr("Tomorrow");
    return std::nullopt;
}

QString SearchDayHeading::dateText(Date day, Date now, const GregorianCalendar& calendar) {
    const bool sameYear =
        calendar.component(CalendarComponent::Year, day) == calendar.component(CalendarComponent::Year, now);
    const QString skeleton = sameYear ? QStringLiteral("EEEdMMM") : QStringLiteral("EEEdMMMy");
    return DateFormat::fromTemplate(skeleton, calendar.locale(), calendar.timeZone()).format(day);
}

QString SearchDayHeading::text(Date day, Date now, const GregorianCalendar& calendar) {
    const QString date = dateText(day, now, calendar);
    const auto word = relativeWord(day, now, calendar);
    return word ? *word + QLatin1Char(' ') + date : date;
}

QString searchMonthYearText(Date date, const GregorianCalendar& calendar) {
    return DateFormat::fromTemplate(QStringLiteral("MMMy"), calendar.locale(), calendar.timeZone())
        .format(date);
}

QString searchedRangeText(Date now, const GregorianCalendar& calendar) {
    return tr("Searched from %1 to %2")
        .arg(searchMonthYearText(now.addingSeconds(-CalendarSearchEvent::kWindowSeconds), calendar),
             searchMonthYearText(now.addingSeconds(CalendarSearchEvent::kWindowSeconds), calendar));
}

QStringList SearchRecentQueries::read(const UserDefaults& defaults) {
    const QString stored = defaults.string(QString::fromLatin1(kKey)).value_or(QString());
    return stored.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void SearchRecentQueries::record(UserDefaults& defaults, const QString& query) {
    const QString trimmed = query.trimmed();
    if (trimmed.isEmpty()) return;
    QStringList queries = read(defaults);
    queries.removeIf([&](const QString& entry) { return entry.compare(trimmed, Qt::CaseInsensitive) == 0; });
    queries.prepend(trimmed);
    if (queries.size() > kLimit) queries.resize(kLimit);
    defaults.set(QString::fromLatin1(kKey), queries.join(QLatin1Char('\n')));
}

}  // namespace orvu

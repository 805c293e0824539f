#pragma once

#include <memory>

#include "FakeTextMeasurer.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Grid/GridTimedInputs.h"

namespace orvu::test {

// A timed grid in UTC with Sunday-first weekday numbering: December 2026,
// in which the 13th is a Sunday and the 17th a Thursday.
inline GregorianCalendar utcCalendar() {
    return GregorianCalendar(TimeZone::utc(), QStringLiteral("en_US"));
}

inline Date december(int day, int hour = 0, int minute = 0, int second = 0) {
    DateComponents parts;
    parts.year = 2026;
    parts.month = 12;
    parts.day = day;
    parts.hour = hour;
    parts.minute = minute;
    parts.second = second;
    return *utcCalendar().date(parts);
}

inline std::shared_ptr<GridStyle> timedStyle(GridIdiom idiom = GridIdiom::desktop,
                                             ColorScheme scheme = ColorScheme::light,
                                             double displayScale = 1) {
    const AppTheme theme =
        AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, AppTextScale::standard);
    GridSystemColors system{GridColor(QColor(0, 0, 0, 128)), GridColor(QColor(128, 128, 128)), std::nullopt};
    return std::make_shared<GridStyle>(
        GridStyleInputs(theme, TimeDisplayMode::twentyFourHour, displayScale, idiom, 1, system),
        FakeTextMeasurer::platform());
}

// `count` days from December `firstDay` (each at noon), 700 points wide with
// a 56-point gutter (92-point columns for seven days), 60 points an hour,
// now on Thursday the 17th at 12:00.
inline GridTimedInputs timedWeek(int firstDay = 14, int count = 7) {
    GridTimedInputs inputs;
    for (int i = 0; i < count; ++i)
        inputs.days.append(GridTimedDay{december(firstDay + i, 12), {}, {}, {}, {}, {}});
    inputs.width = 700;
    inputs.gutterWidth = 56;
    inputs.hourHeight = 60;
    inputs.now = december(17, 12);
    inputs.accountEmails = {QStringLiteral("me@example.com")};
    inputs.selectedDate = december(17, 12);
    return inputs;
}

inline GridEventInput timedEvent(const QString& id, Date start, Date end) {
    return GridEventInput{
        CalendarEventTilePresentation(id, id, id, std::nullopt, start, end, false, false, false, std::nullopt,
                                      std::nullopt, false, {}, false, false),
        QColor(30, 100, 200), std::nullopt, std::nullopt};
}

inline GridTaskInput timedTask(const QString& id, Date start, Date end) {
    return GridTaskInput{id, id, false, QColor(0, 160, 60), start, end};
}

}  // namespace orvu::test

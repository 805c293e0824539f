#pragma once

// What the band's and the month grid's benchmarks share: posted events
// delivered at once, the style of the week page at scale 1, and the busy
// week of the all-day and working-location rows, in UTC days from Monday
// 15 March 2027.

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPaintEvent>
#include <QtWidgets/QWidget>
#include <memory>

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "OrvuUI/Tiles/CalendarEventTilePresentation.h"
#include "bench/Support/PaintCounter.h"
#include "orvu_Calendar/ViewData/WeekAllDayData.h"
#include "orvu_Calendar/Grids/WeekGridStyle.h"
#include "orvu_Calendar/ViewData/WeekLocationData.h"

namespace orvu::bench {

// Delivers every posted event (layouts, then the pending paints) at once,
// as the event loop would at its next turn.
inline void flushPosted() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

inline void sendMouse(QWidget& widget, QEvent::Type type, QPointF p, Qt::MouseButton button,
                      Qt::MouseButtons buttons, quint64 timestamp) {
    QMouseEvent event(type, p, widget.mapToGlobal(p), button, buttons, Qt::NoModifier);
    event.setTimestamp(timestamp);
    QCoreApplication::sendEvent(&widget, &event);
}

inline GregorianCalendar benchCalendar() {
    return GregorianCalendar(TimeZone::utc(), QStringLiteral("en_GB"));
}

inline std::shared_ptr<const GridStyle> bandStyle() {
    const AppTheme theme = AppTheme::resolve(AppThemeID::system, ColorScheme::light, AppFontFamily::system,
                                             AppTextScale::standard);
    return WeekGridStyle::style(theme, ColorScheme::light, TimeDisplayMode::twentyFourHour, 1);
}

// The start of the `offset`-th day after Monday 15 March 2027 (UTC).
inline Date bandDay(int offset) {
    return Date::fromIso8601(QStringLiteral("2027-03-15T00:00:00Z"))->addingSeconds(offset * 86400.0);
}

inline constexpr double kBandWidth = 1400;
inline constexpr double kBandTimeColumn = 60;

// `days` days of `perDay` all-day events each (every one movable) and two
// task pills a day.
inline WeekAllDayData busyAllDayWeek(int days, int perDay) {
    static const QColor brands[] = {QColor(66, 133, 244), QColor(219, 68, 55), QColor(15, 157, 88),
                                    QColor(244, 180, 0)};
    WeekAllDayData data;
    data.inputs.timeColumnWidth = kBandTimeColumn;
    for (int d = 0; d < days; ++d) {
        GridAllDayDay day{bandDay(d), {}, {}, {}};
        for (int i = 0; i < perDay; ++i) {
            const QString id = QStringLiteral("ad-%1-%2").arg(d).arg(i);
            const QString title = QStringLiteral("All-day item %1 of day %2").arg(i).arg(d);
            day.events.append(
                GridPillInput{CalendarEventTilePresentation(id, title, title, std::nullopt, bandDay(d),
                                                            bandDay(d + 1), false, false, false, std::nullopt,
                                                            std::nullopt, false, {}, false, false),
                              brands[i % 4]});
            data.editableEventIDs.insert(id);
        }
        for (int t = 0; t < 2; ++t) {
            const QString id = QStringLiteral("task-%1-%2").arg(d).arg(t);
            day.tasks.append(
                GridTaskPillInput{id, QStringLiteral("Task %1").arg(t), t == 1, brands[t], {}, {}});
        }
        data.inputs.days.append(day);
    }
    return data;
}

// A week of working locations: office on Monday, Tuesday and Thursday, home
// on Wednesday, nothing on Friday and the weekend (where hovering offers to add).
inline WeekLocationData locationWeek() {
    WeekLocationData data;
    data.timeColumnWidth = kBandTimeColumn;
    data.canAdd = true;
    const char* titles[] = {"Office", "Office", "Home", "Office", nullptr, nullptr, nullptr};
    for (int d = 0; d < 7; ++d) {
        GridLocationDay day;
        day.day = bandDay(d);
        day.color = QColor(66, 133, 244);
        if (titles[d]) {
            day.title = QString::fromLatin1(titles[d]);
            day.icon = QString::fromLatin1(d == 2 ? "house" : "building.2");
            day.continuesPreviousDay = d == 1;
        }
        data.inputs.append(day);
    }
    return data;
}

}  // namespace orvu::bench

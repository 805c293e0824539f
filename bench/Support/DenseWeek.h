/*
 * Turns a fixed seed and fixed remainders of the event number into grid inputs, so the same count
 * gives the same week on each run. The inputs and the style are made separately and keep no state
 * between calls. A caller such as runDragFrames hands both to GridTimedBuilder and paints the
 * scene that comes back.
 */
#pragma once

// The dense week the grid benchmarks paint, shared so that every program
// measures the same scene: 2,000 events (or any count) over seven days in
// overlap groups up to 12 wide, 30 task blocks, a ghost and three extra time
// zones, 1400 points wide with the local gutter, in a grid style of the
// fallback theme.

#include <QtCore/QRandomGenerator>
#include <QtGui/QColor>
#include <memory>
#include <optional>

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuUI/Grid/GridMetrics.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Grid/GridTimedInputs.h"
#include "OrvuUI/Theme/AppTheme.h"

namespace orvu::bench {

// A minute is one point tall and a day 1,440 points, the height of the image runDragFrames paints
// into, so the two must change together.
inline constexpr double kDenseWeekHourHeight = 60;

inline const QStringList kDenseWeekTitles = {
    "Design review",   "1:1 with Ana",
    "Sprint planning", "Customer call: Northwind",
    "Lunch",           "Focus time",
    "Interview loop",  "Budget sync",
    "Standup",         "Quarterly planning review with the product group"};
// Indexed below with a literal 5, so a colour added or removed means changing those remainders
// too.
inline const QColor kDenseWeekBrands[] = {QColor(66, 133, 244), QColor(219, 68, 55), QColor(15, 157, 88),
                                          QColor(244, 180, 0), QColor(171, 71, 188)};

inline std::shared_ptr<const GridStyle> denseWeekStyle(double scale) {
    return std::make_shared<const GridStyle>(
        GridStyleInputs(AppTheme::fallback(), TimeDisplayMode::twentyFourHour, scale, GridIdiom::desktop, 1,
                        GridSystemColors{GridColor(QColor(0, 0, 0, 30)), GridColor(QColor(0, 0, 0, 80))}),
        GridPlatform::standard());
}

// The timed week as a host hands it to the builder.
inline GridTimedInputs denseWeekTimedInputs(int count) {
    const GregorianCalendar calendar(TimeZone::utc(), QStringLiteral("en_US"));
    DateComponents monday;
    monday.year = 2026;
    monday.month = 12;
    monday.day = 14;
    const Date weekStart = *calendar.date(monday);
    // Plain elapsed seconds give the right wall time because the calendar is UTC, with no clock
    // changes. Minutes may run past the day: at(0, 1455) is Tuesday 00:15.
    const auto at = [&](int day, double minutes) {
        return weekStart.addingSeconds(day * 86400.0 + minutes * 60);
    };

    // The order of the draws fixes the scene as much as the seed does: one draw added or moved
    // shifts those after it.
    QRandomGenerator random(20261217);
    GridTimedInputs inputs;
    for (int day = 0; day < 7; ++day) inputs.days.append(GridTimedDay{at(day, 720), {}, {}, {}, {}, {}});
    const QString me = QStringLiteral("me@example.com");
    const char* replies[] = {"accepted", "needsAction", "tentative", "declined"};
    // Only the inner loop advances i; it runs at least once, since a group has 1 to 12 events.
    // Reaching count cuts the last group short.
    for (int i = 0; i < count;) {
        const int day = static_cast<int>(random.bounded(7));
        const int group = 1 + static_cast<int>(random.bounded(12));
        const double start = random.bounded(22 * 4) * 15.0;
        for (int k = 0; k < group && i < count; ++k, ++i) {
            // Members start up to 30 minutes apart and last 15 to 120, so not every pair overlaps.
            // At the latest, one runs from 22:15 to 00:15 and stays listed under the day it
            // starts.
            const double begin = start + 15.0 * random.bounded(3);
            const double minutes = 15.0 * (1 + random.bounded(8));
            QList<CalendarEventAttendeeSnapshot> attendees;
            if (i % 3 == 0) attendees.append({me, std::nullopt, QString::fromLatin1(replies[i % 4]), false});
            CalendarEventTilePresentation p(
                QStringLiteral("event-%1").arg(i),
                kDenseWeekTitles[i % kDenseWeekTitles.size()] + QString(" #%1").arg(i),
                kDenseWeekTitles[i % kDenseWeekTitles.size()] + QString(" #%1").arg(i), std::nullopt,
                at(day, begin), at(day, begin + minutes), i % 41 == 0, i % 5 == 0, i % 37 == 0, std::nullopt,
                i % 2 == 0 ? std::optional<QString>(QStringLiteral("Room %1").arg(i % 40)) : std::nullopt,
                i % 4 == 0, attendees, i % 23 == 0, i % 29 == 0);
            inputs.days[day].events.append(
                GridEventInput{std::move(p), kDenseWeekBrands[i % 5], std::nullopt, std::nullopt});
        }
    }
    for (int t = 0; t < 30; ++t) {
        const int day = t % 7;
        const double start = 8 * 60 + 30.0 * (t % 16);
        inputs.days[day].tasks.append(
            GridTaskInput{QStringLiteral("task-%1").arg(t), QStringLiteral("Task %1").arg(t), t % 6 == 0,
                          kDenseWeekBrands[t % 5], at(day, start), at(day, start + 45)});
    }
    inputs.days[3].ghost = GridGhostInput{at(3, 10 * 60), at(3, 11 * 60), kDenseWeekBrands[0]};
    for (int zone = 0; zone < 3; ++zone) {
        QList<std::optional<QString>> labels;
        // Zones run 5, 10 and 15 hours ahead, wrapping at midnight: hour 20 in the first reads (20
        // + 5) % 24 = 1.
        for (int hour = 0; hour < 24; ++hour) labels.append(QString::number((hour + 5 * (zone + 1)) % 24));
        inputs.zoneLabels.append(labels);
    }
    // The 3 must match the number of label lists appended above.
    inputs.gutterWidth = GridMetrics::desktop().localGutterWidth + 3 * GridMetrics::desktop().zoneGutterWidth;
    inputs.width = 1400;
    inputs.hourHeight = kDenseWeekHourHeight;
    inputs.now = at(3, 14 * 60 + 20);
    inputs.accountEmails = {me};
    inputs.selectedDate = inputs.now;
    // Names an event of the loop above only when count is at least 8.
    inputs.selectedEventID = QStringLiteral("event-7");
    inputs.showsNowIndicator = true;
    return inputs;
}

}  // namespace orvu::bench

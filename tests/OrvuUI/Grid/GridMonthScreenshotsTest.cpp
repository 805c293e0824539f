// Paints one month week row under its weekday names, with the cell states a
// person checks (another month's day, past days, the selected day, today,
// a drop target with a new event being drawn, overflow, task pills, an
// out-of-office day and answered invitations), at scales 1 and 2 in the
// light and dark system themes, with the bundled fonts and symbols. The
// committed pictures come from
//   ORVU_SCREENSHOT_DIR=docs/screenshots build/ci/tests/orvu_ui_tests --gtest_filter='GridMonthScreenshots.*'
// (without the variable they go to a temporary folder and are only checked).
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuUI/Grid/GridHeaderBuilder.h"
#include "OrvuUI/Grid/GridMonthBuilder.h"
#include "OrvuUI/Grid/GridPainter.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Tiles/OrvuTileStateResolver.h"
#include "OrvuUI/Typography/AppFontRegistry.h"

namespace orvu {
namespace {

// The same address serves as the own address in ownAddresses and as the attendee in reply, so a
// reply status counts as the user's own answer.
const QString kMe = QStringLiteral("me@example.com");
constexpr double kCellWidth = 160;
constexpr double kRowHeight = 140;

// Zone and locale are fixed here, so dates and weekday names come out the same on every machine.
GregorianCalendar utc() {
    return GregorianCalendar(TimeZone::utc(), QStringLiteral("en_US"));
}

// The year is fixed at 2026, so at(12, 2, 11) is 2 December 2026, 11:00 UTC. The arguments must
// name a real date, because the optional result is dereferenced without a check.
Date at(int month, int day, int hour = 0, int minute = 0) {
    DateComponents parts;
    parts.year = 2026;
    parts.month = month;
    parts.day = day;
    parts.hour = hour;
    parts.minute = minute;
    return *utc().date(parts);
}

class GridMonthScreenshots : public ::testing::Test {
protected:
    // A failed font check returns early, and GoogleTest then skips the test body but still runs
    // TearDown. Without the bundled fonts the pictures would depend on the fonts installed on the
    // machine.
    void SetUp() override {
        ASSERT_FALSE(AppFontRegistry::shared().registerBundledFonts().isEmpty());
        TimeZone::setCurrentForTesting(TimeZone::utc());
        setCurrentLocaleForTesting(QStringLiteral("en_US"));
        const QByteArray target = qgetenv("ORVU_SCREENSHOT_DIR");
        // The temporary folder is a member of the fixture, so it lasts until the test has read its
        // pictures back and is removed with the fixture.
        m_folder = target.isEmpty() ? m_temporary.path() : QString::fromLocal8Bit(target);
        QDir().mkpath(m_folder);
    }
    // The overrides are process-wide. Left set, they would leak into other tests of the same
    // binary.
    void TearDown() override {
        TimeZone::setCurrentForTesting(std::nullopt);
        setCurrentLocaleForTesting(std::nullopt);
    }

    const GregorianCalendar calendar = utc();
    QTemporaryDir m_temporary;
    QString m_folder;
};

// The week of Monday 30 November 2026 seen in December, today Wednesday
// 2 December at 11:00.
GridMonthWeekInputs weekRow(const GregorianCalendar& calendar) {
    const QSet<QString> own = OrvuTileStateResolver::ownAddresses({kMe});
    const Date now = at(12, 2, 11, 0);
    const QColor blue(66, 133, 244);
    const QColor green(15, 157, 88);
    const QColor purple(171, 71, 188);

    // The month comparison gives false for Monday 30 November and true for the December days. It
    // is derived from the displayed day, not from the event's start, which matters for an event
    // shown on a later day than it begins.
    const auto event = [&](QString id, QString title, Date start, Date end, Date day) {
        CalendarEventTilePresentation p(id, title, title, std::nullopt, start, end, false, false, false,
                                        std::nullopt, std::nullopt, false, {}, false, false);
        return GridMonthRowInput(std::move(p), blue, false, false, day,
                                 calendar.component(CalendarComponent::Month, day) == 12, now, {kMe}, own,
                                 title, 0.5);
    };
    // The id is built from month, day and hour: timed(12, 2, 9, 60, ...) gets "12-2-9" and ends at
    // 10:00. Two events at the same hour of one day would share an id, so each day here uses
    // distinct hours.
    const auto timed = [&](int month, int day, int hour, int minutes, QString title) {
        const Date start = at(month, day, hour, 0);
        return event(QStringLiteral("%1-%2-%3").arg(month).arg(day).arg(hour), std::move(title), start,
                     start.addingSeconds(minutes * 60.0), at(month, day, 0, 0));
    };
    // The input is taken by value, so the attendee is added to a copy and the caller's row stays
    // as it was.
    const auto reply = [](GridMonthRowInput input, const char* status) {
        input.presentation.attendees.append({kMe, std::nullopt, QString::fromLatin1(status), false});
        return input;
    };

    // The event limit is worked out from the same row height and desktop metrics that the drawn
    // row uses. Changing one of them alone would make the limit disagree with the space in the
    // cell.
    GridMonthWeekInputs week{{},
                             7 * kCellWidth,
                             kRowHeight,
                             GridMonthBuilder::maxVisibleEvents(kRowHeight, GridMetrics::desktop())};
    for (int i = 0; i < 7; ++i) {
        GridMonthDay day;
        // Index 0 is 30 November and indexes 1 to 6 are 1 to 6 December. The today and past flags
        // are set by index rather than derived from the time in weekRow, so moving that time means
        // changing them too.
        day.date = i == 0 ? at(11, 30) : at(12, i);
        day.isCurrentMonth = i > 0;
        day.isToday = i == 2;
        day.isPast = i < 2;
        week.days.append(day);
    }
    // The references to single days stay valid because the list has its seven entries by now and
    // nothing is appended to it afterwards.
    GridMonthDay& monday = week.days[0];
    monday.weekNumber = 49;
    monday.workingLocation = GridMonthWorkingLocation{"house.fill", green, "home"};
    monday.events = {timed(11, 30, 9, 30, "Planning"), timed(11, 30, 15, 60, "Design review")};

    GridMonthDay& tuesday = week.days[1];
    tuesday.isSelected = true;
    tuesday.workingLocation = GridMonthWorkingLocation{"building.2.fill", green, "office"};
    tuesday.events = {timed(12, 1, 8, 30, "Standup"), timed(12, 1, 13, 60, "Lunch with Ana")};
    tuesday.tasks = {GridTaskPillInput{"t1", "Send invoices", false, purple, std::nullopt, std::nullopt}};

    GridMonthDay& wednesday = week.days[2];
    GridMonthRowInput recurring = timed(12, 2, 16, 30, "Team sync");
    recurring.presentation.isRecurring = true;
    recurring.presentation.hasConference = true;
    wednesday.events = {timed(12, 2, 9, 60, "Standup"), timed(12, 2, 10, 120, "Customer call: Northwind"),
                        reply(timed(12, 2, 14, 60, "Interview"), "needsAction"), recurring};

    GridMonthDay& thursday = week.days[3];
    thursday.isDropTarget = true;
    thursday.ghostColor = blue;
    thursday.events = {timed(12, 3, 9, 30, "Budget sync"), timed(12, 3, 11, 60, "Quarterly planning review")};

    GridMonthDay& friday = week.days[4];
    // Seven events, at 8:00 to 14:00, plus a task are more than the cell can list. The test relies
    // on this when it looks for the "cell-4-more" element.
    for (int hour = 8; hour < 15; ++hour) friday.events.append(timed(12, 4, hour, 45, "Interview loop"));
    friday.tasks = {GridTaskPillInput{"t2", "Book flights", true, purple, std::nullopt, std::nullopt}};

    GridMonthDay& saturday = week.days[5];
    // The end is midnight at the start of 7 December, so the event covers Saturday and Sunday and
    // no part of Monday.
    GridMonthRowInput away = event("ooo", "Out of office", at(12, 5, 0, 0), at(12, 7, 0, 0), at(12, 5, 0, 0));
    away.isAllDay = true;
    away.presentation.isOutOfOffice = true;
    GridMonthRowInput focus = timed(12, 5, 10, 90, "Focus");
    focus.presentation.focusTask =
        CalendarEventTilePresentation::FocusTask{"Write report", true, std::nullopt};
    saturday.events = {away, focus};

    GridMonthDay& sunday = week.days[6];
    // Only the displayed day differs from Saturday's copy. Id, start and end stay those of the
    // whole event, so Sunday shows the same event continuing.
    GridMonthRowInput continuing = away;
    continuing.displayedDay = at(12, 6, 0, 0);
    GridMonthRowInput readOnly = timed(12, 6, 12, 60, "Holiday lunch");
    readOnly.isReadOnly = true;
    sunday.events = {continuing, reply(timed(12, 6, 9, 60, "Brunch"), "declined"),
                     reply(timed(12, 6, 11, 60, "Climbing"), "tentative"), readOnly};
    return week;
}

TEST_F(GridMonthScreenshots, OneWeekRowInLightAndDarkAtBothScales) {
    const GridMonthWeekInputs week = weekRow(calendar);
    QStringList weekdays = calendar.weekdaySymbols(GregorianCalendar::SymbolWidth::Short,
                                                   GregorianCalendar::SymbolContext::Standalone);
    // The symbols start with Sunday, while the row's days start with Monday. Without the move each
    // name would stand over the wrong column.
    weekdays.append(weekdays.takeFirst());  // Monday first

    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const AppTheme theme =
            AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, AppTextScale::standard);
        for (const int scale : {1, 2}) {
            const auto style = std::make_shared<const GridStyle>(
                GridStyleInputs(theme, TimeDisplayMode::twentyFourHour, scale, GridIdiom::desktop, 1,
                                GridSystemColors{GridColor(QColor(0, 0, 0, 30)),
                                                 GridColor(QColor(0, 0, 0, 80)), std::nullopt}),
                GridPlatform::standard());
            // Header and row get the same width and style, so the seven weekday names line up with
            // the seven cells.
            const GridScene header = GridHeaderBuilder::monthWeekdays(weekdays, week.width, *style);
            const GridScene row = GridMonthBuilder::build(week, *style, calendar);
            const QSizeF logical(week.width, header.size.height() + row.size.height());

            // The image is sized in device pixels: the 7 * 160 = 1120 points of width become 2240
            // pixels at scale 2. The device pixel ratio set next lets the painter keep working in
            // points.
            QImage image((logical * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(scale);
            image.fill(theme.palette.canvas);
            GridPainter painter(style);
            {
                QPainter qp(&image);
                painter.draw(header, qp);
                // Each scene starts at its own origin, so the row is moved down by the header's
                // height before it is drawn.
                qp.translate(0, header.size.height());
                painter.draw(row, qp);
            }
            const QString name =
                scheme == ColorScheme::light ? QStringLiteral("light") : QStringLiteral("dark");
            const QString path = m_folder + QStringLiteral("/month-week-row-%1@%2x.png").arg(name).arg(scale);
            EXPECT_TRUE(image.save(path)) << path.toStdString();
            // Reading the file back shows that it decodes and kept its full pixel size, which a
            // successful save alone does not.
            EXPECT_EQ(QImage(path).size(), (logical * scale).toSize()) << path.toStdString();

            // Today's marker, left of its number: the today colour.
            const QPointF marker(2 * kCellWidth + kCellWidth - 6 - 24 + 4, header.size.height() + 13);
            // The marker's x is 3 * 160 - 6 - 24 + 4 = 454 points, inside Wednesday's column.
            // pixelColor takes device pixels, so the point is multiplied by the scale and becomes
            // x = 908 at scale 2.
            const QColor sampled = image.pixelColor((marker * scale).toPoint());
            const QColor today = style->colors().today.qt;
            EXPECT_NEAR(sampled.red(), today.red(), 8) << path.toStdString();
            EXPECT_NEAR(sampled.green(), today.green(), 8) << path.toStdString();
            EXPECT_NEAR(sampled.blue(), today.blue(), 8) << path.toStdString();
            // Friday's overflow is counted.
            ASSERT_TRUE(row.element("cell-4-more")) << path.toStdString();
        }
    }
}

}  // namespace
}  // namespace orvu

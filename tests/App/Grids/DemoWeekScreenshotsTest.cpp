// Paints the demo week through the grid builders, offscreen, at scales 1 and
// 2 in the light and dark system themes: the week (header, location row,
// all-day row, then the timed grid from 07:00 to 19:00 with three extra
// time zones) and one month week row under its weekday names. The
// committed images come from
//   ORVU_SCREENSHOT_DIR=docs/screenshots build/ci/tests/orvu_app_tests --gtest_filter='DemoWeekScreenshots.*'
// (without the variable they go to a temporary folder and are only checked
// by probing pixels).
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <algorithm>

#include "OrvuCore/Preferences/CalendarDates.h"
#include "OrvuCore/Preferences/TimeFormat.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuUI/Grid/GridAllDayBuilder.h"
#include "OrvuUI/Grid/GridHeaderBuilder.h"
#include "OrvuUI/Grid/GridLocationBuilder.h"
#include "OrvuUI/Grid/GridMonthBuilder.h"
#include "OrvuUI/Grid/GridPainter.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Grid/GridTimedBuilder.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "orvu_Calendar/Demo/CalendarDemoFixtures.h"
#include "orvu_Calendar/Grids/WeekGridStyle.h"
#include "orvu_Calendar/ViewData/WeekSceneInputs.h"
#include "App/ViewData/CalendarRenderTestSupport.h"

namespace orvu {
namespace {

namespace demo = CalendarDemoFixtures;

constexpr double kWidth = 1400;
// At 60 units an hour, one minute is one unit high, and the twelve hours shown take 720 units.
// Sizes here are logical; the scale turns them into pixels, so a width of 1400 becomes 2800 at
// scale 2.
constexpr double kHourHeight = 60;
constexpr int kFirstHour = 7;
constexpr int kLastHour = 19;
constexpr double kMonthRowHeight = 120;
// The number of names sets the gutter width in the week test, and zoneLabels returns one list for
// each name in this order, so both follow a change made here.
const char* const kZones[] = {"UTC", "America/New_York", "Asia/Tokyo"};

struct Shot {
    const char* name;
    ColorScheme scheme;
};
const Shot kShots[] = {{"light", ColorScheme::light}, {"dark", ColorScheme::dark}};

// The scale is part of the style, so each scale needs its own. The builders and the painter of one
// image must share it, or the measured layout and the drawing could disagree.
std::shared_ptr<const GridStyle> styleFor(const AppTheme& theme, int scale) {
    return std::make_shared<const GridStyle>(
        GridStyleInputs(theme, TimeDisplayMode::twentyFourHour, scale, GridIdiom::desktop, 1,
                        WeekGridStyle::systemColors(theme.scheme)),
        GridPlatform::standard());
}

// The days of the anchor's week, Monday first, each at noon.
QList<Date> demoWeek(const GregorianCalendar& calendar) {
    const Date anchor = demo::demoAnchor();
    // Turns the weekday number into days since Monday: Monday is 2 and gives (2 + 5) % 7 = 0,
    // Sunday is 1 and gives 6, Saturday is 7 and gives 5.
    const int fromMonday = (calendar.component(CalendarComponent::Weekday, anchor) + 5) % 7;
    const Date monday = *calendar.adding(CalendarComponent::Day, -fromMonday, calendar.startOfDay(anchor));
    QList<Date> days;
    // Each day is counted from Monday and then set to noon, which stays within the intended day
    // even if the clocks change that night. Callers that need a key take startOfDay of it.
    for (int i = 0; i < 7; ++i)
        days.append(
            *calendar.dateBySettingHour(12, 0, 0, *calendar.adding(CalendarComponent::Day, i, monday)));
    return days;
}

// The demo store's events of the anchor's week as the render model, its
// tasks as chips on their due days, and one task given a block on the
// anchor's afternoon.
WeekSceneInputs demoWeekInputs(const GregorianCalendar& calendar, const QColor& taskTint) {
    const test::InMemoryStandardDefaults standard;
    // The clock starts at the same instant that source.now gets below, so the events and the now
    // line share one reference time whatever the real date is.
    ManualClock clock(demo::demoAnchor());
    const QStringList accounts = {demo::workEmail(), demo::personalEmail(), demo::familyEmail()};
    const auto calendars = demo::makeCalendars();
    WeekSceneInputs::RenderSource source;
    // The days are stored as starts of day because they serve as lookup keys, both in data->days
    // and in taskChips.
    for (const Date day : demoWeek(calendar)) source.days.append(calendar.startOfDay(day));
    // The range ends at the start of the day after the last one, so the whole seventh day is
    // covered.
    const auto data = test::renderDataOf(demo::makeEvents(clock), calendars, source.days.front(),
                                         *calendar.adding(CalendarComponent::Day, 1, source.days.back()),
                                         calendar, accounts);
    for (const Date day : source.days) {
        const auto entry = data->days.find(day);
        // A day without events gets a null entry instead of being left out, which keeps entries
        // and days parallel by index. The pointers lead into `data`, so it has to stay alive until
        // the build call is done.
        source.entries.append(entry == data->days.end() ? nullptr : &entry->second);
    }
    const GregorianCalendar utc(TimeZone::utc());
    for (const auto& task : demo::makeTasks()) {
        // Tasks without a due date are dropped here, which is what allows *task->due() to be read
        // below.
        if (task->isDeleted() || task->isHidden() || !task->due()) continue;
        DateComponents parts;  // the due day is stored as 00:00 UTC of that day
        parts.year = utc.component(CalendarComponent::Year, *task->due());
        parts.month = utc.component(CalendarComponent::Month, *task->due());
        parts.day = utc.component(CalendarComponent::Day, *task->due());
        // The date is read in UTC and rebuilt in the local calendar, so the day number is kept.
        // Taking the local day of the stored instant would give the day before in a zone behind
        // UTC.
        const Date day = calendar.startOfDay(*calendar.date(parts));
        TaskChip chip;
        chip.id = task->id();
        chip.title = task->title();
        chip.isCompleted = task->isCompleted();
        source.taskChips[day].append(chip);
        // This task ends up with two chips on its due day: the one already appended, which has no
        // placement, and this one, placed from 16:00 to 16:45. The placement is set after the
        // first append, so the first chip stays unplaced.
        if (task->googleID() == "demo-task-brief") {
            chip.placement = TaskScheduleStore::Placement{*calendar.dateBySettingHour(16, 0, 0, day),
                                                          *calendar.dateBySettingHour(16, 45, 0, day)};
            source.taskChips[day].append(chip);
        }
    }
    source.calendars = WeekSceneInputs::calendarLooks(calendars);
    source.accountEmails = accounts;
    source.now = demo::demoAnchor();
    // Today is also the selected day, so a probe for a plain cell background has to use another
    // day's cell.
    source.selectedDate = source.now;
    source.month = source.now;
    source.taskTint = taskTint;
    source.fallbackColor = QColor(66, 133, 244);
    return WeekSceneInputs::build(source, calendar);
}

// One label per local hour of `day` for each extra zone.
QList<QList<std::optional<QString>>> zoneLabels(Date day, const GregorianCalendar& calendar) {
    QList<QList<std::optional<QString>>> result;
    for (const char* name : kZones) {
        const std::optional<TimeZone> zone = TimeZone::named(QString::fromLatin1(name));
        QList<std::optional<QString>> labels;
        for (int hour = 0; hour < 24; ++hour) {
            // A zone the system can't find still gets 24 empty labels, so the lists keep their
            // length and the columns their place.
            if (!zone) {
                labels.append(std::nullopt);
                continue;
            }
            const Date local = *calendar.dateBySettingHour(hour, 0, 0, day);
            labels.append(
                TimeFormat::clockHour(GregorianCalendar(*zone).component(CalendarComponent::Hour, local),
                                      TimeDisplayMode::twentyFourHour));
        }
        result.append(labels);
    }
    return result;
}

// Blends a translucent colour onto an opaque one, as the painter does, to work out the colour a
// pixel should have. Black at alpha 0.25 over white gives 0 * 0.25 + 1 * 0.75 = 0.75 in each
// channel. The alpha of `bottom` is ignored and the result is opaque.
QColor over(const QColor& top, const QColor& bottom) {
    const double a = top.alphaF();
    return QColor::fromRgbF(static_cast<float>(top.redF() * a + bottom.redF() * (1 - a)),
                            static_cast<float>(top.greenF() * a + bottom.greenF() * (1 - a)),
                            static_cast<float>(top.blueF() * a + bottom.blueF() * (1 - a)));
}

// Compares channel by channel, leaving room for rounding in the blending: with the default
// tolerance 250 matches 244 but not 243. Alpha is not compared.
bool near(const QColor& a, const QColor& b, int tolerance = 6) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

std::string describe(const QColor& color) {
    return color.name(QColor::HexArgb).toStdString();
}

// QImage::pixelColor counts device pixels and ignores the device pixel ratio, so logical points
// must be scaled first. Fractions are cut off: (2, 30.5) becomes (2, 30) at scale 1 and (4, 61) at
// scale 2.
QPoint pixel(QPointF point, int scale) {
    return QPoint(static_cast<int>(point.x() * scale), static_cast<int>(point.y() * scale));
}

// Holds what both tests share: the time zone override, the output folder and the demo calendar.
// The temporary folder belongs to the fixture, so images written there go away with it, while
// those written to the folder from the environment variable stay.
class DemoWeekScreenshots : public ::testing::Test {
protected:
    // The builders write clock times in the user's current zone; the demo
    // week is read in Warsaw, so that is the current zone here.
    void SetUp() override {
        TimeZone::setCurrentForTesting(m_calendar.timeZone());
        // A fatal failure in SetUp keeps the test body from running, so no images are painted
        // without the bundled fonts.
        ASSERT_FALSE(AppFontRegistry::shared().registerBundledFonts().isEmpty());
        const QByteArray target = qgetenv("ORVU_SCREENSHOT_DIR");
        m_folder = target.isEmpty() ? m_temporary.path() : QString::fromLocal8Bit(target);
        QDir().mkpath(m_folder);
    }

    // GoogleTest calls this even after a failed assertion in SetUp or in the test, so the zone
    // override does not leak into other tests of the same process.
    void TearDown() override { TimeZone::setCurrentForTesting(std::nullopt); }

    // Reads the file back and compares sizes in device pixels, which shows that it was written and
    // can be decoded. The checks are not fatal, so the pixel probes still run on the image in
    // memory.
    void save(const QImage& image, const QString& name) {
        const QString path = m_folder + QLatin1Char('/') + name;
        EXPECT_TRUE(image.save(path)) << path.toStdString();
        EXPECT_EQ(QImage(path).size(), image.size()) << path.toStdString();
    }

    QTemporaryDir m_temporary;
    QString m_folder;
    const GregorianCalendar m_calendar = demo::demoCalendar();
};

TEST_F(DemoWeekScreenshots, WeekWithNowLineAllDayAndLocationRows) {
    for (const Shot& shot : kShots) {
        const AppTheme theme =
            AppTheme::resolve(AppThemeID::system, shot.scheme, AppFontFamily::system, AppTextScale::standard);
        // The inputs depend on the theme through the task tint but not on the scale, so one set
        // serves both scales.
        const WeekSceneInputs week = demoWeekInputs(m_calendar, theme.palette.accent);
        // The now line and the column probes below need today to be within the week.
        ASSERT_TRUE(week.showsToday);
        for (const int scale : {1, 2}) {
            const auto style = styleFor(theme, scale);
            const GridMetrics& metrics = style->metrics();
            // All four builders get this same gutter, one local part plus one for each extra zone;
            // with differing gutters the day columns would not line up between the rows.
            const double gutter = metrics.localGutterWidth + std::size(kZones) * metrics.zoneGutterWidth;

            const GridScene header = GridHeaderBuilder::weekHeader(
                week.header(kWidth, gutter,
                            QStringLiteral("W%1").arg(
                                m_calendar.component(CalendarComponent::WeekOfYear, week.days.front()))),
                *style, m_calendar);
            const GridScene allDay =
                GridAllDayBuilder::build(week.allDay(kWidth, gutter), *style, m_calendar);
            const GridScene location =
                GridLocationBuilder::build(week.locationDays, kWidth, gutter, *style, m_calendar);
            // The zone labels are added to a copy of the inputs, and this has to happen before the
            // scene is built.
            GridTimedInputs timedInputs = week.timed(kWidth, gutter, kHourHeight);
            timedInputs.zoneLabels = zoneLabels(week.now, m_calendar);
            const GridScene timed = GridTimedBuilder::build(timedInputs, *style, m_calendar);

            // The band reaches half an hour label past both ends, so the labels
            // of its first and last hours show whole.
            const double labelRoom = -metrics.hourLabelOffset + 1;
            const QRectF band(0, kFirstHour * kHourHeight - labelRoom, kWidth,
                              (kLastHour - kFirstHour) * kHourHeight + 2 * labelRoom);
            const double timedTop = header.size.height() + allDay.size.height() + location.size.height();
            const QSizeF logical(kWidth, timedTop + band.height());
            QImage image((logical * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
            // With the ratio set before the painter starts, all drawing below uses logical units
            // at both scales.
            image.setDevicePixelRatio(scale);
            // A new QImage has undefined content, and the tile check expects fills blended onto
            // this canvas colour.
            image.fill(theme.palette.canvas);
            {
                // The enclosing braces end the painter before the image is saved and probed.
                QPainter qp(&image);
                qp.setRenderHint(QPainter::Antialiasing, true);
                qp.setRenderHint(QPainter::TextAntialiasing, true);
                GridPainter painter(style);
                double y = 0;
                // The pages' order: the location row over the all-day row.
                for (const GridScene* scene : {&header, &location, &allDay}) {
                    // Save and restore undo both the shift and the clip, so the next scene starts
                    // from the image's origin. The clip keeps a scene from painting over its
                    // neighbours.
                    qp.save();
                    qp.translate(0, y);
                    qp.setClipRect(QRectF(QPointF(0, 0), scene->size));
                    painter.draw(*scene, qp);
                    qp.restore();
                    y += scene->size.height();
                }
                // Moves the top of the band to the end of the three rows. The probes below add the
                // same timedTop - band.top() to go from grid to image coordinates.
                qp.translate(0, timedTop - band.top());
                qp.setClipRect(band);
                painter.draw(timed, qp, band);
            }
            save(image,
                 QStringLiteral("grid-week-%1@%2x.png").arg(QString::fromLatin1(shot.name)).arg(scale));
            const std::string where = std::string(shot.name) + " @" + std::to_string(scale);

            // The now line crosses today's column at the current minute.
            const QList<QRectF> columns = timedInputs.columns();
            // indexOf needs the exact start of day and returns -1 if it finds none, hence the
            // check before the value is used as an index.
            const qsizetype today = week.days.indexOf(m_calendar.startOfDay(week.now));
            ASSERT_GE(today, 0);
            // Converts the time to a height in the grid: 10:30 is 630 minutes, and 630 / 60.0 * 60
            // = 630 units. The divisor is a floating-point number so that minutes are not lost.
            const double nowY = (m_calendar.component(CalendarComponent::Hour, week.now) * 60 +
                                 m_calendar.component(CalendarComponent::Minute, week.now)) /
                                60.0 * kHourHeight;
            // The anchor's time has to lie between the first and last hour shown, or this point
            // would miss the painted band.
            const QPointF onNow(columns[today].center().x() + 30, timedTop - band.top() + nowY);
            EXPECT_TRUE(near(image.pixelColor(pixel(onNow, scale)), style->colors().red.qt))
                << where << ": " << describe(image.pixelColor(pixel(onNow, scale)));

            // A tile of a later day shows its fill where the demo has an event.
            const GridElement* tile = nullptr;
            // Looks for a tile on the day after today or the last day, where the now line probed
            // above is not in the way. Reading today + 1 requires that today is not the last
            // column.
            for (const GridElement& element : timed.elements) {
                if (element.kind != GridElementKind::timedTile || element.frame.height() < 40) continue;
                if (!columns.last().contains(element.frame.center()) &&
                    !columns[today + 1].contains(element.frame.center()))
                    continue;
                // A tile cut off by the band could have its bottom right corner, where the probe
                // goes, outside the image.
                if (element.frame.top() < band.top() || element.frame.bottom() > band.bottom()) continue;
                tile = &element;
                break;
            }
            ASSERT_NE(tile, nullptr) << where;
            // A tile's parts can be of several kinds; the first shape with a fill is taken as its
            // body. Requiring the fill here is what allows it to be dereferenced below.
            const auto body = std::find_if(tile->parts.begin(), tile->parts.end(), [](const GridPart& part) {
                const auto* shape = std::get_if<GridShape>(&part);
                return shape && shape->fill;
            });
            ASSERT_NE(body, tile->parts.end()) << where;
            const QColor fill = std::get<GridShape>(*body).fill->qt;
            const QPointF inTile(tile->frame.right() - 5, timedTop - band.top() + tile->frame.bottom() - 5);
            EXPECT_TRUE(near(image.pixelColor(pixel(inTile, scale)), over(fill, theme.palette.canvas)))
                << where << " " << tile->id.toStdString() << ": "
                << describe(image.pixelColor(pixel(inTile, scale))) << " against "
                << describe(over(fill, theme.palette.canvas));

            // The theme's background shows in the gutter, left of the zone labels.
            const QPointF inGutter(2, timedTop + kHourHeight / 2);
            const QColor background = image.pixelColor(pixel(inGutter, scale));
            EXPECT_TRUE(near(background, theme.palette.canvas)) << where << ": " << describe(background);
            // The check before this one would also pass if the theme had resolved to the wrong
            // scheme, since both colours would come from it. This one ties the image to the scheme
            // asked for: lightness runs from 0 to 255, and dark must be below 128.
            EXPECT_EQ(background.lightness() < 128, shot.scheme == ColorScheme::dark) << where;
        }
    }
}

TEST_F(DemoWeekScreenshots, MonthWeekRowOfTheDemoWeek) {
    for (const Shot& shot : kShots) {
        const AppTheme theme =
            AppTheme::resolve(AppThemeID::system, shot.scheme, AppFontFamily::system, AppTextScale::standard);
        const WeekSceneInputs week = demoWeekInputs(m_calendar, theme.palette.accent);
        for (const int scale : {1, 2}) {
            const auto style = styleFor(theme, scale);
            // The names begin with the calendar's first weekday, while the demo days begin with
            // Monday, so the names stand over the right cells only if that first weekday is
            // Monday.
            const GridScene names = GridHeaderBuilder::monthWeekdays(
                CalendarDates::shortWeekdaySymbols(m_calendar, m_calendar.firstWeekday()), kWidth, *style);
            const GridMonthWeekInputs inputs = week.monthRow(kWidth, kMonthRowHeight, style->metrics());
            const GridScene row = GridMonthBuilder::build(inputs, *style, m_calendar);

            const QSizeF logical(kWidth, names.size.height() + row.size.height());
            QImage image((logical * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(scale);
            image.fill(theme.palette.canvas);
            {
                QPainter qp(&image);
                qp.setRenderHint(QPainter::Antialiasing, true);
                qp.setRenderHint(QPainter::TextAntialiasing, true);
                GridPainter painter(style);
                painter.draw(names, qp);
                // The row is built in its own coordinates starting at 0. Element frames are
                // therefore compared without this shift, but pixel probes have to add the height
                // of the names.
                qp.translate(0, names.size.height());
                painter.draw(row, qp);
            }
            save(image,
                 QStringLiteral("grid-month-row-%1@%2x.png").arg(QString::fromLatin1(shot.name)).arg(scale));
            const std::string where = std::string(shot.name) + " @" + std::to_string(scale);

            // Every day of the week has a cell.
            for (qsizetype i = 0; i < inputs.days.size(); ++i) {
                const QString id = QStringLiteral("cell-%1-bg").arg(i);
                EXPECT_TRUE(std::any_of(row.elements.begin(), row.elements.end(),
                                        [&](const GridElement& element) { return element.id == id; }))
                    << where << " " << id.toStdString();
            }
            // Today's cell holds more events and tasks than rows: a task pill
            // below its events and the "+n more" label below the pill, all
            // inside the cell.
            const auto today = std::find_if(inputs.days.begin(), inputs.days.end(),
                                            [](const GridMonthDay& day) { return day.isToday; });
            ASSERT_NE(today, inputs.days.end()) << where;
            // The position in the list is also the column, used both in the element ids and for
            // the left edge of the cell.
            const qsizetype todayIndex = today - inputs.days.begin();
            // An empty list would make the front() call below invalid, so the test stops here in
            // that case.
            ASSERT_FALSE(today->tasks.isEmpty()) << where;
            const auto more = row.element(QStringLiteral("cell-%1-more").arg(todayIndex));
            const auto pill = row.element(QStringLiteral("task:") + today->tasks.front().id);
            ASSERT_TRUE(more.has_value()) << where;
            ASSERT_TRUE(pill.has_value()) << where;
            const QRectF todayCell(inputs.cellWidth() * static_cast<double>(todayIndex), 0,
                                   inputs.cellWidth(), kMonthRowHeight);
            EXPECT_LE(pill->frame.bottom(), more->frame.top()) << where;
            EXPECT_TRUE(todayCell.contains(pill->frame)) << where;
            EXPECT_TRUE(todayCell.contains(more->frame)) << where;
            for (const GridElement& element : row.elements) {
                // Only event rows lying wholly within today's cell are compared; one that reaches
                // into a neighbouring cell is skipped.
                if (element.kind != GridElementKind::monthRow || !todayCell.contains(element.frame)) continue;
                EXPECT_LE(element.frame.bottom(), pill->frame.top())
                    << where << " " << element.id.toStdString();
            }
            // An unselected cell's background is the theme's canvas, near its
            // bottom right corner.
            const QPointF inCell(inputs.cellWidth() * 2 - 8, names.size.height() + kMonthRowHeight - 6);
            const QColor background = image.pixelColor(pixel(inCell, scale));
            EXPECT_TRUE(near(background, theme.palette.canvas)) << where << ": " << describe(background);
            EXPECT_EQ(background.lightness() < 128, shot.scheme == ColorScheme::dark) << where;
        }
    }
}

}  // namespace
}  // namespace orvu

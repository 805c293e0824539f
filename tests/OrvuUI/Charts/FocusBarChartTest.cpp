/*
 * Checks the focus bar chart from stored totals to pixels. Reports built in a given calendar go
 * into a chart, whose model turns seconds into bars in minutes plus marks for the time and minute
 * axes, and the expectations compare these with instants made by the same calendar. Two static
 * helpers for minute marks are tested by table, without a report. The painting tests draw into a
 * transparent image and read single pixels back, so the painter has to be gone before the image is
 * read.
 */
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <limits>

#include "OrvuUI/Charts/FocusBarChart.h"
#include "tests/OrvuUI/Editor/EditorTestSupport.h"

namespace orvu {
namespace {

using editor_test::at;
using editor_test::calendarIn;

// A day report with one bucket per hour; `minutes` gives focus and break
// minutes of some hours.
FocusReportSummary dayReport(const GregorianCalendar& calendar,
                             const std::vector<std::tuple<int, qint64, qint64>>& minutes) {
    // Midnight of 12 May 2026 in the given calendar. The buckets follow in steps of 3600 elapsed
    // seconds, which match the wall-clock hours because no clock change falls on this day in the
    // zones used here.
    const Date start = at(calendar, 2026, 5, 12);
    FocusReportSummary summary =
        FocusReportSummary::empty(FocusReportSummary::Scope::day, start, start.addingSeconds(86400));
    for (int hour = 0; hour < 24; ++hour)
        summary.buckets.push_back({start.addingSeconds(hour * 3600.0), 0, 0});
    // The hour serves as the bucket index, so it must lie in 0 to 23. List an hour only once: the
    // bucket is overwritten while the totals add up, so a repeated hour would leave the two out of
    // step.
    for (const auto& [hour, focus, rest] : minutes) {
        summary.buckets[static_cast<std::size_t>(hour)].focusSeconds = focus * 60;
        summary.buckets[static_cast<std::size_t>(hour)].breakSeconds = rest * 60;
        summary.focusSeconds += focus * 60;
        summary.breakSeconds += rest * 60;
    }
    return summary;
}

FocusReportSummary weekReport(const GregorianCalendar& calendar) {
    const Date start = at(calendar, 2026, 5, 10);  // a Sunday
    FocusReportSummary summary =
        FocusReportSummary::empty(FocusReportSummary::Scope::week, start, at(calendar, 2026, 5, 17));
    // Minutes for Sunday to Saturday, 530 in total. Sunday is zero, so the week also holds a day
    // without focus time.
    const qint64 focusMinutes[] = {0, 95, 140, 60, 180, 45, 10};
    for (int day = 0; day < 7; ++day) {
        // Each day start comes from the calendar instead of adding 86400 seconds. The breaks run
        // 0, 10, 20, 0, 10, 20, 0 minutes.
        summary.buckets.push_back({at(calendar, 2026, 5, 10 + day), focusMinutes[day] * 60, (day % 3) * 600});
        summary.focusSeconds += focusMinutes[day] * 60;
    }
    return summary;
}

std::vector<QString> labelsOf(const std::vector<FocusBarChart::TimeMark>& marks) {
    std::vector<QString> labels;
    for (const auto& mark : marks) labels.push_back(mark.label);
    return labels;
}

TEST(FocusBarChart, TimeAxisLabelsEverySixthHourOfADayAndEveryDayOfAWeek) {
    const GregorianCalendar calendar = calendarIn("Europe/Warsaw");
    const auto day = FocusBarChart(dayReport(calendar, {{9, 50, 10}})).model(calendar);
    // ICU writes a narrow no-break space before the day period.
    EXPECT_EQ(labelsOf(day.timeMarks),
              (std::vector<QString>{QStringLiteral("12\u202FAM"), QStringLiteral("6\u202FAM"),
                                    QStringLiteral("12\u202FPM"), QStringLiteral("6\u202FPM")}));
    // The second mark is 06:00 local time, so a mark carries the instant itself and not just its
    // text.
    EXPECT_EQ(day.timeMarks[1].date, at(calendar, 2026, 5, 12, 6));

    const auto week = FocusBarChart(weekReport(calendar)).model(calendar);
    // The letters start with Sunday because the report does; T and S occur twice, so the order is
    // what tells the days apart.
    EXPECT_EQ(labelsOf(week.timeMarks), (std::vector<QString>{"S", "M", "T", "W", "T", "F", "S"}));

    // The locale of the calendar passed to the model decides the label format: the same hours 0,
    // 6, 12 and 18 now read on a 24-hour clock.
    const GregorianCalendar german(*TimeZone::named("Europe/Berlin"), QStringLiteral("de_DE"));
    const auto dayInGerman = FocusBarChart(dayReport(german, {})).model(german);
    EXPECT_EQ(labelsOf(dayInGerman.timeMarks),
              (std::vector<QString>{"00 Uhr", "06 Uhr", "12 Uhr", "18 Uhr"}));
}

TEST(FocusBarChart, BarsStackBreakOnFocusAndKeepEmptyBucketsInPlace) {
    const GregorianCalendar calendar = calendarIn("Europe/Warsaw");
    const auto model = FocusBarChart(dayReport(calendar, {{9, 50, 10}, {14, 25, 0}})).model(calendar);
    // An assertion that ends the test, because the lines below index into the bars.
    ASSERT_EQ(model.bars.size(), 24u);
    // A bar holds its start, its end, then focus and break in minutes: the 3000 and 600 seconds
    // stored for hour 9 come back as 50 and 10, and the bar ends where hour 10 begins.
    EXPECT_EQ(model.bars[9],
              (FocusBarChart::Bar{at(calendar, 2026, 5, 12, 9), at(calendar, 2026, 5, 12, 10), 50, 10}));
    EXPECT_EQ(model.bars[3],
              (FocusBarChart::Bar{at(calendar, 2026, 5, 12, 3), at(calendar, 2026, 5, 12, 4), 0, 0}));
    EXPECT_EQ(model.timeStart, at(calendar, 2026, 5, 12));
    EXPECT_EQ(model.timeEnd, at(calendar, 2026, 5, 13));
    EXPECT_GE(model.minuteMaximum, 60);  // the tallest stack, 50 + 10 minutes, fits
}

TEST(FocusBarChart, NoBucketsPlotThePeriodWithoutBars) {
    const GregorianCalendar calendar = calendarIn("UTC");
    const Date start = at(calendar, 2026, 5, 12);
    const auto model = FocusBarChart(FocusReportSummary::empty(FocusReportSummary::Scope::day, start,
                                                               start.addingSeconds(86400)))
                           .model(calendar);
    EXPECT_TRUE(model.bars.empty());
    EXPECT_EQ(model.timeStart, start);
    // The four marks come from the report's period, not from its buckets, so an empty report still
    // gets its time axis.
    EXPECT_EQ(labelsOf(model.timeMarks).size(), 4u);
    // The maximum must stay above zero, or the minute axis would have no height to scale by.
    EXPECT_GT(model.minuteMaximum, 0);
}

TEST(FocusBarChart, MinuteMarksAreLabelledWithTheShortDurationText) {
    struct Case {
        double minutes;
        const char* label;
    };
    // Labels take minutes as a double and pass through whole seconds. Negative values show as zero
    // and values that are not finite get no text. The last row is the upper clamp: 2.5e15 hours
    // are 9e18 seconds, just below the qint64 maximum of about 9.22e18.
    const Case cases[] = {
        {90, "1h 30m"},
        {0, "0m"},
        {0.999, "1m"},  // 59.94 s truncate to 59 s, which round to a minute
        {-3, "0m"},
        {std::numeric_limits<double>::quiet_NaN(), ""},
        {std::numeric_limits<double>::infinity(), ""},
        {1e300, "2,500,000,000,000,000h"},  // clamped into whole seconds, never undefined
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FocusBarChart::minuteMarkLabel(c.minutes, QStringLiteral("en_US")), QString(c.label))
            << c.minutes;
    }
}

TEST(FocusBarChart, MinuteMarkValuesAreRoundDurationsFromZeroThatCoverTheTallestStack) {
    struct Case {
        double maximum;
        std::vector<double> values;
    };
    // The last value is the first multiple of the step that reaches the maximum. For 310 the step
    // is 120: two steps end at 240, which is too low, so a third leads to 360.
    const Case cases[] = {
        {90, {0, 30, 60, 90}},
        {60, {0, 20, 40, 60}},
        {310, {0, 120, 240, 360}},
        {7, {0, 5, 10}},
        {0.5, {0, 1}},
        {30 * 1440, {0, 14400, 28800, 43200}},  // ten-day steps
        {0, {0, 20, 40, 60}},                   // nothing to show: one hour of room
        {std::numeric_limits<double>::quiet_NaN(), {0, 20, 40, 60}},
    };
    for (const Case& c : cases) EXPECT_EQ(FocusBarChart::minuteMarkValues(c.maximum), c.values) << c.maximum;
}

TEST(FocusBarChart, WithoutAxesNoMarkIsMadeOrDrawn) {
    const GregorianCalendar calendar = calendarIn("UTC");
    const FocusBarChart chart(dayReport(calendar, {{9, 50, 10}}), false);
    const auto model = chart.model(calendar);
    EXPECT_TRUE(model.timeMarks.empty());
    EXPECT_TRUE(model.minuteMarks.empty());

    // Only the bar's two colours reach the image: no label, no grid line.
    QImage image(240, 120, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined content, and the scan below takes a zero alpha to mean that
    // nothing was drawn there.
    image.fill(Qt::transparent);
    {
        // The inner scope destroys the painter, which ends painting on the image before its pixels
        // are read.
        QPainter painter(&image);
        chart.paint(painter, QRectF(0, 0, 240, 120), {Qt::black, Qt::black, QFont()}, calendar);
    }
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() == 0) continue;
            // Text and grid are given as black, so a drawn label or line would show up as a pixel
            // that is dark in both red and green. The assertion stops at the first such pixel and
            // reports its position.
            ASSERT_TRUE(pixel.red() > 40 || pixel.green() > 40) << x << "," << y;
        }
    }
}

TEST(FocusBarChart, PaintsFocusBelowBreakInTheSeriesColours) {
    const GregorianCalendar calendar = calendarIn("UTC");
    const FocusBarChart chart(dayReport(calendar, {{12, 30, 30}}), false);
    QImage image(240, 120, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        chart.paint(painter, QRectF(0, 0, 240, 120), {Qt::black, Qt::black, QFont()}, calendar);
    }
    // Hour 12 of 24 spans x 120..130; the 60-minute stack fills the plot's full height.
    EXPECT_EQ(image.pixelColor(125, 100).rgb(), FocusBarChart::focusColor().rgb());
    // Image rows count downwards, so y 20 is near the top of the stack and y 100 near its bottom.
    // With 30 minutes each, the colours meet halfway, at y 60.
    EXPECT_EQ(image.pixelColor(125, 20).rgb(), FocusBarChart::breakColor().rgb());
    // Column 60 belongs to hour 6, which has no minutes and so leaves the background untouched.
    EXPECT_EQ(image.pixelColor(60, 100).alpha(), 0);
}

TEST(FocusBarChart, AccessibilityValueIsThePeriodsFocusTime) {
    const GregorianCalendar calendar = calendarIn("UTC");
    const FocusBarChart chart(dayReport(calendar, {{9, 50, 10}, {10, 40, 0}}));
    EXPECT_EQ(chart.accessibilityLabel(), "Focus time");
    // Focus alone is counted: 50 + 40 minutes make 1h 30m, and the 10 break minutes do not appear.
    EXPECT_EQ(chart.accessibilityValue(QStringLiteral("en_US")), "1h 30m");
}

}  // namespace
}  // namespace orvu

/*
 * Checks the focus report widget in its two sizes: medium reports the week as a daily average,
 * large reports the day as a total with four counts. A payload and a date form an entry, the view
 * turns it into a scene, and the tests read labels, frames and bar colours back from it. The
 * entry's date decides whether the day in the payload still counts, so several tests keep one
 * payload and move the date. The last two go further, to the drawn pixels and to the accented
 * colours.
 */
#include <gtest/gtest.h>

#include <QtGui/QImage>

#include "FocusViewFixture.h"
#include "OrvuUI/Charts/FocusBarChart.h"
#include "OrvuUI/Grid/GridPlatform.h"
#include "OrvuUI/Grid/GridShape.h"
#include "OrvuWidgets/Views/FocusReportWidgetView.h"
#include "OrvuWidgets/Views/FocusWidgetView.h"
#include "OrvuWidgets/Views/WidgetRenderer.h"
#include "OrvuWidgets/Views/WidgetViews.h"

namespace orvu {
namespace {

using test::FocusViewFixture;

class FocusReportWidgetViewTest : public ::testing::Test, public FocusViewFixture {
public:
    // The context gets the entry's own date, so the view and its context agree on what the current
    // time is.
    WidgetScene scene(WidgetFamily family, const FocusEntry& entry) const {
        return FocusReportWidgetView::scene(family, entry, context(family, entry.date));
    }
    // The chart's bar segments by colour: focus ones and break ones.
    static std::pair<int, int> segments(const WidgetScene& scene) {
        const auto chart = scene.scene.element(QStringLiteral("report.chart"));
        // A missing chart gives -1 for both counts, which keeps it apart from a chart without
        // bars, read as 0 and 0.
        if (!chart) return {-1, -1};
        int focus = 0;
        int pause = 0;
        for (const GridPart& part : chart->parts) {
            const auto* shape = std::get_if<GridShape>(&part);
            // Texts and shapes without a fill are not bars, and the fill must be checked before
            // its colour is read.
            if (!shape || !shape->fill) continue;
            if (shape->fill->qt == FocusBarChart::focusColor()) ++focus;
            if (shape->fill->qt == FocusBarChart::breakColor()) ++pause;
        }
        return {focus, pause};
    }
    // Reads in a fixed order and skips absent counts, so the medium size, which has none, gives an
    // empty list.
    static std::vector<QString> counts(const WidgetScene& scene) {
        std::vector<QString> read;
        for (const char* id : {"report.count.sessions", "report.count.interruptions", "report.count.tasks",
                               "report.count.breaks"})
            if (const auto shown = label(scene, id)) read.push_back(*shown);
        return read;
    }
};

TEST_F(FocusReportWidgetViewTest, TheSamplePayloadReadsAsTheGalleryShowsIt) {
    const Date date = at(2026, 6, 10, 15, 0);
    // The seconds are checked before the texts, so a changed sample fails here and not as a
    // puzzling label: 7,740 seconds are 129 minutes, shown as 2h 9m, and 10,800 are 3h.
    const WidgetFocusPayload sample = samplePayload(date);
    // The gallery's figures themselves.
    EXPECT_EQ(sample.week.dailyFocusSeconds, 7'740);
    EXPECT_EQ(sample.today.focusSeconds, 10'800);
    const FocusEntry entry{date, sample, WidgetAppearanceSnapshot::fallback()};

    const WidgetScene medium = scene(WidgetFamily::medium, entry);
    EXPECT_EQ(text(medium, "report.label"), QStringLiteral("Daily average"));
    EXPECT_EQ(text(medium, "report.total"), QStringLiteral("2h 9m"));
    EXPECT_EQ(text(medium, "report.comparison"), QStringLiteral("8% above average"));  // +7.5 % rounds up
    EXPECT_TRUE(counts(medium).empty());
    EXPECT_EQ(segments(medium), std::make_pair(7, 7));  // seven days of focus with their breaks

    const WidgetScene large = scene(WidgetFamily::large, entry);
    EXPECT_EQ(text(large, "report.label"), QStringLiteral("Total focus"));
    EXPECT_EQ(text(large, "report.total"), QStringLiteral("3h"));
    EXPECT_EQ(text(large, "report.comparison"), QStringLiteral("20% above average"));
    EXPECT_EQ(counts(large),
              (std::vector<QString>{QStringLiteral("Sessions, 6"), QStringLiteral("Interruptions, 3"),
                                    QStringLiteral("Tasks done, 2"), QStringLiteral("Breaks, 4")}));
    EXPECT_EQ(segments(large), std::make_pair(6, 4));  // six hours of focus, four with breaks
    EXPECT_EQ(large.widgetURL, QUrl(QStringLiteral("orvu-direct://today")));
    EXPECT_EQ(large.linkAt(QPointF(10, 10)), QUrl(QStringLiteral("orvu-direct://today")));
}

// The share is (daily - baseline) / baseline in percent. 9,045 against 9,000 is +0.5 and becomes 1
// above; 8,955 is -0.5 and becomes 1 below, where rounding halves upwards would give 0. A result
// of 0 reads as being on the average. A baseline of zero or less gives no comparison, as there is
// nothing to divide by.
TEST_F(FocusReportWidgetViewTest, ComparisonRoundsHalvesAwayFromZeroAndNeedsABaseline) {
    const struct {
        qint64 daily;
        qint64 baseline;
        const char* text;  // nullptr: no comparison
    } rows[] = {
        {9'040, 9'000, "On your average"},   // +0.44 %
        {8'950, 9'000, "1% below average"},  // -0.56 %
        {9'045, 9'000, "1% above average"},  // +0.5 %
        {8'955, 9'000, "1% below average"},  // -0.5 %
        {9'000, 9'000, "On your average"},
        {0, 9'000, "100% below average"},
        {27'000, 9'000, "200% above average"},
        {7'740, 7'200, "8% above average"},
        {5'000, 0, nullptr},
        {5'000, -10, nullptr},
    };
    const Date date = at(2026, 6, 10, 15, 0);
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.daily << " against " << row.baseline);
        FocusReportSummary summary = FocusReportSummary::empty(FocusReportSummary::Scope::day, date, date);
        summary.dailyFocusSeconds = row.daily;
        summary.baselineAverageSeconds = row.baseline;
        const auto expected = row.text ? std::optional<QString>(QString::fromLatin1(row.text)) : std::nullopt;
        // The text is checked twice, first straight from the summary and then as the medium widget
        // shows it, where a missing text must also mean a missing element.
        EXPECT_EQ(FocusReportWidgetView::comparisonText(summary), expected);

        // The day's figures are filler here: the medium size reads the week, whose two values are
        // overwritten below.
        WidgetFocusPayload file = payload(date, 3'600, 3'600);
        file.week.dailyFocusSeconds = row.daily;
        file.week.baselineAverageSeconds = row.baseline;
        const WidgetScene medium =
            scene(WidgetFamily::medium, FocusEntry{date, file, WidgetAppearanceSnapshot::fallback()});
        EXPECT_EQ(text(medium, "report.comparison"), expected);
    }
}

TEST_F(FocusReportWidgetViewTest, AnOldOrMissingFileGivesTheEmptyDayWhileTheMediumSizeKeepsTheWeek) {
    const Date exported = at(2026, 6, 10, 18, 0);
    // Exported at 18:00 on 10 June and then read one minute into 11 June, so its day is over while
    // its week can still be shown.
    const WidgetFocusPayload sample = samplePayload(exported);
    struct Row {
        const char* situation;
        std::optional<WidgetFocusPayload> file;
        Date date;
        const char* mediumTotal;
        bool mediumComparison;
    };
    const Row rows[] = {
        {"after the 00:01 reload", sample, at(2026, 6, 11, 0, 1), "2h 9m", true},
        {"no file", std::nullopt, at(2026, 6, 10, 18, 0), "0m", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.situation);
        const FocusEntry entry{row.date, row.file, WidgetAppearanceSnapshot::fallback()};
        const WidgetScene large = scene(WidgetFamily::large, entry);
        EXPECT_EQ(text(large, "report.label"), QStringLiteral("Total focus"));
        EXPECT_EQ(text(large, "report.total"), QStringLiteral("0m"));
        EXPECT_FALSE(has(large, "report.comparison"));
        EXPECT_EQ(counts(large),
                  (std::vector<QString>{QStringLiteral("Sessions, 0"), QStringLiteral("Interruptions, 0"),
                                        QStringLiteral("Tasks done, 0"), QStringLiteral("Breaks, 0")}));
        // The chart itself must remain, just without bars; a missing one would read as -1 and -1.
        EXPECT_EQ(segments(large), std::make_pair(0, 0));
        const FocusReportSummary day = FocusReportWidgetView::summary(WidgetFamily::large, entry, m_calendar);
        // The empty day begins at midnight of the entry's date, not of the day in the file.
        EXPECT_EQ(day, FocusReportSummary::empty(FocusReportSummary::Scope::day,
                                                 m_calendar.startOfDay(row.date), row.date));

        const WidgetScene medium = scene(WidgetFamily::medium, entry);
        EXPECT_EQ(text(medium, "report.label"), QStringLiteral("Daily average"));
        // Without a file the week is empty too, so the average is 0m and has no baseline to be
        // compared with.
        EXPECT_EQ(text(medium, "report.total"), QString::fromLatin1(row.mediumTotal));
        EXPECT_EQ(has(medium, "report.comparison"), row.mediumComparison);
        EXPECT_TRUE(counts(medium).empty());
    }
}

TEST_F(FocusReportWidgetViewTest, TheChartFillsTheHeightBetweenTheHeaderAndTheCounts) {
    const Date date = at(2026, 6, 10, 15, 0);
    const FocusEntry entry{date, samplePayload(date), WidgetAppearanceSnapshot::fallback()};
    for (const WidgetFamily family : {WidgetFamily::medium, WidgetFamily::large}) {
        SCOPED_TRACE(WidgetFamilies::rawValue(family).toStdString());
        const WidgetScene shown = scene(family, entry);
        const QRectF bounds(QPointF(0, 0), WidgetFamilies::contentSize(family));
        // Holds for all elements, so one that grows past the widget's edge fails here by its id.
        for (const GridElement& element : shown.scene.elements)
            EXPECT_TRUE(bounds.contains(element.frame)) << element.id.toStdString();
        const auto chart = shown.scene.element(QStringLiteral("report.chart"));
        ASSERT_TRUE(chart);
        EXPECT_EQ(chart->accessibilityLabel, family == WidgetFamily::large
                                                 ? QStringLiteral("Focus time, 3h")
                                                 : QStringLiteral("Focus time, 15h"));
        // Header: two lines of 15 and a point between, then 8 to the chart.
        EXPECT_DOUBLE_EQ(chart->frame.top(), 39);
        const double bottom =
            family == WidgetFamily::large
                ? shown.scene.element(QStringLiteral("report.count.sessions"))->frame.top() - 8
                : bounds.height();
        // In the large size the chart ends 8 above the counts; the medium size has no counts, so
        // there it reaches the bottom edge.
        EXPECT_DOUBLE_EQ(chart->frame.bottom(), bottom);
        // The comparison sits on the label's line at the trailing edge.
        const auto comparison = shown.scene.element(QStringLiteral("report.comparison"));
        EXPECT_DOUBLE_EQ(comparison->frame.top(), 0);
        EXPECT_DOUBLE_EQ(comparison->frame.right(), bounds.width());
        // Every bar stands inside the chart.
        for (const GridPart& part : chart->parts) {
            if (const auto* shape = std::get_if<GridShape>(&part)) {
                // The parts' rectangles are relative to their element, so they are held against
                // the chart's size at the origin and not against its frame.
                EXPECT_TRUE(QRectF(QPointF(0, 0), chart->frame.size()).contains(shape->rect));
            }
        }
    }
    // The counts' four cells share the width with 10 between them.
    const WidgetScene large = scene(WidgetFamily::large, entry);
    // The three gaps take 30 of the 332 points, which leaves 75.5 for each cell. The cells start
    // at 0, 85.5, 171 and 256.5, and the last one ends at 332.
    const double cell = (332.0 - 30) / 4;
    const char* ids[] = {"report.count.sessions", "report.count.interruptions", "report.count.tasks",
                         "report.count.breaks"};
    for (int index = 0; index < 4; ++index) {
        const QRectF frame = large.scene.element(QString::fromLatin1(ids[index]))->frame;
        EXPECT_DOUBLE_EQ(frame.left(), index * (cell + 10));
        EXPECT_DOUBLE_EQ(frame.width(), cell);
        EXPECT_DOUBLE_EQ(frame.bottom(), 350);
    }
}

TEST_F(FocusReportWidgetViewTest, OnAClockChangeDayTheDayReportHoldsUntilMidnight) {
    // 29 March 2026 in Warsaw has 23 hours: the sample day has 23 hourly bars.
    const Date morning = at(2026, 3, 29, 8, 0);
    const WidgetFocusPayload sample = samplePayload(morning);
    EXPECT_EQ(sample.today.buckets.size(), 23u);
    // 1:59 and 3:00 are neighbouring minutes on this day, as the hour between is skipped. 1:59
    // also lies before the payload's own time, so the day is matched as a whole and not by what
    // came after the export.
    for (const Date date : {at(2026, 3, 29, 1, 59), at(2026, 3, 29, 3, 0), at(2026, 3, 29, 23, 59)}) {
        const WidgetScene large =
            scene(WidgetFamily::large, FocusEntry{date, sample, WidgetAppearanceSnapshot::fallback()});
        EXPECT_EQ(text(large, "report.total"), QStringLiteral("3h"));
        EXPECT_EQ(segments(large), std::make_pair(6, 4));
    }
    // The first moment of the next day already drops the report. One minute earlier, at 23:59, it
    // still showed 3h.
    const Date next = at(2026, 3, 30, 0, 0);
    const WidgetScene after =
        scene(WidgetFamily::large, FocusEntry{next, sample, WidgetAppearanceSnapshot::fallback()});
    EXPECT_EQ(text(after, "report.total"), QStringLiteral("0m"));
    EXPECT_EQ(
        FocusReportWidgetView::summary(WidgetFamily::large, FocusEntry{next, sample, {}}, m_calendar).start,
        next);
}

TEST_F(FocusReportWidgetViewTest, TheDrawnWidgetShowsTheBarsInTheFocusColour) {
    const Date date = at(2026, 6, 10, 15, 0);
    const FocusEntry entry{date, samplePayload(date), WidgetAppearanceSnapshot::fallback()};
    WidgetViewContext drawn = context(WidgetFamily::large, date);
    // Real drawing needs the standard platform, so the style is built anew for it, with the
    // context's theme kept.
    drawn.style = WidgetThemeHost::style(drawn.theme(), GridPlatform::standard());
    const WidgetScene shown = WidgetViews::scene(WidgetKind::focusReport, WidgetFamily::large, entry, drawn);
    const auto chart = shown.scene.element(QStringLiteral("report.chart"));
    ASSERT_TRUE(chart);
    // Points into the chart's parts, so it is valid just as long as `chart` is. The tallest focus
    // bar is chosen because its middle lies well away from its edges, where smoothing would blend
    // the colour with the background.
    const GridShape* tallest = nullptr;
    for (const GridPart& part : chart->parts)
        if (const auto* shape = std::get_if<GridShape>(&part);
            shape && shape->fill && shape->fill->qt == FocusBarChart::focusColor() &&
            (!tallest || shape->rect.height() > tallest->rect.height()))
            tallest = shape;
    ASSERT_TRUE(tallest);
    WidgetRenderer renderer(drawn.style);
    const QImage image = renderer.image(shown);
    // The bar's rectangle is relative to the chart, so the chart's corner is added to get its
    // place in the image.
    const QPointF middle = tallest->rect.center() + chart->frame.topLeft();
    // Compares without alpha, as the drawn pixel is what matters here.
    EXPECT_EQ(image.pixelColor(middle.toPoint()).rgb(), FocusBarChart::focusColor().rgb());
}

TEST_F(FocusReportWidgetViewTest, AccentedWidgetsDrawTheFocusColourInTheAccent) {
    const Date date = at(2026, 6, 10, 15, 0);
    const FocusEntry entry{date, samplePayload(date), WidgetAppearanceSnapshot::fallback()};
    WidgetViewContext accented = context(WidgetFamily::large, date);
    // The context is built for full colour and switched afterwards, so that nothing but the mode
    // differs from the other tests.
    accented.renderingMode = WidgetRenderingMode::accented;
    const QColor accent = accented.palette().accent;
    // Breaks are expected in the accent at half alpha. Colours compare exactly, so this must be
    // made with the same alpha as the view uses.
    QColor fadedAccent = accent;
    fadedAccent.setAlphaF(0.5f);

    const WidgetScene report = FocusReportWidgetView::scene(WidgetFamily::large, entry, accented);
    int focus = 0;
    int pause = 0;
    const auto chart = report.scene.element(QStringLiteral("report.chart"));
    ASSERT_TRUE(chart);
    for (const GridPart& part : chart->parts) {
        const auto* shape = std::get_if<GridShape>(&part);
        if (!shape || !shape->fill) continue;
        // Besides the counts below, no shape may keep the full-colour focus colour.
        EXPECT_NE(shape->fill->qt, FocusBarChart::focusColor());
        if (shape->fill->qt == accent) ++focus;
        if (shape->fill->qt == fadedAccent) ++pause;
    }
    // The same six and four as in full colour: accenting recolours the bars but neither adds nor
    // drops any.
    EXPECT_EQ(std::make_pair(focus, pause), std::make_pair(6, 4));

    // The context still has the large size from above, so it must be set to the small one before
    // it serves the other widget.
    accented.size = WidgetFamilies::contentSize(WidgetFamily::small);
    const WidgetScene widget = FocusWidgetView::scene(WidgetFamily::small, entry, accented);
    const auto label = widget.scene.element(QStringLiteral("focus.label"));
    // The title is the last part of the label element, so parts placed before it don't matter.
    const auto* title = std::get_if<GridText>(&label->parts.back());
    ASSERT_TRUE(title);
    EXPECT_EQ(title->color.qt, accent);
    const auto bar = widget.scene.element(QStringLiteral("focus.goal.bar"));
    // The last part of the goal bar is the one that must carry the accent. The get throws if that
    // part is not a shape.
    EXPECT_EQ(std::get<GridShape>(bar->parts.back()).fill->qt, accent);
}

}  // namespace
}  // namespace orvu

/*
 * Checks the large timeline by turning agenda entries into scenes and comparing the positions,
 * texts and colours of elements found by id. Expected positions are built from the same parts: the
 * header, the all-day strip if there is one, a 6-point inset, then the elapsed time scaled to the
 * usable height. The cases go through the choice of today's window, the second column, the
 * headers, the all-day strip, days with a clock change and areas too small to draw in.
 */
#include "OrvuWidgets/Views/WidgetDrawing.h"
#include "OrvuWidgets/Views/WidgetLargeTimeline.h"
#include "OrvuWidgets/Views/WidgetTimelineGrid.h"
#include "TimelineTestSupport.h"

namespace orvu {
namespace {

using test::TimelineTest;

// The large content area is 332 x 350. Today's header is a label line over
// the day number (30 points with the fake measurer), then 6 points; the
// grid takes the rest.
class WidgetLargeTimelineTest : public TimelineTest {
public:
    // Today gives 2 x 15 + 6 = 36. Tomorrow has no day number under its label, so its grid starts
    // higher, at 15 + 6 = 21.
    static constexpr double kTodayGridTop = 2 * kLine + 6;
    static constexpr double kTomorrowGridTop = kLine + 6;

    // The entry's date serves as the current time: it picks the day called today, the first hour
    // of its window and the place of the now marker.
    AgendaEntry entry(Date date, std::vector<WidgetEvent> events = {},
                      AgendaDateRange range = AgendaDateRange::todayOnly, QString timeFormat = "24h") const {
        AgendaEntry made;
        made.date = date;
        made.events = std::make_shared<const std::vector<WidgetEvent>>(std::move(events));
        made.configuration.dateRange = range;
        made.appearance.timeFormatRaw = timeFormat;
        return made;
    }
    WidgetScene scene(const AgendaEntry& made) const { return WidgetLargeTimeline::scene(made, m_context); }

    // Every block of a column starts at the line of its start's hour.
    void expectBlocksAtTheirLines(const WidgetScene& built, const QString& column,
                                  const std::vector<std::pair<QString, int>>& blockHours) const {
        // Line, block and hour label share the column prefix; lines and labels end in the clock
        // hour, blocks in the event id. Only events that start on an hour with a line can be
        // listed here.
        for (const auto& [id, hour] : blockHours) {
            SCOPED_TRACE(id.toStdString());
            const QString key = QString::number(hour);
            const double lineY = element(built, column + QStringLiteral(".line.") + key).frame.top();
            EXPECT_NEAR(element(built, column + QStringLiteral(".block.") + id).frame.top(), lineY, 1e-9);
            EXPECT_NEAR(element(built, column + QStringLiteral(".hour.") + key).frame.top(), lineY - 5, 1e-9);
        }
    }
};

// The window covers four hours and starts at the current hour, but no later than 20, so that it
// ends at midnight at the latest. At 21:15 it runs from 20 to 00 and now lies 75 minutes in; at
// 14:37 it starts at 14 and now lies 37 minutes in.
TEST_F(WidgetLargeTimelineTest, TodaysWindowStartsAtTheHourAndStopsAt20) {
    struct Row {
        const char* name;
        Date date;
        int startHour;
        QStringList twentyFour;
        QStringList twelve;
        double nowMinutes;
    };
    const Row rows[] = {
        {"21:15", at(6, 10, 21, 15), 20, {"20", "21", "22", "23", "00"}, {"8", "9", "10", "11", "12"}, 75},
        {"00:30", at(6, 10, 0, 30), 0, {"00", "01", "02", "03", "04"}, {"12", "1", "2", "3", "4"}, 30},
        {"14:37", at(6, 10, 14, 37), 14, {"14", "15", "16", "17", "18"}, {"2", "3", "4", "5", "6"}, 37},
        {"23:59", at(6, 10, 23, 59), 20, {"20", "21", "22", "23", "00"}, {"8", "9", "10", "11", "12"}, 239},
    };
    // 350 - 36 - 12 = 302 points for 240 minutes; the 12 are 6 above the first line and 6 below
    // the last.
    const double usable = 350 - kTodayGridTop - 12;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const WidgetScene twentyFour = scene(entry(row.date));
        EXPECT_EQ(hourLabels(twentyFour, QStringLiteral("timeline.today")), row.twentyFour);
        EXPECT_EQ(hourLabels(scene(entry(row.date, {}, AgendaDateRange::todayOnly, "12h")),
                             QStringLiteral("timeline.today")),
                  row.twelve);
        const GridElement& now = element(twentyFour, QStringLiteral("timeline.today.now"));
        // The marker has a height of its own, so its centre is compared and not its top. For 21:15
        // the centre is at 36 + 6 + 302 x 75 / 240 = 136.375.
        EXPECT_NEAR(now.frame.center().y(), kTodayGridTop + 6 + usable * row.nowMinutes / 240, 1e-9);
        EXPECT_NEAR(
            element(twentyFour, QStringLiteral("timeline.today.line.%1").arg(row.startHour)).frame.top(),
            kTodayGridTop + 6, 1e-9);
    }
}

TEST_F(WidgetLargeTimelineTest, TomorrowIsASecondColumnFromNineToSixteenWithoutNowMarker) {
    const std::vector<WidgetEvent> events = {
        event(QStringLiteral("today"), at(6, 10, 15), at(6, 10, 16)),
        event(QStringLiteral("tomorrow"), at(6, 11, 10), at(6, 11, 11)),
    };
    // Tomorrow's event is in the data here too; the date range alone decides whether the second
    // column exists.
    const WidgetScene one = scene(entry(at(6, 10, 15, 20), events));
    EXPECT_TRUE(ids(one, QStringLiteral("timeline.tomorrow")).isEmpty());
    // Alone, today's column takes the whole width.
    EXPECT_EQ(element(one, QStringLiteral("timeline.today.now")).frame.right(), 332);

    const WidgetScene two = scene(entry(at(6, 10, 15, 20), events, AgendaDateRange::todayAndTomorrow));
    // Seven hours need eight lines, as both ends are labelled. The current time of 15:20 has no
    // effect on this window.
    EXPECT_EQ(hourLabels(two, QStringLiteral("timeline.tomorrow")),
              (QStringList{"09", "10", "11", "12", "13", "14", "15", "16"}));
    EXPECT_FALSE(has(two, QStringLiteral("timeline.tomorrow.now")));
    // The entry holds both events, and each column shows just the one of its own day.
    EXPECT_EQ(ids(two, QStringLiteral("timeline.today.block.")), QStringList{"timeline.today.block.today"});
    EXPECT_EQ(ids(two, QStringLiteral("timeline.tomorrow.block.")),
              QStringList{"timeline.tomorrow.block.tomorrow"});
    // Two columns 161 wide, 10 apart.
    EXPECT_EQ(element(two, QStringLiteral("timeline.today.now")).frame.right(), 161);
    EXPECT_EQ(element(two, QStringLiteral("timeline.tomorrow.header")).frame.left(), 171);
    const QRectF block = element(two, QStringLiteral("timeline.tomorrow.block.tomorrow")).frame;
    // 171 is the column's left edge, 28 the hour gutter and 2 the side inset of the blocks, giving
    // 201.
    EXPECT_NEAR(block.left(), 171 + 28 + 2, 1e-9);
    // 350 - 21 - 12 = 317 points for seven hours. The event starts one hour after 09:00, so its
    // top is 21 + 6 + 317 / 7, about 72.3.
    const double usable = 350 - kTomorrowGridTop - 12;
    EXPECT_NEAR(block.top(), kTomorrowGridTop + 6 + usable / 7, 1e-9);
}

TEST_F(WidgetLargeTimelineTest, HeadersNameTodayInRedOverItsDayAndTomorrowInSecondaryText) {
    const WidgetScene built = scene(entry(at(6, 10, 9), {}, AgendaDateRange::todayAndTomorrow));
    const GridElement& today = element(built, QStringLiteral("timeline.today.header"));
    // The weekday follows from the date, 10 June 2026, while tomorrow's column is named by the
    // word alone.
    EXPECT_EQ(texts(today), QStringList{"WEDNESDAY"});
    EXPECT_EQ(partsOf<GridText>(today).front().color.qt, WidgetDrawing::todayAccentColor());
    const GridElement& day = element(built, QStringLiteral("timeline.today.dayNumber"));
    EXPECT_EQ(texts(day), QStringList{"10"});
    // The visible text is just the number, so the accessibility label has to supply the month.
    EXPECT_EQ(day.accessibilityLabel, QStringLiteral("10 June"));
    const GridElement& tomorrow = element(built, QStringLiteral("timeline.tomorrow.header"));
    EXPECT_EQ(texts(tomorrow), QStringList{"TOMORROW"});
    EXPECT_EQ(partsOf<GridText>(tomorrow).front().color.qt, m_context.palette().textSecondary);
    EXPECT_FALSE(has(built, QStringLiteral("timeline.tomorrow.dayNumber")));
}

TEST_F(WidgetLargeTimelineTest, AllDayEventsGetAStripThatPushesTheGridDown) {
    // An all-day event counts for the days it overlaps, its end excluded. 10 June has Retreat,
    // Holiday and Birthday, so the chip names one and adds +2. Holiday and Birthday end at 00:00
    // on 11 June and do not count for it, which leaves Retreat and Next, shown as Retreat and +1.
    const std::vector<WidgetEvent> events = {
        event(QStringLiteral("Retreat"), at(6, 9, 0), at(6, 12, 0), true),
        event(QStringLiteral("Holiday"), at(6, 10, 0), at(6, 11, 0), true),
        event(QStringLiteral("Birthday"), at(6, 10, 0), at(6, 11, 0), true),
        event(QStringLiteral("timed"), at(6, 10, 9), at(6, 10, 10)),
        event(QStringLiteral("Next"), at(6, 11, 0), at(6, 12, 0), true),
    };
    const WidgetScene built = scene(entry(at(6, 10, 9), events, AgendaDateRange::todayAndTomorrow));
    const GridElement& chip = element(built, QStringLiteral("timeline.today.allDay.0"));
    EXPECT_EQ(texts(chip), (QStringList{"Retreat", "+2"}));
    // "ALL-DAY" is 42 points wide here, wider than the 28-point gutter: its
    // box widens rather than cutting it.
    EXPECT_EQ(chip.frame, QRectF(42 + 10, kTodayGridTop, 161 - 52, 18));
    const GridElement& label = element(built, QStringLiteral("timeline.today.allDay"));
    EXPECT_EQ(texts(label), QStringList{"ALL-DAY"});
    // Seven characters at 6 points. The chip starts 10 points further on, at 52, and keeps the
    // remaining 161 - 52 = 109 points of the column.
    EXPECT_EQ(label.frame.width(), 42);
    const QList<GridShape> shapes = partsOf<GridShape>(chip);
    // The background comes first, then a 5-point dot in the calendar's colour. The count is
    // asserted because at() below needs both shapes to exist.
    ASSERT_EQ(shapes.size(), 2);
    EXPECT_EQ(shapes.at(0).fill->qt, m_context.palette().surfaceElevated);
    EXPECT_EQ(shapes.at(1).rect.size(), QSizeF(5, 5));
    EXPECT_EQ(shapes.at(1).fill->qt, QColor(0x33, 0x66, 0xcc));
    // The strip is 18 high with a gap of 6 under it, and the grid adds its own inset of 6: the
    // first line lies at 36 + 18 + 6 + 6 = 66, against 42 without a strip.
    EXPECT_NEAR(element(built, QStringLiteral("timeline.today.line.9")).frame.top(),
                kTodayGridTop + 18 + 6 + 6, 1e-9);
    // All-day events never enter the grid.
    EXPECT_EQ(ids(built, QStringLiteral("timeline.today.block.")), QStringList{"timeline.today.block.timed"});
    // Tomorrow has two, without "+".
    EXPECT_EQ(texts(element(built, QStringLiteral("timeline.tomorrow.allDay.0"))),
              (QStringList{"Retreat", "+1"}));

    // Only the timed event is left. Without an all-day event the strip takes no height, rather
    // than leaving an empty band.
    const WidgetScene without = scene(entry(at(6, 10, 9), {events.at(3)}));
    EXPECT_TRUE(ids(without, QStringLiteral("timeline.today.allDay")).isEmpty());
    EXPECT_NEAR(element(without, QStringLiteral("timeline.today.line.9")).frame.top(), kTodayGridTop + 6,
                1e-9);

    // Has to be set before the next scene is built, because the colours are written into the
    // elements during layout.
    m_context.renderingMode = WidgetRenderingMode::accented;
    // Copied and not held by reference, because the scene is a temporary that ends with this
    // statement.
    const GridElement accented =
        element(scene(entry(at(6, 10, 9), events)), QStringLiteral("timeline.today.allDay.0"));
    // setAlphaF replaces the opacity and does not multiply it, so the fill is at 0.12 whatever
    // opacity the primary colour has.
    QColor faint = WidgetDrawing::primary(m_context);
    faint.setAlphaF(0.12);
    EXPECT_EQ(partsOf<GridShape>(accented).at(0).fill->qt, faint);
    // In this mode the dot gives up the calendar's colour for the theme's accent.
    QColor tinted = m_context.palette().accent;
    tinted.setAlphaF(WidgetDrawing::primary(m_context).alphaF());
    EXPECT_EQ(partsOf<GridShape>(accented).at(1).fill->qt, tinted);
    EXPECT_EQ(partsOf<GridText>(accented).at(0).color.qt, WidgetDrawing::primary(m_context));
}

// Positions follow elapsed time, while lines are named by the clock. On an ordinary day the two
// agree; on these days a layout that counted clock hours would move blocks away from their lines.
TEST_F(WidgetLargeTimelineTest, BlocksSitAtTheirLabelsOnClockChangeDays) {
    // 29 March: 02:00 does not exist, the window 01:00 to 05:00 lasts three
    // hours and has no line for 2.
    const WidgetScene spring =
        scene(entry(at(3, 29, 1, 30), {event(QStringLiteral("one"), at(3, 29, 1), at(3, 29, 1, 30)),
                                       event(QStringLiteral("three"), at(3, 29, 3), at(3, 29, 3, 45)),
                                       event(QStringLiteral("four"), at(3, 29, 4), at(3, 29, 4, 30))}));
    // 302 points for three real hours: the line of 1 is at 42 and that of 3 at about 142.7, a
    // single real hour later.
    EXPECT_EQ(hourLabels(spring, QStringLiteral("timeline.today")), (QStringList{"01", "03", "04", "05"}));
    expectBlocksAtTheirLines(spring, QStringLiteral("timeline.today"),
                             {{"one", 1}, {"three", 3}, {"four", 4}});
    // 01:30 is half an hour into the one real hour between the lines of 1 and 3, hence the
    // midpoint.
    EXPECT_NEAR(element(spring, QStringLiteral("timeline.today.now")).frame.center().y(),
                element(spring, QStringLiteral("timeline.today.line.1")).frame.top() +
                    (element(spring, QStringLiteral("timeline.today.line.3")).frame.top() -
                     element(spring, QStringLiteral("timeline.today.line.1")).frame.top()) /
                        2,
                1e-9);

    // Tomorrow's column on that day still starts at 09:00 by the clock.
    const WidgetScene springTomorrow =
        scene(entry(at(3, 28, 10),
                    {event(QStringLiteral("nine"), at(3, 29, 9), at(3, 29, 10)),
                     event(QStringLiteral("noon"), at(3, 29, 12), at(3, 29, 13))},
                    AgendaDateRange::todayAndTomorrow));
    // On this day 09:00 comes only eight hours after midnight, so a start found by adding nine
    // hours to midnight would be labelled 10.
    EXPECT_EQ(hourLabels(springTomorrow, QStringLiteral("timeline.tomorrow")).front(), QStringLiteral("09"));
    expectBlocksAtTheirLines(springTomorrow, QStringLiteral("timeline.tomorrow"),
                             {{"nine", 9}, {"noon", 12}});

    // 25 October: 02:00 to 03:00 runs twice, the window 00:00 to 04:00 lasts
    // five hours; the second 02:00 lies halfway between the lines of 2 and 3.
    const Date secondTwo = *Date::fromIso8601(QStringLiteral("2026-10-25T01:00:00Z"));
    // 01:00 UTC is the 02:00 after the clock was set back; the event "two" starts at the first
    // 02:00, an hour earlier.
    const WidgetScene autumn = scene(
        entry(at(10, 25, 0, 30), {event(QStringLiteral("one"), at(10, 25, 1), at(10, 25, 1, 30)),
                                  event(QStringLiteral("two"), at(10, 25, 2), at(10, 25, 2, 30)),
                                  event(QStringLiteral("again"), secondTwo, secondTwo.addingSeconds(1800)),
                                  event(QStringLiteral("three"), at(10, 25, 3), at(10, 25, 3, 30))}));
    // Five hours would normally need six lines; there are five because the second 02:00 gets no
    // line of its own.
    EXPECT_EQ(hourLabels(autumn, QStringLiteral("timeline.today")),
              (QStringList{"00", "01", "02", "03", "04"}));
    // The event "again" is left out, as no line matches its start; its place is checked separately
    // below.
    expectBlocksAtTheirLines(autumn, QStringLiteral("timeline.today"),
                             {{"one", 1}, {"two", 2}, {"three", 3}});
    const double two = element(autumn, QStringLiteral("timeline.today.line.2")).frame.top();
    const double three = element(autumn, QStringLiteral("timeline.today.line.3")).frame.top();
    // 302 / 5 = 60.4 points an hour: the line of 2 is at 162.8 and that of 3 at 283.6, so the
    // repeated hour begins between them at 223.2.
    EXPECT_NEAR(element(autumn, QStringLiteral("timeline.today.block.again")).frame.top(), (two + three) / 2,
                1e-9);
    EXPECT_NEAR(three - two, 2 * (two - element(autumn, QStringLiteral("timeline.today.line.1")).frame.top()),
                1e-9);
}

TEST_F(WidgetLargeTimelineTest, AnAreaWithoutRoomDrawsNothing) {
    WidgetViewContext context = m_context;
    const AgendaEntry made =
        entry(at(6, 10, 15, 20), {event(QStringLiteral("e"), at(6, 10, 15), at(6, 10, 16))});
    // With no area, links must be missing as well as elements, or there would be a clickable spot
    // with nothing drawn in it.
    context.size = QSizeF(0, 0);
    const WidgetScene empty = WidgetLargeTimeline::scene(made, context);
    EXPECT_TRUE(empty.scene.elements.isEmpty());
    EXPECT_TRUE(empty.links.isEmpty());
    // 20 points are less than the 36 above today's grid, so nothing is left for the grid. Only the
    // absence of blocks is required here; header elements may remain.
    context.size = QSizeF(332, 20);
    const WidgetScene flat = WidgetLargeTimeline::scene(made, context);
    EXPECT_TRUE(ids(flat, QStringLiteral("timeline.today.block.")).isEmpty());
}

}  // namespace
}  // namespace orvu

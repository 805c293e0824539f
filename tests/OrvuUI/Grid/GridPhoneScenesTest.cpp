/*
 * Checks the scenes GridPhoneBuilder lays out for the phone grid: the all-day row, the task row,
 * the agenda and the stacked month. The fixture's static helpers make input lists with predictable
 * ids, a test hands them to the builder with the shared style and calendar, and the returned
 * elements are compared by id, frame, colour and order. Expected pills, agenda rows and weeks come
 * from calling GridRowBuilder or GridPhoneMonthBuilder directly, so these tests pin down placement
 * and what the scene changes on top, not how a single pill is drawn.
 */
#include <gtest/gtest.h>

#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuUI/Grid/GridPhoneMonthBuilder.h"
#include "OrvuUI/Grid/GridPhoneScenes.h"
#include "OrvuUI/Grid/GridRowBuilder.h"
#include "TimedGridFixture.h"

namespace orvu {
namespace {

using test::december;
using test::shapeAt;
using test::textAt;
using test::timedEvent;
using test::timedStyle;
using test::utcCalendar;

// With the fake measurer every line is 15 tall, so a pill is P = 19 and
// lines start at 7, 30, 53, ...
constexpr double kPill = 19;

// Keeps the scene's own element order, so comparing the joined string checks order, naming and
// completeness at once: an extra or missing element fails it too.
std::string ids(const GridScene& scene) {
    QStringList all;
    for (const GridElement& e : scene.elements) all.append(e.id);
    return all.join(u' ').toStdString();
}

// Phone style, en_US texts, the user's zone UTC. December 2026: the 18th
// is a Friday, the 19th and 20th the weekend.
class GridPhoneScenesTest : public test::EnglishTextsTest {
protected:
    GridPhoneScenesTest() : EnglishTextsTest(TimeZone::utc()) {}

    // The event runs from december(day) to december(day + 1), so it covers one day. The
    // out-of-office flag and the colour are what the tint tests vary.
    static GridPillInput pill(const QString& id, int day, bool isOutOfOffice = false,
                              QColor color = QColor(30, 100, 200)) {
        CalendarEventTilePresentation p = timedEvent(id, december(day), december(day + 1)).presentation;
        p.isOutOfOffice = isOutOfOffice;
        return GridPillInput{p, color, false, false, december(day), {}, {}, std::nullopt};
    }
    // Ids join the day and a running index: pills(2, 18) gives d18-0 and d18-1, and tests pick out
    // one day's pills by that prefix. A count of 0 gives a day without events.
    static QList<GridPillInput> pills(int count, int day) {
        QList<GridPillInput> list;
        for (int i = 0; i < count; ++i) list.append(pill(QStringLiteral("d%1-%2").arg(day).arg(i), day));
        return list;
    }
    // The column's date is december(day, 12) while its events start at december(day), so the two
    // agree on the day but not on the time.
    static GridAllDayDay allDayDay(int day, QList<GridPillInput> events) {
        return GridAllDayDay{december(day, 12), std::move(events), {}, std::nullopt};
    }
    // The input id t19-0 appears in a scene as task:t19-0, because the task pill adds the prefix
    // itself.
    static QList<GridTaskPillInput> taskPills(int count, int day) {
        QList<GridTaskPillInput> list;
        for (int i = 0; i < count; ++i)
            list.append(GridTaskPillInput{QStringLiteral("t%1-%2").arg(day).arg(i), QStringLiteral("Task"),
                                          false, QColor(0, 160, 60), std::nullopt, std::nullopt});
        return list;
    }

    // Display scale 2 makes one device pixel 0.5 points, which is the width the tests expect of a
    // column rule.
    std::shared_ptr<GridStyle> style = timedStyle(GridIdiom::phone, ColorScheme::light, 2);
    GregorianCalendar calendar = utcCalendar();
};

// The row is 7 above, the lines with gaps of 4, and 7 below, but at least 42 when there are days.
// Two pills and a label give 53 + 15 + 7 = 75, three pills without a label 53 + 19 + 7 = 79, and a
// lone label 7 + 15 + 7 = 29, raised to 42.
TEST_F(GridPhoneScenesTest, AllDayCellsShowUpToTheLimitAndCountTheRest) {
    struct Case {
        const char* name;
        int limit;
        double columnWidth;
        QList<int> eventsPerDay;  // from Thursday the 17th
        QList<double> pillTops;   // of the first day
        std::optional<double> moreTop;
        const char* moreText;
        QSizeF size;
    };
    const Case cases[] = {
        {"limit 2 of 5, wide enough for words", 2, 60, {5}, {7, 30}, 53, "+3 more", QSizeF(60, 75)},
        {"limit 2 of 5, narrow: the count alone", 2, 50, {5}, {7, 30}, 53, "+3", QSizeF(50, 75)},
        {"limit 0: the label at the top", 0, 60, {2, 0}, {}, 7, "+2 more", QSizeF(120, 42)},
        {"a negative limit counts as 0", -3, 60, {2, 0}, {}, 7, "+2 more", QSizeF(120, 42)},
        {"all shown: no label", 3, 60, {3}, {7, 30, 53}, std::nullopt, "", QSizeF(60, 79)},
        {"one event beside none", 2, 60, {1, 0}, {7}, std::nullopt, "", QSizeF(120, 42)},
        {"no days", 2, 60, {}, {}, std::nullopt, "", QSizeF(0, 0)},
    };
    for (const auto& c : cases) {
        // The aggregate's order is days, column width, limit; the days start empty and are filled
        // from the counts.
        GridPhoneBuilder::AllDayInputs inputs{{}, c.columnWidth, c.limit};
        for (qsizetype i = 0; i < c.eventsPerDay.size(); ++i)
            inputs.days.append(
                allDayDay(17 + static_cast<int>(i), pills(c.eventsPerDay[i], 17 + static_cast<int>(i))));
        const GridScene scene = GridPhoneBuilder::allDay(inputs, *style, calendar);
        EXPECT_EQ(scene.size, c.size) << c.name;

        QList<double> tops;
        // Only the first day's pills are measured. Pills of a later day would carry another
        // prefix, and such a day shows up here through the scene's size.
        for (const GridElement& e : scene.elements)
            if (e.id.startsWith(QStringLiteral("d17-"))) {
                tops.append(e.frame.y());
                EXPECT_EQ(e.frame, QRectF(4, e.frame.y(), c.columnWidth - 8, kPill)) << c.name;
            }
        EXPECT_EQ(tops, c.pillTops) << c.name;

        const std::optional<GridElement> more = scene.element(QStringLiteral("more-0"));
        // Fatal, because both optionals are dereferenced below. A case that expects no label stops
        // at the continue.
        ASSERT_EQ(more.has_value(), c.moreTop.has_value()) << c.name;
        if (!more) continue;
        // Events minus shown pills: 5 - 2 = 3 for the first case, and 2 - 0 = 2 when the limit is
        // 0 or negative.
        const qsizetype hidden = c.eventsPerDay[0] - c.pillTops.size();
        EXPECT_EQ(more->kind, GridElementKind::moreLabel) << c.name;
        EXPECT_EQ(more->frame, QRectF(4, *c.moreTop, c.columnWidth - 8, 15)) << c.name;
        EXPECT_TRUE(more->isInteractive) << c.name;
        EXPECT_EQ(more->accessibilityLabel, QString::number(hidden) + QStringLiteral(" more all-day events"))
            << c.name;
        ASSERT_EQ(more->parts.size(), 1) << c.name;
        const GridText& text = textAt(*more, 0);
        EXPECT_EQ(text.string, c.moreText) << c.name;
        EXPECT_EQ(text.font, style->font(GridFontRole::allDayMore)) << c.name;
        EXPECT_EQ(text.color, style->colors().secondaryLabel) << c.name;
        // Part rects are relative to their element: the frame starts at x 4 in the scene, the text
        // at 0 inside it.
        EXPECT_EQ(text.rect, QRectF(0, 0, c.columnWidth - 8, 15)) << c.name;
        EXPECT_EQ(text.lines, 1) << c.name;
        EXPECT_EQ(text.align, GridText::Align::leading) << c.name;
    }
}

// The fuller Friday sets the height for both cells, so the empty Saturday is just as tall, and its
// tint and rule fill that height.
TEST_F(GridPhoneScenesTest, EveryAllDayCellEndsWithItsRuleAndWeekendCellsAreTinted) {
    // Friday with two events, Saturday with none.
    const GridPhoneBuilder::AllDayInputs inputs{{allDayDay(18, pills(2, 18)), allDayDay(19, {})}, 60, 2};
    const GridScene scene = GridPhoneBuilder::allDay(inputs, *style, calendar);
    // 7 above, two pills with one gap of 4, 7 below: 56, which is over the minimum of 42.
    const double height = 14 + 2 * kPill + 4;
    EXPECT_EQ(scene.size, QSizeF(120, height));
    // Cells are emitted one after the other, with a cell's rule as its last element. Friday has no
    // weekend tint, so the first tint carries index 1, the column and not a running count.
    EXPECT_EQ(ids(scene), "d18-0 d18-1 rule-0 tint-weekend-1 rule-1");

    const GridElement tint = *scene.element(QStringLiteral("tint-weekend-1"));
    EXPECT_EQ(tint.kind, GridElementKind::tint);
    EXPECT_EQ(tint.frame, QRectF(60, 0, 60, height));
    EXPECT_FALSE(tint.isInteractive);
    EXPECT_EQ(shapeAt(tint, 0).rect, QRectF(0, 0, 60, height));
    EXPECT_EQ(shapeAt(tint, 0).fill, style->colors().label.opacity(0.025));

    const GridElement rule = *scene.element(QStringLiteral("rule-1"));
    EXPECT_EQ(rule.kind, GridElementKind::columnRule);
    // The rule lies inside its cell at the right edge: 120 - 0.5 = 119.5.
    EXPECT_EQ(rule.frame, QRectF(119.5, 0, 0.5, height));
    EXPECT_EQ(shapeAt(rule, 0).fill, style->colors().label.opacity(0.08));
    EXPECT_FALSE(rule.accessibilityLabel);
}

// GridRowBuilder multiplies a pill's alpha by 0.92 and the all-day row takes that out again. All
// other properties must equal the row builder's pill, which is why whole elements are compared.
TEST_F(GridPhoneScenesTest, AllDayPillsDropTheRowBuildersDimFactor) {
    GridPillInput routine = pill(QStringLiteral("routine"), 17);
    routine.presentation.isRoutine = true;
    const GridPhoneBuilder::AllDayInputs inputs{
        {allDayDay(17, {pill(QStringLiteral("plain"), 17), routine})}, 60, 2};
    const GridScene scene = GridPhoneBuilder::allDay(inputs, *style, calendar);
    for (qsizetype j = 0; j < 2; ++j) {
        const GridPillInput& event = inputs.days[0].events[j];
        // Pill j sits at 7 + j * 23, so at 7 and 30, and is 60 - 8 = 52 wide.
        GridElement expected = GridRowBuilder::allDayPill(
            event, QRectF(4, 7 + static_cast<double>(j) * (kPill + 4), 52, kPill), *style);
        expected.alpha /= 0.92;
        EXPECT_EQ(*scene.element(event.presentation.id), expected) << j;
    }
    // Only the dim factor is removed; the fade for routine events has to survive.
    EXPECT_DOUBLE_EQ(scene.element(QStringLiteral("routine"))->alpha,
                     scene.element(QStringLiteral("plain"))->alpha * GridRowBuilder::kRoutineOpacity);
}

// The tint depends on the pills that fit the limit, not on the day's whole list. The light and
// dark cases differ only in the opacity.
TEST_F(GridPhoneScenesTest, OnlyAShownOutOfOfficeEventTintsItsCellBelowTheFirstPillsMiddle) {
    struct Case {
        const char* name;
        ColorScheme scheme;
        bool awayShown;
        double opacity;
    };
    const Case cases[] = {
        {"light: the first away event's colour at 0.12", ColorScheme::light, true, 0.12},
        {"dark: at 0.2", ColorScheme::dark, true, 0.2},
        {"the away event is hidden", ColorScheme::light, false, 0},
    };
    const QColor firstAway(200, 40, 40);
    const QColor secondAway(40, 200, 40);
    for (const auto& c : cases) {
        const auto schemeStyle = timedStyle(GridIdiom::phone, c.scheme, 2);
        QList<GridPillInput> events = pills(2, 17);
        // With the limit at 2, index 1 makes the away event the second shown pill, while index 2
        // puts it just past the limit. The second away event lands last and is hidden in all three
        // cases, so its colour must not appear.
        events.insert(c.awayShown ? 1 : 2, pill(QStringLiteral("away"), 17, true, firstAway));
        events.append(pill(QStringLiteral("away-too"), 17, true, secondAway));
        const GridPhoneBuilder::AllDayInputs inputs{{allDayDay(17, events)}, 60, 2};
        const GridScene scene = GridPhoneBuilder::allDay(inputs, *schemeStyle, calendar);
        const std::optional<GridElement> tint = scene.element(QStringLiteral("tint-ooo-0"));
        ASSERT_EQ(tint.has_value(), c.awayShown) << c.name;
        if (!tint) continue;
        // Half a pill below the first line's top: 9.5 + 7 = 16.5. From there the tint reaches the
        // bottom of the cell.
        const double top = kPill * 0.5 + 7;
        EXPECT_EQ(tint->frame, QRectF(2, top, 56, scene.size.height() - top)) << c.name;
        EXPECT_EQ(shapeAt(*tint, 0).fill, schemeStyle->color(firstAway).opacity(c.opacity)) << c.name;
        // The tint has to be the scene's first element, ahead of the pills.
        EXPECT_EQ(ids(scene).substr(0, 10), "tint-ooo-0") << c.name;
    }
}

TEST_F(GridPhoneScenesTest, OutOfOfficeTintsOfCellsNarrowerThanTheirInsetsHaveNoWidth) {
    // A negative width would paint the tint over the cell to the left.
    const QColor away(200, 40, 40);
    // The tint is inset by 2 on both sides, so a column of 3 would give 3 - 4 = -1; the width must
    // stop at 0 while x stays at 2.
    const GridPhoneBuilder::AllDayInputs allDay{
        {allDayDay(17, {pill(QStringLiteral("away"), 17, true, away)})}, 3, 1};
    const std::optional<GridElement> allDayTint =
        GridPhoneBuilder::allDay(allDay, *style, calendar).element(QStringLiteral("tint-ooo-0"));
    ASSERT_TRUE(allDayTint);
    EXPECT_EQ(allDayTint->frame.x(), 2);
    EXPECT_EQ(allDayTint->frame.width(), 0);

    // A task day carries its out-of-office colour as a field of its own, so unlike the all-day row
    // the tint does not depend on which items are shown.
    const std::optional<GridElement> taskTint =
        GridPhoneBuilder::tasks({{december(17, 12), taskPills(1, 17), away}}, 3, 1, *style, calendar)
            .element(QStringLiteral("tint-ooo-0"));
    ASSERT_TRUE(taskTint);
    EXPECT_EQ(taskTint->frame.x(), 2);
    EXPECT_EQ(taskTint->frame.width(), 0);
}

// Differs from the all-day row in two ways: the out-of-office tint starts at the top of the cell,
// and the rules of all columns follow after the last cell's content.
TEST_F(GridPhoneScenesTest, TaskCellsShowUpToTheLimitWithTintsOverTheWholeHeightAndRulesLast) {
    // Saturday with three tasks and an out-of-office tint, Sunday without
    // tasks, Monday with one.
    const QColor away(200, 40, 40);
    const QList<GridPhoneBuilder::TaskDay> days{{december(19, 12), taskPills(3, 19), away},
                                                {december(20, 12), {}, std::nullopt},
                                                {december(21, 12), taskPills(1, 21), std::nullopt}};
    const GridScene scene = GridPhoneBuilder::tasks(days, 60, 1, *style, calendar);
    // Saturday is the fullest cell: one pill, a gap of 4 and the label between 7 above and 7 below
    // make 14 + 19 + 15 + 4 = 52.
    const double height = 14 + kPill + 15 + 4;
    EXPECT_EQ(scene.size, QSizeF(180, height));
    // Where a cell has both tints the weekend tint comes first. Monday has neither, and its one
    // task is within the limit, so it adds only a pill.
    EXPECT_EQ(ids(scene),
              "tint-weekend-0 tint-ooo-0 task:t19-0 more-0 tint-weekend-1 task:t21-0 rule-0 rule-1 rule-2");

    const GridElement tint = *scene.element(QStringLiteral("tint-ooo-0"));
    EXPECT_EQ(tint.frame, QRectF(2, 0, 56, height));
    EXPECT_EQ(shapeAt(tint, 0).fill, style->color(away).opacity(0.12));

    // Task pills are taken over unchanged; there is no alpha correction as for all-day pills.
    EXPECT_EQ(*scene.element(QStringLiteral("task:t19-0")),
              GridRowBuilder::taskPill(days[0].tasks[0], QRectF(4, 7, 52, kPill), *style));

    const GridElement more = *scene.element(QStringLiteral("more-0"));
    // The label follows one pill and a gap: 7 + 19 + 4 = 30. Three tasks with a limit of 1 leave 2
    // to count.
    EXPECT_EQ(more.frame, QRectF(4, 30, 52, 15));
    EXPECT_EQ(textAt(more, 0).string, "+2 more");
    EXPECT_EQ(textAt(more, 0).font, style->font(GridFontRole::phoneTaskTitle));
    EXPECT_EQ(more.accessibilityLabel, QStringLiteral("2 more tasks"));

    EXPECT_EQ(scene.element(QStringLiteral("rule-2"))->frame, QRectF(179.5, 0, 0.5, height));
}

// One pill needs 14 + 19 = 33 and a lone label 14 + 15 = 29, and both are raised to 36. The
// minimum applies only if some day has a task; otherwise the row collapses to 0.
TEST_F(GridPhoneScenesTest, TaskRowHeights) {
    struct Case {
        const char* name;
        int limit;
        QList<int> tasksPerDay;
        double height;
    };
    const Case cases[] = {
        {"one task: at least 36", 1, {1}, 36},
        {"two tasks", 2, {2, 0}, 14 + 2 * kPill + 4},
        {"limit 0: the label alone", 0, {4}, 36},
        {"no day has tasks", 2, {0, 0}, 0},
        {"no days", 2, {}, 0},
    };
    for (const auto& c : cases) {
        // Each day gets a red out-of-office colour, so a collapsed row that still drew its tints
        // would be caught. The task ids repeat across days, which is harmless because no id is
        // looked up here.
        QList<GridPhoneBuilder::TaskDay> days;
        for (qsizetype i = 0; i < c.tasksPerDay.size(); ++i)
            days.append(
                {december(19 + static_cast<int>(i), 12), taskPills(c.tasksPerDay[i], 19), QColor(Qt::red)});
        const GridScene scene = GridPhoneBuilder::tasks(days, 60, c.limit, *style, calendar);
        EXPECT_EQ(scene.size, QSizeF(60 * static_cast<double>(days.size()), c.height)) << c.name;
        // Nothing at all, not even tints or rules, in a row of height 0.
        if (c.height == 0) {
            EXPECT_TRUE(scene.elements.isEmpty()) << c.name;
        }
    }
}

// Rows touch without gaps, so row i starts at i * height. The 64 is handed to both builders and
// must reach agendaRow unchanged.
TEST_F(GridPhoneScenesTest, AgendaStacksRowsOfTheAgendaRowHeight) {
    const double height = GridRowBuilder::agendaRowHeight(*style);
    EXPECT_GE(height, 56);
    QList<GridRowBuilder::MonthRowInput> rows;
    for (int i = 0; i < 3; ++i) {
        const GridEventInput event =
            timedEvent(QStringLiteral("a%1").arg(i), december(17, 9 + i), december(17, 10 + i));
        rows.append(GridMonthRowInput(event.presentation, event.calendarColor, false, false, december(17),
                                      true, december(17, 12), {}, QSet<QString>{}, std::nullopt, 0.5));
    }
    const GridScene scene = GridPhoneBuilder::agenda(rows, 320, 64, *style, calendar);
    EXPECT_EQ(scene.size, QSizeF(320, 3 * height));
    ASSERT_EQ(scene.elements.size(), 3);
    for (qsizetype i = 0; i < 3; ++i)
        EXPECT_EQ(scene.elements[i],
                  GridRowBuilder::agendaRow(rows[i], QRectF(0, static_cast<double>(i) * height, 320, height),
                                            64, *style, calendar))
            << i;
    // Without rows the height is 0 but the given width is kept.
    EXPECT_EQ(GridPhoneBuilder::agenda({}, 320, 64, *style, calendar).size, QSizeF(320, 0));
}

// A month is the single-week scenes moved down by 50 each, with a prefix that keeps cells of
// different weeks apart: cell-0 of the third week becomes r2-cell-0.
TEST_F(GridPhoneScenesTest, MonthStacksWeeksWithIdsNamingTheirWeek) {
    QList<QList<GridPhoneMonthDay>> weeks;
    for (int b = 0; b < 3; ++b) {
        QList<GridPhoneMonthDay> week;
        for (int d = 0; d < 7; ++d)
            week.append(
                GridPhoneMonthDay{december(6 + 7 * b + d), true, false, false, {QColor(Qt::blue)}, d % 2});
        weeks.append(week);
    }
    const GridScene scene = GridPhoneBuilder::month(weeks, 350, 50, 28, *style, calendar);
    EXPECT_EQ(scene.size, QSizeF(350, 150));

    // Runs on across the weeks, so the elements have to follow each other week by week without
    // anything in between.
    qsizetype at = 0;
    for (int b = 0; b < 3; ++b) {
        const GridScene week = GridPhoneMonthBuilder::week(weeks[b], 350, 50, 28, *style, calendar);
        ASSERT_FALSE(week.elements.isEmpty());
        // Taken by copy, since the id and the frame are rewritten to what the month should hold.
        for (GridElement expected : week.elements) {
            expected.id = QStringLiteral("r%1-").arg(b) + expected.id;
            expected.frame.translate(0, 50.0 * b);
            // Fatal, so that a scene with too few elements stops here and is not indexed past its
            // end.
            ASSERT_LT(at, scene.elements.size());
            EXPECT_EQ(scene.elements[at++], expected) << expected.id.toStdString();
        }
    }
    // Catches elements left over after the last week.
    EXPECT_EQ(at, scene.elements.size());
    EXPECT_TRUE(scene.element(QStringLiteral("r2-cell-0")));
    EXPECT_EQ(GridPhoneBuilder::month({}, 350, 50, 28, *style, calendar).size, QSizeF(350, 0));
}

}  // namespace
}  // namespace orvu

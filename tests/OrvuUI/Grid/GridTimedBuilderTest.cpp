/*
 * Checks how a week of events, tasks and overlays becomes one flat, ordered list of grid elements.
 * The fixture week begins on Monday 14 December, and the plain build is the reference: its scene
 * is compared with one put together from single columns, hour labels, column rules and the now
 * line, then with columns built on worker threads and with the pool build. Scenes are compared as
 * ordered lists, so a piece in the wrong place fails like a wrong one. One dense week counts text
 * layouts instead.
 */
#include <gtest/gtest.h>

#include <QtCore/QThreadPool>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include "OrvuUI/Grid/GridPainter.h"
#include "OrvuUI/Grid/GridTimedBuilder.h"
#include "OrvuUI/Tiles/OrvuTileStateResolver.h"
#include "Support/PoolThreads.h"
#include "TimedGridFixture.h"

namespace orvu {
namespace {

using test::december;
using test::timedEvent;
using test::timedStyle;
using test::timedTask;
using test::timedWeek;
using test::utcCalendar;

// A week with something in every layer of every column.
GridTimedInputs busyWeek() {
    GridTimedInputs inputs = timedWeek();
    for (qsizetype i = 0; i < inputs.days.size(); ++i) {
        GridTimedDay& day = inputs.days[i];
        // Index 0 is the 14th, so the dates fall on the column's own day; index 5 gives Saturday
        // the 19th.
        const int d = 14 + static_cast<int>(i);
        day.events = {timedEvent(QStringLiteral("e%1").arg(i), december(d, 9), december(d, 10))};
        day.tasks = {timedTask(QStringLiteral("t%1").arg(i), december(d, 13), december(d, 14))};
        day.outOfOfficeTint = QColor(200, 40, 40);
    }
    inputs.focusElapsedWash = true;
    return inputs;
}

// The ids of the elements in order, joined by spaces, with every prefix
// named in `prefixes` kept and the rest left out.
std::string idsWith(const QList<GridElement>& elements, const QStringList& prefixes) {
    QStringList kept;
    for (const GridElement& e : elements)
        for (const QString& prefix : prefixes)
            if (e.id.startsWith(prefix)) {
                kept.append(e.id);
                break;
            }
    return kept.join(u' ').toStdString();
}

// The expected list is joined from the builder's own pieces, so this fixes their order and that
// nothing is added or lost between them, not how a piece looks. The size is the grid's width by 24
// hours of 60 points.
TEST(GridTimedBuilder, SceneListsColumnsThenHourLabelsThenRulesThenTheNowLine) {
    const auto style = timedStyle();
    const GregorianCalendar calendar = utcCalendar();
    GridTimedInputs inputs = busyWeek();
    for (const bool showsNow : {false, true}) {
        inputs.showsNowIndicator = showsNow;
        const GridScene scene = GridTimedBuilder::build(inputs, *style, calendar);
        EXPECT_EQ(scene.size, QSizeF(700, 1440));

        QList<GridElement> expected;
        const QSet<QString> own = OrvuTileStateResolver::ownAddresses(inputs.accountEmails);
        for (qsizetype i = 0; i < inputs.days.size(); ++i)
            expected.append(
                GridTimedBuilder::column(inputs.days[i], i, inputs, own, *style, calendar).elements);
        expected.append(GridTimedBuilder::hourGutter(inputs, *style));
        expected.append(GridTimedBuilder::columnRules(inputs, inputs.columns(), *style));
        if (showsNow) expected.append(GridTimedBuilder::nowLine(inputs, inputs.columns(), *style, calendar));
        EXPECT_EQ(scene.elements, expected) << "now shown: " << showsNow;

        EXPECT_EQ(idsWith(scene.elements, {"rule-", "now"}),
                  std::string("rule-0 rule-1 rule-2 rule-3 rule-4 rule-5 rule-6") + (showsNow ? " now" : ""));
        EXPECT_EQ(scene.elements.last().id, showsNow ? "now" : "rule-6");
    }
}

// Column 5 is a Saturday, which brings the weekend tint, and the other inputs switch on the
// optional layers. With `now` at noon of the same day, part of it has elapsed for the focus wash
// to cover.
TEST(GridTimedBuilder, ColumnListsBackgroundsThenTilesThenPreviews) {
    const auto style = timedStyle();
    GridTimedInputs inputs = busyWeek();
    inputs.days[5].ghost = GridGhostInput{december(19, 16), december(19, 17), QColor(Qt::red)};
    inputs.newEventSlot = GridTimedInputs::NewEventSlot{inputs.days[5].day, 600};
    inputs.selectedSlot = GridTimedInputs::SelectedSlot{inputs.days[5].day, 8};
    inputs.now = december(19, 12);
    // This overload takes no address set; the last check shows that the context then holds the set
    // resolved from the account emails.
    const GridColumnScene column = GridTimedBuilder::column(inputs.days[5], 5, inputs, *style, utcCalendar());
    QStringList ids;
    for (const GridElement& e : column.elements) ids.append(e.id);
    EXPECT_EQ(
        ids.join(u' ').toStdString(),
        "tint-weekend-5 grid-5 slot-5 tint-ooo-5 focus-elapsed-5 e5 task:t5 new-event-slot-5 draft-ghost");
    // Tiles are kept by event id and the task block has no entry, so one event and one task give a
    // single tile.
    ASSERT_EQ(column.tiles.size(), 1u);
    EXPECT_TRUE(column.tiles.contains(QStringLiteral("e5")));
    EXPECT_EQ(column.context.day, inputs.days[5].day);
    EXPECT_EQ(column.context.hourHeight, 60);
    EXPECT_EQ(column.context.now, inputs.now);
    EXPECT_EQ(column.context.ownAddresses, OrvuTileStateResolver::ownAddresses(inputs.accountEmails));
}

// The fade multiplies the alpha of a past day's elements by 0.55 when the grid has more than one
// day. Each element is compared in three forms: unfaded from `columnScene`, from `column`, and as
// it stands in the built scene.
TEST(GridTimedBuilder, PastColumnsAreFadedOnlyInGridsOfSeveralDays) {
    const auto style = timedStyle();
    const GregorianCalendar calendar = utcCalendar();
    const QSet<QString> own = OrvuTileStateResolver::ownAddresses({QStringLiteral("me@example.com")});
    struct Case {
        const char* name;
        int firstDay, count;
        QList<bool> faded;
    };
    // Now is Thursday the 17th at noon.
    const Case cases[] = {
        {"Monday to Sunday: Monday to Wednesday fade", 14, 7, {true, true, true, false, false, false, false}},
        {"a one-day grid of yesterday", 16, 1, {false}},
        {"two days, yesterday and today", 16, 2, {true, false}},
    };
    for (const auto& c : cases) {
        GridTimedInputs inputs = busyWeek();
        inputs.days = inputs.days.mid(c.firstDay - 14, c.count);
        // A completed task block carries its own alpha, which the fade multiplies.
        for (GridTimedDay& day : inputs.days) day.tasks[0].isCompleted = true;
        const GridScene scene = GridTimedBuilder::build(inputs, *style, calendar);
        const QList<QRectF> columns = inputs.columns();
        // Runs on across the days, because the scene starts with the columns' elements in day
        // order. Starting again at 0 would compare later days with the first column.
        qsizetype at = 0;
        bool sawOwnAlpha = false;
        for (qsizetype i = 0; i < inputs.days.size(); ++i) {
            const GridTimedDay& day = inputs.days[i];
            const GridColumnScene plain =
                GridTimedBuilder::columnScene(day, i, calendar.isDateInSameDay(day.day, inputs.now),
                                              columns[i], inputs, own, *style, calendar);
            const GridColumnScene single = GridTimedBuilder::column(day, i, inputs, own, *style, calendar);
            ASSERT_EQ(single.elements.size(), plain.elements.size()) << c.name;
            for (qsizetype k = 0; k < plain.elements.size(); ++k, ++at) {
                const double factor = c.faded[i] ? 0.55 : 1;
                const GridElement& built = scene.elements.at(at);
                // Only an alpha below 1 tells multiplying from overwriting: 0.5 becomes 0.275 when
                // multiplied but 0.55 when replaced. The check after the loop makes sure such an
                // element was met.
                sawOwnAlpha = sawOwnAlpha || plain.elements[k].alpha < 1;
                EXPECT_EQ(built.id, plain.elements[k].id) << c.name;
                EXPECT_DOUBLE_EQ(built.alpha, plain.elements[k].alpha * factor)
                    << c.name << ", " << built.id.toStdString();
                EXPECT_EQ(single.elements[k], built) << c.name << ", " << built.id.toStdString();
            }
        }
        EXPECT_TRUE(sawOwnAlpha) << c.name << ": no element with an alpha of its own";
    }
}

// The second column runs from 56 + 92 = 148 to 240. A desktop rule starts at its left edge; the
// phone rule ends at its right edge, so at half a point wide it starts at 239.5. The desktop width
// is one divided by the display scale, with a scale below 1 taken as 1, since 0.5 would otherwise
// give a rule two points wide.
TEST(GridTimedBuilder, ColumnRulesFollowTheIdiomAndDisplayScale) {
    struct Case {
        const char* name;
        GridIdiom idiom;
        double scale;
        double x1, width;  // of the rule of the second column
        bool border;
    };
    const Case cases[] = {
        {"desktop, scale 1: one point at the left edge", GridIdiom::desktop, 1, 148, 1, true},
        {"desktop, scale 2: half a point", GridIdiom::desktop, 2, 148, 0.5, true},
        {"desktop, scale 0.5 counts as 1", GridIdiom::desktop, 0.5, 148, 1, true},
        {"phone: half a point inside the right edge", GridIdiom::phone, 2, 239.5, 0.5, false},
    };
    for (const auto& c : cases) {
        const auto style = timedStyle(c.idiom, ColorScheme::light, c.scale);
        const GridTimedInputs inputs = timedWeek();
        const QList<GridElement> rules = GridTimedBuilder::columnRules(inputs, inputs.columns(), *style);
        ASSERT_EQ(rules.size(), 7) << c.name;
        const GridElement& rule = rules[1];
        EXPECT_EQ(rule.id, "rule-1") << c.name;
        EXPECT_EQ(rule.kind, GridElementKind::columnRule) << c.name;
        EXPECT_EQ(rule.frame, QRectF(c.x1, 0, c.width, 1440)) << c.name;
        const auto& shape = std::get<GridShape>(rule.parts.at(0));
        // Part rectangles are relative to the element's frame, so the shape starts at 0 although
        // the frame starts at 148 or 239.5.
        EXPECT_EQ(shape.rect, QRectF(0, 0, c.width, 1440)) << c.name;
        EXPECT_EQ(shape.fill, c.border ? style->colors().border : style->colors().label.opacity(0.08))
            << c.name;
        EXPECT_FALSE(shape.stroke) << c.name;
        EXPECT_FALSE(rule.isInteractive) << c.name;
    }
}

// Labels and now line do not depend on the days, so they remain when columns and rules are gone.
// 10:30 lies at 10.5 * 60 = 630, and the one-point line is centred there, from 629.5 to 630.5.
TEST(GridTimedBuilder, AGridWithoutDaysHoldsTheHourLabelsAndAFullWidthNowLine) {
    const auto style = timedStyle();
    const GregorianCalendar calendar = utcCalendar();
    GridTimedInputs inputs = timedWeek(14, 0);
    inputs.showsNowIndicator = true;
    inputs.now = december(17, 10, 30);
    const GridScene scene = GridTimedBuilder::build(inputs, *style, calendar);
    EXPECT_EQ(scene.size, QSizeF(700, 1440));
    ASSERT_FALSE(scene.elements.isEmpty());
    for (qsizetype i = 0; i + 1 < scene.elements.size(); ++i)
        EXPECT_EQ(scene.elements[i].kind, GridElementKind::hourLabel) << scene.elements[i].id.toStdString();
    const GridElement& now = scene.elements.last();
    EXPECT_EQ(now.id, "now");
    EXPECT_EQ(std::get<GridShape>(now.parts.at(0)).rect, QRectF(0, 629.5, 700, 1));
    EXPECT_EQ(scene.elementsOf(GridElementKind::columnRule).size(), 0);
}

// Workers may finish in any order, so a column's result must not depend on which columns were
// built before it.
TEST(GridTimedBuilder, ColumnsBuiltOnWorkerThreadsAssembleIntoTheSameScene) {
    const auto style = timedStyle();
    const GregorianCalendar calendar = utcCalendar();
    GridTimedInputs inputs = busyWeek();
    inputs.showsNowIndicator = true;
    inputs.days[3].ghost = GridGhostInput{december(17, 15), december(17, 16), QColor(Qt::red)};
    const QSet<QString> own = OrvuTileStateResolver::ownAddresses(inputs.accountEmails);

    QList<GridColumnScene> columns;
    // Each day gets an empty column before the pool starts, so the workers assign to existing
    // slots and the list never grows while they run.
    for (qsizetype i = 0; i < inputs.days.size(); ++i)
        columns.append(
            GridColumnScene{{}, {}, GridTimedContext(inputs.days[i].day, 60, {}, {}, inputs.now, calendar)});
    QThreadPool pool;
    pool.setMaxThreadCount(4);
    for (qsizetype i = 0; i < inputs.days.size(); ++i)
        pool.start([&, i] {
            // `i` is captured by value because the loop moves on while tasks wait; the rest is
            // shared by reference. Each task writes only its own slot.
            columns[i] = GridTimedBuilder::column(inputs.days[i], i, inputs, own, *style, calendar);
        });
    // Has to come before `columns` is read, as a task could still be writing to it.
    pool.waitForDone();

    EXPECT_EQ(GridTimedBuilder::assemble(inputs, columns, *style, calendar),
              GridTimedBuilder::build(inputs, *style, calendar));

    // The pool build gives the same scene, also for grids of one day or none.
    EXPECT_EQ(GridTimedBuilder::buildOnPool(inputs, *style, calendar),
              GridTimedBuilder::build(inputs, *style, calendar));
    // The day that remains is Monday the 14th, a past day, which must stay unfaded because it is
    // alone in its grid.
    GridTimedInputs oneDay = inputs;
    oneDay.days.resize(1);
    EXPECT_EQ(GridTimedBuilder::buildOnPool(oneDay, *style, calendar),
              GridTimedBuilder::build(oneDay, *style, calendar));
    GridTimedInputs noDays = inputs;
    noDays.days.clear();
    EXPECT_EQ(GridTimedBuilder::buildOnPool(noDays, *style, calendar),
              GridTimedBuilder::build(noDays, *style, calendar));
}

TEST(GridTimedBuilder, APoolBuildOfBusyDaysIsTheOneBuild) {
    // Busy days: overlapping events (so the layout's order differs from
    // the input's), the selected and the moving tile far apart in a past
    // (faded) day, task blocks after the events, a day of tasks only and an
    // empty day, built with fewer, as many and more workers than days.
    const auto style = timedStyle();
    const GregorianCalendar calendar = utcCalendar();
    GridTimedInputs inputs = timedWeek();
    // Event counts from Monday on. Index 2 gets no tasks either and is the empty day; index 5 is
    // the day of tasks only.
    const int counts[] = {45, 31, 0, 23, 9, 0, 60};
    for (qsizetype i = 0; i < inputs.days.size(); ++i) {
        GridTimedDay& day = inputs.days[i];
        const int d = 14 + static_cast<int>(i);
        for (int k = 0; k < counts[i]; ++k) {
            // Steps of 37 minutes wrap within the twelve hours from 07:00, so the input is not in
            // time order: event 19 starts at 18:43 and event 20 at 07:20. Lengths stay within 20
            // to 169 minutes, so even a start at 18:59 would end by 21:48 and no event crosses
            // midnight.
            const int start = 7 * 60 + (k * 37) % (12 * 60);
            day.events.append(
                timedEvent(QStringLiteral("e%1-%2").arg(i).arg(k), december(d, start / 60, start % 60),
                           december(d, start / 60, start % 60).addingSeconds(60.0 * (20 + (k * 13) % 150))));
        }
        if (i != 2)
            for (int t = 0; t < 3; ++t)
                day.tasks.append(timedTask(QStringLiteral("t%1-%2").arg(i).arg(t), december(d, 9 + 2 * t),
                                           december(d, 10 + 2 * t)));
    }
    // Both are among Tuesday's 31 events. Event 20 starts at 07:20 and event 3 at 08:51, so by
    // start time they stand the other way round than in the input.
    inputs.selectedEventID = QStringLiteral("e1-20");
    inputs.movingEventID = QStringLiteral("e1-3");
    inputs.days[3].ghost = GridGhostInput{december(17, 15), december(17, 16), QColor(Qt::red)};
    inputs.showsNowIndicator = true;
    const GridScene expected = GridTimedBuilder::build(inputs, *style, calendar);
    for (const int threads : {1, 3, 8}) {
        // The lambda limits the life of `PoolThreads` to the build, so it is destroyed before the
        // comparisons, one of which may end the test.
        const GridScene built = [&] {
            const test::PoolThreads pool(threads);
            return GridTimedBuilder::buildOnPool(inputs, *style, calendar);
        }();
        EXPECT_EQ(built.size, expected.size) << threads;
        ASSERT_EQ(built.elements.size(), expected.elements.size()) << threads;
        for (qsizetype i = 0; i < built.elements.size(); ++i)
            ASSERT_EQ(built.elements[i], expected.elements[i])
                << threads << " threads, element " << i << " " << expected.elements[i].id.toStdString();
    }
}

// The shaping count is the measure: the first frame must raise it, and a second frame of the same
// inputs must leave it alone.
TEST(GridTimedBuilder, RebuildingAndRepaintingAnUnchangedDenseWeekLaysOutNoText) {
    // 2,000 events of different titles in overlapping runs over seven days,
    // built and painted whole, as a week's first frame is.
    const auto style = timedStyle();
    const GregorianCalendar calendar = utcCalendar();
    GridTimedInputs inputs = timedWeek();
    for (int i = 0; i < 2000; ++i) {
        const int day = i % 7;
        // Starts wrap within the fourteen hours from 06:00 and lengths cycle through 30, 45, 60
        // and 75 minutes. A day receives 285 or 286 events, so many of them overlap.
        const int start = 6 * 60 + (i * 11) % (14 * 60);
        const Date from = december(14 + day, start / 60, start % 60);
        inputs.days[day].events.append(timedEvent(QStringLiteral("Planning %1").arg(i), from,
                                                  from.addingSeconds(60.0 * (30 + i % 4 * 15))));
    }
    GridPainter painter(style);
    QImage image(QSize(700, 1440), QImage::Format_ARGB32_Premultiplied);
    // The scene and the `QPainter` are new in each frame while `style` and `painter` live on, so
    // any reuse has to come through what outlives the frame. The `QPainter` ends with the lambda,
    // before the next frame fills the image.
    const auto frame = [&] {
        const GridScene scene = GridTimedBuilder::build(inputs, *style, calendar);
        image.fill(Qt::white);
        QPainter qp(&image);
        painter.draw(scene, qp);
        return scene.elements.size();
    };
    const auto shapedBefore = style->measurer().shapingCount();
    EXPECT_GT(frame(), 1000);  // the tiles the overlap runs leave room for, and the rest
    const auto shaped = style->measurer().shapingCount();
    // Without this check a count that never moved would pass the final comparison.
    EXPECT_GT(shaped, shapedBefore);
    frame();
    EXPECT_EQ(style->measurer().shapingCount(), shaped);
}

// The caller passes both a day and an index. An index outside 0 to 6 gives no elements and no
// tiles, but the context still describes the day passed in. 7 is the first index past the end.
TEST(GridTimedBuilder, AColumnIndexOutsideTheDaysGivesAnEmptyColumn) {
    const auto style = timedStyle();
    const GridTimedInputs inputs = busyWeek();
    for (const qsizetype index : {qsizetype(-1), qsizetype(7), qsizetype(100)}) {
        const GridColumnScene column =
            GridTimedBuilder::column(inputs.days[2], index, inputs, *style, utcCalendar());
        EXPECT_TRUE(column.elements.isEmpty()) << index;
        EXPECT_TRUE(column.tiles.empty()) << index;
        EXPECT_EQ(column.context.day, inputs.days[2].day) << index;
    }
}

}  // namespace
}  // namespace orvu

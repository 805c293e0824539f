/*
 * Checks the focus widget's scenes by building them from hand-made entries and reading elements,
 * rectangles and links back. Most tests go through a scene helper that draws the content alone,
 * and some also build the whole widget, which adds a background and a margin. Two times matter
 * throughout: the entry's date decides which state is shown, and the context's time decides how
 * far a countdown has run. A tick edits an existing scene in place, so its result is compared with
 * a scene built afresh for the same moment.
 */
#include <gtest/gtest.h>

#include "FocusViewFixture.h"
#include "OrvuUI/Grid/GridShape.h"
#include "OrvuUI/Grid/GridSymbol.h"
#include "OrvuWidgets/Core/GoalBar.h"
#include "OrvuWidgets/Views/FocusCountdown.h"
#include "OrvuWidgets/Views/FocusWidgetView.h"
#include "OrvuWidgets/Views/WidgetViews.h"

namespace orvu {
namespace {

using test::FocusViewFixture;

class FocusWidgetViewTest : public ::testing::Test, public FocusViewFixture {
public:
    // Without `now` the scene is read at the entry's own date. A separate `now` stands for a scene
    // drawn some time before or after the entry took effect.
    WidgetScene scene(WidgetFamily family, const FocusEntry& entry,
                      std::optional<Date> now = std::nullopt) const {
        return FocusWidgetView::scene(family, entry, context(family, now.value_or(entry.date)));
    }
    // The width the goal bar's fill covers, as a share of its track.
    static double fillShare(const WidgetScene& scene) {
        // The track is the first part and the fill the second. A missing bar or another number of
        // parts gives -1, which no expected share comes near, so the comparison fails with a plain
        // number.
        const auto bar = scene.scene.element(QStringLiteral("focus.goal.bar"));
        if (!bar || bar->parts.size() != 2) return -1;
        return std::get<GridShape>(bar->parts[1]).rect.width() /
               std::get<GridShape>(bar->parts[0]).rect.width();
    }
    // The file carries 1,800 seconds of focus on the entry's own day, which is why a scene that
    // ignores the session reads "30m".
    FocusEntry entryWithSession(Date date, WidgetFocusPayload::Running running) const {
        WidgetFocusPayload file = payload(date, 1'800, 3'600);
        file.running = std::move(running);
        return FocusEntry{date, file, WidgetAppearanceSnapshot::fallback()};
    }
};

// A file from another day loses its focus time but keeps its goal: yesterday's 2,700 seconds read
// "0m" under "Goal 1h". Without a file the goal reads "Goal 2h".
TEST_F(FocusWidgetViewTest, TodaysFocusAndTheGoalBarCountOnlyTheEntrysDay) {
    struct Row {
        const char* situation;
        std::optional<WidgetFocusPayload> file;
        const char* total;
        const char* percent;
        double fill;
        const char* goal;
    };
    const Date date = at(2026, 6, 10, 15, 0);
    // Today's file gives 2,700 / 3,600 = 0.75. With 9,000 seconds the ratio is 2.5 and both the
    // bar and the percentage stop at the whole, while the total still reads "2h 30m". At 0% the
    // bar keeps its minimum fill, so the label and the drawn width differ there on purpose of the
    // expected values.
    const Row rows[] = {
        {"no file", std::nullopt, "0m", "0%", GoalBar::kMinimumFill, "Goal 2h"},
        {"yesterday's file", payload(at(2026, 6, 9, 12, 0), 2'700, 3'600), "0m", "0%", GoalBar::kMinimumFill,
         "Goal 1h"},
        {"tomorrow's file", payload(at(2026, 6, 11, 12, 0), 2'700, 3'600), "0m", "0%", GoalBar::kMinimumFill,
         "Goal 1h"},
        {"today's file", payload(at(2026, 6, 10, 9, 0), 2'700, 3'600), "45m", "75%", 0.75, "Goal 1h"},
        {"goal 0 caps at the whole bar", payload(at(2026, 6, 10, 9, 0), 2'700, 0), "45m", "100%", 1.0,
         "Goal 0m"},
        {"above the goal", payload(at(2026, 6, 10, 9, 0), 9'000, 3'600), "2h 30m", "100%", 1.0, "Goal 1h"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.situation);
        for (const WidgetFamily family : {WidgetFamily::small, WidgetFamily::medium}) {
            const WidgetScene shown =
                scene(family, FocusEntry{date, row.file, WidgetAppearanceSnapshot::fallback()});
            EXPECT_EQ(text(shown, "focus.today.caption"), QStringLiteral("Today"));
            EXPECT_EQ(text(shown, "focus.today.total"), QString::fromUtf8(row.total));
            EXPECT_EQ(label(shown, "focus.goal.bar"), QString::fromLatin1(row.percent));
            EXPECT_NEAR(fillShare(shown), row.fill, 1e-9);
            EXPECT_EQ(text(shown, "focus.goal.text"), QString::fromUtf8(row.goal));
            EXPECT_TRUE(has(shown, "focus.start"));
            // With no session there is no part of the scene to tick.
            EXPECT_FALSE(shown.tickingRect);
        }
    }
}

// Whether a session is active is settled at the entry's date, not at the live time. A session that
// ends exactly at that date is already over, yet one that ends 300 seconds later still shows its
// title when read an hour on, with the countdown at zero.
TEST_F(FocusWidgetViewTest, TheSessionShowsItsCountdownOrItsTimeLeftWhilePaused) {
    const Date date = at(2026, 6, 10, 15, 0);
    struct Row {
        const char* situation;
        WidgetFocusPayload::Running running;
        Date now;
        const char* title;      // nullptr: no active session ("Today")
        const char* countdown;  // nullptr: none
        const char* remaining;  // nullptr: none (the paused time left)
    };
    using Running = WidgetFocusPayload::Running;
    // Ends are given relative to the entry's date; a negative offset makes a session that was over
    // before the entry.
    const auto ends = [&](double seconds) { return std::optional<Date>(date.addingSeconds(seconds)); };
    // Each session lists its title, break flag, paused flag, end and seconds left. Read 10 seconds
    // on, 1,500 seconds leave 1,490, or 24:50; read 10.4 seconds on, 1,489.6 are left and round up
    // to the same text. A live time 90 seconds early would give 390 seconds, but the countdown is
    // held at the interval's 300. The paused row has no end and uses its stored 754 seconds,
    // 12:34, shown as "13m" however late it is read.
    const Row rows[] = {
        {"ends at the entry's date: over", Running{QStringLiteral("Deep work"), false, false, date, 0}, date,
         nullptr, nullptr, nullptr},
        {"ended before the entry", Running{QStringLiteral("Deep work"), false, false, ends(-60), 0}, date,
         nullptr, nullptr, nullptr},
        {"running, read ten seconds on",
         Running{QStringLiteral("Deep work"), false, false, ends(1'500), 1'500}, date.addingSeconds(10),
         "Deep work", "24:50", nullptr},
        {"a part second counts whole", Running{QStringLiteral("Deep work"), false, false, ends(1'500), 1'500},
         date.addingSeconds(10.4), "Deep work", "24:50", nullptr},
        {"over an hour shows hours", Running{std::nullopt, false, false, ends(7'200), 7'200},
         date.addingSeconds(10), "Focus session", "1:59:50", nullptr},
        {"live time past the end stops at zero",
         Running{QStringLiteral("Deep work"), false, false, ends(300), 300}, date.addingSeconds(3'600),
         "Deep work", "0:00", nullptr},
        {"live time before the entry keeps the whole interval",
         Running{QStringLiteral("Deep work"), false, false, ends(300), 300}, date.addingSeconds(-90),
         "Deep work", "5:00", nullptr},
        {"a break is called so whatever its title",
         Running{QStringLiteral("Deep work"), true, false, ends(300), 300}, date, "Break", "5:00", nullptr},
        {"paused", Running{QStringLiteral("Deep work"), false, true, std::nullopt, 754},
         date.addingSeconds(3'600), "Deep work", nullptr, "13m"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.situation);
        for (const WidgetFamily family : {WidgetFamily::small, WidgetFamily::medium}) {
            const WidgetScene shown = scene(family, entryWithSession(date, row.running), row.now);
            // A session that is over leaves the same scene as no session: today's total and the
            // start control come back.
            if (!row.title) {
                EXPECT_EQ(text(shown, "focus.today.caption"), QStringLiteral("Today"));
                EXPECT_EQ(text(shown, "focus.today.total"), QStringLiteral("30m"));
                EXPECT_TRUE(shown.startFocusRect);
                EXPECT_FALSE(has(shown, "focus.session.title"));
                EXPECT_FALSE(shown.tickingRect);
                continue;
            }
            EXPECT_FALSE(has(shown, "focus.today.total"));
            EXPECT_EQ(text(shown, "focus.session.title"), QString::fromUtf8(row.title));
            EXPECT_FALSE(has(shown, "focus.start"));
            EXPECT_FALSE(shown.startFocusRect);
            // While a session is shown, running or paused, no press target may remain, so both the
            // start area and the link list must be empty.
            EXPECT_TRUE(shown.links.isEmpty());
            if (row.countdown) {
                EXPECT_EQ(label(shown, "focus.session.countdown"), QString::fromLatin1(row.countdown));
                // The assertion stops the test here because the next check dereferences the
                // optional.
                ASSERT_TRUE(shown.tickingRect);
                // The ticking area has to be the countdown's own frame, neither larger nor
                // smaller.
                EXPECT_EQ(*shown.tickingRect,
                          shown.scene.element(QStringLiteral("focus.session.countdown"))->frame);
                EXPECT_FALSE(has(shown, "focus.session.paused"));
            } else {
                EXPECT_FALSE(has(shown, "focus.session.countdown"));
                EXPECT_FALSE(shown.tickingRect);
                EXPECT_EQ(text(shown, "focus.session.remaining"), QString::fromLatin1(row.remaining));
                EXPECT_EQ(text(shown, "focus.session.paused"), QStringLiteral("Paused"));
            }
        }
    }
}

// Ticking must give exactly the scene a rebuild at the same time gives, down to every compared
// field. It works only while the text keeps its length, and otherwise reports false.
TEST_F(FocusWidgetViewTest, ATickRewritesTheCountdownAsARebuildWouldDrawIt) {
    const Date date = at(2026, 6, 10, 15, 0);
    // 10:05 left at the entry's date.
    const FocusEntry entry = entryWithSession(
        date,
        WidgetFocusPayload::Running{QStringLiteral("Deep work"), false, false, date.addingSeconds(605), 605});
    // The same tick is run on the bare content and on the whole widget, where the countdown sits
    // further in by the margin.
    for (const WidgetFamily family : {WidgetFamily::small, WidgetFamily::medium}) {
        WidgetViewContext live = context(family, date);
        WidgetScene content = FocusWidgetView::scene(family, entry, live);
        WidgetScene whole = WidgetViews::scene(WidgetKind::focus, family, entry, live);
        // The seconds run from 10:04 down to 10:00, all five characters long. Each tick starts
        // from the scene the previous one left, so an error in one step would carry into the next
        // comparison.
        for (int second = 1; second <= 5; ++second) {
            SCOPED_TRACE(second);
            live.now = date.addingSeconds(second);
            ASSERT_TRUE(FocusWidgetView::tick(content, entry, live));
            EXPECT_EQ(content, FocusWidgetView::scene(family, entry, live));
            ASSERT_TRUE(FocusWidgetView::tick(whole, entry, live));
            EXPECT_EQ(whole, WidgetViews::scene(WidgetKind::focus, family, entry, live));
        }
        EXPECT_EQ(label(content, "focus.session.countdown"), QStringLiteral("10:00"));
        // One character a cell, the cells side by side in the countdown's box.
        const QRectF box = content.scene.element(QStringLiteral("focus.session.countdown"))->frame;
        for (int index = 0; index < 5; ++index) {
            const auto cell = content.scene.element(QStringLiteral("focus.session.countdown.%1").arg(index));
            ASSERT_TRUE(cell);
            EXPECT_EQ(
                text(content, QStringLiteral("focus.session.countdown.%1").arg(index).toLatin1().constData()),
                QStringLiteral("10:00").mid(index, 1));
            // A character is 6 points wide in the fake measurer, so cell 3 starts 18 points from
            // the left edge of the box.
            EXPECT_DOUBLE_EQ(cell->frame.left(), box.left() + index * 6.0);
            EXPECT_TRUE(box.contains(cell->frame));
        }
        // 9:59 is a character shorter: the tick declines and the scene stays.
        live.now = date.addingSeconds(6);
        // The tick takes the scene to be changed, so a copy is needed to show that a declined tick
        // left nothing half rewritten.
        const WidgetScene before = content;
        EXPECT_FALSE(FocusWidgetView::tick(content, entry, live));
        EXPECT_EQ(content, before);
        // A declined tick means the caller has to rebuild: a new scene at that moment has the
        // shorter text.
        EXPECT_EQ(label(FocusWidgetView::scene(family, entry, live), "focus.session.countdown"),
                  QStringLiteral("9:59"));
    }
    // Nothing ticks without a countdown.
    const FocusEntry paused =
        entryWithSession(date, WidgetFocusPayload::Running{std::nullopt, false, true, std::nullopt, 600});
    const FocusEntry idle{date, std::nullopt, WidgetAppearanceSnapshot::fallback()};
    // One entry has a paused session and the other no session at all; both must decline, since
    // neither scene holds a countdown to rewrite.
    for (const FocusEntry& still : {paused, idle}) {
        WidgetScene shown = scene(WidgetFamily::small, still);
        EXPECT_FALSE(
            FocusWidgetView::tick(shown, still, context(WidgetFamily::small, date.addingSeconds(1))));
    }
}

// Hours appear from 3,600 seconds on, and minutes are padded only when hours stand before them:
// 3,599 reads "59:59" and 36,061 reads "10:01:01". Negative input reads as zero.
TEST_F(FocusWidgetViewTest, CountdownTextCountsDownInWholeSecondsAndNeverBelowZero) {
    const struct {
        qint64 seconds;
        const char* text;
    } texts[] = {{0, "0:00"},    {-5, "0:00"},     {9, "0:09"},        {59, "0:59"},
                 {600, "10:00"}, {3'599, "59:59"}, {3'600, "1:00:00"}, {36'061, "10:01:01"}};
    for (const auto& row : texts) EXPECT_EQ(FocusCountdown::text(row.seconds), QString::fromLatin1(row.text));

    const Date from = at(2026, 6, 10, 15, 0);
    const Date end = from.addingSeconds(90);
    // The arguments are the interval's start, its end and the live time. At 89.01 seconds in, 0.99
    // of a second is left and counts as 1, so zero appears only once the end is reached.
    EXPECT_EQ(FocusCountdown::remainingSeconds(from, end, from), 90);
    EXPECT_EQ(FocusCountdown::remainingSeconds(from, end, from.addingSeconds(89.01)), 1);
    EXPECT_EQ(FocusCountdown::remainingSeconds(from, end, end), 0);
    EXPECT_EQ(FocusCountdown::remainingSeconds(from, end, end.addingSeconds(5)), 0);
    // An end before the start leaves an interval with nothing in it, and the result is zero, not
    // -30.
    EXPECT_EQ(FocusCountdown::remainingSeconds(from, from.addingSeconds(-30), from), 0);
}

// The start area, the start element's frame and the link must all agree, so that what is drawn as
// the control is what reacts. A point near the corner has no link, and the scene has no URL for
// the widget as a whole.
TEST_F(FocusWidgetViewTest, TheStartControlIsWhereAPressStartsFocusAndTheWidgetHasNoOtherLink) {
    const FocusEntry idle{at(2026, 6, 10, 15, 0), std::nullopt, WidgetAppearanceSnapshot::fallback()};
    for (const WidgetFamily family : {WidgetFamily::small, WidgetFamily::medium}) {
        WidgetViewContext shownIn = context(family, idle.date);
        const WidgetScene shown = FocusWidgetView::scene(family, idle, shownIn);
        const auto start = shown.scene.element(QStringLiteral("focus.start"));
        ASSERT_TRUE(start);
        EXPECT_TRUE(start->isInteractive);
        EXPECT_EQ(start->accessibilityLabel, QStringLiteral("Start"));
        ASSERT_TRUE(shown.startFocusRect);
        EXPECT_EQ(*shown.startFocusRect, start->frame);
        EXPECT_EQ(shown.linkAt(start->frame.center()), QUrl(QStringLiteral("orvu-direct://focus/start")));
        EXPECT_EQ(shown.linkAt(QPointF(1, 1)), std::nullopt);
        EXPECT_FALSE(shown.widgetURL);
        // The label reads "Start" after the play symbol, inside the capsule.
        EXPECT_TRUE(std::holds_alternative<GridShape>(start->parts.front()));
        // The symbol is looked for among all the parts, so its place after the capsule shape is
        // left open.
        EXPECT_TRUE(std::any_of(start->parts.begin(), start->parts.end(), [](const GridPart& part) {
            const auto* symbol = std::get_if<GridSymbol>(&part);
            return symbol && symbol->name == QStringLiteral("play.fill");
        }));

        shownIn.urlScheme.clear();
        // Reading with value(0) gives a default entry when there are no links, so a missing link
        // fails the comparison and does not read out of range.
        EXPECT_EQ(FocusWidgetView::scene(family, idle, shownIn).links.value(0).url,
                  QUrl::fromLocalFile(QStringLiteral("/")));
    }
}

// The next block is taken from the file without any check against the entry's date. Only the
// medium size has room for it, in the right half.
TEST_F(FocusWidgetViewTest, MediumSizeShowsTheNextBlockAsTheFileHasItOrNothingPlanned) {
    const Date date = at(2026, 6, 10, 15, 0);
    WidgetFocusPayload file = payload(date, 600, 3'600);
    // A block from yesterday is shown all the same.
    file.nextBlock = WidgetFocusPayload::NextBlock{QStringLiteral("Write the launch brief for the team"),
                                                   at(2026, 6, 9, 10, 0), at(2026, 6, 9, 11, 30)};
    WidgetAppearanceSnapshot appearance = WidgetAppearanceSnapshot::fallback();
    // The 24-hour setting is fixed here because the expected times, "10:00 – 11:30", depend on it
    // and not just on the locale.
    appearance.timeFormatRaw = QStringLiteral("24h");
    const WidgetScene medium = scene(WidgetFamily::medium, FocusEntry{date, file, appearance});
    EXPECT_EQ(text(medium, "focus.next.caption"), QStringLiteral("Next block"));
    EXPECT_EQ(text(medium, "focus.next.title"), QStringLiteral("Write the launch brief for the team"));
    EXPECT_EQ(text(medium, "focus.next.time"), QStringLiteral("10:00 – 11:30"));
    EXPECT_FALSE(has(medium, "focus.next.empty"));
    // The title wraps to two lines of the half width and the times sit under it.
    const auto title = medium.scene.element(QStringLiteral("focus.next.title"));
    const auto times = medium.scene.element(QStringLiteral("focus.next.time"));
    // The next block may not reach into the left half, which belongs to the focus column.
    EXPECT_GE(title->frame.left(), medium.scene.size.width() / 2);
    // Two lines of 15 points each.
    EXPECT_DOUBLE_EQ(title->frame.height(), 30);
    EXPECT_GE(times->frame.top(), title->frame.bottom());
    // A title of one line keeps the times right under it; one of many lines
    // stops at two.
    for (const auto& [title, lines] :
         {std::pair{"Write it", 1}, {"Write the launch brief for the team and the board", 2}}) {
        file.nextBlock->title = QString::fromLatin1(title);
        const WidgetScene shown = scene(WidgetFamily::medium, FocusEntry{date, file, appearance});
        EXPECT_DOUBLE_EQ(shown.scene.element(QStringLiteral("focus.next.title"))->frame.height(),
                         15.0 * lines);
        // The times follow the title's real height: their top is at 40 under one line and at 55
        // under two, so a short title leaves no gap.
        EXPECT_DOUBLE_EQ(shown.scene.element(QStringLiteral("focus.next.time"))->frame.top(),
                         2 + 15 + 4 + 15.0 * lines + 4);
    }

    // The file still holds a block at this point, so its absence from the small scene comes from
    // the size and not from the data.
    const WidgetScene small = scene(WidgetFamily::small, FocusEntry{date, file, appearance});
    EXPECT_FALSE(has(small, "focus.next.caption"));
    EXPECT_FALSE(has(small, "focus.next.title"));

    const WidgetScene empty = scene(WidgetFamily::medium, FocusEntry{date, std::nullopt, appearance});
    EXPECT_EQ(text(empty, "focus.next.empty"), QStringLiteral("Nothing planned"));
    EXPECT_FALSE(has(empty, "focus.next.title"));
    // A file without a block must read the same as no file at all.
    file.nextBlock.reset();
    EXPECT_EQ(text(scene(WidgetFamily::medium, FocusEntry{date, file, appearance}), "focus.next.empty"),
              QStringLiteral("Nothing planned"));
}

// Checks layout rules that hold for any content: elements stay within the family's content size,
// the label touches the top, and the focus column reaches the bottom edge exactly.
TEST_F(FocusWidgetViewTest, EveryStateFitsItsFamilyWithTheLabelOnTopAndTheRestAtTheBottom) {
    const Date date = at(2026, 6, 10, 15, 0);
    using Running = WidgetFocusPayload::Running;
    // The entries cover no file, the gallery's figures, a long title with a countdown of 2:30:00,
    // and a paused session without a title. A new state of the widget needs an entry here to be
    // held to the same rules.
    std::vector<FocusEntry> entries = {
        FocusEntry{date, std::nullopt, WidgetAppearanceSnapshot::fallback()},
        FocusEntry{date, samplePayload(date), WidgetAppearanceSnapshot::fallback()},
        entryWithSession(date, Running{QStringLiteral("A rather long focus block title"), false, false,
                                       date.addingSeconds(9'000), 9'000}),
        entryWithSession(date, Running{std::nullopt, false, true, std::nullopt, 600}),
    };
    for (const WidgetFamily family : {WidgetFamily::small, WidgetFamily::medium}) {
        for (std::size_t index = 0; index < entries.size(); ++index) {
            SCOPED_TRACE(testing::Message()
                         << WidgetFamilies::rawValue(family).toStdString() << " entry " << index);
            const WidgetScene shown = scene(family, entries[index]);
            // The scenes here are content only, so the bounds start at the origin and leave the
            // margin out.
            const QRectF bounds(QPointF(0, 0), WidgetFamilies::contentSize(family));
            double lowest = 0;
            for (const GridElement& element : shown.scene.elements) {
                SCOPED_TRACE(element.id.toStdString());
                EXPECT_TRUE(bounds.contains(element.frame)) << element.frame.x() << "," << element.frame.y();
                // An element belongs to the focus column if its left edge lies in the left half,
                // which keeps the medium size's next block out of the measure.
                if (element.frame.left() < bounds.width() / 2)
                    lowest = std::max(lowest, element.frame.bottom());
            }
            EXPECT_DOUBLE_EQ(lowest, bounds.height());
            EXPECT_DOUBLE_EQ(shown.scene.element(QStringLiteral("focus.label"))->frame.top(), 0);
            // Blocks of the focus column do not overlap.
            QList<QRectF> column;
            // The countdown's character cells lie inside the countdown's own frame and would count
            // as overlapping it, so they are left out.
            for (const GridElement& element : shown.scene.elements)
                if (element.frame.left() < bounds.width() / 2 &&
                    !element.id.startsWith(QStringLiteral("focus.session.countdown.")))
                    column.append(element.frame);
            // Each pair is compared once. Frames that only share an edge do not intersect, so
            // blocks may sit directly against each other.
            for (qsizetype a = 0; a < column.size(); ++a)
                for (qsizetype b = a + 1; b < column.size(); ++b)
                    EXPECT_FALSE(column[a].intersects(column[b])) << a << " and " << b;
        }
    }
}

// The day is bounded by its midnights, with the end left out: 23:59:59 on the 29th still shows the
// total and 0:00 on the 30th does not.
TEST_F(FocusWidgetViewTest, OnAClockChangeDayTodaysFocusHoldsUntilMidnight) {
    // 29 March 2026: Warsaw's clocks go from 2:00 to 3:00; the day is 23 hours.
    const Date dayStart = at(2026, 3, 29, 0, 0);
    const WidgetFocusPayload file = payload(dayStart, 5'400, 3'600);
    // A day taken as 24 hours long would run until 1:00 on the 30th, which the row at midnight
    // guards against. The times 0:30 and 3:00 lie on either side of the skipped hour.
    const struct {
        Date date;
        const char* total;
    } rows[] = {
        {at(2026, 3, 29, 0, 30), "1h 30m"},      {at(2026, 3, 29, 3, 0), "1h 30m"},
        {at(2026, 3, 29, 23, 59, 59), "1h 30m"}, {at(2026, 3, 30, 0, 0), "0m"},
        {at(2026, 3, 28, 23, 59, 59), "0m"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.total);
        const WidgetScene shown =
            scene(WidgetFamily::small, FocusEntry{row.date, file, WidgetAppearanceSnapshot::fallback()});
        EXPECT_EQ(text(shown, "focus.today.total"), QString::fromUtf8(row.total));
    }
    // A session across the change counts down elapsed time: an hour of clock
    // from 1:30 to 3:30 is one hour of focus.
    WidgetFocusPayload::Running running{QStringLiteral("Deep work"), false, false, at(2026, 3, 29, 3, 30),
                                        3'600};
    // 1:30 is 0:30 UTC and 3:30, after the change, is 1:30 UTC, so 3,600 seconds lie between them.
    // Subtracting the clock readings would wrongly give "2:00:00".
    const WidgetScene shown = scene(WidgetFamily::small, entryWithSession(at(2026, 3, 29, 1, 30), running));
    EXPECT_EQ(label(shown, "focus.session.countdown"), QStringLiteral("1:00:00"));
}

// Rectangles kept beside the elements have to move together with them; otherwise ticks and presses
// would land beside what is drawn.
TEST_F(FocusWidgetViewTest, TheWholeWidgetMovesTheTickingAndStartAreasInByTheMargin) {
    const Date date = at(2026, 6, 10, 15, 0);
    const FocusEntry running = entryWithSession(
        date,
        WidgetFocusPayload::Running{QStringLiteral("Deep work"), false, false, date.addingSeconds(600), 600});
    const WidgetScene content = scene(WidgetFamily::small, running);
    const WidgetScene whole = WidgetViews::scene(WidgetKind::focus, WidgetFamily::small, running,
                                                 context(WidgetFamily::small, date));
    ASSERT_TRUE(whole.tickingRect);
    // The content scene's rectangle moves by the same margin on both axes and keeps its size.
    EXPECT_EQ(*whole.tickingRect, content.tickingRect->translated(WidgetFamilies::kContentMargin,
                                                                  WidgetFamilies::kContentMargin));
    // The background comes first in the list, ahead of the content's elements.
    EXPECT_EQ(whole.scene.elements.front().id, QStringLiteral("widget.background"));

    const FocusEntry idle{date, std::nullopt, WidgetAppearanceSnapshot::fallback()};
    const WidgetScene idleWhole = WidgetViews::scene(WidgetKind::focus, WidgetFamily::medium, idle,
                                                     context(WidgetFamily::medium, date));
    ASSERT_TRUE(idleWhole.startFocusRect);
    // The link is looked up at the centre of the moved start area, which shows that the links were
    // moved by the margin as well.
    EXPECT_EQ(idleWhole.linkAt(idleWhole.startFocusRect->center()),
              QUrl(QStringLiteral("orvu-direct://focus/start")));
}

}  // namespace
}  // namespace orvu

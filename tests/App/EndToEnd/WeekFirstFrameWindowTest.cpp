// The first frame the week page paints after a switch to it or a step to
// another week, in the demo main window: it already shows the week at rest,
// its tiles where the page comes to rest and its all-day band at the height
// it keeps, never an empty grid that fills a moment later, a band that grows
// and pushes the hours down, nor another week's tiles under the new dates.
#include <gtest/gtest.h>

#include <QtCore/QSet>
#include <QtGui/QPaintEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <algorithm>

#include "App/MainWindow/DemoMainWindowSupport.h"
#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "orvu_Calendar/Grids/WeekTimedGridView.h"
#include "orvu_Calendar/MainWindow/CalendarColumn.h"
#include "orvu_Calendar/MainWindow/MonthView.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/Shared/EventQueryView.h"
#include "orvu_Calendar/ViewData/TaskChipLoad.h"

namespace orvu {
namespace {

namespace demo = CalendarDemoFixtures;

bool isTile(const GridElement& element) {
    return element.kind == GridElementKind::timedTile || element.kind == GridElementKind::focusTile ||
           element.kind == GridElementKind::taskBlock;
}

// What one paint of the page's timed grid showed: the tiles meeting the
// painted part of the grid's visible area, at which scroll of which range,
// on which days, under a pinned band of which height, the hours' viewport
// starting how far down the window; beside them every tile of the grid's
// scene.
struct Frame {
    QSet<QString> tiles;
    QSet<QString> sceneTiles;
    int scroll = -1;
    int viewportHeight = 0;
    int maximum = 0;
    std::vector<Date> days;
    int bandHeight = -1;
    int hoursTop = -1;
};

std::string names(const QSet<QString>& ids) {
    QStringList sorted(ids.begin(), ids.end());
    sorted.sort();
    return sorted.join(QStringLiteral(", ")).toStdString();
}

Frame frameOf(const WeekView& page, const QRect& painted) {
    const WeekTimedGridView& grid = *page.timedGrid();
    const QRectF shown = QRectF(painted.intersected(grid.visibleRegion().boundingRect()));
    Frame frame;
    for (const GridElement& element : grid.scene().elements) {
        if (!isTile(element)) continue;
        frame.sceneTiles.insert(element.id);
        if (element.frame.intersects(shown)) frame.tiles.insert(element.id);
    }
    const QScrollBar* bar = page.timelineScrollArea()->verticalScrollBar();
    frame.scroll = bar->value();
    frame.maximum = bar->maximum();
    const QWidget* viewport = page.timelineScrollArea()->viewport();
    frame.viewportHeight = viewport->height();
    frame.days = page.weekDays();
    frame.bandHeight = page.pinnedBand()->height();
    frame.hoursTop = viewport->mapTo(page.window(), QPoint(0, 0)).y();
    return frame;
}

// Records the paints of a page's timed grid, as they are painted: the first
// one, and the latest one with how many came before it.
class GridPaints : public QObject {
public:
    void watch(WeekView* page) {
        m_page = page;
        page->timedGrid()->installEventFilter(this);
    }
    const std::optional<Frame>& frame() const { return m_first; }
    const std::optional<Frame>& latest() const { return m_latest; }
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && m_page && watched == m_page->timedGrid()) {
            m_latest = frameOf(*m_page, static_cast<QPaintEvent*>(event)->rect());
            if (!m_first) m_first = m_latest;
            ++m_count;
        }
        return false;
    }

private:
    QPointer<WeekView> m_page;
    std::optional<Frame> m_first;
    std::optional<Frame> m_latest;
    int m_count = 0;
};

class WeekFirstFrameWindowTest : public test::DemoWindowTest {
protected:
    WeekView* week() { return window().contentHost()->weekView(); }
    CalendarQueryLoader* loader() { return window().calendarColumn()->query()->loader(); }

    // Every read of the window's query ended, the neighbours read ahead too.
    void settleQuery() {
        ASSERT_TRUE(test::spinUntil(
            [this] { return loader() && !loader()->foregroundWork() && !loader()->prefetchWork(); }));
    }

    // The month page at rest: its query read and its task chips loaded.
    void settleMonth() {
        settleQuery();
        auto* month = qobject_cast<MonthView*>(window().contentHost()->page());
        ASSERT_NE(month, nullptr);
        ASSERT_TRUE(test::spinUntil([month] { return !month->isLoadingTaskChips(); }));
    }

    // The week page at rest, as it paints then: its query read, the task
    // chips of its days as the store holds them, the flash of today's
    // column over on the injected clock; then the frame of a repaint of its
    // grid, painted after everything that came before it.
    Frame settledFrame(GridPaints& paints) {
        settleQuery();
        WeekView* page = week();
        EXPECT_NE(page, nullptr);
        if (!page) return {};
        const auto range = WeekPageModel::taskChipRange(page->weekDays(), demo::demoCalendar());
        const QStringList& accounts = page->content().accountEmails;
        const std::map<Date, QList<TaskChip>> stored =
            range ? loadTaskChipsByDay(shown->container, range->first, range->second,
                                       QSet<QString>(accounts.begin(), accounts.end()), demo::demoCalendar(),
                                       *shown->defaults, shown->clock->now())
                        .chipsByDay
                  : std::map<Date, QList<TaskChip>>{};
        EXPECT_TRUE(test::spinUntil([page, &stored] { return page->taskChipsByDay() == stored; }))
            << "the week's task chips never loaded";
        shown->clock->advance(std::chrono::milliseconds(1500));
        const int before = paints.count();
        page->timedGrid()->update();
        EXPECT_TRUE(test::spinUntil([&] { return paints.count() > before; })) << "the grid was not painted";
        return paints.latest().value_or(Frame{});
    }

    // The page's first paint after the step beside its paint at rest: the
    // same days at the same scroll, under a band of the same height with
    // the hours starting at the same height, every tile shown at rest
    // already there and no tile the week at rest does not have.
    void expectFirstFrameAsSettled(GridPaints& paints, const char* step) {
        ASSERT_TRUE(test::spinUntil([&] { return paints.frame().has_value(); })) << step;
        const Frame settled = settledFrame(paints);
        const Frame& painted = *paints.frame();
        EXPECT_FALSE(settled.tiles.isEmpty()) << step << ": the week shows tiles once settled";
        EXPECT_EQ(painted.days, settled.days) << step;
        EXPECT_EQ(painted.scroll, settled.scroll) << step;
        EXPECT_EQ(painted.bandHeight, settled.bandHeight) << step << ": the pinned band's height";
        EXPECT_EQ(painted.hoursTop, settled.hoursTop) << step << ": where the hours start in the window";
        EXPECT_TRUE(painted.tiles.contains(settled.tiles))
            << step << ": first frame [" << names(painted.tiles) << "], at rest [" << names(settled.tiles)
            << "]";
        EXPECT_TRUE(settled.sceneTiles.contains(painted.tiles))
            << step << ": first frame [" << names(painted.tiles) << "], the week's tiles ["
            << names(settled.sceneTiles) << "]";
    }

    // A one-hour event on the work account's primary calendar at `hour`
    // (wall clock) of `day`.
    QString addEvent(const QString& name, Date day, int hour) {
        const GregorianCalendar calendar = demo::demoCalendar();
        std::shared_ptr<Calendar> primary;
        for (const auto& candidate : shown->context->fetch<Calendar>(FetchDescriptor{}))
            if (candidate->accountEmail() == demo::workEmail() && candidate->isPrimary()) primary = candidate;
        EXPECT_NE(primary, nullptr);
        const std::optional<Date> start = calendar.dateBySettingHour(hour, 0, 0, day);
        EXPECT_TRUE(start.has_value());
        Event::Init init;
        init.id = Event::compoundID(primary->googleID(), name);
        init.googleEventID = init.id;
        init.calendarID = primary->googleID();
        init.title = name;
        init.startDate = *start;
        init.endDate = *calendar.adding(CalendarComponent::Hour, 1, *start);
        init.eventType = QStringLiteral("default");
        auto event = std::make_shared<Event>(init);
        shown->context->insert(event);
        event->setCalendar(primary);
        return event->id();
    }
};

TEST_F(WeekFirstFrameWindowTest, TheFirstFrameOfASwitchToTheWeekShowsItsTilesAtRest) {
    ASSERT_NE(week(), nullptr);
    shown->center.post(AppCommandNames::switchToMonth);
    ASSERT_EQ(window().model().viewMode(), CalendarViewMode::month);
    settleMonth();

    GridPaints first;
    const auto watch = QObject::connect(window().contentHost(), &CalendarContentHost::pageShown, &first,
                                        [&first](QWidget* page) {
                                            if (auto* shownWeek = qobject_cast<WeekView*>(page))
                                                first.watch(shownWeek);
                                        });
    shown->center.post(AppCommandNames::switchToWeek);
    QObject::disconnect(watch);
    ASSERT_NE(week(), nullptr);
    expectFirstFrameAsSettled(first, "month to week");
    // On today the first frame already shows the current hour (09:41).
    const Frame& painted = *first.frame();
    EXPECT_EQ(painted.scroll, WeekPageModel::scrollValueForHour(9, week()->effectiveHourHeight(),
                                                                painted.viewportHeight, painted.maximum));
}

// The demo week is the one after the clock change of 28 March 2027 (02:00
// to 03:00 in Warsaw): a step back lands on a week of 167 hours, read
// ahead, and the week before it is read ahead in turn.
TEST_F(WeekFirstFrameWindowTest, StepsBackAcrossTheClockChangeShowTheReadAheadWeeksInTheirFirstFrame) {
    const GregorianCalendar calendar = demo::demoCalendar();
    const auto day = [&calendar](int month, int dayOfMonth) {
        DateComponents parts;
        parts.year = 2027;
        parts.month = month;
        parts.day = dayOfMonth;
        return *calendar.date(parts);
    };
    const QString changeSunday = addEvent(QStringLiteral("week-first-frame-sunday"), day(3, 28), 9);
    const QString changeMonday = addEvent(QStringLiteral("week-first-frame-monday"), day(3, 22), 10);
    const QString weekBefore = addEvent(QStringLiteral("week-first-frame-before"), day(3, 16), 9);
    shown->context->save();
    shown->center.post(QString::fromLatin1(EventQueryView::kCalendarDidMutate));
    ASSERT_NE(week(), nullptr);
    {
        GridPaints repainted;
        repainted.watch(week());
        settledFrame(repainted);
    }
    const std::vector<Date> demoWeek = week()->weekDays();
    ASSERT_EQ(demoWeek.front(), day(3, 29));

    // Whether a result the loader holds has the days from `lower` to `upper`
    // (its own read ahead, or the months read ahead for a switch to the month).
    const auto held = [this](Date lower, Date upper) {
        return loader()->renderData(CalendarRenderData::Window{lower, upper}) !=
               CalendarQueryLoader::emptyData();
    };
    // The week of the change, read ahead of the first step: midnight to midnight, 167 hours.
    EXPECT_TRUE(held(day(3, 22), day(3, 29)));
    EXPECT_EQ(day(3, 29).secondsSince(day(3, 22)), 167 * 3600.0);

    struct Step {
        const char* name;
        Date monday;
        QStringList events;
        Date readAheadLower;
    };
    const std::vector<Step> steps = {
        {"into the week of the clock change", day(3, 22), {changeMonday, changeSunday}, day(3, 15)},
        {"into the week before it", day(3, 15), {weekBefore}, day(3, 8)},
    };
    for (const Step& step : steps) {
        GridPaints first;
        first.watch(week());
        shown->center.post(AppCommandNames::navigatePrevious);
        expectFirstFrameAsSettled(first, step.name);
        ASSERT_TRUE(first.frame());
        EXPECT_EQ(first.frame()->days.front(), step.monday) << step.name;
        for (const QString& id : step.events)
            EXPECT_TRUE(first.frame()->tiles.contains(id)) << step.name << ": " << id.toStdString();
        // The next week back is read ahead as this step makes it the neighbour.
        EXPECT_TRUE(held(step.readAheadLower, step.monday)) << step.name;
    }
}

}  // namespace
}  // namespace orvu

// The day page in a real offscreen window on the demo day. The committed
// screenshots come from
//   ORVU_SCREENSHOT_DIR=docs/screenshots build/ci/tests/orvu_app_tests
//   --gtest_filter='DayViewTest.Screenshots*'
// (without the variable they go to a temporary folder and are only probed).
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtCore/QVariantAnimation>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <algorithm>

#include "App/ViewData/CalendarRenderTestSupport.h"
#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/AdditionalTimeZones.h"
#include "OrvuCore/Preferences/TimeZoneOffsetTable.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuSync/EventClipboard.h"
#include "OrvuUI/Grid/GridPainter.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "Support/Coro.h"
#include "orvu_Calendar/Demo/CalendarDemoFixtures.h"
#include "orvu_Calendar/Grids/TimeZoneGutterHeader.h"
#include "orvu_Calendar/Grids/WeekAllDayView.h"
#include "orvu_Calendar/Grids/WeekGridStyle.h"
#include "orvu_Calendar/Grids/WeekLocationView.h"
#include "orvu_Calendar/Grids/WeekStaticSceneView.h"
#include "orvu_Calendar/Grids/WeekTimedGridView.h"
#include "orvu_Calendar/MainWindow/DateStepControls.h"
#include "orvu_Calendar/MainWindow/DayView.h"
#include "orvu_Calendar/MainWindow/GlassButton.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/Services/CalendarPerformanceProbe.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"

namespace orvu {
namespace {

namespace demo = CalendarDemoFixtures;
using namespace std::chrono_literals;

struct Shot {
    const char* name;
    ColorScheme scheme;
};
const Shot kShots[] = {{"light", ColorScheme::light}, {"dark", ColorScheme::dark}};

std::shared_ptr<const GridStyle> styleFor(const AppTheme& theme, int scale) {
    return std::make_shared<const GridStyle>(
        GridStyleInputs(theme, TimeDisplayMode::twentyFourHour, scale, GridIdiom::desktop, 1,
                        WeekGridStyle::systemColors(theme.scheme)),
        GridPlatform::standard());
}

QColor over(const QColor& top, const QColor& bottom) {
    const double a = top.alphaF();
    return QColor::fromRgbF(static_cast<float>(top.redF() * a + bottom.redF() * (1 - a)),
                            static_cast<float>(top.greenF() * a + bottom.greenF() * (1 - a)),
                            static_cast<float>(top.blueF() * a + bottom.blueF() * (1 - a)));
}

bool near(const QColor& a, const QColor& b, int tolerance = 6) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

class DayViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        TimeZone::setCurrentForTesting(m_calendar.timeZone());
        ASSERT_FALSE(AppFontRegistry::shared().registerBundledFonts().isEmpty());
        m_events = demo::makeEvents(*m_clock);
        m_actions.setDeleteEvent([this](Event& event) { m_deleted.append(&event); });
        m_actions.setEditEvent([this](Event& event) { m_edited.append(&event); });
        m_actions.setPasteEvent([this](Date target, bool keep) { m_pasted.append({target, keep}); });
    }

    void TearDown() override {
        m_view.reset();
        TimeZone::setCurrentForTesting(std::nullopt);
    }

    // The render data of the demo events over the days from `date` to
    // `date` + `days` days.
    std::shared_ptr<const CalendarRenderData> renderData(Date date, int days = 1) const {
        const Date from = m_calendar.startOfDay(date);
        return test::renderDataOf(m_events, m_calendars, from,
                                  *m_calendar.adding(CalendarComponent::Day, days, from), m_calendar,
                                  accounts());
    }
    static QStringList accounts() { return {demo::workEmail(), demo::personalEmail(), demo::familyEmail()}; }

    // The timed events of the demo day of `date`, in layout order.
    std::vector<CalendarRenderEvent> timedEvents(Date date) const {
        std::vector<CalendarRenderEvent> events;
        const auto data = renderData(date);
        const auto day = data->days.find(m_calendar.startOfDay(date));
        if (day != data->days.end())
            for (const auto& item : day->second.columns) events.push_back(item.item);
        return events;
    }

    DayView& makeView(ColorScheme scheme = ColorScheme::light, int scale = 1) {
        DayView::Dependencies deps;
        deps.defaults = m_defaults;
        deps.clock = m_clock;
        deps.calendar = m_calendar;
        deps.center = &m_center;
        deps.actions = &m_actions;
        deps.menuRegistry = &m_menus;
        deps.clipboard = &m_clipboard;
        deps.resolveEvent = [this](const QString& id) -> std::shared_ptr<Event> {
            return id == QLatin1String("gone") ? nullptr : m_events.front();
        };
        deps.loadTaskChips = [this](Date from, Date to, std::function<void(TaskChipsByDay)> done) {
            m_loads.append({from, to, std::move(done)});
        };
        m_view = std::make_unique<DayView>(std::move(deps));
        m_theme =
            AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, AppTextScale::standard);
        m_view->setGridStyle(styleFor(m_theme, scale));
        m_view->setContent({m_calendars, accounts(), false, 1});
        m_view->setRenderData(
            renderData(*m_calendar.adding(CalendarComponent::Day, -7, demo::demoAnchor()), 14));
        m_view->resize(900, 760);
        m_view->show();
        // Rows settle their heights once their widths are known.
        EXPECT_TRUE(test::settleEvents());
        return *m_view;
    }

    // Answers the pending chip loads with the demo tasks due on the shown
    // day, as all-day chips.
    void answerChipLoads(DayView& view) {
        const Date day = m_calendar.startOfDay(view.selectedDate());
        const GregorianCalendar utc(TimeZone::utc());
        QList<TaskCalendarChip> chips;
        for (const auto& task : demo::makeTasks()) {
            if (!task->due() || task->isDeleted() || task->isHidden()) continue;
            const Date due = *task->due();
            if (utc.component(CalendarComponent::Year, due) !=
                    m_calendar.component(CalendarComponent::Year, day) ||
                utc.component(CalendarComponent::Month, due) !=
                    m_calendar.component(CalendarComponent::Month, day) ||
                utc.component(CalendarComponent::Day, due) !=
                    m_calendar.component(CalendarComponent::Day, day))
                continue;
            TaskCalendarChip chip;
            chip.id = task->id();
            chip.title = task->title();
            chip.isCompleted = task->isCompleted();
            chips.append(chip);
        }
        for (Load& load : m_loads) load.done({{day, chips}});
        m_loads.clear();
        ASSERT_TRUE(test::settleEvents());
    }

    // The window as drawn on a screen of 1 pixel per point.
    QImage render(DayView& view) {
        QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(m_theme.palette.canvas);
        view.render(&image);
        return image;
    }

    // The window at `scale` pixels per point: each strip's scene painted
    // where the page placed it, within the part of it that shows, the date
    // controls and the band's closing rule. (Rendering the widgets into an image of another
    // pixel ratio goes through a scaled painter on the widget's own device,
    // which is not how a screen of that ratio paints them.)
    QImage compose(DayView& view, int scale) {
        QImage image(view.size() * scale, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(scale);
        image.fill(m_theme.palette.canvas);
        QPainter qp(&image);
        qp.setRenderHint(QPainter::Antialiasing, true);
        qp.setRenderHint(QPainter::TextAntialiasing, true);
        for (WeekSceneView* strip : view.findChildren<WeekSceneView*>()) {
            if (!strip->isVisibleTo(&view) || !strip->gridStyle()) continue;
            const QRect shown = strip->visibleRegion().boundingRect();
            GridPainter painter(strip->gridStyle());
            qp.save();
            qp.translate(strip->mapTo(&view, QPoint(0, 0)));
            qp.setClipRect(shown);
            painter.draw(strip->scene(), qp, QRectF(shown));
            qp.restore();
        }
        DateStepControls* controls = view.dateControls();
        controls->render(&qp, controls->mapTo(&view, QPoint(0, 0)), QRegion(), QWidget::DrawChildren);
        const QWidget* band = view.pinnedBand();
        qp.fillRect(QRect(band->mapTo(&view, QPoint(0, band->height() - 1)), QSize(band->width(), 1)),
                    m_theme.palette.border);
        return image;
    }

    struct Load {
        Date from, to;
        std::function<void(TaskChipsByDay)> done;
    };

    const GregorianCalendar m_calendar = demo::demoCalendar();
    std::shared_ptr<ManualClock> m_clock = std::make_shared<ManualClock>(demo::demoAnchor());
    std::shared_ptr<UserDefaults> m_defaults = UserDefaults::inMemory();
    NotificationCenter m_center;
    EventActionHandler m_actions;
    CalendarSelectionMenuState m_menus;
    EventClipboard m_clipboard;
    test::InMemoryStandardDefaults m_standardDefaults;
    std::vector<std::shared_ptr<Event>> m_events;
    std::vector<std::shared_ptr<Calendar>> m_calendars = demo::makeCalendars();
    QList<Event*> m_deleted, m_edited;
    QList<std::pair<Date, bool>> m_pasted;
    QList<Load> m_loads;
    AppTheme m_theme;
    std::unique_ptr<DayView> m_view;
};

// A tile of the day's grid with a filled body, in view coordinates, and its fill.
std::optional<std::pair<QPoint, QColor>> tileProbe(DayView& view) {
    WeekTimedGridView* grid = view.timedGrid();
    const QRect visible(grid->mapFrom(view.timelineScrollArea()->viewport(), QPoint(0, 0)),
                        view.timelineScrollArea()->viewport()->size());
    for (const GridElement& element : grid->scene().elements) {
        if (element.kind != GridElementKind::timedTile || element.frame.height() < 40) continue;
        const QPoint inside = (element.frame.bottomRight() - QPointF(5, 5)).toPoint();
        if (!visible.contains(inside)) continue;
        const auto body = std::find_if(element.parts.begin(), element.parts.end(), [](const GridPart& part) {
            const auto* shape = std::get_if<GridShape>(&part);
            return shape && shape->fill;
        });
        if (body == element.parts.end()) continue;
        return std::make_pair(grid->mapTo(&view, inside), std::get<GridShape>(*body).fill->qt);
    }
    return std::nullopt;
}

TEST_F(DayViewTest, DemoDayShowsItsTimedTilesInTheLane) {
    DayView& view = makeView();
    const auto probe = tileProbe(view);
    ASSERT_TRUE(probe) << "no tile of the demo day is in view";
    const QImage image = render(view);
    const QColor seen = image.pixelColor(probe->first);
    EXPECT_TRUE(near(seen, over(probe->second, m_theme.palette.canvas)))
        << seen.name().toStdString() << " against "
        << over(probe->second, m_theme.palette.canvas).name().toStdString();
    // Opened on today, the lane has scrolled towards the current hour.
    EXPECT_GT(view.timelineScrollArea()->verticalScrollBar()->value(), 0);
}

TEST_F(DayViewTest, PreviousTodayAndNextOnTheHeaderMoveTheDay) {
    DayView& view = makeView();
    const Date start = view.selectedDate();
    DateStepControls* controls = view.dateControls();
    ASSERT_NE(controls, nullptr);
    // Beside the day header, above the pinned band.
    const QRect header(view.dayHeader()->mapTo(&view, QPoint(0, 0)), view.dayHeader()->size());
    for (GlassButton* button :
         {controls->previousButton(), controls->todayButton(), controls->nextButton()}) {
        EXPECT_TRUE(button->isVisibleTo(&view));
        const QRect place(button->mapTo(&view, QPoint(0, 0)), button->size());
        EXPECT_TRUE(view.rect().contains(place));
        EXPECT_LE(place.bottom(), view.pinnedBand()->mapTo(&view, QPoint(0, 0)).y());
        EXPECT_GE(place.left(), header.right()) << "the header's text keeps its room";
    }
    QTest::mouseClick(controls->nextButton(), Qt::LeftButton);
    EXPECT_EQ(view.selectedDate(), *m_calendar.adding(CalendarComponent::Day, 1, start));
    EXPECT_EQ(view.swipeSlideOffset(), DayView::kSlideDistance);
    QTest::mouseClick(controls->previousButton(), Qt::LeftButton);
    QTest::mouseClick(controls->previousButton(), Qt::LeftButton);
    EXPECT_EQ(view.selectedDate(), *m_calendar.adding(CalendarComponent::Day, -1, start));
    QTest::mouseClick(controls->todayButton(), Qt::LeftButton);
    EXPECT_EQ(view.selectedDate(), m_clock->now()) << "without a host's today, the clock's";
}

TEST_F(DayViewTest, RevealedHoursLeaveTheFirstHourLabelWholeBelowThePinnedBand) {
    // Lanes of several heights put the revealed hour's anchor anywhere
    // within an hour; none leaves a label cut by the lane's top edge.
    for (const int height : {700, 760, 790, 812, 845, 900}) {
        m_view.reset();
        m_clock = std::make_shared<ManualClock>(demo::demoAnchor());
        DayView& view = makeView();
        view.resize(900, height);
        QApplication::processEvents();
        view.scrollToHour(9);
        const int top = view.timelineScrollArea()->verticalScrollBar()->value();
        for (const GridElement& element : view.timedGrid()->scene().elements) {
            if (element.kind != GridElementKind::hourLabel) continue;
            EXPECT_FALSE(element.frame.top() < top && element.frame.bottom() > top)
                << "lane " << height << ": " << element.id.toStdString() << " cut at " << top;
        }
    }
}

TEST_F(DayViewTest, HorizontalSwipeGoesBackADaySlidingInAndCoolsDown) {
    DayView& view = makeView();
    const Date start = view.selectedDate();
    view.handleDaySwipe({5, 8, true, ScrollGesturePhase::changed});
    EXPECT_EQ(view.selectedDate(), start);

    for (int i = 0; i < 3; ++i) {
        view.handleDaySwipe({5, 0, true, ScrollGesturePhase::changed});
        m_clock->advance(50ms);
    }
    EXPECT_EQ(view.selectedDate(), *m_calendar.adding(CalendarComponent::Day, -1, start));
    EXPECT_EQ(view.swipeSlideOffset(), -DayView::kSlideDistance);
    view.slideAnimation()->setCurrentTime(DayView::kSlideMilliseconds);
    EXPECT_EQ(view.swipeSlideOffset(), 0);

    view.handleDaySwipe({-40, 0, true, ScrollGesturePhase::changed});  // within the cooldown
    EXPECT_EQ(view.selectedDate(), *m_calendar.adding(CalendarComponent::Day, -1, start));
    m_clock->advance(300ms);
    view.handleDaySwipe({-13, 0, true, ScrollGesturePhase::changed});
    EXPECT_EQ(view.selectedDate(), start);
    EXPECT_EQ(view.swipeSlideOffset(), DayView::kSlideDistance);
}

TEST_F(DayViewTest, LaneDrawsOnlyEventsNearTheVisibleHoursAndTheSelectedOne) {
    DayView& view = makeView();
    view.timelineScrollArea()->verticalScrollBar()->setValue(0);
    const DayWeekPageHost::YRange band = view.host().visibleTimedYRange();
    ASSERT_EQ(band.low, 0);
    const Date dayStart = m_calendar.startOfDay(view.selectedDate());
    const auto drawn = [&] {
        QStringList ids;
        for (const GridEventInput& event : view.timedGrid()->data().inputs.days.front().events)
            ids << event.presentation.id;
        return ids;
    };
    std::optional<QString> below;
    for (const CalendarRenderEvent& event : timedEvents(demo::demoAnchor())) {
        const double top = 60 * event.startDate.secondsSince(dayStart) / 3600;
        EXPECT_EQ(drawn().contains(event.id), top <= band.high) << event.id.toStdString();
        if (top > band.high) below = event.id;
    }
    ASSERT_TRUE(below) << "the demo day has an event below the first screen";
    m_center.post(AppCommandNames::deselectCalendarEvent, {{AppCommandNames::objectKey, *below}});
    EXPECT_TRUE(drawn().contains(*below));
}

TEST_F(DayViewTest, PinchResizesTheTimedGrid) {
    DayView& view = makeView();
    EXPECT_EQ(view.timedGrid()->height(), 24 * 60);
    view.handleMagnification(0.5);
    EXPECT_EQ(view.timedGrid()->height(), 24 * 90);
}

TEST_F(DayViewTest, FittedHoursFillTheLaneBelowThePinnedBand) {
    m_defaults->set(DayWeekPageHost::kVisibleHoursKey, qint64{10});
    DayView& view = makeView();
    const int lane = view.timelineScrollArea()->viewport()->height();
    EXPECT_EQ(view.host().effectiveHourHeight(), std::max(20, lane / 10));
    EXPECT_EQ(view.timedGrid()->height(), 24 * std::max(20, lane / 10));
}

TEST_F(DayViewTest, ChangedFittedHoursResizeTheGridAndRevealTheCurrentHourOnToday) {
    DayView& view = makeView();
    QScrollBar* bar = view.timelineScrollArea()->verticalScrollBar();
    bar->setValue(0);
    m_defaults->set(DayWeekPageHost::kVisibleHoursKey, qint64{6});
    const double hourHeight = view.host().effectiveHourHeight();
    EXPECT_EQ(view.timedGrid()->height(), static_cast<int>(std::ceil(24 * hourHeight)));
    const int hour = m_calendar.component(CalendarComponent::Hour, demo::demoAnchor());
    EXPECT_EQ(bar->value(),
              static_cast<int>(std::lround(DayWeekPageHost::anchoredScrollValue(
                  hour, 0.3, hourHeight, view.timelineScrollArea()->viewport()->height(), bar->maximum()))));
    EXPECT_GT(bar->value(), 0);
}

TEST_F(DayViewTest, SelectedEventCommandsFollowTheNotifications) {
    DayView& view = makeView();
    m_center.post(AppCommandNames::deselectCalendarEvent,
                  {{AppCommandNames::objectKey, QStringLiteral("e1")}});
    EXPECT_EQ(view.host().selectedEventID(), QStringLiteral("e1"));

    m_center.post(AppCommandNames::editSelectedEvent);
    EXPECT_EQ(m_edited.size(), 1);
    EXPECT_EQ(view.host().selectedEventID(), QStringLiteral("e1"));

    m_center.post(AppCommandNames::deleteSelectedEvent);
    ASSERT_EQ(m_deleted.size(), 1);
    EXPECT_EQ(m_deleted.front(), m_events.front().get());
    EXPECT_EQ(view.host().selectedEventID(), std::nullopt);
    m_center.post(AppCommandNames::deleteSelectedEvent);  // nothing selected
    EXPECT_EQ(m_deleted.size(), 1);

    // A selection whose live event is gone does nothing and keeps the selection.
    m_center.post(AppCommandNames::deselectCalendarEvent,
                  {{AppCommandNames::objectKey, QStringLiteral("gone")}});
    m_center.post(AppCommandNames::deleteSelectedEvent);
    EXPECT_EQ(m_deleted.size(), 1);
    EXPECT_EQ(view.host().selectedEventID(), QStringLiteral("gone"));

    m_center.post(AppCommandNames::deselectCalendarEvent);
    EXPECT_EQ(view.host().selectedEventID(), std::nullopt);
}

TEST_F(DayViewTest, SelectionIsPublishedToTheMenuUnderDayAndWithdrawnWhenHidden) {
    DayView& view = makeView();
    CalendarRenderData data;
    data.events.push_back(test::renderEvent(QStringLiteral("e1"), QStringLiteral("cal"),
                                            QStringLiteral("One"), demo::demoAnchor(),
                                            demo::demoAnchor().addingSeconds(3600)));
    view.setContent({{}, accounts(), false, 3});
    view.setRenderData(std::make_shared<const CalendarRenderData>(data));
    EXPECT_EQ(m_menus.state(QStringLiteral("day")), std::nullopt);
    m_center.post(AppCommandNames::deselectCalendarEvent,
                  {{AppCommandNames::objectKey, QStringLiteral("e1")}});
    // Deletable; an event of no Google type the clipboard takes not.
    EXPECT_EQ(m_menus.state(QStringLiteral("day")), (SelectedEventMenuState{true, false, false}));
    view.hide();
    EXPECT_EQ(m_menus.state(QStringLiteral("day")), std::nullopt);
}

TEST_F(DayViewTest, CopyAndCutHandTheSelectedLiveEventToTheClipboard) {
    makeView();
    m_center.post(AppCommandNames::copySelectedEvent);  // nothing selected
    EXPECT_FALSE(m_clipboard.copiedEvent());

    m_center.post(AppCommandNames::deselectCalendarEvent,
                  {{AppCommandNames::objectKey, QStringLiteral("e1")}});
    m_center.post(AppCommandNames::copySelectedEvent);
    EventClipboard expected;
    const bool copyable = expected.copy(*m_events.front());
    ASSERT_EQ(m_clipboard.copiedEvent().has_value(), copyable);
    if (copyable) {
        EXPECT_EQ(*m_clipboard.copiedEvent(), *expected.copiedEvent());
    }
    EXPECT_FALSE(m_clipboard.isCut());
    m_center.post(AppCommandNames::cutSelectedEvent);
    EXPECT_EQ(m_clipboard.isCut(), copyable);
}

TEST_F(DayViewTest, ExtraTimeZonesGiveHourLabelsAndWidenTheGutter) {
    DayView& view = makeView();
    EXPECT_TRUE(view.zoneLabels().isEmpty());
    const double base = view.timedGrid()->data().inputs.gutterWidth;

    // Stored as the settings pane writes them: the first zone mirrored under the older key.
    m_defaults->set(QString::fromLatin1(AdditionalTimeZones::legacyKey), QStringLiteral("Asia/Tokyo"));
    m_defaults->set(QString::fromLatin1(AdditionalTimeZones::storageKey),
                    QStringLiteral("[\"Asia/Tokyo\",\"America/New_York\"]"));
    ASSERT_EQ(view.zoneLabels().size(), 2);
    EXPECT_EQ(view.zoneLabels().front().size(), 24);
    EXPECT_NE(view.zoneLabels().front(), view.zoneLabels().back());
    EXPECT_EQ(view.timedGrid()->data().inputs.zoneLabels, view.zoneLabels());
    EXPECT_EQ(view.timedGrid()->data().inputs.gutterWidth, base + 2 * DayWeekPageHost::kZoneGutterWidth);
}

// The texts of a gutter-row element, in drawing order.
QStringList textsOf(const GridScene& scene, const QString& id) {
    QStringList result;
    for (const GridElement& element : scene.elements)
        if (element.id == id)
            for (const GridPart& part : element.parts)
                if (const auto* text = std::get_if<GridText>(&part)) result.append(text->string);
    return result;
}

QStringList idsOf(const GridScene& scene) {
    QStringList ids;
    for (const GridElement& element : scene.elements) ids.append(element.id);
    return ids;
}

TEST_F(DayViewTest, GutterRowHeadsTheZonesInListOrderThenTheLocalZoneAndTheWeekNumber) {
    DayView& view = makeView();
    const int week = m_calendar.component(CalendarComponent::WeekOfYear, view.selectedDate());
    const QString weekLabel = QStringLiteral("W") + QString::number(week);
    // The row draws its hairlines; the zone gutter's head over its leading
    // part draws the cell and offers the add button.
    const auto ids = [&view] {
        return idsOf(view.gutterHeader()->scene()) + idsOf(view.gutterRow()->scene());
    };
    // Without extra zones: the week number alone, and the row leads the band.
    EXPECT_EQ(ids(), (QStringList{"week-number", "add-zone", "gutter-rule", "gutter-row-rule"}));
    EXPECT_EQ(textsOf(view.gutterHeader()->scene(), QStringLiteral("week-number")), QStringList{weekLabel});
    EXPECT_TRUE(textsOf(view.dayHeader()->scene(), QStringLiteral("day-header"))
                    .join(QLatin1Char(' '))
                    .contains(QStringLiteral("Week ") + QString::number(week)));
    EXPECT_EQ(view.gutterRow()->geometry().top(), 0);
    EXPECT_LT(view.gutterRow()->geometry().bottom(), view.allDayRow()->geometry().top());

    m_defaults->set(QString::fromLatin1(AdditionalTimeZones::legacyKey), QStringLiteral("Asia/Tokyo"));
    m_defaults->set(QString::fromLatin1(AdditionalTimeZones::storageKey),
                    QStringLiteral("[\"Asia/Tokyo\",\"America/New_York\"]"));
    const GridScene& scene = view.gutterHeader()->scene();
    EXPECT_EQ(ids(), (QStringList{"zone-0", "zone-1", "local-zone", "week-number", "add-zone", "gutter-rule",
                                  "gutter-row-rule"}));
    int column = 0;
    for (const char* zone : {"Asia/Tokyo", "America/New_York"}) {
        const TimeZoneOffsetTable table(view.selectedDate(), TimeZone::current(), QString::fromLatin1(zone));
        EXPECT_EQ(textsOf(scene, QStringLiteral("zone-%1").arg(column++)),
                  (QStringList{table.secondaryAbbreviation(), table.offsetDescription()}))
            << zone;
    }
    EXPECT_EQ(textsOf(scene, QStringLiteral("local-zone")),
              QStringList{TimeZoneOffsetTable(view.selectedDate(), TimeZone::current(), std::nullopt)
                              .primaryAbbreviation()});
    // The vertical hairline stands over the grid's gutter edge; the row is
    // its texts plus 3 points above and below.
    const GridElement& rule = view.gutterRow()->scene().elements[0];
    EXPECT_EQ(rule.frame.left(), view.timedGrid()->data().inputs.gutterWidth);
    const double zoneLine = view.gutterRow()->gridStyle()->font(GridFontRole::zoneLabel).lineHeight;
    const double weekLine = view.gutterRow()->gridStyle()->font(GridFontRole::gutterWeek).lineHeight;
    EXPECT_DOUBLE_EQ(view.gutterRow()->scene().size.height(),
                     std::max(2 * zoneLine, zoneLine + weekLine) + 6);

    // "showWeekNumbers" off hides the week in the row and in the day header.
    m_defaults->set(QString::fromLatin1(DayView::kShowWeekNumbersKey), false);
    EXPECT_FALSE(ids().contains(QStringLiteral("week-number")));
    EXPECT_TRUE(ids().contains(QStringLiteral("local-zone")));
    EXPECT_FALSE(textsOf(view.dayHeader()->scene(), QStringLiteral("day-header"))
                     .join(QLatin1Char(' '))
                     .contains(QStringLiteral("Week ") + QString::number(week)));
}

TEST_F(DayViewTest, PasteWithoutSlotLandsOnTheNextFullHourOfToday) {
    makeView();
    m_center.post(AppCommandNames::pasteEvent);
    ASSERT_EQ(m_pasted.size(), 1);
    const Date now = demo::demoAnchor();
    EXPECT_EQ(
        m_pasted.front().first,
        *m_calendar.adding(CalendarComponent::Hour, m_calendar.component(CalendarComponent::Hour, now) + 1,
                           m_calendar.startOfDay(now)));
    EXPECT_FALSE(m_pasted.front().second);
}

TEST_F(DayViewTest, TaskChipsReloadForTheShownDayAndALateLoadIsDropped) {
    DayView& view = makeView();
    ASSERT_FALSE(m_loads.isEmpty());
    EXPECT_EQ(m_loads.back().from, m_calendar.startOfDay(view.selectedDate()));
    EXPECT_EQ(m_loads.back().to, m_calendar.startOfDay(view.selectedDate()).addingSeconds(86400));

    m_center.post(QString::fromLatin1("orvu.tasksDidChange"));
    m_center.post(QStringLiteral("app.quillet.orvu.calendarDidMutate"));
    ASSERT_GE(m_loads.size(), 3);
    TaskCalendarChip chip;
    chip.id = QStringLiteral("t1");
    const Date day = m_calendar.startOfDay(view.selectedDate());
    m_loads.back().done({{day, {chip}}});
    m_loads[m_loads.size() - 2].done({});
    EXPECT_EQ(view.host().allDayTaskChips(day), QList<TaskCalendarChip>{chip});
}

TEST_F(DayViewTest, FocusRequestScrollsToTheEventsHourAndHandsItToTheGrid) {
    DayView& view = makeView();
    const std::vector<CalendarRenderEvent> events = timedEvents(demo::demoAnchor());
    const auto late = std::find_if(events.begin(), events.end(), [this](const CalendarRenderEvent& event) {
        return m_calendar.component(CalendarComponent::Hour, event.startDate) >= 15;
    });
    ASSERT_NE(late, events.end());
    const int hour = m_calendar.component(CalendarComponent::Hour, late->startDate);
    QScrollBar* bar = view.timelineScrollArea()->verticalScrollBar();
    const int before = bar->value();

    m_center.post(AppCommandNames::focusEventInCalendar, {{AppCommandNames::eventIDKey, late->id}});

    const double expected = DayWeekPageHost::anchoredScrollValue(
        hour, 0.3, 60, view.timelineScrollArea()->viewport()->height(), bar->maximum());
    EXPECT_EQ(bar->value(), static_cast<int>(std::lround(expected)));
    EXPECT_NE(bar->value(), before);
    EXPECT_EQ(view.timedGrid()->data().pendingFocusEventID, late->id);
    view.host().focusConsumed();
    EXPECT_EQ(view.timedGrid()->data().pendingFocusEventID, std::nullopt);
}

TEST_F(DayViewTest, FocusRequestForAnEventNotYetLoadedScrollsWhenItArrives) {
    DayView& view = makeView();
    const Date dayBefore = *m_calendar.adding(CalendarComponent::Day, -3, demo::demoAnchor());
    view.setRenderData(renderData(dayBefore));
    const std::vector<CalendarRenderEvent> events = timedEvents(demo::demoAnchor());
    const auto late = std::find_if(events.begin(), events.end(), [this](const CalendarRenderEvent& event) {
        return m_calendar.component(CalendarComponent::Hour, event.startDate) >= 15;
    });
    ASSERT_NE(late, events.end());
    QScrollBar* bar = view.timelineScrollArea()->verticalScrollBar();
    bar->setValue(0);

    m_center.post(AppCommandNames::focusEventInCalendar, {{AppCommandNames::eventIDKey, late->id}});
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(view.host().requestedFocusID(), late->id);

    view.setRenderData(renderData(demo::demoAnchor()));
    const int hour = m_calendar.component(CalendarComponent::Hour, late->startDate);
    EXPECT_EQ(bar->value(),
              static_cast<int>(std::lround(DayWeekPageHost::anchoredScrollValue(
                  hour, 0.3, 60, view.timelineScrollArea()->viewport()->height(), bar->maximum()))));
}

TEST_F(DayViewTest, RevealedRequestIsSelectedAndConsumedSoARebuildKeepsTheUsersScroll) {
    DayView& view = makeView();
    const std::vector<CalendarRenderEvent> events = timedEvents(demo::demoAnchor());
    const auto late = std::find_if(events.begin(), events.end(), [this](const CalendarRenderEvent& event) {
        return m_calendar.component(CalendarComponent::Hour, event.startDate) >= 15;
    });
    ASSERT_NE(late, events.end());
    QScrollBar* bar = view.timelineScrollArea()->verticalScrollBar();

    m_center.post(AppCommandNames::focusEventInCalendar, {{AppCommandNames::eventIDKey, late->id}});
    ASSERT_GT(bar->value(), 0);
    QCoreApplication::sendPostedEvents();  // the grid hands its tile over from the event loop
    EXPECT_EQ(view.host().requestedFocusID(), std::nullopt);
    EXPECT_EQ(view.host().selectedEventID(), late->id);
    EXPECT_EQ(view.timedGrid()->data().pendingFocusEventID, std::nullopt);

    bar->setValue(0);
    view.setRenderData(renderData(*m_calendar.adding(CalendarComponent::Day, -7, demo::demoAnchor()), 14));
    view.setSelectedDate(*m_calendar.adding(CalendarComponent::Day, 1, view.selectedDate()));
    view.setSelectedDate(*m_calendar.adding(CalendarComponent::Day, -1, view.selectedDate()));
    bar->setValue(0);
    view.setRenderData(renderData(*m_calendar.adding(CalendarComponent::Day, -7, demo::demoAnchor()), 14));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(view.host().selectedEventID(), late->id);
}

TEST_F(DayViewTest, RequestForAnEventGoneFromTheStoreIsConsumedWithoutSelecting) {
    DayView& view = makeView();
    auto data = std::make_shared<CalendarRenderData>(
        *renderData(*m_calendar.adding(CalendarComponent::Day, -7, demo::demoAnchor()), 14));
    const Date day = m_calendar.startOfDay(view.selectedDate());
    auto& columns = data->days[day].columns;
    ASSERT_FALSE(columns.empty());
    columns.front().item.id = QStringLiteral("gone");
    data->events.push_back(columns.front().item);
    view.setRenderData(data);

    m_center.post(AppCommandNames::focusEventInCalendar, {{AppCommandNames::eventIDKey, "gone"}});
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(view.host().requestedFocusID(), std::nullopt);
    EXPECT_EQ(view.host().selectedEventID(), std::nullopt);
}

TEST_F(DayViewTest, DayCachesAreCopiedAgainOnlyWhenTheKeyTheDateOrTheCalendarsChange) {
    QList<CalendarPerformanceProbe::Sample> samples;
    const auto previous =
        CalendarPerformanceProbe::setSampleHandler([&](const CalendarPerformanceProbe::Sample& sample) {
            if (sample.phase == QLatin1String("day.prepare")) samples.append(sample);
        });
    DayView& view = makeView();
    const auto data = view.renderData();
    ASSERT_FALSE(samples.isEmpty());
    EXPECT_EQ(samples.back().count, static_cast<qint64>(data->events.size()));
    EXPECT_EQ(samples.back().surface, QStringLiteral("calendar"));
    EXPECT_TRUE(samples.back().isMainThreadWork);
    const Date day = m_calendar.startOfDay(view.selectedDate());
    EXPECT_EQ(view.cachedDay().columns, data->days.at(day).columns);
    EXPECT_EQ(view.cachedDay().allDay, data->days.at(day).allDay);
    EXPECT_EQ(view.cachedBlockedEventIDs(), data->blockedIDs);

    // Scrolling and an equal render data read again reuse the copies.
    const qsizetype built = samples.size();
    view.timelineScrollArea()->verticalScrollBar()->setValue(400);
    view.setRenderData(std::make_shared<const CalendarRenderData>(*data));
    EXPECT_EQ(samples.size(), built);

    struct Step {
        const char* what;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"travel blocks hidden",
         [&] { m_defaults->set(QStringLiteral("calendar.showsTravelTimeBlocks"), false); }},
        {"a new revision",
         [&] {
             view.setContent({m_calendars, accounts(), false, 2});
         }},
        {"the calendars reordered",
         [&] {
             auto reordered = m_calendars;
             std::reverse(reordered.begin(), reordered.end());
             view.setContent({reordered, accounts(), false, 2});
         }},
        {"the next day", [&] { view.setSelectedDate(*m_calendar.adding(CalendarComponent::Day, 1, day)); }},
    };
    for (const Step& step : steps) {
        const qsizetype before = samples.size();
        step.change();
        EXPECT_EQ(samples.size(), before + 1) << step.what;
    }
    const Date next = m_calendar.startOfDay(view.selectedDate());
    EXPECT_EQ(view.cachedDay().columns, data->days.at(next).columns);
    CalendarPerformanceProbe::setSampleHandler(previous);
}

TEST_F(DayViewTest, ADayWithoutAnEntryIsEmptyAndAnEntryThatChangedUnderAnEqualKeyIsShown) {
    DayView& view = makeView();
    view.setRenderData(renderData(*m_calendar.adding(CalendarComponent::Day, -3, demo::demoAnchor())));
    EXPECT_TRUE(view.cachedDay().columns.empty());
    EXPECT_TRUE(view.timedGrid()->data().inputs.days.front().events.isEmpty());

    // Two reads at one revision with as many events, on other days: the
    // shown day follows the data, not the equal key.
    const Date nine = *m_calendar.dateBySettingHour(9, 0, 0, demo::demoAnchor());
    const auto single = [&](const char* id) {
        std::vector<CalendarRenderEvent> events{
            test::renderEvent(QString::fromLatin1(id), m_calendars.front()->googleID(),
                              QStringLiteral("Review"), nine, nine.addingSeconds(3600))};
        CalendarRenderData::BuildOptions options;
        options.window = {m_calendar.startOfDay(nine), m_calendar.startOfDay(nine).addingSeconds(86400)};
        options.visibleCalendarIDs = {m_calendars.front()->googleID()};
        options.calendar = m_calendar;
        return std::make_shared<const CalendarRenderData>(CalendarRenderData::build(events, options));
    };
    view.setRenderData(single("first"));
    view.setRenderData(single("second"));
    const auto& shown = view.timedGrid()->data().inputs.days.front().events;
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.front().presentation.id, QStringLiteral("second"));
}

TEST_F(DayViewTest, WorkingLocationRowShowsForADayWithALocationOrAWorkspaceAccount) {
    DayView& view = makeView();
    const Date today = m_calendar.startOfDay(view.selectedDate());
    const auto data = view.renderData();
    // The first shown day of the loaded range without a working location.
    std::optional<Date> bare;
    for (int offset = -7; offset < 7 && !bare; ++offset) {
        const Date day = *m_calendar.adding(CalendarComponent::Day, offset, today);
        const auto entry = data->days.find(day);
        if (entry == data->days.end() || entry->second.locations.empty()) bare = day;
    }
    ASSERT_TRUE(bare);
    ASSERT_FALSE(data->days.at(today).locations.empty()) << "the demo day has a location";
    struct Case {
        const char* name;
        Date day;
        bool workspace;
        bool setting;
        bool shown;
    };
    const Case cases[] = {
        {"location, no workspace", today, false, true, true},
        {"no location, no workspace", *bare, false, true, false},
        {"no location, workspace", *bare, true, true, true},
        {"location, row switched off", today, true, false, false},
    };
    for (const Case& c : cases) {
        m_defaults->set(QString::fromLatin1(DayWeekPageHost::kWorkingLocationRowKey), c.setting);
        view.setContent({m_calendars, accounts(), c.workspace, 1});
        view.setSelectedDate(c.day);
        EXPECT_EQ(view.locationRow()->isVisibleTo(&view), c.shown) << c.name;
    }
    // The setting alone shows the row again.
    m_defaults->set(QString::fromLatin1(DayWeekPageHost::kWorkingLocationRowKey), true);
    EXPECT_TRUE(view.locationRow()->isVisibleTo(&view));
}

TEST_F(DayViewTest, DateChangeScrollsToTheTopOnlyWithoutAutoScroll) {
    DayView& view = makeView();
    QScrollBar* bar = view.timelineScrollArea()->verticalScrollBar();
    bar->setValue(500);
    view.setSelectedDate(*m_calendar.adding(CalendarComponent::Day, 1, view.selectedDate()));
    EXPECT_EQ(bar->value(), 500);

    m_defaults->set(DayWeekPageHost::kAutoScrollKey, false);
    view.setSelectedDate(*m_calendar.adding(CalendarComponent::Day, 1, view.selectedDate()));
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(DayViewTest, ScreenshotsOfTheDemoDay) {
    QTemporaryDir temporary;
    const QByteArray target = qgetenv("ORVU_SCREENSHOT_DIR");
    const QString folder = target.isEmpty() ? temporary.path() : QString::fromLocal8Bit(target);
    QDir().mkpath(folder);
    // Three extra zones, as the settings pane stores them.
    m_defaults->set(QString::fromLatin1(AdditionalTimeZones::legacyKey), QStringLiteral("Europe/London"));
    m_defaults->set(QString::fromLatin1(AdditionalTimeZones::storageKey),
                    QStringLiteral("[\"Europe/London\",\"America/New_York\",\"Asia/Tokyo\"]"));
    for (const Shot& shot : kShots) {
        for (const int scale : {1, 2}) {
            DayView& view = makeView(shot.scheme, scale);
            view.setContent({m_calendars, accounts(), true, 1});
            answerChipLoads(view);
            // The location row sits over the all-day row, as on the week page.
            ASSERT_TRUE(view.locationRow()->isVisibleTo(&view));
            EXPECT_LT(view.locationRow()->mapTo(&view, QPoint(0, 0)).y(),
                      view.allDayRow()->mapTo(&view, QPoint(0, 0)).y());
            const QImage image = compose(view, scale);
            const QString path =
                folder +
                QStringLiteral("/day-page-%1@%2x.png").arg(QString::fromLatin1(shot.name)).arg(scale);
            EXPECT_TRUE(image.save(path)) << path.toStdString();
            const std::string where = std::string(shot.name) + " @" + std::to_string(scale);
            const auto probe = tileProbe(view);
            ASSERT_TRUE(probe) << where;
            const QColor seen = image.pixelColor(probe->first * scale);
            EXPECT_TRUE(near(seen, over(probe->second, m_theme.palette.canvas))) << where;
            const QColor gutter = image.pixelColor(QPoint(2, image.height() - 20));
            EXPECT_EQ(gutter.lightness() < 128, shot.scheme == ColorScheme::dark) << where;
        }
    }
}

}  // namespace
}  // namespace orvu

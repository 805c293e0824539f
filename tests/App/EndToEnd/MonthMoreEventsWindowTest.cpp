// The month's list of a day's events as the user opens it in the demo
// window, from the "+N more" line of the demo day, which holds beside the
// demo's own events a travel block, an out-of-office hour, a repeating
// break and a focus block serving a task: each row draws its leading
// symbol, its badge and its time at its end; the focus block's toggle says
// what it does; a task row and a focus-block row open their task's card (or
// the inspector) and have their task's menu.
// The images of the list come from
//   scripts/screenshots 'MonthMoreEventsWindow*'   (docs/screenshots/month-more-events-rows/)
#include <gtest/gtest.h>

#include <QtGui/QContextMenuEvent>
#include <QtGui/QHelpEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolTip>

#include "App/MainWindow/DemoMainWindowSupport.h"
#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Focus/FocusLink.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuSync/CalendarRepository.h"
#include "Support/Coro.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/Grids/AllDayTaskPill.h"
#include "orvu_Calendar/Grids/GridPopoverPresenter.h"
#include "orvu_Calendar/Grids/MonthGridController.h"
#include "orvu_Calendar/Grids/MonthMoreList.h"
#include "orvu_Calendar/Grids/MonthWeekRowView.h"
#include "orvu_Calendar/Grids/TaskChipActions.h"
#include "orvu_Calendar/Grids/TaskChipPopover.h"
#include "orvu_Calendar/MainWindow/ContinuousMonthGrid.h"
#include "orvu_Calendar/MainWindow/MonthView.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/ViewData/InspectorEditorSetting.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu::test {
namespace {

namespace demo = CalendarDemoFixtures;

QStringList entryTitles(const QMenu& menu) {
    QStringList titles;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator()) titles << action->text();
    return titles;
}

// The demo window in month mode, its demo day crowded with one row of each
// kind the list draws.
class MonthMoreEventsWindow : public ::testing::Test {
protected:
    void SetUp() override { TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone()); }
    void TearDown() override {
        shown.reset();
        TimeZone::setCurrentForTesting(std::nullopt);
    }

    void open(ColorScheme scheme) {
        shown = std::make_unique<DemoWindow>(scheme);
        shown->window->model().setViewMode(CalendarViewMode::month);
        CalendarContentHost* host = shown->window->contentHost();
        ASSERT_TRUE(spinUntil([&] { return qobject_cast<MonthView*>(host->page()) != nullptr; }));
        month = qobject_cast<MonthView*>(host->page());
        crowdTheDemoDay();
        ASSERT_TRUE(spinUntil([&] {
            const MonthDayRefs* day = today();
            return !month->isLoadingTaskChips() && day && day->focusTasks.count(focusBlockID) &&
                   std::any_of(day->events.begin(), day->events.end(),
                               [&](const CalendarRenderEvent& e) { return e.id == breakID; });
        })) << "the demo day never showed the added rows";
        ASSERT_TRUE(settleEvents());
    }

    std::shared_ptr<Calendar> primary() const {
        for (const auto& candidate : shown->context->fetch<Calendar>(FetchDescriptor{}))
            if (candidate->accountEmail() == demo::workEmail() && candidate->isPrimary()) return candidate;
        return nullptr;
    }
    // An event of the work account's primary calendar on the demo day.
    std::shared_ptr<Event> add(const QString& key, const QString& title, int hour, int minute, int minutes,
                               const std::function<void(Event::Init&)>& shape = {}) {
        const std::shared_ptr<Calendar> calendar = primary();
        EXPECT_NE(calendar, nullptr);
        const GregorianCalendar cal = demo::demoCalendar();
        Event::Init init;
        init.googleEventID = QStringLiteral("more-") + key;
        init.id = Event::compoundID(calendar->googleID(), *init.googleEventID);
        init.calendarID = calendar->googleID();
        init.title = title;
        init.startDate = *cal.dateBySettingHour(hour, minute, 0, demo::demoAnchor());
        init.endDate = init.startDate.addingSeconds(minutes * 60.0);
        init.syncState = SyncState::synced;
        if (shape) shape(init);
        auto event = std::make_shared<Event>(init);
        shown->context->insert(event);
        event->setCalendar(calendar);
        return event;
    }
    void crowdTheDemoDay() {
        const auto travel = add(QStringLiteral("travel"), QStringLiteral("Travel to the studio"), 13, 15, 30);
        travel->setTravelSourceEventID(QStringLiteral("wren-personal-coffee-20270401"));
        add(QStringLiteral("away"), QStringLiteral("School pickup"), 15, 0, 60,
            [](Event::Init& init) { init.eventType = QStringLiteral("outOfOffice"); });
        breakID =
            add(QStringLiteral("break"), QStringLiteral("Stretch break"), 17, 0, 15, [](Event::Init& init) {
                init.recurringEventID = QStringLiteral("more-break-series");
            })->id();
        const auto block = add(QStringLiteral("focus"), QStringLiteral("Focus"), 18, 0, 60,
                               [](Event::Init& init) { init.eventType = QStringLiteral("default"); });
        focusBlockID = block->id();
        const std::shared_ptr<Calendar> calendar = primary();
        shown->context->insert(std::make_shared<FocusLink>(
            focusBlockID, demo::workEmail(), calendar->googleID(), QStringLiteral("focus"),
            QStringLiteral("demo-task-press"), QStringLiteral("demo-tasks-my"), demo::today()));
        shown->context->save();
        shown->center.post(QString::fromLatin1(CalendarRepository::kCalendarDidMutate));
        shown->center.post(QString::fromLatin1(TaskChipActions::kTasksDidChangeNotification));
    }

    // The month row holding the demo day, and the day's column in it.
    std::pair<MonthWeekRowView*, int> todayCell() const {
        for (MonthWeekRowView* row : month->grid()->rows())
            for (int column = 0; column < row->refs().size(); ++column)
                if (row->refs()[column].date == demo::today()) return {row, column};
        return {nullptr, -1};
    }
    const MonthDayRefs* today() const {
        const auto [row, column] = todayCell();
        return row ? &row->refs()[column] : nullptr;
    }
    GridPopoverPresenter& presenter() const { return month->controller().presenter(); }

    // Opens the demo day's list by a click on its "+N more" line.
    MonthMoreList* openList() {
        presenter().closeSilently();
        const auto [row, column] = todayCell();
        if (!row) return nullptr;
        for (const GridElement& element : row->scene().elements) {
            if (element.kind != GridElementKind::moreLabel) continue;
            const auto target = row->target(element.frame.center());
            if (!target || target->column != column) continue;
            QTest::mouseClick(row, Qt::LeftButton, {}, element.frame.center().toPoint());
            EXPECT_TRUE(settleEvents());
            PopoverHost* popover = presenter().popover();
            return popover ? popover->findChild<MonthMoreList*>() : nullptr;
        }
        ADD_FAILURE() << "the demo day shows no \"more\" line";
        return nullptr;
    }
    // The list's event row titled `title`.
    static QWidget* row(MonthMoreList& list, const QString& title) {
        for (QWidget* candidate : list.findChildren<QWidget*>(QStringLiteral("monthMoreEventRow")))
            if (candidate->accessibleName() == title) return candidate;
        return nullptr;
    }
    static void click(QWidget& widget, QPoint at) { QTest::mouseClick(&widget, Qt::LeftButton, {}, at); }
    static QMenu* contextMenu(QWidget& widget) {
        const QPoint at(widget.width() / 2, widget.height() / 2);
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, widget.mapToGlobal(at));
        QApplication::sendEvent(&widget, &request);
        QApplication::processEvents();
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
    static QString helpAt(QWidget& widget, QPointF at) {
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, at.toPoint(), widget.mapToGlobal(at.toPoint()));
        QApplication::sendEvent(&widget, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
    // What the window's inspector was asked for, while the list is tested.
    std::vector<std::pair<QString, bool>> watchInspector() {
        EventActionHandler& actions = shown->window->model().actions();
        inspected = std::make_shared<std::vector<std::pair<QString, bool>>>();
        actions.setInspectTask(
            [log = inspected](const QString& taskID, bool edit) { log->emplace_back(taskID, edit); });
        return {};
    }

    std::unique_ptr<DemoWindow> shown;
    MonthView* month = nullptr;
    QString breakID;
    QString focusBlockID;
    std::shared_ptr<std::vector<std::pair<QString, bool>>> inspected;
};

// Each row: its leading symbol (an unanswered invitation, travel, out of
// office, the title's own symbol; a focus block's task toggle), its badge
// (a video call, else a series), its time at the end of the row after the
// title; the toggle's help says what a click does.
TEST_F(MonthMoreEventsWindow, EachRowDrawsItsSymbolItsBadgeAndItsTimeAtTheEnd) {
    open(ColorScheme::light);
    MonthMoreList* list = openList();
    ASSERT_NE(list, nullptr);
    struct Case {
        const char* title;
        const char* leading;
        const char* badge;
    };
    const Case cases[] = {
        {"Partner roadmap review", "questionmark.circle", "video.fill"},
        {"Travel to the studio", "car.fill", ""},
        {"School pickup", "house.fill", ""},
        {"Focus time \u00b7 Build", "moon.fill", ""},
        {"Design review", "", "video.fill"},
        {"Stretch break", "", "arrow.2.squarepath"},
        {"Reply to the press list", "circle", ""},  // the focus block, named by its task
    };
    for (const Case& c : cases) {
        const QString title = QString::fromUtf8(c.title);
        QWidget* shownRow = row(*list, title);
        ASSERT_NE(shownRow, nullptr) << c.title;
        EXPECT_EQ(shownRow->property("leadingSymbol").toString(), QString::fromLatin1(c.leading)) << c.title;
        EXPECT_EQ(shownRow->property("badgeSymbol").toString(), QString::fromLatin1(c.badge)) << c.title;
        const QRectF time = shownRow->property("timeRect").toRectF();
        const QRectF titleRect = shownRow->property("titleRect").toRectF();
        ASSERT_FALSE(time.isEmpty()) << c.title << ": no time drawn";
        EXPECT_NEAR(time.right(), shownRow->width() - 3, 1.5)
            << c.title << ": the time is not at the row's end";
        EXPECT_LT(titleRect.left(), time.left()) << c.title << ": the time stands before the title";
        EXPECT_LE(titleRect.right(), time.left()) << c.title;
    }

    // The focus block's toggle is the task's check, with the help of its click.
    QWidget* focus = row(*list, QStringLiteral("Reply to the press list"));
    ASSERT_NE(focus, nullptr);
    const QRectF toggle = focus->property("leadingRect").toRectF();
    ASSERT_FALSE(toggle.isEmpty());
    EXPECT_EQ(helpAt(*focus, toggle.center()), QStringLiteral("Mark completed"));
    presenter().closeSilently();
}

// A task row: a click beside its tick opens the task's card in place of
// the list (the inspector with the inspector editor on); a right-click its
// task menu.
TEST_F(MonthMoreEventsWindow, ATaskRowOpensItsCardOrTheInspectorAndHasTheTaskMenu) {
    open(ColorScheme::light);
    watchInspector();
    MonthMoreList* list = openList();
    ASSERT_NE(list, nullptr);
    const auto pills = list->findChildren<AllDayTaskPill*>();
    ASSERT_FALSE(pills.isEmpty()) << "the demo day lists no task";
    AllDayTaskPill* pill = pills.front();
    const QString chipID = pill->chip().id;
    click(*pill, QPoint(pill->width() - 12, pill->height() / 2));
    ASSERT_TRUE(settleEvents());
    ASSERT_TRUE(presenter().presented());
    EXPECT_EQ(*presenter().presented(), GridPopoverPresenter::Presented::task(chipID));
    ASSERT_NE(presenter().popover(), nullptr);
    EXPECT_NE(presenter().popover()->findChild<TaskChipPopover*>(), nullptr) << "no task card";
    EXPECT_EQ(presenter().popover()->findChild<MonthMoreList*>(), nullptr) << "the card replaces the list";

    list = openList();
    ASSERT_NE(list, nullptr);
    QMenu* menu = contextMenu(*list->findChildren<AllDayTaskPill*>().front());
    ASSERT_NE(menu, nullptr) << "a task row has no menu";
    const QStringList titles = entryTitles(*menu);
    EXPECT_TRUE(titles.contains(QStringLiteral("Mark completed"))) << titles.join(", ").toStdString();
    EXPECT_TRUE(titles.contains(QStringLiteral("Set time…"))) << titles.join(", ").toStdString();
    EXPECT_TRUE(titles.contains(QStringLiteral("Delete task"))) << titles.join(", ").toStdString();
    menu->close();

    shown->defaults->set(QString::fromLatin1(InspectorEditorSetting::kKey), true);
    list = openList();
    ASSERT_NE(list, nullptr);
    pill = list->findChildren<AllDayTaskPill*>().front();
    click(*pill, QPoint(pill->width() - 12, pill->height() / 2));
    ASSERT_TRUE(settleEvents());
    ASSERT_EQ(inspected->size(), 1u) << "the inspector was not asked for the task";
    EXPECT_EQ(inspected->front(), std::pair(chipID, false));
    presenter().closeSilently();
}

// A focus block serving a task acts as that task: a click on its title
// opens the task's card with the block's times (the inspector with the
// inspector editor on), a right-click the focus-task menu.
TEST_F(MonthMoreEventsWindow, AFocusBlockRowOpensItsTasksCardAndHasTheFocusTaskMenu) {
    open(ColorScheme::light);
    watchInspector();
    MonthMoreList* list = openList();
    ASSERT_NE(list, nullptr);
    const QString title = QStringLiteral("Reply to the press list");
    QWidget* focus = row(*list, title);
    ASSERT_NE(focus, nullptr);
    click(*focus, QPoint(focus->width() / 2, focus->height() / 2));
    ASSERT_TRUE(settleEvents());
    ASSERT_TRUE(presenter().presented());
    EXPECT_EQ(*presenter().presented(), GridPopoverPresenter::Presented::focusTask(focusBlockID));
    ASSERT_NE(presenter().popover(), nullptr);
    EXPECT_NE(presenter().popover()->findChild<TaskChipPopover*>(), nullptr) << "no task card";

    list = openList();
    ASSERT_NE(list, nullptr);
    QMenu* menu = contextMenu(*row(*list, title));
    ASSERT_NE(menu, nullptr) << "a focus block row has no menu";
    const QStringList titles = entryTitles(*menu);
    ASSERT_FALSE(titles.isEmpty());
    EXPECT_EQ(titles.front(), QStringLiteral("Mark Done"));
    EXPECT_TRUE(titles.contains(QStringLiteral("Remove Block"))) << titles.join(", ").toStdString();
    menu->close();

    shown->defaults->set(QString::fromLatin1(InspectorEditorSetting::kKey), true);
    list = openList();
    ASSERT_NE(list, nullptr);
    focus = row(*list, title);
    click(*focus, QPoint(focus->width() / 2, focus->height() / 2));
    ASSERT_TRUE(settleEvents());
    ASSERT_EQ(inspected->size(), 1u) << "the inspector was not asked for the task";
    EXPECT_EQ(inspected->front().second, false);
    EXPECT_EQ(inspected->front().first, TaskItem::makeID(QStringLiteral("demo-task-press"),
                                                         QStringLiteral("demo-tasks-my"), demo::workEmail()));
    presenter().closeSilently();
}

// For a person to look at (docs/screenshots/month-more-events-rows/): the
// demo day's list, light and dark, at scales 1 and 2.
TEST_F(MonthMoreEventsWindow, Screenshots) {
    QTemporaryDir temporary;
    const QString folder = screenshotFolder(temporary, QStringLiteral("month-more-events-rows"));
    for (const auto& [scheme, name] :
         {std::pair{ColorScheme::light, "light"}, std::pair{ColorScheme::dark, "dark"}}) {
        open(scheme);
        ASSERT_NE(openList(), nullptr);
        PopoverHost* popover = presenter().popover();
        ASSERT_NE(popover, nullptr);
        ASSERT_TRUE(settleEvents());
        EXPECT_EQ(saveAtScales(*popover, folder, QStringLiteral("list-%1").arg(QString::fromLatin1(name))),
                  QString());
        presenter().closeSilently();
        shown.reset();
    }
}

}  // namespace
}  // namespace orvu::test

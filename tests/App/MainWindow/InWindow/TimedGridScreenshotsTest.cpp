// The timed week grid in the middle of its gestures, as a person sees it:
// a tile being moved (its preview at the times it would land on), a new
// event being drawn, focus ranges drawn over three days in focus-selection
// mode over the washed elapsed time, the context menu of an event tile and the card of a task block,
// light and dark, at scales 1 and 2. The real WeekTimedGridView takes real
// mouse events and the window's routes answer it; each image shows 08:00 to
// 16:00. The committed images come from
//   ORVU_SCREENSHOT_DIR=docs/screenshots build/ci/tests/orvu_app_tests
//   --gtest_filter='TimedGridScreenshots.*'
// (without the variable they go to a temporary folder and are only checked
// by probing pixels).

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <functional>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuSync/TaskScheduleStore.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "App/Grids/StripFixtures.h"
#include "Support/Screenshots.h"
#include "App/Grids/TaskChipViewFixture.h"
#include "orvu_Calendar/Grids/GridPopoverPresenter.h"
#include "orvu_Calendar/ViewData/TaskChip.h"
#include "orvu_Calendar/Grids/TaskChipPopover.h"
#include "orvu_Calendar/Grids/WeekTimedGridView.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/MainWindow/TimedGridActionRoutes.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"

namespace orvu {
namespace {

using test::stripDay;

constexpr double kHour = 48;
constexpr double kGutter = 56;
constexpr double kColumn = 200;
constexpr double kFirstHour = 7.75;
constexpr double kLastHour = 16.25;
const QString kAda = QStringLiteral("ada@example.com");

Date at(int day, double hours) {
    return stripDay(day).addingSeconds(hours * 3600);
}

QString schemeName(ColorScheme scheme) {
    return scheme == ColorScheme::dark ? QStringLiteral("dark") : QStringLiteral("light");
}

AppTheme themeFor(ColorScheme scheme) {
    return AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, AppTextScale::standard);
}

struct Tile {
    const char* id;
    const char* title;
    int day;
    double start, end;
    QColor color;
};

// Monday to Wednesday of 14 December 2026, now on Tuesday at 9:40; the
// task "Write report" placed on Tuesday 13:00 to 13:50.
const Tile kTiles[] = {
    {"work__review", "Design review", 0, 9, 10.5, QColor(QStringLiteral("#039BE5"))},
    {"work__grace", "1:1 with Grace", 0, 11, 11.5, QColor(QStringLiteral("#039BE5"))},
    {"work__standup", "Team standup", 1, 9, 9.25, QColor(QStringLiteral("#039BE5"))},
    {"work__planning", "Sprint planning", 1, 10, 11.5, QColor(QStringLiteral("#039BE5"))},
    {"home__lunch", "Lunch with Sam", 2, 12, 13, QColor(QStringLiteral("#0B8043"))},
    {"work__demo", "Customer demo", 2, 14.5, 15.5, QColor(QStringLiteral("#039BE5"))},
};

// The grid in a window that shows 08:00 to 16:00, the routes of the window
// for its callbacks over a real store, and the popups it opened.
class TimedGridScreenshots : public test::TaskChipViewFixture {
protected:
    TimedGridScreenshots() : TaskChipViewFixture("grid-shots.store") {}

    void SetUp() override {
        TaskChipViewFixture::SetUp();
        AppFontRegistry::shared().registerBundledFonts();
        m_work = std::make_shared<Calendar>(Calendar::compoundID("work", kAda), "work", "Work", "#039BE5",
                                            true, false, "owner", 0, kAda);
        context().insert(m_work);
        for (const Tile& tile : kTiles) {
            Event::Init init;
            init.id = QString::fromLatin1(tile.id);
            init.googleEventID = init.id;
            init.calendarID = QStringLiteral("work");
            init.title = QString::fromLatin1(tile.title);
            init.startDate = at(tile.day, tile.start);
            init.endDate = at(tile.day, tile.end);
            init.lastModified = init.startDate;
            init.eventType = QStringLiteral("default");
            auto event = std::make_shared<Event>(init);
            context().insert(event);
            event->setCalendar(m_work);
        }
        context().insert(std::make_shared<TaskList>("L1", kAda, "Errands", std::nullopt, true));
        auto task = std::make_shared<TaskItem>(
            "report", "L1", kAda, "Write report", QStringLiteral("Numbers from the finance sheet."),
            "needsAction", *Date::fromIso8601(QStringLiteral("2026-12-15T00:00:00Z")), std::nullopt, false,
            false, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
        context().insert(task);
        context().save();
        TaskScheduleStore::setSchedule(*task, at(1, 13), 50, context(), m_clock->now());
        m_chip = TaskChip::make(*task, context(), GregorianCalendar::current());
    }

    // Everything one image needs, made afresh for a scheme and a scale.
    struct Stage {
        QWidget window;
        WeekTimedGridView* view = nullptr;
        EventActionHandler handler;
        TimedGridActionRoutes routes;
        std::unique_ptr<GridPopoverPresenter> presenter;
        std::shared_ptr<const GridStyle> style;
        WeekTimedGridData data;
        quint64 time = 100000;

        void update() { view->hostUpdate(routes.actions(), style, data); }
        void send(QEvent::Type type, QPointF p, Qt::MouseButtons buttons) {
            QMouseEvent event(type, p, view->mapToGlobal(p), Qt::LeftButton, buttons, Qt::NoModifier);
            event.setTimestamp(time += 40);
            QCoreApplication::sendEvent(view, &event);
        }
        void press(QPointF p) { send(QEvent::MouseButtonPress, p, Qt::LeftButton); }
        void move(QPointF p) { send(QEvent::MouseMove, p, Qt::LeftButton); }
        void release(QPointF p) { send(QEvent::MouseButtonRelease, p, Qt::NoButton); }
        QRectF tile(const QString& id) const {
            for (const GridElement& e : view->scene().elements)
                if (e.id == id && e.isInteractive) return e.frame;
            ADD_FAILURE() << "no tile " << id.toStdString();
            return {};
        }
        static QPointF slot(int day, double hours) {
            return QPointF(kGutter + day * kColumn + 60, hours * kHour);
        }
    };

    std::unique_ptr<Stage> stage(ColorScheme scheme, int scale) {
        auto s = std::make_unique<Stage>();
        s->style = test::stripStyle(scheme, scale);
        const double top = kFirstHour * kHour;
        s->window.setGeometry(20, 20, static_cast<int>(kGutter + 3 * kColumn),
                              static_cast<int>((kLastHour - kFirstHour) * kHour));
        s->view = new WeekTimedGridView(&s->window);
        s->view->setGeometry(0, static_cast<int>(-top), s->window.width(), static_cast<int>(24 * kHour));
        s->view->setClock(m_clock);

        WeekTimedGridData& data = s->data;
        for (int i = 0; i < 3; ++i) data.inputs.days.append(GridTimedDay{stripDay(i), {}, {}, {}, {}, {}});
        for (const Tile& tile : kTiles) {
            const QString id = QString::fromLatin1(tile.id);
            data.inputs.days[tile.day].events.append(
                GridEventInput{test::presentation(id, QString::fromLatin1(tile.title),
                                                  at(tile.day, tile.start), at(tile.day, tile.end)),
                               tile.color, QString::fromLatin1(tile.title), std::nullopt});
            data.editableEventIDs << id;
        }
        data.inputs.days[1].tasks = {GridTaskInput{m_chip.id, m_chip.title, false,
                                                   QColor(QStringLiteral("#3F51B5")), m_chip.placement->start,
                                                   m_chip.placement->end}};
        data.inputs.gutterWidth = kGutter;
        data.inputs.hourHeight = kHour;
        data.inputs.now = at(1, 9 + 40 / 60.0);
        data.inputs.selectedDate = stripDay(1);
        data.inputs.showsNowIndicator = true;
        data.inputs.accountEmails = {kAda};

        Stage* raw = s.get();
        s->routes.view = s->view;
        s->routes.handler = &s->handler;
        s->routes.resolveEvent = [this](const QString& id) { return storedEvent(id); };
        s->routes.menuFactory = [this, scheme, raw] {
            GridMenuFactory factory;
            factory.actions = &raw->handler;
            factory.modelContext = &context();
            factory.appTheme = themeFor(scheme);
            factory.calendars = {m_work};
            return factory;
        };
        s->routes.taskChip = [this](const QString& id) -> std::optional<TaskChip> {
            if (id == m_chip.id) return m_chip;
            return std::nullopt;
        };
        s->routes.taskActions = m_actions.get();
        s->routes.modelContext = &context();
        s->routes.clock = m_clock;
        s->presenter = std::make_unique<GridPopoverPresenter>(m_clock, nullptr);
        // The page's presenter, in the grid's theme as the pages keep it.
        s->presenter->setContext(GridPopoverPresenter::Context{&s->handler, &context(), s->style->inputs().theme});
        s->routes.presenter = [raw = s.get()] { return raw->presenter.get(); };
        s->routes.defaults = m_defaults;
        s->routes.notifications = &m_center;
        s->update();
        s->window.show();
        QApplication::processEvents();
        return s;
    }

    std::shared_ptr<Event> storedEvent(const QString& id) {
        return context().fetchFirst<Event>(Predicate::field(QStringLiteral("id")) == id);
    }

    // The window and the popups over it, on the theme's canvas, saved as
    // "<name>-<scheme>@<scale>x.png".
    void save(const QString& folder, const QString& name, ColorScheme scheme, int scale, Stage& s,
              const QList<QWidget*>& popups = {}) {
        QApplication::processEvents();
        const QPoint origin = s.window.mapToGlobal(QPoint(0, 0));
        QRect area(QPoint(0, 0), s.window.size());
        for (QWidget* popup : popups) area |= popup->geometry().translated(-origin);
        QImage image(area.size() * scale, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(scale);
        image.fill(themeFor(scheme).palette.canvas);
        {
            QPainter painter(&image);
            painter.drawImage(QPoint(0, 0) - area.topLeft(), test::renderAtScale(s.window, scale));
            for (QWidget* popup : popups)
                painter.drawImage(popup->geometry().topLeft() - origin - area.topLeft(),
                                  test::renderAtScale(*popup, scale));
        }
        // Something of the grid was painted in the window's corner.
        EXPECT_NE(image.pixelColor(QPoint(5, 5) * scale - area.topLeft() * scale), QColor(Qt::transparent));
        const QString path =
            folder + QStringLiteral("/%1-%2@%3x.png").arg(name, schemeName(scheme)).arg(scale);
        ASSERT_TRUE(image.save(path)) << path.toStdString();
    }

    void forEachLook(const std::function<void(ColorScheme, int)>& shoot) {
        for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark})
            for (const int scale : {1, 2}) shoot(scheme, scale);
    }

    std::shared_ptr<Calendar> m_work;
    TaskChip m_chip;
};

TEST_F(TimedGridScreenshots, MoveAndCreatePreviews) {
    QTemporaryDir temporary;
    const QString folder = test::screenshotFolder(temporary);
    forEachLook([&](ColorScheme scheme, int scale) {
        // "Sprint planning" dragged a day on and half an hour down, beside lunch.
        auto s = stage(scheme, scale);
        const QPointF from = s->tile("work__planning").center();
        s->press(from);
        s->move(from + QPointF(kColumn * 0.6, kHour * 0.3));
        s->move(from + QPointF(kColumn, 0.5 * kHour));
        ASSERT_EQ(s->view->transientElements().size(), 1);
        save(folder, "timed-grid-move", scheme, scale, *s);
        s->release(from + QPointF(kColumn, 0.5 * kHour));

        // A new event drawn on Wednesday from 9:10 down to 10:50.
        s = stage(scheme, scale);
        s->press(Stage::slot(2, 9 + 10 / 60.0));
        s->move(Stage::slot(2, 10));
        s->move(Stage::slot(2, 10 + 50 / 60.0));
        ASSERT_EQ(s->view->transientElements().size(), 1);
        EXPECT_EQ(s->view->transientElements()[0].id, WeekTimedGridView::kCreateGhostID);
        save(folder, "timed-grid-create", scheme, scale, *s);
        s->release(Stage::slot(2, 10 + 50 / 60.0));
    });
}

TEST_F(TimedGridScreenshots, FocusRangesOverTwoDays) {
    QTemporaryDir temporary;
    const QString folder = test::screenshotFolder(temporary);
    forEachLook([&](ColorScheme scheme, int scale) {
        auto s = stage(scheme, scale);
        s->data.isFocusSelectionMode = true;
        s->data.inputs.focusElapsedWash = true;
        // The host turns each drawn range into its day's focus draft.
        Stage* raw = s.get();
        WeekTimedGridActions actions = s->routes.actions();
        const Date now = s->data.inputs.now;
        actions.canStartFocus = [now](Date start) { return !(start < now); };
        actions.focusBegan = [](bool mayStart) { return mayStart; };
        actions.focusRanges = [raw](const QList<GridGeometry::DateRange>& ranges) {
            for (GridTimedDay& day : raw->data.inputs.days) {
                day.focusDrafts.clear();
                for (const GridGeometry::DateRange& range : ranges)
                    if (GregorianCalendar::current().isDateInSameDay(range.start, day.day))
                        day.focusDrafts.append({range.start, range.end});
            }
        };
        s->view->hostUpdate(actions, s->style, s->data);
        int drafts = 0;
        s->press(Stage::slot(1, 13 + 5 / 60.0));
        s->move(Stage::slot(1, 14));
        s->move(Stage::slot(2, 15 + 40 / 60.0));
        s->view->hostUpdate(actions, s->style, s->data);
        for (const GridTimedDay& day : s->data.inputs.days)
            drafts += static_cast<int>(day.focusDrafts.size());
        EXPECT_EQ(drafts, 2);
        save(folder, "timed-grid-focus-ranges", scheme, scale, *s);
        s->release(Stage::slot(2, 15 + 40 / 60.0));
    });
}

TEST_F(TimedGridScreenshots, ContextMenuAndTaskCard) {
    QTemporaryDir temporary;
    const QString folder = test::screenshotFolder(temporary);
    forEachLook([&](ColorScheme scheme, int scale) {
        // A right click on "Design review" opens its event menu there.
        auto s = stage(scheme, scale);
        const QPointF on = s->tile("work__review").center();
        QContextMenuEvent click(QContextMenuEvent::Mouse, on.toPoint(), s->view->mapToGlobal(on.toPoint()));
        QCoreApplication::sendEvent(s->view, &click);
        QMenu* menu = nullptr;
        for (QMenu* candidate : s->view->findChildren<QMenu*>())
            if (candidate->isVisible()) menu = candidate;
        ASSERT_TRUE(menu);
        save(folder, "timed-grid-event-menu", scheme, scale, *s, {menu});
        menu->close();

        // A click on the task block shows its card at the block, in the grid's theme.
        s = stage(scheme, scale);
        const QPointF block = s->tile("task:" + m_chip.id).center() + QPointF(20, 0);
        s->press(block);
        s->release(block);
        auto* card = qobject_cast<PopoverHost*>(QApplication::activePopupWidget());
        ASSERT_TRUE(card);
        EXPECT_EQ(card->theme().scheme, scheme);
        save(folder, "timed-grid-task-card", scheme, scale, *s, {card});
        card->closeAs(PopoverCloseReason::program);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
}

}  // namespace
}  // namespace orvu

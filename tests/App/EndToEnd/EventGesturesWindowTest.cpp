// Clicks on events as the desktop delivers them to the demo main window:
// presses and releases go in through the window system with their own
// timestamps, so Qt's popup handling and double-click detection run as they
// do for a user. A click opens the event's card; a double click within the
// desktop's interval opens the editor and leaves no card; in day, week and
// month mode alike. In day and week a click's card waits until the interval
// has run out, so a double click shows no card at all on the way.
#include <gtest/gtest.h>

#include <QtGui/QStyleHints>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include "App/MainWindow/DemoMainWindowSupport.h"
#include "OrvuSync/CalendarRepository.h"
#include "Support/Coro.h"
#include "orvu_Calendar/Grids/MonthGridController.h"
#include "orvu_Calendar/Grids/MonthWeekRowView.h"
#include "orvu_Calendar/Grids/WeekTimedGridView.h"
#include "orvu_Calendar/MainWindow/ContinuousMonthGrid.h"
#include "orvu_Calendar/MainWindow/DayView.h"
#include "orvu_Calendar/MainWindow/MainWindowPopovers.h"
#include "orvu_Calendar/MainWindow/MonthView.h"
#include "orvu_Calendar/Popovers/CalendarEventSource.h"
#include "orvu_Calendar/Popovers/EventPopoverController.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

namespace demo = CalendarDemoFixtures;

// Input times in milliseconds, always rising across the process (Qt keeps
// the last press to detect double clicks).
int nextTimestamp() {
    static int now = 50'000'000;
    now += 100'000;
    return now;
}

// A left press or release at `at` of `view`, delivered through the window
// system to the window under it at `timestamp`.
void deliver(QWidget& view, QPointF at, QEvent::Type type, int timestamp) {
    QWindow* window = view.window()->windowHandle();
    ASSERT_NE(window, nullptr);
    const QPointF global = view.mapToGlobal(at);
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    qt_handleMouseEvent(window, window->mapFromGlobal(global), global, held, Qt::LeftButton, type,
                        Qt::NoModifier, timestamp);
    ASSERT_TRUE(test::settleEvents());
}

// Clicks at `at`, the second press `gap` ms after the first (none: one click).
void clicks(QWidget& view, QPointF at, std::optional<int> gap) {
    const int start = nextTimestamp();
    deliver(view, at, QEvent::MouseButtonPress, start);
    deliver(view, at, QEvent::MouseButtonRelease, start + 20);
    if (!gap) return;
    deliver(view, at, QEvent::MouseButtonPress, start + *gap);
    deliver(view, at, QEvent::MouseButtonRelease, start + *gap + 20);
}

// Counts the showings and paints of popover windows while it lives.
class CardWatch : public QObject {
public:
    CardWatch() { QApplication::instance()->installEventFilter(this); }
    ~CardWatch() override { QApplication::instance()->removeEventFilter(this); }

    int shown = 0;
    int painted = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (qobject_cast<PopoverHost*>(watched)) {
            if (event->type() == QEvent::Show) ++shown;
            if (event->type() == QEvent::Paint) ++painted;
        }
        return false;
    }
};

class EventGesturesWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone());
        shown = std::make_unique<test::DemoWindow>(ColorScheme::light);
        // As in the demo run, changes stay in the store and ask Google nothing.
        ASSERT_TRUE(window().model().repository());
        window().model().repository()->localCommitDate = [clock = shown->clock] { return clock->now(); };
    }
    void TearDown() override {
        shown.reset();
        TimeZone::setCurrentForTesting(std::nullopt);
    }

    MainWindow& window() { return *shown->window; }

    // A popup window still open (a card of any grid).
    static bool aPopupIsOpen() { return QApplication::activePopupWidget() != nullptr; }

    // The first stored event with a timed tile in `grid`, and its centre.
    std::optional<std::pair<QString, QPointF>> timedTile(const WeekTimedGridView& grid) const {
        for (const GridElement& element : grid.scene().elements)
            if (element.kind == GridElementKind::timedTile && element.frame.height() > 20 &&
                CalendarEventSource(element.id).resolve(*shown->context))
                return std::pair(element.id, element.frame.center());
        return std::nullopt;
    }

    // The event of the editor the window shows once the card's closing delay
    // has run out (the editor opens once the event's type is known); with
    // `wanted`, waits for that editor.
    std::optional<QString> editedEventID(std::optional<QString> wanted = std::nullopt) {
        shown->clock->advance(EventPopoverController::kEditDelay);
        const auto current = [this]() -> std::optional<QString> {
            const auto& item = window().model().editorItem();
            return item && item->event() ? std::optional<QString>(item->event()->id()) : std::nullopt;
        };
        if (wanted)
            test::spinUntil([&] { return current() == wanted; }, std::chrono::seconds(5));
        else
            EXPECT_TRUE(test::settleEvents());
        return current();
    }

    // The week or day page's timed grid, shown, and a stored event's tile on it.
    std::pair<WeekTimedGridView*, std::pair<QString, QPointF>> shownTile(CalendarViewMode mode) {
        window().model().setViewMode(mode);
        WeekTimedGridView* grid = nullptr;
        std::optional<std::pair<QString, QPointF>> tile;
        EXPECT_TRUE(test::spinUntil([&] {
            CalendarContentHost* host = window().contentHost();
            grid = mode == CalendarViewMode::day
                       ? (host->dayView() ? host->dayView()->timedGrid() : nullptr)
                       : (host->weekView() ? host->weekView()->timedGrid() : nullptr);
            tile = grid && grid->isVisible() ? timedTile(*grid) : std::nullopt;
            return tile.has_value();
        }));
        return {grid, tile.value_or(std::pair<QString, QPointF>())};
    }

    // A click's card shows once the double-click interval has run out.
    void waitOutDoubleClick() {
        shown->clock->advance(
            std::chrono::milliseconds(QGuiApplication::styleHints()->mouseDoubleClickInterval()));
        ASSERT_TRUE(test::settleEvents());
    }

    std::unique_ptr<test::DemoWindow> shown;
};

TEST_F(EventGesturesWindowTest, InDayAndWeekAClickOpensTheCardAndADoubleClickTheEditorWithNoCardLeft) {
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    ASSERT_GT(interval, 60);
    for (const CalendarViewMode mode : {CalendarViewMode::week, CalendarViewMode::day}) {
        window().model().setViewMode(mode);
        WeekTimedGridView* grid = nullptr;
        std::optional<std::pair<QString, QPointF>> tile;
        ASSERT_TRUE(test::spinUntil([&] {
            CalendarContentHost* host = window().contentHost();
            grid = mode == CalendarViewMode::day
                       ? (host->dayView() ? host->dayView()->timedGrid() : nullptr)
                       : (host->weekView() ? host->weekView()->timedGrid() : nullptr);
            tile = grid && grid->isVisible() ? timedTile(*grid) : std::nullopt;
            return tile.has_value();
        }));
        const auto& [id, at] = *tile;
        const std::string name = mode == CalendarViewMode::day ? "day" : "week";

        clicks(*grid, at, std::nullopt);
        waitOutDoubleClick();
        PopoverHost* card = window().popovers()->eventCard();
        ASSERT_NE(card, nullptr) << name << ": a click opens the card";
        EXPECT_EQ(window().popovers()->eventCardController()->source().id(), id) << name;
        EXPECT_FALSE(editedEventID()) << name << ": a click opens no editor";
        card->closeAs(PopoverCloseReason::user);
        ASSERT_TRUE(test::settleEvents());

        // The second press after `gap` ms: within the interval a double
        // click, beyond it a second click, which opens no editor.
        for (const auto& [gap, edits] : {std::pair{60, true}, {interval - 1, true}, {interval + 50, false}}) {
            clicks(*grid, at, gap);
            if (edits) {
                EXPECT_EQ(editedEventID(id), std::optional<QString>(id))
                    << name << ", second press after " << gap;
                EXPECT_EQ(window().popovers()->eventCard(), nullptr) << name << ", gap " << gap;
                EXPECT_FALSE(aPopupIsOpen()) << name << ", gap " << gap;
            } else {
                waitOutDoubleClick();
                EXPECT_FALSE(editedEventID()) << name << ", second press after " << gap;
            }
            if (PopoverHost* open = window().popovers()->eventCard()) open->closeAs(PopoverCloseReason::user);
            window().model().setEditorItem(std::nullopt);
            ASSERT_TRUE(test::settleEvents());
        }
    }
}

TEST_F(EventGesturesWindowTest, InDayAndWeekADoubleClickOpensTheEditorWithNoCardEverShownAndAClickItsCard) {
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    ASSERT_GT(interval, 60);
    for (const CalendarViewMode mode : {CalendarViewMode::week, CalendarViewMode::day}) {
        const auto [grid, tile] = shownTile(mode);
        ASSERT_NE(grid, nullptr);
        const auto& [id, at] = tile;
        const std::string name = mode == CalendarViewMode::day ? "day" : "week";

        for (const int gap : {60, interval - 1}) {
            CardWatch cards;
            clicks(*grid, at, gap);
            // The editor comes without the card's closing delay: no card
            // was there to close.
            EXPECT_TRUE(test::spinUntil([&] {
                const auto& item = window().model().editorItem();
                return item && item->event() && item->event()->id() == id;
            })) << name
                << ", gap " << gap << ": the double click opens the editor";
            waitOutDoubleClick();
            EXPECT_EQ(cards.shown, 0) << name << ", gap " << gap << ": a card was shown on the way";
            EXPECT_EQ(cards.painted, 0) << name << ", gap " << gap << ": a card was painted on the way";
            EXPECT_FALSE(aPopupIsOpen()) << name << ", gap " << gap;
            window().model().setEditorItem(std::nullopt);
            ASSERT_TRUE(test::settleEvents());
        }

        // A click shows its card once the interval from its press has run out.
        CardWatch cards;
        clicks(*grid, at, std::nullopt);
        shown->clock->advance(std::chrono::milliseconds(interval - 21));
        ASSERT_TRUE(test::settleEvents());
        EXPECT_EQ(window().popovers()->eventCard(), nullptr) << name << ": a double click may still follow";
        shown->clock->advance(std::chrono::milliseconds(1));
        ASSERT_TRUE(test::settleEvents());
        PopoverHost* card = window().popovers()->eventCard();
        ASSERT_NE(card, nullptr) << name << ": the click's card";
        EXPECT_EQ(window().popovers()->eventCardController()->source().id(), id) << name;
        EXPECT_GT(cards.painted, 0) << name << ": the card is drawn";
        card->closeAs(PopoverCloseReason::user);
        ASSERT_TRUE(test::settleEvents());
    }
}

TEST_F(EventGesturesWindowTest, InMonthAClickOpensTheEventsCardAndADoubleClickTheEditorWithNoCardLeft) {
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    window().model().setViewMode(CalendarViewMode::month);
    MonthView* month = nullptr;
    MonthWeekRowView* row = nullptr;
    QString id;
    ASSERT_TRUE(test::spinUntil([&] {
        month = qobject_cast<MonthView*>(window().contentHost()->page());
        if (!month || !month->grid()) return false;
        for (MonthWeekRowView* candidate : month->grid()->rows()) {
            if (!candidate->isVisible()) continue;
            for (int column = 0; column < candidate->refs().size() && id.isEmpty(); ++column)
                for (const CalendarRenderEvent& event : candidate->refs()[column].events)
                    if (!event.presentsAsAllDay && candidate->target(event.id) &&
                        QApplication::widgetAt(candidate->mapToGlobal(
                            candidate->rect(*candidate->target(event.id))->center().toPoint())) ==
                            candidate &&
                        !candidate->refs()[column].focusTasks.count(event.id) &&
                        CalendarEventSource(event.id).resolve(*shown->context)) {
                        row = candidate;
                        id = event.id;
                        break;
                    }
            if (row) return true;
        }
        return false;
    }));
    const QPointF at = row->rect(*row->target(id))->center();
    // A click selects its event at once and shows its card once the
    // interval from its press has run out (the button was down 20 ms).
    clicks(*row, at, std::nullopt);
    shown->clock->advance(std::chrono::milliseconds(interval - 21));
    ASSERT_TRUE(test::settleEvents());
    EXPECT_EQ(month->controller().presenter().popover(), nullptr) << "a double click may still follow";
    EXPECT_EQ(month->selectedEventID(), std::optional<QString>(id)) << "selected while the card waits";
    shown->clock->advance(std::chrono::milliseconds(1));
    ASSERT_TRUE(test::settleEvents());
    PopoverHost* card = month->controller().presenter().popover();
    ASSERT_NE(card, nullptr) << "a click opens the card";
    EXPECT_TRUE(card->isOpen());
    ASSERT_NE(card->content(), nullptr);
    EXPECT_EQ(card->content()->objectName(), QStringLiteral("eventDetailPopover")) << "the window's card";
    EXPECT_EQ(month->selectedEventID(), std::optional<QString>(id));
    EXPECT_FALSE(editedEventID());
    card->closeAs(PopoverCloseReason::user);
    ASSERT_TRUE(test::settleEvents());

    for (const auto& [gap, edits] : {std::pair{60, true}, {interval - 1, true}, {interval + 50, false}}) {
        CardWatch cards;
        clicks(*row, at, gap);
        if (edits) {
            // No card waits to be closed: the editor comes at once.
            EXPECT_TRUE(test::spinUntil([&] {
                const auto& item = window().model().editorItem();
                return item && item->event() && item->event()->id() == id;
            })) << "second press after "
                << gap << ": the double click opens the editor";
            waitOutDoubleClick();
            EXPECT_EQ(cards.shown, 0) << "gap " << gap << ": a card was shown on the way";
            EXPECT_EQ(cards.painted, 0) << "gap " << gap << ": a card was painted on the way";
            EXPECT_FALSE(aPopupIsOpen()) << "gap " << gap;
        } else {
            EXPECT_FALSE(editedEventID()) << "second press after " << gap;
        }
        if (PopoverHost* open = month->controller().presenter().popover())
            open->closeAs(PopoverCloseReason::user);
        window().model().setEditorItem(std::nullopt);
        ASSERT_TRUE(test::settleEvents());
    }
}

}  // namespace
}  // namespace orvu

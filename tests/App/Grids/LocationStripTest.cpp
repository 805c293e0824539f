// The working-location row's pointer: debounced hover on the manual clock,
// the add chip following the pointer without a new build, clicks and menus,
// in a real offscreen view whose callbacks are recorded.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QEnterEvent>
#include <QtGui/QMouseEvent>
#include <QtTest/QSignalSpy>

#include "OrvuFoundation/Async/ManualClock.h"
#include "StripFixtures.h"
#include "orvu_Calendar/Grids/WeekLocationView.h"

namespace orvu {
namespace {

using test::stripDay;
using test::stripStyle;

// Four 100-point columns right of a 60-point gutter; an office on the
// second day only.
WeekLocationData fourDays() {
    // Starts with four days that have no location, then replaces the second. The columns run from
    // 60 to 160, 160 to 260, 260 to 360 and 360 to 460, and the x positions in the tests count on
    // that.
    WeekLocationData data;
    for (int i = 0; i < 4; ++i)
        data.inputs.append(
            GridLocationDay{stripDay(i), std::nullopt, std::nullopt, std::nullopt, QColor(), false});
    data.inputs[1] = GridLocationDay{stripDay(1),  QStringLiteral("wl-office"), QStringLiteral("Office"),
                                     std::nullopt, QColor(40, 120, 200),        false};
    data.timeColumnWidth = 60;
    data.canAdd = true;
    return data;
}

class LocationStrip : public ::testing::Test {
protected:
    void SetUp() override {
        // The width is the 60-point gutter plus four columns of 100.
        view.resize(460, 24);
        // The manual clock goes in before any pointer event, so the hover delays run on time the
        // test controls.
        view.setClock(clock);
        update(fourDays());
    }
    // Hands the view a full new set of callbacks and data. The recording lists belong to the
    // fixture and are not cleared, so counts carry on across several updates in one test.
    void update(WeekLocationData data) {
        WeekLocationActions a;
        a.open = [this](const GridElement& e, int count) { opened.emplace_back(e.id, count); };
        a.addLocation = [this](const GridLocationDay& day) { added.push_back(day.day); };
        a.stripHover = [this](bool hovered) { hovers.push_back(hovered); };
        // Records which id was asked for and gives back no menu, so no popup opens during a test.
        a.menu = [this](const QString& id) -> QMenu* {
            menus.append(id);
            return nullptr;
        };
        view.hostUpdate(std::move(a), stripStyle(), std::move(data));
    }
    // Sent straight to the view, so the handler has run by the time the helper returns; nothing
    // waits for the event loop.
    void enter(QPointF p) {
        QEnterEvent e(p, p, view.mapToGlobal(p));
        QCoreApplication::sendEvent(&view, &e);
    }
    void leave() {
        QEvent e(QEvent::Leave);
        QCoreApplication::sendEvent(&view, &e);
    }
    // No button is held, which makes this a hover and not a drag.
    void hover(QPointF p) {
        QMouseEvent e(QEvent::MouseMove, p, view.mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &e);
    }
    void click(QPointF p, Qt::MouseButton button = Qt::LeftButton) {
        // Qt reports the buttons held after the event, so the press carries the button and the
        // release carries none.
        QMouseEvent down(QEvent::MouseButtonPress, p, view.mapToGlobal(p), button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, p, view.mapToGlobal(p), button, Qt::NoButton,
                       Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &up);
    }
    void contextClick(QPointF p) {
        QContextMenuEvent e(QContextMenuEvent::Mouse, p.toPoint(), view.mapToGlobal(p.toPoint()));
        QCoreApplication::sendEvent(&view, &e);
    }
    // Reads the chips back from the scene in use, by their id prefix. An empty list means that no
    // chip is drawn.
    QStringList addChips() const {
        QStringList ids;
        for (const GridElement& e : view.scene().elements)
            if (e.id.startsWith(WeekLocationView::kAddChipPrefix)) ids.append(e.id);
        return ids;
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(stripDay(0));
    WeekLocationView view;
    std::vector<std::pair<QString, int>> opened;
    std::vector<Date> added;
    std::vector<bool> hovers;
    QStringList menus;
};

TEST_F(LocationStrip, HoverIsReportedAQuarterSecondInAndFifteenHundredthsOut) {
    enter(QPointF(100, 10));
    // 200 ms is short of the quarter second; the 50 ms that follow complete it.
    clock->advance(std::chrono::milliseconds(200));
    EXPECT_TRUE(hovers.empty());
    clock->advance(std::chrono::milliseconds(50));
    EXPECT_EQ(hovers, std::vector<bool>{true});

    leave();
    // The way out has its own, shorter delay of 150 ms, tested as 149 and then 1.
    clock->advance(std::chrono::milliseconds(149));
    EXPECT_EQ(hovers, std::vector<bool>{true});
    clock->advance(std::chrono::milliseconds(1));
    EXPECT_EQ(hovers, (std::vector<bool>{true, false}));

    // In and out again within 0.2 s reports nothing.
    enter(QPointF(100, 10));
    // Left after 100 ms, before the 250 ms for reporting an entry. The full second afterwards
    // shows that neither the entry nor the exit is still waiting.
    clock->advance(std::chrono::milliseconds(100));
    leave();
    clock->advance(std::chrono::seconds(1));
    EXPECT_EQ(hovers, (std::vector<bool>{true, false}));
    EXPECT_FALSE(view.reportedHover());
}

TEST_F(LocationStrip, TheAddChipFollowsThePointerOverDaysWithoutALocationWithoutANewBuild) {
    // Taken before any hover, so the comparison further down covers the whole walk across the
    // columns.
    const int builds = view.baseBuilds();
    QSignalSpy assigned(&view, &WeekSceneView::sceneAssigned);
    enter(QPointF(70, 10));
    // Entering and then moving at the same point must assign one scene in total, together with the
    // move to 150, which is still in the first column.
    hover(QPointF(70, 10));
    EXPECT_EQ(addChips(), QStringList{"add-location-0"});
    hover(QPointF(150, 10));
    EXPECT_EQ(assigned.count(), 1) << "moving within a column changes nothing";
    // At 170 the pointer is in the second column, which begins at 160 and holds the office.
    hover(QPointF(170, 10));
    EXPECT_TRUE(addChips().isEmpty()) << "the second day has a location";
    // 270 lies in the third column, hence the index 2 in the id.
    hover(QPointF(270, 10));
    EXPECT_EQ(addChips(), QStringList{"add-location-2"});
    hover(QPointF(30, 10));
    EXPECT_TRUE(addChips().isEmpty()) << "over the gutter";
    EXPECT_EQ(view.baseBuilds(), builds) << "hover re-adds the chip only";

    auto locked = fourDays();
    // The same point as before, but adding is not allowed, so the missing chip can be put down to
    // canAdd alone.
    locked.canAdd = false;
    update(locked);
    hover(QPointF(270, 10));
    EXPECT_TRUE(addChips().isEmpty());
    // Leaving also clears the hovered day, not just the chip.
    leave();
    EXPECT_FALSE(view.hoveredDay());
}

TEST_F(LocationStrip, ClicksAddOnTheThirdDayOpenChipsAndMenusSkipTheAddChip) {
    // The chip exists only under the pointer, so the hover has to come before the click that hits
    // it.
    hover(QPointF(270, 10));
    click(QPointF(270, 12));
    EXPECT_EQ(added, std::vector<Date>{stripDay(2)});
    contextClick(QPointF(270, 12));
    EXPECT_TRUE(menus.isEmpty()) << "the add chip has no menu";

    // Looked up while the row is expanded and reused after it collapses, so the later clicks land
    // where the chip used to be.
    const auto office = view.scene().element(QStringLiteral("wl-office"));
    ASSERT_TRUE(office);
    click(office->frame.center());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].first, "wl-office");
    contextClick(office->frame.center());
    // A single entry also confirms that the earlier right click on the add chip left nothing
    // behind.
    EXPECT_EQ(menus, QStringList{"wl-office"});

    auto collapsed = fourDays();
    collapsed.isCollapsed = true;
    update(collapsed);
    click(office->frame.center());
    contextClick(office->frame.center());
    EXPECT_EQ(opened.size(), 1u) << "collapsed, the row takes no clicks";
    EXPECT_EQ(menus.size(), 1);
}

// The text after the prefix must be the number of a shown column. With four days that is 0 to 3,
// so 4 is refused, as are a missing number, a letter and a negative one; an id without the prefix
// names no column.
TEST_F(LocationStrip, OnlyAnAddChipNamingAShownDayAdds) {
    struct Case {
        const char* id;
        std::optional<int> column;
    };
    const Case cases[] = {{"add-location-2", 2},
                          {"add-location-3", 3},
                          {"add-location-4", std::nullopt},
                          {"add-location-", std::nullopt},
                          {"add-location-x", std::nullopt},
                          {"add-location--1", std::nullopt},
                          {"wl-office", std::nullopt}};
    for (const Case& c : cases) {
        GridElement element;
        element.id = QString::fromLatin1(c.id);
        EXPECT_EQ(view.addChipColumn(element), c.column) << c.id;
    }
}

TEST_F(LocationStrip, AFocusRequestOpensTheLocationUnlessCollapsed) {
    NotificationCenter center;
    // The test has its own center, so the posts below reach this view and no other listener.
    view.setNotificationCenter(&center);
    center.post(QString::fromLatin1(WeekLocationView::kFocusNotification), {{"eventID", "wl-office"}});
    ASSERT_EQ(opened.size(), 1u);
    // A request opens the location with a count of 1, as a single click would.
    EXPECT_EQ(opened[0], std::pair(QStringLiteral("wl-office"), 1));
    auto collapsed = fourDays();
    collapsed.isCollapsed = true;
    update(collapsed);
    // The same request once more; the total stays at one because a collapsed row ignores it.
    center.post(QString::fromLatin1(WeekLocationView::kFocusNotification), {{"eventID", "wl-office"}});
    EXPECT_EQ(opened.size(), 1u);
}

}  // namespace
}  // namespace orvu

/*
 * Checks a view that builds its own scene from a build function, a set of inputs and its width. It
 * rebuilds when the style instance, the inputs or the width change, or when the calendar day does,
 * and otherwise keeps the scene it has. Clicks are resolved against that scene and go to the
 * topmost interactive element. CountingBuild makes each build visible by recording how often and
 * how wide it was asked to build.
 */
#include <gtest/gtest.h>

#include <QtTest/QTest>

#include "StripFixtures.h"
#include "orvu_Calendar/Grids/WeekStaticSceneView.h"

namespace orvu {
namespace {

using test::filledElement;
using test::stripStyle;

struct HeaderInputs {
    QString title;
    // The view tells unchanged inputs by this comparison, so a field added to the struct takes
    // part in it automatically.
    bool operator==(const HeaderInputs&) const = default;
};

// Counts its builds and lays two overlapping interactive elements and one
// decoration across the given width.
struct CountingBuild {
    // Shared pointers, because the view keeps copies of the build function and all of them have to
    // count in the same place.
    std::shared_ptr<int> builds = std::make_shared<int>(0);
    std::shared_ptr<QList<double>> widths = std::make_shared<QList<double>>();

    WeekStaticSceneView::BuildFunction function() const {
        return [builds = builds, widths = widths](const GridStyle&, double width) {
            ++*builds;
            widths->append(width);
            GridScene scene;
            scene.size = QSizeF(width, 40);
            scene.elements = {
                filledElement("decor", QRectF(0, 0, width, 40), false, std::nullopt),
                filledElement("under", QRectF(10, 0, 60, 40), true, QStringLiteral("Under")),
                filledElement("over", QRectF(50, 0, 60, 40), true, QStringLiteral("Over")),
            };
            return scene;
        };
    }
};

TEST(WeekStaticSceneView, RebuildsOnlyWhenStyleInputsOrWidthChange) {
    WeekStaticSceneView view;
    view.resize(300, 40);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    CountingBuild build;
    const auto style = stripStyle();
    // Each call passes a new function and a new handler. Neither causes a build on its own, so
    // they are not part of what the view compares.
    auto configure = [&](std::shared_ptr<const GridStyle> s, HeaderInputs inputs) {
        view.configure(std::move(s), std::move(inputs), build.function(), [](const GridElement&) {});
    };

    configure(style, HeaderInputs{"Mon"});
    EXPECT_EQ(*build.builds, 1);
    configure(style, HeaderInputs{"Mon"});
    EXPECT_EQ(*build.builds, 1) << "equal inputs, identical style";
    configure(style, HeaderInputs{"Tue"});
    EXPECT_EQ(*build.builds, 2) << "new inputs";
    configure(std::make_shared<GridStyle>(style->inputs(), style->platform()), HeaderInputs{"Tue"});
    EXPECT_EQ(*build.builds, 3) << "another style instance";
    const auto current = view.gridStyle();
    // The text is the same "Tue" but held in a QString instead of HeaderInputs; inputs of
    // different types count as different.
    view.configure(current, QString("Tue"), build.function(), {});
    EXPECT_EQ(*build.builds, 4) << "inputs of another type";

    view.resize(300, 90);
    EXPECT_EQ(*build.builds, 4) << "height alone";
    view.resize(320, 90);
    EXPECT_EQ(*build.builds, 5) << "width";
    EXPECT_EQ(build.widths->last(), 320);
    EXPECT_EQ(view.builtWidth(), 320);
    EXPECT_EQ(view.scene().size.width(), 320);

    // The build may depend on today's date, so this notification forces a build even though style,
    // inputs and width are as before.
    NotificationCenter::defaultCenter().post(WeekStaticSceneView::kCalendarDayChangedNotification);
    EXPECT_EQ(*build.builds, 6) << "calendar day changed";
}

TEST(WeekStaticSceneView, NoStyleOrNoWidthBuildsNothing) {
    WeekStaticSceneView view;
    view.resize(0, 40);
    view.show();
    CountingBuild build;
    view.configure(stripStyle(), HeaderInputs{"Mon"}, build.function(), {});
    EXPECT_EQ(*build.builds, 0) << "zero width";
    // The configuration given at zero width is remembered, so the first usable width builds
    // without another configure.
    view.resize(200, 40);
    EXPECT_EQ(*build.builds, 1);

    WeekStaticSceneView unstyled;
    unstyled.resize(200, 40);
    // A day change on a view that was never configured must be harmless: the scene stays empty and
    // the size hint falls back to the default width.
    unstyled.calendarDayChanged();
    EXPECT_TRUE(unstyled.scene().elements.isEmpty());
    EXPECT_EQ(unstyled.sizeHint().width(), WeekStaticSceneView::kDefaultWidth);
}

TEST(WeekStaticSceneView, ClickGoesToTheTopmostInteractiveElementUnderThePointer) {
    WeekStaticSceneView view;
    view.resize(300, 40);
    CountingBuild build;
    QStringList clicked;
    view.configure(stripStyle(), HeaderInputs{"Mon"}, build.function(),
                   [&](const GridElement& element) { clicked.append(element.id); });
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    struct Case {
        QPoint point;
        QString expected;  // empty: no click
    };
    // Across the row "under" covers 10 to 70 and "over" covers 50 to 110, so they share 50 to 70,
    // where the element later in the scene wins.
    const Case cases[] = {
        {{20, 20}, "under"}, {{60, 20}, "over"},  // both hold the point; the later one is on top
        {{50, 20}, "over"},                       // left edge is inside
        {{110, 20}, ""},  // right edge is outside, and the decoration is not interactive
        {{200, 20}, ""},
    };
    for (const auto& c : cases) {
        clicked.clear();
        QTest::mouseClick(&view, Qt::LeftButton, {}, c.point);
        EXPECT_EQ(clicked, c.expected.isEmpty() ? QStringList{} : QStringList{c.expected}) << c.point.x();
    }
}

}  // namespace
}  // namespace orvu

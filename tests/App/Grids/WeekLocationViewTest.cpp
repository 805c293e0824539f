/*
 * Exercises the row of working locations above the week: a full row is built from data, style and
 * width, and what is shown is derived from it. Collapsing filters the built row, and hovering a
 * day without a location inserts an add chip, both without altering the built row. The tests
 * therefore compare scene(), what is shown, with builtScene(), what was built. Others measure the
 * chip itself through the static addChip, which needs no view.
 */
#include <gtest/gtest.h>

#include <QtTest/QSignalSpy>

#include "OrvuFoundation/Time/DateFormat.h"
#include "OrvuUI/Grid/GridText.h"
#include "StripFixtures.h"
#include "orvu_Calendar/Grids/WeekLocationView.h"

namespace orvu {
namespace {

using test::stripDay;
using test::stripStyle;

// Four 100-point columns right of a 60-point gutter: an office on the
// first day, nothing on the second, home on the third continuing on the
// fourth.
WeekLocationData fourDays() {
    // The row is 460 points wide in most tests, so the columns start at 60, 160, 260 and 360. Day
    // 1 is the only day without a location, which makes it the one place where an add chip may
    // appear.
    WeekLocationData data;
    data.inputs = {
        GridLocationDay{stripDay(0), QStringLiteral("wl-office"), QStringLiteral("Office"), std::nullopt,
                        QColor(40, 120, 200), false},
        GridLocationDay{stripDay(1), std::nullopt, std::nullopt, std::nullopt, QColor(), false},
        GridLocationDay{stripDay(2), QStringLiteral("wl-home"), QStringLiteral("Home"), std::nullopt,
                        QColor(200, 120, 40), false},
        GridLocationDay{stripDay(3), QStringLiteral("wl-home-2"), QStringLiteral("Home"), std::nullopt,
                        QColor(200, 120, 40), true},
    };
    data.timeColumnWidth = 60;
    data.canAdd = true;
    return data;
}

void update(WeekLocationView& view, WeekLocationData data,
            std::shared_ptr<const GridStyle> style = stripStyle()) {
    // setStyle reports whether the style instance changed, and that answer becomes the force flag
    // of refresh. Refresh comes last so that it sees both the new style and the new data.
    const bool force = view.setStyle(std::move(style));
    view.setData(std::move(data));
    view.refresh(force);
}

QStringList idsOf(const GridScene& scene) {
    QStringList ids;
    for (const GridElement& element : scene.elements) ids.append(element.id);
    return ids;
}

TEST(WeekLocationView, CollapsedKeepsOnlyDayTintsAndInnerColumnRules) {
    WeekLocationView view;
    view.resize(460, 30);
    auto data = fourDays();
    update(view, data);
    ASSERT_TRUE(view.scene().element(QStringLiteral("wl-office")));
    ASSERT_TRUE(view.scene().element(QStringLiteral("bottom-rule")));

    data.isCollapsed = true;
    // Day 1 would get an add chip in an expanded row, so hovering it here also proves that
    // collapsing suppresses the chip.
    view.setHoveredDay(1);
    update(view, data);
    // The expected ids are filtered from the built row, which stays complete while collapsed. The
    // bottom rule is excluded by id because its kind alone would not tell it from the rules
    // between columns.
    QStringList expected;
    for (const GridElement& element : view.builtScene().elements) {
        if (element.kind == GridElementKind::tint ||
            (element.kind == GridElementKind::columnRule && element.id != "bottom-rule"))
            expected.append(element.id);
    }
    EXPECT_FALSE(expected.isEmpty());
    EXPECT_EQ(idsOf(view.scene()), expected);
    EXPECT_EQ(view.scene().size, view.builtScene().size);
    EXPECT_TRUE(view.accessibilityEntries().isEmpty());
}

TEST(WeekLocationView, AddChipAppearsOnlyOnAHoveredDayWithoutLocationWhenAddingIsAllowed) {
    WeekLocationView view;
    view.resize(460, 30);
    struct Case {
        const char* what;
        bool canAdd;
        std::optional<int> hovered;
        std::optional<QString> chip;
    };
    // Days are numbered 0 to 3, so column 7 is a hover outside the data; it must yield no chip and
    // must not index past the list.
    const Case cases[] = {
        {"day without a location", true, 1, QStringLiteral("add-location-1")},
        {"day with a location", true, 0, std::nullopt},
        {"continued location", true, 3, std::nullopt},
        {"adding not allowed", false, 1, std::nullopt},
        {"nothing hovered", true, std::nullopt, std::nullopt},
        {"column past the days", true, 7, std::nullopt},
    };
    for (const auto& c : cases) {
        auto data = fourDays();
        data.canAdd = c.canAdd;
        // Clearing the hover first makes the later setHoveredDay a real change in each case, since
        // setting the column that is already hovered does nothing.
        view.setHoveredDay(std::nullopt);
        update(view, data);
        view.setHoveredDay(c.hovered);
        QStringList chips;
        for (const QString& id : idsOf(view.scene()))
            if (id.startsWith(WeekLocationView::kAddChipPrefix)) chips.append(id);
        EXPECT_EQ(chips, c.chip ? QStringList{*c.chip} : QStringList{}) << c.what;
    }

    // The chip goes just before the first column rule, and is offered to
    // assistive technologies with its day.
    auto data = fourDays();
    update(view, data);
    view.setHoveredDay(1);
    const QStringList withChip = idsOf(view.scene());
    const auto chipAt = withChip.indexOf("add-location-1");
    // indexOf gives -1 when the chip is absent, so the test has to stop here before it uses the
    // index to look at the neighbours.
    ASSERT_GE(chipAt, 0);
    EXPECT_EQ(view.scene().elements[chipAt + 1].kind, GridElementKind::columnRule);
    EXPECT_NE(view.scene().elements[chipAt - 1].kind, GridElementKind::columnRule);
    const GridElement chip = view.scene().elements[chipAt];
    // Day 1 starts at 60 + 1 * 100 = 160 and is one column of 100 points wide. The chip takes the
    // whole cell, with its height read from the style's metrics.
    EXPECT_EQ(chip.frame, QRectF(160, 0, 100, view.gridStyle()->metrics().locationRowHeight));
    EXPECT_EQ(chip.kind, GridElementKind::workingLocation);
    EXPECT_TRUE(chip.isInteractive);
    // The expected label is formatted in the current calendar's time zone; in another zone the
    // same instant could fall on a neighbouring day and name the wrong date.
    const auto full = DateFormat::fromStyles(DateFormat::Style::Full, DateFormat::Style::None, QString(),
                                             GregorianCalendar::current().timeZone());
    EXPECT_EQ(chip.accessibilityLabel, "Set working location for " + full.format(stripDay(1)));
    bool offered = false;
    for (auto* entry : view.accessibilityEntries()) offered |= entry->element()->id == "add-location-1";
    EXPECT_TRUE(offered);
}

TEST(WeekLocationView, HoverChangesReuseTheBuiltRow) {
    WeekLocationView view;
    view.resize(460, 30);
    update(view, fourDays());
    const GridScene built = view.builtScene();
    // The spy is attached after the first update, so it counts only the scenes assigned by
    // hovering.
    QSignalSpy assigned(&view, &WeekSceneView::sceneAssigned);

    view.setHoveredDay(1);
    view.setHoveredDay(1);
    EXPECT_EQ(assigned.count(), 1) << "the same column again changes nothing";
    view.setHoveredDay(std::nullopt);
    EXPECT_EQ(assigned.count(), 2);
    // Taking the hover away must bring back a row equal to the one built, which shows that the
    // chip was put into a copy.
    EXPECT_EQ(view.builtScene(), built);
    EXPECT_EQ(view.scene(), built);
}

TEST(WeekLocationView, TheShownAddChipFollowsTheWidthAndTheStyle) {
    WeekLocationView view;
    view.resize(460, 30);
    const auto data = fourDays();
    update(view, data);
    view.setHoveredDay(1);
    // Looks the chip up afresh on each call, because the shown scene is replaced as the width,
    // style and hover change.
    const auto shownChip = [&] { return view.scene().element(QStringLiteral("add-location-1")); };
    ASSERT_TRUE(shownChip());
    // addChip takes the width of the whole row, gutter included, and works out the column from it.
    EXPECT_EQ(*shownChip(), WeekLocationView::addChip(1, data, 460, *stripStyle()));

    view.resize(860, 30);
    view.refresh(false);  // hidden, the view hears of no resize
    ASSERT_TRUE(shownChip());
    EXPECT_EQ(*shownChip(), WeekLocationView::addChip(1, data, 860, *stripStyle())) << "a new width";

    // A new style without a forced build still draws the chip in it.
    const auto dark = stripStyle(ColorScheme::dark);
    view.setStyle(dark);
    // Column 1 is already hovered, so setting it again would be ignored. Leaving and coming back
    // makes the view draw a chip, now in the new style.
    view.setHoveredDay(std::nullopt);
    view.setHoveredDay(1);
    ASSERT_TRUE(shownChip());
    EXPECT_EQ(*shownChip(), WeekLocationView::addChip(1, data, 860, *dark)) << "a new style";
}

// Builds the chip for day 1 with everything fixed but the row width and the text scale, so a
// difference between two chips comes from those two alone.
GridElement chipFor(double width, AppTextScale scale) {
    const AppTheme theme =
        AppTheme::resolve(AppThemeID::system, ColorScheme::light, AppFontFamily::system, scale);
    const auto style = WeekGridStyle::style(theme, ColorScheme::light, TimeDisplayMode::twentyFourHour, 1);
    auto data = fourDays();
    return WeekLocationView::addChip(1, data, width, *style);
}

// Finds the part of type T at the given index, counting only parts of that type: index 1 with
// GridShape is the second shape, whatever lies between the two. It gives nothing when there are
// too few. The part is returned as a copy, so callers may pass a temporary element.
template <typename T>
std::optional<T> partOf(const GridElement& element, int index = 0) {
    int seen = 0;
    for (const GridPart& part : element.parts) {
        if (const T* found = std::get_if<T>(&part)) {
            if (seen++ == index) return *found;
        }
    }
    return std::nullopt;
}

TEST(WeekLocationView, AddChipSymbolFollowsTheTextScale) {
    struct Case {
        AppTextScale scale;
        double pointSize;
    };
    const Case cases[] = {
        {AppTextScale::compact, 8}, {AppTextScale::standard, 9},    {AppTextScale::comfortable, 10},
        {AppTextScale::large, 11},  {AppTextScale::extraLarge, 12}, {AppTextScale::huge, 13},
    };
    for (const auto& c : cases) {
        const auto symbol = partOf<GridSymbol>(chipFor(460, c.scale));
        ASSERT_TRUE(symbol) << static_cast<int>(c.scale);
        EXPECT_EQ(symbol->pointSize, c.pointSize) << static_cast<int>(c.scale);
        EXPECT_EQ(symbol->name, WeekLocationView::kAddChipSymbol);
    }
}

TEST(WeekLocationView, AddChipFitsItsColumn) {
    // Wide column: the whole title; narrow column: the symbol alone.
    struct Case {
        double width;  // of the row; columns are (width - 60) / 4
        bool titleShown;
    };
    // These widths give columns of 200, 20, 10 and 0 points, for example (140 - 60) / 4 = 20. The
    // last one checks that a column without any room causes no negative sizes.
    const Case cases[] = {{860, true}, {140, false}, {100, false}, {60, false}};
    for (const auto& c : cases) {
        const GridElement chip = chipFor(c.width, AppTextScale::standard);
        const double column = (c.width - 60) / 4;
        const auto capsule = partOf<GridShape>(chip, 0);
        const auto title = partOf<GridText>(chip);
        const auto rule = partOf<GridShape>(chip, 1);
        ASSERT_TRUE(capsule && title && rule) << c.width;
        // The capsule leaves 2 points free on both sides, so a 20 point column allows it 16 at
        // most. The floor of 0 covers columns narrower than the two margins.
        EXPECT_LE(capsule->rect.width(), std::max(column - 4, 0.0)) << c.width;
        EXPECT_EQ(capsule->rect.left(), 2) << c.width;
        EXPECT_EQ(title->rect.width() > 0, c.titleShown) << c.width;
        EXPECT_EQ(rule->rect.left(), capsule->rect.right()) << c.width;
        // The rule runs from the capsule to the end of the column. In a column of 0 points the
        // capsule still begins at 2, beyond the column's end, so the rule ends where the capsule
        // does instead of running backwards.
        EXPECT_NEAR(rule->rect.right(), std::max(column, capsule->rect.right()), 1e-9) << c.width;
        EXPECT_EQ(rule->rect.height(), 2) << c.width;
    }
}

TEST(WeekLocationView, ColumnUnderAnX) {
    WeekLocationView view;
    view.resize(460, 30);
    update(view, fourDays());
    struct Case {
        double x;
        std::optional<int> expected;
    };
    // A column includes its left edge but not its right, so 159.9 is column 0 and 160 is column 1.
    // The two ends differ: left of the gutter's edge there is no column, while anything far to the
    // right counts as the last.
    const Case cases[] = {{59, std::nullopt}, {60, 0}, {159.9, 0}, {160, 1}, {459, 3}, {2000, 3}};
    for (const auto& c : cases) EXPECT_EQ(view.columnAt(c.x), c.expected) << c.x;
}

}  // namespace
}  // namespace orvu

/*
 * Exercises the keyboard shortcuts card directly, without the window that hosts it. Each test
 * drives the card through `apply`, which takes the expanded flag and a theme, then reads back
 * texts, keycaps, heights or accessible roles. State flows one way: a click on the toggle posts a
 * command to the notification center, and the card stays as it is until `apply` is called with the
 * new flag. Expected heights are rebuilt from font metrics, so they hold whatever font the
 * platform picks.
 */
#include <gtest/gtest.h>

#include <QtGui/QAccessible>
#include <QtGui/QFontMetricsF>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <cmath>

#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/Sidebars/Widgets/KeyboardShortcutCatalog.h"
#include "orvu_Calendar/Sidebars/Widgets/KeyboardShortcutsSectionView.h"

namespace orvu {
namespace {

// Fixes everything but the text scale, so two themes from here differ in font size alone.
AppTheme themeAt(AppTextScale scale) {
    return AppTheme::resolve(AppThemeID::system, ColorScheme::light, AppFontFamily::system, scale);
}

// Height of one text line in whole pixels. Rounding up matters: metrics adding up to 15.2 need 16,
// and 15 would clip the text.
int lineOf(const QFont& font) {
    const QFontMetricsF metrics(font);
    return static_cast<int>(std::ceil(metrics.leading() + metrics.ascent() + metrics.descent()));
}

class ShortcutsCardTest : public ::testing::Test {
protected:
    // Must stay declared above `card`: members are built in declaration order, and the card takes
    // the center in its initializer.
    NotificationCenter center;
    KeyboardShortcutsSectionView card{center};
    void SetUp() override { card.resize(260, 400); }
};

TEST_F(ShortcutsCardTest, CollapsedShowsTheUsefulShortcutsAndExpandedAddsTheRestBySection) {
    card.apply(false, AppTheme::fallback());
    EXPECT_EQ(card.visibleTexts(), (QStringList{"SHORTCUTS", "Focus time", "New event", "Share availability",
                                                "Refresh", "All shortcuts"}));
    card.apply(true, AppTheme::fallback());
    EXPECT_EQ(card.visibleTexts(),
              (QStringList{"SHORTCUTS",      "Focus time", "New event",   "Share availability",
                           "Refresh",        "Navigation", "Today",       "Go to date",
                           "Previous range", "Next range", "Views",       "Day view",
                           "Week view",      "Month view", "5 days view", "7 days view",
                           "Actions",        "Edit event", "Search",      "Fewer shortcuts"}));
    // Collapsing again checks that the added rows leave the visible list and that the toggle's
    // label switches back.
    card.apply(false, AppTheme::fallback());
    EXPECT_EQ(card.visibleTexts().last(), QStringLiteral("All shortcuts"));
}

TEST_F(ShortcutsCardTest, KeycapsNameTheKeysThisProgramBinds) {
    card.apply(true, AppTheme::fallback());
    struct Case {
        const char* label;
        QStringList keys;
    };
    const Case cases[] = {
        {"Share availability", {"Shift", "Ctrl", "A"}},
        {"Previous range", {"K", "P"}},
        {"Edit event", {"\u21a9"}},
        {"Search", {"/"}},
        {"All shortcuts", {}},  // collapsed-only label: not shown while expanded
        {"Fewer shortcuts", {"?"}},
    };
    // A label that is not visible yields an empty list, which is how the "All shortcuts" case
    // passes. Streaming the label names the failing case.
    for (const Case& c : cases) EXPECT_EQ(card.keycapsOf(QString::fromUtf8(c.label)), c.keys) << c.label;
    // Re-applying reuses the keycaps: the toggle keeps exactly one.
    card.apply(false, AppTheme::fallback());
    EXPECT_EQ(card.keycapsOf(QStringLiteral("All shortcuts")), QStringList{"?"});
    EXPECT_EQ(KeyboardShortcutCatalog::keyPieces(QStringLiteral("  ")), QStringList{});
}

TEST_F(ShortcutsCardTest, TheHeightComesFromTheFontsAndGrowsWithTheTextScale) {
    const AppTheme standard = themeAt(AppTextScale::standard);
    const int header = lineOf(standard.typography.font(11, QFont::Medium));
    // A row is as tall as the larger of its label line and its keycap, which is a text line plus
    // 4, and then 4 more. With lines of 17 and 16 that is max(17, 20) + 4 = 24.
    const int row = std::max(lineOf(standard.typography.font(13, QFont::Normal)),
                             lineOf(standard.typography.font(12, QFont::Medium)) + 4) +
                    4;
    card.apply(false, standard);
    // One title, a gap of 4, then five rows: four shortcuts and the toggle. With a title line of
    // 14 and rows of 24 this gives 14 + 4 + 120 = 138.
    EXPECT_EQ(card.preferredHeight(), header + 4 + 5 * row);
    card.apply(true, standard);
    // Four title lines (the card's own and three sections) and 16 rows: the four from the
    // collapsed card, 11 more and the toggle. Adding a shortcut to the catalog changes the 16 here
    // and the 11 in the accessibility test.
    EXPECT_EQ(card.preferredHeight(), 4 * header + 48 + 16 * row);
    const int expanded = card.preferredHeight();
    card.apply(true, themeAt(AppTextScale::huge));
    EXPECT_GT(card.preferredHeight(), expanded);
}

TEST_F(ShortcutsCardTest, ReadersHearEachRowAsOneTextAndTheTitlesAsHeadings) {
    card.apply(true, AppTheme::fallback());
    QStringList rows, headings;
    // `moreViews` holds what expanding adds, so the first row found is "Today" and not "Focus
    // time".
    for (QWidget* view : card.moreViews()) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(view);
        ASSERT_NE(accessible, nullptr);
        if (accessible->role() == QAccessible::Heading) headings << accessible->text(QAccessible::Name);
        if (accessible->role() == QAccessible::StaticText) rows << accessible->text(QAccessible::Name);
    }
    EXPECT_EQ(headings, (QStringList{"Navigation", "Views", "Actions"}));
    EXPECT_EQ(rows.size(), 11);
    EXPECT_EQ(rows.front(), QStringLiteral("Today, T"));
    // The spoken name is the label followed by each key, joined with commas, so a shortcut with
    // two keys still reads as one text.
    EXPECT_EQ(rows.at(2), QStringLiteral("Previous range, K, P"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(card.header())->role(), QAccessible::StaticText);
}

TEST_F(ShortcutsCardTest, TheToggleAsksTheWindowAndIsReadAsAButtonWithItsKey) {
    card.apply(false, AppTheme::fallback());
    card.show();
    int posted = 0;
    const auto token =
        center.addObserver(AppCommandNames::showKeyboardShortcuts, [&](const Notification&) { ++posted; });
    EXPECT_EQ(card.toggleButton()->accessibleName(), QStringLiteral("All shortcuts, ?"));
    QTest::mouseClick(card.toggleButton(), Qt::LeftButton);
    EXPECT_EQ(posted, 1);
    EXPECT_FALSE(card.isExpanded());  // the card waits for the window's answer
    // The button covers its whole row, so a click anywhere on the row hits it.
    EXPECT_EQ(card.toggleButton()->geometry(), card.toggleRow()->geometry());
}

}  // namespace
}  // namespace orvu

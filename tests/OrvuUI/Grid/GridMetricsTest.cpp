/*
 * Checks the desktop and phone records of GridMetrics against each other and against a
 * default-constructed record. One table pairs a printable name with a pointer to member, so a
 * single loop reads the same measurement out of all three records and collects the names of those
 * that differ. Members outside the table, and a few exact values, are compared by hand after the
 * loop.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "OrvuUI/Grid/GridMetrics.h"

namespace orvu {
namespace {

struct Field {
    const char* name;
    double GridMetrics::*value;
};

// A double that has no entry here is not compared by the loop, so a measurement added to
// GridMetrics needs its own line for the test to notice a difference in it.
const Field kFields[] = {
    {"tileInset", &GridMetrics::tileInset},
    {"tileGap", &GridMetrics::tileGap},
    {"tileMinimumWidth", &GridMetrics::tileMinimumWidth},
    {"createGutter", &GridMetrics::createGutter},
    {"hourLineWidth", &GridMetrics::hourLineWidth},
    {"localGutterWidth", &GridMetrics::localGutterWidth},
    {"zoneGutterWidth", &GridMetrics::zoneGutterWidth},
    {"hourLabelTrailing", &GridMetrics::hourLabelTrailing},
    {"hourLabelOffset", &GridMetrics::hourLabelOffset},
    {"hourLabelHeight", &GridMetrics::hourLabelHeight},
    {"slotHighlightRadius", &GridMetrics::slotHighlightRadius},
    {"allDayPillHeight", &GridMetrics::allDayPillHeight},
    {"allDayPillSpacing", &GridMetrics::allDayPillSpacing},
    {"allDayCellPaddingV", &GridMetrics::allDayCellPaddingV},
    {"allDayCellPaddingH", &GridMetrics::allDayCellPaddingH},
    {"allDayOverflowHeight", &GridMetrics::allDayOverflowHeight},
    {"allDayMinHeight", &GridMetrics::allDayMinHeight},
    {"locationRowHeight", &GridMetrics::locationRowHeight},
    {"locationChipHeight", &GridMetrics::locationChipHeight},
    {"chipCircle", &GridMetrics::chipCircle},
    {"chipPaddingV", &GridMetrics::chipPaddingV},
    {"monthRowHeight", &GridMetrics::monthRowHeight},
    {"monthRowSpacing", &GridMetrics::monthRowSpacing},
    {"monthDayNumberHeight", &GridMetrics::monthDayNumberHeight},
    {"monthMoreHeight", &GridMetrics::monthMoreHeight},
    {"monthTimeColumn", &GridMetrics::monthTimeColumn},
};

TEST(GridMetrics, DesktopIsTheDefaultRecordAndPhoneDiffersInThreeFieldsOnly) {
    const GridMetrics defaults;
    const GridMetrics& desktop = GridMetrics::desktop();
    const GridMetrics& phone = GridMetrics::phone();
    std::set<std::string> differing;
    for (const Field& field : kFields) {
        EXPECT_EQ(desktop.*field.value, defaults.*field.value) << field.name;
        // Collecting names instead of failing at once lets the comparison below report the whole
        // set, and a set makes it independent of the table's order.
        if (phone.*field.value != desktop.*field.value) differing.insert(field.name);
    }
    EXPECT_EQ(differing, (std::set<std::string>{"tileMinimumWidth", "createGutter", "allDayPillSpacing"}));
    EXPECT_EQ(phone.visibleColumnLimit, desktop.visibleColumnLimit);
    EXPECT_EQ(phone.allDayVisibleLimit, desktop.allDayVisibleLimit);
    EXPECT_EQ(phone.tileMinimumWidth, 42);
    EXPECT_EQ(phone.createGutter, 0);
    EXPECT_EQ(phone.allDayPillSpacing, 4);
    EXPECT_EQ(desktop.hourLabelOffset, -7);
}

}  // namespace
}  // namespace orvu

// The guest row and the suggestion row, offscreen.

#include <gtest/gtest.h>

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

#include "orvu_Calendar/Inspector/Sections/People/InspectorGuestRow.h"
#include "orvu_Calendar/Inspector/Sections/People/InspectorSuggestionRow.h"

namespace orvu {
namespace {

// Builds guest rows and a suggestion row without an inspector around them and drives them by
// hover, highlight and click. The guest made here has declined, and a test chooses whether it is
// also the organizer. Each row is sized and shown before its state is read, since Qt reports a
// child as visible only when its parents are shown too. Removal reaches the caller through the
// callback given to the row.
InspectorGuest guest(std::optional<bool> organizer = std::nullopt) {
    return {EventAttendee(QStringLiteral("kim@x.com"), std::nullopt, QStringLiteral("Kim"),
                          QStringLiteral("declined"), organizer, std::nullopt, std::nullopt, std::nullopt),
            QStringLiteral("Kim")};
}

TEST(InspectorGuestRow, HoverSwapsTheGlyphForRemoveOnlyWhenTheRowMayBeRemoved) {
    int removed = 0;
    InspectorGuestRow removable(
        guest(), [&] { ++removed; }, AppTheme::fallback(), nullptr);
    // An organizer with an empty callback stands for a row that may not be removed.
    InspectorGuestRow fixed(guest(true), {}, AppTheme::fallback(), nullptr);
    for (QWidget* row : {static_cast<QWidget*>(&removable), static_cast<QWidget*>(&fixed)}) {
        row->resize(260, 34);
        row->show();
    }
    auto* remove = removable.findChild<QToolButton*>(QStringLiteral("inspectorGuestRemove"));
    ASSERT_TRUE(remove);
    EXPECT_FALSE(remove->isVisible());
    EXPECT_EQ(remove->accessibleName(), QStringLiteral("Remove kim@x.com"))
        << "the address, not the shown name";
    // The hover state is set directly, which avoids moving a real pointer offscreen.
    removable.setHovered(true);
    EXPECT_TRUE(remove->isVisible());
    EXPECT_FALSE(removable.findChild<QLabel*>(QStringLiteral("inspectorGuestGlyph"))->isVisible());
    remove->click();
    EXPECT_EQ(removed, 1);

    fixed.setHovered(true);
    // The button does not exist at all in a fixed row, rather than being hidden, and the glyph
    // stays in place under hover.
    EXPECT_FALSE(fixed.findChild<QToolButton*>(QStringLiteral("inspectorGuestRemove")));
    EXPECT_TRUE(fixed.findChild<QLabel*>(QStringLiteral("inspectorGuestGlyph"))->isVisible());
    // The guest's answer is "declined", yet the line names the role: being the organizer wins over
    // the answer.
    EXPECT_EQ(fixed.findChild<QLabel*>(QStringLiteral("inspectorGuestStatus"))->text(),
              QStringLiteral("Organizer"));
}

TEST(InspectorSuggestionRow, AClickAnywhereChoosesTheRowAndItNeverTakesTheFocus) {
    InspectorSuggestionRow row(AppTheme::fallback());
    row.contentLayout()->addWidget(new QLabel(QStringLiteral("Fjord")));
    row.resize(300, 28);
    row.show();
    QSignalSpy clicked(&row, &InspectorSuggestionRow::clicked);
    // The label sits at the other end, so the click lands on the row itself.
    QTest::mouseClick(&row, Qt::LeftButton, {}, QPoint(290, 14));  // the empty end of the row
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(row.focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(row.showsHighlight());
    row.setHighlighted(true);
    EXPECT_TRUE(row.showsHighlight());
}

}  // namespace
}  // namespace orvu

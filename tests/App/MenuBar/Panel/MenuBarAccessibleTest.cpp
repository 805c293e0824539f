// The tray panel as assistive technology meets it, over an open popup panel:
// what a screen reader can press and what it reads.

#include <gtest/gtest.h>

#include <QtGui/QAccessible>
#include <QtWidgets/QApplication>

#include "MenuBarPanelSupport.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarJoinPill.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarProgressBar.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarRowItem.h"

namespace orvu {
namespace {

// Presses a widget the way a screen reader does, through its accessible action and without a mouse
// event. The role and the offered action are checked first, so a widget that reacts to clicks
// alone fails here.
void press(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button) << widget->metaObject()->className();
    QAccessibleActionInterface* actions = accessible->actionInterface();
    ASSERT_NE(actions, nullptr) << widget->metaObject()->className() << " has no press";
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
}

TEST(MenuBarAccessible, AnEventRowAndItsJoinPillPressLikeAClickAndTheHeaderReadsAsText) {
    // Declared before the panel because the handlers write to it: locals are destroyed in reverse
    // order, so it outlives them.
    QStringList ran;
    MenuBarPanelWindow panel(MenuBarPanelWindow::Kind::popup);
    auto* header = new MenuBarHeaderView(QStringLiteral("Today"));
    panel.addRow(header);
    MenuBarEventRowView::Join join{QColor(11, 99, 214), QStringLiteral("Join"),
                                   QStringLiteral("Join Meet call"),
                                   [&] { ran.append(QStringLiteral("join")); }};
    auto* row = new MenuBarEventRowView(QStringLiteral("10:30"), false, QStringLiteral("Standup"),
                                        std::nullopt, 48, join, QStringLiteral("10:30, Standup"));
    new MenuBarRowItem(
        row, [&] { ran.append(QStringLiteral("row")); }, row);
    panel.addRow(row);

    QAccessibleInterface* headerText = QAccessible::queryAccessibleInterface(header);
    ASSERT_NE(headerText, nullptr);
    EXPECT_EQ(headerText->role(), QAccessible::StaticText);
    EXPECT_EQ(headerText->text(QAccessible::Name), QStringLiteral("Today"));

    // The pill sits inside the row, so both are tried: pressing one must not run the other's
    // handler as well.
    for (const char* pressed : {"join", "row"}) {
        SCOPED_TRACE(pressed);
        ran.clear();
        // Opened anew in each round, because the press before has closed the panel.
        panel.popup(QRect(100, 0, 22, 22));
        QApplication::processEvents();
        ASSERT_TRUE(panel.isVisible());
        ASSERT_NE(row->joinPill(), nullptr);
        // Compared as std::string, since two char pointers would compare addresses. The cast gives
        // both branches the common type QWidget*.
        press(pressed == std::string("join") ? static_cast<QWidget*>(row->joinPill()) : row);
        // The panel closes first; the handler runs on a later turn, and only the one pressed.
        EXPECT_FALSE(panel.isVisible());
        // Gives the posted handler its turn. One entry in the list shows that it ran once and
        // alone.
        QApplication::processEvents();
        EXPECT_EQ(ran, QStringList{QString::fromLatin1(pressed)});
    }
}

TEST(MenuBarAccessible, TheFocusProgressIsAProgressIndicatorOfTheTruncatedPercentage) {
    MenuBarProgressBar bar(QColor(255, 59, 48));
    // Tells truncation from rounding: 99.9 percent has to read 99, so that 100 is not announced
    // before the end.
    bar.setProgress(0.999);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&bar);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::ProgressBar);
    QAccessibleValueInterface* value = accessible->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 99);
    EXPECT_EQ(value->minimumValue().toInt(), 0);
    EXPECT_EQ(value->maximumValue().toInt(), 100);
    EXPECT_EQ(accessible->text(QAccessible::Value), QStringLiteral("99%"));
}

}  // namespace
}  // namespace orvu

// The right sidebar's focus-timer slot: given the timer's service it shows
// the timer panel, in the sidebar's theme; without one it stays empty.

#include <QtCore/QCoreApplication>

#include "OrvuCore/Preferences/RightSidebarLayout.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroTimerLayout.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroWidgetView.h"
#include "orvu_Calendar/Sidebars/Widgets/RightSidebarWidgetStackView.h"
#include "orvu_Calendar/Sidebars/Widgets/WidgetPlaceholderView.h"
#include "tests/App/Sidebars/Pomodoro/PomodoroPanelFixture.h"

namespace orvu::test {
namespace {

using Entry = RightSidebarLayout::Entry;

class PomodoroWidgetSlotTest : public PomodoroPanelTest {
protected:
    // Builds a shown stack; the two cases differ only in deps.pomodoro. The stored layout is
    // written first so that it is there when the view is built, and deps must be complete before
    // it is moved into the view.
    std::unique_ptr<RightSidebarWidgetStackView> stack(bool withService) {
        m_defaults->set(QString::fromLatin1(RightSidebarLayout::storageKey),
                        RightSidebarLayout({Entry(RightSidebarWidget::agenda, true, 1),
                                            Entry(RightSidebarWidget::pomodoro, true, 1),
                                            Entry(RightSidebarWidget::tasks, false, 1)})
                            .rawValue());
        RightSidebarWidgetStackView::Dependencies deps;
        deps.defaults = m_defaults;
        deps.reduceMotion = &m_reduceMotion;
        deps.makeWidget = &WidgetPlaceholderView::make;
        if (withService) deps.pomodoro = environment();
        auto view = std::make_unique<RightSidebarWidgetStackView>(std::move(deps));
        view->resize(300, 700);
        RightSidebarEnvironment sidebar;
        sidebar.theme = panelTheme(ColorScheme::dark);
        view->setEnvironment(sidebar);
        view->show();
        QCoreApplication::processEvents();
        return view;
    }
};

TEST_F(PomodoroWidgetSlotTest, TheTimersSlotShowsThePanelOnceTheStackHasTheService) {
    auto without = stack(false);
    ASSERT_NE(without->slotFor(RightSidebarWidget::pomodoro), nullptr);
    // The slot is there but holds nothing, not even a placeholder, although makeWidget is set.
    EXPECT_EQ(without->slotFor(RightSidebarWidget::pomodoro)->content(), nullptr);

    auto with = stack(true);
    WidgetSlotView* slot = with->slotFor(RightSidebarWidget::pomodoro);
    ASSERT_NE(slot, nullptr);
    // qobject_cast gives null for a widget of another class, so a placeholder in the slot fails
    // the next check.
    auto* widget = qobject_cast<PomodoroWidgetView*>(slot->content());
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->isVisible());
    EXPECT_EQ(widget->geometry(), slot->rect()) << "the panel fills its slot";
    EXPECT_EQ(widget->theme(), panelTheme(ColorScheme::dark)) << "in the sidebar's theme";

    // Started after the panel is shown, so the model has to pick up the change from the service
    // instead of reading it while being built.
    m_service->start();
    QCoreApplication::processEvents();
    EXPECT_TRUE(widget->timerView()->timerLayout()->model().clock.isRunning()) << "it follows the service";
    // The dark theme must reach the timer's model as well, not only the widget around it.
    EXPECT_EQ(widget->timerView()->timerLayout()->model().secondaryColor,
              panelTheme(ColorScheme::dark).palette.textSecondary);
}

}  // namespace
}  // namespace orvu::test

/*
 * Checks what closing the main window does, depending on whether the tray icon is shown. The
 * preference "showMenuBarExtra" goes into in-memory defaults, a StatusItemPolicy reads them, and a
 * WindowCloseInterceptor on the window uses the policy to refuse the close and hide the window, or
 * to let it close and run the quit callback. The fixture counts those callbacks in quits, so a
 * test sees both halves: the result of close() and the number of quits asked for.
 */
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Runtime/StatusItemPolicy.h"
#include "orvu_Calendar/MainWindow/WindowCloseInterceptor.h"

namespace orvu {
namespace {

class WindowCloseInterceptorTest : public ::testing::Test {
protected:
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    // Declared after defaults because members are built in declaration order and the policy is
    // constructed from *defaults.
    StatusItemPolicy policy{*defaults,
                            {[] {
                                 StatusItemState state;
                                 state.hasAccounts = true;
                                 return state;
                             },
                             {},
                             {}}};
    int quits = 0;

    // The label and the interceptor are children of the window, so they are deleted with it. The
    // quit callback captures the fixture, which outlives a window held in a test body.
    std::unique_ptr<QWidget> shownWindow() {
        auto window = std::make_unique<QWidget>();
        new QLabel(QStringLiteral("content"), window.get());
        new WindowCloseInterceptor(window.get(), policy, [this] { ++quits; });
        window->show();
        return window;
    }
};

TEST_F(WindowCloseInterceptorTest, ClosingHidesTheWindowWhileTheTrayIconIsShown) {
    defaults->set(QStringLiteral("showMenuBarExtra"), true);
    ASSERT_TRUE(policy.configuration().isInserted);
    auto window = shownWindow();
    QLabel* content = window->findChild<QLabel*>();

    // QWidget::close() returns false when the close event was refused; the window is hidden all
    // the same.
    EXPECT_FALSE(window->close());
    // Lets queued work run before the checks, so that a quit posted for later would be counted
    // too.
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(quits, 0);

    // The same window comes back with its content.
    window->show();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->findChild<QLabel*>(), content);
}

TEST_F(WindowCloseInterceptorTest, ClosingQuitsWithoutTheTrayIcon) {
    defaults->set(QStringLiteral("showMenuBarExtra"), false);
    ASSERT_FALSE(policy.configuration().isInserted);
    auto window = shownWindow();

    EXPECT_TRUE(window->close());
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(quits, 1);
}

// One interceptor meets both answers: the first close hides the window with quits at 0, and after
// the preference changes the second brings quits to 1. An answer remembered from construction
// would fail here.
TEST_F(WindowCloseInterceptorTest, TheTrayIsAskedAtEachClose) {
    defaults->set(QStringLiteral("showMenuBarExtra"), true);
    auto window = shownWindow();
    window->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(quits, 0);

    // The user took the item out of the tray meanwhile.
    defaults->set(QStringLiteral("showMenuBarExtra"), false);
    window->show();
    window->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(quits, 1);
}

TEST_F(WindowCloseInterceptorTest, ClosesOfAQuittingApplicationAreLetThrough) {
    defaults->set(QStringLiteral("showMenuBarExtra"), true);
    auto window = shownWindow();
    // The quit request reaches the application before it closes the windows.
    QEvent quit(QEvent::Quit);
    QObject* interceptor = window->findChild<WindowCloseInterceptor*>();
    ASSERT_NE(interceptor, nullptr);
    // The filter returns false so that the quit request still reaches the application; it only
    // takes note of it. The close that follows is accepted although the tray icon is on, and quits
    // stays 0 because a quit is already under way.
    EXPECT_FALSE(interceptor->eventFilter(QCoreApplication::instance(), &quit));
    EXPECT_TRUE(window->close());
    EXPECT_EQ(quits, 0);

    // Once the request has been handled, closing hides again.
    QCoreApplication::processEvents();
    window->show();
    EXPECT_FALSE(window->close());
}

}  // namespace
}  // namespace orvu

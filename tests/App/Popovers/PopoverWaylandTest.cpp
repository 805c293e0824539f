// A popover in a Wayland session: run by the Popovers.UnderWeston check
// (PopoverWayland.sh), which starts a headless Weston for it. On any other
// platform the test is skipped: the offscreen and X11 runs have PopoverHost's
// own tests.

#include <gtest/gtest.h>

#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/Popovers/PopoverRegistry.h"

namespace orvu {
namespace {

class PopoverWayland : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QStringLiteral("wayland"))
            GTEST_SKIP() << "needs a Wayland compositor (ctest -R Popovers.UnderWeston); platform is "
                         << QGuiApplication::platformName().toStdString();
        window.resize(900, 600);
        anchor = new QPushButton(QStringLiteral("Lunch"), &window);
        anchor->setGeometry(400, 260, 100, 30);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // A popover holding a text field, for the anchor button, as the event
    // card opens one for a row of the window.
    void open() {
        host = new PopoverHost(&registry, &window);
        field = new QLineEdit;
        field->setMinimumWidth(200);
        host->setContent(field);
        QObject::connect(host, &PopoverHost::closed,
                         [this](PopoverCloseReason reason) { reasons.push_back(reason); });
        host->showFor(QRect(anchor->mapToGlobal(QPoint(0, 0)), anchor->size()), PopoverEdge::leading);
    }

    void TearDown() override { delete host.data(); }

    QWidget window;
    QPushButton* anchor = nullptr;
    PopoverRegistry registry;
    QPointer<PopoverHost> host;
    QLineEdit* field = nullptr;
    std::vector<PopoverCloseReason> reasons;
};

TEST_F(PopoverWayland, TheFieldTakesTypedTextAndEscapeClosesAsTheUser) {
    open();
    ASSERT_TRUE(host->isVisible());
    EXPECT_EQ(host->windowHandle()->transientParent(), window.windowHandle());
    ASSERT_EQ(QApplication::focusWidget(), field);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Lunch at 1"));
    EXPECT_EQ(field->text(), QStringLiteral("Lunch at 1"));
    EXPECT_TRUE(reasons.empty());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(host->isVisible());
    EXPECT_EQ(reasons, std::vector{PopoverCloseReason::user});
    EXPECT_TRUE(registry.openPopovers().empty());
}

TEST_F(PopoverWayland, APressInTheWindowOutsideThePopoverClosesItAsTheUser) {
    open();
    ASSERT_TRUE(host->isVisible());
    QTest::mouseClick(host, Qt::LeftButton, {}, host->rect().center());
    EXPECT_TRUE(host->isVisible());
    EXPECT_TRUE(reasons.empty());

    // Into the window system's queue for the window, as the platform plugin
    // hands on the compositor's pointer events (not to the widget straight).
    const QPoint outside(20, 20);
    ASSERT_FALSE(host->geometry().contains(window.mapToGlobal(outside)));
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, outside);
    // Closed, and with the events that delivery ran, deleted as well.
    EXPECT_TRUE(host.isNull() || !host->isVisible());
    EXPECT_EQ(reasons, std::vector{PopoverCloseReason::user});
    EXPECT_TRUE(registry.openPopovers().empty());
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, outside);
}

}  // namespace
}  // namespace orvu

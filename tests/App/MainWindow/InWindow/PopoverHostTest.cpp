/*
 * Checks where a popover is placed, how it closes and what shape its window takes. The placement
 * tests are plain arithmetic on rectangles; the host tests open real popup windows through a
 * helper that records each close reason. The registry test then shows Escape being spent on open
 * popovers, newest first, before it turns into a command. Tests that depend on X11 or on a missing
 * compositing manager skip themselves elsewhere.
 */
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "orvu_Calendar/MainWindow/ShortcutKeyMonitor.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/Popovers/PopoverPlacement.h"
#include "orvu_Calendar/Popovers/PopoverRegistry.h"
#include "orvu_Calendar/Popovers/PresentationCloser.h"

#if QT_CONFIG(xcb) && __has_include(<xcb/xcb.h>)
// One macro guards both the xcb headers and the test that calls xcb, so a build without them still
// compiles the rest.
#define ORVU_TEST_ASKS_XCB 1
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace orvu {
namespace {

TEST(PopoverPlacement, GoesOnTheArrowsSideAndFlipsOrSlidesToStayOnScreen) {
    const QRect screen(0, 0, 1000, 800);
    const QSize body(300, 200);
    // The arrow adds to one dimension only: to the width for leading and trailing, to the height
    // for top and bottom.
    const int arrow = PopoverPlacement::kArrowLength;
    // The edge names the side of the popover that carries the arrow, so a leading arrow puts the
    // card to the right of its anchor. The tip offset is measured along that edge from the start
    // of the frame.
    struct Case {
        const char* name;
        QRect anchor;
        PopoverEdge preferred;
        PopoverEdge expectedEdge;
        QRect expectedFrame;
        int expectedTip;
    };
    // In the first case the anchor spans y 300 to 339 and its integer centre is 319. Half the body
    // height above that gives 219, and the tip lies at 319 - 219 = 100. For the top edge the
    // centre is x 449, so the frame starts at 449 - 150 = 299.
    const Case cases[] = {
        // Room on the preferred side: centred on the anchor there.
        {"leading, room after", QRect(100, 300, 100, 40), PopoverEdge::leading, PopoverEdge::leading,
         QRect(200, 219, 300 + arrow, 200), 100},
        {"top, room below", QRect(400, 100, 100, 40), PopoverEdge::top, PopoverEdge::top,
         QRect(299, 140, 300, 200 + arrow), 150},
        // No room: the other side.
        {"leading at the right edge flips", QRect(800, 300, 100, 40), PopoverEdge::leading,
         PopoverEdge::trailing, QRect(800 - 300 - arrow, 219, 300 + arrow, 200), 100},
        {"top at the bottom edge flips", QRect(400, 700, 100, 40), PopoverEdge::top, PopoverEdge::bottom,
         QRect(299, 700 - 200 - arrow, 300, 200 + arrow), 150},
        {"bottom at the top edge flips", QRect(400, 50, 100, 40), PopoverEdge::bottom, PopoverEdge::top,
         QRect(299, 90, 300, 200 + arrow), 150},
        {"trailing at the left edge flips", QRect(20, 300, 100, 40), PopoverEdge::trailing,
         PopoverEdge::leading, QRect(120, 219, 300 + arrow, 200), 100},
        // Along the edge it slides inside, the arrow still on the anchor
        // but never in the card's corner.
        {"slides right at the left edge", QRect(0, 100, 40, 20), PopoverEdge::top, PopoverEdge::top,
         QRect(0, 120, 300, 200 + arrow), 19},
        {"slides up at the bottom", QRect(100, 760, 60, 30), PopoverEdge::leading, PopoverEdge::leading,
         QRect(160, 600, 300 + arrow, 200), 174},
        {"tip stays off the corner", QRect(990, 0, 10, 10), PopoverEdge::top, PopoverEdge::top,
         QRect(700, 10, 300, 200 + arrow), 300 - PopoverPlacement::kArrowCornerInset},
    };
    // When the frame slides, the tip follows the anchor. In "slides up at the bottom" the anchor's
    // centre is y 774, the frame would start at 674 but is held at 800 - 200 = 600, and the tip
    // becomes 174. In the corner case the centre is x 994 and the frame starts at 700, so the tip
    // would be 294 and is pulled back to the corner inset.
    for (const Case& c : cases) {
        const PopoverPlacement placement = PopoverPlacement::place(c.anchor, body, c.preferred, screen);
        EXPECT_EQ(placement.arrowEdge, c.expectedEdge) << c.name;
        EXPECT_EQ(placement.frame, c.expectedFrame) << c.name;
        EXPECT_EQ(placement.arrowTipOffset, c.expectedTip) << c.name;
        EXPECT_TRUE(screen.contains(placement.frame)) << c.name;
    }
}

TEST(PopoverPlacement, TooTallForEitherSideKeepsThePreferredSideInsideTheScreen) {
    // There are 390 pixels above the anchor and 390 below it, too few for a body of 500. The frame
    // is pushed up until its bottom meets the screen's, which means it covers the anchor.
    const PopoverPlacement placement = PopoverPlacement::place(QRect(400, 390, 100, 20), QSize(300, 500),
                                                               PopoverEdge::top, QRect(0, 0, 1000, 800));
    EXPECT_EQ(placement.arrowEdge, PopoverEdge::top);
    EXPECT_EQ(placement.frame, QRect(299, 800 - 500 - PopoverPlacement::kArrowLength, 300,
                                     500 + PopoverPlacement::kArrowLength));
}

// A popover holding a text field, opened for an anchor on the test screen.
struct OpenPopover {
    // A QPointer turns null when the host is deleted, so both a test and the destructor can tell
    // that it has gone.
    QPointer<PopoverHost> host;
    QLineEdit* field = nullptr;
    std::vector<PopoverCloseReason> reasons;

    // The content goes in before showing, because the placement needs its size, and the signal is
    // connected before anything can close the host. The lambda captures this, so the object has to
    // stay where it was built. A null registry is allowed.
    explicit OpenPopover(PopoverRegistry* registry, QPoint anchorAt = QPoint(200, 200)) {
        host = new PopoverHost(registry);
        field = new QLineEdit;
        field->setMinimumWidth(200);
        host->setContent(field);
        QObject::connect(host, &PopoverHost::closed,
                         [this](PopoverCloseReason reason) { reasons.push_back(reason); });
        host->showFor(QRect(anchorAt, QSize(80, 30)), PopoverEdge::leading);
        field->setFocus();
    }
    // Deleting a null pointer does nothing, which covers a host that is already gone. The members
    // outlive this body, so a close reported during deletion can still be appended to reasons.
    ~OpenPopover() { delete host.data(); }
};

TEST(PopoverHost, TypedTextReachesTheFieldAndEscapeClosesAsTheUser) {
    PopoverRegistry registry;
    OpenPopover popover(&registry);
    ASSERT_TRUE(popover.host->isVisible());
    EXPECT_EQ(popover.host->windowType(), Qt::Popup);
    QTest::keyClicks(popover.field, QStringLiteral("Lunch"));
    EXPECT_EQ(popover.field->text(), QStringLiteral("Lunch"));

    // The key goes to the field, so the host has to react to a key press aimed at its content.
    // Closing does not delete the host within the call, which is why it can be questioned right
    // afterwards.
    QTest::keyClick(popover.field, Qt::Key_Escape);
    EXPECT_FALSE(popover.host->isVisible());
    EXPECT_EQ(popover.reasons, std::vector{PopoverCloseReason::user});
    EXPECT_TRUE(registry.openPopovers().empty());
}

TEST(PopoverHost, AClickOutsideClosesAsTheUserAndAClickInsideDoesNot) {
    PopoverRegistry registry;
    OpenPopover popover(&registry);
    QTest::mouseClick(popover.host, Qt::LeftButton, {}, popover.host->rect().center());
    EXPECT_TRUE(popover.host->isVisible());
    EXPECT_TRUE(popover.reasons.empty());

    QPoint pressedAt;
    QObject::connect(popover.host, &PopoverHost::pressedOutside,
                     [&pressedAt](QPoint global, quint64) { pressedAt = global; });
    // A Qt popup also receives mouse presses that land outside it, with coordinates beyond its own
    // rectangle. The negative point imitates such a press.
    QTest::mousePress(popover.host, Qt::LeftButton, {}, QPoint(-40, -40));
    EXPECT_FALSE(popover.host->isVisible());
    // The signal carries screen coordinates, so the local point is mapped before comparing.
    EXPECT_EQ(pressedAt, popover.host->mapToGlobal(QPoint(-40, -40)));
    EXPECT_EQ(popover.reasons, std::vector{PopoverCloseReason::user});
}

TEST(PopoverHost, TheProgramsCloseAndTheContentsCloserSayProgramOnce) {
    PopoverRegistry registry;
    {
        OpenPopover popover(&registry);
        // The first close fixes the reason; a second close with another reason must neither change
        // it nor add an entry.
        popover.host->closeAs(PopoverCloseReason::program);
        popover.host->closeAs(PopoverCloseReason::user);  // already closed: nothing
        EXPECT_EQ(popover.reasons, std::vector{PopoverCloseReason::program});
    }
    {
        OpenPopover popover(&registry);
        // The closer is a value that content may keep longer than the host lives, so calling it
        // after the host's deletion has to be harmless.
        const PresentationCloser closer = popover.host->closer();
        closer();
        EXPECT_FALSE(popover.host->isVisible());
        EXPECT_EQ(popover.reasons, std::vector{PopoverCloseReason::program});
        // The QPointer becomes null here, so the helper's destructor does not delete the host a
        // second time.
        delete popover.host.data();
        closer();  // the host is gone: nothing
    }
}

TEST(PopoverHost, FollowsTheTheme) {
    OpenPopover popover(nullptr);
    const AppTheme dark = AppTheme::resolve(AppThemeID::system, ColorScheme::dark, AppFontFamily::system,
                                            AppTextScale::standard);
    popover.host->setTheme(dark);
    // The field was given no palette of its own; it picks up the text colour from the host's
    // theme.
    EXPECT_EQ(popover.field->palette().color(QPalette::Text), dark.palette.textPrimary);
    const QImage image = popover.host->grab().toImage();
    // rgb() reports full opacity whatever the alpha, so this compares the colour alone.
    EXPECT_EQ(image.pixelColor(image.rect().center()).rgb(), dark.palette.surfaceElevated.rgb());
}

// Where the window system shows no see-through pixels the window is cut to
// the card and its arrow; where it does, the window keeps its whole rectangle.
TEST(PopoverHost, IsCutToItsCardOnlyWithoutTranslucency) {
    for (const bool translucent : {false, true}) {
        PopoverHost host;
        // The host lives on the stack here, so it must not delete itself when it closes.
        host.setDeleteOnClose(false);
        // Replacing the check lets both outcomes run on any window system. It is replaced before
        // showing, since the mask is expected right after showFor.
        host.setTranslucencyCheck([translucent] { return translucent; });
        auto* field = new QLineEdit;
        field->setMinimumWidth(200);
        host.setContent(field);
        host.showFor(QRect(QPoint(200, 200), QSize(80, 30)), PopoverEdge::leading);
        if (translucent) {
            EXPECT_TRUE(host.mask().isEmpty());
            continue;
        }
        ASSERT_EQ(host.placement().arrowEdge, PopoverEdge::leading);
        const QRegion mask = host.mask();
        EXPECT_EQ(mask, host.cardRegion());
        // With a leading arrow the card starts at x = arrow and the strip to its left holds only
        // the arrow. That makes (arrow, 0) the card's top left corner, (0, 0) an empty spot beside
        // the arrow and (2, tip) a point just behind the arrow's tip.
        const QRect frame = host.rect();
        const int arrow = PopoverPlacement::kArrowLength;
        const int tip = host.placement().arrowTipOffset;
        EXPECT_TRUE(mask.contains(frame.center()));
        EXPECT_FALSE(mask.contains(QPoint(arrow, 0))) << "the card's rounded corner";
        EXPECT_FALSE(mask.contains(frame.bottomRight())) << "the card's rounded corner";
        EXPECT_FALSE(mask.contains(QPoint(0, 0))) << "beside the arrow";
        EXPECT_TRUE(mask.contains(QPoint(2, tip))) << "the arrow";
        EXPECT_TRUE(mask.contains(QPoint(frame.right(), frame.center().y()))) << "the border's line";
        EXPECT_TRUE(mask.contains(QPoint(frame.center().x(), 0))) << "the border's line";

        // A later showing where translucency works takes the mask away.
        host.closeAs(PopoverCloseReason::program);
        // The same host is shown again with the opposite answer, so a mask left over from the
        // first showing would be noticed.
        host.setTranslucencyCheck([] { return true; });
        host.showFor(QRect(QPoint(200, 200), QSize(80, 30)), PopoverEdge::leading);
        EXPECT_TRUE(host.mask().isEmpty());
    }
}

// In X11 without a compositing manager (Xvfb), the popover's corners show the
// window behind it rather than black. ORVU_SCREENSHOT_DIR keeps the picture.
TEST(PopoverHost, UnderX11WithoutACompositorItsCornersShowTheWindowBehind) {
    if (QGuiApplication::platformName() != u"xcb") GTEST_SKIP() << "needs X11";
    if (PopoverHost::windowSystemShowsTranslucency()) GTEST_SKIP() << "a compositing manager runs";
    // A strong colour that is not black tells the window behind apart from corners painted black.
    const QColor behind(0xF4, 0xC4, 0x30);
    QWidget backdrop;
    backdrop.setAutoFillBackground(true);
    QPalette palette = backdrop.palette();
    palette.setColor(QPalette::Window, behind);
    backdrop.setPalette(palette);
    // The popover is anchored at (100, 150) and opens over this window, so the pixels around its
    // card have a known colour.
    backdrop.setGeometry(0, 0, 600, 400);
    backdrop.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&backdrop));

    OpenPopover popover(nullptr, QPoint(100, 150));
    // Grabbing before the popover is exposed could catch the screen without it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popover.host));
    QCoreApplication::processEvents();
    const QRect frame = popover.host->geometry();
    // Window 0 stands for the whole screen. Grabbing the popover itself would give its own pixels
    // and say nothing about what shows behind its corners.
    const QImage screen =
        popover.host->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).toImage();
    const QByteArray folder = qgetenv("ORVU_SCREENSHOT_DIR");
    // The picture is written only when the variable is set, and it is saved before the checks so
    // that a failing run leaves it behind.
    if (!folder.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(folder));
        screen.save(QString::fromLocal8Bit(folder) + QStringLiteral("/popover-x11-no-compositor.png"));
    }
    const int arrow = PopoverPlacement::kArrowLength;
    // The card begins after the arrow's strip, so its left corners lie at x = arrow; the last
    // point is the empty corner beside the arrow.
    const QPoint corners[] = {{arrow, 0},
                              {frame.width() - 1, 0},
                              {arrow, frame.height() - 1},
                              {frame.width() - 1, frame.height() - 1},
                              {0, 0}};
    for (const QPoint corner : corners)
        EXPECT_EQ(screen.pixelColor(corner).rgb(), behind.rgb()) << corner.x() << "," << corner.y();
    // Four pixels into the card at half its height is past the border but still before the
    // content, so the card's own surface shows there.
    EXPECT_EQ(screen.pixelColor(arrow + 4, frame.height() / 2).rgb(),
              popover.host->theme().palette.surfaceElevated.rgb())
        << "the card's padding";
}

#ifdef ORVU_TEST_ASKS_XCB
// A compositing manager announces itself by owning _NET_WM_CM_S<screen>: the
// check follows that selection, here owned by a window of the test's own.
TEST(PopoverHost, OnX11TranslucencyFollowsTheCompositingManagersSelection) {
    if (QGuiApplication::platformName() != u"xcb") GTEST_SKIP() << "needs X11";
    if (PopoverHost::windowSystemShowsTranslucency()) GTEST_SKIP() << "a compositing manager runs";
    // The connection belongs to Qt, so it is only borrowed here and never closed.
    xcb_connection_t* connection =
        qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const xcb_atom_t selection = PopoverHost::compositingManagerSelection();
    // Zero is the X11 value for no atom, and no selection could be owned under it.
    ASSERT_NE(selection, 0u);

    QWidget manager;
    // A selection owner has to be a real X11 window, so the widget is given a native one without
    // being shown.
    manager.setAttribute(Qt::WA_NativeWindow);
    const auto window = static_cast<xcb_window_t>(manager.winId());
    xcb_set_selection_owner(connection, window, selection, XCB_CURRENT_TIME);
    EXPECT_TRUE(PopoverHost::windowSystemShowsTranslucency());
    // Giving up the selection tests the way back and also leaves the display without a pretended
    // compositing manager for later tests.
    xcb_set_selection_owner(connection, XCB_NONE, selection, XCB_CURRENT_TIME);
    EXPECT_FALSE(PopoverHost::windowSystemShowsTranslucency());
}
#endif

TEST(ClosesPresentation, RunsTheCloserWhenThereIsOneAndElseTheSystemsDismiss) {
    int system = 0;
    int closer = 0;
    // The first function is the system's dismiss and the second the closer. The counters show that
    // exactly one of them runs.
    ClosesPresentation{[&system] { ++system; }, [&closer] { ++closer; }}();
    EXPECT_EQ(system, 0);
    EXPECT_EQ(closer, 1);
    ClosesPresentation{[&system] { ++system; }, {}}();
    EXPECT_EQ(system, 1);
    EXPECT_EQ(closer, 1);
    // Calling an empty std::function would throw, so both members have to be tested before use.
    ClosesPresentation{}();  // neither: nothing
}

TEST(PopoverRegistry, EscapeClosesTheNewestOpenPopoverFirstAndOnlyThenReachesTheCommand) {
    // The registry is declared before the popovers, so it is destroyed after them.
    PopoverRegistry registry;
    NotificationCenter center;
    int dismissOverlay = 0;
    auto token = center.addObserver(QStringLiteral("orvu.dismissOverlay"),
                                    [&dismissOverlay](const Notification&) { ++dismissOverlay; });
    ShortcutKeyMonitor monitor(center);
    monitor.setPopoverRegistry(&registry);
    // Installed on the application, the filter sees a key before the widget it is meant for.
    qApp->installEventFilter(&monitor);

    OpenPopover older(&registry, QPoint(100, 100));
    OpenPopover newer(&registry, QPoint(500, 400));
    EXPECT_EQ(registry.openPopovers(), (std::vector<PopoverHost*>{older.host, newer.host}));
    EXPECT_EQ(registry.topmost(), newer.host);

    // Escape is sent to the newer popover's field, so the test first makes sure the focus really
    // is there.
    ASSERT_EQ(QApplication::focusWidget(), newer.field);
    QTest::keyClick(newer.field, Qt::Key_Escape);
    EXPECT_EQ(newer.reasons, std::vector{PopoverCloseReason::user});
    EXPECT_TRUE(older.reasons.empty());
    EXPECT_EQ(registry.topmost(), older.host);

    // The return value says whether a popover was closed: true for the older one, false once none
    // is left.
    EXPECT_TRUE(registry.dismissTopmost());
    EXPECT_EQ(older.reasons, std::vector{PopoverCloseReason::user});
    EXPECT_FALSE(registry.dismissTopmost());
    // Each Escape or dismissal so far was used up by a popover, so the command must not have been
    // posted.
    EXPECT_EQ(dismissOverlay, 0);

    QWidget main;
    main.setObjectName(QStringLiteral("main"));
    main.setFocusPolicy(Qt::StrongFocus);
    main.show();
    // The popovers are closed, so an ordinary window has to become active and take the focus
    // before it receives the last Escape.
    QApplication::setActiveWindow(&main);
    main.setFocus();
    QTest::keyClick(&main, Qt::Key_Escape);
    EXPECT_EQ(dismissOverlay, 1);
    qApp->removeEventFilter(&monitor);
}

}  // namespace
}  // namespace orvu

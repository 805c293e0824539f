// The main window on the demo store at 1440 x 864, light and dark, at scales
// 1 and 2. The committed images come from
//   ORVU_SCREENSHOT_DIR=docs/screenshots build/ci/tests/orvu_app_tests
//   --gtest_filter='MainWindowScreenshots.*'
// (without the variable they go to a temporary folder and are only checked
// by probing pixels).
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

#include "App/MainWindow/DemoMainWindowSupport.h"
#include "OrvuCore/Event/Event.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuGoogleAPI/TokenProvider.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/AccountProvider.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/EventClipboard.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "Support/Coro.h"
#include "orvu_Calendar/App/AppDelegate.h"
#include "orvu_Calendar/Demo/CalendarDemoFixtures.h"
#include "orvu_Calendar/Demo/DemoMode.h"
#include "orvu_Calendar/ViewData/CalendarRenderData.h"
#include "orvu_Calendar/MainWindow/CalendarContentHost.h"
#include "orvu_Calendar/MainWindow/EventConfirmationDialogs.h"
#include "orvu_Calendar/MainWindow/MainWindow.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"
#include "orvu_Calendar/MainWindow/OverlayDialogs.h"
#include "orvu_Calendar/MainWindow/TodayColumnFlash.h"
#include "orvu_Calendar/MainWindow/MainWindowPopovers.h"
#include "orvu_Calendar/MainWindow/WeekView.h"
#include "orvu_Calendar/Grids/WeekTimedGridView.h"
#include "orvu_Calendar/Popovers/CalendarEventSource.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "Support/Screenshots.h"

namespace orvu {
namespace {

namespace demo = CalendarDemoFixtures;

using test::DemoWindow;

// The grids write clock times in the current zone; the demo day is a Warsaw day.
class MainWindowScreenshots : public ::testing::Test {
protected:
    // The zone and the fonts are process-wide, so both are set before any window exists; a window
    // rendered earlier could carry other clock texts or other glyphs.
    void SetUp() override {
        TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone());
        AppFontRegistry::shared().registerBundledFonts();
    }
    // Clears the zone override, so a test that runs later in the same process does not inherit it.
    void TearDown() override { TimeZone::setCurrentForTesting(std::nullopt); }
};

TEST_F(MainWindowScreenshots, DemoWeekWindowLightAndDark) {
    QTemporaryDir temporary;
    // The folder may lie inside the temporary directory, which is deleted when that object goes
    // out of scope, so the directory has to outlive every save in the test.
    const QString folder = test::screenshotFolder(temporary);
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        // Each scheme gets its own window, destroyed at the end of the round, so the dark pictures
        // cannot carry state left by the light ones.
        DemoWindow demoWindow(scheme);
        MainWindow& window = *demoWindow.window;
        for (const int scale : {1, 2}) {
            const QImage image = test::renderAtScale(window, scale);
            const QString name =
                QStringLiteral("mainwindow-week-%1@%2x.png")
                    .arg(scheme == ColorScheme::dark ? QStringLiteral("dark") : QStringLiteral("light"))
                    .arg(scale);
            const QString path = folder + QLatin1Char('/') + name;
            ASSERT_TRUE(image.save(path)) << path.toStdString();
            // The logical size stays fixed and only the pixel count grows: scale 2 must give 2880
            // x 1728.
            EXPECT_EQ(image.size(), QSize(1440, 864) * scale);
            // The window's canvas follows the scheme.
            const QColor corner = image.pixelColor(QPoint(2, image.height() - 3));
            // Comparing two truth values checks both directions at once: dark needs a lightness
            // from 0 to 127, light one from 128 to 255.
            EXPECT_EQ(corner.lightness() < 128, scheme == ColorScheme::dark) << name.toStdString();
        }
    }
}

// The in-window dialogs over the dimmed calendar: go to date, and
// availability above it when both are asked for.
TEST_F(MainWindowScreenshots, OverlayDialogsOverTheDemoWeek) {
    QTemporaryDir temporary;
    const QString folder = test::screenshotFolder(temporary);
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        DemoWindow demoWindow(scheme);
        MainWindow& window = *demoWindow.window;
        const QString suffix = scheme == ColorScheme::dark ? QStringLiteral("dark") : QStringLiteral("light");
        // The point is in window coordinates and is used unscaled, so it fits only the images
        // rendered at scale 1.
        const QPoint outsideTheCard(60, 840);
        // Sampled before the dialog is asked for; taken later, the pixel would already be dimmed
        // and the comparison below would mean nothing.
        const QColor before = test::renderAtScale(window, 1).pixelColor(outsideTheCard);
        window.model().setShowGoToDate(true);
        QApplication::processEvents();
        const QImage goToDate = test::renderAtScale(window, 1);
        ASSERT_NE(window.overlays(), nullptr);
        EXPECT_TRUE(window.overlays()->goToDateLayer()->isVisible());
        ASSERT_TRUE(
            goToDate.save(folder + QStringLiteral("/mainwindow-overlay-go-to-date-%1.png").arg(suffix)));
        // The backdrop dims the calendar outside the card.
        EXPECT_LT(goToDate.pixelColor(outsideTheCard).lightness(), before.lightness())
            << suffix.toStdString();
        // Go to date is still switched on here, so this picture shows the state with both dialogs
        // requested. It is saved without probing a pixel.
        window.model().setShowAvailabilitySheet(true);
        QApplication::processEvents();
        ASSERT_TRUE(test::renderAtScale(window, 1).save(
            folder + QStringLiteral("/mainwindow-overlay-availability-form-%1.png").arg(suffix)));
    }
}

// The card of a clicked meeting over the demo week, as the user sees it: the
// window with the popover window drawn where it stands on the screen.
TEST_F(MainWindowScreenshots, EventCardOverTheDemoWeek) {
    QTemporaryDir temporary;
    const QString folder = test::screenshotFolder(temporary);
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        DemoWindow demoWindow(scheme);
        MainWindow& window = *demoWindow.window;
        // Relies on the demo window opening in week mode, since the week view exists only while
        // that mode is shown.
        WeekTimedGridView& timed = *window.contentHost()->weekView()->timedGrid();
        // A meeting whose tile is on screen with room for the card beside it.
        const QRect screen = window.screen()->availableGeometry();
        const QWidget* viewport = timed.parentWidget();
        // The grid can be larger than the part in view, so tiles are tested against the viewport's
        // rectangle, with both put into screen coordinates first.
        const QRect shown(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
        std::optional<QPointF> tile;
        for (const GridElement& element : timed.scene().elements) {
            if (element.kind != GridElementKind::timedTile) continue;
            const auto event = CalendarEventSource(element.id).resolve(*demoWindow.context);
            // The frame is in the grid's own coordinates. Moving it to the screen shifts the
            // corner and leaves the size as it is.
            const QRect global(timed.mapToGlobal(element.frame.topLeft().toPoint()),
                               element.frame.size().toSize());
            // An event counts as a meeting when it has attendees. The margins keep room to the
            // right and below: with a right screen edge at 1919, the tile must end left of 1599.
            if (event && !event->attendees().isEmpty() && shown.contains(global) &&
                global.right() + 320 < screen.right() && global.bottom() + 200 < screen.bottom()) {
                // Kept in grid coordinates, because the click below is aimed at the grid and not
                // at the screen. The first match wins.
                tile = element.frame.center();
                break;
            }
        }
        ASSERT_TRUE(tile) << "no meeting tile with room for its card";
        test::clickEventAt(timed, *tile, *demoWindow.clock);
        PopoverHost* card = window.popovers()->eventCard();
        ASSERT_NE(card, nullptr);
        QApplication::processEvents();
        // The card is a window of its own, so its place is found through screen coordinates: a
        // card at (700, 300) over a window at (100, 50) gives (600, 250).
        const QPoint offset = card->mapToGlobal(QPoint(0, 0)) - window.mapToGlobal(QPoint(0, 0));
        const QString suffix = scheme == ColorScheme::dark ? QStringLiteral("dark") : QStringLiteral("light");
        for (const int scale : {1, 2}) {
            QImage image = test::renderAtScale(window, scale);
            // Read before the card is painted, as the image is overdrawn in place. Pixel positions
            // are multiplied by the scale, while the painter below works in unscaled window
            // coordinates.
            const QColor under = image.pixelColor((offset + card->rect().center()) * scale);
            {
                // The inner block ends the painter before the image is saved and probed.
                QPainter painter(&image);
                // Passing only DrawChildren leaves out the card's window background, and the empty
                // region means the whole widget is drawn.
                card->render(&painter, offset, QRegion(), QWidget::DrawChildren);
            }
            const QString path =
                folder + QStringLiteral("/mainwindow-event-popover-%1@%2x.png").arg(suffix).arg(scale);
            ASSERT_TRUE(image.save(path)) << path.toStdString();
            // The card's surface covers the grid and follows the scheme.
            const QColor surface = image.pixelColor((offset + QPoint(card->width() / 2, card->height() - 12)) * scale);
            EXPECT_NE(surface, under) << suffix.toStdString();
            EXPECT_EQ(surface.lightness() < 128, scheme == ColorScheme::dark) << suffix.toStdString();
        }
        // Closes the card while its window still exists, before the end of the round destroys
        // both.
        card->closeAs(PopoverCloseReason::program);
    }
}

// The seven confirmation questions the window asks about moves, time
// changes and deletes, each as the window shows it.
TEST_F(MainWindowScreenshots, SevenConfirmationDialogs) {
    QTemporaryDir temporary;
    const QString folder = test::screenshotFolder(temporary);
    DemoWindow demoWindow(ColorScheme::light);
    MainWindow& window = *demoWindow.window;
    const auto events = demoWindow.context->fetch<Event>();
    ASSERT_FALSE(events.empty());
    // One event serves all seven questions. Its own start and end stand in for the new times,
    // which is enough because no button is pressed and no change is carried out.
    const std::shared_ptr<Event> event = events.front();
    const Date start = event->startDate();
    const Date end = event->endDate();
    struct Case {
        const char* name;
        PendingOperation question;
    };
    // The short names end up in the file names, so they must stay unique or one picture would
    // overwrite another.
    const Case cases[] = {
        {"move-scope", PendingOp::MoveAskScope{event, start}},
        {"move-notify", PendingOp::MoveAskNotify{event, start, RecurrentScope::thisEvent}},
        {"time-notify", PendingOp::MoveInTimeAskNotify{event, start, end}},
        {"time-scope", PendingOp::MoveInTimeAskScope{event, start, end}},
        {"time-scoped-notify",
         PendingOp::MoveInTimeAskNotifyScoped{event, start, end, RecurrentScope::thisEvent}},
        {"delete-scope", PendingOp::DeleteAskScope{event}},
        {"delete-notify", PendingOp::DeleteAskNotify{event, RecurrentScope::thisEvent}},
    };
    ASSERT_NE(window.confirmationDialogs(), nullptr);
    QSet<QString> titles;
    for (const Case& c : cases) {
        // Setting the pending operation on the model is what brings up the dialog; the event loop
        // then runs once so it is shown before it is looked up.
        window.model().setPendingOp(c.question);
        QApplication::processEvents();
        QMessageBox* dialog = window.confirmationDialogs()->openDialog();
        ASSERT_NE(dialog, nullptr) << c.name;
        EXPECT_TRUE(dialog->isVisible()) << c.name;
        EXPECT_GE(window.confirmationDialogs()->openButtonTexts().size(), 2) << c.name;
        titles.insert(dialog->text());
        // Grabs the dialog itself, because a picture of the main window would not contain a
        // separate top-level window.
        const QImage image = dialog->grab().toImage();
        ASSERT_TRUE(
            image.save(folder + QStringLiteral("/mainwindow-dialog-%1.png").arg(QLatin1String(c.name))));
        // Withdraws the question without answering it, so the next case starts from no pending
        // operation.
        window.model().setPendingOp(PendingOp::None{});
        QApplication::processEvents();
    }
    // The set drops repeated texts. Different questions may share a wording, so three distinct
    // texts are enough, but a single text for all seven cases fails.
    EXPECT_GE(titles.size(), 3);
}

}  // namespace
}  // namespace orvu

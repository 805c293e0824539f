// Every small floating control, pill and field of the window on the one
// glass surface of the window's theme, light and dark: the date header's
// and day header's buttons, the status pills, the scope-reconnect banner, the focus drag hint
// and the search bar. With ORVU_SCREENSHOT_DIR set, a sheet of them per
// scheme lands in glass-surfaces/ there:
//   ORVU_SCREENSHOT_DIR=docs/screenshots build/ci/tests/orvu_app_tests
//   --gtest_filter='GlassSurfacesWindowTest.*'
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <functional>

#include "App/MainWindow/DemoMainWindowSupport.h"
#include "OrvuCore/Preferences/GrantedScopeStore.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/Focus/Planning/FocusPlanModel.h"
#include "orvu_Calendar/Grids/FocusDragHint.h"
#include "orvu_Calendar/MainWindow/CalendarStatusOverlay.h"
#include "orvu_Calendar/MainWindow/DateStepControls.h"
#include "orvu_Calendar/MainWindow/DayView.h"
#include "orvu_Calendar/MainWindow/GlassButton.h"
#include "orvu_Calendar/MainWindow/MainWindowDateHeader.h"
#include "orvu_Calendar/Shared/GlassSurface.h"
#include "orvu_Calendar/Shared/SyncBanners.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

namespace demo = CalendarDemoFixtures;

// One surface as the window draws it, and the glass it should stand on.
struct Surface {
    // Goes into the scoped trace, so a failed comparison says which surface it was.
    QString name;
    // Not owned: the widget belongs to the demo window or to the local host widget, and both live
    // until the end of the scheme's pass.
    QWidget* widget;
    // Takes the widget's full rectangle and returns the outline the glass is painted in. It
    // differs per surface because some outlines run on the widget's edge and others half a unit
    // inside it.
    std::function<QPainterPath(const QRectF& bounds)> shape;
    GlassSurface glass;
};

// A pill 100 wide and 28 high gets a path from 0.5 to 99.5 across and 0.5 to 27.5 down, so a line
// one unit wide centred on that path ends exactly at the widget's edge instead of being cut in
// half by it.
QPainterPath capsule(const QRectF& bounds) {
    return GlassSurface::capsule(bounds.adjusted(0.5, 0.5, -0.5, -0.5));
}

// Renders the widget alone at one pixel per unit, so that pixel positions match those of an
// expected image made with the same size.
QImage drawn(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory; the fill also leaves what the widget does not
    // paint, such as the corners outside a capsule, transparent as in the expected image.
    image.fill(Qt::transparent);
    // Passing DrawChildren by itself leaves out DrawWindowBackground, which would put an opaque
    // background behind the glass and spoil the comparison. A hidden widget is rendered too, so
    // the pills need not be on show.
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The largest difference of one channel between the two images over their
// top three rows, which hold the outline and the surface but no content.
int topBandDifference(const QImage& a, const QImage& b) {
    int worst = 0;
    // Both images must have the same width and at least three rows, since the loop checks neither.
    // An image without columns yields 0, which would count as a perfect match.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // Takes the worst channel, not a sum: pixels of (250, 250, 250, 200) and (251, 248,
            // 250, 200) differ by 2.
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return worst;
}

class GlassSurfacesWindowTest : public ::testing::Test {
protected:
    // The time zone override is process-wide, so it is set before the window is built and cleared
    // again in TearDown for the tests that follow.
    void SetUp() override { TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone()); }
    void TearDown() override { TimeZone::setCurrentForTesting(std::nullopt); }
};

// Paints the expected glass itself from a separately resolved theme and compares it with what the
// real widgets draw, so a control with its own background, tint or outline fails.
TEST_F(GlassSurfacesWindowTest, EveryFloatingControlPillAndFieldIsTheGlassOfTheWindowsTheme) {
    // Deletes its folder when it goes out of scope, so it is made outside the loop and outlasts
    // the sheets of both schemes.
    QTemporaryDir temporary;
    const QString folder = test::screenshotFolder(temporary, QStringLiteral("glass-surfaces"));
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const QString schemeName =
            scheme == ColorScheme::dark ? QStringLiteral("dark") : QStringLiteral("light");
        SCOPED_TRACE(schemeName.toStdString());
        // A fresh window per scheme, so the search opened and the day view chosen in the light
        // pass do not carry over into the dark one.
        test::DemoWindow shown(scheme);
        MainWindow& window = *shown.window;
        const AppTheme theme =
            AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, AppTextScale::standard);
        // The search has to be open before the search bar is looked up by name below; processing
        // the events lets the sidebar build and lay it out.
        window.model().updateRightSidebar([](RightSidebarState& state) { state.openSearch(); });
        QApplication::processEvents();

        // The two the demo window never shows, built as their hosts build them.
        QWidget host(&window);
        auto store = std::make_shared<GrantedScopeStore>(shown.defaults, &shown.center);
        // Owned by the host widget, which is declared after the demo window and so is destroyed
        // before it. The callback reports completion at once, so no sign-in takes place.
        auto* reconnect = new ScopeReconnectBanner(
            {QStringLiteral("ada@example.com")}, QStringLiteral("calendar tasks"), true, store,
            [](std::function<void()> finished) { finished(); }, &host);
        reconnect->setTheme(theme);
        // The host has no layout to size its children, so the banner, and the hint below, take
        // their size hints here.
        reconnect->resize(reconnect->sizeHint());
        FocusPlanModel plan({shown.clock, demo::demoCalendar()});
        auto* hint = new FocusDragHint(&plan, theme, &host);
        hint->resize(hint->sizeHint());

        CalendarStatusOverlay* overlay = window.statusOverlay();
        ASSERT_NE(overlay, nullptr);
        ASSERT_NE(window.dateHeader(), nullptr);
        auto* searchBar = window.findChild<QWidget*>(QStringLiteral("searchBar"));
        ASSERT_NE(searchBar, nullptr) << "the right sidebar shows its search";
        // The tints are written out as numbers here, so a pill that changes its colour no longer
        // matches.
        const QColor red(255, 59, 48), orange(255, 149, 0);
        // The header's buttons stroke their outline on their own edge; the
        // others keep the whole line inside by half a point.
        const auto circle = [](const QRectF& bounds) { return GlassSurface::circle(bounds); };
        const auto edgeCapsule = [](const QRectF& bounds) { return GlassSurface::capsule(bounds); };
        const std::vector<Surface> surfaces = {
            {QStringLiteral("previous"), window.dateHeader()->previousButton(), circle,
             GlassSurface::regular()},
            {QStringLiteral("today"), window.dateHeader()->todayButton(), edgeCapsule,
             GlassSurface::regular()},
            {QStringLiteral("next"), window.dateHeader()->nextButton(), circle, GlassSurface::regular()},
            {QStringLiteral("sync failed"), overlay->syncFailedPill(), capsule, GlassSurface::tinted(red)},
            {QStringLiteral("offline"), overlay->offlinePill(), capsule, GlassSurface::tinted(red)},
            {QStringLiteral("action error"), overlay->actionErrorPill(), capsule,
             GlassSurface::tinted(orange)},
            {QStringLiteral("loading history"), overlay->loadingHistoryPill(), capsule,
             GlassSurface::regular()},
            {QStringLiteral("reconnect"), reconnect, capsule,
             GlassSurface::tinted(QColor::fromRgbF(1.0f, 0.22f, 0.24f))},
            {QStringLiteral("drag hint"), hint, capsule, GlassSurface::regular()},
            {QStringLiteral("search bar"), searchBar,
             [](const QRectF& bounds) {
                 // The search bar is the one surface with fixed corners, of radius 8, on a path
                 // half a unit inside its edge.
                 return GlassSurface::roundedRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5), 8);
             },
             GlassSurface::regular()},
        };
        // The texts may follow the list because it holds pointers; they must come before the
        // comparison, which sizes each pill to the hint its text gives.
        overlay->syncFailedPill()->setText(QStringLiteral("Sync failed"));
        overlay->offlinePill()->setText(QStringLiteral("Offline"));
        overlay->actionErrorPill()->setText(QStringLiteral("The event could not be moved."));
        overlay->loadingHistoryPill()->setText(QStringLiteral("Loading history..."));
        // An ASSERT in this lambda returns from the lambda alone, so after one bad surface the
        // loop still goes on to the next.
        const auto expectGlass = [&](const Surface& surface) {
            SCOPED_TRACE(surface.name.toStdString());
            QWidget& widget = *surface.widget;
            // The search bar keeps the size the sidebar gave it; the others are brought to their
            // hints, as the text set above may have changed them.
            if (widget.size() != widget.sizeHint() && &widget != searchBar) widget.resize(widget.sizeHint());
            // An empty widget would have no pixels to compare and would pass without having been
            // tested.
            ASSERT_FALSE(widget.size().isEmpty());
            QImage expected(widget.size(), QImage::Format_ARGB32_Premultiplied);
            expected.fill(Qt::transparent);
            {
                // The inner scope ends the painter before the image is read.
                QPainter painter(&expected);
                paintGlassSurface(painter, surface.shape(QRectF(widget.rect())), surface.glass,
                                  theme.palette);
            }
            // Allows a difference of 2 out of 255 per channel, enough for rounding but not for
            // another tint or scheme.
            EXPECT_LE(topBandDifference(drawn(widget), expected), 2)
                << "drawn on the " << schemeName.toStdString() << " glass";
        };
        for (const Surface& surface : surfaces) expectGlass(surface);

        // The sheet for a person to look at: each surface on the window's canvas.
        for (const int scale : {1, 2}) {
            // Leaves 12 units around and between the surfaces: two of 100 by 28 and 180 by 32 need
            // a sheet 204 wide and 12 + 40 + 44 = 96 high.
            int width = 0;
            int height = 12;
            for (const Surface& surface : surfaces) {
                width = std::max(width, surface.widget->width() + 24);
                height += surface.widget->height() + 12;
            }
            QImage sheet(QSize(width, height) * scale, QImage::Format_ARGB32_Premultiplied);
            // With the ratio set, the painter below works in the same units at both scales: the
            // 204 by 96 sheet has 408 by 192 pixels at scale 2.
            sheet.setDevicePixelRatio(scale);
            sheet.fill(theme.palette.canvas);
            {
                QPainter painter(&sheet);
                int y = 12;
                for (const Surface& surface : surfaces) {
                    // Here the canvas lies underneath, so translucent glass looks as it does in
                    // the window. The step in y has to match the height summed above, or the last
                    // surfaces fall off the sheet.
                    surface.widget->render(&painter, QPoint(12, y), QRegion(), QWidget::DrawChildren);
                    y += surface.widget->height() + 12;
                }
            }
            const QString path =
                QStringLiteral("%1/glass-surfaces-%2@%3x.png").arg(folder, schemeName).arg(scale);
            ASSERT_TRUE(sheet.save(path)) << path.toStdString();
        }

        // The day view's large header steps through the same buttons.
        window.model().setViewMode(CalendarViewMode::day);
        QApplication::processEvents();
        auto* day = window.findChild<DayView*>();
        ASSERT_NE(day, nullptr);
        ASSERT_NE(day->dateControls(), nullptr);
        // The day view has its own set of controls, separate from the date header's, so they go
        // through the same comparison again.
        expectGlass({QStringLiteral("day previous"), day->dateControls()->previousButton(), circle,
                     GlassSurface::regular()});
        expectGlass({QStringLiteral("day today"), day->dateControls()->todayButton(), edgeCapsule,
                     GlassSurface::regular()});
        expectGlass(
            {QStringLiteral("day next"), day->dateControls()->nextButton(), circle, GlassSurface::regular()});
    }
}

}  // namespace
}  // namespace orvu

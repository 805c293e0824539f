// The large debug store's launch page with its counts, as a developer meets
// it before opening the calendar. The committed images come from
// scripts/screenshots 'LargeDatasetDebugLaunchScreenshots.*'
// (docs/screenshots/launch/).
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QPushButton>

#include "OrvuDateIcon/DateIconRenderer.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/MainWindow/LargeDatasetDebugLaunchView.h"
#include "orvu_Calendar/MenuBar/DateIcon.h"

namespace orvu {
namespace {

// Builds the page from literal values alone: a date icon drawn under a manual clock becomes a
// plain image, the page takes that image with a profile name and counts, and its rows and default
// button are checked before the pictures are saved. Fonts are registered first, so the page's text
// is laid out with them.
TEST(LargeDatasetDebugLaunchScreenshots, ThePageWithItsCounts) {
    AppFontRegistry::shared().registerBundledFonts();
    QTemporaryDir temporary;
    const QString folder = test::screenshotFolder(temporary, QStringLiteral("launch"));
    DateIconRenderer renderer;
    DateIcon::Environment iconEnvironment;
    // The test never advances this clock, so the icon's day does not follow the machine's date.
    iconEnvironment.clock = std::make_shared<ManualClock>();
    // A borrowed pointer: the renderer is declared before the icon and so outlives it.
    iconEnvironment.renderer = &renderer;
    iconEnvironment.isDark = [] { return false; };
    iconEnvironment.announce = [](const AppIconChoice&) {};
    iconEnvironment.updateIconFile = [] {};
    iconEnvironment.setIcon = [](const QIcon&) {};
    const DateIcon icon(std::move(iconEnvironment));

    LargeDatasetDebugLaunchView::Environment environment;
    environment.profile = QStringLiteral("stress-50k");
    environment.icon = icon.plainIconImage();
    LargeDatasetDebugLaunchView view(std::move(environment));
    view.setCounts({12, 50000, 18250, 9600});
    view.resize(720, 520);
    // Four counts go in but six rows are expected, so rows and counts do not pair one to one.
    EXPECT_EQ(view.rows().size(), 6);
    EXPECT_TRUE(view.openButton()->isDefault());
    EXPECT_EQ(test::saveAtScales(view, folder, QStringLiteral("large-dataset-debug-light")), QString());
}

}  // namespace
}  // namespace orvu

// The block sheet for an occurrence of a series (all three rows), light and
// dark, at scales 1 and 2. The committed images come from
//   ORVU_SCREENSHOT_DIR=docs/screenshots build/ci/tests/orvu_app_tests
//   --gtest_filter='BlockEventSheetScreenshots.*'
// (without the variable they go to a temporary folder and are only checked
// by probing pixels).
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include "OrvuCore/Event/Event.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "orvu_Calendar/MainWindow/BlockEventSheet.h"

namespace orvu {
namespace {

TEST(BlockEventSheetScreenshots, OccurrenceOfASeriesLightAndDark) {
    AppFontRegistry::shared().registerBundledFonts();
    Event::Init init;
    init.id = QStringLiteral("work__standup_20270401");
    init.googleEventID = QStringLiteral("standup_20270401");
    init.calendarID = QStringLiteral("work");
    init.title = QStringLiteral("Standup");
    init.recurringEventID = QStringLiteral("standup");
    const Event occurrence(init);

    QTemporaryDir temporary;
    const QByteArray target = qgetenv("ORVU_SCREENSHOT_DIR");
    const QString folder = target.isEmpty() ? temporary.path() : QString::fromLocal8Bit(target);
    QDir().mkpath(folder);

    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const AppTheme theme =
            AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, AppTextScale::standard);
        BlockEventSheet sheet(occurrence, QStringLiteral("Team"), QStringLiteral("Work"), theme, {}, {});
        sheet.show();
        sheet.adjustSize();
        for (const int scale : {1, 2}) {
            QImage image(sheet.size() * scale, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(scale);
            image.fill(Qt::transparent);
            sheet.render(&image);
            const QString path = folder + QStringLiteral("/block-sheet-%1@%2x.png")
                                              .arg(scheme == ColorScheme::dark ? QStringLiteral("dark")
                                                                               : QStringLiteral("light"))
                                              .arg(scale);
            ASSERT_TRUE(image.save(path)) << path.toStdString();
            EXPECT_EQ(image.width(), BlockEventSheet::kWidth * scale);
            // The sheet's canvas follows the scheme.
            EXPECT_EQ(image.pixelColor(QPoint(3 * scale, 3 * scale)).rgb(), theme.palette.canvas.rgb());
        }
    }
}

}  // namespace
}  // namespace orvu

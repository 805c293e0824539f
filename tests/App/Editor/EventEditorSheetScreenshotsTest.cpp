// The editor sheet for a new event, focus time, out of office and a task,
// light and dark, at scales 1 and 2. The committed images come from
//   ORVU_SCREENSHOT_DIR=docs/screenshots build/ci/tests/orvu_app_tests
//   --gtest_filter='EditorSheetScreenshots.*'
// (without the variable they go to a temporary folder and are only checked
// by probing pixels).

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>

#include "EditorModelFixture.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "orvu_Calendar/Editor/EditorSheetLayout.h"
#include "orvu_Calendar/Editor/EventEditorSheet.h"

namespace orvu::test {
namespace {

class EditorSheetScreenshots : public EditorModelTest {};

TEST_F(EditorSheetScreenshots, NewItemsOfEachKindLightAndDark) {
    AppFontRegistry::shared().registerBundledFonts();
    QTemporaryDir temporary;
    const QByteArray target = qgetenv("ORVU_SCREENSHOT_DIR");
    const QString folder = target.isEmpty() ? temporary.path() : QString::fromLocal8Bit(target);
    QDir().mkpath(folder);

    struct Case {
        const char* name;
        EventEditorEventType type;
        const char* title;
    };
    const Case cases[] = {{"new-event", EventEditorEventType::event, "Design review"},
                          {"focus-time", EventEditorEventType::focusTime, ""},
                          {"out-of-office", EventEditorEventType::outOfOffice, ""},
                          {"task", EventEditorEventType::task, "Send the slides"}};
    for (const auto& c : cases) {
        for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
            EventEditorSheet::Options options;
            options.theme =
                AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, AppTextScale::standard);
            auto model =
                newModel(warsaw("2026-03-02T10:00:00"), warsaw("2026-03-02T11:00:00"), false, c.type);
            EventEditorSheet sheet(std::move(model), options);
            if (*c.title) sheet.model().setTitle(text(c.title));
            sheet.show();
            QApplication::processEvents();
            for (const int scale : {1, 2}) {
                QImage image(sheet.size() * scale, QImage::Format_ARGB32_Premultiplied);
                image.setDevicePixelRatio(scale);
                image.fill(Qt::transparent);
                sheet.render(&image);
                const QString path =
                    folder +
                    QStringLiteral("/editor-sheet-%1-%2@%3x.png")
                        .arg(text(c.name), scheme == ColorScheme::dark ? text("dark") : text("light"))
                        .arg(scale);
                ASSERT_TRUE(image.save(path)) << path.toStdString();
                EXPECT_EQ(image.width(), EditorSheetLayout::width(AppTextScale::standard) * scale);
                EXPECT_EQ(image.height(), EditorSheetLayout::kNewItemHeight * scale);
                // Below the head the canvas follows the scheme.
                EXPECT_EQ(image.pixelColor(QPoint(3 * scale, image.height() - 60 * scale)).rgb(),
                          options.theme.palette.canvas.rgb())
                    << c.name;
            }
        }
    }
}

}  // namespace
}  // namespace orvu::test

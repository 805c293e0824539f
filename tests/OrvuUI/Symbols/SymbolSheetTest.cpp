// Draws every bundled symbol with its name and alignment rectangle, as a sheet
// for a person to look at. The committed sheets come from
//   ORVU_SCREENSHOT_DIR=docs/screenshots build/ci/tests/orvu_ui_tests --gtest_filter='SymbolSheet.*'
// (without the variable they go to a temporary folder and are only checked).
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include "OrvuUI/Symbols/SymbolRenderer.h"
#include "OrvuUI/Symbols/SymbolTable.h"
#include "OrvuUI/Typography/AppFontRegistry.h"

namespace orvu {
namespace {

// The test itself checks that each symbol renders at both sizes and that each sheet is saved and
// loads again with the right pixel size. Whether the symbols look right is left to the person
// viewing the sheet.
TEST(SymbolSheet, EverySymbolOnOneSheet) {
    QTemporaryDir temporary;
    // An unset variable and an empty one both read as empty, so both lead to the temporary folder.
    // That folder is deleted when the test returns.
    const QByteArray target = qgetenv("ORVU_SCREENSHOT_DIR");
    const QString folder = target.isEmpty() ? temporary.path() : QString::fromLocal8Bit(target);
    QDir().mkpath(folder);
    // Must come before the font is created below, which asks for its family by name.
    AppFontRegistry::shared().registerBundledFonts();

    const QStringList names = SymbolTable::names();
    constexpr int kColumns = 4;
    const QSizeF cell(215, 44);
    // Rounds up so that a last, partly filled row gets its space: 9 names in 4 columns give (9 +
    // 3) / 4 = 3 rows.
    const int rows = static_cast<int>((names.size() + kColumns - 1) / kColumns);
    const QSize logical(static_cast<int>(cell.width() * kColumns), static_cast<int>(cell.height() * rows));
    const QColor ink(28, 28, 30), accent(136, 57, 239), frame(255, 59, 48, 140), label(60, 60, 67);

    for (const int scale : {1, 2}) {
        // The layout is in points, 215 * 4 = 860 wide, so the sheet has 860 pixels across at scale
        // 1 and 1720 at scale 2.
        QImage sheet(logical * scale, QImage::Format_ARGB32_Premultiplied);
        sheet.setDevicePixelRatio(scale);
        sheet.fill(Qt::white);
        {
            // The inner block ends the painter before the sheet is saved.
            QPainter painter(&sheet);
            painter.setRenderHint(QPainter::TextAntialiasing, true);
            QFont font(AppFontRegistry::kSystemFamilyName);
            font.setPointSizeF(8.5);
            painter.setFont(font);
            for (qsizetype i = 0; i < names.size(); ++i) {
                // Fills row by row: the symbol at index 6 goes to column 2 of row 1, with its
                // corner at (430, 44).
                const QPointF corner((i % kColumns) * cell.width(), (i / kColumns) * cell.height());
                const auto large = SymbolRenderer::render(names[i], 22, scale);
                const auto small = SymbolRenderer::render(names[i], 11, scale);
                ASSERT_TRUE(large && small) << names[i].toStdString();
                // Centres the symbol in its cell: 22 points in a height of 44 leave 11 above.
                const QPointF origin = corner + QPointF(8, (cell.height() - large->size.height()) / 2);
                // A pen of width 0 draws a line one pixel wide at either scale.
                painter.setPen(QPen(frame, 0));
                painter.drawRect(large->alignmentRect.translated(origin));
                SymbolRenderer::draw(painter, *large, origin, ink);
                SymbolRenderer::draw(painter, *small,
                                     corner + QPointF(38, (cell.height() - small->size.height()) / 2),
                                     accent);
                painter.setPen(label);
                painter.drawText(QRectF(corner + QPointF(56, 0), QSizeF(cell.width() - 58, cell.height())),
                                 Qt::AlignLeft | Qt::AlignVCenter, names[i]);
            }
        }
        const QString path = folder + QStringLiteral("/symbols@%1x.png").arg(scale);
        ASSERT_TRUE(sheet.save(path)) << path.toStdString();
        EXPECT_EQ(QImage(path).size(), logical * scale);
    }
}

}  // namespace
}  // namespace orvu

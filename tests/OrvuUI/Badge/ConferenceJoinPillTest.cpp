/*
 * Checks the size and the painting of the join pill: its size must be the measured text plus fixed
 * padding at every text scale, and its pixels, painted into an off-screen image, must show a
 * rounded fill with a white label.
 */
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include "OrvuUI/Badge/ConferenceJoinPill.h"
#include "OrvuUI/Typography/AppTextScale.h"

namespace orvu {
namespace {

TEST(ConferenceJoinPill, GrowsWithTheTextScaleKeepingItsPadding) {
    const QColor zoom = QColor::fromRgbF(0.043f, 0.388f, 0.839f);
    double previousWidth = 0;
    for (const AppTextScale scale : AppTextScales::allCases) {
        const ConferenceJoinPill pill(zoom, AppTypography{AppFontFamily::system, scale});
        const QSizeF text = pill.textSize();
        // The padding does not scale: a text of 40 by 16 gives a pill of 68 by 24.
        EXPECT_EQ(pill.size(), QSizeF(text.width() + 28, text.height() + 8)) << AppTextScales::rawValue(scale).toStdString();
        // Relies on allCases running from small to large. Equal widths are allowed between
        // neighbours; the strict growth is checked from standard to huge below.
        EXPECT_GE(pill.size().width(), previousWidth);
        previousWidth = pill.size().width();
    }
    const ConferenceJoinPill standard(zoom, AppTypography::standard());
    const ConferenceJoinPill huge(zoom, AppTypography{AppFontFamily::system, AppTextScale::huge});
    EXPECT_GT(huge.size().width(), standard.size().width());
    EXPECT_GT(huge.size().height(), standard.size().height());
}

TEST(ConferenceJoinPill, PaintsAWhiteLabelOnACapsuleOfItsColour) {
    const QColor green = QColor::fromRgbF(0.094f, 0.502f, 0.22f);
    const ConferenceJoinPill pill(green, AppTypography::standard());
    // Two spare pixels on each side keep the whole capsule inside the image when it is painted at
    // (2, 2).
    const QSize size = pill.size().toSize() + QSize(4, 4);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        pill.paint(painter, QPointF(2, 2));
    }
    const int middle = size.height() / 2;
    // Six pixels into the pill is still padding, so no letter can cover the sample.
    EXPECT_EQ(image.pixelColor(2 + 6, middle).rgb(), green.rgb()) << "the fill inside the left padding";
    EXPECT_EQ(image.pixelColor(2, 2).alpha(), 0) << "the capsule's rounded corner is not filled";
    int white = 0;
    for (int x = 0; x < size.width(); ++x)
        for (int y = 0; y < size.height(); ++y)
            if (image.pixelColor(x, y).rgb() == QColor(Qt::white).rgb()) ++white;
    EXPECT_GT(white, 10) << "the label is drawn in white";
}

}  // namespace
}  // namespace orvu

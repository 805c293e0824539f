/*
 * Checks a text line in which each digit takes a cell of one common width while other characters
 * keep their own. Widths are compared with the font's own metrics, and the place of a digit in its
 * cell is found by drawing into an image and looking for inked pixels. Each line is built from a
 * font, with an optional letter spacing that widens the text.
 */
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include "OrvuUI/Typography/AppTypography.h"
#include "orvu_Calendar/Sidebars/Pomodoro/TabularDigitText.h"

namespace orvu {
namespace {

// The leftmost and rightmost inked columns of a text drawn at x = 0.
std::pair<int, int> inkedColumns(const TabularDigitText& line, const QString& text) {
    QImage image(200, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the pixels are read.
        QPainter painter(&image);
        painter.setPen(Qt::black);
        line.draw(painter, QPointF(0, 0), text);
    }
    // With no ink at all these starting values come back, 200 and -1, so right < left tells the
    // caller that nothing was drawn.
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) left = std::min(left, x), right = std::max(right, x);
    return {left, right};
}

TEST(TabularDigitTextTest, EveryDigitTakesTheSameCellSoCountdownsKeepTheirWidth) {
    const TabularDigitText line(AppTypography{}.font(28, QFont::DemiBold));
    const QStringList times = {"11:11", "00:00", "24:59", "10:01", "88:88"};
    for (const QString& time : times)
        EXPECT_DOUBLE_EQ(line.width(time), line.width(times.first())) << time.toStdString();
    EXPECT_DOUBLE_EQ(line.width("1"), line.digitCellWidth());
    const QFontMetricsF metrics(line.font());
    EXPECT_GE(line.digitCellWidth(), metrics.horizontalAdvance(QStringLiteral("8")));
    EXPECT_NEAR(line.width(QStringLiteral("~25 MIN")),
                2 * line.digitCellWidth() + metrics.horizontalAdvance(QStringLiteral("~")) +
                    metrics.horizontalAdvance(QStringLiteral(" MIN")),
                0.5);
    // Empty text has no width but still has a height.
    EXPECT_EQ(line.size(QString()).width(), 0);
    EXPECT_GT(line.size(QString()).height(), 0);
}

TEST(TabularDigitTextTest, ANarrowDigitIsDrawnInTheMiddleOfItsCell) {
    const TabularDigitText line(AppTypography{}.font(40, QFont::Normal));
    const auto [left, right] = inkedColumns(line, QStringLiteral("1"));
    ASSERT_GE(right, left);
    // Both columns are inclusive, hence the + 1: ink in columns 4 to 9 covers 4 to 10 and has its
    // centre at 7.
    const double inkCentre = (left + right + 1) / 2.0;
    EXPECT_NEAR(inkCentre, line.digitCellWidth() / 2, 3.0);
    EXPECT_LE(right, std::ceil(line.digitCellWidth()));
}

TEST(TabularDigitTextTest, LetterSpacingFollowsEveryCharacter) {
    const QFont font = AppTypography{}.font(11, QFont::DemiBold);
    const TabularDigitText plain(font);
    const TabularDigitText spaced(font, 0.5);
    const QString title = QStringLiteral("FOCUS · 24:59");
    // The title has 13 characters, digits and spaces included, so 0.5 for each makes it 6.5 wider.
    EXPECT_NEAR(spaced.width(title) - plain.width(title), 0.5 * title.size(), 0.5);
}

}  // namespace
}  // namespace orvu

#include <gtest/gtest.h>

#include <QtGui/QFontMetricsF>
#include <cmath>

#include "OrvuFoundation/Time/DateFormat.h"
#include "orvu_Calendar/Shared/StatusItemImage.h"

namespace orvu {
namespace {

StatusItemDateLabel dayLabel(int day) {
    return {QStringLiteral("Thu"), QStringLiteral("1 Apr"), day};
}

double titleWidth(const QString& title) {
    return std::ceil(QFontMetricsF(StatusItemImage::titleFont()).horizontalAdvance(title));
}

QSizeF pointSize(const QImage& image) {
    return QSizeF(image.width() / image.devicePixelRatio(), image.height() / image.devicePixelRatio());
}

TEST(StatusItemImage, WidthIsSymbolGapBarGapAndTitleRoundedUp) {
    const auto symbol = StatusItemImage::symbolSize(1);
    ASSERT_TRUE(symbol) << "every day of a month has a calendar symbol";
    const double symbolWidth = std::ceil(symbol->width());
    const QString title = QStringLiteral("Standup in 5 min");
    struct Case {
        std::optional<StatusItemDateLabel> date;
        std::optional<QString> title;
        double width;
    };
    const Case cases[] = {
        {dayLabel(1), title, symbolWidth + 10 + titleWidth(title) + 5},
        {dayLabel(31), std::nullopt, symbolWidth + 10},
        {dayLabel(17), QStringLiteral(" \n\t "), symbolWidth + 10},  // a blank title is no title
        {std::nullopt, std::nullopt, 4},
        {std::nullopt, title, 4 + titleWidth(title) + 5},
        {dayLabel(0), std::nullopt, 4},  // no symbol for a day that does not exist
        {dayLabel(32), std::nullopt, 4},
    };
    for (const Case& c : cases) {
        StatusItemImage images(2.0);
        const auto image = images.image(c.date, c.title);
        ASSERT_TRUE(image);
        const QSizeF size = pointSize(*image);
        EXPECT_DOUBLE_EQ(size.width(), c.width)
            << (c.date ? c.date->dayOfMonth : -1) << " " << c.title.value_or("-").toStdString();
        EXPECT_GE(size.height(), 14);
        EXPECT_DOUBLE_EQ(image->devicePixelRatio(), 2.0);
    }
}

TEST(StatusItemImage, LayoutPutsTheBarAfterTheSymbolAndTheTitleNinePointsRightOfTheBar) {
    const auto withSymbol = StatusItemImage::layout(QSizeF(15, 15), QSizeF(40.3, 16));
    EXPECT_DOUBLE_EQ(withSymbol.width, 15 + 10 + 41 + 5);
    EXPECT_DOUBLE_EQ(withSymbol.height, 16);
    EXPECT_EQ(withSymbol.bar, QRectF(21, 1, 4, 14));
    EXPECT_DOUBLE_EQ(withSymbol.title.left() - withSymbol.bar.left(), 9);
    EXPECT_DOUBLE_EQ(withSymbol.symbol.top(), 1);  // (16 - 15) / 2 from the bottom, rounded down

    const auto barOnly = StatusItemImage::layout(std::nullopt, std::nullopt);
    EXPECT_DOUBLE_EQ(barOnly.width, 4);
    EXPECT_DOUBLE_EQ(barOnly.height, 14);
    EXPECT_EQ(barOnly.bar, QRectF(0, 0, 4, 14));
    EXPECT_TRUE(barOnly.symbol.isEmpty());
    EXPECT_TRUE(barOnly.title.isEmpty());
}

TEST(StatusItemImage, SameDayAndTrimmedTitleGiveTheSameImageObject) {
    StatusItemImage images;
    const auto first = images.image(dayLabel(5), QStringLiteral("Review"));
    EXPECT_EQ(images.image(dayLabel(5), QStringLiteral("  Review\n")), first);
    EXPECT_EQ(images.image(StatusItemDateLabel{"Fri", "5 Apr", 5}, QStringLiteral("Review")), first)
        << "only the day and the title form the key";

    const auto otherDay = images.image(dayLabel(6), QStringLiteral("Review"));
    EXPECT_NE(otherDay, first);
    EXPECT_NE(images.image(dayLabel(6), std::nullopt), otherDay);

    const auto none = images.image(std::nullopt, QStringLiteral("   "));
    EXPECT_EQ(images.image(std::nullopt, std::nullopt), none)
        << "a blank title and no title are the same key";
}

TEST(StatusItemImage, BarIsWhiteAndTheGapBeforeTheTitleTransparent) {
    StatusItemImage images(1.0);
    const auto image = images.image(std::nullopt, QStringLiteral("Lunch"));
    const int middle = image->height() / 2;
    EXPECT_EQ(image->pixelColor(2, middle), QColor(Qt::white));
    EXPECT_EQ(image->pixelColor(6, middle).alpha(), 0);
}

TEST(StatusItemImage, AccessibilityLabelJoinsDateAndSpokenOrShownTitle) {
    struct Case {
        std::optional<StatusItemDateLabel> date;
        std::optional<QString> title, spoken;
        QString label;
    };
    const Case cases[] = {
        {dayLabel(1), QStringLiteral("Standup"), std::nullopt, "Thu 1 Apr, Standup"},
        {dayLabel(1), QStringLiteral("in 5m"), QStringLiteral(" in 5 minutes "), "Thu 1 Apr, in 5 minutes"},
        {dayLabel(1), QStringLiteral("in 5m"), QStringLiteral("  "), "Thu 1 Apr, in 5m"},
        {dayLabel(1), std::nullopt, std::nullopt, "Thu 1 Apr"},
        {std::nullopt, QStringLiteral("\nStandup "), std::nullopt, "Standup"},
        {std::nullopt, QStringLiteral(" "), QStringLiteral(""), "Orvu"},
        {std::nullopt, std::nullopt, std::nullopt, "Orvu"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StatusItemImage::accessibilityLabel(c.date, c.title, c.spoken), c.label)
            << c.label.toStdString();
}

TEST(StatusItemImage, WeekdayFormatIsTheAbbreviatedWeekdayAlone) {
    EXPECT_EQ(StatusItemImage::weekdayFormat().pattern(), QStringLiteral("EEE"));
    EXPECT_EQ(&StatusItemImage::weekdayFormat(), &StatusItemImage::weekdayFormat());
}

}  // namespace
}  // namespace orvu

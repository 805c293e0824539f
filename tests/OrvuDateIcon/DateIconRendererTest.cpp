#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QFontDatabase>
#include <QtGui/QPainter>
#include <algorithm>
#include <cmath>

#include "OrvuDateIcon/DateIconRenderer.h"

namespace orvu {
namespace {

const QDate kWednesday(2027, 4, 7);

QImage bareBackground(const QString& name, bool dark) {
    const std::optional<QImage> background = DateIconResources().background(name, dark);
    EXPECT_TRUE(background.has_value()) << name.toStdString();
    QImage tile(1024, 1024, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (background) painter.drawImage(QRectF(100, 100, 824, 824), *background);
    return tile;
}

// The pixels where the text was drawn: those whose colour differs strongly
// from the bare background (the soft shadow stays below the threshold).
struct TextInk {
    QRect box;
    int count = 0;
    double red = 0, green = 0, blue = 0;  // mean colour of the ink
};

TextInk inkOf(const QImage& tile, const QImage& background, QRect area = QRect(0, 0, 1024, 1024)) {
    TextInk ink;
    const QImage a = tile.convertToFormat(QImage::Format_ARGB32);
    const QImage b = background.convertToFormat(QImage::Format_ARGB32);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const int difference =
                std::max({std::abs(qRed(la[x]) - qRed(lb[x])), std::abs(qGreen(la[x]) - qGreen(lb[x])),
                          std::abs(qBlue(la[x]) - qBlue(lb[x]))});
            if (difference < 100) continue;
            ink.box = ink.box.united(QRect(x, y, 1, 1));
            ++ink.count;
            ink.red += qRed(la[x]);
            ink.green += qGreen(la[x]);
            ink.blue += qBlue(la[x]);
        }
    }
    if (ink.count > 0) {
        ink.red /= ink.count;
        ink.green /= ink.count;
        ink.blue /= ink.count;
    }
    return ink;
}

QImage tile(DateIconRenderer& renderer, AppIconStyle style, bool showsDate, QDate date, bool dark,
            const QLocale& locale = QLocale(QLocale::English, QLocale::UnitedStates)) {
    const std::optional<QImage> image = renderer.tileImage(style, showsDate, date, dark, locale);
    EXPECT_TRUE(image.has_value());
    return image.value_or(QImage());
}

TEST(DateIconRenderer, EveryTileFillsItsBodyAndLeavesTheInsetClear) {
    DateIconRenderer renderer;
    for (AppIconStyle style : {AppIconStyle::classic, AppIconStyle::modern}) {
        for (bool showsDate : {true, false}) {
            for (bool dark : {false, true}) {
                SCOPED_TRACE(DateIconRenderer::cacheKey(style, showsDate, kWednesday, dark).toStdString());
                const QImage image = tile(renderer, style, showsDate, kWednesday, dark);
                ASSERT_EQ(image.size(), QSize(1024, 1024));
                // Opaque inside the body, transparent in the 100-pixel margin.
                for (QPoint inside : {QPoint(512, 512), QPoint(200, 512), QPoint(512, 850)})
                    EXPECT_EQ(qAlpha(image.pixel(inside)), 255);
                for (QPoint outside : {QPoint(50, 50), QPoint(512, 60), QPoint(990, 990)})
                    EXPECT_EQ(qAlpha(image.pixel(outside)), 0);
            }
        }
    }
}

TEST(DateIconRenderer, PlainTilesAreTheirArtworkWithoutText) {
    DateIconRenderer renderer;
    const struct {
        AppIconStyle style;
        bool dark;
        const char* name;
    } cases[] = {{AppIconStyle::classic, false, "ClassicIcon-Light"},
                 {AppIconStyle::classic, true, "ClassicIcon-Dark"},
                 {AppIconStyle::modern, false, "ModernIcon-Light"},
                 {AppIconStyle::modern, true, "ModernIcon-Dark"}};
    for (const auto& c : cases) {
        const QImage expected = bareBackground(QString::fromLatin1(c.name), c.dark);
        EXPECT_EQ(tile(renderer, c.style, false, kWednesday, c.dark), expected) << c.name;
        // The same picture on any other day.
        EXPECT_EQ(tile(renderer, c.style, false, QDate(2030, 12, 31), c.dark), expected) << c.name;
    }
}

TEST(DateIconRenderer, ClassicDayIsCentredAndFittedForShortAndLongNumbers) {
    DateIconRenderer renderer;
    // (512, 530) from the body's bottom in design units is (512, 497.516)
    // from the tile's top in pixels; the box fits 760 x 680 units.
    const double scale = 824.0 / 1024.0;
    for (bool dark : {false, true}) {
        const QImage background = bareBackground(QStringLiteral("DateBackground"), dark);
        for (int day : {1, 7, 23, 31}) {
            SCOPED_TRACE(testing::Message() << "day " << day << (dark ? " dark" : " light"));
            const TextInk ink =
                inkOf(tile(renderer, AppIconStyle::classic, true, QDate(2027, 1, day), dark), background);
            ASSERT_GT(ink.count, 1000);
            const QRectF box(ink.box);
            EXPECT_NEAR(box.center().x(), 512, 1.5);
            EXPECT_NEAR(box.center().y(), 1024 - (100 + 530 * scale), 1.5);
            EXPECT_LE(box.width(), 760 * scale + 2);
            EXPECT_LE(box.height(), 680 * scale + 2);
            // Fitted: one side reaches its limit.
            EXPECT_TRUE(std::abs(box.width() - 760 * scale) < 3 || std::abs(box.height() - 680 * scale) < 3)
                << box.width() << " x " << box.height();
            const double expected = dark ? 255 : 0;
            EXPECT_NEAR(ink.red, expected, 30);
            EXPECT_NEAR(ink.blue, expected, 30);
        }
    }
}

TEST(DateIconRenderer, ClassicShadowFallsBelowTheDigitsAlikeInBothAppearances) {
    DateIconRenderer renderer;
    double darkening[2] = {0, 0};
    for (bool dark : {false, true}) {
        const QImage background = bareBackground(QStringLiteral("DateBackground"), dark);
        const QImage image = tile(renderer, AppIconStyle::classic, true, kWednesday, dark);
        const TextInk ink = inkOf(image, background);
        // Under the foot of the 7, a few pixels below its ink.
        int footX = -1;
        for (int x = ink.box.left(); x <= ink.box.right() && footX < 0; ++x)
            if (inkOf(image, background, QRect(x, ink.box.bottom(), 1, 1)).count > 0) footX = x;
        ASSERT_GE(footX, 0);
        const QPoint below(footX + 20, ink.box.bottom() + 5);
        const double drawn = qGreen(image.pixel(below));
        const double bare = qGreen(background.pixel(below));
        darkening[dark] = 1 - drawn / bare;
    }
    EXPECT_GT(darkening[0], 0.04);
    EXPECT_NEAR(darkening[0], darkening[1], 0.04);
}

TEST(DateIconRenderer, ModernDateStandsOnItsBaselines) {
    DateIconRenderer renderer;
    for (bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const QImage background = bareBackground(
            dark ? QStringLiteral("ModernBackground-Dark") : QStringLiteral("ModernBackground-Light"), dark);
        // Wednesday 7 April 2027: WED and 7 have flat feet on the baseline.
        const QImage image = tile(renderer, AppIconStyle::modern, true, kWednesday, dark);
        const TextInk weekday = inkOf(image, background, QRect(0, 0, 1024, 400));
        const TextInk day = inkOf(image, background, QRect(0, 400, 1024, 624));
        ASSERT_GT(weekday.count, 500);
        ASSERT_GT(day.count, 1000);
        EXPECT_NEAR(weekday.box.bottom() + 1, 241.625, 1.0);
        EXPECT_NEAR(day.box.bottom() + 1, 796.0546875, 1.0);
        EXPECT_NEAR(QRectF(weekday.box).center().x(), 512, 2);
        EXPECT_NEAR(QRectF(day.box).center().x(), 512, 2);
        EXPECT_LE(weekday.box.width(), 600 * 824.0 / 1024 + 2);
        EXPECT_LE(day.box.width(), 820 * 824.0 / 1024 + 2);
        // The weekday is white on its band in both appearances.
        EXPECT_GT(weekday.red, 240);
        EXPECT_GT(weekday.blue, 240);
        if (dark) {
            EXPECT_GT(day.red, 240);
        } else {
            EXPECT_NEAR(day.red, 0.122 * 255, 6);
            EXPECT_NEAR(day.green, 0.122 * 255, 6);
            EXPECT_NEAR(day.blue, 0.133 * 255, 6);
        }
    }
}

TEST(DateIconRenderer, DateTilesChangeWithTheDay) {
    DateIconRenderer renderer;
    for (AppIconStyle style : {AppIconStyle::classic, AppIconStyle::modern})
        EXPECT_NE(tile(renderer, style, true, QDate(2027, 4, 7), false),
                  tile(renderer, style, true, QDate(2027, 4, 23), false));
}

TEST(DateIconRenderer, WeekdaysLoseTheirFullStopAndAreCapitals) {
    EXPECT_EQ(DateIconRenderer::weekdayText(kWednesday, QLocale(QLocale::English, QLocale::UnitedStates)),
              u"WED");
    for (const char* name : {"de_DE", "fr_FR"}) {
        const QLocale locale(QString::fromLatin1(name));
        const QString abbreviation = locale.dayName(kWednesday.dayOfWeek(), QLocale::ShortFormat);
        ASSERT_TRUE(abbreviation.contains(u'.')) << name;  // the case this covers
        const QString text = DateIconRenderer::weekdayText(kWednesday, locale);
        EXPECT_FALSE(text.contains(u'.')) << name;
        EXPECT_EQ(text, locale.toUpper(text)) << name;
        EXPECT_FALSE(text.isEmpty()) << name;
    }
    EXPECT_EQ(DateIconRenderer::weekdayText(kWednesday, QLocale(QStringLiteral("de_DE"))), u"MI");
    EXPECT_EQ(DateIconRenderer::weekdayText(kWednesday, QLocale(QStringLiteral("fr_FR"))), u"MER");
}

TEST(DateIconRenderer, ALocaleChangeRedrawsTheModernWeekday) {
    DateIconRenderer renderer;
    const QImage english = tile(renderer, AppIconStyle::modern, true, kWednesday, false);
    const QImage german =
        tile(renderer, AppIconStyle::modern, true, kWednesday, false, QLocale(QStringLiteral("de_DE")));
    EXPECT_NE(english, german);
}

TEST(DateIconRendererCache, KeysNameStyleDayAndAppearance) {
    const QString start = QString::number(kWednesday.startOfDay().toSecsSinceEpoch() - 978307200) + u".0";
    EXPECT_EQ(DateIconRenderer::cacheKey(AppIconStyle::modern, true, kWednesday, false),
              u"modern-true-" + start + u"-false");
    EXPECT_EQ(DateIconRenderer::cacheKey(AppIconStyle::classic, false, kWednesday, true),
              u"classic-false-0.0-true");
    EXPECT_EQ(DateIconRenderer::cacheKey(AppIconStyle::classic, false, QDate(2031, 1, 1), true),
              u"classic-false-0.0-true");
}

TEST(DateIconRendererCache, HoldsEightTilesAndEmptiesBeforeTheNinth) {
    DateIconRenderer renderer;
    QStringList keys;
    for (AppIconStyle style : {AppIconStyle::classic, AppIconStyle::modern})
        for (bool showsDate : {true, false})
            for (bool dark : {false, true}) {
                ASSERT_TRUE(renderer.tileImage(style, showsDate, kWednesday, dark).has_value());
                keys.append(DateIconRenderer::cacheKey(style, showsDate, kWednesday, dark));
            }
    QStringList cached = renderer.cachedKeys();
    cached.sort();
    keys.sort();
    EXPECT_EQ(cached, keys);

    // The same key gives the very same image, and the cache stays as it was.
    const QImage first = *renderer.tileImage(AppIconStyle::modern, true, kWednesday, false);
    const QImage again = *renderer.tileImage(AppIconStyle::modern, true, kWednesday, false);
    EXPECT_EQ(first.cacheKey(), again.cacheKey());
    EXPECT_EQ(renderer.cachedKeys().size(), 8);

    // A ninth key (the next day) empties it; only the new tile remains.
    ASSERT_TRUE(renderer.tileImage(AppIconStyle::modern, true, kWednesday.addDays(1), false).has_value());
    EXPECT_EQ(renderer.cachedKeys(), QStringList{DateIconRenderer::cacheKey(AppIconStyle::modern, true,
                                                                            kWednesday.addDays(1), false)});
}

TEST(DateIconRenderer, WithoutTheDigitsFontClassicDateTilesAreAbsent) {
    DateIconResources resources;
    resources.digitsFontFile = QStringLiteral("Missing-Digits.otf");
    DateIconRenderer renderer(resources);
    EXPECT_FALSE(renderer.tileImage(AppIconStyle::classic, true, kWednesday, false).has_value());
    EXPECT_FALSE(renderer.tileImage(AppIconStyle::classic, true, kWednesday, true).has_value());
    EXPECT_TRUE(renderer.tileImage(AppIconStyle::classic, false, kWednesday, false).has_value());
    EXPECT_TRUE(renderer.tileImage(AppIconStyle::modern, true, kWednesday, false).has_value());
    // Nothing was cached for the failures.
    EXPECT_EQ(renderer.cachedKeys().size(), 2);
}

// A renderer is made for each day's tile and let go after it: the fonts the
// tiles are set in join the process's font database once per font file
// (the database keeps each one's bytes), not once per renderer.
TEST(DateIconRenderer, RenderersMadeOneAfterAnotherAddEachFontFileOnce) {
    const std::optional<QByteArray> probe = DateIconResources().fontBytes(QStringLiteral("Inter-Bold.otf"));
    ASSERT_TRUE(probe.has_value());
    // The slot the database gives the next font it is handed.
    const auto nextSlot = [&probe] {
        const int id = QFontDatabase::addApplicationFontFromData(*probe);
        QFontDatabase::removeApplicationFont(id);
        return id;
    };
    const int before = nextSlot();
    ASSERT_GE(before, 0);
    for (int day = 0; day < 3; ++day) {
        DateIconRenderer renderer;
        EXPECT_TRUE(renderer.tileImage(AppIconStyle::classic, true, kWednesday.addDays(day), false));
        EXPECT_TRUE(renderer.tileImage(AppIconStyle::modern, true, kWednesday.addDays(day), false));
    }
    // Inter Bold and Inter SemiBold, at most once each.
    EXPECT_LE(nextSlot() - before, 2);
}

TEST(DateIconRenderer, MissingArtworkGivesNoTile) {
    DateIconResources resources;
    resources.root = QStringLiteral("/nonexistent/orvu-date-icon");
    DateIconRenderer renderer(resources);
    for (AppIconStyle style : {AppIconStyle::classic, AppIconStyle::modern})
        for (bool showsDate : {true, false})
            EXPECT_FALSE(renderer.tileImage(style, showsDate, kWednesday, false).has_value());
    EXPECT_TRUE(renderer.cachedKeys().isEmpty());
}

}  // namespace
}  // namespace orvu

namespace orvu {
namespace {

// The mean difference of a channel between two images of one size (0 to 255).
double meanDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    double total = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* lx = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* ly = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int column = 0; column < x.width(); ++column)
            total += std::abs(qRed(lx[column]) - qRed(ly[column])) +
                     std::abs(qGreen(lx[column]) - qGreen(ly[column])) +
                     std::abs(qBlue(lx[column]) - qBlue(ly[column])) +
                     std::abs(qAlpha(lx[column]) - qAlpha(ly[column]));
    }
    return total / (4.0 * x.width() * x.height());
}

// A preview shown at 64 pixels (128 on a doubled screen) is drawn at that
// size: it looks as the whole tile scaled down does, and no 1024-pixel tile
// is made or kept for it.
TEST(DateIconRenderer, PreviewsAreDrawnAtTheirSizeAndLookAsTheScaledTile) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    struct Case {
        AppIconStyle style;
        bool showsDate;
        bool dark;
    };
    for (const Case& c : {Case{AppIconStyle::classic, false, false}, Case{AppIconStyle::classic, true, true},
                          Case{AppIconStyle::modern, false, true}, Case{AppIconStyle::modern, true, false}}) {
        for (const int pixels : {64, 128}) {
            SCOPED_TRACE(testing::Message() << int(c.style) << " date " << c.showsDate << " dark " << c.dark
                                            << " at " << pixels);
            DateIconRenderer renderer;
            const std::optional<QImage> preview =
                renderer.previewImage(c.style, c.showsDate, kWednesday, c.dark, pixels, english);
            ASSERT_TRUE(preview.has_value());
            EXPECT_EQ(preview->size(), QSize(pixels, pixels));
            EXPECT_TRUE(renderer.cachedKeys().isEmpty());

            const QImage scaled =
                tile(renderer, c.style, c.showsDate, kWednesday, c.dark, english)
                    .scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            // Edges antialiased at the small size differ a little from
            // averaged ones (about 1 to 3 in 255); a tile of the other kind
            // (with or without the date) is 9 or more off.
            EXPECT_LT(meanDifference(*preview, scaled), 4.0);
        }
    }
}

// The artwork the previews draw from is the tiles' artwork at a quarter of
// its size; without it a preview is drawn from the whole artwork.
TEST(DateIconRenderer, PreviewArtworkIsTheTileArtworkAtAQuarterOfItsSize) {
    const DateIconResources resources;
    const std::pair<const char*, bool> images[] = {
        {"ModernBackground-Light", false}, {"ModernBackground-Dark", true}, {"ModernIcon-Light", false},
        {"ModernIcon-Dark", true},         {"DateBackground", false},       {"DateBackground", true},
        {"ClassicIcon-Light", false},      {"ClassicIcon-Dark", true}};
    for (const auto& [name, dark] : images) {
        SCOPED_TRACE(testing::Message() << name << " dark " << dark);
        const std::optional<QImage> whole = resources.background(QString::fromLatin1(name), dark);
        const std::optional<QImage> small = resources.previewBackground(QString::fromLatin1(name), dark);
        ASSERT_TRUE(whole && small);
        EXPECT_EQ(small->size(), QSize(DateIconResources::kPreviewSize, DateIconResources::kPreviewSize));
        const QImage scaled = whole->convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                  .scaled(small->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_LT(meanDifference(*small, scaled), 1.0);
    }

    // A folder of artwork without previews: the whole artwork stands in.
    QTemporaryDir folder;
    ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("backgrounds"))));
    ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("fonts"))));
    for (const char* file :
         {"backgrounds/DateBackground.png", "fonts/Inter-Bold.otf", "fonts/Inter-SemiBold.otf"})
        ASSERT_TRUE(QFile::copy(DateIconResources::kEmbeddedRoot + u'/' + QString::fromLatin1(file),
                                folder.filePath(QString::fromLatin1(file))));
    DateIconResources own;
    own.root = folder.path();
    EXPECT_FALSE(own.previewBackground(QStringLiteral("DateBackground")).has_value());
    DateIconRenderer embedded;
    DateIconRenderer renderer(own);
    const std::optional<QImage> fromWhole =
        renderer.previewImage(AppIconStyle::classic, true, kWednesday, false, 64);
    const std::optional<QImage> fromSmall =
        embedded.previewImage(AppIconStyle::classic, true, kWednesday, false, 64);
    ASSERT_TRUE(fromWhole && fromSmall);
    EXPECT_LT(meanDifference(*fromWhole, *fromSmall), 2.0);
}

}  // namespace
}  // namespace orvu

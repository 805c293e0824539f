#include "OrvuDateIcon/DateIconRenderer.h"

#include <QtCore/QHash>
#include <QtGui/QFontDatabase>
#include <QtGui/QGlyphRun>
#include <QtGui/QPainter>
#include <QtGui/QRawFont>
#include <QtGui/QTextLayout>
#include <QtGui/QTransform>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <mutex>
#include <vector>

namespace orvu {

namespace {

// 1 January 2001 00:00:00 UTC in Unix seconds.
constexpr qint64 kReferenceDateUnixSeconds = 978307200;
// The design space's unit in tile pixels.
constexpr double kDesignScale = double(DateIconRenderer::kBodySize) / DateIconRenderer::kTileSize;
constexpr double kFontSize = 100;

// A design-space point of the date overlays in tile pixels (y down). The
// classic overlay is laid out with y up from the body's bottom edge, the
// modern one with y down from its top edge.
QPointF classicPoint(double x, double yUp) {
    return {DateIconRenderer::kBodyInset + x * kDesignScale,
            DateIconRenderer::kTileSize - (DateIconRenderer::kBodyInset + yUp * kDesignScale)};
}
QPointF modernPoint(double x, double yDown) {
    return {DateIconRenderer::kBodyInset + x * kDesignScale,
            DateIconRenderer::kBodyInset + yDown * kDesignScale};
}

// The family of a font file, added to the process's font database once: the
// database keeps the bytes for the process's life, so a renderer made for
// each day's tile adds none again. A file that fails is tried again.
std::optional<QString> fontFamily(const DateIconResources& resources, const QString& file) {
    static std::mutex mutex;
    static QHash<QString, QString> families;  // the file's path -> its family
    const QString path = resources.root + u"/fonts/" + file;
    const std::lock_guard lock(mutex);
    if (const auto found = families.constFind(path); found != families.constEnd()) return *found;
    const std::optional<QByteArray> bytes = resources.fontBytes(file);
    if (!bytes) return std::nullopt;
    // The read's buffer may be larger than the file: the database keeps a
    // copy of its size.
    const int id = QFontDatabase::addApplicationFontFromData(QByteArray(bytes->constData(), bytes->size()));
    if (id < 0) return std::nullopt;
    const QStringList names = QFontDatabase::applicationFontFamilies(id);
    if (names.isEmpty()) return std::nullopt;
    families.insert(path, names.first());
    return names.first();
}

std::optional<QFont> loadFont(const DateIconResources& resources, const QString& file, int weight) {
    const std::optional<QString> family = fontFamily(resources, file);
    if (!family) return std::nullopt;
    QFont font(*family);
    font.setWeight(QFont::Weight(weight));
    font.setPixelSize(int(kFontSize));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

double capHeight(const QFont& font) {
    return QRawFont::fromFont(font).capHeight();
}

// A one-dimensional Gaussian of standard deviation `sigma`, normalised.
std::vector<float> gaussianKernel(double sigma) {
    const int radius = int(std::ceil(sigma * 3));
    std::vector<float> kernel(size_t(2 * radius + 1));
    double sum = 0;
    for (int i = -radius; i <= radius; ++i) {
        const double value = std::exp(-(i * i) / (2 * sigma * sigma));
        kernel[size_t(i + radius)] = float(value);
        sum += value;
    }
    for (float& value : kernel) value = float(value / sum);
    return kernel;
}

// Blurs an 8-bit alpha image in place: a horizontal, then a vertical pass;
// beyond the edges the edge pixel repeats. Each tap is added across a whole
// line at once (the same sums, in the same order, as tap by tap per pixel),
// which the compiler turns into vector code.
void blurAlpha(QImage& alpha, double sigma) {
    const std::vector<float> kernel = gaussianKernel(sigma);
    const int radius = int(kernel.size() / 2);
    const int width = alpha.width();
    const int height = alpha.height();
    std::vector<float> pass(size_t(width) * size_t(height), 0.0f);
    std::vector<float> padded(size_t(width + 2 * radius));
    for (int y = 0; y < height; ++y) {
        const uchar* line = alpha.constScanLine(y);
        for (int i = 0; i < width + 2 * radius; ++i)
            padded[size_t(i)] = line[std::clamp(i - radius, 0, width - 1)];
        float* __restrict out = pass.data() + size_t(y) * size_t(width);
        for (size_t k = 0; k < kernel.size(); ++k) {
            const float weight = kernel[k];
            const float* __restrict in = padded.data() + k;
            for (int x = 0; x < width; ++x) out[x] += weight * in[x];
        }
    }
    std::vector<float> sum(static_cast<size_t>(width));
    for (int y = 0; y < height; ++y) {
        std::fill(sum.begin(), sum.end(), 0.0f);
        float* __restrict total = sum.data();
        for (int k = -radius; k <= radius; ++k) {
            const float weight = kernel[size_t(k + radius)];
            const float* __restrict in =
                pass.data() + size_t(std::clamp(y + k, 0, height - 1)) * size_t(width);
            for (int x = 0; x < width; ++x) total[x] += weight * in[x];
        }
        // Rounded half up as lround would (the sums are never negative).
        uchar* line = alpha.scanLine(y);
        for (int x = 0; x < width; ++x) line[x] = uchar(std::clamp(int(double(total[x]) + 0.5), 0, 255));
    }
}

// The soft shadow under the classic day number: the digits' coverage,
// blurred, as 25 % black, 8 pixels lower. It is made at half the tile's
// resolution, or at the resolution it is drawn at when that is lower (a
// shadow this soft loses nothing there; `drawnPixels` is the tile's size as
// drawn), and drawn scaled up, and only over the digits' box grown by the
// blur's reach: everywhere else it is clear.
void drawClassicShadow(QPainter& painter, const QPainterPath& digits, int drawnPixels) {
    const int scaleDown = std::max(2, DateIconRenderer::kTileSize / std::max(drawnPixels, 1));
    constexpr double kBlur = 18;   // the shadow's blur radius in tile pixels
    constexpr double kOffset = 8;  // downwards, in tile pixels
    constexpr double kOpacity = 0.25;
    // A blur radius reaches about two standard deviations.
    const double sigma = kBlur / 2 / scaleDown;
    const int size = DateIconRenderer::kTileSize / scaleDown;
    // The kernel's reach and a pixel more on each side for the smooth
    // scaling's neighbours, all of them clear.
    const int reach = int(std::ceil(sigma * 3)) + 2;
    const QRectF box = digits.boundingRect();
    const QRect region = QRectF(box.topLeft() / scaleDown, box.size() / scaleDown)
                             .toAlignedRect()
                             .adjusted(-reach, -reach, reach, reach)
                             .intersected(QRect(0, 0, size, size));
    if (region.isEmpty()) return;
    QImage alpha(region.size(), QImage::Format_Alpha8);
    alpha.fill(0);
    {
        QPainter mask(&alpha);
        mask.setRenderHint(QPainter::Antialiasing);
        mask.translate(-region.x(), -region.y());
        mask.scale(1.0 / scaleDown, 1.0 / scaleDown);
        mask.fillPath(digits, Qt::black);
    }
    blurAlpha(alpha, sigma);
    QImage shadow(region.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < region.height(); ++y) {
        const uchar* in = alpha.constScanLine(y);
        auto* out = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        for (int x = 0; x < region.width(); ++x) out[x] = qRgba(0, 0, 0, int(in[x] * kOpacity + 0.5));
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(region.x() * scaleDown, region.y() * scaleDown + kOffset,
                             region.width() * scaleDown, region.height() * scaleDown),
                      shadow);
    painter.restore();
}

QString backgroundName(AppIconStyle style, bool showsDate, bool isDark) {
    const QString suffix = isDark ? QStringLiteral("-Dark") : QStringLiteral("-Light");
    if (style == AppIconStyle::modern)
        return (showsDate ? QStringLiteral("ModernBackground") : QStringLiteral("ModernIcon")) + suffix;
    return showsDate ? QStringLiteral("DateBackground") : QStringLiteral("ClassicIcon") + suffix;
}

}  // namespace

DateIconRenderer::DateIconRenderer(DateIconResources resources) : m_resources(std::move(resources)) {}

DateIconRenderer& DateIconRenderer::shared() {
    static DateIconRenderer renderer;
    return renderer;
}

QString DateIconRenderer::cacheKey(AppIconStyle style, bool showsDate, QDate date, bool isDark) {
    QString start = QStringLiteral("0.0");
    if (showsDate) {
        const double seconds =
            double(date.startOfDay().toMSecsSinceEpoch()) / 1000.0 - kReferenceDateUnixSeconds;
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, seconds, std::chars_format::fixed);
        start = QString::fromLatin1(buffer, int(result.ptr - buffer));
        if (!start.contains(u'.')) start += QStringLiteral(".0");
    }
    const auto flag = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };
    return appIconStyleRawValue(style) + u'-' + flag(showsDate) + u'-' + start + u'-' + flag(isDark);
}

QStringList DateIconRenderer::cachedKeys() const {
    std::lock_guard lock(m_cacheMutex);
    QStringList keys;
    for (auto it = m_cache.keyBegin(); it != m_cache.keyEnd(); ++it)
        keys.append(cacheKey(it->style, it->showsDate, QDate::fromJulianDay(it->julianDay), it->isDark));
    return keys;
}

QString DateIconRenderer::weekdayText(QDate date, const QLocale& locale) {
    QString name = locale.dayName(date.dayOfWeek(), QLocale::ShortFormat);
    name.remove(u'.');
    return locale.toUpper(name);
}

QPainterPath DateIconRenderer::glyphOutlinePath(const QString& text, const QFont& font, qreal letterSpacing) {
    QFont spaced = font;
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    QTextLayout layout(text, spaced);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
        layout.endLayout();
        return {};
    }
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    const qreal baseline = line.y() + line.ascent();
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
            const QPainterPath outline = raw.pathForGlyph(glyphs[i]);
            if (outline.isEmpty()) continue;
            path.addPath(outline.translated(positions[i].x(), positions[i].y() - baseline));
        }
    }
    return path;
}

const DateIconRenderer::Fonts& DateIconRenderer::fonts() {
    std::call_once(m_fontsOnce, [this] {
        m_fonts.digits = loadFont(m_resources, m_resources.digitsFontFile, QFont::Bold);
        m_fonts.weekday = loadFont(m_resources, m_resources.weekdayFontFile, QFont::Bold);
        m_fonts.day = loadFont(m_resources, m_resources.dayFontFile, QFont::DemiBold);
    });
    return m_fonts;
}

std::optional<QImage> DateIconRenderer::tileImage(AppIconStyle style, bool showsDate, QDate date, bool isDark,
                                                  const QLocale& locale) {
    if (showsDate && !date.isValid()) return std::nullopt;
    const Key key{style, showsDate, showsDate ? date.toJulianDay() : 0, isDark};
    // Only the modern date tile's text follows the locale; a tile cached for
    // another locale is drawn again.
    const bool followsLocale = style == AppIconStyle::modern && showsDate;
    {
        std::lock_guard lock(m_cacheMutex);
        const auto found = m_cache.constFind(key);
        if (found != m_cache.constEnd() && (!followsLocale || found->locale == locale)) return found->image;
    }
    const std::optional<QImage> artwork = background(backgroundName(style, showsDate, isDark), isDark);
    if (!artwork) return std::nullopt;
    std::optional<QImage> image = render(style, showsDate, date, isDark, locale, *artwork, kTileSize);
    if (!image) return std::nullopt;
    std::lock_guard lock(m_cacheMutex);
    if (m_cache.size() >= kCacheCapacity && !m_cache.contains(key)) m_cache.clear();
    m_cache.insert(key, Entry{*image, followsLocale ? std::optional<QLocale>(locale) : std::nullopt});
    return image;
}

std::optional<QImage> DateIconRenderer::background(const QString& name, bool isDark) {
    {
        std::lock_guard lock(m_cacheMutex);
        if (!m_lastBackground.image.isNull() && m_lastBackground.name == name &&
            m_lastBackground.isDark == isDark)
            return m_lastBackground.image;
    }
    const std::optional<QImage> decoded = m_resources.background(name, isDark);
    if (!decoded) return std::nullopt;
    // Drawn in the tile's own format, it needs no conversion on each draw.
    QImage image = decoded->convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return std::nullopt;
    std::lock_guard lock(m_cacheMutex);
    m_lastBackground = Background{name, isDark, image};
    return image;
}

std::optional<QImage> DateIconRenderer::render(AppIconStyle style, bool showsDate, QDate date, bool isDark,
                                               const QLocale& locale, const QImage& background, int pixels) {
    QImage tile(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    if (tile.isNull()) return std::nullopt;
    tile.fill(Qt::transparent);
    const double scale = double(pixels) / kTileSize;
    {
        QPainter painter(&tile);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(
            QRectF(kBodyInset * scale, kBodyInset * scale, kBodySize * scale, kBodySize * scale), background);
    }
    if (showsDate) {
        const bool drawn = style == AppIconStyle::classic ? drawClassicDay(tile, date, isDark)
                                                          : drawModernDate(tile, date, isDark, locale);
        if (!drawn) return std::nullopt;
    }
    return tile;
}

std::optional<QImage> DateIconRenderer::previewImage(AppIconStyle style, bool showsDate, QDate date,
                                                     bool isDark, int pixels, const QLocale& locale) {
    if (pixels < 1 || (showsDate && !date.isValid())) return std::nullopt;
    if (pixels >= kTileSize) {
        const std::optional<QImage> tile = tileImage(style, showsDate, date, isDark, locale);
        if (!tile || pixels == kTileSize) return tile;
        return tile->scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // Scaled down once with area averaging, as a whole tile scaled down would
    // be, from the artwork made small for previews where that is large enough.
    const int body = std::max(1, qRound(kBodySize * double(pixels) / kTileSize));
    const QString name = backgroundName(style, showsDate, isDark);
    std::optional<QImage> decoded;
    if (body <= DateIconResources::kPreviewSize) decoded = m_resources.previewBackground(name, isDark);
    if (!decoded) decoded = m_resources.background(name, isDark);
    if (!decoded) return std::nullopt;
    const QImage artwork = decoded->convertToFormat(QImage::Format_ARGB32_Premultiplied)
                               .scaled(body, body, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return render(style, showsDate, date, isDark, locale, artwork, pixels);
}

bool DateIconRenderer::drawClassicDay(QImage& tile, QDate date, bool isDark) {
    const std::optional<QFont>& font = fonts().digits;
    if (!font) return false;
    const QPainterPath path = glyphOutlinePath(QString::number(date.day()), *font, 0);
    const QRectF box = path.boundingRect();
    if (!(box.width() > 0) || !(box.height() > 0)) return false;
    // At most 760 by 680 design units, centred on (512, 530) from the body's bottom.
    const double fit = std::min(760 / box.width(), 680 / box.height()) * kDesignScale;
    const QPointF centre = classicPoint(512, 530);
    QTransform transform;
    transform.translate(centre.x(), centre.y());
    transform.scale(fit, fit);
    transform.translate(-box.center().x(), -box.center().y());
    QPainterPath digits = transform.map(path);
    digits.setFillRule(Qt::WindingFill);

    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(double(tile.width()) / kTileSize, double(tile.height()) / kTileSize);
    drawClassicShadow(painter, digits, tile.width());
    painter.fillPath(digits, isDark ? Qt::white : Qt::black);
    return true;
}

bool DateIconRenderer::drawModernDate(QImage& tile, QDate date, bool isDark, const QLocale& locale) {
    const Fonts& loaded = fonts();
    if (!loaded.weekday || !loaded.day) return false;
    // A text's outline, centred on x and standing on the baseline at
    // `baseline`, fitted into `maxWidth` and capitals of `maxCap` units.
    const auto place = [](const QString& text, const QFont& font, double kern, double maxWidth, double maxCap,
                          QPointF baseline) -> std::optional<QPainterPath> {
        const QPainterPath path = glyphOutlinePath(text, font, kern);
        const QRectF box = path.boundingRect();
        const double cap = capHeight(font);
        if (!(box.width() > 0) || !(cap > 0)) return std::nullopt;
        const double fit = std::min(maxWidth / box.width(), maxCap / cap) * kDesignScale;
        QTransform transform;
        transform.translate(baseline.x(), baseline.y());
        transform.scale(fit, fit);
        transform.translate(-box.center().x(), 0);
        QPainterPath placed = transform.map(path);
        placed.setFillRule(Qt::WindingFill);
        return placed;
    };
    const std::optional<QPainterPath> weekday =
        place(weekdayText(date, locale), *loaded.weekday, 0.077 * kFontSize, 600, 108, modernPoint(512, 176));
    if (!weekday) return false;
    const std::optional<QPainterPath> day =
        place(QString::number(date.day()), *loaded.day, -0.05 * kFontSize, 820, 470, modernPoint(512, 865));
    if (!day) return false;

    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(double(tile.width()) / kTileSize, double(tile.height()) / kTileSize);
    painter.fillPath(*weekday, Qt::white);
    painter.fillPath(*day, isDark ? QColor(Qt::white) : QColor::fromRgbF(0.122f, 0.122f, 0.133f));
    return true;
}

}  // namespace orvu

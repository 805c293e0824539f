/*
 * Draws the tray image and builds its spoken label, and holds the dated icon's images for the
 * process. image() reduces its input to a day and a trimmed title and calls makeImage only when
 * either differs from the last call. makeImage measures the symbol and the text, lets layout place
 * them, then paints in those same coordinates. The dated icon is separate from that cache: its
 * images and a generation counter are function-local statics shared by all instances, without a
 * lock.
 */
#include "orvu_Calendar/Shared/StatusItemImage.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPixmap>
#include <algorithm>
#include <cmath>

#include "OrvuFoundation/Time/DateFormat.h"
#include "OrvuUI/Symbols/SymbolRenderer.h"
#include "OrvuUI/Typography/AppFontRegistry.h"

namespace orvu {

namespace {

// The bundled calendar outline; the day is written into it.
constexpr QStringView kCalendarSymbol = u"calendar";

// Turns a blank title into an absent one, so "  " and no title give the same cache entry, layout
// and label.
std::optional<QString> normalisedTitle(const std::optional<QString>& title) {
    if (!title) return std::nullopt;
    QString trimmed = title->trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    return trimmed;
}

// A part of height `partHeight` centred in `height`, its offset from the
// bottom edge rounded down, as a top coordinate.
double centredTop(double height, double partHeight) {
    // Height 19 and part 14 leave 5 points: 2 go below, so the top is 3 and the odd point lies
    // above the part.
    const double fromBottom = std::floor((height - partHeight) / 2);
    return height - fromBottom - partHeight;
}

// Paints the outline, then the day over it in the same white. The outline is rendered at the
// image's scale to stay sharp, while its frame was measured at scale 1.
void drawDaySymbol(QPainter& painter, const QRectF& frame, int day, double scale) {
    if (const auto bitmap = SymbolRenderer::render(kCalendarSymbol, StatusItemImage::kSymbolPointSize, scale))
        SymbolRenderer::draw(painter, *bitmap, frame.topLeft(), Qt::white);
    QFont digits = StatusItemImage::titleFont();
    digits.setPixelSize(7);
    digits.setWeight(QFont::Bold);
    painter.setFont(digits);
    painter.setPen(Qt::white);
    // Below the outline's header band.
    const QRectF face(frame.left(), frame.top() + frame.height() * 0.34, frame.width(),
                      frame.height() * 0.56);
    painter.drawText(face, Qt::AlignCenter, QString::number(day));
}

}  // namespace

// A zero, negative, infinite or NaN scale becomes 1, because the pixel size of each image is
// computed from it.
StatusItemImage::StatusItemImage(double scale) : m_scale(scale > 0 && std::isfinite(scale) ? scale : 1.0) {}

std::shared_ptr<const QImage> StatusItemImage::image(const std::optional<StatusItemDateLabel>& date,
                                                     const std::optional<QString>& title) {
    // Only the day of the month counts for the image; a change of the weekday or date text alone
    // still returns the cached one.
    const std::optional<int> day = date ? std::optional<int>(date->dayOfMonth) : std::nullopt;
    std::optional<QString> normalised = normalisedTitle(title);
    // m_hasEntry is needed because the initial state, with no day and no title, equals a valid
    // request for the bar alone.
    if (m_hasEntry && m_day == day && m_title == normalised) return m_image;
    m_image = makeImage(day, normalised, m_scale);
    m_day = day;
    m_title = std::move(normalised);
    m_hasEntry = true;
    return m_image;
}

std::optional<QSizeF> StatusItemImage::symbolSize(std::optional<int> day) {
    if (!day || *day < 1 || *day > 31) return std::nullopt;
    // Scale 1 gives the size in points, which is what layout works in.
    const auto bitmap = SymbolRenderer::render(kCalendarSymbol, kSymbolPointSize, 1.0);
    if (!bitmap) return std::nullopt;
    return bitmap->size;
}

// Works left to right from sizes alone, without painting. A symbol of 14.2 by 15 and a title of
// 30.4 by 16.5 give a width of 15 + 6 + 4 + 31 + 5 = 61 and a height of 17, with the bar at x 21
// and the title at x 30. With neither, the result is the bare 4 by 14 bar.
StatusItemImage::Layout StatusItemImage::layout(std::optional<QSizeF> symbolSize,
                                                std::optional<QSizeF> titleSize) {
    const double symbolWidth = symbolSize ? std::ceil(symbolSize->width()) : 0;
    const double symbolHeight = symbolSize ? std::ceil(symbolSize->height()) : 0;
    const double textWidth = titleSize ? titleSize->width() : 0;
    const double textHeight = titleSize ? titleSize->height() : 0;

    Layout result;
    result.width = (symbolSize ? symbolWidth + kSymbolToBar + kBarWidth : kBarWidth) +
                   (titleSize ? std::ceil(textWidth) + kBarToTitle : 0);
    result.height = std::max({symbolHeight, std::ceil(textHeight), kBarHeight});
    if (symbolSize)
        result.symbol = QRectF(0, centredTop(result.height, symbolHeight), symbolWidth, symbolHeight);
    const double barX = symbolSize ? symbolWidth + kSymbolToBar : 0;
    result.bar = QRectF(barX, centredTop(result.height, kBarHeight), kBarWidth, kBarHeight);
    if (titleSize)
        result.title = QRectF(barX + kBarWidth + kBarToTitle, centredTop(result.height, textHeight),
                              textWidth, textHeight);
    return result;
}

std::shared_ptr<const QImage> StatusItemImage::makeImage(std::optional<int> day,
                                                         const std::optional<QString>& title, double scale) {
    // Trimmed here too, since callers can reach this static method without going through image().
    const std::optional<QString> text = normalisedTitle(title);
    const QFont font = titleFont();
    const QFontMetricsF metrics(font);
    std::optional<QSizeF> textSize;
    if (text) textSize = QSizeF(metrics.horizontalAdvance(*text), metrics.height());
    const std::optional<QSizeF> symbol = symbolSize(day);
    const Layout geometry = layout(symbol, textSize);

    // Rounded up so that no part is cut off: 61 points at scale 1.5 are 91.5 pixels, drawn on 92.
    QImage image(static_cast<int>(std::ceil(geometry.width * scale)),
                 static_cast<int>(std::ceil(geometry.height * scale)), QImage::Format_ARGB32_Premultiplied);
    // Set before the painter opens, so that painting below is in points and not in pixels.
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Reading *day is valid here because symbolSize returns a size only for a day from 1 to 31.
    if (symbol) drawDaySymbol(painter, geometry.symbol, *day, scale);
    QPainterPath bar;
    bar.addRoundedRect(geometry.bar, 2, 2);
    painter.fillPath(bar, Qt::white);
    if (text) {
        painter.setFont(font);
        painter.setPen(Qt::white);
        // This drawText overload takes the baseline, so the ascent is added to the title's top
        // edge.
        painter.drawText(QPointF(geometry.title.left(), geometry.title.top() + metrics.ascent()), *text);
    }
    // The painter has to let go of the image before it is moved into the shared pointer.
    painter.end();
    return std::make_shared<const QImage>(std::move(image));
}

// The date is added whenever it is present, without a blank check of its texts. "Tue", "4 March"
// and the title "Standup" read "Tue 4 March, Standup"; a blank spoken title falls back to the
// shown one.
QString StatusItemImage::accessibilityLabel(const std::optional<StatusItemDateLabel>& date,
                                            const std::optional<QString>& title,
                                            const std::optional<QString>& spokenTitle) {
    QStringList parts;
    if (date) parts.append(date->weekday + QLatin1Char(' ') + date->date);
    if (auto spoken = normalisedTitle(spokenTitle))
        parts.append(*spoken);
    else if (auto shown = normalisedTitle(title))
        parts.append(*shown);
    if (parts.isEmpty()) return QCoreApplication::translate("StatusItemImage", "Orvu");
    return parts.join(QStringLiteral(", "));
}

const DateFormat& StatusItemImage::weekdayFormat() {
    static const DateFormat format =
        DateFormat::fromPattern(QStringLiteral("EEE"), QString(), TimeZone::current());
    return format;
}

// makeImage measures and paints the title with this font, and drawDaySymbol takes its family for
// the digits, so a change here moves the layout as well.
QFont StatusItemImage::titleFont() {
    QFont font(AppFontRegistry::shared().systemFamilyName(FontDesign::standard));
    font.setPixelSize(13);
    font.setWeight(QFont::Medium);
    return font;
}

QIcon StatusItemImage::templateIcon(const QImage& image) {
    QIcon icon(QPixmap::fromImage(image));
    icon.setIsMask(true);
    return icon;
}

namespace {

std::vector<QImage>& datedIconImages() {
    static std::vector<QImage> images;
    return images;
}

qint64& datedIconGeneration() {
    static qint64 generation = 0;
    return generation;
}

}  // namespace

void StatusItemImage::setDatedIcon(std::vector<QImage> images) {
    datedIconImages() = std::move(images);
    // Counts on even when the images are emptied, so a key is not reused: images, none and images
    // again give the keys 1, 0 and 3.
    ++datedIconGeneration();
}

qint64 StatusItemImage::datedIconKey() {
    return datedIconImages().empty() ? 0 : datedIconGeneration();
}

QIcon StatusItemImage::datedIcon() {
    QIcon icon;
    for (const QImage& image : datedIconImages()) icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

}  // namespace orvu

#pragma once

#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <cmath>
#include <vector>

#include "OrvuCore/EventHelpers/ColorScheme.h"
#include "OrvuUI/Theme/AppThemePalette.h"

class QPainter;

namespace orvu {

// What a snippet button does when a front end's press lands in its rect.
enum class SnippetAction { openOrvu, openInOrvu, join, startFocus };

struct SnippetButton {
    SnippetAction action = SnippetAction::openOrvu;
    QRectF rect;  // in points, from the picture's top left
    QUrl url;     // join: the meeting link
    bool operator==(const SnippetButton&) const = default;
};

// A painted snippet: the image (at the asked device pixel ratio), its size
// in points and its buttons.
struct SnippetPicture {
    QImage image;
    QSizeF size;
    std::vector<SnippetButton> buttons;
};

// The colours of one scheme: the system palette's texts, accent, orange
// (warning) and green (success).
struct SnippetStyle {
    ColorScheme scheme = ColorScheme::light;
    AppThemePalette palette;

    static SnippetStyle forScheme(ColorScheme scheme);
    bool isDark() const { return scheme == ColorScheme::dark; }
    QColor primary() const { return palette.textPrimary; }
    QColor secondary() const { return palette.textSecondary; }
    QColor tertiary() const;
    QColor orange() const { return palette.warning; }
    QColor green() const { return palette.success; }
    // A tint behind a card or chip: 0.14 of the colour in dark, 0.10 in light.
    QColor tint(const QColor& color) const;
    // `hex` read as a snippet colour, else the accent.
    QColor colorOrAccent(const QString& hex) const;
};

// Where a snippet is laid out and, when a painter is given, drawn: the same
// code measures (painter null) and paints, so sizes and button rects always
// agree with the pixels. Used on the thread that owns the painter.
class SnippetCanvas {
public:
    SnippetCanvas(const SnippetStyle& style, QPainter* painter) : m_style(style), m_painter(painter) {}

    const SnippetStyle& style() const { return m_style; }
    QPainter* painter() const { return m_painter; }
    const std::vector<SnippetButton>& buttons() const { return m_buttons; }
    void addButton(SnippetButton button) { m_buttons.push_back(std::move(button)); }

    // Text: one line is the font's height; widths are typographic advances.
    static double lineHeight(const QFont& font);
    static double textWidth(const QFont& font, const QString& text);
    // One line with its top at `topLeft`, cut with "…" at `maxWidth`;
    // returns the width drawn.
    double drawLine(const QFont& font, const QColor& color, QPointF topLeft, const QString& text,
                    double maxWidth);
    // Wrapped to `width` at word boundaries (anywhere in a word that does not
    // fit), at most `maxLines` lines (0: no limit), the last cut with "…";
    // returns the height taken (one line for an empty text).
    double drawWrapped(const QFont& font, const QColor& color, QPointF topLeft, double width,
                       const QString& text, int maxLines);
    // A symbol `size` points square; an unknown name falls back to its
    // shorter forms ("calendar.badge.exclamationmark" → "calendar").
    void drawSymbol(const QString& name, double size, QPointF topLeft, const QColor& color);
    // A small bordered push button; returns its rect.
    QRectF borderedButton(const QString& text, QPointF topLeft);
    static QSizeF borderedButtonSize(const QString& text);

private:
    SnippetStyle m_style;
    QPainter* m_painter;
    std::vector<SnippetButton> m_buttons;
};

// Paints `view` (anything with `double draw(SnippetCanvas&, QPointF origin,
// double width) const`, answering its height) at `width` points and
// `devicePixelRatio` on the scheme's card background. The width is held to
// 160 … 2,000 points and the ratio to 1 … 4, so no input asks for a huge
// image.
struct SnippetRendering {
    static constexpr double kMinWidth = 160;
    static constexpr double kMaxWidth = 2000;

    static double clampedWidth(double width);
    static double clampedRatio(double ratio);
    static QImage blankImage(QSizeF size, double ratio, const SnippetStyle& style);
};

template <typename View>
SnippetPicture renderSnippet(const View& view, double width, double devicePixelRatio, ColorScheme scheme);

}  // namespace orvu

#include <QtGui/QPainter>

namespace orvu {

template <typename View>
SnippetPicture renderSnippet(const View& view, double width, double devicePixelRatio, ColorScheme scheme) {
    const SnippetStyle style = SnippetStyle::forScheme(scheme);
    const double w = SnippetRendering::clampedWidth(width);
    const double ratio = SnippetRendering::clampedRatio(devicePixelRatio);
    SnippetCanvas measure(style, nullptr);
    const double height = std::ceil(view.draw(measure, QPointF(), w));
    SnippetPicture picture;
    picture.size = QSizeF(w, height);
    picture.image = SnippetRendering::blankImage(picture.size, ratio, style);
    QPainter painter(&picture.image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    SnippetCanvas canvas(style, &painter);
    view.draw(canvas, QPointF(), w);
    painter.end();
    picture.buttons = canvas.buttons();
    return picture;
}

}  // namespace orvu

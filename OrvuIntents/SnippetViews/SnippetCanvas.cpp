#include "OrvuIntents/SnippetViews/SnippetCanvas.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QTextLayout>
#include <algorithm>

#include "OrvuIntents/SnippetViews/SnippetFont.h"
#include "OrvuIntents/Today/TodaySnippetModel.h"
#include "OrvuUI/Symbols/SymbolRenderer.h"

namespace orvu {
namespace {

constexpr double kButtonHorizontalPadding = 9;
constexpr double kButtonVerticalPadding = 3;
constexpr double kButtonRadius = 6;

}  // namespace

SnippetStyle SnippetStyle::forScheme(ColorScheme scheme) {
    return {scheme, AppThemePalette::system(scheme)};
}

QColor SnippetStyle::tertiary() const {
    QColor color = palette.textSecondary;
    color.setAlphaF(color.alphaF() * 0.6f);
    return color;
}

QColor SnippetStyle::tint(const QColor& color) const {
    QColor tinted = color;
    tinted.setAlphaF(isDark() ? 0.14f : 0.10f);
    return tinted;
}

QColor SnippetStyle::colorOrAccent(const QString& hex) const {
    return snippetColor(hex).value_or(palette.accent);
}

double SnippetCanvas::lineHeight(const QFont& font) {
    return QFontMetricsF(font).height();
}

double SnippetCanvas::textWidth(const QFont& font, const QString& text) {
    return text.isEmpty() ? 0 : QFontMetricsF(font).horizontalAdvance(text);
}

double SnippetCanvas::drawLine(const QFont& font, const QColor& color, QPointF topLeft, const QString& text,
                               double maxWidth) {
    if (text.isEmpty() || maxWidth <= 0) return 0;
    const QFontMetricsF metrics(font);
    const QString shown = metrics.horizontalAdvance(text) <= maxWidth
                              ? text
                              : metrics.elidedText(text, Qt::ElideRight, maxWidth);
    if (m_painter) {
        m_painter->setFont(font);
        m_painter->setPen(color);
        m_painter->drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), shown);
    }
    return std::min(maxWidth, metrics.horizontalAdvance(shown));
}

double SnippetCanvas::drawWrapped(const QFont& font, const QColor& color, QPointF topLeft, double width,
                                  const QString& text, int maxLines) {
    const QFontMetricsF metrics(font);
    if (text.isEmpty() || width <= 0) return metrics.height();
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    std::vector<std::pair<int, int>> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.emplace_back(line.textStart(), line.textLength());
    }
    layout.endLayout();
    const size_t shown = maxLines > 0 ? std::min(lines.size(), size_t(maxLines)) : lines.size();
    for (size_t i = 0; i < shown; ++i) {
        QString piece = text.mid(lines[i].first, lines[i].second);
        if (i + 1 == shown && shown < lines.size())
            piece = metrics.elidedText(text.mid(lines[i].first).simplified(), Qt::ElideRight, width);
        drawLine(font, color, QPointF(topLeft.x(), topLeft.y() + double(i) * metrics.lineSpacing()),
                 piece.trimmed(), width);
    }
    return metrics.height() + double(std::max<size_t>(shown, 1) - 1) * metrics.lineSpacing();
}

void SnippetCanvas::drawSymbol(const QString& name, double size, QPointF topLeft, const QColor& color) {
    if (!m_painter) return;
    QString candidate = name;
    while (!candidate.isEmpty()) {
        if (SymbolRenderer::draw(*m_painter, candidate, size, topLeft, color)) return;
        const qsizetype dot = candidate.lastIndexOf(u'.');
        candidate = dot > 0 ? candidate.left(dot) : QString();
    }
}

QSizeF SnippetCanvas::borderedButtonSize(const QString& text) {
    const QFont font = SnippetFonts::font(SnippetFont::button);
    return QSizeF(std::ceil(textWidth(font, text)) + 2 * kButtonHorizontalPadding,
                  std::ceil(lineHeight(font)) + 2 * kButtonVerticalPadding);
}

QRectF SnippetCanvas::borderedButton(const QString& text, QPointF topLeft) {
    const QRectF rect(topLeft, borderedButtonSize(text));
    if (m_painter) {
        m_painter->save();
        QPainterPath shape;
        shape.addRoundedRect(rect.adjusted(0.25, 0.25, -0.25, -0.25), kButtonRadius, kButtonRadius);
        QColor fill = m_style.palette.textPrimary;
        fill.setAlphaF(m_style.isDark() ? 0.16f : 0.06f);
        m_painter->fillPath(shape, fill);
        m_painter->setPen(QPen(m_style.palette.border, 0.5));
        m_painter->setBrush(Qt::NoBrush);
        m_painter->drawPath(shape);
        m_painter->restore();
        drawLine(SnippetFonts::font(SnippetFont::button), m_style.primary(),
                 QPointF(rect.x() + kButtonHorizontalPadding, rect.y() + kButtonVerticalPadding), text,
                 rect.width() - 2 * kButtonHorizontalPadding + 1);
    }
    return rect;
}

double SnippetRendering::clampedWidth(double width) {
    if (!std::isfinite(width)) return kMinWidth;
    return std::clamp(width, kMinWidth, kMaxWidth);
}

double SnippetRendering::clampedRatio(double ratio) {
    if (!std::isfinite(ratio)) return 1;
    return std::clamp(ratio, 1.0, 4.0);
}

QImage SnippetRendering::blankImage(QSizeF size, double ratio, const SnippetStyle& style) {
    QImage image(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(style.palette.surface);
    return image;
}

}  // namespace orvu

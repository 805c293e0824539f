#include "orvu_Calendar/Grids/FocusTile.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cmath>

#include "OrvuCore/EventHelpers/EventTileColors.h"
#include "OrvuCore/EventHelpers/EventTileMetrics.h"
#include "OrvuUI/Tiles/EventTileAccentBar.h"
#include "OrvuUI/Tiles/TileSizeStep.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"

namespace orvu {

namespace {
constexpr double kLeading = 7;
constexpr double kTrailing = 4;
constexpr double kSpacing = 1;
constexpr double kGlyphGap = 4;
}  // namespace

FocusTile::Layout FocusTile::layout(const std::optional<double>& height, bool hasMeta) {
    Layout result;
    if (!height) {
        result.showsMeta = hasMeta;
        return result;
    }
    // The class of a 120-point-wide tile at the standard scale, whatever the
    // tile's real width; a height that is no finite number counts as tiny.
    const TileSizeStep step = TileSizeStep::resolve(*height, 120, 1, false);
    const bool tiny = step.kind == TileSizeStep::Kind::tiny;
    result.showsMeta = hasMeta && step.showsMeta();
    result.verticalPadding = tiny ? 0 : 3;
    result.centresVertically = tiny;
    return result;
}

FocusTile::FocusTile(Inputs inputs, const AppTheme& theme, QWidget* parent)
    : QWidget(parent),
      m_inputs(std::move(inputs)),
      m_theme(theme),
      m_palette(EventTileColors::resolve(m_inputs.color.isValid() ? m_inputs.color : QColor(Qt::blue),
                                         theme.scheme, TileState::accepted)),
      m_layout(layout(m_inputs.height, m_inputs.meta.has_value())) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAccessibleName(m_inputs.meta ? m_inputs.title + QStringLiteral(", ") + *m_inputs.meta
                                    : m_inputs.title);
    if (m_inputs.height && std::isfinite(*m_inputs.height) && *m_inputs.height > 0)
        setFixedHeight(static_cast<int>(std::ceil(*m_inputs.height)));
    setSizePolicy(QSizePolicy::Expanding, m_inputs.height ? QSizePolicy::Fixed : QSizePolicy::Preferred);
}

QSize FocusTile::sizeHint() const {
    const QFontMetricsF title(m_theme.typography.font(12, QFont::DemiBold));
    const QFontMetricsF meta(m_theme.typography.font(10, QFont::Normal));
    double height = title.height() + 2 * m_layout.verticalPadding;
    if (m_layout.showsMeta) height += kSpacing + meta.height();
    return QSize(160, static_cast<int>(std::ceil(height)));
}

void FocusTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = QRectF(rect());
    QPainterPath card;
    card.addRoundedRect(bounds.adjusted(0.25, 0.25, -0.25, -0.25), EventTileMetrics::cornerRadius,
                        EventTileMetrics::cornerRadius);
    painter.fillPath(card, m_palette.bg);
    EventTileAccentBar(m_palette.accent).paint(painter, bounds);
    QPen pen(m_palette.stroke);
    if (m_inputs.isDraft) {
        const EventTileStrokeStyle style = EventTileMetrics::outlineStrokeStyle(true);
        pen.setWidthF(style.lineWidth);
        QList<qreal> dashes;
        for (const double length : style.dashPattern) dashes << length / style.lineWidth;
        pen.setDashPattern(dashes);
    } else {
        pen.setWidthF(EventTileMetrics::strokeWidth);
    }
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawPath(card);

    const QFont titleFont = m_theme.typography.font(12, QFont::DemiBold);
    const QFont metaFont = m_theme.typography.font(10, QFont::Normal);
    const QFontMetricsF titleMetrics(titleFont);
    const QFontMetricsF metaMetrics(metaFont);
    const QRectF content =
        bounds.adjusted(kLeading, m_layout.verticalPadding, -kTrailing, -m_layout.verticalPadding);
    double y = content.top();
    if (m_layout.centresVertically) y = content.center().y() - titleMetrics.height() / 2;

    const double glyph = m_theme.typography.scaled(9);
    symbolIcon(u"moon.fill", glyph, m_palette.fg)
        .paint(&painter,
               QRectF(content.left(), y + (titleMetrics.height() - glyph) / 2, glyph, glyph).toRect());
    const double textLeft = content.left() + glyph + kGlyphGap;
    painter.setFont(titleFont);
    painter.setPen(m_palette.fg);
    painter.drawText(QRectF(textLeft, y, content.right() - textLeft, titleMetrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     titleMetrics.elidedText(m_inputs.title, Qt::ElideRight, content.right() - textLeft));
    if (m_layout.showsMeta && m_inputs.meta) {
        y += titleMetrics.height() + kSpacing;
        painter.setFont(metaFont);
        painter.setPen(m_palette.fgSecondary);
        painter.drawText(QRectF(content.left(), y, content.width(), metaMetrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         metaMetrics.elidedText(*m_inputs.meta, Qt::ElideRight, content.width()));
    }
}

}  // namespace orvu

#include "OrvuUI/Badge/ConferenceJoinPill.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cmath>

#include "OrvuFoundation/Text/Localization.h"

namespace orvu {

QString ConferenceJoinPill::text() { return localized("OrvuUI", QStringLiteral("Join")); }

QFont ConferenceJoinPill::font() const { return m_typography.fontForBaseSize(kBaseFontSize, QFont::DemiBold); }

QSizeF ConferenceJoinPill::textSize() const {
    const QFontMetricsF metrics(font());
    return {std::ceil(metrics.horizontalAdvance(text())), std::ceil(metrics.height())};
}

QSizeF ConferenceJoinPill::size() const {
    const QSizeF inner = textSize();
    return {inner.width() + 2 * kHorizontalPadding, inner.height() + 2 * kVerticalPadding};
}

void ConferenceJoinPill::paint(QPainter& painter, QPointF origin) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF capsule(origin, size());
    const double radius = capsule.height() / 2;
    QPainterPath path;
    path.addRoundedRect(capsule, radius, radius);
    painter.fillPath(path, m_color);
    painter.setPen(Qt::white);
    painter.setFont(font());
    painter.drawText(capsule, Qt::AlignCenter, text());
    painter.restore();
}

}  // namespace orvu

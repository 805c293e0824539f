#include "OrvuIntents/SnippetViews/SnippetJoinPill.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <algorithm>

#include "OrvuCore/EventHelpers/ConferenceProvider.h"
#include "OrvuIntents/SnippetViews/SnippetFont.h"
#include "OrvuIntents/Snippets/IntentDialog.h"
#include "OrvuIntents/Today/TodaySnippetModel.h"

namespace orvu {
namespace {

constexpr double kHorizontalPadding = 9;
constexpr double kVerticalPadding = 3;

QString joinText() {
    return intentText(QT_TRANSLATE_NOOP("OrvuIntents", "Join"));
}

QSizeF capsuleSize() {
    const QFont font = SnippetFonts::font(SnippetFont::pill);
    return QSizeF(std::ceil(SnippetCanvas::textWidth(font, joinText())) + 2 * kHorizontalPadding,
                  std::ceil(SnippetCanvas::lineHeight(font)) + 2 * kVerticalPadding);
}

}  // namespace

QColor SnippetJoinPill::accent(const QUrl& link, const SnippetStyle& style) {
    if (const std::optional<ConferenceProvider> provider =
            conferenceProvider(link.toString(QUrl::FullyEncoded)))
        if (const std::optional<QColor> color = snippetColor(brandHex(*provider))) return *color;
    return style.green();
}

QSizeF SnippetJoinPill::size() {
    const QSizeF capsule = capsuleSize();
    return QSizeF(std::max(kMinWidth, capsule.width()), std::max(kMinHeight, capsule.height()));
}

void SnippetJoinPill::draw(SnippetCanvas& canvas, const QRectF& frame) const {
    QPainter* painter = canvas.painter();
    if (!painter) return;
    const QSizeF capsule = capsuleSize();
    const QRectF shape(frame.center().x() - capsule.width() / 2, frame.center().y() - capsule.height() / 2,
                       capsule.width(), capsule.height());
    const double radius = shape.height() / 2;
    painter->save();
    QPainterPath path;
    path.addRoundedRect(shape, radius, radius);
    painter->fillPath(path, accent(link, canvas.style()));
    QPainterPath border;
    border.addRoundedRect(shape.adjusted(0.25, 0.25, -0.25, -0.25), radius - 0.25, radius - 0.25);
    painter->setPen(QPen(QColor(255, 255, 255, 51), 0.5));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(border);
    painter->restore();
    canvas.drawLine(SnippetFonts::font(SnippetFont::pill), Qt::white,
                    QPointF(shape.x() + kHorizontalPadding, shape.y() + kVerticalPadding), joinText(),
                    shape.width() - 2 * kHorizontalPadding + 1);
}

}  // namespace orvu

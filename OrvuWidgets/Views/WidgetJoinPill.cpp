/*
 * Sizes, colours and builds the capsule. element() takes its frame from size(), so a caller that
 * reserves room with size() gets the same extent back when it passes the same font and context.
 * The fill goes in first and the text second, both in coordinates that start at the capsule's own
 * corner.
 */
#include "OrvuWidgets/Views/WidgetJoinPill.h"

#include <QtCore/QCoreApplication>

#include "OrvuCore/EventHelpers/ConferenceProvider.h"
#include "OrvuCore/WidgetContract/WidgetColor.h"
#include "OrvuUI/Grid/GridShape.h"
#include "OrvuWidgets/Views/WidgetDrawing.h"
#include "OrvuWidgets/Views/WidgetSceneParts.h"

namespace orvu {

namespace {

constexpr double kRimWidth = 0.5;
constexpr double kRimOpacity = 0.2;
constexpr double kAccentedFillOpacity = 0.16;

QString joinTitle() {
    return QCoreApplication::translate("WidgetJoinPill", "Join");
}

}  // namespace

QColor WidgetJoinPill::color(const std::optional<QString>& link, const AppThemePalette& palette) {
    // No link, an unrecognised provider and a brand hex that gives no colour all fall through to
    // the same success colour.
    if (link) {
        if (const auto provider = conferenceProvider(*link)) {
            if (const auto brand = widgetColor(brandHex(*provider))) return *brand;
        }
    }
    return palette.success;
}

QSizeF WidgetJoinPill::size(const GridFont& font, const WidgetViewContext& context) {
    return {WidgetSceneParts::width(joinTitle(), font, context) + 2 * kHorizontalPadding,
            font.lineHeight + 2 * kVerticalPadding};
}

GridElement WidgetJoinPill::element(const QString& id, QPointF topLeft, const std::optional<QString>& link,
                                    const GridFont& font, const WidgetViewContext& context) {
    const QSizeF pillSize = size(font, context);
    const QRectF local(QPointF(0, 0), pillSize);
    GridElement pill = WidgetSceneParts::element(id, GridElementKind::draftPill, QRectF(topLeft, pillSize));
    pill.isInteractive = true;
    pill.accessibilityLabel = joinTitle();

    QColor primaryFill = WidgetDrawing::primary(context);
    primaryFill.setAlphaF(kAccentedFillOpacity);
    const QColor fill = WidgetDrawing::tint(color(link, context.palette()), primaryFill, true, context);
    GridShape capsule = GridShape::filled(GridShape::Capsule{}, local, context.style->color(fill));
    if (context.isFullColor()) {
        QColor rim(Qt::white);
        rim.setAlphaF(kRimOpacity);
        capsule.stroke = GridStroke{context.style->color(rim), kRimWidth, {}, 0, true};
    }
    pill.parts.append(std::move(capsule));

    const QColor ink = context.isFullColor() ? QColor(Qt::white) : WidgetDrawing::primary(context);
    // The text box is inset by the paddings that size() added, which leaves the measured text
    // size: a line height of 11 makes a capsule 15 tall and a text box of 15 - 4 = 11.
    pill.parts.append(GridText::oneLine(
        joinTitle(), font, context.style->color(ink),
        local.adjusted(kHorizontalPadding, kVerticalPadding, -kHorizontalPadding, -kVerticalPadding),
        GridText::Align::center));
    return pill;
}

}  // namespace orvu

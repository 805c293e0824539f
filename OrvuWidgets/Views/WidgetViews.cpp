#include "OrvuWidgets/Views/WidgetViews.h"

#include "OrvuUI/Grid/GridShape.h"
#include "OrvuWidgets/Views/AgendaWidgetView.h"
#include "OrvuWidgets/Views/FocusReportWidgetView.h"
#include "OrvuWidgets/Views/FocusWidgetView.h"
#include "OrvuWidgets/Views/MonthAgendaWidgetView.h"

namespace orvu {

namespace {

WidgetScene content(WidgetKind kind, WidgetFamily family, const WidgetEntry& entry,
                    const WidgetViewContext& context) {
    switch (kind) {
        case WidgetKind::agenda:
            if (const auto* agenda = std::get_if<AgendaEntry>(&entry))
                return AgendaWidgetView::scene(family, *agenda, context);
            break;
        case WidgetKind::monthAgenda:
            if (const auto* agenda = std::get_if<AgendaEntry>(&entry))
                return MonthAgendaWidgetView::scene(*agenda, context);
            break;
        case WidgetKind::focus:
            if (const auto* focus = std::get_if<FocusEntry>(&entry))
                return FocusWidgetView::scene(family, *focus, context);
            break;
        case WidgetKind::focusReport:
            if (const auto* focus = std::get_if<FocusEntry>(&entry))
                return FocusReportWidgetView::scene(family, *focus, context);
            break;
    }
    return {};
}

}  // namespace

WidgetScene WidgetViews::scene(WidgetKind kind, WidgetFamily family, const WidgetEntry& entry,
                               WidgetViewContext context) {
    const QSizeF outer = WidgetFamilies::size(family);
    context.size = WidgetFamilies::contentSize(family);
    WidgetScene built = content(kind, family, entry, context);
    built.translate({WidgetFamilies::kContentMargin, WidgetFamilies::kContentMargin});

    GridElement background;
    background.id = QStringLiteral("widget.background");
    background.kind = GridElementKind::cellBackground;
    background.frame = QRectF(QPointF(0, 0), outer);
    background.parts.append(GridShape::filled(GridShape::RoundedRect{WidgetFamilies::kCornerRadius},
                                              QRectF(QPointF(0, 0), outer),
                                              context.style->color(context.palette().canvas)));
    built.scene.elements.prepend(std::move(background));
    built.scene.size = outer;
    return built;
}

}  // namespace orvu

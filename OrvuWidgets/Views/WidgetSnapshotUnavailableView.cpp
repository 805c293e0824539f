/*
 * Builds the placeholder scene of the agenda widgets: the day header first, then the message below
 * it at the height the header returns. The message is measured before it is placed, so its frame
 * grows with the number of lines.
 */
#include "OrvuWidgets/Views/WidgetSnapshotUnavailableView.h"

#include <QtCore/QCoreApplication>

#include "OrvuWidgets/Views/WidgetAgendaFonts.h"
#include "OrvuWidgets/Views/WidgetDayHeader.h"
#include "OrvuWidgets/Views/WidgetSceneParts.h"

namespace orvu {

namespace {

constexpr double kGapBelowHeader = 8;
// An upper bound for lineCount(), which needs one; the widget's height plays no part in it.
constexpr int kMaximumLines = 50;

}  // namespace

QString WidgetSnapshotUnavailableView::message() {
    return QCoreApplication::translate("WidgetSnapshotUnavailableView",
                                       "Open Orvu once to load your calendar.");
}

WidgetScene WidgetSnapshotUnavailableView::scene(Date date, const WidgetViewContext& context) {
    WidgetScene scene;
    scene.scene.size = context.size;
    const WidgetAgendaFonts fonts = WidgetAgendaFonts::make(*context.style);
    const double width = context.size.width();
    double y =
        WidgetDayHeader::place(scene, WidgetDayKind::today, date, false, {0, 0}, width, fonts, context);
    y += kGapBelowHeader;
    const QString text = message();
    // Used for both the frame's height and the text's line limit, which must agree: 3 lines of 14
    // points need a frame 42 high.
    const int lines = WidgetSceneParts::lineCount(text, fonts.message, width, kMaximumLines, context);
    scene.scene.elements.append(
        WidgetSceneParts::textElement(QStringLiteral("agenda.unavailable"), GridElementKind::rowLabel,
                                      QRectF(0, y, width, lines * fonts.message.lineHeight), text,
                                      fonts.message, context.palette().textSecondary, context, lines));
    return scene;
}

}  // namespace orvu

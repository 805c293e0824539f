/*
 * Lays out the small agenda from top to bottom: a running `y` starts below the day header, and
 * everything after it hangs from that height. The day to show comes from the entry, and its
 * featured event at the entry's date decides the rest: none gives one line of text and an early
 * return, otherwise a single block is built. Fonts come from the context's style, so measuring and
 * drawing share the same sizes.
 */
#include "OrvuWidgets/Views/WidgetSmallAgenda.h"

#include <QtCore/QCoreApplication>

#include "OrvuCore/WidgetContract/WidgetTimeText.h"
#include "OrvuUI/Grid/GridShape.h"
#include "OrvuWidgets/Views/WidgetAgendaDay.h"
#include "OrvuWidgets/Views/WidgetAgendaFonts.h"
#include "OrvuWidgets/Views/WidgetDayHeader.h"
#include "OrvuWidgets/Views/WidgetDrawing.h"
#include "OrvuWidgets/Views/WidgetSceneParts.h"

namespace orvu {

namespace {

constexpr double kSpacing = 4;
constexpr double kMinimumSpacer = 4;
constexpr double kBarWidth = 20;
constexpr double kBarHeight = 3;
constexpr double kBarRadius = 1.5;
constexpr int kTitleLines = 2;

}  // namespace

QString WidgetSmallAgenda::emptyText(WidgetDayKind kind) {
    // Tomorrow is shown only when it has events, so its empty text is never
    // drawn today; the key stays for translators and a later rule.
    if (kind == WidgetDayKind::tomorrow)
        return QCoreApplication::translate("WidgetAgenda", "No Events Tomorrow");
    return QCoreApplication::translate("WidgetAgenda", "No Events Today");
}

WidgetScene WidgetSmallAgenda::scene(const AgendaEntry& entry, const WidgetViewContext& context) {
    WidgetScene scene;
    // Set before the branches, so the empty scene carries its size too.
    scene.scene.size = context.size;
    const WidgetAgendaFonts fonts = WidgetAgendaFonts::make(*context.style);
    const AppThemePalette& palette = context.palette();
    const double width = context.size.width();
    const WidgetAgendaDay day = WidgetAgendaDay::shown(entry, context.calendar);

    double y = WidgetDayHeader::place(scene, day.kind, day.date, false, {0, 0}, width, fonts, context);
    // A spacer of least height with the usual spacing on both sides: 4 + 4 + 4 puts the content 12
    // points below the header.
    y += kSpacing + kMinimumSpacer + kSpacing;

    const std::optional<WidgetEvent> featured = day.featured(entry.date);
    if (!featured) {
        scene.scene.elements.append(
            WidgetSceneParts::textElement(QStringLiteral("agenda.empty"), GridElementKind::rowLabel,
                                          QRectF(0, y, width, fonts.message.lineHeight), emptyText(day.kind),
                                          fonts.message, palette.textSecondary, context));
        return scene;
    }

    const QString time = WidgetTimeText::text(*featured, entry.appearance.timeFormatRaw, context.calendar);
    // Counted before anything is placed, because both the time's position and the block's height
    // depend on it.
    const int titleLines =
        WidgetSceneParts::lineCount(featured->title, fonts.featuredTitle, width, kTitleLines, context);
    // From here on heights are relative to the block, not to the widget. The title starts at 3 + 4
    // = 7; with two lines of 16 points the time starts at 7 + 32 + 4 = 43.
    const double titleTop = kBarHeight + kSpacing;
    const double timeTop = titleTop + titleLines * fonts.featuredTitle.lineHeight + kSpacing;
    // The event's id is part of the element id, so a change of featured event also changes the
    // element's identity.
    GridElement block = WidgetSceneParts::element(QStringLiteral("agenda.featured.") + featured->id,
                                                  GridElementKind::rowLabel,
                                                  QRectF(0, y, width, timeTop + fonts.rowTime.lineHeight));
    // Title and time are parts of one element, so a single label has to speak both.
    block.accessibilityLabel = featured->title + QStringLiteral(", ") + time;
    const QColor bar = WidgetDrawing::tint(WidgetDrawing::eventColor(*featured, palette),
                                           WidgetDrawing::primary(context), true, context);
    block.parts.append(GridShape::filled(GridShape::RoundedRect{kBarRadius},
                                         QRectF(0, 0, kBarWidth, kBarHeight), context.style->color(bar)));
    block.parts.append(GridText{featured->title, fonts.featuredTitle,
                                context.style->color(palette.textPrimary),
                                QRectF(0, titleTop, width, titleLines * fonts.featuredTitle.lineHeight),
                                titleLines, GridText::Align::leading, false});
    block.parts.append(GridText::oneLine(time, fonts.rowTime, context.style->color(palette.textSecondary),
                                         QRectF(0, timeTop, width, fonts.rowTime.lineHeight)));
    // `block` is moved from here, so parts and label must be complete before this.
    scene.scene.elements.append(std::move(block));
    return scene;
}

}  // namespace orvu

/*
 * Builds the focus widget's scene and moves its countdown on without a rebuild. scene() resolves
 * the colors once, then fills one column, or two of equal width in the medium size. The focus
 * column has its label fixed at the top and everything else stacked upward from the bottom edge,
 * so its code runs in the reverse of reading order; the next-block column runs downward. tick()
 * takes its text from the same helper as the builder, so a retexted scene and a rebuilt one show
 * the same time, and its false result tells the host to call scene() again if there is a countdown
 * to show.
 */
#include "OrvuWidgets/Views/FocusWidgetView.h"

#include <algorithm>

#include "OrvuCore/EventHelpers/OrvuDeepLink.h"
#include "OrvuCore/WidgetContract/WidgetTimeText.h"
#include "OrvuFoundation/Text/Localization.h"
#include "OrvuUI/Charts/FocusBarChart.h"
#include "OrvuUI/Charts/FocusDurationFormat.h"
#include "OrvuUI/Grid/GridMeasuredWidth.h"
#include "OrvuUI/Grid/GridShape.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Grid/GridSymbol.h"
#include "OrvuUI/Grid/GridTextCache.h"
#include "OrvuWidgets/Core/GoalBar.h"
#include "OrvuWidgets/Views/FocusCountdown.h"
#include "OrvuWidgets/Views/FocusElements.h"
#include "OrvuWidgets/Views/FocusFonts.h"
#include "OrvuWidgets/Views/FocusGoalBar.h"
#include "OrvuWidgets/Views/WidgetDrawing.h"
#include "OrvuWidgets/Views/WidgetFonts.h"

namespace orvu {
namespace {

constexpr const char* kContext = "OrvuWidgets";
constexpr double kSymbolGap = 4;
constexpr double kSymbolBaseSize = 11;
constexpr int kNextTitleLines = 2;

QString tr(const char* english) {
    return localized(kContext, QString::fromUtf8(english));
}

// Resolved once per scene and shared by both columns. The track is the primary color at
// kTrackOpacity, so it follows any change to the primary color.
struct Colors {
    GridColor focus;
    GridColor secondary;
    GridColor primary;
    GridColor track;
};

Colors colorsOf(const WidgetViewContext& context) {
    const GridStyle& style = *context.style;
    const QColor focus =
        WidgetDrawing::tint(FocusBarChart::focusColor(), FocusBarChart::focusColor(), true, context);
    const GridColor primary = style.color(WidgetDrawing::primary(context));
    return {style.color(focus), style.color(context.palette().textSecondary), primary,
            primary.opacity(FocusWidgetView::kTrackOpacity)};
}

// Builds one column from the bottom up: each block sits `spacing` above
// the one placed before it.
class BottomUp {
public:
    // m_y is the top edge of the block placed last, with y growing downward. It starts at the
    // column's bottom edge.
    BottomUp(double bottom, double spacing) : m_y(bottom), m_spacing(spacing) {}

    // The top of a block `height` tall placed next.
    double place(double height) {
        // The first block gets no spacing and so sits flush with the bottom. With a bottom of 150
        // and a spacing of 6, place(20) returns 130, place(13) then returns 111, and stack(3)
        // after that returns 108.
        if (m_placed) m_y -= m_spacing;
        m_placed = true;
        m_y -= height;
        return m_y;
    }
    // A block placed right above the last one, with no spacing.
    double stack(double height) {
        // This can also reserve an empty gap of a custom size: the caller passes the gap as the
        // height and ignores the result.
        m_y -= height;
        m_placed = true;
        return m_y;
    }

private:
    double m_y;
    double m_spacing;
    bool m_placed = false;
};

// A text with a leading symbol, one caption line tall; its width is the
// symbol, the gap and the measured text.
struct Labelled {
    GridFont font;
    double symbolWidth = 0;
    // Empty when the style has no bitmap for the symbol. The symbol width then stays zero and the
    // gap is dropped too, so the text starts at the origin.
    std::optional<GridSymbolBitmap> bitmap;
    double symbolSize = 0;
    double textWidth = 0;

    // A symbol of 12 and a text of 40 make 56 with the gap; without the symbol the result is 40.
    double width() const { return symbolWidth + (symbolWidth > 0 ? kSymbolGap : 0) + textWidth; }
};

// Measuring is separate from drawing so that a caller can size a frame from width() first.
// appendLabelled must then be given the same symbol, text and weight, because it positions them
// with the sizes found here.
Labelled measureLabelled(const GridStyle& style, const QString& symbol, const QString& text,
                         GridFontWeight weight) {
    Labelled made;
    made.font = FocusFonts::caption(style, weight);
    made.symbolSize = style.symbolSize(kSymbolBaseSize);
    made.bitmap = style.symbol(symbol, made.symbolSize, weight);
    // The right edge is used instead of the width, so that an inset at the left of the bitmap is
    // counted as well.
    if (made.bitmap) made.symbolWidth = made.bitmap->alignmentRect.right();
    made.textWidth = GridMeasuredWidth::layoutWidth(style, text, made.font);
    return made;
}

void appendLabelled(GridElement& element, const Labelled& made, const QString& symbol, const QString& text,
                    GridFontWeight weight, const GridColor& color, QPointF origin, double width) {
    const double line = made.font.lineHeight;
    // The bitmap is centred on the text line: one 12 tall in a line of 16 starts 2 lower, and one
    // taller than the line sticks out equally above and below.
    if (made.bitmap)
        element.parts.append(
            GridSymbol{symbol, made.symbolSize, weight, color,
                       QPointF(origin.x(), origin.y() + (line - made.bitmap->size.height()) / 2)});
    // The width passed in covers symbol, gap and text together. From an origin of 10 with a width
    // of 56 and a symbol of 12, the text starts at 26 and gets the remaining 40. If the symbol
    // already uses up the width, the text gets zero.
    const double textX = origin.x() + made.symbolWidth + (made.symbolWidth > 0 ? kSymbolGap : 0);
    element.parts.append(GridText::oneLine(
        text, made.font, color, QRectF(textX, origin.y(), std::max(0.0, origin.x() + width - textX), line)));
}

// When the route is invalid or has no scheme, the file URL for "/" takes its place, so the start
// control's link never carries an empty URL.
QUrl startURL(const WidgetViewContext& context) {
    const QUrl url = OrvuDeepLink::focusStartURL(context.urlScheme);
    return url.isValid() && !url.scheme().isEmpty() ? url : QUrl::fromLocalFile(QStringLiteral("/"));
}

// Empty without an active session, and also for a paused one, which has no end time. Both the
// first build and tick() go through here.
std::optional<QString> countdownText(const FocusEntry& entry, const WidgetViewContext& context) {
    const std::optional<WidgetFocusPayload::Running> running = entry.activeRunning();
    if (!running || !running->endsAt) return std::nullopt;
    return FocusCountdown::text(FocusCountdown::remainingSeconds(entry.date, *running->endsAt, context.now));
}

void buildFocusColumn(WidgetScene& scene, const FocusEntry& entry, const WidgetViewContext& context,
                      const Colors& colors, double width) {
    const GridStyle& style = *context.style;
    const QString locale = context.calendar.locale();
    const double height = context.size.height();
    QList<GridElement>& elements = scene.scene.elements;

    // The label at the top.
    const QString focusText = tr("Focus");
    const QString moon = QStringLiteral("moon.fill");
    const Labelled label = measureLabelled(style, moon, focusText, GridFontWeight::medium);
    GridElement labelElement = FocusElements::empty(QStringLiteral("focus.label"),
                                                    QRectF(0, 0, width, label.font.lineHeight), focusText);
    appendLabelled(labelElement, label, moon, focusText, GridFontWeight::medium, colors.focus, {0, 0}, width);
    elements.append(std::move(labelElement));

    // Every place or stack call below moves this cursor upward, so the order of the calls is the
    // order on screen from the bottom: start control, goal text, goal bar, primary block, caption.
    // Moving a call moves its block.
    BottomUp column(height, FocusWidgetView::kFocusSpacing);
    const std::optional<WidgetFocusPayload::Running> running = entry.activeRunning();

    // While a session is active this block is skipped, so the goal text becomes the first block
    // and sits on the bottom edge.
    if (!running) {
        const QString startText = tr("Start");
        const QString play = QStringLiteral("play.fill");
        const Labelled start = measureLabelled(style, play, startText, GridFontWeight::semibold);
        const double startHeight = start.font.lineHeight + 2 * FocusWidgetView::kStartPaddingY;
        // A label of 56 makes a control 76 wide. In a column of only 60 the control is 60 wide and
        // its label gets the 40 between the paddings.
        const double startWidth = std::min(width, start.width() + 2 * FocusWidgetView::kStartPaddingX);
        const QRectF frame(0, column.place(startHeight), startWidth, startHeight);
        GridElement control = FocusElements::empty(QStringLiteral("focus.start"), frame, startText);
        control.isInteractive = true;
        // Parts are positioned relative to their element, so the capsule starts at zero while the
        // frame holds the place in the column.
        control.parts.append(GridShape::filled(GridShape::Capsule{}, QRectF(0, 0, startWidth, startHeight),
                                               colors.focus.opacity(FocusWidgetView::kStartFillOpacity)));
        appendLabelled(control, start, play, startText, GridFontWeight::semibold, colors.focus,
                       {FocusWidgetView::kStartPaddingX, FocusWidgetView::kStartPaddingY},
                       startWidth - 2 * FocusWidgetView::kStartPaddingX);
        elements.append(std::move(control));
        // The element, the start rectangle and the link all use the same frame, which keeps the
        // area that reacts equal to the area that is drawn. Change them together.
        scene.startFocusRect = frame;
        scene.links.append(WidgetLink{frame, startURL(context)});
    }

    // The goal: the bar over its text.
    const GridFont goalFont = FocusFonts::caption2(style);
    const QString goalText =
        tr("Goal %1").arg(FocusDurationFormat::shortText(entry.shownGoalSeconds(), locale));
    const double goalTextTop = column.place(goalFont.lineHeight);
    elements.append(FocusElements::text(QStringLiteral("focus.goal.text"), goalText, goalFont,
                                        colors.secondary,
                                        QRectF(0, goalTextTop, width, goalFont.lineHeight)));
    // Reserves the gap of 3 between the bar and its text. Using place() for the bar as well would
    // add the column's spacing of 6 and make the gap 9.
    column.stack(FocusWidgetView::kGoalSpacing);
    const double barTop = column.stack(FocusGoalBar::kHeight);
    elements.append(FocusGoalBar::element(GoalBar{entry.goalProgress(context.calendar)},
                                          QRectF(0, barTop, width, FocusGoalBar::kHeight), colors.track,
                                          colors.focus));

    // The primary block, its lines bottom up.
    const GridFont captionFont = FocusFonts::caption(style);
    QString caption;
    QString captionId;
    if (!running) {
        const QString total =
            FocusDurationFormat::shortText(entry.todayFocusSeconds(context.calendar), locale);
        // A long total may shrink to 0.7 of its size, from 26 to 18.2. The block takes its height
        // from the fitted font, so the caption above moves down with it.
        const GridFont font =
            FocusFonts::fitted(style, total, width, FocusWidgetView::kTodaySize, GridFontWeight::semibold,
                               FocusWidgetView::kTodayMinimumScale);
        const double top = column.place(font.lineHeight);
        elements.append(FocusElements::text(QStringLiteral("focus.today.total"), total, font, colors.primary,
                                            QRectF(0, top, width, font.lineHeight)));
        caption = tr("Today");
        captionId = QStringLiteral("focus.today.caption");
    } else {
        const GridFont big =
            WidgetFonts::font(style, FocusWidgetView::kSessionSize, GridFontWeight::semibold, true);
        // A session with an end time is counting down; one without is paused and shows its stored
        // remaining seconds.
        if (running->endsAt) {
            const double top = column.place(big.lineHeight);
            const QRectF frame(0, top, width, big.lineHeight);
            // The width of "0" serves as the cell for the countdown's digits, so going from 9:41
            // to 9:40 doesn't shift the other characters.
            const double cell = GridMeasuredWidth::width(style, QStringLiteral("0"), big);
            // countdownText() is dereferenced unchecked: it is empty only without an active
            // session or an end time, and this branch has ruled out both.
            elements.append(
                FocusCountdown::elements(*countdownText(entry, context), big, colors.primary, frame, cell));
            scene.tickingRect = frame;
        } else {
            const GridFont pausedFont = FocusFonts::caption2(style);
            // "Paused" is placed first because the column grows upward, which puts it directly
            // under the time left.
            const double pausedTop = column.place(pausedFont.lineHeight);
            elements.append(FocusElements::text(QStringLiteral("focus.session.paused"), tr("Paused"),
                                                pausedFont, colors.secondary,
                                                QRectF(0, pausedTop, width, pausedFont.lineHeight)));
            const QString remaining = FocusDurationFormat::shortText(running->remainingSeconds, locale);
            // Still, so in the proportional face; only the countdown keeps
            // its digits in cells.
            const GridFont still =
                WidgetFonts::font(style, FocusWidgetView::kSessionSize, GridFontWeight::semibold);
            const double top = column.stack(still.lineHeight);
            elements.append(FocusElements::text(QStringLiteral("focus.session.remaining"), remaining, still,
                                                colors.primary, QRectF(0, top, width, still.lineHeight)));
        }
        // The session's title takes the caption line that "Today" has when no session is active,
        // under an element id of its own.
        caption = FocusWidgetView::sessionTitle(*running);
        captionId = QStringLiteral("focus.session.title");
    }
    // Stacked without spacing, so that the caption and the line below it read as one block.
    const double captionTop = column.stack(captionFont.lineHeight);
    elements.append(FocusElements::text(captionId, caption, captionFont, colors.secondary,
                                        QRectF(0, captionTop, width, captionFont.lineHeight)));
}

void buildNextColumn(WidgetScene& scene, const FocusEntry& entry, const WidgetViewContext& context,
                     const Colors& colors, double left, double width) {
    const GridStyle& style = *context.style;
    QList<GridElement>& elements = scene.scene.elements;
    // The top of the next line. Unlike the focus column, this one is laid out downward, and each
    // block adds its own height and spacing.
    double y = FocusWidgetView::kNextTopPadding;

    const GridFont captionFont = FocusFonts::caption(style);
    elements.append(FocusElements::text(QStringLiteral("focus.next.caption"), tr("Next block"), captionFont,
                                        colors.secondary, QRectF(left, y, width, captionFont.lineHeight)));
    y += captionFont.lineHeight + FocusWidgetView::kNextSpacing;

    // A missing payload and a payload without a next block look the same from here on.
    const std::optional<WidgetFocusPayload::NextBlock> next =
        entry.payload ? entry.payload->nextBlock : std::nullopt;
    if (!next) {
        const GridFont font = WidgetFonts::font(style, FocusFonts::kSubheadline, GridFontWeight::regular);
        elements.append(FocusElements::text(QStringLiteral("focus.next.empty"), tr("Nothing planned"), font,
                                            colors.secondary, QRectF(left, y, width, font.lineHeight)));
        return;
    }
    const GridFont titleFont = WidgetFonts::font(style, FocusFonts::kHeadline, GridFontWeight::semibold);
    // The title first gets room for two lines and is cut down to the lines it really uses after
    // the layout below.
    GridText title{next->title,
                   titleFont,
                   colors.primary,
                   QRectF(0, 0, width, titleFont.lineHeight * kNextTitleLines),
                   kNextTitleLines,
                   GridText::Align::leading,
                   false};
    // With a line height of 20, a short title shrinks from 40 to 20 and the time line moves up by
    // 20. A layout with no lines still counts as one, which keeps the time from sliding up into
    // the title's place. The height must be set before the title is moved into its element.
    const qsizetype lines = std::max<qsizetype>(1, style.textCache().layout(title)->size());
    const double titleHeight = titleFont.lineHeight * static_cast<double>(lines);
    title.rect.setHeight(titleHeight);
    GridElement titleElement = FocusElements::empty(QStringLiteral("focus.next.title"),
                                                    QRectF(left, y, width, titleHeight), next->title);
    titleElement.parts.append(std::move(title));
    elements.append(std::move(titleElement));
    y += titleHeight + FocusWidgetView::kNextSpacing;

    // Both ends of the block go through the same mode and calendar, so they are written in the
    // same form.
    const TimeDisplayMode mode = WidgetTimeText::mode(entry.appearance.timeFormatRaw);
    const QString times = WidgetTimeText::clockTime(next->start, mode, context.calendar) +
                          QStringLiteral(" – ") +
                          WidgetTimeText::clockTime(next->end, mode, context.calendar);
    elements.append(FocusElements::text(QStringLiteral("focus.next.time"), times, captionFont,
                                        colors.secondary, QRectF(left, y, width, captionFont.lineHeight)));
}

}  // namespace

bool FocusWidgetView::tick(WidgetScene& scene, const FocusEntry& entry, const WidgetViewContext& context) {
    // Without a countdown text the scene is returned untouched, since the second half is then not
    // evaluated.
    const std::optional<QString> text = countdownText(entry, context);
    return text && FocusCountdown::retext(scene, *text);
}

QString FocusWidgetView::sessionTitle(const WidgetFocusPayload::Running& running) {
    // The break check comes first, so a break that has a title still reads "Break". A title that
    // is present but empty is returned as it is.
    if (running.isBreak) return tr("Break");
    if (running.title) return *running.title;
    return tr("Focus session");
}

WidgetScene FocusWidgetView::scene(WidgetFamily family, const FocusEntry& entry,
                                   const WidgetViewContext& context) {
    WidgetScene scene;
    scene.scene.size = context.size;
    const Colors colors = colorsOf(context);
    const double width = context.size.width();
    if (family == WidgetFamily::medium) {
        // A width of 320 gives two columns of 152, the second starting at 168 and ending at the
        // right edge. Widths below the column spacing give zero.
        const double columnWidth = std::max(0.0, (width - kColumnSpacing) / 2);
        buildFocusColumn(scene, entry, context, colors, columnWidth);
        buildNextColumn(scene, entry, context, colors, columnWidth + kColumnSpacing, columnWidth);
    } else {
        // Every family other than medium gets the focus column alone, over the full width.
        buildFocusColumn(scene, entry, context, colors, width);
    }
    return scene;
}

}  // namespace orvu

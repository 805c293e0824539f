/*
 * Lays out one row of the today card from left to right: time column, bar, then the title above
 * the detail line. A running x position carries the space one part used into the next, and the
 * tallest part decides the row's height. widestLabels is meant to run over the whole list first,
 * with its result handed to every row, so that the time columns line up. Without a painter the
 * same arithmetic still runs and returns the height.
 */
#include "OrvuIntents/SnippetViews/TodayRowView.h"

#include <QtCore/QTextBoundaryFinder>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <algorithm>

#include "OrvuIntents/SnippetViews/SnippetFont.h"
#include "OrvuIntents/Snippets/IntentDialog.h"

namespace orvu {
namespace {

using Kind = TodaySnippetModel::Row::Kind;

constexpr double kSpacing = 9;
constexpr double kVerticalPadding = 4;
constexpr double kBarWidth = 3;
constexpr double kBarMinHeight = 28;
constexpr double kDotSize = 6;

// User-perceived characters.
qsizetype characterCount(const QString& text) {
    // Steps from one grapheme boundary to the next, so an emoji built from several code points
    // counts once. toNextBoundary returns -1 past the end, which stops the loop.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0) ++count;
    return count;
}

QString firstWidest(const std::vector<QString>& texts) {
    QString best;
    // Below any real count, so the first text is taken even when it is empty. The strict
    // comparison then keeps the earliest of equals: "9:00", "10:00", "11:30" gives "10:00".
    qsizetype bestCount = -1;
    for (const QString& text : texts) {
        const qsizetype count = characterCount(text);
        if (count > bestCount) {
            best = text;
            bestCount = count;
        }
    }
    return best;
}

}  // namespace

// Starts and ends are compared separately, so the two labels may come from different rows.
TodayRowView::TimeLabels TodayRowView::widestLabels(const std::vector<TodaySnippetModel::Row>& rows,
                                                    const SnippetFormat& format) {
    std::vector<QString> starts;
    std::vector<QString> ends;
    for (const TodaySnippetModel::Row& row : rows) {
        starts.push_back(format.clockTime(row.start));
        ends.push_back(format.endLabel(row));
    }
    return {firstWidest(starts), firstWidest(ends)};
}

QString TodayRowView::startText() const {
    return format.clockTime(row.start);
}
QString TodayRowView::endText() const {
    return format.endLabel(row);
}

QString TodayRowView::detailText() const {
    QStringList parts;
    if (row.kind == Kind::focus) parts << intentText(QT_TRANSLATE_NOOP("OrvuIntents", "Focus"));
    if (row.kind == Kind::task) parts << intentText(QT_TRANSLATE_NOOP("OrvuIntents", "Task"));
    // At most one time phrase is added, and the first match wins: an event that began yesterday
    // and ends tomorrow reads "since", not "ends". The last test is half-open, so an event
    // starting exactly at `now` is running and one ending exactly at `now` is not.
    if (row.startsBeforeToday)
        parts << intentText(QT_TRANSLATE_NOOP("OrvuIntents", "since %1"), {format.weekdayAndTime(row.start)});
    else if (row.endsAfterToday)
        parts << intentText(QT_TRANSLATE_NOOP("OrvuIntents", "ends %1"), {format.weekdayAndTime(row.end)});
    else if (row.start <= now && row.end > now)
        parts << intentText(QT_TRANSLATE_NOOP("OrvuIntents", "until %1"), {format.clockTime(row.end)});
    if (row.kind != Kind::task) parts << format.durationText(row.end.secondsSince(row.start));
    if (row.calendarCount > 1)
        parts << intentCount(QT_TRANSLATE_N_NOOP("OrvuIntents", "%n calendars"), row.calendarCount);
    if (row.location) {
        // The place is the part before the first comma, "Room 4, Berlin" giving "Room 4". A
        // location made of nothing but commas leaves no pieces, hence the test before front().
        const QStringList pieces = row.location->split(u',', Qt::SkipEmptyParts);
        if (!pieces.isEmpty() && !pieces.front().isEmpty()) parts << pieces.front();
    }
    return parts.join(QStringLiteral(" \u00b7 "));
}

double TodayRowView::draw(SnippetCanvas& canvas, QPointF origin, double width) const {
    const SnippetStyle& style = canvas.style();
    // May be null, in which case direct painting is skipped while positions and height are still
    // computed. Each painter call below needs that check, and the save here pairs with the restore
    // at the end.
    QPainter* painter = canvas.painter();
    if (painter) {
        painter->save();
        if (row.isPast) painter->setOpacity(0.55);
    }
    const QFont emphasis = SnippetFonts::font(SnippetFont::emphasis);
    const QFont detail = SnippetFonts::font(SnippetFont::detail);
    const QFont icon = SnippetFonts::font(SnippetFont::icon);
    const QFont caption = SnippetFonts::font(SnippetFont::caption);
    const double top = origin.y() + kVerticalPadding;
    double x = origin.x();

    // Time column, as wide as the widest texts of the list.
    const QString start = startText();
    const QString end = endText();
    // `widest` is chosen by character count, not by pixels, so a row with fewer but broader glyphs
    // could need more room. Including the row's own texts keeps them from being cut off, and
    // rounding up avoids losing a fraction of a pixel.
    const double column = std::ceil(std::max(
        {SnippetCanvas::textWidth(emphasis, widest.start), SnippetCanvas::textWidth(detail, widest.end),
         SnippetCanvas::textWidth(emphasis, start), SnippetCanvas::textWidth(detail, end)}));
    canvas.drawLine(emphasis, style.primary(), QPointF(x, top), start, column);
    canvas.drawLine(detail, style.tertiary(), QPointF(x, top + SnippetCanvas::lineHeight(emphasis)), end,
                    column);
    const double columnHeight = SnippetCanvas::lineHeight(emphasis) + SnippetCanvas::lineHeight(detail);
    x += column + kSpacing;

    // Text stack: the title line, then the detail line.
    const double barX = x;
    x += kBarWidth + kSpacing;
    // Clamped because a narrow `width` can be used up by the time column and the bar, which would
    // leave a negative text width.
    const double textWidth = std::max(0.0, origin.x() + width - x);
    double titleX = x;
    const double titleHeight = SnippetCanvas::lineHeight(icon);
    const double badgeSize = SnippetFonts::pointSize(SnippetFont::caption);
    if (row.kind == Kind::focus || row.kind == Kind::task) {
        canvas.drawSymbol(row.kind == Kind::focus ? QStringLiteral("moon.fill") : QStringLiteral("circle"),
                          badgeSize, QPointF(titleX, top + (titleHeight - badgeSize) / 2 + 1),
                          style.primary());
        titleX += badgeSize + 4;
    } else if (row.isInvitation) {
        // drawLine returns the width it used, so the title starts 4 after the question mark.
        titleX +=
            canvas.drawLine(icon, style.secondary(), QPointF(titleX, top), QStringLiteral("?"), textWidth) +
            4;
    }
    // x + textWidth is the right edge of the row; whatever the badge took is subtracted from the
    // title's room.
    canvas.drawLine(icon, style.primary(), QPointF(titleX, top), row.title,
                    std::max(0.0, x + textWidth - titleX));

    const double detailTop = top + titleHeight + 1;
    const double detailHeight = SnippetCanvas::lineHeight(caption);
    double detailX = x;
    if (row.calendarCount >= 2) {
        // The row's own colour comes first, then those of the other calendars.
        std::vector<QString> hexes{row.colorHex};
        hexes.insert(hexes.end(), row.otherColorHexes.begin(), row.otherColorHexes.end());
        for (const QString& hex : hexes) {
            if (painter) {
                painter->setPen(Qt::NoPen);
                painter->setBrush(style.colorOrAccent(hex));
                painter->drawEllipse(
                    QRectF(detailX, detailTop + (detailHeight - kDotSize) / 2, kDotSize, kDotSize));
            }
            // Advanced outside the painter check so that the text position is the same when
            // measuring.
            detailX += kDotSize + 2;
        }
        // The last dot already left a gap of 2, so this widens it to 5. Three dots take 3 * (6 +
        // 2) + 3 = 27 before the text begins.
        detailX += 5 - 2;
    }
    const double videoSize = SnippetFonts::pointSize(SnippetFont::caption);
    // Room for the video symbol is set aside before the text is drawn, so a long detail text
    // cannot push the symbol past the right edge.
    const double videoRoom = row.conferenceURL ? videoSize + 5 : 0;
    const double drawn = canvas.drawLine(caption, style.secondary(), QPointF(detailX, detailTop),
                                         detailText(), std::max(0.0, x + textWidth - detailX - videoRoom));
    if (row.conferenceURL)
        canvas.drawSymbol(QStringLiteral("video.fill"), videoSize,
                          QPointF(detailX + drawn + 5, detailTop + (detailHeight - videoSize) / 2),
                          style.secondary());
    const double textHeight = titleHeight + 1 + detailHeight;

    // The minimum keeps the bar at least 28 high. With a column of 30 and a text stack of 33 the
    // bar is 33 high and the row returns 33 + 8 = 41.
    const double contentHeight = std::max({columnHeight, textHeight, kBarMinHeight});
    if (painter) {
        QPainterPath bar;
        bar.addRoundedRect(QRectF(barX, top, kBarWidth, contentHeight), kBarWidth / 2, kBarWidth / 2);
        painter->fillPath(bar,
                          row.kind == Kind::task ? style.secondary() : style.colorOrAccent(row.colorHex));
        // Undoes the dimming of a past row along with the pen and brush set for the dots, so the
        // next row starts from the caller's state.
        painter->restore();
    }
    return kVerticalPadding + contentHeight + kVerticalPadding;
}

}  // namespace orvu

#include "orvu_Calendar/Sidebars/Kit/SearchResultRow.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTextBoundaryFinder>
#include <cmath>
#include <vector>

#include "OrvuCore/Preferences/TimeFormat.h"
#include "OrvuFoundation/Text/TextTransforms.h"

namespace orvu {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("SearchResultRow", text);
}

const QString kSeparator = QStringLiteral(" \u00b7 ");

// Appends parts with " · " between them, keeping the highlights of each.
struct SubtitleBuilder {
    QString text;
    QList<Utf16Range> highlights;

    void append(const QString& part, const QList<Utf16Range>& partHighlights = {}) {
        if (!text.isEmpty()) text += kSeparator;
        const int offset = static_cast<int>(text.size());
        text += part;
        for (const Utf16Range& range : partHighlights)
            highlights.append({range.start + offset, range.length});
    }
};

}  // namespace

QList<Utf16Range> SearchResultRowText::utf16Ranges(const QString& text,
                                                   const QList<SearchTextRange>& ranges) {
    QList<Utf16Range> converted;
    if (ranges.isEmpty()) return converted;
    // boundaries[i] is the UTF-16 offset where grapheme i begins; the last is the text's end.
    std::vector<int> boundaries;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = 0; at >= 0 && at <= text.size(); at = finder.toNextBoundary()) {
        boundaries.push_back(static_cast<int>(at));
        if (at == text.size()) break;
    }
    const qsizetype graphemes = static_cast<qsizetype>(boundaries.size()) - 1;
    for (const SearchTextRange& range : ranges) {
        if (range.start < 0 || range.length <= 0 || range.start > graphemes - range.length) continue;
        const int start = boundaries[static_cast<size_t>(range.start)];
        const int end = boundaries[static_cast<size_t>(range.start + range.length)];
        converted.append({start, end - start});
    }
    return converted;
}

std::optional<QString> SearchResultRowText::seriesSummary(int seriesRest,
                                                          std::optional<SearchRowCadence> cadence,
                                                          bool isUpcoming) {
    if (seriesRest < 1) return std::nullopt;
    if (!isUpcoming) return tr("%1 earlier").arg(seriesRest);
    if (!cadence) return tr("%1 more").arg(seriesRest);
    switch (*cadence) {
        case SearchRowCadence::daily:
            return tr("daily, %1 more").arg(seriesRest);
        case SearchRowCadence::weekly:
            return tr("weekly, %1 more").arg(seriesRest);
        case SearchRowCadence::biweekly:
            return tr("every 2 weeks, %1 more").arg(seriesRest);
        case SearchRowCadence::monthly:
            return tr("monthly, %1 more").arg(seriesRest);
    }
    return tr("%1 more").arg(seriesRest);
}

std::optional<QString> SearchResultRowText::replySuffix(TileState state) {
    switch (state) {
        case TileState::declined:
            return tr("declined");
        case TileState::pending:
            return tr("reply");
        case TileState::tentative:
            return tr("maybe");
        default:
            return std::nullopt;
    }
}

SearchResultRowText SearchResultRowText::make(const SearchResultRowInput& input,
                                              const AgendaContext& context) {
    SearchResultRowText row;
    const bool startIsFinite = std::isfinite(input.start.secondsSinceReferenceDate());
    const bool declined = input.replyState == TileState::declined;

    row.timeLabel = input.isAllDay  ? tr("all-day")
                    : startIsFinite ? TimeFormat::clockTime(input.start, context.timeMode)
                                    : QString();
    row.isTimeEmphasised = input.isUpcoming && !input.isAllDay && startIsFinite && input.start <= context.now;
    row.barColor = context.color(input.calendarID, input.colorID);
    row.isBarDashed = input.replyState == TileState::pending;
    row.showsFocusSymbol = input.isFocusBlock;
    row.title = input.title;
    row.titleHighlights = utf16Ranges(input.title, input.titleRanges);
    row.isTitleStruckOut = declined;
    row.opacity = (!input.isUpcoming || declined) ? kFadedOpacity : 1.0;
    row.trailingSymbol = input.hasConferenceLink ? Symbol::video
                         : input.isRecurring     ? Symbol::repeat
                                                 : Symbol::none;

    const QString timeRange = context.timeRange(input.start, input.end);
    const std::optional<QString> reply = replySuffix(input.replyState);
    const std::optional<QString> series = seriesSummary(input.seriesRest, input.cadence, input.isUpcoming);

    SubtitleBuilder subtitle;
    if (!input.isAllDay) subtitle.append(timeRange);
    if (input.location) {
        const QString trimmed = text::trimmed(*input.location);
        if (!trimmed.isEmpty()) subtitle.append(trimmed, utf16Ranges(trimmed, input.locationRanges));
    }
    if (input.calendarName) subtitle.append(*input.calendarName);
    if (reply) subtitle.append(*reply);
    if (series) subtitle.append(*series);
    row.subtitle = subtitle.text;
    row.subtitleHighlights = subtitle.highlights;

    if (input.notesSnippet) {
        const QString prefix = tr("Notes: ");
        row.notesLine = prefix + *input.notesSnippet;
        const int offset = static_cast<int>(prefix.size());
        for (const Utf16Range& range : utf16Ranges(*input.notesSnippet, input.notesRanges))
            row.notesHighlights.append({range.start + offset, range.length});
    }

    QStringList spoken{input.title, input.isAllDay ? tr("All day") : timeRange};
    if (input.location && !input.location->isEmpty()) spoken.append(*input.location);
    if (input.calendarName) spoken.append(*input.calendarName);
    if (input.isFocusBlock) spoken.append(tr("Focus block"));
    if (input.hasConferenceLink) spoken.append(tr("Video call"));
    if (reply) spoken.append(*reply);
    if (series) spoken.append(*series);
    row.accessibleText = spoken.join(QStringLiteral(", "));
    return row;
}

size_t qHash(const SearchResultRowInput& input, size_t seed) {
    const auto ranges = [](const QList<SearchTextRange>& list, size_t h) {
        for (const SearchTextRange& range : list) h = qHashMulti(h, range.start, range.length);
        return h;
    };
    const int flags = int(input.isAllDay) | int(input.isUpcoming) << 1 | int(input.isSelected) << 2 |
                      int(input.isFocusBlock) << 3 | int(input.hasConferenceLink) << 4 |
                      int(input.isRecurring) << 5;
    size_t h = qHashMulti(seed, input.calendarID, input.colorID.value_or(QString()), input.title,
                          input.start.unixSeconds(), input.end.unixSeconds(), input.location.value_or(QString()),
                          input.calendarName.value_or(QString()), int(input.replyState), input.seriesRest,
                          input.cadence ? int(*input.cadence) : -1, flags, input.notesSnippet.value_or(QString()));
    h = ranges(input.titleRanges, h);
    h = ranges(input.locationRanges, h);
    return ranges(input.notesRanges, h);
}

}  // namespace orvu

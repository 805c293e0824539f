#pragma once

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <optional>

#include "OrvuCore/EventHelpers/TileState.h"
#include "OrvuFoundation/Time/Date.h"
#include "orvu_Calendar/Sidebars/Kit/AgendaContext.h"

namespace orvu {

// A run of user-perceived characters (grapheme clusters) of a text, as the
// search's match finder reports them.
struct SearchTextRange {
    qsizetype start = 0;
    qsizetype length = 0;
    bool operator==(const SearchTextRange&) const = default;
};

// A run of UTF-16 code units, as QTextLayout formats take them.
struct Utf16Range {
    int start = 0;
    int length = 0;
    bool operator==(const Utf16Range&) const = default;
};

enum class SearchRowCadence { daily, weekly, biweekly, monthly };

// What one event-search result row shows, as the search fills it: the
// event's own values plus the match ranges it found. Titles, locations,
// calendar names and notes are other people's text and are only ever shown
// as plain text. A plain value.
struct SearchResultRowInput {
    QString calendarID;
    std::optional<QString> colorID;
    QString title;
    QList<SearchTextRange> titleRanges;
    Date start;
    Date end;
    bool isAllDay = false;
    std::optional<QString> location;
    QList<SearchTextRange> locationRanges;  // in the location trimmed of white space at both ends
    std::optional<QString> calendarName;    // only while two or more calendars are shown
    TileState replyState = TileState::accepted;
    int seriesRest = 0;  // other occurrences of the series this row stands for
    std::optional<SearchRowCadence> cadence;
    bool isUpcoming = true;
    bool isSelected = false;
    bool isFocusBlock = false;
    bool hasConferenceLink = false;
    bool isRecurring = false;
    // For a match in the notes: the snippet around it and the match ranges in it.
    std::optional<QString> notesSnippet;
    QList<SearchTextRange> notesRanges;

    bool operator==(const SearchResultRowInput&) const = default;
};

size_t qHash(const SearchResultRowInput& input, size_t seed = 0);

// The texts and styling of a result row, computed from its input and the
// agenda context alone. Pure.
//
//   const auto text = SearchResultRowText::make(input, context);
//   layout.setFormats(highlightFormats(text.titleHighlights));
struct SearchResultRowText {
    enum class Symbol { none, video, repeat };

    static constexpr double kFadedOpacity = 0.55;
    static constexpr int kNotesRadius = 36;

    QString timeLabel;
    bool isTimeEmphasised = false;  // upcoming, timed and already begun
    QColor barColor;
    bool isBarDashed = false;  // waiting for the user's reply
    bool showsFocusSymbol = false;
    QString title;
    QList<Utf16Range> titleHighlights;
    bool isTitleStruckOut = false;
    // Time range · location · calendar · reply · series, each part present or left out.
    QString subtitle;
    QList<Utf16Range> subtitleHighlights;
    std::optional<QString> notesLine;  // "Notes: " and the snippet
    QList<Utf16Range> notesHighlights;
    Symbol trailingSymbol = Symbol::none;
    double opacity = 1.0;
    QString accessibleText;

    static SearchResultRowText make(const SearchResultRowInput& input, const AgendaContext& context);

    // Grapheme ranges as UTF-16 ranges of `text`, in the given order. A range
    // that is empty, negative or runs past the text is left out.
    static QList<Utf16Range> utf16Ranges(const QString& text, const QList<SearchTextRange>& ranges);
    // "weekly, 3 more" (or "3 more" without a cadence) for an upcoming row,
    // "3 earlier" for a past one; none below one.
    static std::optional<QString> seriesSummary(int seriesRest, std::optional<SearchRowCadence> cadence,
                                                bool isUpcoming);
    // "declined", "reply", "maybe", or none for an accepted event.
    static std::optional<QString> replySuffix(TileState state);
};

}  // namespace orvu

Q_DECLARE_METATYPE(orvu::SearchResultRowInput)

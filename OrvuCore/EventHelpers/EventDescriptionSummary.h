#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <optional>

namespace orvu {

// One run of display text; `link` is set when the run is a clickable link.
struct DescriptionTextRun {
    QString text;
    std::optional<QUrl> link;

    bool operator==(const DescriptionTextRun&) const = default;
};

// Display text of a description as a sequence of runs, some of them links.
using DescriptionAttributedText = QList<DescriptionTextRun>;

// Turns an event description (free text, often HTML from Google) into display
// text, a one-line normalised text, a content hash of that text and a short
// summary made without any language model.
//
// Descriptions are outside input. Every operation is pure, never fails and may
// run on any thread. Matching runs under an input size cap and a time limit: a
// description longer than the cap is displayed and summarised from its first
// kMaxMatchedInputLength code units (cut before a tag the cut would split); a
// display search that exceeds the time limit yields none rather than blocking,
// and a summary whose boilerplate search does, summarises the text unstripped.
// The one-line normalisation and its hash use linear scans only, so a hash is
// always available for a description, however hostile.
//
//   auto hash = EventDescriptionSummary::sourceHash(event.eventDescription);
//   if (hash && hash == event.eventDescriptionSummarySourceHash) { ... still fresh ... }
class EventDescriptionSummary {
public:
    EventDescriptionSummary() = delete;

    // The character limit of `fallbackSummary`.
    static constexpr int maxFallbackLength = 180;

    // Descriptions longer than this (UTF-16 code units) are displayed and
    // summarised from their first part of this length.
    static constexpr qsizetype kMaxMatchedInputLength = 262'144;
    // The matching work allowed for one search over a description, in the
    // match engine's time units (roughly milliseconds); a search that needs
    // more makes the operation yield none.
    static constexpr int kMatchTimeLimit = 50;

    // Plain text with line structure: tags stripped, line breaks, list items
    // and paragraph ends kept as lines, entities decoded, blank-line runs
    // collapsed. None for none, or when nothing remains.
    static std::optional<QString> displayPlainText(const std::optional<QString>& description);

    // Like `displayPlainText`, with anchors whose scheme is http, https, mailto
    // or tel turned into link runs; other anchors keep their label as text.
    static std::optional<DescriptionAttributedText> displayAttributedText(
        const std::optional<QString>& description);

    // One line: tags stripped, a few entities decoded, all white space
    // collapsed to single spaces. None only for none; may be empty.
    static std::optional<QString> normalizedPlainText(const std::optional<QString>& description);

    // 64-bit FNV-1a of the UTF-8 of `normalizedPlainText`, lower-case hex
    // without leading zeros. None when the normalised text is none or empty.
    static std::optional<QString> sourceHash(const std::optional<QString>& description);

    // The normalised text of the description without its script and style
    // elements, less meeting join boilerplate (or that text itself when nothing
    // else remains), cut by `truncate` to `maxFallbackLength`. None when that
    // text is none or empty.
    static std::optional<QString> fallbackSummary(const std::optional<QString>& description);

    // Cuts `text` to at most `limit` user-perceived characters: at the last
    // sentence end at offset 80 or later, else at the last space at offset 80
    // or later, else hard; a cut not at a sentence end gets "...". A text that
    // fits is returned unchanged. `limit` must not be negative.
    static QString truncate(const QString& text, int limit);
};

}  // namespace orvu

#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <functional>

#include "OrvuCore/EventHelpers/EventDescriptionSummary.h"

namespace orvu {

class RegularExpression;

// Finds web and mail addresses in plain text and turns descriptions into
// runs with links, and those runs into the only rich text the event card ever
// hands to Qt's text engine: every character escaped, anchors written by us.
//
// Descriptions are other people's text. The address pattern is compiled once
// and searched under a time limit; only the first kMaxLinkifiedLength code
// units are searched (the rest stays plain text), and a search that runs out
// of time leaves the text without detected links. Pure; any thread.
//
//   const auto runs = linkifiedDescription(event.eventDescription().value_or(QString()));
//   label->setText(DescriptionLinkifier::escapedHtml(runs, isOpenableLink));
class DescriptionLinkifier {
public:
    DescriptionLinkifier() = delete;

    static constexpr qsizetype kMaxLinkifiedLength = 256 * 1024;
    // The address search's work limit, in the match engine's units (about a
    // millisecond each).
    static constexpr int kMatchTimeLimit = 200;
    // The longest address that is linked.
    static constexpr int kMaxAddressLength = 2048;

    struct Detection {
        qsizetype start = 0;
        qsizetype length = 0;
        QUrl url;
        bool operator==(const Detection&) const = default;
    };
    // The addresses in `text` (at most its first kMaxLinkifiedLength code
    // units), left to right: "http(s)://" and "www." addresses (the latter as
    // https) and e-mail addresses (as mailto), trailing punctuation left out.
    static QList<Detection> detect(const QString& text);

    // The compiled address pattern (for measuring a plain pass of it).
    static const RegularExpression& addressPattern();

    // Rich text for a QLabel or QTextBrowser: the runs' text HTML-escaped
    // (line breaks kept), a run's link written as an anchor only when
    // `isOpenable` accepts it (else the run is plain text). Nothing of the
    // description's own markup survives.
    static QString escapedHtml(const DescriptionAttributedText& runs,
                               const std::function<bool(const QUrl&)>& isOpenable);
};

// Plain text with its detected addresses as link runs; text without
// addresses is one plain run (none for empty text).
DescriptionAttributedText linkifiedText(const QString& text);
// A description: without any anchor, the text as stored in one plain run (no
// detection); with anchors, EventDescriptionSummary's display text with the
// detected addresses linked too, except where a detection overlaps an
// anchor's text, which keeps the anchor's link.
DescriptionAttributedText linkifiedDescription(const QString& description);

}  // namespace orvu

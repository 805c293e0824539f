#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace orvu {

// Finds a video-meeting link in free text of an event (its description, its
// location) that carries no structured conference data.
//
// Two searches, texts in the order given, absent and empty texts skipped:
// first a link on a known meeting host (the hosts of ConferenceHosts.h, with
// at most one extra host label in front) anywhere in the raw text, running
// to the next white space; only when no text holds one, a link that a label
// introduces ("Zoom:", "Teams link:", "Join:", "Video call:" ...) in the text
// reduced to plain text, with ".", ",", ";" and ")" stripped from both ends.
// A label naming a service gives its provider name ("Zoom", "Microsoft
// Teams", "Webex", "Google Meet").
//
// Texts are outside input: both patterns are compiled once, and every search
// runs under a time limit and an input cap. A text whose search hits either
// limit counts as holding no link. Pure and safe from any thread.
//
//   const auto link = ConferenceLinkResolver::extract({event.eventDescription(), event.location()});
class ConferenceLinkResolver {
public:
    ConferenceLinkResolver() = delete;

    using Texts = QList<std::optional<QString>>;

    // The longest text searched (UTF-16 code units), and the matching work
    // allowed for one search, in the match engine's time units.
    static constexpr qsizetype kMaxSearchedLength = 262'144;
    static constexpr int kSearchTimeLimit = 50;

    // The first meeting link found; none when no text holds one.
    static std::optional<QString> extract(const Texts& texts);
    // The provider name a label gives to a link found by the same search,
    // only when that link equals `link` character for character.
    static std::optional<QString> labeledProviderName(const QString& link, const Texts& texts);
};

}  // namespace orvu

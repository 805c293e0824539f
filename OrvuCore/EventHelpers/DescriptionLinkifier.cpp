/*
 * Finds web and mail addresses in event descriptions and turns text into runs that either carry a
 * link or don't. detect is the common core: it matches the pattern, trims each match and keeps
 * those that form a usable URL, as offsets into the text. linkifiedText applies it to plain text,
 * while linkifiedDescription first converts text holding anchor elements and adds detected links
 * only outside the anchors. Both build their result through appendRun, and escapedHtml renders
 * such runs as HTML.
 */
#include "OrvuCore/EventHelpers/DescriptionLinkifier.h"

#include "OrvuFoundation/Text/RegularExpression.h"

namespace orvu {

namespace {

// Bounded repetitions and no nested quantifiers: the engine's work per start
// position is limited, so a search stays linear in the text.
const QString kAddressPattern = QStringLiteral(
    "(?:\\b(?:[Hh][Tt][Tt][Pp][Ss]?://|[Ww][Ww][Ww]\\.)[^\\s<>\"\\u00A0\\u3000]{1,2048})"
    "|(?:\\b[A-Za-z0-9._%+\\-]{1,64}@[A-Za-z0-9\\-]{1,63}(?:\\.[A-Za-z0-9\\-]{1,63}){1,8})");

bool isTrailingPunctuation(QChar c) {
    return c == u'.' || c == u',' || c == u';' || c == u':' || c == u'!' || c == u'?' || c == u'\'' ||
           c == u'"' || c == u'*' || c == u'>';
}

// The match without the punctuation that ends a sentence around it; a
// closing bracket stays only when the address opened one.
qsizetype trimmedLength(QStringView match) {
    qsizetype length = match.size();
    while (length > 0) {
        const QChar last = match.at(length - 1);
        if (isTrailingPunctuation(last)) {
            --length;
            continue;
        }
        if (last == u')' || last == u']') {
            const QChar open = last == u')' ? u'(' : u'[';
            const QStringView head = match.left(length);
            // Counted over what is left after earlier trimming, so the balance is judged anew for
            // each bracket. In "a_(b))." the full stop goes, then one ")" because there are two
            // against one "(", and the remaining "a_(b)" is balanced and stays.
            if (head.count(open) < head.count(last)) {
                --length;
                continue;
            }
        }
        break;
    }
    return length;
}

std::optional<QUrl> addressURL(const QString& text) {
    QString candidate = text;
    // The "://" test keeps a full web address with an "@" in its path from being taken for a mail
    // address.
    if (text.contains(u'@') && !text.contains(QLatin1String("://"))) {
        candidate = QStringLiteral("mailto:") + text;
    } else if (text.startsWith(QLatin1String("www."), Qt::CaseInsensitive)) {
        candidate = QStringLiteral("https://") + text;
    }
    const QUrl url(candidate, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative()) return std::nullopt;
    // A mailto URL has no host, so it is exempt; any other scheme without one leads nowhere and is
    // refused.
    if (url.scheme().toLower() != u"mailto" && url.host().isEmpty()) return std::nullopt;
    return url;
}

// Whether the text holds an "a" element with an href attribute, in any case.
// One linear scan: a tag's attributes end at the next "<" or ">".
bool holdsAnchorElement(QStringView text) {
    qsizetype at = 0;
    while ((at = text.indexOf(u'<', at)) >= 0) {
        ++at;
        // The whitespace required after the "a" keeps longer tag names such as "abbr" from
        // counting.
        if (at + 1 >= text.size() || text.at(at).toLower() != u'a' || !text.at(at + 1).isSpace()) continue;
        qsizetype end = at + 1;
        while (end < text.size() && text.at(end) != u'<' && text.at(end) != u'>') ++end;
        const QStringView attributes = text.mid(at + 1, end - at - 1);
        for (qsizetype h = attributes.indexOf(u"href", 0, Qt::CaseInsensitive); h >= 0;
             h = attributes.indexOf(u"href", h + 1, Qt::CaseInsensitive)) {
            // "href" must begin the attributes or follow whitespace, so "data-href" does not
            // count. The search then goes on behind it, since a real href may follow.
            if (h > 0 && !attributes.at(h - 1).isSpace()) continue;
            qsizetype after = h + 4;
            while (after < attributes.size() && attributes.at(after).isSpace()) ++after;
            if (after < attributes.size() && attributes.at(after) == u'=') return true;
        }
        // Resumes on the delimiter itself, not past it: if it is a "<", it may open the next
        // anchor.
        at = end;
    }
    return false;
}

// Adjacent runs with an equal link are merged and empty text is dropped, so callers may append
// pieces, even zero-length ones, without checking.
void appendRun(DescriptionAttributedText& runs, QString text, std::optional<QUrl> link) {
    if (text.isEmpty()) return;
    if (!runs.isEmpty() && runs.last().link == link) {
        runs.last().text += text;
        return;
    }
    runs.append({std::move(text), std::move(link)});
}

}  // namespace

const RegularExpression& DescriptionLinkifier::addressPattern() {
    static const RegularExpression pattern(kAddressPattern, {}, RegexLimits{kMatchTimeLimit, kMaxLinkifiedLength});
    return pattern;
}

QList<DescriptionLinkifier::Detection> DescriptionLinkifier::detect(const QString& text) {
    // The cut is at the end, so offsets found in the shortened text are valid in the full text as
    // well. Addresses beyond it stay plain.
    const QString searched = text.size() > kMaxLinkifiedLength ? text.left(kMaxLinkifiedLength) : text;
    QList<RegexMatch> matches;
    try {
        matches = addressPattern().allMatches(searched);
    } catch (const RegexLimitError&) {
        return {};  // out of time: no detected links rather than a stalled card
    }
    QList<Detection> detections;
    detections.reserve(matches.size());
    for (const RegexMatch& match : matches) {
        const RegexMatch::Range range = match.range();
        const qsizetype length = trimmedLength(QStringView(searched).mid(range.start, range.length));
        if (length == 0) continue;
        const auto url = addressURL(searched.mid(range.start, length));
        if (!url) continue;
        detections.append({range.start, length, *url});
    }
    return detections;
}

QString DescriptionLinkifier::escapedHtml(const DescriptionAttributedText& runs,
                                          const std::function<bool(const QUrl&)>& isOpenable) {
    QString html = QStringLiteral("<span style=\"white-space: pre-wrap\">");
    for (const DescriptionTextRun& run : runs) {
        // Escaping must come before the line breaks are inserted; the other way round, the "<br>"
        // tags would be escaped and shown as text.
        QString text = run.text.toHtmlEscaped();
        text.replace(u'\n', QLatin1String("<br>"));
        // With an empty isOpenable, or one that refuses the URL, the run's text is still written,
        // only without a link.
        if (run.link && isOpenable && isOpenable(*run.link)) {
            html += QStringLiteral("<a href=\"") + run.link->toString(QUrl::FullyEncoded).toHtmlEscaped() +
                    QStringLiteral("\">") + text + QStringLiteral("</a>");
        } else {
            html += text;
        }
    }
    return html + QStringLiteral("</span>");
}

DescriptionAttributedText linkifiedText(const QString& text) {
    DescriptionAttributedText runs;
    qsizetype cursor = 0;
    // The cursor only moves forward, so this relies on detections in ascending order without
    // overlap. One at 4 with length 9 in a text of 14 gives the runs [0, 4), [4, 13) and [13, 14).
    for (const auto& detection : DescriptionLinkifier::detect(text)) {
        appendRun(runs, text.mid(cursor, detection.start - cursor), std::nullopt);
        appendRun(runs, text.mid(detection.start, detection.length), detection.url);
        cursor = detection.start + detection.length;
    }
    appendRun(runs, text.mid(cursor), std::nullopt);
    return runs;
}

DescriptionAttributedText linkifiedDescription(const QString& description) {
    const QStringView head = QStringView(description).left(EventDescriptionSummary::kMaxMatchedInputLength);
    const auto converted =
        holdsAnchorElement(head) ? EventDescriptionSummary::displayAttributedText(description) : std::nullopt;
    // Without an anchor in the head, or when the conversion yields nothing, the description stays
    // a single unlinked run and no detection is done.
    if (!converted) {
        if (description.isEmpty()) return {};
        return {{description, std::nullopt}};
    }

    QString plain;
    QList<qsizetype> runStarts;
    // Detection runs on the joined text so that an address split over several runs is found whole;
    // runStarts maps its offsets back to the runs.
    for (const DescriptionTextRun& run : *converted) {
        runStarts.append(plain.size());
        plain += run.text;
    }
    // Detections that touch no anchor's text.
    QList<DescriptionLinkifier::Detection> kept;
    for (const auto& detection : DescriptionLinkifier::detect(plain)) {
        const qsizetype end = detection.start + detection.length;
        bool overlapsAnchor = false;
        for (qsizetype i = 0; i < converted->size() && !overlapsAnchor; ++i) {
            const qsizetype runStart = runStarts.at(i);
            const qsizetype runEnd = runStart + converted->at(i).text.size();
            // Both ranges are half-open, so a detection starting at 20 does not touch an anchor
            // over [10, 20). One that overlaps even partly is dropped whole, leaving the anchor's
            // own link in force.
            overlapsAnchor = converted->at(i).link && runStart < end && detection.start < runEnd;
        }
        if (!overlapsAnchor) kept.append(detection);
    }

    DescriptionAttributedText runs;
    qsizetype next = 0;  // the first kept detection not yet wholly written
    for (qsizetype i = 0; i < converted->size(); ++i) {
        const DescriptionTextRun& run = converted->at(i);
        const qsizetype runStart = runStarts.at(i);
        const qsizetype runEnd = runStart + run.text.size();
        if (run.link) {
            appendRun(runs, run.text, run.link);
            continue;
        }
        qsizetype cursor = runStart;
        // A detection may span several unlinked runs. For [8, 18) over runs [0, 12) and [12, 20),
        // the first pass links 8 to 12 and leaves next in place; the second starts at max(8, 12) =
        // 12, links up to 18 and advances. appendRun joins the two pieces because their URLs are
        // equal.
        while (next < kept.size() && kept.at(next).start < runEnd) {
            const auto& detection = kept.at(next);
            const qsizetype start = std::max(detection.start, cursor);
            const qsizetype end = std::min(detection.start + detection.length, runEnd);
            appendRun(runs, plain.mid(cursor, start - cursor), std::nullopt);
            appendRun(runs, plain.mid(start, end - start), detection.url);
            cursor = end;
            if (detection.start + detection.length > runEnd) break;  // goes on in the next run
            ++next;
        }
        appendRun(runs, plain.mid(cursor, runEnd - cursor), std::nullopt);
    }
    return runs;
}

}  // namespace orvu

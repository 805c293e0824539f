/*
 * Finds addresses by going from one "@" to the next and growing outwards from it: back over
 * local-part characters, then forward over domain characters. domainEnd cuts the forward run to a
 * valid domain or rejects it, and a rejected candidate leaves the resume position as it was.
 * Nothing is kept between calls.
 */
#include "orvu_Calendar/QuickAdd/EmailAddressScanner.h"

namespace orvu {

namespace {

bool isAsciiAlphanumeric(QChar character) {
    const char16_t unit = character.unicode();
    return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z') || (unit >= u'0' && unit <= u'9');
}

bool isLocalCharacter(QChar character) {
    return isAsciiAlphanumeric(character) || QStringView(u"._%+-'").contains(character) ||
           (character.unicode() > 0x7f && character.isLetterOrNumber());
}

bool isDomainCharacter(QChar character) {
    return isAsciiAlphanumeric(character) || character == QLatin1Char('.') || character == QLatin1Char('-') ||
           (character.unicode() > 0x7f && character.isLetterOrNumber());
}

// The end of a valid domain that starts at `start` and may run to `limit`;
// -1 when it is none: labels of letters, digits and inner hyphens, the last
// one of two or more letters.
qsizetype domainEnd(const QString& text, qsizetype start, qsizetype limit) {
    // The run may have taken in the punctuation after the address: "example.com." is cut back to
    // "example.com".
    qsizetype end = limit;
    while (end > start && (text.at(end - 1) == QLatin1Char('.') || text.at(end - 1) == QLatin1Char('-'))) --end;
    qsizetype lastDot = -1;
    // A dot at the very start is not taken as the last dot, so ".com" has none and is rejected.
    for (qsizetype at = end - 1; at > start && lastDot < 0; --at)
        if (text.at(at) == QLatin1Char('.')) lastDot = at;
    if (lastDot < 0 || end - lastDot - 1 < 2) return -1;
    for (qsizetype at = lastDot + 1; at < end; ++at)
        if (!text.at(at).isLetter()) return -1;
    for (qsizetype at = start; at < end; ++at)
        if (text.at(at) == QLatin1Char('.') && (at == start || text.at(at - 1) == QLatin1Char('.'))) return -1;
    return end;
}

}  // namespace

QStringList scanEmailAddresses(const QString& text) {
    QStringList addresses;
    qsizetype resumeAt = 0;  // addresses never overlap
    for (qsizetype at = text.indexOf(QLatin1Char('@')); at >= 0; at = text.indexOf(QLatin1Char('@'), at + 1)) {
        if (at < resumeAt) continue;
        qsizetype start = at;
        while (start > resumeAt && isLocalCharacter(text.at(start - 1))) --start;
        while (start < at && text.at(start) == QLatin1Char('.')) ++start;
        if (start == at) continue;
        qsizetype limit = at + 1;
        while (limit < text.size() && isDomainCharacter(text.at(limit))) ++limit;
        const qsizetype end = domainEnd(text, at + 1, limit);
        if (end < 0) continue;
        addresses.append(text.mid(start, end - start));
        resumeAt = end;
    }
    return addresses;
}

}  // namespace orvu

/*
 * Reduces a raw server reply to one short line: secrets are masked, runs of white space and
 * control characters become single spaces, and long text is cut with an ellipsis.
 */
#include "orvu_Calendar/Accounts/ServerMessageText.h"

namespace orvu {

QString serverMessageText(const QByteArray& body, const QStringList& secrets) {
    QString text = QString::fromUtf8(body);
    // Secrets first, while they are still whole.
    for (const QString& secret : secrets)
        if (!secret.isEmpty()) text.replace(secret, QStringLiteral("<redacted>"));

    QString cleaned;
    cleaned.reserve(std::min<qsizetype>(text.size(), kServerMessageMaxCharacters * 4));
    bool lastWasSpace = true;  // drops leading white space
    for (const QChar c : text) {
        const bool space = c.isSpace() || c.category() == QChar::Other_Control ||
                           c.category() == QChar::Other_Format || c.category() == QChar::Separator_Line ||
                           c.category() == QChar::Separator_Paragraph;
        if (space) {
            if (!lastWasSpace) cleaned.append(QLatin1Char(' '));
            lastWasSpace = true;
        } else {
            cleaned.append(c);
            lastWasSpace = false;
        }
        // One trailing space may still be trimmed, so two characters beyond the limit are
        // collected: with a limit of 10, 12 become at least 11 and the cut below still happens.
        if (cleaned.size() > kServerMessageMaxCharacters + 1) break;
    }
    cleaned = cleaned.trimmed();
    if (cleaned.size() > kServerMessageMaxCharacters) {
        // Leaves room for the ellipsis: a limit of 10 keeps 9 characters.
        qsizetype cut = kServerMessageMaxCharacters - 1;
        if (cleaned.at(cut - 1).isHighSurrogate()) --cut;  // never half a character
        cleaned = cleaned.left(cut) + QChar(0x2026);
    }
    return cleaned;
}

}  // namespace orvu

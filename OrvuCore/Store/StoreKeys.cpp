/*
 * Builds composite text keys, using Base64 where a part could otherwise contain the separator.
 */
#include "OrvuCore/Store/StoreKeys.h"

namespace orvu::StoreKeys {

QString compound(const QString& first, const QString& second) {
    return first + QStringLiteral("__") + second;
}

// The standard Base64 alphabet has neither "." nor ":", so these separators cannot occur inside an
// encoded part.
QString base64Part(const QString& text) {
    return QString::fromLatin1(text.toUtf8().toBase64());
}

// An empty part still adds its separator; an empty list gives the bare prefix.
QString base64Parts(const QString& prefix, const QStringList& parts) {
    QString key = prefix;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0) key += QLatin1Char('.');
        key += base64Part(parts[i]);
    }
    return key;
}

QString syncScope(const QString& calendarID, const QString& account) {
    return QStringLiteral("v2:") + base64Part(calendarID) + QLatin1Char(':') + base64Part(account);
}

}  // namespace orvu::StoreKeys

#include "OrvuFoundation/Text/Base64.h"

namespace orvu::text {

namespace {

bool isAlphabet(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'+' ||
           c == u'/';
}

}  // namespace

QString base64Encode(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toBase64());
}

std::optional<QByteArray> base64Decode(const QString& text) {
    if (text.size() % 4 != 0) return std::nullopt;
    qsizetype padding = 0;
    if (text.endsWith(u'=')) padding = text.endsWith(QLatin1String("==")) ? 2 : 1;
    for (qsizetype i = 0; i < text.size() - padding; ++i)
        if (!isAlphabet(text.at(i).unicode())) return std::nullopt;
    auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return std::nullopt;
    return std::move(decoded.decoded);
}

}  // namespace orvu::text

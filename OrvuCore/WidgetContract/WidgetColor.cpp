#include "OrvuCore/WidgetContract/WidgetColor.h"

namespace orvu {

namespace {

int hexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'a' && u <= u'f') return u - u'a' + 10;
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    return -1;
}

}  // namespace

std::optional<QColor> widgetColor(const QString& hex) {
    QStringView text = QStringView(hex).trimmed();
    if (text.startsWith(u'#')) text = text.mid(1);
    if (text.size() != 6) return std::nullopt;
    int rgb = 0;
    for (const QChar c : text) {
        const int digit = hexDigit(c);
        if (digit < 0) return std::nullopt;
        rgb = rgb * 16 + digit;
    }
    return QColor::fromRgb((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff);
}

}  // namespace orvu

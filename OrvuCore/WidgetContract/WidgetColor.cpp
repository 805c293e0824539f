#include "OrvuCore/WidgetContract/WidgetColor.h"

#include "OrvuCore/Store/ColorHex.h"

namespace orvu {

std::optional<QColor> widgetColor(const QString& hex) {
    QStringView text = QStringView(hex).trimmed();
    if (text.startsWith(u'#')) text = text.mid(1);
    if (text.size() != 6) return std::nullopt;
    int rgb = 0;
    for (const QChar c : text) {
        const int digit = hexDigitValue(c);
        if (digit < 0) return std::nullopt;
        rgb = rgb * 16 + digit;
    }
    return QColor::fromRgb((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff);
}

}  // namespace orvu

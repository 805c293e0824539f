/*
 * Converts the icon choice to and from its stored text, which also ends the notification name, so
 * changing a word affects both.
 */
#include "OrvuDateIcon/AppIconStyle.h"

#include <QtCore/QStringList>

namespace orvu {

QString appIconStyleRawValue(AppIconStyle style) {
    return style == AppIconStyle::classic ? QStringLiteral("classic") : QStringLiteral("modern");
}

std::optional<AppIconStyle> appIconStyleFromRawValue(const QString& text) {
    if (text == u"classic") return AppIconStyle::classic;
    if (text == u"modern") return AppIconStyle::modern;
    return std::nullopt;
}

QString AppIconChoice::text() const {
    return appIconStyleRawValue(style) + u'.' + (showsDate ? u"date" : u"plain");
}

AppIconChoice AppIconChoice::parse(const QString& text) {
    const QStringList pieces = text.split(u'.', Qt::SkipEmptyParts);
    AppIconChoice choice;
    if (pieces.isEmpty()) return choice;
    // A single piece is both first and last: "classic" gives classic with the date, "plain" gives
    // modern without it. Pieces between the first and last are ignored, so "classic.x.plain" reads
    // as "classic.plain".
    choice.style = pieces.first() == u"classic" ? AppIconStyle::classic : AppIconStyle::modern;
    choice.showsDate = pieces.last() != u"plain";
    return choice;
}

QString appIconNotificationName(const QString& applicationID, const AppIconChoice& choice) {
    return applicationID + u".appIcon." + choice.text();
}

}  // namespace orvu

/*
 * Turns an icon choice into its stored text and back. The announced name is built on that same
 * text, so a changed word changes both.
 */
#include "OrvuDockTile/DockIconStyle.h"

#include <QtCore/QStringList>

namespace orvu {

QString dockIconStyleRawValue(DockIconStyle style) {
    return style == DockIconStyle::classic ? QStringLiteral("classic") : QStringLiteral("modern");
}

std::optional<DockIconStyle> dockIconStyleFromRawValue(const QString& text) {
    if (text == u"classic") return DockIconStyle::classic;
    if (text == u"modern") return DockIconStyle::modern;
    return std::nullopt;
}

QString DockIconChoice::text() const {
    return dockIconStyleRawValue(style) + u'.' + (showsDate ? u"date" : u"plain");
}

DockIconChoice DockIconChoice::parse(const QString& text) {
    const QStringList pieces = text.split(u'.', Qt::SkipEmptyParts);
    DockIconChoice choice;
    if (pieces.isEmpty()) return choice;
    // A lone piece is both first and last: "classic" gives classic with the date, "plain" gives
    // modern without it. With empty pieces dropped, ".classic..plain" reads like "classic.plain".
    choice.style = pieces.first() == u"classic" ? DockIconStyle::classic : DockIconStyle::modern;
    choice.showsDate = pieces.last() != u"plain";
    return choice;
}

QString dockIconNotificationName(const QString& applicationID, const DockIconChoice& choice) {
    return applicationID + u".dockIcon." + choice.text();
}

}  // namespace orvu

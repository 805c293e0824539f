#pragma once

#include <QtCore/QStringView>
#include <QtGui/QColor>
#include <QtGui/QIcon>

namespace orvu {

// A bundled symbol as an icon tinted in `color`, rendered at 2x so it stays
// sharp on high-density screens; a null icon when the symbol is unknown.
QIcon symbolIcon(QStringView name, double pointSize, const QColor& color);

}  // namespace orvu

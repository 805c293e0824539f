#pragma once

#include <QtCore/QString>

namespace orvu {

// The app group the snapshot files belong to, fixed when the program is
// configured ("group.kestrowan.Orvu" unless the build names another). It
// names the group; it is no part of the container's path.
QString widgetAppGroupIdentifier();

}  // namespace orvu

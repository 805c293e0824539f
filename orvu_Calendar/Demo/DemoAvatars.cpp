#include "orvu_Calendar/Demo/DemoAvatars.h"

#include <QtCore/QFile>

namespace orvu {

QString DemoAvatars::resourcePath(const QString& assetName) {
    return QStringLiteral(":/demo/avatars/") + assetName + QStringLiteral(".png");
}

QImage DemoAvatars::image(const QString& assetName) {
    // Names with a path separator would reach other resources.
    if (assetName.isEmpty() || assetName.contains(QLatin1Char('/'))) return QImage();
    const QString path = resourcePath(assetName);
    if (!QFile::exists(path)) return QImage();
    return QImage(path, "PNG");
}

}  // namespace orvu

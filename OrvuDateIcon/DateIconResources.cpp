#include "OrvuDateIcon/DateIconResources.h"

#include <QtCore/QFile>

namespace orvu {

namespace {

std::optional<QByteArray> readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return bytes;
}

std::optional<QImage> readImage(const QString& path) {
    const std::optional<QByteArray> bytes = readAll(path);
    if (!bytes) return std::nullopt;
    QImage image = QImage::fromData(*bytes, "PNG");
    if (image.isNull()) return std::nullopt;
    return image;
}

}  // namespace

std::optional<QImage> DateIconResources::background(const QString& name, bool dark) const {
    const QString folder = root + u"/backgrounds/";
    if (dark) {
        const QString variant = folder + name + u"~dark.png";
        if (QFile::exists(variant)) return readImage(variant);
    }
    return readImage(folder + name + u".png");
}

std::optional<QByteArray> DateIconResources::fontBytes(const QString& file) const {
    return readAll(root + u"/fonts/" + file);
}

}  // namespace orvu

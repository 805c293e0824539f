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

// The image `name` in `folder` (its "~dark" variant first, for `dark`).
std::optional<QImage> readVariant(const QString& folder, const QString& name, bool dark) {
    if (dark) {
        const QString variant = folder + name + u"~dark.png";
        if (QFile::exists(variant)) return readImage(variant);
    }
    return readImage(folder + name + u".png");
}

}  // namespace

std::optional<QImage> DateIconResources::background(const QString& name, bool dark) const {
    return readVariant(root + u"/backgrounds/", name, dark);
}

std::optional<QImage> DateIconResources::previewBackground(const QString& name, bool dark) const {
    std::optional<QImage> image = readVariant(root + u"/previews/", name, dark);
    if (image && image->size() != QSize(kPreviewSize, kPreviewSize)) return std::nullopt;
    return image;
}

std::optional<QByteArray> DateIconResources::fontBytes(const QString& file) const {
    return readAll(root + u"/fonts/" + file);
}

}  // namespace orvu

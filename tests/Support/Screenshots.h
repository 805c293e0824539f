#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

namespace orvu::test {

// Where a screenshot test writes its images: $ORVU_SCREENSHOT_DIR when set
// (scripts/screenshots points it at docs/screenshots), else `temporary`.
inline QString screenshotFolder(const QTemporaryDir& temporary) {
    const QByteArray target = qgetenv("ORVU_SCREENSHOT_DIR");
    const QString folder = target.isEmpty() ? temporary.path() : QString::fromLocal8Bit(target);
    QDir().mkpath(folder);
    return folder;
}

// `widget` drawn at `scale` device pixels per point on a transparent image.
inline QImage renderAtScale(QWidget& widget, int scale) {
    QImage image(widget.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    widget.render(&image);
    return image;
}

}  // namespace orvu::test

#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QList>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

namespace orvu::test {

// Where a screenshot test writes its images: $ORVU_SCREENSHOT_DIR when set
// (scripts/screenshots points it at docs/screenshots), else `temporary`.
// With `subfolder`, a folder of that name inside it (made when missing).
inline QString screenshotFolder(const QTemporaryDir& temporary, const QString& subfolder = {}) {
    const QByteArray target = qgetenv("ORVU_SCREENSHOT_DIR");
    QString folder = target.isEmpty() ? temporary.path() : QString::fromLocal8Bit(target);
    if (!subfolder.isEmpty()) folder += QLatin1Char('/') + subfolder;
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

// Saves `widget` as `folder`/`name`@1x.png and @2x.png; the path that could
// not be drawn or written, or nothing when both were saved.
inline QString saveAtScales(QWidget& widget, const QString& folder, const QString& name) {
    for (const int scale : {1, 2}) {
        const QImage image = renderAtScale(widget, scale);
        const QString path = QStringLiteral("%1/%2@%3x.png").arg(folder, name).arg(scale);
        if (image.isNull() || !image.save(path)) return path;
    }
    return {};
}

// Saves the screen area `screen` (global coordinates) as a person sees it:
// a plain desktop with `windows` drawn where they stand, the first at the
// bottom, each cut where it leaves the area; as `folder`/`name`@1x.png and
// @2x.png. The path that could not be written, or nothing when both were.
inline QString saveScreenAtScales(const QRect& screen, const QList<QWidget*>& windows, const QString& folder,
                                  const QString& name) {
    for (const int scale : {1, 2}) {
        QImage image(screen.size() * scale, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(scale);
        image.fill(QColor(0x5a, 0x6b, 0x7d));
        {
            QPainter painter(&image);
            for (QWidget* window : windows) {
                if (!window || !window->isVisible()) continue;
                window->render(&painter, window->geometry().topLeft() - screen.topLeft(), QRegion(),
                               QWidget::DrawWindowBackground | QWidget::DrawChildren);
            }
        }
        const QString path = QStringLiteral("%1/%2@%3x.png").arg(folder, name).arg(scale);
        if (!image.save(path)) return path;
    }
    return {};
}

}  // namespace orvu::test

#pragma once

#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

namespace orvu::test {

// What the window draws of the widgets under `root`: the shown widgets that
// it would not paint, by class and object name. A widget whose updates are
// off paints nothing, and leaves the pixels of whatever lies behind it.
inline QStringList undrawnWidgets(const QWidget& root) {
    QStringList undrawn;
    QList<QWidget*> shown = root.findChildren<QWidget*>();
    for (const QWidget* widget : shown)
        if (widget->isVisible() && !widget->isWindow() && !widget->updatesEnabled())
            undrawn << QString::fromLatin1(widget->metaObject()->className()) + u' ' + widget->objectName();
    return undrawn;
}

// Whether the window image (`image`, a grab of `window`) shows more than one
// colour over the part of `widget` that is not clipped away: a row that draws
// its texts does, a row that does not draw shows the background alone.
inline bool showsPixels(const QImage& image, const QWidget& window, const QWidget& widget) {
    const QRect visible = widget.visibleRegion().boundingRect();
    if (visible.isEmpty()) return false;
    const QRect area(widget.mapTo(&window, visible.topLeft()), visible.size());
    const double scale = image.devicePixelRatio();
    const QRect pixels(QPoint(int(area.left() * scale), int(area.top() * scale)),
                       QSize(int(area.width() * scale), int(area.height() * scale)));
    const QRect inside = pixels & image.rect();
    QSet<QRgb> colours;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            colours.insert(image.pixel(x, y));
            if (colours.size() > 1) return true;
        }
    return false;
}

// The widgets under `root` that a layout has taken in while `root` was
// shown and that will show on the event loop's next pass (a layout shows
// a widget added to a shown parent later, never at once).
inline QStringList widgetsWaitingToShow(const QWidget& root) {
    QStringList waiting;
    const QList<QWidget*> all = root.findChildren<QWidget*>();
    for (const QWidget* widget : all) {
        const QWidget* parent = widget->parentWidget();
        if (widget->isWindow() || !parent || !parent->isVisible()) continue;
        if (widget->testAttribute(Qt::WA_WState_Hidden) &&
            !widget->testAttribute(Qt::WA_WState_ExplicitShowHide))
            waiting << QString::fromLatin1(widget->metaObject()->className()) + u' ' + widget->objectName();
    }
    return waiting;
}

}  // namespace orvu::test

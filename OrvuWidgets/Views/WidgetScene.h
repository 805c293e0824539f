#pragma once

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QUrl>
#include <optional>

#include "OrvuUI/Grid/GridScene.h"

namespace orvu {

// One pressable area of a widget and the link a press opens.
struct WidgetLink {
    QRectF rect;
    QUrl url;

    bool operator==(const WidgetLink&) const = default;
};

// What one widget shows at one moment: a grid scene in widget coordinates
// (points, origin at the widget's top left), the links over it and the link
// of the whole widget. A plain value: any thread.
struct WidgetScene {
    GridScene scene;
    // Later links lie over earlier ones.
    QList<WidgetLink> links;
    // Opened by a press that meets no link.
    std::optional<QUrl> widgetURL;
    // Where a press on a "Start" control lands (the focus widgets); a press
    // there starts focus instead of opening a link.
    std::optional<QRectF> startFocusRect;
    // The area whose content changes every second (a running countdown):
    // the host rebuilds the scene and repaints only this each second.
    std::optional<QRectF> tickingRect;

    // The link of the topmost link area holding `point`, else the widget's.
    std::optional<QUrl> linkAt(QPointF point) const;
    // Moves every element, link and area by `offset`.
    void translate(QPointF offset);

    bool operator==(const WidgetScene&) const = default;
};

}  // namespace orvu

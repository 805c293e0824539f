#pragma once

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtCore/QString>
#include <optional>

#include "OrvuUI/Grid/GridAlphaMode.h"
#include "OrvuUI/Grid/GridElementKind.h"
#include "OrvuUI/Grid/GridPart.h"

namespace orvu {

// One positioned element of a scene. `frame` is in scene coordinates and is
// the origin of the parts; partial redraws test it enlarged by
// kDirtyOutset on every side, so strokes and shadows may overhang it that
// far. An alpha of kOpaqueAlpha or more draws without any alpha change.
// `id`, `kind`, `isInteractive` and the label serve hit testing and
// accessibility only; painting ignores them.
struct GridElement {
    static constexpr double kDirtyOutset = 4;
    static constexpr double kOpaqueAlpha = 0.999;

    QString id;
    GridElementKind kind = GridElementKind::timedTile;
    QRectF frame;
    double alpha = 1;
    GridAlphaMode alphaMode = GridAlphaMode::perPart;
    bool isInteractive = false;
    std::optional<QString> accessibilityLabel;
    QList<GridPart> parts;

    bool operator==(const GridElement&) const = default;
};

}  // namespace orvu

#pragma once

#include <QtCore/QRectF>
#include <array>
#include <optional>
#include <variant>

#include "OrvuUI/Grid/GridColor.h"
#include "OrvuUI/Grid/GridShadow.h"
#include "OrvuUI/Grid/GridStroke.h"

namespace orvu {

// A filled and/or stroked outline in an element-relative rectangle. A shape
// with neither fill nor stroke draws nothing; one without fill casts no
// shadow.
struct GridShape {
    struct RoundedRect {
        double radius = 0;
        bool operator==(const RoundedRect&) const = default;
    };
    // Radii in the order top-left, bottom-left, bottom-right, top-right; each
    // is limited to half the rectangle's smaller side when painted.
    struct Uneven {
        std::array<double, 4> radii{};
        bool operator==(const Uneven&) const = default;
    };
    struct Rect {
        bool operator==(const Rect&) const = default;
    };
    // The shorter sides fully rounded.
    struct Capsule {
        bool operator==(const Capsule&) const = default;
    };
    // Diameter = the rectangle's smaller side, centred in it.
    struct Circle {
        bool operator==(const Circle&) const = default;
    };
    using Form = std::variant<RoundedRect, Uneven, Rect, Capsule, Circle>;

    Form form = Rect{};
    QRectF rect;
    std::optional<GridColor> fill;
    std::optional<GridStroke> stroke;
    std::optional<GridShadow> shadow;

    // A shape of `form` over `rect` filled with `fill`, without stroke or
    // shadow.
    static GridShape filled(Form form, const QRectF& rect, const GridColor& fill) {
        GridShape shape;
        shape.form = form;
        shape.rect = rect;
        shape.fill = fill;
        return shape;
    }

    bool operator==(const GridShape&) const = default;
};

}  // namespace orvu

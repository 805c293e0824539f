#pragma once

#include <QtCore/QString>
#include <optional>

namespace orvu {

// One way of writing a tile's meta line: the "Done" mark, the time text (may
// be empty), the moon symbol and the suffix label.
struct TileMetaVariant {
    bool done = false;
    QString time;
    bool moon = false;
    std::optional<QString> label;

    bool operator==(const TileMetaVariant&) const = default;
};

}  // namespace orvu

/*
 * Picks the symbol name by kind: only a task looks at the done flag, and only a title icon returns
 * the stored name.
 */
#include "OrvuUI/Tiles/TileGlyph.h"

namespace orvu {

QString TileGlyph::symbolName() const {
    switch (m_kind) {
        case Kind::task:
            return m_isDone ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle");
        case Kind::titleIcon:
            return m_symbol;
        case Kind::invitation:
            return QStringLiteral("questionmark.circle");
        case Kind::travel:
            return QStringLiteral("car.fill");
        case Kind::outOfOffice:
            return QStringLiteral("house.fill");
    }
    // Reached only by a value outside the enumeration.
    return {};
}

}  // namespace orvu

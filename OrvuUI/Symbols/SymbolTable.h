#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QStringView>
#include <optional>

namespace orvu {

// Where the drawing of a platform symbol name lives: the bundled Phosphor
// icon (MIT, see licencePath()) that stands for it. Names with a "fill" part
// ("moon.fill", "person.fill.xmark") take Phosphor's fill weight, the others
// its regular weight. A name
// that is not in the table has no symbol; callers leave the symbol out.
//
// The table is fixed at build time; every function is pure and thread-safe.
//
//   if (auto icon = SymbolTable::lookup(u"video.fill"))
//       QSvgRenderer renderer(icon->resourcePath);
class SymbolTable {
public:
    struct Icon {
        QString resourcePath;     // ":/orvu/symbols/<file>.svg"
        bool isMirrored = false;  // drawn flipped left to right (trailing-edge forms)
    };

    // The icon of `name` (exact, case-sensitive), or nothing for a name the
    // table does not hold.
    static std::optional<Icon> lookup(QStringView name);
    static bool contains(QStringView name) { return lookup(name).has_value(); }

    // Every symbol name the table holds, in ascending order.
    static QStringList names();

    // The bundled MIT licence text of the icon set.
    static QString licencePath();
};

}  // namespace orvu

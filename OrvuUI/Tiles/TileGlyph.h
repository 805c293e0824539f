#pragma once

#include <QtCore/QString>

namespace orvu {

// The symbol a tile shows before its title: a focus block's task check, the
// event's own title symbol, an unanswered invitation, a travel block or an
// out-of-office block. A plain value.
class TileGlyph {
public:
    enum class Kind { task, titleIcon, invitation, travel, outOfOffice };

    static TileGlyph task(bool isDone) { return TileGlyph(Kind::task, isDone, {}); }
    static TileGlyph titleIcon(QString symbolName) {
        return TileGlyph(Kind::titleIcon, false, std::move(symbolName));
    }
    static TileGlyph invitation() { return TileGlyph(Kind::invitation, false, {}); }
    static TileGlyph travel() { return TileGlyph(Kind::travel, false, {}); }
    static TileGlyph outOfOffice() { return TileGlyph(Kind::outOfOffice, false, {}); }

    Kind kind() const { return m_kind; }
    bool isDone() const { return m_isDone; }  // only for `task`
    // The symbol name to draw; for `titleIcon` the carried name itself.
    QString symbolName() const;

    bool operator==(const TileGlyph&) const = default;

private:
    TileGlyph(Kind kind, bool isDone, QString symbol)
        : m_kind(kind), m_isDone(isDone), m_symbol(std::move(symbol)) {}

    Kind m_kind;
    bool m_isDone;
    QString m_symbol;
};

}  // namespace orvu

#pragma once

#include <QtCore/QString>
#include <optional>

namespace orvu {

// The word a tile's meta line ends with: the focus mark (with the minutes
// left of a running focus block) or the user's reply. A plain value.
class TileMetaSuffix {
public:
    enum class Kind { focus, reply, maybe, free, declined };

    static TileMetaSuffix focus(std::optional<int> minutesLeft) {
        return TileMetaSuffix(Kind::focus, minutesLeft);
    }
    static TileMetaSuffix reply() { return TileMetaSuffix(Kind::reply, std::nullopt); }
    static TileMetaSuffix maybe() { return TileMetaSuffix(Kind::maybe, std::nullopt); }
    static TileMetaSuffix free() { return TileMetaSuffix(Kind::free, std::nullopt); }
    static TileMetaSuffix declined() { return TileMetaSuffix(Kind::declined, std::nullopt); }

    Kind kind() const { return m_kind; }
    std::optional<int> minutesLeft() const { return m_minutesLeft; }  // only for `focus`

    // The word in the current locale (translation context "OrvuUI", keyed by
    // the English text): "Focus", "%lld min left" with the count, "reply",
    // "maybe", "free", "declined".
    QString label() const;

    bool operator==(const TileMetaSuffix&) const = default;

private:
    TileMetaSuffix(Kind kind, std::optional<int> minutesLeft) : m_kind(kind), m_minutesLeft(minutesLeft) {}

    Kind m_kind;
    std::optional<int> m_minutesLeft;
};

}  // namespace orvu

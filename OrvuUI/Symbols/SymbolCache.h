#pragma once

#include <QtCore/QString>
#include <QtCore/QStringView>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include "OrvuUI/Symbols/SymbolBitmap.h"

namespace orvu {

// Remembers rendered symbols of one display scale by name and point size,
// including the answer that a name has no symbol, so each is rasterised once.
//
// Thread-safe: any number of threads may ask at once. The lock is held only
// to look up, empty and store; rendering runs outside it, so two threads
// asking for the same missing entry may both render it and the later store
// wins (the two are equal). Returned bitmaps share their pixels with the
// cache and stay valid after it is emptied or destroyed. When an insertion
// finds more than kMaxEntries entries, the cache is emptied first.
class SymbolCache {
public:
    static constexpr std::size_t kMaxEntries = 1000;

    explicit SymbolCache(double scale) : m_scale(scale) {}

    double scale() const { return m_scale; }

    // SymbolRenderer::render(name, pointSize, scale()), remembered.
    std::optional<SymbolBitmap> symbol(QStringView name, double pointSize);

private:
    using Key = std::pair<QString, double>;

    const double m_scale;
    std::mutex m_mutex;
    std::map<Key, std::optional<SymbolBitmap>> m_entries;
};

}  // namespace orvu

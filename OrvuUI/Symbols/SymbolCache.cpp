#include "OrvuUI/Symbols/SymbolCache.h"

#include <cmath>

#include "OrvuUI/Symbols/SymbolRenderer.h"

namespace orvu {

std::optional<SymbolBitmap> SymbolCache::symbol(QStringView name, double pointSize) {
    // NaN would break the map's ordering; such a size never has a symbol.
    if (!std::isfinite(pointSize)) return std::nullopt;
    Key key(name.toString(), pointSize);
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_entries.find(key);
        if (found != m_entries.end()) return found->second;
    }
    auto rendered = SymbolRenderer::render(name, pointSize, m_scale);
    const std::lock_guard lock(m_mutex);
    if (m_entries.size() > kMaxEntries) m_entries.clear();
    m_entries.insert_or_assign(std::move(key), rendered);
    return rendered;
}

}  // namespace orvu

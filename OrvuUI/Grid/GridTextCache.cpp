#include "OrvuUI/Grid/GridTextCache.h"

#include "OrvuUI/Grid/GridTextLayout.h"

namespace orvu {

GridTextCache::GridTextCache(std::shared_ptr<const TextMeasurer> measurer, std::size_t maxEntries,
                             std::size_t maxBytes)
    : m_measurer(std::move(measurer)), m_maxEntries(maxEntries), m_maxBytes(maxBytes) {}

GridTextCache::Lines GridTextCache::layout(const GridText& text) {
    TextKey key = TextKey::of(text);
    {
        const std::lock_guard lock(m_mutex);
        if (auto found = m_index.find(key); found != m_index.end()) {
            m_order.splice(m_order.begin(), m_order, found->second);
            return found->second->lines;
        }
    }
    auto lines = std::make_shared<const QList<GridTextLine>>(GridTextLayout::layout(*m_measurer, text));
    const std::size_t bytes = estimatedBytes(key, *lines);

    const std::lock_guard lock(m_mutex);
    if (auto found = m_index.find(key); found != m_index.end()) {
        m_bytes -= found->second->bytes;
        m_order.erase(found->second);
        m_index.erase(found);
    }
    m_order.push_front(Entry{key, lines, bytes});
    m_index.emplace(std::move(key), m_order.begin());
    m_bytes += bytes;
    while (m_order.size() > 1 && (m_order.size() > m_maxEntries || m_bytes > m_maxBytes)) {
        m_bytes -= m_order.back().bytes;
        m_index.erase(m_order.back().key);
        m_order.pop_back();
    }
    return lines;
}

std::size_t GridTextCache::size() const {
    const std::lock_guard lock(m_mutex);
    return m_order.size();
}

std::size_t GridTextCache::bytes() const {
    const std::lock_guard lock(m_mutex);
    return m_bytes;
}

std::size_t GridTextCache::estimatedBytes(const TextKey& key, const QList<GridTextLine>& lines) {
    constexpr std::size_t kEntryOverhead = 160;
    constexpr std::size_t kLineOverhead = 64;
    constexpr std::size_t kGlyphBytes = 4 + 2 * sizeof(double);
    std::size_t total = kEntryOverhead + 2 * static_cast<std::size_t>(key.string.size() + key.font.size());
    for (const GridTextLine& line : lines) {
        total += kLineOverhead + 2 * static_cast<std::size_t>(line.text.size());
        for (const QGlyphRun& run : line.glyphs)
            total += kLineOverhead + kGlyphBytes * static_cast<std::size_t>(run.glyphIndexes().size());
    }
    return total;
}

}  // namespace orvu

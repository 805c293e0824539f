/*
 * Answers text layout requests from a recency-ordered list of entries that two maps point into:
 * one by full key, one by string and font for whole one-line results. A request tries the first
 * map, then the second, and only then shapes the text and stores the result. Lookups, stores,
 * evictions and the byte total work on the same state under one mutex. Both maps hold list
 * iterators, so an entry has to leave the maps before its list node goes.
 */
#include "OrvuUI/Grid/GridTextCache.h"

#include <algorithm>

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
            // Splicing relinks the node without copying it, so the iterators held by both maps
            // stay valid.
            m_order.splice(m_order.begin(), m_order, found->second);
            return found->second->lines;
        }
        if (key.lines == 1) {
            if (auto whole = m_wholeLines.find(WholeKey::of(key)); whole != m_wholeLines.end()) {
                const Lines& lines = whole->second->lines;
                // With a stored width of 40.005, a request for width 40 gets this line, while one
                // of 40.02 is shaped anew. No entry is added for the new width, so later requests
                // at that width take this path again.
                if (lines->first().width <= key.width + GridTextLayout::kWidthTolerance) {
                    m_order.splice(m_order.begin(), m_order, whole->second);
                    return lines;
                }
            }
        }
    }
    auto lines = std::make_shared<const QList<GridTextLine>>(GridTextLayout::layout(*m_measurer, text));
    const std::size_t bytes = estimatedBytes(key, *lines);
    const bool whole = isWholeLine(key, *lines);

    const std::lock_guard lock(m_mutex);
    // Another thread may have stored the same key while this one was shaping. Removing that entry
    // first keeps its bytes from being counted twice and leaves no list node without an index.
    if (auto found = m_index.find(key); found != m_index.end()) erase(found->second);
    m_order.push_front(Entry{key, lines, bytes});
    m_index.emplace(std::move(key), m_order.begin());
    m_bytes += bytes;
    // `key` has been moved from by now, so the string and font are read from the stored entry. An
    // older entry for the same string may stay in the list; the map then points to the newer one.
    if (whole) m_wholeLines.insert_or_assign(WholeKey::of(m_order.front().key), m_order.begin());
    evictOverBounds();
    return lines;
}

void GridTextCache::setMaxBytes(std::size_t maxBytes) {
    const std::lock_guard lock(m_mutex);
    m_maxBytes = maxBytes;
    evictOverBounds();
}

// A window of 1,400 by 900 gives 1,260,000 points and so 3,780,000 bytes, which lies between the
// two limits. Negative sides count as 0 and give kMinBytes. The product is formed in double and
// capped before the cast, so a huge size cannot overflow.
std::size_t GridTextCache::bytesFor(QSize shown) {
    const double points = double(std::max(0, shown.width())) * std::max(0, shown.height());
    const double bytes = points * kBytesPerPoint * kScreens;
    return std::clamp(static_cast<std::size_t>(std::min(bytes, double(kDefaultMaxBytes))), kMinBytes,
                      kDefaultMaxBytes);
}

void GridTextCache::evictOverBounds() {
    while (m_order.size() > 1 && (m_order.size() > m_maxEntries || m_bytes > m_maxBytes))
        erase(std::prev(m_order.end()));
}

void GridTextCache::erase(Order::iterator entry) {
    m_bytes -= entry->bytes;
    if (entry->key.lines == 1) {
        // The map may already point to a newer entry with the same string and font, which must
        // keep its place.
        if (auto whole = m_wholeLines.find(WholeKey::of(entry->key));
            whole != m_wholeLines.end() && whole->second == entry)
            m_wholeLines.erase(whole);
    }
    m_index.erase(entry->key);
    // The list node goes last because the map erasures above still read its key.
    m_order.erase(entry);
}

// A line that was cut differs from the key's string and fails the comparison, so it is never
// reused at other widths.
bool GridTextCache::isWholeLine(const TextKey& key, const QList<GridTextLine>& lines) {
    return key.lines == 1 && lines.size() == 1 && !key.string.isEmpty() && lines.first().text == key.string;
}

std::size_t GridTextCache::WholeKeyHash::operator()(const WholeKey& key) const noexcept {
    return qHashMulti(qHash(key.string), key.font, key.fontSize);
}

std::size_t GridTextCache::size() const {
    const std::lock_guard lock(m_mutex);
    return m_order.size();
}

std::size_t GridTextCache::bytes() const {
    const std::lock_guard lock(m_mutex);
    return m_bytes;
}

// Strings count two bytes a character and glyphs 20 bytes each. Ten characters in a font with a
// five-character name, laid out as one line with one run of ten glyphs, give 190 + 84 + 264 = 538.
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

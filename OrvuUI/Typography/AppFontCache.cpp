/*
 * Keeps plain font attributes under a mutex instead of QFont objects: storing flattens a font into
 * an entry, and both lookup and store build a new QFont from a copied entry after the lock is
 * released.
 */
#include "OrvuUI/Typography/AppFontCache.h"

namespace orvu {

AppFontCache& AppFontCache::shared() {
    static AppFontCache cache;
    return cache;
}

AppFontCache::Entry AppFontCache::entryOf(const QFont& font) {
    return {font.families(), font.pixelSize(), font.weight(), font.styleHint()};
}

QFont AppFontCache::fontOf(const Entry& entry) {
    QFont font;
    font.setFamilies(entry.families);
    // A font sized in points reports a pixel size of -1, which setPixelSize does not accept.
    if (entry.pixelSize > 0) font.setPixelSize(entry.pixelSize);
    font.setWeight(static_cast<QFont::Weight>(entry.weight));
    font.setStyleHint(entry.styleHint);
    return font;
}

std::optional<QFont> AppFontCache::lookup(const Key& key) const {
    Entry entry;
    {
        std::lock_guard lock(m_mutex);
        const auto it = m_fonts.find(key);
        if (it == m_fonts.end()) return std::nullopt;
        entry = it->second;
    }
    return fontOf(entry);
}

QFont AppFontCache::store(const Key& key, const QFont& font) {
    Entry entry;
    {
        std::lock_guard lock(m_mutex);
        // When two threads miss the same key and both store, try_emplace keeps the first entry and
        // the second caller gets that one back.
        entry = m_fonts.try_emplace(key, entryOf(font)).first->second;
    }
    return fontOf(entry);
}

}  // namespace orvu

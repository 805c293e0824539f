#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QFont>
#include <map>
#include <mutex>
#include <optional>
#include <tuple>

namespace orvu {

// The process-wide cache of painting fonts, keyed by family raw value, the
// scaled pixel size and the weight (the key holds the size, not the text
// scale, so two scales that round to one size share an entry). No limit and
// no eviction: the keys are few.
//
// Any thread. The lock guards lookup and store only; fonts are built by the
// caller outside it, and the first font stored for a key wins. Every answer
// is a QFont of its own, never one whose shared data another thread holds.
class AppFontCache {
public:
    struct Key {
        QString family;
        int pixelSize = 0;
        int weight = 0;

        bool operator==(const Key&) const = default;
        bool operator<(const Key& other) const {
            return std::tie(family, pixelSize, weight) <
                   std::tie(other.family, other.pixelSize, other.weight);
        }
    };

    AppFontCache() = default;
    AppFontCache(const AppFontCache&) = delete;
    AppFontCache& operator=(const AppFontCache&) = delete;

    static AppFontCache& shared();

    std::optional<QFont> lookup(const Key& key) const;
    // Stores `font` unless a font is already stored for the key; returns the
    // stored one.
    QFont store(const Key& key, const QFont& font);

private:
    // What a font is rebuilt from for each caller.
    struct Entry {
        QStringList families;
        int pixelSize = 0;
        int weight = 0;
        QFont::StyleHint styleHint = QFont::AnyStyle;
    };
    static Entry entryOf(const QFont& font);
    static QFont fontOf(const Entry& entry);

    mutable std::mutex m_mutex;
    std::map<Key, Entry> m_fonts;
};

}  // namespace orvu

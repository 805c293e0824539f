#pragma once

#include <QtCore/QList>
#include <QtCore/QSize>
#include <cstddef>
#include <iterator>
#include <list>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "OrvuFoundation/Async/BriefSharedMutex.h"
#include "OrvuUI/Grid/GridText.h"
#include "OrvuUI/Grid/GridTextLine.h"
#include "OrvuUI/Grid/TextKey.h"

namespace orvu {

class TextMeasurer;

// Laid-out lines of grid texts (GridTextLayout::layout over one measurer),
// kept by TextKey and shared by the builders that measure through it and
// the painter that draws from it. Least recently used entries go first once
// the cache holds more than `maxEntries` entries or more than `maxBytes`
// (an estimate of the strings and glyph runs held), so a scene larger than
// the cache still keeps its most recently drawn texts. The views set the
// byte budget to bytesFor() their window, so what the cache keeps follows
// what the window can show.
//
// A one-line text whose whole string was laid out before on one line, in
// the same font, at any width or colour (a builder's measurement, say), is
// given that line again without shaping whenever the line fits its width
// within GridTextLayout::kWidthTolerance: the lines of one-line layout do
// not depend on the colour, and a line that fits is the whole line.
//
// Thread-safe: the lock is held to look up (and mark as used) and to store;
// layout runs outside it, so two threads laying out the same new text may
// both do it and the later store wins (the lines are equal). Returned lines
// stay valid after eviction.
class GridTextCache {
public:
    using Lines = std::shared_ptr<const QList<GridTextLine>>;

    static constexpr std::size_t kDefaultMaxEntries = 20000;
    static constexpr std::size_t kDefaultMaxBytes = 48u << 20;
    // A window's text budget: kScreens screens of kBytesPerPoint for each
    // point it shows, at least kMinBytes. A dense week's visible band (2,000
    // events, 1,400 by 900 points) holds about 0.25 bytes a point.
    static constexpr int kScreens = 3;
    static constexpr double kBytesPerPoint = 1;
    static constexpr std::size_t kMinBytes = 2u << 20;

    explicit GridTextCache(std::shared_ptr<const TextMeasurer> measurer,
                           std::size_t maxEntries = kDefaultMaxEntries,
                           std::size_t maxBytes = kDefaultMaxBytes);

    // The lines drawn for `text`, laid out on a miss.
    Lines layout(const GridText& text);

    std::size_t size() const;
    std::size_t bytes() const;
    // Changes the byte budget; the least recently used go at once when the
    // entries no longer fit (the most recent one always stays).
    void setMaxBytes(std::size_t maxBytes);
    // The text budget of a window showing `shown` points, at most
    // kDefaultMaxBytes.
    static std::size_t bytesFor(QSize shown);

private:
    struct Entry {
        TextKey key;
        Lines lines;
        std::size_t bytes = 0;
    };
    // A string in a font, whatever its width, colour and line limit.
    struct WholeKey {
        QString string;
        QString font;
        double fontSize = 0;

        static WholeKey of(const TextKey& key) { return {key.string, key.font, key.fontSize}; }
        bool operator==(const WholeKey&) const = default;
    };
    struct WholeKeyHash {
        std::size_t operator()(const WholeKey& key) const noexcept;
    };
    using Order = std::list<Entry>;

    // Whether `lines`, laid out for a one-line text with `key`, are its
    // whole string on one line.
    static bool isWholeLine(const TextKey& key, const QList<GridTextLine>& lines);
    void erase(Order::iterator entry);
    // Lets the least recently used go while over a bound; the lock is held.
    void evictOverBounds();

    static std::size_t estimatedBytes(const TextKey& key, const QList<GridTextLine>& lines);

    const std::shared_ptr<const TextMeasurer> m_measurer;
    const std::size_t m_maxEntries;

    mutable BriefSharedMutex m_mutex;
    std::size_t m_maxBytes;
    Order m_order;  // most recently used first
    std::unordered_map<TextKey, Order::iterator, TextKeyHash> m_index;
    // The entries holding a one-line text's whole line, by string and font.
    std::unordered_map<WholeKey, Order::iterator, WholeKeyHash> m_wholeLines;
    std::size_t m_bytes = 0;
};

}  // namespace orvu

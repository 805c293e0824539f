/*
 * Keeps drawn tile images in a recency-ordered list and finds them through a multimap from a
 * look's hash to its list node. A painter reduces an element to its look, asks for the image and
 * stores one it had to draw. The hash only narrows the search; full equality of the looks decides
 * a hit. The list, the index and the byte total change together under the mutex, while the budget
 * is atomic and can be read without it.
 */
#include "OrvuUI/Grid/GridTileImages.h"

#include <QtCore/QHashFunctions>
#include <cmath>

namespace orvu {

namespace {

std::size_t bytesOf(const QImage& image) {
    return static_cast<std::size_t>(std::max<qsizetype>(0, image.sizeInBytes()));
}

std::size_t hashOf(std::size_t seed, const GridColor& color) {
    return qHashMulti(seed, color.qt.rgba64().operator quint64());
}

std::size_t hashOf(std::size_t seed, const QRectF& r) {
    return qHashMulti(seed, r.x(), r.y(), r.width(), r.height());
}

}  // namespace

GridTileImages::Look GridTileImages::Look::of(const GridElement& element, double scaleX, double scaleY,
                                              QPointF device) {
    // Only the part below one pixel is kept: 10.25 gives 0.25, and -0.25 gives 0.75 because floor
    // rounds down. Tiles a whole number of pixels apart therefore share an image.
    Look look{element, scaleX, scaleY, device.x() - std::floor(device.x()), device.y() - std::floor(device.y())};
    // The fields reset from here on would otherwise keep equally drawn elements from comparing
    // equal.
    look.element.id.clear();
    look.element.kind = GridElementKind::timedTile;
    look.element.isInteractive = false;
    look.element.accessibilityLabel.reset();
    look.element.frame = QRectF(QPointF(0, 0), element.frame.normalized().size());
    return look;
}

// Not each field is mixed in; a text's line limit and alignment, for instance, are left out. Looks
// differing only there share a hash and are told apart by the comparison in find and store. What
// is mixed in must be equal for equal looks, or a stored image would not be found.
std::size_t GridTileImages::hashOf(const Look& look) {
    const GridElement& e = look.element;
    std::size_t seed = qHashMulti(0, look.scaleX, look.scaleY, look.fractionX, look.fractionY, e.frame.width(),
                                  e.frame.height(), e.alpha, static_cast<int>(e.alphaMode), e.parts.size());
    for (const GridPart& part : e.parts) {
        seed = qHashMulti(seed, part.index());
        if (const auto* shape = std::get_if<GridShape>(&part)) {
            // This class's own hashOf hides the free overloads inside its members, so they need
            // the namespace in front.
            seed = orvu::hashOf(seed, shape->rect);
            if (shape->fill) seed = orvu::hashOf(seed, *shape->fill);
            if (shape->stroke) seed = orvu::hashOf(seed, shape->stroke->color);
        } else if (const auto* text = std::get_if<GridText>(&part)) {
            seed = orvu::hashOf(qHashMulti(seed, text->string, text->font.key), text->rect);
            seed = orvu::hashOf(seed, text->color);
        } else if (const auto* symbol = std::get_if<GridSymbol>(&part)) {
            seed = orvu::hashOf(qHashMulti(seed, symbol->name, symbol->origin.x(), symbol->origin.y()),
                                symbol->color);
        } else if (const auto* stripes = std::get_if<GridStripes>(&part)) {
            seed = orvu::hashOf(orvu::hashOf(seed, stripes->rect), stripes->color);
        }
    }
    return seed;
}

std::optional<GridTileImages::Image> GridTileImages::find(const Look& look) {
    const std::size_t hash = hashOf(look);
    const std::lock_guard lock(m_mutex);
    const auto [first, last] = m_index.equal_range(hash);
    for (auto it = first; it != last; ++it) {
        if (!(it->second->look == look)) continue;
        m_order.splice(m_order.begin(), m_order, it->second);
        return it->second->image;
    }
    return std::nullopt;
}

void GridTileImages::store(const Look& look, const Image& image) {
    const std::size_t bytes = bytesOf(image.image);
    // A rejected image leaves an earlier one for the same look in place and is not counted as
    // made.
    if (image.image.isNull() || bytes > maxBytes()) return;
    const std::size_t hash = hashOf(look);
    const std::lock_guard lock(m_mutex);
    ++m_made;
    const auto [first, last] = m_index.equal_range(hash);
    for (auto it = first; it != last; ++it) {
        if (!(it->second->look == look)) continue;
        // The replaced image's bytes are taken off before its node goes, so the total matches the
        // list. Erasing invalidates `it`, hence the break; one match is enough, as a look has at
        // most one entry.
        m_bytes -= bytesOf(it->second->image.image);
        m_order.erase(it->second);
        m_index.erase(it);
        break;
    }
    // The hash is kept in the entry so that eviction can find the index record without hashing the
    // look again.
    m_order.push_front(Entry{hash, look, image});
    m_index.emplace(hash, m_order.begin());
    m_bytes += bytes;
    evictOverBudget();
}

void GridTileImages::setMaxBytes(std::size_t maxBytes) {
    const std::lock_guard lock(m_mutex);
    m_maxBytes.store(maxBytes, std::memory_order_relaxed);
    evictOverBudget();
}

void GridTileImages::evictOverBudget() {
    // Unlike a cache that spares its newest entry, this loop may empty the list, for example when
    // the budget is set to 0.
    while (m_bytes > maxBytes() && !m_order.empty()) {
        const auto oldest = std::prev(m_order.end());
        const auto [from, to] = m_index.equal_range(oldest->hash);
        for (auto it = from; it != to; ++it)
            if (it->second == oldest) {
                m_index.erase(it);
                break;
            }
        m_bytes -= bytesOf(oldest->image.image);
        m_order.erase(oldest);
    }
}

GridTileImages::Totals GridTileImages::totals() const {
    // One lock covers the three numbers, so they describe the same moment.
    const std::lock_guard lock(m_mutex);
    return Totals{m_bytes, m_order.size(), m_made};
}

}  // namespace orvu

/*
 * Renders bundled symbols and tints them into icons. The overload for a single colour keeps its
 * results in a process-wide cache under a mutex, which is emptied when the application object
 * goes. The palette overload bypasses that cache and builds a normal and a disabled pixmap at
 * every call, taking the latter's colour from disabledColor.
 */
#include "orvu_Calendar/Shared/SymbolIcon.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPixmap>
#include <map>
#include <mutex>
#include <tuple>

#include "OrvuUI/Symbols/SymbolRenderer.h"

namespace orvu {

namespace {

// The icons handed out so far, so a symbol is read and rasterised once per
// size and colour however many rows show it. Emptied as a whole before it
// would hold more than kMaxIcons.
constexpr std::size_t kMaxIcons = 256;

struct IconCache {
    std::mutex mutex;
    // Keyed by name, point size and the colour at 8 bits a channel, alpha included, so the same
    // symbol at another opacity is another entry.
    std::map<std::tuple<QString, double, QRgb>, QIcon> icons;
    bool emptiedAtExit = false;
};

IconCache& iconCache() {
    static IconCache cache;
    return cache;
}

// The pixmaps go with the application object, not after it.
void emptyIconCache() {
    IconCache& cache = iconCache();
    const std::lock_guard lock(cache.mutex);
    cache.icons.clear();
    // Post routines run once, so a later application object needs the routine registered again.
    cache.emptiedAtExit = false;
}

}  // namespace

QIcon symbolIcon(QStringView name, double pointSize, const QColor& color) {
    IconCache& cache = iconCache();
    auto key = std::make_tuple(name.toString(), pointSize, color.rgba());
    {
        const std::lock_guard lock(cache.mutex);
        if (const auto found = cache.icons.find(key); found != cache.icons.end()) return found->second;
    }
    // Rendered outside the lock. Two callers may then draw the same symbol at once, and emplace
    // keeps the icon stored first.
    const auto bitmap = SymbolRenderer::render(name, pointSize, 2.0);
    if (!bitmap) return {};
    QIcon icon(QPixmap::fromImage(SymbolRenderer::tinted(*bitmap, color)));
    const std::lock_guard lock(cache.mutex);
    if (cache.icons.size() >= kMaxIcons) cache.icons.clear();
    // The flag records that the routine is registered. Without an application object it stays
    // false, and a later insertion tries again.
    if (!cache.emptiedAtExit && QCoreApplication::instance()) {
        qAddPostRoutine(emptyIconCache);
        cache.emptiedAtExit = true;
    }
    cache.icons.emplace(std::move(key), icon);
    return icon;
}

QColor disabledColor(const QPalette& palette, QPalette::ColorRole role) {
    const QColor active = palette.color(QPalette::Active, role);
    QColor disabled = palette.color(QPalette::Disabled, role);
    // An opaque active colour becomes 0.38 opaque, and one at 0.5 becomes 0.19. A palette with a
    // disabled colour of its own is left as it is.
    if (disabled.rgba() == active.rgba()) disabled.setAlphaF(active.alphaF() * 0.38f);
    return disabled;
}

QIcon symbolIcon(QStringView name, double pointSize, const QPalette& palette, QPalette::ColorRole role) {
    const auto bitmap = SymbolRenderer::render(name, pointSize, 2.0);
    if (!bitmap) return {};
    const QPixmap normal =
        QPixmap::fromImage(SymbolRenderer::tinted(*bitmap, palette.color(QPalette::Active, role)));
    QIcon icon;
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Selected})
        icon.addPixmap(normal, mode);
    icon.addPixmap(QPixmap::fromImage(SymbolRenderer::tinted(*bitmap, disabledColor(palette, role))),
                   QIcon::Disabled);
    return icon;
}

}  // namespace orvu

#pragma once

#include <QtCore/QDate>
#include <QtCore/QHash>
#include <QtCore/QLocale>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QPainterPath>
#include <mutex>
#include <optional>

#include "OrvuDateIcon/AppIconStyle.h"
#include "OrvuDateIcon/DateIconResources.h"

namespace orvu {

// Draws Orvu's icon: one of four 1024 x 1024 tiles (classic or modern, with
// or without the day) in a light or dark variant. The plain tiles are the
// named artwork; the date tiles are a background with the date set over it
// as glyph outlines. The artwork fills the 824-pixel body at (100, 100); the
// date is laid out in a 1024-unit design space over that body.
//
// Finished tiles are cached: at most eight, and the cache is emptied as a
// whole before a ninth is stored. The key is the style, whether the day is
// shown, the start of the day in seconds since 1 January 2001 UTC (local
// zone; "0.0" for plain tiles, so they never change at midnight) and the
// appearance, joined by "-" ("modern-true-788918400.0-false").
//
// Thread-safe: the cache is guarded by one lock, held only for the look-up
// and the store. Drawing runs outside it, so two callers may draw the same
// tile at once; the later store wins, which is harmless. The fonts are
// loaded once per renderer; a font that fails to load stays missing for the
// renderer's life (the updater is short-lived and tries again next run).
// The last background decoded is kept, so the next day's tile in the same
// look does not decode its artwork again; a missing one is read every time.
// Needs a QGuiApplication (fonts).
//
//   if (auto tile = DateIconRenderer::shared().tileImage(AppIconStyle::modern, true, today, dark))
//       window.setWindowIcon(QIcon(QPixmap::fromImage(*tile)));
class DateIconRenderer {
public:
    static constexpr int kTileSize = 1024;
    static constexpr int kBodyInset = 100;
    static constexpr int kBodySize = 824;
    static constexpr int kCacheCapacity = 8;

    explicit DateIconRenderer(DateIconResources resources = {});

    // The process's renderer over the embedded artwork.
    static DateIconRenderer& shared();

    // The tile, or none when its artwork or a font is missing or the text
    // gives no outline (nothing is cached then). Weekday texts follow
    // `locale`; the day is `date`'s day of the month.
    std::optional<QImage> tileImage(AppIconStyle style, bool showsDate, QDate date, bool isDark,
                                    const QLocale& locale = QLocale());

    // The same tile drawn at `pixels` x `pixels` (a preview shown small):
    // the artwork scaled down once (from its preview image where the body
    // is no larger than that), the date's outlines filled at that size.
    // Neither it nor its artwork is kept here; callers keep what they show.
    std::optional<QImage> previewImage(AppIconStyle style, bool showsDate, QDate date, bool isDark,
                                       int pixels, const QLocale& locale = QLocale());

    static QString cacheKey(AppIconStyle style, bool showsDate, QDate date, bool isDark);
    // The keys the cache holds now, for checks.
    QStringList cachedKeys() const;

    // The modern tile's weekday: the abbreviated day name with every "."
    // removed, upper-cased in the locale ("MON", "MO" for German).
    static QString weekdayText(QDate date, const QLocale& locale);

    // The outline of `text` set in one line of `font` with `letterSpacing`
    // added after each glyph, baseline on y = 0 (y down). Glyphs the font
    // lacks come from the fallback fonts of the text layout.
    static QPainterPath glyphOutlinePath(const QString& text, const QFont& font, qreal letterSpacing);

private:
    struct Fonts {
        std::optional<QFont> digits;
        std::optional<QFont> weekday;
        std::optional<QFont> day;
    };
    // What a tile is cached under: cacheKey()'s parts, with the day as its
    // Julian day (0 for plain tiles), so that a look-up reads no time zone.
    struct Key {
        AppIconStyle style;
        bool showsDate;
        qint64 julianDay;
        bool isDark;
        bool operator==(const Key&) const = default;
        friend size_t qHash(const Key& key, size_t seed = 0) {
            return qHashMulti(seed, int(key.style), key.showsDate, key.julianDay, key.isDark);
        }
    };
    struct Entry {
        QImage image;
        // Set for tiles whose text follows the locale (modern date tiles).
        std::optional<QLocale> locale;
    };
    struct Background {
        QString name;
        bool isDark = false;
        QImage image;
    };

    const Fonts& fonts();
    std::optional<QImage> background(const QString& name, bool isDark);
    // The tile at `pixels` over `background` (the body's artwork).
    std::optional<QImage> render(AppIconStyle style, bool showsDate, QDate date, bool isDark,
                                 const QLocale& locale, const QImage& background, int pixels);
    bool drawClassicDay(QImage& tile, QDate date, bool isDark);
    bool drawModernDate(QImage& tile, QDate date, bool isDark, const QLocale& locale);

    DateIconResources m_resources;
    std::once_flag m_fontsOnce;
    Fonts m_fonts;
    mutable std::mutex m_cacheMutex;
    QHash<Key, Entry> m_cache;
    Background m_lastBackground;
};

}  // namespace orvu

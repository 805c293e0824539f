#pragma once

#include <QtCore/QSet>
#include <QtGui/QImage>
#include <memory>

#include "GridTestSupport.h"
#include "OrvuUI/Grid/GridMonthRowInput.h"

namespace orvu::test {

// Month-grid fixtures: days of December 2026 in UTC (also the current zone
// while a test runs), en_US texts, a style at text scale 1.0 with the fake
// measurer and square symbols whose alignment rectangle is 2 points
// narrower than the bitmap (so a test tells the two widths apart). Symbols
// named in `missing` have no bitmap.
inline const QString kMe = QStringLiteral("me@example.com");
inline const QColor kBlue(30, 100, 200);

inline GridPlatform squareSymbols(GridPlatform platform, QSet<QString> missing = {}) {
    platform.symbol = [missing](const QString& name, double pointSize, GridFontWeight,
                                double) -> std::optional<GridSymbolBitmap> {
        if (missing.contains(name)) return std::nullopt;
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        return GridSymbolBitmap{image, QSizeF(pointSize, pointSize), QRectF(1, 0, pointSize - 2, pointSize)};
    };
    return platform;
}

inline std::shared_ptr<GridStyle> monthStyle(QSet<QString> missingSymbols = {},
                                             ColorScheme scheme = ColorScheme::light, double scale = 1,
                                             GridPlatform platform = FakeTextMeasurer::platform()) {
    return sharedFakeStyle({.displayScale = scale,
                            .scheme = scheme,
                            .textScale = AppTextScale::comfortable,
                            .platform = squareSymbols(std::move(platform), std::move(missingSymbols))});
}

// An event from `start` to `end` titled `title`; with `reply`, the user is
// a guest who answered so.
inline CalendarEventTilePresentation event(Date start, Date end, QString title = QStringLiteral("Standup"),
                                           std::optional<QString> reply = std::nullopt) {
    QList<CalendarEventAttendeeSnapshot> attendees;
    if (reply) attendees.append({kMe, std::nullopt, reply, false});
    return CalendarEventTilePresentation(QStringLiteral("e1"), title, title, std::nullopt, start, end, false,
                                         false, false, std::nullopt, std::nullopt, false, attendees, false,
                                         false);
}

// A row of `p` in the cell of `day`, in the current month, at 12:00 on
// 16 December, with the own-address set given (no preferences read).
inline GridMonthRowInput row(CalendarEventTilePresentation p, Date day, bool isAllDay = false) {
    return GridMonthRowInput(std::move(p), kBlue, isAllDay, false, day, true, december(16, 12), {kMe}, {kMe},
                             std::nullopt, 0.5);
}

}  // namespace orvu::test

#pragma once

#include <gtest/gtest.h>

#include <QtCore/QSet>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <cmath>

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuUI/Tiles/CalendarEventTilePresentation.h"

namespace orvu::block_test {

inline const QString kMe = QStringLiteral("me@work.com");
inline const QSet<QString> kOwn{kMe};

inline GregorianCalendar warsaw() {
    return GregorianCalendar(*TimeZone::named(QStringLiteral("Europe/Warsaw")), QStringLiteral("en_US"));
}

// The instant of a wall-clock time in `calendar`.
inline Date at(const GregorianCalendar& calendar, int year, int month, int day, int hour = 0,
               int minute = 0) {
    DateComponents parts;
    parts.year = year;
    parts.month = month;
    parts.day = day;
    parts.hour = hour;
    parts.minute = minute;
    parts.second = 0;
    return *calendar.date(parts);
}

// A plain event from `start` to `end` titled `title`, with the user as a
// guest who gave `reply` (no guests when absent).
inline CalendarEventTilePresentation presentation(Date start, Date end,
                                                  const QString& title = QStringLiteral("Design review"),
                                                  std::optional<QString> reply = QStringLiteral("accepted")) {
    QList<CalendarEventAttendeeSnapshot> guests;
    if (reply) {
        guests.append({kMe, std::nullopt, reply, false});
        guests.append({QStringLiteral("ana@work.com"), std::nullopt, QStringLiteral("accepted"), true});
    }
    return CalendarEventTilePresentation(QStringLiteral("cal__e1"), title, title, std::nullopt, start, end,
                                         false, false, false, std::nullopt, std::nullopt, false, guests,
                                         false, false);
}

inline QColor blue() {
    return QColor(66, 133, 244);
}

// Whether two colours differ by at most `tolerance` in every channel.
inline bool near(const QColor& a, const QColor& b, int tolerance = 3) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance && std::abs(a.alpha() - b.alpha()) <= tolerance;
}

// A transparent canvas of `width` x `height` points at `scale`.
inline QImage canvas(double width, double height, double scale = 1) {
    QImage image(static_cast<int>(std::ceil(width * scale)), static_cast<int>(std::ceil(height * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    return image;
}

}  // namespace orvu::block_test

#pragma once

#include <QtCore/QPointF>
#include <QtCore/QSizeF>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QFont>

#include "OrvuUI/Typography/AppTypography.h"

class QPainter;

namespace orvu {

// The capsule reading "Join" that the event card shows for a meeting: white
// semibold text at base size 11 of the theme's typography, 14 points of
// space left and right and 4 above and below, on a fill of the meeting
// service's colour (conferenceAccentColor). A pure label: the card's join
// control around it opens the link.
//
// A plain value; paint on the thread that owns the paint device.
//
//   const ConferenceJoinPill pill(conferenceAccentColor(link), theme.typography);
//   pill.paint(painter, origin);
class ConferenceJoinPill {
public:
    static constexpr double kBaseFontSize = 11;
    static constexpr double kHorizontalPadding = 14;
    static constexpr double kVerticalPadding = 4;

    ConferenceJoinPill(QColor color, AppTypography typography) : m_color(color), m_typography(typography) {}

    const QColor& color() const { return m_color; }
    static QString text();  // "Join", translated
    QFont font() const;
    // The text's own box and the capsule around it.
    QSizeF textSize() const;
    QSizeF size() const;

    // Draws the capsule with its top left corner at `origin`; leaves the
    // painter's state as it found it.
    void paint(QPainter& painter, QPointF origin = QPointF()) const;

private:
    QColor m_color;
    AppTypography m_typography;
};

}  // namespace orvu

#pragma once

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <optional>

#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuUI/Typography/AppTextScale.h"

namespace orvu {

// What every agenda row and every event-search result row reads: the instant
// taken as now for this refresh, the 12/24-hour choice and the lookup tables
// of the refresh. Filled once per refresh and copied into each row; rows
// compare event times with `now`, never with the clock. A plain value: any
// thread.
//
//   const AgendaContext context{now, TimeDisplayMode::system, emails, colors, {}, {}};
//   bar.setColor(context.color(event.calendarID, event.colorID));
struct AgendaContext {
    Date now;
    TimeDisplayMode timeMode = TimeDisplayMode::system;
    QStringList accountEmails;
    QHash<QString, QColor> calendarColors;
    QHash<QString, QString> accountByCalendar;  // calendar id to the owning account's e-mail
    QHash<QString, bool> focusLinks;            // event id to whether its focus link names a task

    bool operator==(const AgendaContext&) const = default;

    // The display colour of an event: a Google event colour "1" to "11"
    // whatever the calendar; else the calendar's colour; else the system blue.
    QColor color(const QString& calendarID, const std::optional<QString>& colorID) const;
    // The hour and minute of each date in the current calendar and zone in
    // the context's clock form, joined by an en dash without spaces
    // ("23:00–1:00"). The day, seconds and a change of day play no part.
    QString timeRange(Date start, Date end) const;

    static QColor systemBlue();
};

// The colour of focus sessions and focus blocks: sRGB (1.0, 0.62, 0.04).
QColor focusAccentColor();

// Width in points of a row's time column: 38 for the 24-hour and 64 for the
// 12-hour form (system mode follows the locale) times the text scale's
// multiplier, rounded halves away from zero.
double agendaTimeColumnWidth(TimeDisplayMode mode, AppTextScale textScale);

}  // namespace orvu

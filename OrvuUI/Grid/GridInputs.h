#pragma once

#include <QtCore/QString>
#include <QtGui/QColor>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuUI/Tiles/CalendarEventTilePresentation.h"

namespace orvu {

// The plain records through which a host hands one day column's content to
// the grid builders. Plain values: any thread.

// A timed event. The presentation's `id` is the event's identity in the
// column layout; its start and end give the time slot. The tile counts as
// selected when the selected identifier equals that `id` or `alsoSelectedAs`.
struct GridEventInput {
    CalendarEventTilePresentation presentation;
    QColor calendarColor;
    std::optional<QString> accessibilityLabel;
    std::optional<QString> alsoSelectedAs;

    bool operator==(const GridEventInput&) const = default;
};

// A task placed on the calendar from `start` to `end`.
struct GridTaskInput {
    QString id;
    QString title;
    bool isCompleted = false;
    QColor tint;
    Date start;
    Date end;

    // The identifier a task block has in the layout and in selection:
    // "task:" followed by the task identifier.
    static QString selectionID(const QString& taskID) { return QStringLiteral("task:") + taskID; }
    QString selectionID() const { return selectionID(id); }

    bool operator==(const GridTaskInput&) const = default;
};

// The outline of a new event the user is drawing.
struct GridGhostInput {
    Date start;
    Date end;
    QColor color;

    bool operator==(const GridGhostInput&) const = default;
};

}  // namespace orvu

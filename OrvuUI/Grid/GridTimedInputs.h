#pragma once

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuUI/Grid/GridTimedDay.h"

namespace orvu {

// Everything a timed grid (the hour-by-hour area of the day and week views)
// is built from: its day columns, its size, the current time, the selection
// and the drag state. Hosts fill one from their state, build the scene with
// GridTimedBuilder and use `columns()` and `columnWidth()` again for hit
// testing, drops and menus. A plain value: any thread.
//
// Geometry is in points; y runs down from the top of a day, hour h at
// h x `hourHeight`.
struct GridTimedInputs {
    // The hour cell the user selected.
    struct SelectedSlot {
        Date day;
        int hour = 0;
        bool operator==(const SelectedSlot&) const = default;
    };
    // The one-hour slot offered for a new event, `y` from the top of the day.
    struct NewEventSlot {
        Date day;
        double y = 0;
        bool operator==(const NewEventSlot&) const = default;
    };
    // A drag drawing a new event, both ends from the top of the day.
    struct DragCreate {
        Date day;
        double startY = 0;
        double currentY = 0;
        bool operator==(const DragCreate&) const = default;
    };
    // A block being placed, previewed with its title. Its colour takes no
    // part in equality: recolouring the block does not call for a rebuild.
    struct DraftBlock {
        Date day;
        QString title;
        QColor color;
        Date start;
        Date end;
        bool operator==(const DraftBlock& other) const {
            return day == other.day && title == other.title && start == other.start && end == other.end;
        }
    };

    QList<GridTimedDay> days;  // left to right
    double width = 0;          // the whole scene, gutter included
    double gutterWidth = 0;
    double hourHeight = 0;
    Date now;
    QStringList accountEmails;
    Date selectedDate;
    std::optional<QString> selectedEventID;  // a task's carries "task:"
    std::optional<QString> focusedEventID;   // stays visible when columns are capped
    std::optional<QString> movingEventID;    // drawn above its column's other tiles
    std::optional<SelectedSlot> selectedSlot;
    std::optional<NewEventSlot> newEventSlot;
    std::optional<DragCreate> dragCreate;
    // One list per extra time zone, a label per hour of the day (absent or
    // missing entries show nothing).
    QList<QList<std::optional<QString>>> zoneLabels;
    bool showsNowIndicator = false;
    std::optional<DraftBlock> draftBlock;
    bool focusElapsedWash = false;

    // The frame of every day column, in day order: equal widths right of
    // the gutter, unrounded, each at least 1 point wide (so they overflow
    // the width when it leaves less than a point per day).
    QList<QRectF> columns() const;
    // The width of one column; 0 without days.
    double columnWidth() const;
    // A whole day: 24 x `hourHeight`.
    double height() const { return hourHeight * 24; }

    // Memberwise; a NaN measure is never equal.
    bool operator==(const GridTimedInputs&) const = default;
};

}  // namespace orvu

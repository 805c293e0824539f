#pragma once

#include <QtCore/QRectF>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <functional>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuUI/Grid/GridAllDayInputs.h"
#include "OrvuUI/Grid/GridElement.h"

class QMenu;

namespace orvu {

// What the host of the all-day row hands it on every update: the builder's
// inputs (their width is the view's own and is replaced by it) and the
// events whose pills may be moved to another day. A plain value.
struct WeekAllDayData {
    GridAllDayInputs inputs;
    QSet<QString> editableEventIDs;

    bool operator==(const WeekAllDayData&) const = default;
};

// What a context click in the all-day row is over: an event pill (its
// event id), a task pill (the task id without "task:", and the pill's
// frame), or anything else of a day column (that day).
struct WeekAllDayMenuTarget {
    enum class Kind { event, task, empty };
    Kind kind = Kind::empty;
    QString id;
    QRectF frame;
    Date day;

    bool operator==(const WeekAllDayMenuTarget&) const = default;
};

// Everything the all-day row reports, as one record of callbacks the host
// replaces whole on every update. Each runs on the main thread inside the
// mouse handler; an empty one does nothing (no menu, no tooltip).
struct WeekAllDayActions {
    // A click on an event pill, or on a task pill outside its tick box, with
    // the click count; a focus request opens with count 1.
    std::function<void(const GridElement& pill, int clickCount)> open;
    std::function<void(const GridElement& taskPill)> tickTask;
    // A day's "more" label: the column and the label's frame.
    std::function<void(int column, const QRectF& frame)> showOverflow;
    // A double click on empty space of a column.
    std::function<void(const GridAllDayDay& day)> createAllDay;
    // An event pill pressed in column `fromColumn` and dropped onto another
    // column: the event moves by the days between the two (a multi-day pill
    // pressed on its third day moves as far as that day travelled).
    std::function<void(const QString& eventID, int column, int fromColumn)> moveEvent;
    // The menu of a target, null for none; the row deletes it once closed.
    std::function<QMenu*(const WeekAllDayMenuTarget& target)> menu;
    std::function<std::optional<QString>(const GridElement& element)> toolTip;
    // "orvu.focusEventInCalendar" named a shown event pill; without it the
    // pill is opened as a single click.
    std::function<void(const GridElement& pill)> focusRequest;
};

}  // namespace orvu

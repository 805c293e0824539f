#pragma once

#include <QtCore/QDate>
#include <QtCore/QString>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"

class QWidget;

namespace orvu {

class InspectorGridRow;

// Small pieces the schedule sections share. Main thread only.

// A row of the inspector grid with the 84-point label column, centred.
InspectorGridRow* scheduleRow(const QString& label, QWidget* control, QWidget* parent);

// The day of `date` in `calendar`, for a date picker.
QDate scheduleDay(Date date, const GregorianCalendar& calendar);
// `current` moved to the picked day, keeping its time of day in `calendar`;
// `current` when that day has no such time.
Date schedulePickedDay(Date current, const QDate& day, const GregorianCalendar& calendar);

}  // namespace orvu

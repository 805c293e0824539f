#pragma once

#include <QtCore/Qt>
#include <optional>

#include "OrvuFoundation/Time/Date.h"

class QMimeData;
class QDropEvent;

namespace orvu {

// The private part of a drag that began in one of the grids. Dropped text
// may come from anywhere (another program, one of the window's own text
// fields): a drop target reports a move only for a grid's own drag, whose
// source deletes nothing, and a copy for what moved from elsewhere, so the
// source keeps its text. A month cell's drag also carries the day of the
// pressed cell, so a multi-day event moves as far as that cell travelled.
namespace GridDragPayload {

// Marks `data` as a grid's own drag, with the pressed cell's day when given.
void mark(QMimeData& data, std::optional<Date> pressedDay = std::nullopt);
bool isMarked(const QMimeData& data);
// The pressed cell's day of a marked drag; nullopt for any other.
std::optional<Date> pressedDay(const QMimeData& data);

// The action a drop of `event` reports once it did what it carried: a move
// for a grid's own drag, a copy for one from elsewhere where its source
// allows copies. A drop that did nothing is ignored instead, so its source
// keeps everything.
Qt::DropAction doneAction(const QDropEvent& event);

}  // namespace GridDragPayload

}  // namespace orvu

#include "orvu_Calendar/Grids/GridDragPayload.h"

#include <QtCore/QMimeData>
#include <QtGui/QDropEvent>
#include <cmath>

namespace orvu::GridDragPayload {

namespace {
const QString kFormat = QStringLiteral("application/x-orvu-grid-drag");
}

void mark(QMimeData& data, std::optional<Date> pressedDay) {
    const bool finite = pressedDay && std::isfinite(pressedDay->secondsSinceReferenceDate());
    data.setData(kFormat, finite ? QByteArray::number(pressedDay->secondsSinceReferenceDate(), 'f', 3)
                                 : QByteArray("-"));
}

bool isMarked(const QMimeData& data) {
    return data.hasFormat(kFormat);
}

std::optional<Date> pressedDay(const QMimeData& data) {
    if (!isMarked(data)) return std::nullopt;
    bool ok = false;
    const double seconds = data.data(kFormat).toDouble(&ok);
    if (!ok || !std::isfinite(seconds)) return std::nullopt;
    return Date(seconds);
}

Qt::DropAction doneAction(const QDropEvent& event) {
    const bool own = event.mimeData() && isMarked(*event.mimeData());
    if (!own && (event.possibleActions() & Qt::CopyAction)) return Qt::CopyAction;
    if (event.possibleActions() & Qt::MoveAction) return Qt::MoveAction;
    return Qt::CopyAction;
}

}  // namespace orvu::GridDragPayload

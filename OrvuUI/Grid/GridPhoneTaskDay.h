#pragma once

#include <QtCore/QList>
#include <QtGui/QColor>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuUI/Grid/GridTaskPillInput.h"

namespace orvu::GridPhoneBuilder {

// One cell of the phone's task row: the tasks placed on `day`, and the
// colour that washes the cell when the user is out of office. Equality is
// memberwise. A plain value: any thread.
struct TaskDay {
    Date day;
    QList<GridTaskPillInput> tasks;
    std::optional<QColor> outOfOfficeTint;

    bool operator==(const TaskDay&) const = default;
};

}  // namespace orvu::GridPhoneBuilder

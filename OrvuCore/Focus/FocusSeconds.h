#pragma once

#include <QtCore/QtGlobal>

namespace orvu {

// The one rule that turns measured time into a session's counted seconds:
// whole seconds, halves away from zero, never below 0 (1499.5 counts 1500,
// 0.4 counts 0). Not finite counts 0; beyond the range of qint64 clamps.
struct FocusSeconds {
    static qint64 whole(double seconds);
};

}  // namespace orvu

#pragma once

#include <QtCore/QString>
#include <array>

#include "OrvuWidgets/Core/AgendaEntry.h"
#include "OrvuWidgets/Views/WidgetScene.h"
#include "OrvuWidgets/Views/WidgetViewContext.h"

namespace orvu {

// The medium agenda: the shown day's compact header and as many event rows
// as fit the height (4, 3, 2 or 1, the first that fits), then "+N more"
// ("agenda.more") for the rest; the empty text ("agenda.empty") when the
// day's list is empty.
struct WidgetMediumAgenda {
    static constexpr std::array<int, 4> kRowCounts = {4, 3, 2, 1};

    // "+N more".
    static QString moreText(int count);
    static WidgetScene scene(const AgendaEntry& entry, const WidgetViewContext& context);
};

}  // namespace orvu

#pragma once

#include <QtCore/QString>
#include <array>
#include <optional>
#include <span>

#include "OrvuWidgets/Views/WidgetFamily.h"

namespace orvu {

// The four widgets the program offers, in the gallery's order. A kind
// string is the identity placed widgets are stored under and the name the
// app asks reloads by, so none may change.
enum class WidgetKind { agenda, monthAgenda, focus, focusReport };

struct WidgetKinds {
    static constexpr std::array<WidgetKind, 4> allCases = {WidgetKind::agenda, WidgetKind::monthAgenda,
                                                           WidgetKind::focus, WidgetKind::focusReport};

    // "OrvuAgendaWidget", "OrvuMonthAgendaWidget", "OrvuFocusWidget",
    // "OrvuFocusReportWidget".
    static QString kindString(WidgetKind kind);
    // Exact, case-sensitive match of a kind string; anything else is nullopt.
    static std::optional<WidgetKind> fromKindString(const QString& raw);
    static QString displayName(WidgetKind kind);
    static QString description(WidgetKind kind);
    // The families a kind is offered in, smallest first.
    static std::span<const WidgetFamily> families(WidgetKind kind);
    static bool offers(WidgetKind kind, WidgetFamily family);
    // Whether the kind has a user configuration (calendars, date range,
    // all-day events): the two agenda kinds.
    static bool isConfigurable(WidgetKind kind);
    // Whether the kind draws from the focus file (the two focus kinds).
    static bool readsFocus(WidgetKind kind);
};

}  // namespace orvu

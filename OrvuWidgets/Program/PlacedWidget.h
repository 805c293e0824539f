#pragma once

#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtCore/QVariantMap>
#include <optional>

#include "OrvuWidgets/Core/AgendaConfiguration.h"
#include "OrvuWidgets/Views/WidgetFamily.h"
#include "OrvuWidgets/Views/WidgetKind.h"

namespace orvu {

// One widget the user placed on the desktop: which kind in which size, its
// configuration (agenda kinds; the default for the others) and where its
// window stood when the window system lets a program place it. `id` is
// unique among the placed widgets and never reused. A plain value.
struct PlacedWidget {
    QString id;
    WidgetKind kind = WidgetKind::agenda;
    WidgetFamily family = WidgetFamily::small;
    AgendaConfiguration configuration;
    std::optional<QPoint> position;

    // The stored form: {"id", "kind", "family", "dateRange",
    // "showAllDayEvents", "calendars" (only for a non-empty selection), "x",
    // "y" (only with a position)}.
    QVariantMap toVariant() const;
    // nullopt for a record without an id, with an unknown kind or family, or
    // a family the kind is not offered in. An unknown date range reads as the
    // default; a mistyped optional key as absent.
    static std::optional<PlacedWidget> fromVariant(const QVariantMap& stored);

    bool operator==(const PlacedWidget&) const = default;
};

}  // namespace orvu

#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>
#include <variant>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Grid/GridPlatform.h"
#include "OrvuWidgets/Views/WidgetFamily.h"
#include "OrvuWidgets/Views/WidgetKind.h"

namespace orvu {

// `orvu-widgets --render KIND --family F --at ISO|now --snapshots DIR --out PNG
// [--dark] [--scale 1|2]`: draws the entry a placed widget of KIND (its kind
// string) in family F shows at the instant ISO (ISO 8601 with a zone), or at
// the program's present for "now" (the demo's frozen morning in demo mode),
// from the snapshot files in DIR, with a new widget's configuration, into the
// PNG file OUT (written whole, 0644, or not at all). Light unless --dark.
struct WidgetRenderCommand {
    static constexpr int kExitDone = 0;
    static constexpr int kExitFailed = 1;
    static constexpr int kExitBadArguments = 2;

    struct Request {
        WidgetKind kind = WidgetKind::agenda;
        WidgetFamily family = WidgetFamily::small;
        std::optional<Date> at;  // absent: now
        QString snapshots;
        QString out;
        bool dark = false;
        int scale = 1;
    };

    // `arguments` are the program's arguments without the program name and
    // with "--render" first. A request, or the one-line reason they are not
    // one (said in the words of the options).
    static std::variant<Request, QString> parse(const QStringList& arguments);
    // Draws and writes, at `now` for a request without an instant; kExitDone,
    // or kExitFailed with `error` set.
    static int run(const Request& request, Date now, const GridPlatform& platform,
                   const GregorianCalendar& calendar, const QString& urlScheme, QString* error);
};

}  // namespace orvu

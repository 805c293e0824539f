#pragma once

#include <QtCore/QString>
#include <optional>

namespace orvu {

// Which events of a series a change addresses: this occurrence, this and the
// following ones, or the whole series. Raw values "this", "future", "all".
enum class OrvuEventSpan { thisEvent, future, all };

inline QString orvuEventSpanRawValue(OrvuEventSpan span) {
    switch (span) {
        case OrvuEventSpan::thisEvent:
            return QStringLiteral("this");
        case OrvuEventSpan::future:
            return QStringLiteral("future");
        case OrvuEventSpan::all:
            return QStringLiteral("all");
    }
    return {};
}

inline std::optional<OrvuEventSpan> orvuEventSpanFromRawValue(const QString& raw) {
    if (raw == QLatin1String("this")) return OrvuEventSpan::thisEvent;
    if (raw == QLatin1String("future")) return OrvuEventSpan::future;
    if (raw == QLatin1String("all")) return OrvuEventSpan::all;
    return std::nullopt;
}

}  // namespace orvu

/*
 * Maps badges to symbol names and back; the reverse search reuses the forward mapping, so it finds
 * only badges named in its list.
 */
#include "OrvuUI/Tiles/TileBadge.h"

namespace orvu {

QString tileBadgeRawValue(TileBadge badge) {
    return badge == TileBadge::video ? QStringLiteral("video.fill") : QStringLiteral("arrow.2.squarepath");
}

std::optional<TileBadge> tileBadgeFromRawValue(const QString& rawValue) {
    for (const TileBadge badge : {TileBadge::video, TileBadge::repeating}) {
        if (tileBadgeRawValue(badge) == rawValue) return badge;
    }
    return std::nullopt;
}

}  // namespace orvu

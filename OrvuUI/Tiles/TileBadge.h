#pragma once

#include <QtCore/QString>
#include <optional>

namespace orvu {

// The symbol a tile shows after its title; its raw value is the symbol name.
enum class TileBadge { video, repeating };

QString tileBadgeRawValue(TileBadge badge);
// The badge whose symbol name is exactly `rawValue`; none for any other text.
std::optional<TileBadge> tileBadgeFromRawValue(const QString& rawValue);

}  // namespace orvu

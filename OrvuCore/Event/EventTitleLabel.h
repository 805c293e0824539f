#pragma once

#include <QtCore/QString>
#include <optional>

namespace orvu {

// An event's title for display with the symbol shown before it: views draw
// the symbol as an inline image, one space, then the title.
struct EventTitleLabel {
    std::optional<QString> symbolName;  // an SF Symbols name
    QString title;

    bool operator==(const EventTitleLabel&) const = default;
};

}  // namespace orvu

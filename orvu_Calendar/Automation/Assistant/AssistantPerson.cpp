/*
 * Picks the name to show for a person, from the most to the least direct source.
 */
#include "orvu_Calendar/Automation/Assistant/AssistantPerson.h"

#include <QtCore/QStringList>

namespace orvu {

std::optional<QString> AssistantPerson::formattedName() const {
    if (displayName) return displayName;
    if (!nameComponents) return std::nullopt;
    QStringList parts;
    for (const auto& part :
         {nameComponents->givenName, nameComponents->middleName, nameComponents->familyName})
        if (part && !part->trimmed().isEmpty()) parts << part->trimmed();
    // Components that are all absent or blank give an empty text, not none.
    return parts.join(u' ');
}

}  // namespace orvu

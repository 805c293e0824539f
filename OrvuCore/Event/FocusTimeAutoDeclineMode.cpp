/*
 * Converts between focus-time decline modes and Google's texts, with rawValue as the single
 * mapping that both directions use.
 */
#include "OrvuCore/Event/FocusTimeAutoDeclineMode.h"

namespace orvu {

QString FocusTimeAutoDeclineModes::rawValue(FocusTimeAutoDeclineMode mode) {
    switch (mode) {
        case FocusTimeAutoDeclineMode::declineNone:
            return QString::fromLatin1(kDeclineNone);
        case FocusTimeAutoDeclineMode::declineOnlyNewConflictingInvitations:
            return QString::fromLatin1(kDeclineOnlyNew);
        case FocusTimeAutoDeclineMode::declineAllConflictingInvitations:
            return QString::fromLatin1(kDeclineAll);
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer; it reads
    // as declining nothing.
    return QString::fromLatin1(kDeclineNone);
}

std::optional<FocusTimeAutoDeclineMode> FocusTimeAutoDeclineModes::fromRawValue(const QString& raw) {
    for (const FocusTimeAutoDeclineMode mode : allCases)
        if (raw == rawValue(mode)) return mode;
    return std::nullopt;
}

}  // namespace orvu

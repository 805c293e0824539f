/*
 * Holds a location as a structured place or as free address text, and turns either into the single
 * line an event stores. Stored text comes back as an address, so a place doesn't survive the round
 * trip as a place.
 */
#include "orvu_Calendar/Automation/Assistant/AssistantEventLocation.h"

#include <QtCore/QStringList>

#include "OrvuFoundation/Text/TextTransforms.h"
#include "orvu_Calendar/Automation/Assistant/AssistantEventError.h"

namespace orvu {

AssistantEventLocation AssistantEventLocation::place(AssistantPlaceDescriptor descriptor) {
    // The indices 0 here and 1 in `address` must match the order of the variant's types.
    return AssistantEventLocation(
        std::variant<AssistantPlaceDescriptor, QString>(std::in_place_index<0>, std::move(descriptor)));
}

AssistantEventLocation AssistantEventLocation::address(QString text) {
    return AssistantEventLocation(
        std::variant<AssistantPlaceDescriptor, QString>(std::in_place_index<1>, std::move(text)));
}

std::optional<AssistantEventLocation> AssistantEventLocation::fromStoredText(
    const std::optional<QString>& text) {
    // Only absent text gives nullopt; an empty one still becomes an address, which
    // eventLocationText would refuse.
    if (!text) return std::nullopt;
    return address(*text);
}

QString AssistantEventLocation::rawValue(Kind kind) {
    return kind == Kind::place ? QStringLiteral("place") : QStringLiteral("address");
}

std::optional<AssistantEventLocation::Kind> AssistantEventLocation::kindFromRawValue(const QString& raw) {
    if (raw == QLatin1String("place")) return Kind::place;
    if (raw == QLatin1String("address")) return Kind::address;
    return std::nullopt;
}

QString AssistantEventLocation::eventLocationText() const {
    if (const QString* text = addressText()) {
        const QString trimmed = text::trimmed(*text);
        if (trimmed.isEmpty()) throw AssistantEventError(AssistantEventError::Case::unsupportedLocation);
        return trimmed;
    }
    const AssistantPlaceDescriptor& descriptor = *placeDescriptor();
    QStringList parts;
    QStringList composed;  // the parts in NFC, for the canonical comparison
    // Keeps parts in the order first seen and drops blanks and repeats. Comparing NFC keys makes
    // an "é" typed as one character equal to an "e" with a combining accent, while the joined text
    // keeps the caller's own form. The name "City Hall" with the addresses "City Hall" and "1 Main
    // St" gives "City Hall, 1 Main St".
    const auto add = [&](const QString& raw) {
        const QString part = text::trimmed(raw);
        if (part.isEmpty()) return;
        const QString key = text::nfc(part);
        if (composed.contains(key)) return;
        parts << part;
        composed << key;
    };
    if (descriptor.commonName) add(*descriptor.commonName);
    for (const auto& representation : descriptor.representations)
        if (representation.kind == AssistantPlaceDescriptor::Representation::Kind::address)
            add(representation.text);
    if (parts.isEmpty()) throw AssistantEventError(AssistantEventError::Case::unsupportedLocation);
    return parts.join(QStringLiteral(", "));
}

}  // namespace orvu

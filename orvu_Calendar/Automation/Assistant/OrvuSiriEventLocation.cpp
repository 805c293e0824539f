#include "orvu_Calendar/Automation/Assistant/OrvuSiriEventLocation.h"

#include <QtCore/QStringList>

#include "OrvuFoundation/Text/TextTransforms.h"
#include "orvu_Calendar/Automation/Assistant/OrvuSiriEventError.h"

namespace orvu {

OrvuSiriEventLocation OrvuSiriEventLocation::place(OrvuSiriPlaceDescriptor descriptor) {
    return OrvuSiriEventLocation(
        std::variant<OrvuSiriPlaceDescriptor, QString>(std::in_place_index<0>, std::move(descriptor)));
}

OrvuSiriEventLocation OrvuSiriEventLocation::address(QString text) {
    return OrvuSiriEventLocation(
        std::variant<OrvuSiriPlaceDescriptor, QString>(std::in_place_index<1>, std::move(text)));
}

std::optional<OrvuSiriEventLocation> OrvuSiriEventLocation::fromStoredText(
    const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    return address(*text);
}

QString OrvuSiriEventLocation::rawValue(Kind kind) {
    return kind == Kind::place ? QStringLiteral("place") : QStringLiteral("address");
}

std::optional<OrvuSiriEventLocation::Kind> OrvuSiriEventLocation::kindFromRawValue(const QString& raw) {
    if (raw == QLatin1String("place")) return Kind::place;
    if (raw == QLatin1String("address")) return Kind::address;
    return std::nullopt;
}

QString OrvuSiriEventLocation::eventLocationText() const {
    if (const QString* text = addressText()) {
        const QString trimmed = text::trimmed(*text);
        if (trimmed.isEmpty()) throw OrvuSiriEventError(OrvuSiriEventError::Case::unsupportedLocation);
        return trimmed;
    }
    const OrvuSiriPlaceDescriptor& descriptor = *placeDescriptor();
    QStringList parts;
    QStringList composed;  // the parts in NFC, for the canonical comparison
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
        if (representation.kind == OrvuSiriPlaceDescriptor::Representation::Kind::address)
            add(representation.text);
    if (parts.isEmpty()) throw OrvuSiriEventError(OrvuSiriEventError::Case::unsupportedLocation);
    return parts.join(QStringLiteral(", "));
}

}  // namespace orvu

#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>
#include <variant>

namespace orvu {

// A place as a caller picked it: an optional common name and representations,
// of which only address texts count (coordinates and the like are ignored).
struct AssistantPlaceDescriptor {
    struct Representation {
        enum class Kind { address, coordinate, other };
        Kind kind = Kind::address;
        QString text;  // the address text of an `address` representation
        bool operator==(const Representation&) const = default;
    };
    std::optional<QString> commonName;
    QList<Representation> representations;
    bool operator==(const AssistantPlaceDescriptor&) const = default;
};

// The location of an assistant event: a place or an address text. No lookup
// of any kind happens: a place becomes text from what it carries. A plain
// value, safe on any thread.
//
//   AssistantEventLocation::address("  Main St 1\n").eventLocationText()  // "Main St 1"
class AssistantEventLocation {
public:
    enum class Kind { place, address };

    static AssistantEventLocation place(AssistantPlaceDescriptor descriptor);
    // The text unchanged (not trimmed).
    static AssistantEventLocation address(QString text);
    // The location of a stored event: `address` with its text (the empty text
    // included); none without a stored location.
    static std::optional<AssistantEventLocation> fromStoredText(const std::optional<QString>& text);

    Kind kind() const { return m_value.index() == 0 ? Kind::place : Kind::address; }
    static QString rawValue(Kind kind);
    static std::optional<Kind> kindFromRawValue(const QString& raw);
    const AssistantPlaceDescriptor* placeDescriptor() const { return std::get_if<0>(&m_value); }
    const QString* addressText() const { return std::get_if<1>(&m_value); }

    // The text to store on an event: the trimmed address; for a place its
    // trimmed common name and address texts, each once (canonically equal
    // texts are one), joined by ", ". Throws AssistantEventError
    // unsupportedLocation when that leaves nothing.
    QString eventLocationText() const;

    bool operator==(const AssistantEventLocation&) const = default;

private:
    explicit AssistantEventLocation(std::variant<AssistantPlaceDescriptor, QString> value)
        : m_value(std::move(value)) {}
    std::variant<AssistantPlaceDescriptor, QString> m_value;
};

}  // namespace orvu

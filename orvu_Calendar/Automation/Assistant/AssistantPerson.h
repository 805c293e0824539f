#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace orvu {

// A person as a caller names a guest: a display name, or name components, or
// no name; a main handle and alias handles, of which only e-mail addresses
// count.
struct AssistantPerson {
    struct NameComponents {
        std::optional<QString> givenName;
        std::optional<QString> middleName;
        std::optional<QString> familyName;
        bool operator==(const NameComponents&) const = default;
    };
    struct Handle {
        enum class Kind { emailAddress, phoneNumber, unknown };
        QString value;
        Kind kind = Kind::emailAddress;
        bool operator==(const Handle&) const = default;
    };

    std::optional<QString> displayName;  // wins over the components
    std::optional<NameComponents> nameComponents;
    std::optional<Handle> handle;
    QList<Handle> aliases;

    // The display name unchanged, else the components joined by single
    // spaces (given, middle, family; empty ones left out), else none.
    std::optional<QString> formattedName() const;

    bool operator==(const AssistantPerson&) const = default;
};

}  // namespace orvu

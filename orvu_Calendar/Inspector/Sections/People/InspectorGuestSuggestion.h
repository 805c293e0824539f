#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <memory>
#include <variant>

#include "orvu_Calendar/Contacts/ContactsService.h"

namespace orvu {

class DirectoryRoom;

// One entry of the guest field's suggestion list: a bookable room of the
// account's directory or a person. Its identity is "room:" or "contact:"
// and the lower-cased address, so a room and a person never share one.
class InspectorGuestSuggestion {
public:
    using Contact = ContactsService::ContactSuggestion;

    explicit InspectorGuestSuggestion(std::shared_ptr<DirectoryRoom> room) : m_value(std::move(room)) {}
    explicit InspectorGuestSuggestion(Contact contact) : m_value(std::move(contact)) {}

    bool isRoom() const { return std::holds_alternative<std::shared_ptr<DirectoryRoom>>(m_value); }
    // Only for the matching case.
    const std::shared_ptr<DirectoryRoom>& room() const {
        return std::get<std::shared_ptr<DirectoryRoom>>(m_value);
    }
    const Contact& contact() const { return std::get<Contact>(m_value); }

    QString id() const;
    QString email() const;

    // The first min(limit, roomLimit, rooms) rooms, then as many contacts as
    // fit into `limit` in all, each in its own order. Negative limits count
    // as zero. Pure.
    static QList<InspectorGuestSuggestion> merged(const QList<std::shared_ptr<DirectoryRoom>>& rooms,
                                                  const QList<Contact>& contacts, qsizetype limit,
                                                  qsizetype roomLimit);

private:
    std::variant<std::shared_ptr<DirectoryRoom>, Contact> m_value;
};

}  // namespace orvu

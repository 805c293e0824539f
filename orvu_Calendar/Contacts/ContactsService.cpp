#include "orvu_Calendar/Contacts/ContactsService.h"

#include "OrvuCore/Event/EventDraft.h"
#include "OrvuFoundation/Text/TextTransforms.h"
#include "OrvuFoundation/Text/Uuid.h"

namespace orvu {

QCoro::Task<QList<ContactsService::ContactSuggestion>> ContactsService::suggestions(
    QString query, std::optional<QString> account) {
    if (query.size() < kMinimumQueryLength) co_return QList<ContactSuggestion>{};
    try {
        co_return co_await lookUp(std::move(query), std::move(account));
    } catch (const std::exception&) {
        co_return QList<ContactSuggestion>{};
    }
}

ContactsService::AuthorizationStatus ContactsService::authorizationStatus() const {
    if (!m_hasConnectedAccount) return AuthorizationStatus::notDetermined;
    return m_hasConnectedAccount() ? AuthorizationStatus::authorized : AuthorizationStatus::denied;
}

QCoro::Task<void> ContactsService::requestAccess() {
    co_return;
}

QCoro::Task<QList<ContactsService::ContactSuggestion>> ContactsService::lookUp(
    QString query, std::optional<QString> account) {
    Q_UNUSED(query);
    Q_UNUSED(account);
    co_return QList<ContactSuggestion>{};
}

QCoro::Task<QList<ResolvedAttendee>> ResolvedAttendee::resolveAll(EventDraft draft, ContactsService& contacts,
                                                                  std::optional<QString> account) {
    QStringList names;
    for (const QString& name : draft.attendeeNames)
        if (!text::trimmed(name).isEmpty()) names << text::trimmed(name);
    for (const QString& relation : draft.attendeeRelations) names << QStringLiteral("my ") + relation;

    QList<ResolvedAttendee> people;
    for (const QString& name : names) {
        const QList<ContactsService::ContactSuggestion> found = co_await contacts.suggestions(name, account);
        ResolvedAttendee person{text::newUuidString(), name, Unresolved{}, Busy::unknown};
        if (found.size() == 1) {
            person.status = Resolved{{found.front().name, found.front().email}};
        } else if (found.size() > 1) {
            Ambiguous ambiguous;
            for (const auto& suggestion : found)
                ambiguous.candidates.append({suggestion.name, suggestion.email});
            person.status = std::move(ambiguous);
        }
        people.append(std::move(person));
    }
    co_return people;
}

}  // namespace orvu

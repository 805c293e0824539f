#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QList>
#include <QtCore/QString>
#include <functional>
#include <optional>
#include <variant>

namespace orvu {

struct EventDraft;

// People offered for the editor's guest field. This build has no local
// address book and reads no Google contacts yet: the default answers no
// suggestions and reports access by its account source. Subclasses (the
// Google contacts service, test fakes) answer for real. Main thread only.
class ContactsService {
public:
    enum class ContactSource { local, google };
    struct ContactSuggestion {
        QString id;
        QString name;
        QString email;
        std::optional<QString> organization;
        ContactSource source = ContactSource::google;
        bool operator==(const ContactSuggestion&) const = default;
    };
    // The values of the system's contacts authorisation.
    enum class AuthorizationStatus {
        notDetermined = 0,
        restricted = 1,
        denied = 2,
        authorized = 3,
        limited = 4
    };

    static constexpr qsizetype kMinimumQueryLength = 2;

    virtual ~ContactsService() = default;

    // People matching `query` for `account`; none for a query of fewer than
    // two characters. Never throws: failures give fewer or no suggestions.
    QCoro::Task<QList<ContactSuggestion>> suggestions(QString query, std::optional<QString> account);

    // On this desktop the people come from the user's Google accounts, so
    // access follows `hasConnectedAccount` once it is given: authorized while
    // an account is connected, denied (turned on in the settings, where an
    // account is connected) without one. Not given: not determined.
    void setAccountSource(std::function<bool()> hasConnectedAccount) {
        m_hasConnectedAccount = std::move(hasConnectedAccount);
    }
    virtual AuthorizationStatus authorizationStatus() const;
    // Asks for access where there is something to ask; never throws.
    virtual QCoro::Task<void> requestAccess();

protected:
    // Called with a query of at least two characters.
    virtual QCoro::Task<QList<ContactSuggestion>> lookUp(QString query, std::optional<QString> account);

private:
    std::function<bool()> m_hasConnectedAccount;
};

// A person named in a typed sentence and what is known of them.
struct ResolvedAttendee {
    struct Candidate {
        QString name;
        QString email;
        bool operator==(const Candidate&) const = default;
    };
    struct Resolved {
        Candidate candidate;
        bool operator==(const Resolved&) const = default;
    };
    struct Ambiguous {
        QList<Candidate> candidates;
        bool operator==(const Ambiguous&) const = default;
    };
    struct Unresolved {
        bool operator==(const Unresolved&) const = default;
    };
    using Status = std::variant<Resolved, Ambiguous, Unresolved>;
    enum class Busy { unknown, free, busy, error };

    QString id;    // new for every resolution
    QString name;  // as typed
    Status status = Unresolved{};
    Busy busy = Busy::unknown;

    // The draft's guest names, then "my " + each relation, in order, each
    // looked up in `contacts` for `account`: one match resolves, several are
    // ambiguous, none unresolved. Free/busy is not asked here (unknown).
    static QCoro::Task<QList<ResolvedAttendee>> resolveAll(EventDraft draft, ContactsService& contacts,
                                                           std::optional<QString> account);
};

}  // namespace orvu

#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

#include "OrvuGoogleAPI/GooglePeopleService.h"
#include "orvu_Calendar/Contacts/ContactPhotoHosts.h"

namespace orvu {

struct EventDraft;
class Clock;
class FreeBusyService;
class LocalContactsProvider;
class TokenProvider;
class UserDefaults;

// The application's one gateway to people: the local address book (through
// a LocalContactsProvider, behind the "localContactsEnabled" switch and the
// provider's authorisation) and the people of the signed-in Google accounts
// (through GooglePeopleService). It suggests guests, answers the relation and
// group lookups of the attendee resolver, hands out the primary Google
// account, and finds attendee photos with caches that live as long as the
// service.
//
//   ContactsService::Environment environment;
//   environment.accounts = [auth] { return auth->accounts(); };
//   environment.tokens = tokenProvider;
//   environment.people = {transport, clock};
//   auto contacts = std::make_shared<ContactsService>(std::move(environment));
//   const auto people = co_await contacts->suggestions(QStringLiteral("ann"), std::nullopt);
//
// Main thread only. Local queries run on the service's own worker; Google
// requests on the main thread's transport. Every call is safe to leave
// running when the service goes away: calls in flight keep the state they
// use. No call throws; failures give fewer or no results.
//
// A default-constructed service has no local address book, no accounts and
// finds no photos; subclasses (test fakes) may answer lookUp themselves.
class ContactsService : public QObject {
    Q_OBJECT
public:
    enum class ContactSource { local, google };
    struct ContactSuggestion {
        QString id;  // new for every suggestion made
        QString name;
        QString email;  // as the source gave it
        std::optional<QString> organization;
        ContactSource source = ContactSource::google;
        bool operator==(const ContactSuggestion&) const = default;
    };
    // The values of the address book's authorisation.
    enum class AuthorizationStatus {
        notDetermined = 0,
        restricted = 1,
        denied = 2,
        authorized = 3,
        limited = 4
    };

    // A person of the demo data set.
    struct DemoPerson {
        QString name;
        QString email;
    };

    // The first signed-in Google account and the tokens to reach it with.
    struct GoogleAccess {
        QString account;
        std::shared_ptr<TokenProvider> tokens;
    };

    static constexpr qsizetype kMinimumQueryLength = 2;
    static constexpr qsizetype kMaxSuggestions = 10;
    // How long a key that found no photo is not asked again.
    static constexpr std::chrono::minutes kNoPhotoMemory{30};
    // How long a People search's answer serves the same search again.
    static constexpr std::chrono::minutes kRecentSearchMemory{1};

    struct Environment {
        // The local address book; absent means none (NoLocalContacts).
        std::shared_ptr<LocalContactsProvider> local;
        // Holds "localContactsEnabled"; absent reads as on.
        std::shared_ptr<UserDefaults> defaults;
        // The signed-in Google accounts in their order; absent means no
        // account source at all.
        std::function<QStringList()> accounts;
        std::shared_ptr<TokenProvider> tokens;
        // How the People clients of the accounts are reached.
        GooglePeopleService::Connection people;
        // Present in demo mode: suggestions come from these people only.
        std::optional<QList<DemoPerson>> demoPeople;
        // Where photo URLs may point; Google's photo hosts unless a test
        // adds its loopback photo host.
        ContactPhotoHosts photoHosts;
        // Times the "no photo" memory and the recent People answers;
        // absent: nothing is remembered.
        std::shared_ptr<Clock> clock;
        // Google free/busy for the attendee resolver; absent: none is asked.
        std::function<std::shared_ptr<const FreeBusyService>(const GoogleAccess& access)> freeBusy;
    };

    explicit ContactsService(QObject* parent = nullptr);
    explicit ContactsService(Environment environment, QObject* parent = nullptr);
    ~ContactsService() override;

    // ---- Suggestions and lookups --------------------------------------------

    // People matching `query` for a guest field, `preferredAccount`'s Google
    // people before the other accounts' (it is searched even when it is not
    // signed in). None for fewer than two characters, and then nothing
    // is read. In demo mode every demo person whose name or address contains
    // the query; otherwise local people first (when switched on and
    // authorised), then Google saved and other contacts by account, an
    // address already listed (ignoring case) dropped, at most 10. Every
    // account's two People searches run side by side; an answer is used
    // again for the same search (kind, account ignoring case, exact query)
    // within kRecentSearchMemory; a failed search counts as no people and is
    // not remembered.
    QCoro::Task<QList<ContactSuggestion>> suggestions(QString query, std::optional<QString> preferredAccount);

    // The local people the user's own card names under `relation` ("spouse",
    // "parent", "child", "sibling", any case), one per address; none when
    // switched off or not authorised.
    virtual QCoro::Task<QList<ContactSuggestion>> relationContacts(QString relation);
    // One suggestion per distinct address of the members of the local groups
    // named `name` ignoring case (trimmed); none when blank, switched off or
    // not authorised.
    virtual QCoro::Task<QList<ContactSuggestion>> groupContacts(QString name);

    // The first signed-in account and the token provider; none without an
    // account source, accounts or tokens, and none in demo mode (its people
    // are its own: nothing of it asks Google).
    virtual std::optional<GoogleAccess> primaryGoogleAccess() const;
    // Every signed-in account in their order, with the token provider; none
    // without an account source or tokens, and none in demo mode.
    virtual QList<GoogleAccess> googleAccesses() const;
    // The free/busy client for `access`, or null when there is none.
    std::shared_ptr<const FreeBusyService> freeBusyService(const GoogleAccess& access) const;

    // ---- Authorisation --------------------------------------------------------

    // The local address book's authorisation as last read: at construction
    // and after each access request. Without a local address book but with
    // an account source (setAccountSource), the Google accounts stand in:
    // authorized while one is connected, denied without one.
    virtual AuthorizationStatus authorizationStatus() const;
    // Asks the local address book for access, logs "granted" or "denied" and
    // publishes the new status (authorizationStatusChanged on a change); a
    // failed request logs and leaves the status. Never throws.
    virtual QCoro::Task<void> requestAccess();
    bool accessGranted() const { return authorizationStatus() == AuthorizationStatus::authorized; }

    // For a service without a local address book: access follows whether a
    // Google account is connected.
    void setAccountSource(std::function<bool()> hasConnectedAccount);

    // ---- Photos ----------------------------------------------------------------

    // The photo of a Google profile ("people/<id>" or "<id>", trimmed, case
    // kept), asked of each account in turn. Bytes are cached for the run; a
    // profile that gave none is not asked again for 30 minutes or until the
    // accounts change. Concurrent calls for one key share one lookup. In
    // demo mode none is looked up (no bytes, nothing asked or logged).
    QCoro::Task<std::optional<QByteArray>> googleProfilePhoto(QString profileID);
    // The photo of the person with `email` (trimmed, lower-cased), per
    // account: the other-contact index, the saved or other contact card's
    // photo, its linked profiles, its own profile, the directory's exact
    // match. Cached, remembered and shared like googleProfilePhoto.
    QCoro::Task<std::optional<QByteArray>> googleContactPhoto(QString email);
    // The bytes a lookup found before, without starting one: what an avatar
    // repainting the same person asks first.
    std::optional<QByteArray> cachedGoogleProfilePhoto(const QString& profileID) const;
    std::optional<QByteArray> cachedGoogleContactPhoto(const QString& email) const;
    // The picture of the first local card carrying `email`; none when
    // switched off or not authorised. Not cached.
    QCoro::Task<std::optional<QByteArray>> localContactPhoto(QString email);

    // Builds the account's other-contact photo index once per run (first 5
    // pages of 1000); concurrent calls in any letter case share one build,
    // a failed build is not retried.
    QCoro::Task<void> ensureOtherContactPhotoIndex(QString accountEmail);
    // The indexed photo URL of a lower-cased address.
    std::optional<QUrl> otherContactPhotoURL(const QString& email) const;

    // Forgets every "no photo" answer (the accounts changed).
    void forgetMissingPhotos();

    struct State;  // what calls in flight hold; internal

Q_SIGNALS:
    void authorizationStatusChanged();

protected:
    // Called with a query of at least two characters; the default merges the
    // demo, local and Google people as suggestions() describes.
    virtual QCoro::Task<QList<ContactSuggestion>> lookUp(QString query, std::optional<QString> account);

private:
    void setStatus(AuthorizationStatus status);

    std::shared_ptr<State> m_state;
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
    QString name;  // as typed, "my " + relation, an address or a group member's name
    Status status = Unresolved{};
    Busy busy = Busy::unknown;

    // The address free/busy and de-duplication go by: the one candidate's,
    // the first of several, none when unresolved.
    std::optional<QString> lookupAddress() const;

    bool operator==(const ResolvedAttendee&) const = default;
};

}  // namespace orvu

/*
 * Assembles the contacts service from the window's sources and adapts its photo lookups to the
 * callbacks the avatars use. Tokens, accounts and the free/busy service are wrapped in functions
 * that ask again at each use, so signing in or out needs no new service. Photo requests go to the
 * service's cache first where it has one, and otherwise run as a coroutine that ends in the
 * callback.
 */
#include "orvu_Calendar/MainWindow/MainWindowContacts.h"

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuGoogleAPI/GoogleServiceHosts.h"
#include "OrvuGoogleAPI/TokenProvider.h"
#include "orvu_Calendar/Demo/DemoMode.h"
#include "orvu_Calendar/Shared/AttendeeAvatar.h"

namespace orvu {

namespace {

using Bytes = std::optional<QByteArray>;

// Hands each request to the token provider of the moment.
class CurrentTokens final : public TokenProvider {
public:
    explicit CurrentTokens(std::function<std::shared_ptr<TokenProvider>()> current)
        : m_current(std::move(current)) {}

    QCoro::Task<QString> accessToken(QString account) override {
        // The provider is fetched here and passed by value, so the coroutine's frame keeps it
        // alive until the token arrives, even if the current provider is replaced meanwhile.
        return tokenOf(m_current ? m_current() : nullptr, std::move(account));
    }
    QCoro::Task<void> invalidateToken(QString account) override {
        return invalidate(m_current ? m_current() : nullptr, std::move(account));
    }

private:
    static QCoro::Task<QString> tokenOf(std::shared_ptr<TokenProvider> provider, QString account) {
        // Thrown inside a coroutine, so the caller meets it on awaiting the token. Invalidating
        // without a provider, by contrast, does nothing.
        if (!provider) throw AppError::authentication(QString::fromLatin1("No account is signed in"));
        co_return co_await provider->accessToken(std::move(account));
    }
    static QCoro::Task<void> invalidate(std::shared_ptr<TokenProvider> provider, QString account) {
        if (provider) co_await provider->invalidateToken(std::move(account));
    }

    std::function<std::shared_ptr<TokenProvider>()> m_current;
};

// Both parameters are taken by value so that they live in the coroutine's frame; the callers below
// drop the returned task and do not wait.
QCoro::Task<void> deliver(QCoro::Task<Bytes> lookup, std::function<void(Bytes)> done) {
    Bytes bytes = co_await std::move(lookup);
    done(std::move(bytes));
}

}  // namespace

std::shared_ptr<ContactsService> MainWindowContacts::makeService(Sources sources) {
    ContactsService::Environment environment;
    environment.defaults = sources.defaults;
    environment.accounts = sources.accounts;
    // Moving is fine for the tokens, which are not needed again, but accounts must be copied above
    // because it is used once more for the account source.
    environment.tokens = std::make_shared<CurrentTokens>(std::move(sources.tokens));
    environment.people.transport = makeNetworkTransport(nullptr, sources.clock);
    environment.people.clock = sources.clock;
    // Without defaults the People origin keeps its preset value.
    if (sources.defaults)
        environment.people.origin = GoogleServiceHosts::fromDefaults(*sources.defaults).people;
    environment.clock = sources.clock;
    if (sources.demoMode) {
        QList<ContactsService::DemoPerson> people;
        for (const auto& contact : DemoMode::contacts()) people.append({contact.name, contact.email});
        environment.demoPeople = std::move(people);
    }
    // Wrapped only when given, since calling an empty std::function throws. The wrapper ignores
    // the access it is offered.
    if (sources.freeBusy)
        environment.freeBusy = [freeBusy = std::move(sources.freeBusy)](
                                   const ContactsService::GoogleAccess&) { return freeBusy(); };
    auto contacts = std::make_shared<ContactsService>(std::move(environment));
    // Counts as having an account only while the list is non-empty; a missing accounts function
    // means no.
    contacts->setAccountSource([accounts = sources.accounts] { return accounts && !accounts().isEmpty(); });
    return contacts;
}

std::shared_ptr<AttendeePhotoSources> MainWindowContacts::photoSources(
    std::shared_ptr<ContactsService> contacts) {
    auto sources = std::make_shared<AttendeePhotoSources>();
    // The result is never null: without a service it simply has no lookups set.
    if (!contacts) return sources;
    // A photo found before answers at once, without a coroutine.
    sources->googleProfilePhoto = [contacts](const QString& profileID, std::function<void(Bytes)> done) {
        // On a hit done runs before this function returns, so callers must be ready for an
        // immediate answer.
        if (Bytes cached = contacts->cachedGoogleProfilePhoto(profileID)) return done(std::move(cached));
        deliver(contacts->googleProfilePhoto(profileID), std::move(done));
    };
    sources->googleContactPhoto = [contacts](const QString& email, std::function<void(Bytes)> done) {
        if (Bytes cached = contacts->cachedGoogleContactPhoto(email)) return done(std::move(cached));
        deliver(contacts->googleContactPhoto(email), std::move(done));
    };
    // No cache is consulted here, so each request goes through the coroutine.
    sources->localContactPhoto = [contacts](const QString& email, std::function<void(Bytes)> done) {
        deliver(contacts->localContactPhoto(email), std::move(done));
    };
    return sources;
}

}  // namespace orvu

#include "orvu_Calendar/Contacts/ContactsService.h"

#include <QtCore/QSet>
#include <vector>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Text/TextTransforms.h"
#include "OrvuFoundation/Text/Uuid.h"
#include "orvu_Calendar/Contacts/ContactsServiceState.h"
#include "orvu_Calendar/Contacts/Local/AddressBookQueries.h"
#include "orvu_Calendar/Contacts/Local/NoLocalContacts.h"

namespace orvu {

namespace {

using Suggestion = ContactsService::ContactSuggestion;
using SharedState = std::shared_ptr<ContactsService::State>;

ContactsService::AuthorizationStatus statusOf(LocalContactsStatus status) {
    switch (status) {
        case LocalContactsStatus::notDetermined:
            return ContactsService::AuthorizationStatus::notDetermined;
        case LocalContactsStatus::restricted:
            return ContactsService::AuthorizationStatus::restricted;
        case LocalContactsStatus::denied:
            return ContactsService::AuthorizationStatus::denied;
        case LocalContactsStatus::authorized:
            return ContactsService::AuthorizationStatus::authorized;
    }
    return ContactsService::AuthorizationStatus::restricted;
}

// The account list with `preferred` first (even when it is not signed in)
// and every other entry equal to it, exactly, left out.
QStringList withPreferredFirst(QStringList accounts, const std::optional<QString>& preferred) {
    if (!preferred) return accounts;
    QStringList ordered{*preferred};
    for (const QString& account : accounts)
        if (account != *preferred) ordered.append(account);
    return ordered;
}

QList<Suggestion> demoSuggestions(const QList<ContactsService::DemoPerson>& people, const QString& query) {
    QList<Suggestion> found;
    for (const auto& person : people)
        if (person.name.contains(query, Qt::CaseInsensitive) ||
            person.email.contains(query, Qt::CaseInsensitive))
            found.append({text::newUuidString(), person.name, person.email, std::nullopt,
                          ContactsService::ContactSource::local});
    return found;
}

// Runs one local query on the service's worker over the provider's snapshot.
// The caller holds `state`, and with it the worker, until the task ends.
QCoro::Task<QList<Suggestion>> onWorker(
    const SharedState& state, std::function<QList<Suggestion>(const LocalContactsProvider&)> query) {
    std::shared_ptr<LocalContactsProvider> provider = state->local;
    return state->worker().run([provider, query = std::move(query)] { return query(*provider); });
}

enum class PeopleSearch { saved, other };

// The People answers kept at most; past it the oldest memories all go.
constexpr qsizetype kMaxRecentPeopleAnswers = 256;

// One People search of an account, answered from the recent answers when
// the same search was answered within kRecentSearchMemory; a failure counts
// as no people.
QCoro::Task<QList<GooglePeopleService::Contact>> peopleSearch(SharedState state, QString account,
                                                              PeopleSearch kind, QString query) {
    const QString key =
        (kind == PeopleSearch::saved ? u's' : u'o') + text::lowercased(account) + u'\n' + query;
    const std::shared_ptr<Clock> clock = state->env.clock;
    if (clock) {
        const auto known = state->recentPeopleAnswers.constFind(key);
        if (known != state->recentPeopleAnswers.cend()) {
            if (clock->monotonicNow() - known->at <
                std::chrono::duration_cast<Clock::Duration>(ContactsService::kRecentSearchMemory))
                co_return known->contacts;
            state->recentPeopleAnswers.erase(known);
        }
    }
    const int limit = static_cast<int>(ContactsService::kMaxSuggestions);
    GooglePeopleService people = state->people(account);
    QList<GooglePeopleService::Contact> found;
    try {
        QCoro::Task<QList<GooglePeopleService::Contact>> search =
            kind == PeopleSearch::saved ? people.searchContacts(query, limit)
                                        : people.searchOtherContacts(query, limit);
        found = co_await std::move(search);
    } catch (...) {
        co_return QList<GooglePeopleService::Contact>{};
    }
    if (clock) {
        if (state->recentPeopleAnswers.size() >= kMaxRecentPeopleAnswers) state->recentPeopleAnswers.clear();
        state->recentPeopleAnswers.insert(key, {found, clock->monotonicNow()});
    }
    co_return found;
}

QCoro::Task<QList<Suggestion>> mergeSuggestions(SharedState state, QString query,
                                                std::optional<QString> preferredAccount) {
    if (state->env.demoPeople) co_return demoSuggestions(*state->env.demoPeople, query);

    // The switch is read first; the status only when it is on.
    const bool includeLocal =
        state->localEnabled() && state->status == ContactsService::AuthorizationStatus::authorized;
    const std::shared_ptr<TokenProvider> tokens = state->hasAccountSource() ? state->env.tokens : nullptr;
    const QStringList accounts = withPreferredFirst(state->accounts(), preferredAccount);

    QList<Suggestion> merged;
    if (includeLocal) {
        std::function<QList<Suggestion>(const LocalContactsProvider&)> search =
            [query](const LocalContactsProvider& provider) {
                return AddressBookQueries::searchLocalContacts(provider, query, true);
            };
        QCoro::Task<QList<Suggestion>> job = onWorker(state, std::move(search));
        merged = co_await std::move(job);
    }
    QSet<QString> seen;
    for (const Suggestion& suggestion : merged) seen.insert(text::lowercased(suggestion.email));

    if (tokens) {
        // Both searches of every account start here and run side by side;
        // their answers are merged in the account order, saved before other.
        std::vector<QCoro::Task<QList<GooglePeopleService::Contact>>> searches;
        searches.reserve(std::size_t(accounts.size()) * 2);
        for (const QString& account : accounts) {
            searches.push_back(peopleSearch(state, account, PeopleSearch::saved, query));
            searches.push_back(peopleSearch(state, account, PeopleSearch::other, query));
        }
        for (QCoro::Task<QList<GooglePeopleService::Contact>>& search : searches) {
            const QList<GooglePeopleService::Contact> found = co_await std::move(search);
            for (const GooglePeopleService::Contact& contact : found) {
                const QString key = text::lowercased(contact.email);
                if (seen.contains(key)) continue;
                seen.insert(key);
                merged.append({text::newUuidString(), contact.displayName, contact.email, std::nullopt,
                               ContactsService::ContactSource::google});
            }
        }
    }
    if (merged.size() > ContactsService::kMaxSuggestions) merged.resize(ContactsService::kMaxSuggestions);
    co_return merged;
}

QCoro::Task<QList<Suggestion>> relationLookup(SharedState state, QString relation) {
    if (!state->localEnabled() || state->status != ContactsService::AuthorizationStatus::authorized)
        co_return QList<Suggestion>{};
    std::function<QList<Suggestion>(const LocalContactsProvider&)> search =
        [relation](const LocalContactsProvider& provider) {
            return AddressBookQueries::searchRelationContacts(provider, relation);
        };
    QCoro::Task<QList<Suggestion>> job = onWorker(state, std::move(search));
    co_return co_await std::move(job);
}

QCoro::Task<QList<Suggestion>> groupLookup(SharedState state, QString name) {
    if (!state->localEnabled() || state->status != ContactsService::AuthorizationStatus::authorized)
        co_return QList<Suggestion>{};
    std::function<QList<Suggestion>(const LocalContactsProvider&)> search =
        [name](const LocalContactsProvider& provider) {
            return AddressBookQueries::searchGroupContacts(provider, name);
        };
    QCoro::Task<QList<Suggestion>> job = onWorker(state, std::move(search));
    co_return co_await std::move(job);
}

QCoro::Task<std::optional<ContactsService::AuthorizationStatus>> askForAccess(SharedState state) {
    try {
        std::shared_ptr<LocalContactsProvider> provider = state->local;
        QCoro::Task<LocalContactsStatus> request = provider->requestAccess();
        const LocalContactsStatus answer = co_await std::move(request);
        const bool granted = answer == LocalContactsStatus::authorized;
        qCInfo(contactsLog()).noquote()
            << QString::fromUtf8("👤 Contacts permission · %1").arg(granted ? u"granted" : u"denied");
        co_return statusOf(answer);
    } catch (const std::exception& error) {
        qCCritical(contactsLog()).noquote() << QString::fromUtf8("Contacts permission request failed: %1")
                                                   .arg(log::privateValue(QString::fromUtf8(error.what())));
        co_return std::nullopt;
    }
}

}  // namespace

const QLoggingCategory& contactsLog() {
    return log::category("Contacts");
}

// ---- State ------------------------------------------------------------------

ContactsService::State::State(Environment environment) : env(std::move(environment)) {
    local = env.local ? env.local : std::make_shared<NoLocalContacts>();
}

bool ContactsService::State::localEnabled() const {
    return !env.defaults || AddressBookQueries::localContactsEnabled(*env.defaults);
}

GooglePeopleService ContactsService::State::people(const QString& account) const {
    return GooglePeopleService(account, env.tokens, env.people);
}

SerialQueue& ContactsService::State::worker() {
    if (!m_worker) m_worker = std::make_unique<SerialQueue>(QStringLiteral("contacts"));
    return *m_worker;
}

// ---- The service ----------------------------------------------------------

ContactsService::ContactsService(QObject* parent)
    : QObject(parent), m_state(std::make_shared<State>(Environment{})) {}

ContactsService::ContactsService(Environment environment, QObject* parent)
    : QObject(parent), m_state(std::make_shared<State>(std::move(environment))) {
    if (!m_state->env.local) return;
    m_state->status = statusOf(m_state->local->status());
    connect(m_state->local.get(), &LocalContactsProvider::statusChanged, this,
            [this] { setStatus(statusOf(m_state->local->status())); });
}

ContactsService::~ContactsService() = default;

QCoro::Task<QList<ContactsService::ContactSuggestion>> ContactsService::suggestions(
    QString query, std::optional<QString> preferredAccount) {
    if (text::graphemeCount(query) < kMinimumQueryLength) co_return QList<ContactSuggestion>{};
    try {
        co_return co_await lookUp(std::move(query), std::move(preferredAccount));
    } catch (const std::exception&) {
        co_return QList<ContactSuggestion>{};
    }
}

QCoro::Task<QList<ContactsService::ContactSuggestion>> ContactsService::lookUp(
    QString query, std::optional<QString> account) {
    return mergeSuggestions(m_state, std::move(query), std::move(account));
}

QCoro::Task<QList<ContactsService::ContactSuggestion>> ContactsService::relationContacts(QString relation) {
    return relationLookup(m_state, text::lowercased(relation));
}

QCoro::Task<QList<ContactsService::ContactSuggestion>> ContactsService::groupContacts(QString name) {
    const QString trimmed = text::trimmed(name);
    if (trimmed.isEmpty()) {
        return []() -> QCoro::Task<QList<ContactSuggestion>> { co_return QList<ContactSuggestion>{}; }();
    }
    return groupLookup(m_state, trimmed);
}

std::optional<ContactsService::GoogleAccess> ContactsService::primaryGoogleAccess() const {
    if (!m_state->asksGoogle() || !m_state->env.tokens) return std::nullopt;
    const QStringList accounts = m_state->accounts();
    if (accounts.isEmpty()) return std::nullopt;
    return GoogleAccess{accounts.front(), m_state->env.tokens};
}

QList<ContactsService::GoogleAccess> ContactsService::googleAccesses() const {
    if (!m_state->asksGoogle() || !m_state->env.tokens) return {};
    QList<GoogleAccess> accesses;
    for (const QString& account : m_state->accounts()) accesses.append({account, m_state->env.tokens});
    return accesses;
}

std::shared_ptr<const FreeBusyService> ContactsService::freeBusyService(const GoogleAccess& access) const {
    return m_state->env.freeBusy ? m_state->env.freeBusy(access) : nullptr;
}

ContactsService::AuthorizationStatus ContactsService::authorizationStatus() const {
    if (!m_state->env.local && m_hasConnectedAccount)
        return m_hasConnectedAccount() ? AuthorizationStatus::authorized : AuthorizationStatus::denied;
    return m_state->status;
}

void ContactsService::setAccountSource(std::function<bool()> hasConnectedAccount) {
    m_hasConnectedAccount = std::move(hasConnectedAccount);
}

void ContactsService::setStatus(AuthorizationStatus status) {
    if (m_state->status == status) return;
    m_state->status = status;
    Q_EMIT authorizationStatusChanged();
}

QCoro::Task<void> ContactsService::requestAccess() {
    if (!m_state->env.local) co_return;
    QPointer<ContactsService> self(this);
    const std::optional<AuthorizationStatus> answer = co_await askForAccess(m_state);
    if (self && answer) self->setStatus(*answer);
}

std::optional<QString> ResolvedAttendee::lookupAddress() const {
    if (const auto* one = std::get_if<Resolved>(&status)) return one->candidate.email;
    if (const auto* several = std::get_if<Ambiguous>(&status))
        if (!several->candidates.isEmpty()) return several->candidates.front().email;
    return std::nullopt;
}

}  // namespace orvu

#include <QtCore/QPointer>

#include "OrvuCore/Preferences/LogSummary.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Text/TextTransforms.h"
#include "orvu_Calendar/Contacts/ContactsService.h"
#include "orvu_Calendar/Contacts/ContactsServiceState.h"

namespace orvu {

namespace {

using SharedState = std::shared_ptr<ContactsService::State>;
using Bytes = std::optional<QByteArray>;
using Contact = GooglePeopleService::Contact;

constexpr int kPhotoSearchResults = 10;
constexpr int kOtherContactsPageSize = 1000;
constexpr int kOtherContactsPages = 5;

// The transport of photo downloads: every hop (redirects included) must go
// to an allowed photo host, and an answer past the size limit is dropped.
class PhotoDownloadTransport final : public HttpTransport {
public:
    PhotoDownloadTransport(std::shared_ptr<HttpTransport> inner, ContactPhotoHosts hosts)
        : m_inner(std::move(inner)), m_hosts(std::move(hosts)) {}

    QCoro::Task<HttpResponse> send(HttpRequest request, CancellationToken cancellation) override {
        return sendChecked(m_inner, m_hosts, std::move(request), std::move(cancellation));
    }

private:
    static QCoro::Task<HttpResponse> sendChecked(std::shared_ptr<HttpTransport> inner,
                                                 ContactPhotoHosts hosts, HttpRequest request,
                                                 CancellationToken cancellation) {
        if (!hosts.allows(request.url))
            throw HttpTransportError(HttpTransportError::Kind::Other,
                                     QString::fromUtf8("photo host not allowed"));
        HttpResponse response = co_await inner->send(std::move(request), std::move(cancellation));
        if (response.body.size() > ContactPhotoHosts::kMaxPhotoBytes)
            throw HttpTransportError(HttpTransportError::Kind::BodyTooLarge,
                                     QString::fromUtf8("photo larger than allowed"));
        co_return response;
    }

    std::shared_ptr<HttpTransport> m_inner;
    ContactPhotoHosts m_hosts;
};

QString logged(const char* format, std::exception_ptr error) {
    return QString::fromUtf8(format).arg(logSummary(std::move(error)));
}

// What one lookup found, and whether a request failed on the way (such an
// answer is not remembered as "no photo").
struct PhotoOutcome {
    Bytes bytes;
    bool failed = false;
};

// The text the People searches get for an address: its part before the
// first "@" (empty pieces left out), else the whole address.
QString searchText(const QString& email) {
    const QStringList pieces = email.split(QLatin1Char('@'), Qt::SkipEmptyParts);
    return pieces.isEmpty() ? email : pieces.front();
}

// Downloads a photo URL through the account's download client; URLs outside
// the photo hosts are refused before any request.
QCoro::Task<Bytes> download(SharedState state, QString account, QUrl url) {
    if (!state->env.photoHosts.allows(url)) {
        qCInfo(contactsLog()) << "Google attendee photo URL refused: not a Google photo host";
        co_return Bytes{};
    }
    GooglePeopleService photos = state->photoDownloads(account);
    co_return co_await photos.photoData(std::move(url));
}

// A profile's photo: its URL through the People API, its bytes through the
// download client.
QCoro::Task<Bytes> profilePhoto(SharedState state, QString account, QString profileID) {
    GooglePeopleService people = state->people(account);
    const std::optional<QUrl> url = co_await people.profilePhotoURL(std::move(profileID));
    if (!url) co_return Bytes{};
    co_return co_await download(state, account, *url);
}

QCoro::Task<PhotoOutcome> fetchGoogleProfilePhoto(SharedState state, QString profileID,
                                                  QStringList accounts) {
    PhotoOutcome outcome;
    for (const QString& account : accounts) {
        try {
            Bytes bytes = co_await profilePhoto(state, account, profileID);
            if (bytes) {
                qCInfo(contactsLog()) << "Google attendee profile photo resolved";
                outcome.bytes = std::move(bytes);
                co_return outcome;
            }
        } catch (...) {
            outcome.failed = true;
            qCCritical(contactsLog()).noquote()
                << logged("Google attendee profile photo failed: %1", std::current_exception());
        }
    }
    co_return outcome;
}

QCoro::Task<void> ensureIndex(SharedState state, QString accountEmail);

// One account's steps of the contact chain; none when nothing gave bytes.
QCoro::Task<PhotoOutcome> searchAccountForPhoto(SharedState state, QString account, QString email,
                                                QString query) {
    PhotoOutcome outcome;
    GooglePeopleService people = state->people(account);

    QList<Contact> cards;
    try {
        const QList<Contact> saved = co_await people.searchContacts(query, kPhotoSearchResults);
        const QList<Contact> other = co_await people.searchOtherContacts(query, kPhotoSearchResults);
        cards = saved + other;
        qsizetype withPhoto = 0;
        qsizetype matching = 0;
        for (const Contact& card : cards) {
            if (card.photoURL) ++withPhoto;
            if (card.matches(email)) ++matching;
        }
        qCInfo(contactsLog()).noquote()
            << QString::fromUtf8(
                   "Google attendee search: %1 saved, %2 other, %3 with a photo, %4 matching this address")
                   .arg(saved.size())
                   .arg(other.size())
                   .arg(withPhoto)
                   .arg(matching);
    } catch (...) {
        outcome.failed = true;
        cards.clear();
        qCCritical(contactsLog()).noquote()
            << logged("Google attendee contact lookup failed: %1", std::current_exception());
    }

    co_await ensureIndex(state, account);
    if (state->otherContactPhotoIndex.contains(email)) {
        const QUrl url = state->otherContactPhotoIndex.value(email);
        try {
            Bytes bytes = co_await download(state, account, url);
            if (bytes) {
                qCInfo(contactsLog()) << "Google attendee linked profile photo resolved";
                outcome.bytes = std::move(bytes);
                co_return outcome;
            }
        } catch (...) {
            // The card path below may still find one; no line for this.
        }
    }

    const Contact* card = nullptr;
    for (const Contact& candidate : cards) {
        if (!candidate.matches(email)) continue;
        if (!card) card = &candidate;
        if (candidate.photoURL) {
            card = &candidate;
            break;
        }
    }
    bool toDirectory = card == nullptr;
    if (!card) qCInfo(contactsLog()) << "Google attendee has no contact card carrying this address";

    if (card) {
        const Contact chosen = *card;
        try {
            if (chosen.photoURL) {
                Bytes bytes = co_await download(state, account, *chosen.photoURL);
                if (bytes) {
                    qCInfo(contactsLog()) << "Google attendee Other Contact photo resolved";
                    outcome.bytes = std::move(bytes);
                    co_return outcome;
                }
            }
            for (const QString& linked : chosen.profileResourceNames) {
                Bytes bytes = co_await profilePhoto(state, account, linked);
                if (bytes) {
                    qCInfo(contactsLog()) << "Google attendee linked profile photo resolved";
                    outcome.bytes = std::move(bytes);
                    co_return outcome;
                }
            }
            Bytes bytes = co_await profilePhoto(state, account, chosen.id);
            if (bytes) {
                qCInfo(contactsLog()) << "Google attendee People profile photo resolved";
                outcome.bytes = std::move(bytes);
                co_return outcome;
            }
            qCInfo(contactsLog()).noquote()
                << QString::fromUtf8(
                       "Google attendee card has no photo and %1 linked profiles, none with a photo")
                       .arg(chosen.profileResourceNames.size());
        } catch (...) {
            outcome.failed = true;
            qCCritical(contactsLog()).noquote()
                << logged("Google attendee photo lookup failed: %1", std::current_exception());
        }
        toDirectory = true;
    }

    if (toDirectory) {
        try {
            const QList<Contact> directory = co_await people.searchDirectoryPeople(query);
            const Contact* exact = nullptr;
            for (const Contact& person : directory)
                if (person.matches(email)) {
                    exact = &person;
                    break;
                }
            qCInfo(contactsLog()).noquote()
                << QString::fromUtf8(
                       "Google attendee directory search: %1 people, exact match: %2, with photo: %3")
                       .arg(directory.size())
                       .arg(exact ? u"true" : u"false")
                       .arg(exact && exact->photoURL ? u"true" : u"false");
            if (exact && exact->photoURL) {
                const QUrl url = *exact->photoURL;
                Bytes bytes = co_await download(state, account, url);
                if (bytes) {
                    qCInfo(contactsLog()) << "Google attendee Workspace Directory photo resolved";
                    outcome.bytes = std::move(bytes);
                    co_return outcome;
                }
            }
        } catch (...) {
            outcome.failed = true;
            qCCritical(contactsLog()).noquote()
                << logged("Google attendee directory lookup failed: %1", std::current_exception());
        }
    }
    co_return outcome;
}

QCoro::Task<PhotoOutcome> searchGoogleContactPhoto(SharedState state, QString email, QString query,
                                                   QStringList accounts) {
    PhotoOutcome outcome;
    for (const QString& account : accounts) {
        PhotoOutcome found = co_await searchAccountForPhoto(state, account, email, query);
        outcome.failed = outcome.failed || found.failed;
        if (found.bytes) {
            outcome.bytes = std::move(found.bytes);
            co_return outcome;
        }
    }
    co_return outcome;
}

enum class PhotoKind { profile, contact };

// A profile ID keeps its letter case; an address is compared without it.
QString profileKey(const QString& profileID) {
    return text::trimmed(profileID);
}
QString contactKey(const QString& email) {
    return text::lowercased(text::trimmed(email));
}

PhotoTable& tableOf(ContactsService::State& state, PhotoKind kind) {
    return kind == PhotoKind::profile ? state.profilePhotos : state.contactPhotos;
}

// Runs one lookup to its end, whoever awaits it: stores what it found (or
// remembers that it found nothing), leaves the table and wakes the callers.
QCoro::Task<void> runFlight(SharedState state, PhotoKind kind, QString key, QStringList accounts,
                            std::shared_ptr<PhotoFlight> flight) {
    PhotoOutcome outcome;
    try {
        if (kind == PhotoKind::profile)
            outcome = co_await fetchGoogleProfilePhoto(state, key, accounts);
        else
            outcome = co_await searchGoogleContactPhoto(state, key, searchText(key), accounts);
    } catch (...) {
        outcome = PhotoOutcome{Bytes{}, true};
    }
    PhotoTable& table = tableOf(*state, kind);
    table.running.remove(key);
    if (outcome.bytes) {
        table.cache.insert(key, *outcome.bytes);
    } else if (!outcome.failed && state->env.clock) {
        table.missingSince.insert(key, state->env.clock->monotonicNow());
    }
    flight->bytes = std::move(outcome.bytes);
    flight->done->finish();
}

QCoro::Task<Bytes> lookUpPhoto(SharedState state, PhotoKind kind, QString key) {
    if (key.isEmpty()) co_return Bytes{};
    PhotoTable& table = tableOf(*state, kind);
    if (table.cache.contains(key)) co_return table.cache.value(key);
    const std::shared_ptr<PhotoFlight> running = table.running.value(key);
    if (running) {
        OneShotCompletion::Awaiter end{running->done};
        co_await end;
        Bytes shared = running->bytes;  // a copy: the other callers read it too
        co_return shared;
    }
    if (!state->hasAccountSource()) {
        qCDebug(contactsLog()) << (kind == PhotoKind::profile
                                       ? "Google attendee photo lookup has no auth provider"
                                       : "Google attendee contact photo lookup has no auth provider");
        co_return Bytes{};
    }
    if (!state->asksGoogle()) co_return Bytes{};
    state->checkMissingPhotoAccounts();
    if (state->isRememberedMissing(table, key)) co_return Bytes{};

    auto flight = std::make_shared<PhotoFlight>();
    table.running.insert(key, flight);
    runFlight(state, kind, key, state->accounts(), flight);
    OneShotCompletion::Awaiter end{flight->done};
    co_await end;
    Bytes bytes = flight->bytes;
    co_return bytes;
}

// The build of one account's index; the completion is set whatever happens.
QCoro::Task<void> buildIndex(SharedState state, QString account, std::shared_ptr<OneShotCompletion> done) {
    QList<Contact> contacts;
    bool fetched = false;
    try {
        GooglePeopleService people = state->people(account);
        contacts =
            co_await people.fetchOtherContactsWithProfiles(kOtherContactsPageSize, kOtherContactsPages);
        fetched = true;
    } catch (...) {
        fetched = false;  // dropped without a line; the index stays as it was
    }
    if (fetched) {
        QList<std::pair<QString, QUrl>> pairs;
        for (const Contact& contact : contacts) {
            if (!contact.photoURL) continue;
            for (const QString& address : contact.emails)
                pairs.append({text::lowercased(address), *contact.photoURL});
        }
        for (const auto& [address, url] : pairs)
            if (!state->otherContactPhotoIndex.contains(address))
                state->otherContactPhotoIndex.insert(address, url);
        qCInfo(contactsLog()).noquote()
            << QString::fromUtf8("Indexed %1 other-contact profile photos").arg(pairs.size());
    }
    done->finish();
}

QCoro::Task<void> ensureIndex(SharedState state, QString accountEmail) {
    if (!state->asksGoogle()) co_return;
    const QString key = text::lowercased(accountEmail);
    const std::shared_ptr<OneShotCompletion> task = state->otherContactIndexTasks.value(key);
    if (task) {
        OneShotCompletion::Awaiter end{task};
        co_await end;
        co_return;
    }
    auto done = std::make_shared<OneShotCompletion>();
    state->otherContactIndexTasks.insert(key, done);
    buildIndex(state, accountEmail, done);
    OneShotCompletion::Awaiter end{done};
    co_await end;
}

QCoro::Task<Bytes> findLocalPhoto(SharedState state, QString email) {
    std::shared_ptr<LocalContactsProvider> provider = state->local;
    QCoro::Task<Bytes> job = state->worker().run([provider, email]() -> Bytes {
        const std::shared_ptr<const LocalContactsSnapshot> snapshot = provider->snapshot();
        if (!snapshot) {
            qCDebug(contactsLog()) << "Attendee avatar lookup failed";
            return std::nullopt;
        }
        const LocalContact* card = snapshot->firstCardWithAddress(email);
        if (!card) return std::nullopt;
        return snapshot->photoData(card->uid);
    });
    co_return co_await std::move(job);
}

}  // namespace

// ---- State ------------------------------------------------------------------

GooglePeopleService ContactsService::State::photoDownloads(const QString& account) {
    if (!photoTransport)
        photoTransport = std::make_shared<PhotoDownloadTransport>(env.people.transport, env.photoHosts);
    GooglePeopleService::Connection connection = env.people;
    connection.transport = photoTransport;
    return GooglePeopleService(account, env.tokens, std::move(connection));
}

void ContactsService::State::checkMissingPhotoAccounts() {
    const QStringList current = accounts();
    if (current == missingPhotoAccounts) return;
    missingPhotoAccounts = current;
    profilePhotos.missingSince.clear();
    contactPhotos.missingSince.clear();
}

bool ContactsService::State::isRememberedMissing(const PhotoTable& table, const QString& key) const {
    if (!env.clock) return false;
    const auto since = table.missingSince.constFind(key);
    if (since == table.missingSince.constEnd()) return false;
    return env.clock->monotonicNow() - *since < std::chrono::duration_cast<Clock::Duration>(kNoPhotoMemory);
}

// ---- The service's photo lookups -------------------------------------------

QCoro::Task<std::optional<QByteArray>> ContactsService::googleProfilePhoto(QString profileID) {
    return lookUpPhoto(m_state, PhotoKind::profile, m_state->profilePhotos.keyFor(profileID, profileKey));
}

QCoro::Task<std::optional<QByteArray>> ContactsService::googleContactPhoto(QString email) {
    return lookUpPhoto(m_state, PhotoKind::contact, m_state->contactPhotos.keyFor(email, contactKey));
}

const QString& PhotoTable::keyFor(const QString& text, QString (*makeKey)(const QString&)) {
    auto found = keysByText.constFind(text);
    if (found == keysByText.constEnd()) found = keysByText.insert(text, makeKey(text));
    return *found;
}

std::optional<QByteArray> PhotoTable::cached(const QString& text, QString (*makeKey)(const QString&)) {
    if (const auto known = cacheByText.constFind(text); known != cacheByText.constEnd()) return *known;
    const auto found = cache.constFind(keyFor(text, makeKey));
    if (found == cache.constEnd()) return std::nullopt;
    cacheByText.insert(text, *found);
    return *found;
}

std::optional<QByteArray> ContactsService::cachedGoogleProfilePhoto(const QString& profileID) const {
    return m_state->profilePhotos.cached(profileID, profileKey);
}

std::optional<QByteArray> ContactsService::cachedGoogleContactPhoto(const QString& email) const {
    return m_state->contactPhotos.cached(email, contactKey);
}

QCoro::Task<std::optional<QByteArray>> ContactsService::localContactPhoto(QString email) {
    const QString key = text::lowercased(text::trimmed(email));
    if (key.isEmpty() || !m_state->localEnabled() || m_state->status != AuthorizationStatus::authorized)
        return []() -> QCoro::Task<Bytes> { co_return Bytes{}; }();
    return findLocalPhoto(m_state, key);
}

QCoro::Task<void> ContactsService::ensureOtherContactPhotoIndex(QString accountEmail) {
    return ensureIndex(m_state, std::move(accountEmail));
}

std::optional<QUrl> ContactsService::otherContactPhotoURL(const QString& email) const {
    const auto found = m_state->otherContactPhotoIndex.constFind(email);
    if (found == m_state->otherContactPhotoIndex.constEnd()) return std::nullopt;
    return *found;
}

void ContactsService::forgetMissingPhotos() {
    m_state->profilePhotos.missingSince.clear();
    m_state->contactPhotos.missingSince.clear();
}

}  // namespace orvu

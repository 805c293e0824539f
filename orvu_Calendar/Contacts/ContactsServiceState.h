#pragma once

// Internal to ContactsService: the state its calls in flight share.

#include <QtCore/QHash>
#include <QtCore/QLoggingCategory>
#include <chrono>
#include <memory>
#include <optional>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Async/OneShotCompletion.h"
#include "OrvuFoundation/Async/SerialQueue.h"
#include "orvu_Calendar/Contacts/ContactsService.h"
#include "orvu_Calendar/Contacts/Local/LocalContactsProvider.h"

namespace orvu {

// One running lookup that later callers for the same key await.
struct PhotoFlight {
    std::shared_ptr<OneShotCompletion> done = std::make_shared<OneShotCompletion>();
    std::optional<QByteArray> bytes;
};

// "A table of running tasks per key", the cache of found bytes and the
// memory of keys that found none, for one kind of photo lookup.
struct PhotoTable {
    QHash<QString, std::shared_ptr<PhotoFlight>> running;
    QHash<QString, QByteArray> cache;
    QHash<QString, Clock::Duration> missingSince;  // monotonic time of the answer
    // Each text asked with, as given, to its key: repaints ask with the same
    // stored text again and again, and making the key costs more than a lookup.
    QHash<QString, QString> keysByText;
    // The found bytes by the text they were last read back with (shared with
    // `cache`), so a repaint costs one lookup.
    QHash<QString, QByteArray> cacheByText;

    const QString& keyFor(const QString& text, QString (*makeKey)(const QString&));
    std::optional<QByteArray> cached(const QString& text, QString (*makeKey)(const QString&));
};

// A People search's answer and when it came (monotonic time).
struct RecentPeopleAnswer {
    QList<GooglePeopleService::Contact> contacts;
    Clock::Duration at{};
};

struct ContactsService::State {
    explicit State(Environment environment);

    Environment env;
    std::shared_ptr<LocalContactsProvider> local;  // never null
    AuthorizationStatus status = AuthorizationStatus::notDetermined;
    // The photo downloads' transport: refuses hosts outside env.photoHosts
    // and answers larger than ContactPhotoHosts::kMaxPhotoBytes.
    std::shared_ptr<HttpTransport> photoTransport;

    PhotoTable profilePhotos;
    PhotoTable contactPhotos;
    // The accounts the "no photo" memories were made under.
    QStringList missingPhotoAccounts;

    // The People answers of the last kRecentSearchMemory, by search kind,
    // account and query: a sentence whose guests are resolved again while it
    // is typed, and a query typed again, ask Google once.
    QHash<QString, RecentPeopleAnswer> recentPeopleAnswers;

    QHash<QString, QUrl> otherContactPhotoIndex;
    QHash<QString, std::shared_ptr<OneShotCompletion>> otherContactIndexTasks;

    bool hasAccountSource() const { return static_cast<bool>(env.accounts); }
    // Whether Google is asked at all: demo mode's people are its own, and
    // nothing of it reaches Google's people, photos or directory.
    bool asksGoogle() const { return hasAccountSource() && !env.demoPeople; }
    QStringList accounts() const { return env.accounts ? env.accounts() : QStringList{}; }
    bool localEnabled() const;
    GooglePeopleService people(const QString& account) const;
    GooglePeopleService photoDownloads(const QString& account);
    SerialQueue& worker();

    // Forgets the "no photo" memories when the accounts are not those they
    // were made under.
    void checkMissingPhotoAccounts();
    bool isRememberedMissing(const PhotoTable& table, const QString& key) const;

private:
    std::unique_ptr<SerialQueue> m_worker;
};

const QLoggingCategory& contactsLog();

}  // namespace orvu

#pragma once

#include <gtest/gtest.h>

#include <QtCore/QMutex>
#include <QtCore/QStringList>
#include <atomic>
#include <memory>
#include <string>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuFoundation/Text/Uuid.h"
#include "OrvuGoogleAPI/TokenProvider.h"
#include "Support/Coro.h"
#include "Support/FakeGoogle/FakeGoogle.h"
#include "Support/FakeGoogle/FakeGoogleFreeBusy.h"
#include "Support/FakeGoogle/FakeGooglePeople.h"
#include "Support/FakeGoogle/FakePhotoHost.h"
#include "orvu_Calendar/Contacts/ContactsService.h"
#include "orvu_Calendar/Contacts/Local/LocalContactsProvider.h"

namespace orvu::test {

// The fake's token for the accounts a case signs in; any other account gets
// a token the fake refuses, so its requests fail.
class AccountTokens : public TokenProvider {
public:
    QStringList known;
    QCoro::Task<QString> accessToken(QString account) override {
        co_return known.contains(account) ? QString::fromLatin1(FakeGoogle::kDefaultToken)
                                          : QStringLiteral("refused-token");
    }
};

// The network transport, recording every URL asked for, and refusing any
// host but the loopback one, so nothing a case does ever leaves 127.0.0.1.
class LoopbackTransport : public HttpTransport {
public:
    explicit LoopbackTransport(std::shared_ptr<HttpTransport> inner) : m_inner(std::move(inner)) {}
    QCoro::Task<HttpResponse> send(HttpRequest request, CancellationToken cancellation) override {
        asked.append(request.url);
        if (request.url.host() != QLatin1String("127.0.0.1"))
            throw HttpTransportError(HttpTransportError::Kind::CannotFindHost,
                                     QStringLiteral("not loopback"));
        return m_inner->send(std::move(request), std::move(cancellation));
    }
    QList<QUrl> asked;

private:
    std::shared_ptr<HttpTransport> m_inner;
};

// An address book held in memory: its status, the answer a request for
// access gives, and its cards; counts how often its snapshot is read.
class MemoryAddressBook : public LocalContactsProvider {
public:
    LocalContactsStatus current = LocalContactsStatus::authorized;
    LocalContactsStatus answer = LocalContactsStatus::denied;
    std::shared_ptr<const LocalContactsSnapshot> book = std::make_shared<LocalContactsSnapshot>();
    mutable std::atomic<int> reads{0};

    void setCards(QList<LocalContact> cards, QList<LocalContactGroup> groups = {},
                  QHash<QString, QByteArray> photos = {}) {
        book =
            std::make_shared<LocalContactsSnapshot>(std::move(cards), std::move(groups), std::move(photos));
    }
    LocalContactsStatus status() const override { return current; }
    QCoro::Task<LocalContactsStatus> requestAccess() override {
        current = answer;
        Q_EMIT statusChanged();
        co_return current;
    }
    std::shared_ptr<const LocalContactsSnapshot> snapshot() const override {
        ++reads;
        return current == LocalContactsStatus::authorized ? book : nullptr;
    }
};

// A card with a name and its addresses.
inline LocalContact bookCard(const QString& uid, const QString& given, const QString& family,
                             QStringList emails) {
    LocalContact contact;
    contact.uid = uid;
    contact.givenName = given;
    contact.familyName = family;
    contact.formattedName = QStringList{given, family}.join(QLatin1Char(' ')).trimmed();
    contact.emails = std::move(emails);
    return contact;
}

// What the "Contacts" log category wrote while it lives.
class ContactsLogCapture {
public:
    ContactsLogCapture();
    ~ContactsLogCapture();
    QStringList lines() const;
    bool contains(const QString& text) const;
};

// The contacts service over the fake Google (People, free/busy, a photo
// host) on 127.0.0.1, a manual clock, in-memory defaults and an address
// book in memory. Each case gets accounts of its own, so the People client's
// once-per-account warm-up search never leaks between cases.
class ContactsServiceTest : public ::testing::Test {
protected:
    ContactsServiceTest();

    // A fresh account address, signed in with the fake's token.
    QString newAccount(const QString& name = QStringLiteral("me"));

    // The service as configured by the members below at the time of the call.
    std::shared_ptr<ContactsService> makeService();
    ContactsService::Environment environment();

    // The People requests to `path` that carried a non-empty "query" (the
    // warm-up search has none).
    std::size_t searches(const char* path);
    std::size_t requestsTo(const std::string& path);
    std::size_t photoRequests(const std::string& name);

    // A People person with a photo on the fake photo host.
    nlohmann::json personWithPhoto(const std::string& resourceName, const std::string& name,
                                   const std::string& email, const std::string& photo) const;

    FakeGoogle google;
    FakeGooglePeople people{google};
    FakeGoogleFreeBusy freeBusy{google};
    FakePhotoHost photos;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<LoopbackTransport> transport;
    std::shared_ptr<AccountTokens> tokens = std::make_shared<AccountTokens>();
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    std::shared_ptr<MemoryAddressBook> addressBook = std::make_shared<MemoryAddressBook>();
    QStringList accounts;
    bool hasAccountSource = true;
    std::atomic<int> accountReads{0};
    std::optional<QList<ContactsService::DemoPerson>> demoPeople;
};

}  // namespace orvu::test

#include "OrvuGoogleAPI/GooglePeopleService.h"

#include <QtCore/QSet>
#include <algorithm>
#include <mutex>
#include <set>
#include <utility>

#include "OrvuFoundation/Text/TextTransforms.h"
#include "OrvuGoogleAPI/GooglePeopleServiceRequest.h"

namespace orvu {

namespace {

constexpr int kMaxSearchPageSize = 30;
constexpr qsizetype kMinimumQueryLength = 2;

const QString kSearchReadMask = QStringLiteral("names,emailAddresses,phoneNumbers,photos,metadata");
const QString kListReadMask = QStringLiteral("names,emailAddresses,photos,metadata");

const QString kUnexpectedSearch = QStringLiteral("Unexpected People API response");
const QString kUnexpectedList = QStringLiteral("Unexpected People API other contacts response");
const QString kUnexpectedDirectory = QStringLiteral("Unexpected People API directory response");

// The accounts whose contact search has been warmed up in this process, by
// lower-cased e-mail. Never cleared.
class ContactSearchWarmup {
public:
    static ContactSearchWarmup& shared() {
        static ContactSearchWarmup warmup;
        return warmup;
    }

    // Records the account; true when it was not recorded before.
    bool markWarmed(const QString& accountEmail) {
        const std::lock_guard lock(m_mutex);
        return m_warmed.insert(accountEmail.toLower()).second;
    }

private:
    std::mutex m_mutex;
    std::set<QString> m_warmed;
};

bool isShortQuery(const QString& query) {
    return text::graphemeCount(query) < kMinimumQueryLength;
}

const json::Value* arrayMember(const json::Value& object, const char* key) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    return it != object.end() && it->is_array() ? &*it : nullptr;
}

const json::Value* objectMember(const json::Value& object, const char* key) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    return it != object.end() && it->is_object() ? &*it : nullptr;
}

QList<GooglePeopleService::Contact> contactsOf(const json::Value* persons) {
    QList<GooglePeopleService::Contact> contacts;
    if (!persons) return contacts;
    for (const json::Value& person : *persons) {
        if (auto contact = GooglePeopleService::makeContact(person)) contacts.append(std::move(*contact));
    }
    return contacts;
}

QList<GooglePeopleService::Contact> searchResultContacts(const json::Value& response) {
    QList<GooglePeopleService::Contact> contacts;
    const json::Value* results = arrayMember(response, "results");
    if (!results) return contacts;
    for (const json::Value& result : *results) {
        const json::Value* person = objectMember(result, "person");
        if (!person) continue;
        if (auto contact = GooglePeopleService::makeContact(*person)) contacts.append(std::move(*contact));
    }
    return contacts;
}

}  // namespace

GooglePeopleService::Contact::Contact(QString id, QString email, std::optional<QStringList> emails,
                                      QString displayName, std::optional<QString> phoneNumber,
                                      std::optional<QUrl> photoURL, QStringList profileResourceNames)
    : id(std::move(id)),
      email(email),
      emails(emails ? std::move(*emails) : QStringList{email}),
      displayName(std::move(displayName)),
      phoneNumber(std::move(phoneNumber)),
      photoURL(std::move(photoURL)),
      profileResourceNames(std::move(profileResourceNames)) {}

bool GooglePeopleService::Contact::matches(const QString& address) const {
    return std::any_of(emails.cbegin(), emails.cend(), [&address](const QString& entry) {
        return entry.compare(address, Qt::CaseInsensitive) == 0;
    });
}

GooglePeopleService::GooglePeopleService(QString accountEmail, std::shared_ptr<TokenProvider> tokenProvider,
                                         Connection connection)
    : m_shared(std::make_shared<const Shared>(
          Shared{std::move(accountEmail), std::move(tokenProvider), connection,
                 BearerTokenScope::forOrigin(connection.origin, connection.allowsLoopbackHttp)})) {}

const QString& GooglePeopleService::accountEmail() const {
    return m_shared->accountEmail;
}

QCoro::Task<QList<GooglePeopleService::Contact>> GooglePeopleService::searchContacts(
    QString query, int maxResults, CancellationToken cancellation) {
    if (isShortQuery(query)) co_return QList<Contact>{};
    GooglePeopleService self = *this;  // keeps the client's state for the whole call
    if (ContactSearchWarmup::shared().markWarmed(self.m_shared->accountEmail)) {
        // The first search of an account primes Google's contact index; its
        // outcome does not matter, only a cancellation of the caller does.
        try {
            QCoro::Task<QList<Contact>> warmUp = self.runContactSearch(QString(), 1, cancellation);
            co_await std::move(warmUp);
        } catch (const CancelledError&) {
            throw;
        } catch (...) {
        }
    }
    QCoro::Task<QList<Contact>> search = self.runContactSearch(std::move(query), maxResults, cancellation);
    co_return co_await std::move(search);
}

QCoro::Task<QList<GooglePeopleService::Contact>> GooglePeopleService::runContactSearch(
    QString query, int maxResults, CancellationToken cancellation) {
    people::PeopleRequest request{
        QStringLiteral("/v1/people:searchContacts"),
        {{QStringLiteral("query"), query},
         {QStringLiteral("readMask"), kSearchReadMask},
         {QStringLiteral("sources"), QStringLiteral("READ_SOURCE_TYPE_CONTACT")},
         {QStringLiteral("sources"), QStringLiteral("READ_SOURCE_TYPE_PROFILE")},
         {QStringLiteral("pageSize"), QString::number(std::min(maxResults, kMaxSearchPageSize))}},
        kUnexpectedSearch};
    QCoro::Task<json::Value> call = people::runPeopleRequest(m_shared, std::move(request), cancellation);
    const json::Value response = co_await std::move(call);
    co_return searchResultContacts(response);
}

QCoro::Task<QList<GooglePeopleService::Contact>> GooglePeopleService::searchOtherContacts(
    QString query, int maxResults, CancellationToken cancellation) {
    if (isShortQuery(query)) co_return QList<Contact>{};
    people::PeopleRequest request{
        QStringLiteral("/v1/otherContacts:search"),
        {{QStringLiteral("query"), query},
         {QStringLiteral("readMask"), kSearchReadMask},
         {QStringLiteral("pageSize"), QString::number(std::min(maxResults, kMaxSearchPageSize))}},
        kUnexpectedSearch};
    QCoro::Task<json::Value> call = people::runPeopleRequest(m_shared, std::move(request), cancellation);
    const json::Value response = co_await std::move(call);
    co_return searchResultContacts(response);
}

QCoro::Task<QList<GooglePeopleService::Contact>> GooglePeopleService::fetchOtherContactsWithProfiles(
    int pageSize, int maxPages, CancellationToken cancellation) {
    const std::shared_ptr<const Shared> shared = m_shared;
    const int pageLimit = std::max(maxPages, 1);
    QList<Contact> contacts;
    std::optional<QString> pageToken;
    QSet<QString> seenTokens;
    for (int page = 0;; ++page) {
        people::PeopleRequest request{
            QStringLiteral("/v1/otherContacts"),
            {{QStringLiteral("readMask"), kListReadMask},
             {QStringLiteral("sources"), QStringLiteral("READ_SOURCE_TYPE_CONTACT")},
             {QStringLiteral("sources"), QStringLiteral("READ_SOURCE_TYPE_PROFILE")},
             {QStringLiteral("pageSize"), QString::number(pageSize)}},
            kUnexpectedList};
        if (pageToken) request.query.append(qMakePair(QStringLiteral("pageToken"), *pageToken));
        QCoro::Task<json::Value> call = people::runPeopleRequest(shared, std::move(request), cancellation);
        const json::Value response = co_await std::move(call);
        contacts.append(contactsOf(arrayMember(response, "otherContacts")));

        pageToken = json::lenientString(response, "nextPageToken");
        // A token named again would only read the same contacts again.
        if (!pageToken || page + 1 >= pageLimit || seenTokens.contains(*pageToken)) break;
        seenTokens.insert(*pageToken);
    }
    co_return contacts;
}

QCoro::Task<QList<GooglePeopleService::Contact>> GooglePeopleService::searchDirectoryPeople(
    QString query, CancellationToken cancellation) {
    if (isShortQuery(query)) co_return QList<Contact>{};
    people::PeopleRequest request{
        QStringLiteral("/v1/people:searchDirectoryPeople"),
        {{QStringLiteral("query"), query},
         {QStringLiteral("readMask"), kSearchReadMask},
         {QStringLiteral("sources"), QStringLiteral("DIRECTORY_SOURCE_TYPE_DOMAIN_PROFILE")},
         {QStringLiteral("sources"), QStringLiteral("DIRECTORY_SOURCE_TYPE_DOMAIN_CONTACT")}},
        kUnexpectedDirectory};
    QCoro::Task<json::Value> call = people::runPeopleRequest(m_shared, std::move(request), cancellation);
    const json::Value response = co_await std::move(call);
    co_return contactsOf(arrayMember(response, "people"));
}

std::optional<QUrl> GooglePeopleService::sizedPhotoURL(const QString& urlText) {
    QUrl url(urlText, QUrl::StrictMode);
    if (!url.isValid()) return std::nullopt;
    QStringList kept;
    const QString query = url.query(QUrl::FullyEncoded);
    if (!query.isEmpty()) {
        for (const QString& item : query.split(QLatin1Char('&'))) {
            const QString name = QUrl::fromPercentEncoding(item.section(QLatin1Char('='), 0, 0).toUtf8());
            if (name != QLatin1String("sz")) kept.append(item);
        }
    }
    kept.append(QStringLiteral("sz=128"));
    url.setQuery(kept.join(QLatin1Char('&')), QUrl::StrictMode);
    if (!url.isValid()) return std::nullopt;
    return url;
}

std::optional<QUrl> GooglePeopleService::choosePhotoURL(const json::Value& person) {
    const json::Value* photos = arrayMember(person, "photos");
    if (!photos) return std::nullopt;
    for (const json::Value& photo : *photos) {
        if (json::lenientBool(photo, "default").value_or(false)) continue;
        const auto url = json::lenientString(photo, "url");
        if (!url || url->isEmpty()) continue;
        return sizedPhotoURL(*url);
    }
    return std::nullopt;
}

std::optional<GooglePeopleService::Contact> GooglePeopleService::makeContact(const json::Value& person) {
    QStringList emails;
    if (const json::Value* addresses = arrayMember(person, "emailAddresses")) {
        for (const json::Value& address : *addresses) {
            const auto value = json::lenientString(address, "value");
            if (value && !value->isEmpty()) emails.append(*value);
        }
    }
    if (emails.isEmpty()) return std::nullopt;
    const QString email = emails.constFirst();

    QString displayName = email;
    if (const json::Value* names = arrayMember(person, "names"); names && !names->empty()) {
        if (const auto name = json::lenientString(names->front(), "displayName")) displayName = *name;
    }
    std::optional<QString> phoneNumber;
    if (const json::Value* phones = arrayMember(person, "phoneNumbers"); phones && !phones->empty())
        phoneNumber = json::lenientString(phones->front(), "value");

    return Contact(json::lenientString(person, "resourceName").value_or(email), email, emails, displayName,
                   phoneNumber, choosePhotoURL(person), profileResourceNames(person));
}

QStringList GooglePeopleService::profileResourceNames(const json::Value& person) {
    QStringList names;
    const auto appendOnce = [&names](const QString& name) {
        if (!names.contains(name)) names.append(name);
    };
    const json::Value* metadata = objectMember(person, "metadata");
    if (!metadata) return names;
    if (const json::Value* linked = arrayMember(*metadata, "linkedPeopleResourceNames")) {
        for (const json::Value& name : *linked) {
            if (name.is_string()) appendOnce(QString::fromStdString(name.get<std::string>()));
        }
    }
    if (const json::Value* sources = arrayMember(*metadata, "sources")) {
        const QString prefix = QStringLiteral("people/");
        for (const json::Value& source : *sources) {
            const QString type = json::lenientString(source, "type").value_or(QString());
            if (type != QLatin1String("PROFILE") && type != QLatin1String("ACCOUNT") &&
                type != QLatin1String("DOMAIN_PROFILE"))
                continue;
            const QString id = json::lenientString(source, "id").value_or(QString());
            if (id.isEmpty()) continue;
            appendOnce(id.startsWith(prefix) ? id : prefix + id);
        }
    }
    return names;
}

}  // namespace orvu

#include "orvu_Calendar/Accounts/MeetingAccountLinks.h"

#include <QtCore/QBuffer>
#include <QtGui/QImageReader>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "orvu_Calendar/Accounts/GoogleAccountRegistry.h"
#include "orvu_Calendar/Accounts/ImageCache.h"
#include "orvu_Calendar/Accounts/MeetingProviderSessionStore.h"
#include "orvu_Calendar/Accounts/MicrosoftOAuth.h"
#include "orvu_Calendar/Accounts/ZoomOAuth.h"

namespace orvu {

namespace {

using Services = MeetingAccountLinks::Services;
using Map = MeetingAccountLinks::Map;

std::optional<QImage> decodeImage(const QByteArray& bytes) {
    if (bytes.isEmpty() || bytes.size() > ImageCache::kMaxImageBytes) return std::nullopt;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(ImageCache::kAllocationLimitMiB);
    QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    return image;
}

QCoro::Task<std::optional<QImage>> authorizedAvatar(std::shared_ptr<const Services> services, QUrl url,
                                                    QString googleAccount) {
    if (!services->zoom->settings().bearerScope.covers(url)) co_return std::nullopt;
    try {
        auto tokenFetch = services->zoom->validAccessToken(googleAccount);
        const QString token = co_await std::move(tokenFetch);
        HttpRequest request;
        request.url = url;
        request.headers = {{"Authorization", "Bearer " + token.toUtf8()}};
        request.followRedirects = false;
        auto sending = services->transport->send(request);
        const HttpResponse response = co_await std::move(sending);
        if (response.status < 200 || response.status > 299) co_return std::nullopt;
        co_return decodeImage(response.body);
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
}

QCoro::Task<std::optional<QImage>> avatar(std::shared_ptr<const Services> services, QString googleAccount) {
    const std::optional<QString> text = services->maps->value(Map::zoomAvatarURLs, googleAccount);
    if (!text) co_return std::nullopt;
    const QUrl url(*text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty()) co_return std::nullopt;
    if (services->images) {
        auto loading = services->images->image(url);
        std::optional<QImage> cached = co_await std::move(loading);
        if (cached) co_return cached;
    }
    auto authorizing = authorizedAvatar(services, url, googleAccount);
    co_return co_await std::move(authorizing);
}

template <class Session>
using SessionLoad = QCoro::Task<std::optional<Session>> (MeetingProviderSessionStore::*)(QString) const;

// The label of a linked account: the map's entry, else the name the stored
// session holds; nullopt when there is neither.
template <class Session>
QCoro::Task<std::optional<QString>> linkedLabel(std::shared_ptr<const Services> services, Map map,
                                                QString googleAccount, SessionLoad<Session> load,
                                                QString (*sessionLabel)(const Session&)) {
    if (std::optional<QString> label = services->maps->value(map, googleAccount)) co_return label;
    auto loading = (*services->sessions.*load)(googleAccount);
    const std::optional<Session> session = co_await std::move(loading);
    if (!session) co_return std::nullopt;
    co_return sessionLabel(*session);
}

QString zoomSessionLabel(const ZoomSession& session) {
    return session.zoomEmail.value_or(session.zoomUserID);
}

QString microsoftSessionLabel(const MicrosoftSession& session) {
    return session.email.value_or(session.userID);
}

QCoro::Task<void> connectZoomLink(std::shared_ptr<const Services> services, QString googleAccount,
                                  CancellationToken cancellation) {
    auto connecting = services->zoom->connect(googleAccount, cancellation);
    const ZoomConnection connection = co_await std::move(connecting);
    services->maps->set(Map::zoomAccounts, googleAccount, connection.label);
    if (connection.avatarURL && !connection.avatarURL->isEmpty())
        services->maps->set(Map::zoomAvatarURLs, googleAccount, connection.avatarURL);
}

QCoro::Task<void> connectMicrosoftLink(std::shared_ptr<const Services> services, QString googleAccount,
                                       CancellationToken cancellation) {
    auto connecting = services->microsoft->connect(googleAccount, cancellation);
    const QString label = co_await std::move(connecting);
    services->maps->set(Map::microsoftAccounts, googleAccount, label);
}

// Deletes the keyring session, then the link's map entries.
QCoro::Task<void> unlink(std::shared_ptr<const Services> services, QString googleAccount,
                         QCoro::Task<bool> (MeetingProviderSessionStore::*deleteSession)(QString) const,
                         QList<Map> maps) {
    auto deleting = (*services->sessions.*deleteSession)(googleAccount);
    co_await std::move(deleting);
    for (const Map map : maps) services->maps->set(map, googleAccount, std::nullopt);
}

// Zoom's grant is revoked before its session goes, so a copy of the tokens
// left anywhere stops working; a revocation that fails does not keep the link.
QCoro::Task<void> unlinkZoom(std::shared_ptr<const Services> services, QString googleAccount) {
    if (services->zoom) {
        try {
            auto revoking = services->zoom->revokeSession(googleAccount);
            co_await std::move(revoking);
        } catch (const std::exception&) {
            qCWarning(log::category("MeetingAccountLinks"))
                << "Revoking the Zoom grant failed; removing the link";
        }
    }
    auto unlinking = unlink(services, googleAccount, &MeetingProviderSessionStore::deleteZoomSession,
                            {Map::zoomAccounts, Map::zoomAvatarURLs});
    co_await std::move(unlinking);
}

}  // namespace

MeetingAccountLinks::DefaultsMaps::DefaultsMaps(std::shared_ptr<UserDefaults> defaults)
    : m_defaults(std::move(defaults)) {}

GoogleAccountRegistry::Map MeetingAccountLinks::DefaultsMaps::registryMap(Map map) {
    switch (map) {
        case Map::zoomAccounts:
            return GoogleAccountRegistry::Map::zoomAccounts;
        case Map::zoomAvatarURLs:
            return GoogleAccountRegistry::Map::zoomAvatarURLs;
        case Map::microsoftAccounts:
            return GoogleAccountRegistry::Map::microsoftAccounts;
    }
    return GoogleAccountRegistry::Map::zoomAccounts;
}

const char* MeetingAccountLinks::DefaultsMaps::storeKey(Map map) {
    return GoogleAccountRegistry::storeKey(registryMap(map));
}

QMap<QString, QString> MeetingAccountLinks::DefaultsMaps::load(Map map) const {
    return GoogleAccountRegistry::readMap(*m_defaults, registryMap(map)).value_or(QMap<QString, QString>());
}

std::optional<QString> MeetingAccountLinks::DefaultsMaps::value(Map map, const QString& googleAccount) const {
    const QMap<QString, QString> entries = load(map);
    const auto found = entries.constFind(googleAccount);
    if (found == entries.constEnd()) return std::nullopt;
    return found.value();
}

void MeetingAccountLinks::DefaultsMaps::set(Map map, const QString& googleAccount,
                                            std::optional<QString> value) {
    QMap<QString, QString> entries = load(map);
    if (value)
        entries.insert(googleAccount, *value);
    else if (entries.remove(googleAccount) == 0)
        return;
    GoogleAccountRegistry::writeMap(*m_defaults, registryMap(map), entries);
}

MeetingAccountLinks::MeetingAccountLinks(Services services)
    : m_services(std::make_shared<const Services>(std::move(services))) {}

QCoro::Task<std::optional<QString>> MeetingAccountLinks::zoomAccount(QString googleAccount) const {
    return linkedLabel(m_services, Map::zoomAccounts, googleAccount,
                       &MeetingProviderSessionStore::loadZoomSession, &zoomSessionLabel);
}

QCoro::Task<std::optional<QString>> MeetingAccountLinks::microsoftAccount(QString googleAccount) const {
    return linkedLabel(m_services, Map::microsoftAccounts, googleAccount,
                       &MeetingProviderSessionStore::loadMicrosoftSession, &microsoftSessionLabel);
}

QCoro::Task<std::optional<QImage>> MeetingAccountLinks::zoomAvatarImage(QString googleAccount) const {
    return avatar(m_services, googleAccount);
}

QCoro::Task<bool> MeetingAccountLinks::hasZoomSession(QString googleAccount) const {
    const auto services = m_services;
    if (!services->sessions) co_return false;
    auto loading = services->sessions->loadZoomSession(googleAccount);
    co_return (co_await std::move(loading)).has_value();
}

QCoro::Task<bool> MeetingAccountLinks::hasMicrosoftSession(QString googleAccount) const {
    const auto services = m_services;
    if (!services->sessions) co_return false;
    auto loading = services->sessions->loadMicrosoftSession(googleAccount);
    co_return (co_await std::move(loading)).has_value();
}

QCoro::Task<void> MeetingAccountLinks::connectZoom(QString googleAccount,
                                                   CancellationToken cancellation) const {
    return connectZoomLink(m_services, googleAccount, cancellation);
}

QCoro::Task<void> MeetingAccountLinks::disconnectZoom(QString googleAccount) const {
    return unlinkZoom(m_services, googleAccount);
}

QCoro::Task<void> MeetingAccountLinks::connectMicrosoft(QString googleAccount,
                                                        CancellationToken cancellation) const {
    return connectMicrosoftLink(m_services, googleAccount, cancellation);
}

QCoro::Task<void> MeetingAccountLinks::disconnectMicrosoft(QString googleAccount) const {
    return unlink(m_services, googleAccount, &MeetingProviderSessionStore::deleteMicrosoftSession,
                  {Map::microsoftAccounts});
}

}  // namespace orvu

#include "orvu_Calendar/Accounts/MeetingAccountLinks.h"

#include <QtCore/QBuffer>
#include <QtGui/QImageReader>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Json/Json.h"
#include "OrvuFoundation/Net/HttpTransport.h"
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

QCoro::Task<std::optional<QString>> zoomLabel(std::shared_ptr<const Services> services,
                                              QString googleAccount) {
    if (std::optional<QString> label = services->maps->value(Map::zoomAccounts, googleAccount))
        co_return label;
    auto loading = services->sessions->loadZoomSession(googleAccount);
    const std::optional<ZoomSession> session = co_await std::move(loading);
    if (!session) co_return std::nullopt;
    co_return session->zoomEmail.value_or(session->zoomUserID);
}

QCoro::Task<std::optional<QString>> microsoftLabel(std::shared_ptr<const Services> services,
                                                   QString googleAccount) {
    if (std::optional<QString> label = services->maps->value(Map::microsoftAccounts, googleAccount))
        co_return label;
    auto loading = services->sessions->loadMicrosoftSession(googleAccount);
    const std::optional<MicrosoftSession> session = co_await std::move(loading);
    if (!session) co_return std::nullopt;
    co_return session->email.value_or(session->userID);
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

QCoro::Task<void> disconnectZoomLink(std::shared_ptr<const Services> services, QString googleAccount) {
    auto deleting = services->sessions->deleteZoomSession(googleAccount);
    co_await std::move(deleting);
    services->maps->set(Map::zoomAccounts, googleAccount, std::nullopt);
    services->maps->set(Map::zoomAvatarURLs, googleAccount, std::nullopt);
}

QCoro::Task<void> disconnectMicrosoftLink(std::shared_ptr<const Services> services, QString googleAccount) {
    auto deleting = services->sessions->deleteMicrosoftSession(googleAccount);
    co_await std::move(deleting);
    services->maps->set(Map::microsoftAccounts, googleAccount, std::nullopt);
}

}  // namespace

MeetingAccountLinks::DefaultsMaps::DefaultsMaps(std::shared_ptr<UserDefaults> defaults)
    : m_defaults(std::move(defaults)) {}

const char* MeetingAccountLinks::DefaultsMaps::storeKey(Map map) {
    switch (map) {
        case Map::zoomAccounts:
            return "zoomAccountsByGoogleAccount";
        case Map::zoomAvatarURLs:
            return "zoomAvatarURLsByGoogleAccount";
        case Map::microsoftAccounts:
            return "microsoftAccountsByGoogleAccount";
    }
    return "";
}

QMap<QString, QString> MeetingAccountLinks::DefaultsMaps::load(Map map) const {
    QMap<QString, QString> entries;
    const std::optional<QByteArray> data = m_defaults->data(QLatin1String(storeKey(map)));
    if (!data) return entries;
    const std::optional<json::Value> parsed = json::tryParse(*data);
    if (!parsed || !parsed->is_object()) return entries;
    for (const auto& [key, value] : parsed->items()) {
        if (!value.is_string()) return {};
        entries.insert(QString::fromStdString(key), QString::fromStdString(value.get<std::string>()));
    }
    return entries;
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
    json::Value object = json::Value::object();
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it)
        object[it.key().toStdString()] = it.value().toStdString();
    if (const std::optional<QByteArray> encoded = json::tryEncode(object))
        m_defaults->set(QLatin1String(storeKey(map)), *encoded);
}

MeetingAccountLinks::MeetingAccountLinks(Services services)
    : m_services(std::make_shared<const Services>(std::move(services))) {}

QCoro::Task<std::optional<QString>> MeetingAccountLinks::zoomAccount(QString googleAccount) const {
    return zoomLabel(m_services, googleAccount);
}

QCoro::Task<std::optional<QString>> MeetingAccountLinks::microsoftAccount(QString googleAccount) const {
    return microsoftLabel(m_services, googleAccount);
}

QCoro::Task<std::optional<QImage>> MeetingAccountLinks::zoomAvatarImage(QString googleAccount) const {
    return avatar(m_services, googleAccount);
}

QCoro::Task<void> MeetingAccountLinks::connectZoom(QString googleAccount,
                                                   CancellationToken cancellation) const {
    return connectZoomLink(m_services, googleAccount, cancellation);
}

QCoro::Task<void> MeetingAccountLinks::disconnectZoom(QString googleAccount) const {
    return disconnectZoomLink(m_services, googleAccount);
}

QCoro::Task<void> MeetingAccountLinks::connectMicrosoft(QString googleAccount,
                                                        CancellationToken cancellation) const {
    return connectMicrosoftLink(m_services, googleAccount, cancellation);
}

QCoro::Task<void> MeetingAccountLinks::disconnectMicrosoft(QString googleAccount) const {
    return disconnectMicrosoftLink(m_services, googleAccount);
}

}  // namespace orvu

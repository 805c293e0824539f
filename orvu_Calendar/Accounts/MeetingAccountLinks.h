#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtGui/QImage>
#include <memory>
#include <optional>

#include "OrvuFoundation/Async/CancellationToken.h"
#include "orvu_Calendar/Accounts/GoogleAccountRegistry.h"

namespace orvu {

class HttpTransport;
class ImageCache;
class MeetingProviderSessionStore;
class MicrosoftOAuth;
class UserDefaults;
class ZoomOAuth;

// The links of each Google account to at most one Zoom account and one
// Microsoft work or school account, as the account rows use them: connect
// and disconnect, the labels shown, and the Zoom avatar. The labels and the
// avatar address live in the account registry's maps (Maps); the sessions
// behind them in the keyring (ZoomOAuth, MicrosoftOAuth).
//
// A failed connect changes neither the maps nor the keyring. Disconnects
// remove the keyring item best effort and the map entries always; the Zoom
// disconnect first has the broker revoke the grant at Zoom (best effort: a
// failure is logged and the link goes all the same). Microsoft's identity
// platform has no revocation of one app's tokens (only of every session of
// the user, everywhere), so the Microsoft session is deleted here only. The
// avatar never throws: on any failure it gives nothing. When the avatar's
// plain download fails, a second request carries the Zoom bearer token, and
// only to an https host under the Zoom domain (the Zoom settings' bearer
// scope), never following a redirect.
//
// Main thread only; the object may go away while calls run.
class MeetingAccountLinks {
public:
    enum class Map { zoomAccounts, zoomAvatarURLs, microsoftAccounts };

    // Where the three maps are kept: the account registry of the
    // application, or DefaultsMaps over the user defaults.
    class Maps {
    public:
        virtual ~Maps() = default;
        virtual std::optional<QString> value(Map map, const QString& googleAccount) const = 0;
        // Sets (or, with nullopt, removes) an entry and saves the map.
        virtual void set(Map map, const QString& googleAccount, std::optional<QString> value) = 0;
    };

    // The maps as the registry keeps them in the user defaults:
    // "zoomAccountsByGoogleAccount", "zoomAvatarURLsByGoogleAccount" and
    // "microsoftAccountsByGoogleAccount", each a JSON object of texts in a
    // data value, read and written whole.
    class DefaultsMaps : public Maps {
    public:
        explicit DefaultsMaps(std::shared_ptr<UserDefaults> defaults);
        std::optional<QString> value(Map map, const QString& googleAccount) const override;
        void set(Map map, const QString& googleAccount, std::optional<QString> value) override;
        static const char* storeKey(Map map);

    private:
        static GoogleAccountRegistry::Map registryMap(Map map);
        QMap<QString, QString> load(Map map) const;
        std::shared_ptr<UserDefaults> m_defaults;
    };

    struct Services {
        std::shared_ptr<Maps> maps;
        std::shared_ptr<const ZoomOAuth> zoom;
        std::shared_ptr<const MicrosoftOAuth> microsoft;
        std::shared_ptr<const MeetingProviderSessionStore> sessions;
        std::shared_ptr<ImageCache> images;
        std::shared_ptr<HttpTransport> transport;
    };

    explicit MeetingAccountLinks(Services services);

    // The stored label, else the session's e-mail, else its user id.
    QCoro::Task<std::optional<QString>> zoomAccount(QString googleAccount) const;
    QCoro::Task<std::optional<QString>> microsoftAccount(QString googleAccount) const;
    QCoro::Task<std::optional<QImage>> zoomAvatarImage(QString googleAccount) const;
    // Whether a provider session is stored for the Google account (one that
    // cannot be read or decoded counts as none).
    QCoro::Task<bool> hasZoomSession(QString googleAccount) const;
    QCoro::Task<bool> hasMicrosoftSession(QString googleAccount) const;

    // `cancellation` ends a sign-in that waits for the broker (CancelledError).
    QCoro::Task<void> connectZoom(QString googleAccount, CancellationToken cancellation = {}) const;
    QCoro::Task<void> disconnectZoom(QString googleAccount) const;
    QCoro::Task<void> connectMicrosoft(QString googleAccount, CancellationToken cancellation = {}) const;
    QCoro::Task<void> disconnectMicrosoft(QString googleAccount) const;

private:
    std::shared_ptr<const Services> m_services;
};

}  // namespace orvu

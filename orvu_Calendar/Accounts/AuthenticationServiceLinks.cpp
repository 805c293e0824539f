/*
 * Answers for an account's picture and for its Zoom and Microsoft links, and runs the connects and
 * disconnects of those links. The coroutines first hold the service through shared_from_this(),
 * then settle the demo or offline case, and only then hand the work to the image cache or the
 * meeting links of the environment. Lookups turn a failure into no value or false, connects pass
 * it on to the caller, and disconnects log it. Listeners learn through meetingLinksChanged that a
 * provider's connect or disconnect has ended.
 */
#include <QtCore/QPointer>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Logging/Log.h"
#include "orvu_Calendar/Accounts/AuthenticationService.h"
#include "orvu_Calendar/Accounts/ImageCache.h"
#include "orvu_Calendar/Accounts/MeetingAccountLinks.h"
#include "orvu_Calendar/Demo/DemoAvatars.h"
#include "orvu_Calendar/Demo/DemoMode.h"

namespace orvu {

// Demo mode fetches nothing and holds no keyring item: its pictures are the
// bundled ones and its Zoom and Microsoft links live only in the in-memory
// registry (a recorded label stands for a stored session).

namespace {

// An account without an entry gives nothing, while one recorded with an empty label gives that
// empty string. With the map {"a": ""}, "a" yields an empty string and "b" yields nullopt, which
// agrees with the contains() test of the demo session checks.
std::optional<QString> demoLabel(const QMap<QString, QString>& map, const QString& account) {
    const auto found = map.constFind(account);
    if (found == map.constEnd()) return std::nullopt;
    return found.value();
}

}  // namespace

// The account is taken by value because the coroutine can suspend; a reference could dangle before
// the picture has loaded.
QCoro::Task<std::optional<QImage>> AuthenticationService::avatarImage(QString account) {
    const auto self = shared_from_this();
    if (m_environment.demoMode) {
        const std::optional<DemoMode::AccountProfile> profile = DemoMode::profile(account);
        if (!profile) co_return std::nullopt;
        const QImage image = DemoAvatars::image(profile->avatarAssetName);
        if (image.isNull()) co_return std::nullopt;
        co_return image;
    }
    // A copy of the pointer keeps the cache alive across the await below, even if setImageCache()
    // replaces it meanwhile.
    const auto images = m_environment.images;
    const QString text = m_registry.avatarURLs.value(account);
    if (!images || text.isEmpty()) co_return std::nullopt;
    // StrictMode rejects a malformed address instead of repairing it, so one with a raw space
    // gives no picture.
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid()) co_return std::nullopt;
    try {
        auto loading = images->image(url);
        // The await stays inside the try, so a load that fails later ends as no picture too, not
        // just a call that throws at once.
        co_return co_await std::move(loading);
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
}

QCoro::Task<std::optional<QImage>> AuthenticationService::zoomAvatarImage(QString account) {
    const auto self = shared_from_this();
    // Demo accounts have no Zoom picture, even where a Zoom label is recorded for them.
    if (m_environment.demoMode) co_return std::nullopt;
    const auto links = m_environment.meetingLinks;
    if (!links) co_return std::nullopt;
    try {
        auto loading = links->zoomAvatarImage(account);
        co_return co_await std::move(loading);
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
}

QCoro::Task<std::optional<QString>> AuthenticationService::zoomAccountEmail(QString account) {
    const auto self = shared_from_this();
    if (m_environment.demoMode) co_return demoLabel(m_registry.zoomAccounts, account);
    const auto links = m_environment.meetingLinks;
    if (!links) co_return std::nullopt;
    try {
        auto reading = links->zoomAccount(account);
        co_return co_await std::move(reading);
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
}

QCoro::Task<std::optional<QString>> AuthenticationService::microsoftAccountEmail(QString account) {
    const auto self = shared_from_this();
    if (m_environment.demoMode) co_return demoLabel(m_registry.microsoftAccounts, account);
    const auto links = m_environment.meetingLinks;
    if (!links) co_return std::nullopt;
    try {
        auto reading = links->microsoftAccount(account);
        co_return co_await std::move(reading);
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
}

QCoro::Task<bool> AuthenticationService::hasZoomSession(QString account) {
    const auto self = shared_from_this();
    // A recorded label counts as a session, even an empty one, since contains() looks at the key
    // alone.
    if (m_environment.demoMode) co_return m_registry.zoomAccounts.contains(account);
    const auto links = m_environment.meetingLinks;
    if (!links) co_return false;
    try {
        auto reading = links->hasZoomSession(account);
        co_return co_await std::move(reading);
    } catch (const std::exception&) {
        co_return false;
    }
}

QCoro::Task<bool> AuthenticationService::hasMicrosoftSession(QString account) {
    const auto self = shared_from_this();
    if (m_environment.demoMode) co_return m_registry.microsoftAccounts.contains(account);
    const auto links = m_environment.meetingLinks;
    if (!links) co_return false;
    try {
        auto reading = links->hasMicrosoftSession(account);
        co_return co_await std::move(reading);
    } catch (const std::exception&) {
        co_return false;
    }
}

QString AuthenticationService::zoomNotSetUpText() {
    return tr("Zoom is not set up in this installation.");
}

QString AuthenticationService::microsoftNotSetUpText() {
    return tr("Microsoft is not set up in this installation.");
}

QCoro::Task<void> AuthenticationService::connectZoom(QString account) {
    const auto self = shared_from_this();
    // Wider than the demoMode test of the lookups: the large debug store refuses a connect as
    // well. The signal goes out first because throwOffline() does not return.
    if (isOffline()) {
        Q_EMIT meetingLinksChanged(account);
        throwOffline();
    }
    const auto links = m_environment.meetingLinks;
    // Thrown inside a coroutine, so the caller receives it on awaiting the task.
    if (!links) throw AppError::authentication(zoomNotSetUpText());
    try {
        auto connecting = links->connectZoom(account);
        co_await std::move(connecting);
    } catch (...) {
        // Reached for a failure of any type, cancellation included. Directly connected slots run
        // before the error travels on, and the bare throw keeps its original type.
        Q_EMIT meetingLinksChanged(account);
        throw;
    }
    Q_EMIT meetingLinksChanged(account);
}

QCoro::Task<void> AuthenticationService::connectMicrosoft(QString account) {
    const auto self = shared_from_this();
    if (isOffline()) {
        Q_EMIT meetingLinksChanged(account);
        throwOffline();
    }
    const auto links = m_environment.meetingLinks;
    if (!links) throw AppError::authentication(microsoftNotSetUpText());
    try {
        auto connecting = links->connectMicrosoft(account);
        co_await std::move(connecting);
    } catch (...) {
        Q_EMIT meetingLinksChanged(account);
        throw;
    }
    Q_EMIT meetingLinksChanged(account);
}

QCoro::Task<void> AuthenticationService::disconnectZoom(QString account) {
    const auto self = shared_from_this();
    if (m_environment.demoMode) {
        // The label and the picture address go together, so no address outlives its link. Removing
        // an absent key does nothing, which makes a second disconnect harmless, and the change is
        // not written to the defaults.
        m_registry.zoomAccounts.remove(account);
        m_registry.zoomAvatarURLs.remove(account);
        Q_EMIT registryChanged();
    } else if (const auto links = m_environment.meetingLinks) {
        try {
            auto disconnecting = links->disconnectZoom(account);
            co_await std::move(disconnecting);
        } catch (const std::exception&) {
            // Neither the account nor the error's text goes into the log line.
            qCWarning(log::category("AuthenticationService")) << "Disconnecting Zoom failed";
        }
    }
    // Sent on each path, also after a logged failure or without any links, so that listeners read
    // the real state again.
    Q_EMIT meetingLinksChanged(account);
}

QCoro::Task<void> AuthenticationService::disconnectMicrosoft(QString account) {
    const auto self = shared_from_this();
    if (m_environment.demoMode) {
        // The label is the one Microsoft entry to drop here; unlike Zoom there is no picture
        // address beside it.
        m_registry.microsoftAccounts.remove(account);
        Q_EMIT registryChanged();
    } else if (const auto links = m_environment.meetingLinks) {
        try {
            auto disconnecting = links->disconnectMicrosoft(account);
            co_await std::move(disconnecting);
        } catch (const std::exception&) {
            qCWarning(log::category("AuthenticationService")) << "Disconnecting Microsoft failed";
        }
    }
    Q_EMIT meetingLinksChanged(account);
}

}  // namespace orvu

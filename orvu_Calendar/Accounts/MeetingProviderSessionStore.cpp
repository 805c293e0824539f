#include "orvu_Calendar/Accounts/MeetingProviderSessionStore.h"

#include "OrvuGoogleAPI/KeychainManager.h"

namespace orvu {

namespace {

QCoro::Task<std::optional<QByteArray>> loadItem(std::shared_ptr<const KeychainManager> keychain,
                                                QString key) {
    auto loading = keychain->loadToken(key);
    const std::optional<QString> text = co_await std::move(loading);
    if (!text) co_return std::nullopt;
    co_return text->toUtf8();
}

QCoro::Task<bool> deleteItem(std::shared_ptr<const KeychainManager> keychain, QString key) {
    try {
        auto deleting = keychain->deleteToken(key);
        co_await std::move(deleting);
        co_return true;
    } catch (const std::exception&) {
        co_return false;
    }
}

}  // namespace

MeetingProviderSessionStore::MeetingProviderSessionStore(std::shared_ptr<const KeychainManager> keychain)
    : m_keychain(std::move(keychain)) {}

QCoro::Task<std::optional<ZoomSession>> MeetingProviderSessionStore::loadZoomSession(QString account) const {
    auto loading = loadItem(m_keychain, meetingsession::zoomSessionKey(account));
    const std::optional<QByteArray> text = co_await std::move(loading);
    if (!text) co_return std::nullopt;
    co_return meetingsession::decodeZoomSession(*text);
}

QCoro::Task<std::optional<MicrosoftSession>> MeetingProviderSessionStore::loadMicrosoftSession(
    QString account) const {
    auto loading = loadItem(m_keychain, meetingsession::microsoftSessionKey(account));
    const std::optional<QByteArray> text = co_await std::move(loading);
    if (!text) co_return std::nullopt;
    co_return meetingsession::decodeMicrosoftSession(*text);
}

QCoro::Task<void> MeetingProviderSessionStore::saveZoomSession(ZoomSession session, QString account) const {
    const std::shared_ptr<const KeychainManager> keychain = m_keychain;
    auto saving = keychain->saveToken(QString::fromUtf8(meetingsession::encode(session)),
                                      meetingsession::zoomSessionKey(account));
    co_await std::move(saving);
}

QCoro::Task<void> MeetingProviderSessionStore::saveMicrosoftSession(MicrosoftSession session,
                                                                    QString account) const {
    const std::shared_ptr<const KeychainManager> keychain = m_keychain;
    auto saving = keychain->saveToken(QString::fromUtf8(meetingsession::encode(session)),
                                      meetingsession::microsoftSessionKey(account));
    co_await std::move(saving);
}

QCoro::Task<bool> MeetingProviderSessionStore::deleteZoomSession(QString account) const {
    auto deleting = deleteItem(m_keychain, meetingsession::zoomSessionKey(account));
    co_return co_await std::move(deleting);
}

QCoro::Task<bool> MeetingProviderSessionStore::deleteMicrosoftSession(QString account) const {
    auto deleting = deleteItem(m_keychain, meetingsession::microsoftSessionKey(account));
    co_return co_await std::move(deleting);
}

}  // namespace orvu

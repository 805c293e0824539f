#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QString>
#include <memory>
#include <optional>

#include "orvu_Calendar/Accounts/MeetingProviderSession.h"

namespace orvu {

class KeychainManager;

// Reads and writes the Zoom and Microsoft sessions of Google accounts in the
// keyring through KeychainManager, one item per (provider, account). Holds no
// state of its own; the manager must outlive the calls in flight.
//
// Loads never fail: a missing or unreadable item is no session. Saves throw
// the manager's AppError::authentication (or json::EncodeError), so that a
// connect whose session cannot be kept fails instead of reporting success.
// Deletes are best effort and report whether they worked.
class MeetingProviderSessionStore {
public:
    explicit MeetingProviderSessionStore(std::shared_ptr<const KeychainManager> keychain);

    QCoro::Task<std::optional<ZoomSession>> loadZoomSession(QString account) const;
    QCoro::Task<std::optional<MicrosoftSession>> loadMicrosoftSession(QString account) const;
    QCoro::Task<void> saveZoomSession(ZoomSession session, QString account) const;
    QCoro::Task<void> saveMicrosoftSession(MicrosoftSession session, QString account) const;
    QCoro::Task<bool> deleteZoomSession(QString account) const;
    QCoro::Task<bool> deleteMicrosoftSession(QString account) const;

private:
    std::shared_ptr<const KeychainManager> m_keychain;
};

}  // namespace orvu

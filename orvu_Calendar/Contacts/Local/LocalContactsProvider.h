#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <memory>
#include <mutex>
#include <optional>

#include "orvu_Calendar/Contacts/Local/LocalContact.h"

namespace orvu {

class UserDefaults;

// The user's local address book, behind one interface: its access status
// and the request for access, and what a snapshot of it answers (name
// search, enumeration, the user's own card and its relations, groups and
// their members, photo bytes).
//
// The object lives on the main thread (status, requestAccess, signals).
// snapshot() and every query below may be called from any thread: they read
// the current snapshot, which a backend's worker replaces whole.
class LocalContactsProvider : public QObject {
    Q_OBJECT
public:
    // Settings the providers read ("localContactsEnabled" is the queries'
    // switch, see AddressBookQueries).
    static inline const QString kOwnCardKey = QStringLiteral("localContactsOwnCardUID");  // the user's pick
    static inline const QString kAccessKey = QStringLiteral("localContactsAccess");  // "granted" / "denied"

    explicit LocalContactsProvider(QObject* parent = nullptr);
    ~LocalContactsProvider() override;

    virtual LocalContactsStatus status() const = 0;
    // Asks the user where the status is not determined, records the answer
    // and returns the new status; never throws. Otherwise returns the status.
    virtual QCoro::Task<LocalContactsStatus> requestAccess() = 0;

    // What the source held when last read; null while not authorised or
    // before the first read finished.
    virtual std::shared_ptr<const LocalContactsSnapshot> snapshot() const = 0;

    // The addresses of the signed-in accounts (the caller sets them again
    // when accounts change), for finding the user's own card when none was
    // picked; and the settings holding the pick. Any thread.
    void setAccountAddresses(QStringList accountAddresses);
    void setSettings(std::shared_ptr<UserDefaults> settings);

    // Queries over the current snapshot (none without one).
    QList<LocalContact> searchName(const QString& query) const;
    // Every card in the source's order; none when there is no snapshot
    // (the enumeration failed), as opposed to an empty address book.
    std::optional<QList<LocalContact>> allContacts() const;
    // The user's own card: the card whose UID the settings name, else the
    // one card carrying a signed-in account's address (ignoring case); none
    // when no card or several cards qualify.
    std::optional<LocalContact> ownCard() const;
    QList<LocalContactGroup> groups() const;
    QList<LocalContact> groupMembers(const LocalContactGroup& group) const;
    std::optional<QByteArray> photoData(const QString& uid) const;

Q_SIGNALS:
    void statusChanged();
    void contactsChanged();

protected:
    // For backends: the settings given (may be null).
    std::shared_ptr<UserDefaults> settings() const;

private:
    mutable std::mutex m_mutex;
    QStringList m_accountAddresses;
    std::shared_ptr<UserDefaults> m_settings;
};

}  // namespace orvu

/*
 * Holds the answered invitation ids as a set in memory, filled from the defaults on construction
 * and written back whole after each marking call. Both marking methods go through insert, which
 * reports growth, then store, then the signal. Instances usually come from shared or over, so that
 * holders of the same defaults share one set and hear the same signal.
 */
#include "OrvuCore/Preferences/RespondedInvitationsStore.h"

#include <QtCore/QStringList>
#include <algorithm>
#include <map>

#include "OrvuFoundation/Defaults/UserDefaults.h"

namespace orvu {

RespondedInvitationsStore::RespondedInvitationsStore(std::shared_ptr<UserDefaults> defaults, QObject* parent)
    : QObject(parent), m_defaults(std::move(defaults)) {
    // Without defaults the set starts empty and lives in memory only, as store returns early too.
    if (!m_defaults) return;
    if (const std::optional<QStringList> stored = m_defaults->stringArray(QString::fromLatin1(kStorageKey)))
        m_ids = QSet<QString>(stored->begin(), stored->end());
}

std::shared_ptr<RespondedInvitationsStore> RespondedInvitationsStore::shared() {
    // Over the standard defaults as they are now: a store made over an earlier
    // standard (one a test has since replaced) is not reused.
    static std::shared_ptr<RespondedInvitationsStore> store;
    const std::shared_ptr<UserDefaults> standard = UserDefaults::standard();
    if (!store || store->m_defaults != standard)
        store = std::make_shared<RespondedInvitationsStore>(standard);
    return store;
}

std::shared_ptr<RespondedInvitationsStore> RespondedInvitationsStore::over(
    const std::shared_ptr<UserDefaults>& defaults) {
    if (!defaults || defaults == UserDefaults::standard()) return shared();
    // The weak pointers let a store die with its last holder. A live store owns its defaults, so
    // their address cannot pass to another object while the slot is still valid; an expired slot
    // is simply refilled.
    static std::map<const UserDefaults*, std::weak_ptr<RespondedInvitationsStore>> stores;
    std::weak_ptr<RespondedInvitationsStore>& slot = stores[defaults.get()];
    if (auto store = slot.lock()) return store;
    auto store = std::make_shared<RespondedInvitationsStore>(defaults);
    slot = store;
    return store;
}

bool RespondedInvitationsStore::insert(const QString& id, const std::optional<QString>& alternateID) {
    const qsizetype before = m_ids.size();
    if (!id.isEmpty()) m_ids.insert(id);
    if (alternateID && !alternateID->isEmpty()) m_ids.insert(*alternateID);
    return m_ids.size() != before;
}

void RespondedInvitationsStore::store() {
    if (!m_defaults) return;
    // QSet has no fixed order, so sorting makes equal sets write equal arrays.
    QStringList list(m_ids.begin(), m_ids.end());
    std::sort(list.begin(), list.end());
    m_defaults->set(QString::fromLatin1(kStorageKey), list);
}

void RespondedInvitationsStore::markResponded(const QString& id, const std::optional<QString>& alternateID) {
    const bool changed = insert(id, alternateID);
    // Written before the signal, so a listener that reads the defaults already finds the new ids.
    store();
    if (changed) Q_EMIT idsChanged();
}

void RespondedInvitationsStore::markAllResponded(
    const std::vector<std::pair<QString, std::optional<QString>>>& pairs) {
    bool changed = false;
    // insert must stand left of the ||; the other way round, the first change would short-circuit
    // the remaining insertions.
    for (const auto& [id, alternate] : pairs) changed = insert(id, alternate) || changed;
    store();
    if (changed) Q_EMIT idsChanged();
}

}  // namespace orvu

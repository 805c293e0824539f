#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QByteArray>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuCore/Preferences/SyncedSettingEntry.h"
#include "OrvuCore/Preferences/SyncedSettingsCarrier.h"
#include "OrvuFoundation/Security/Keychain.h"

namespace orvu {

// The one keychain item that carries the synced settings between the user's
// machines, and the pure rules over its payload: a JSON object of synced key
// -> {"updatedAt": number, "value": string}, sorted keys, at most 16384 bytes.
// The item is an ordinary item of the user's keyring (service, "settings").
// read()/write() must be awaited on the thread that owns the keychain.
class SyncedSettingsStore : public SyncedSettingsCarrier {
public:
    static constexpr qsizetype maxBytes = 16384;
    static constexpr const char* kAccount = "settings";

    SyncedSettingsStore(std::shared_ptr<Keychain> keychain, QString service);

    const QString& service() const { return m_service; }
    QString account() const { return QString::fromLatin1(kAccount); }

    // The stored map; empty when there is no item or its payload is
    // unreadable or too long; nullopt when the keychain could not be read.
    QCoro::Task<std::optional<SyncedEntryMap>> read() const override;
    // True when the item now holds `map`. Refuses (false) a map whose
    // payload would exceed maxBytes, leaving the item as it was.
    QCoro::Task<bool> write(SyncedEntryMap map) const override;

    // Key by key, the later change wins; on equal times the greater value
    // (compared by code points of the NFC forms, then of the texts themselves)
    // wins, so the result does not depend on which side is local.
    static SyncedEntryMap merge(const SyncedEntryMap& local, const SyncedEntryMap& remote);

    // The keychain payload: nullopt when encoding fails or the payload would
    // exceed maxBytes; longer or unreadable data decodes as an empty map.
    static std::optional<QByteArray> encode(const SyncedEntryMap& map);
    static SyncedEntryMap decode(const std::optional<QByteArray>& data);
    // The same format for this machine's mirror in user defaults, without the
    // keychain's size cap: a merged map too large for the keychain is still
    // mirrored whole, with its times, so later passes compare against it.
    static std::optional<QByteArray> encodeMirror(const SyncedEntryMap& map);
    static SyncedEntryMap decodeMirror(const std::optional<QByteArray>& data);

    // A domain's entries: a current text equal to the mirror's keeps the
    // mirror's entry; a changed or new one is stamped `now`; an owned mirror
    // key without current text becomes a tombstone ("", now) unless it
    // already is one. Empty current texts count as absent.
    static SyncedEntryMap localEntries(const SyncedValueMap& current, const SyncedEntryMap& mirror,
                                       double now, const std::function<bool(const QString&)>& owns);

private:
    std::shared_ptr<Keychain> m_keychain;
    QString m_service;
};

}  // namespace orvu

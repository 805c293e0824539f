#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <exception>
#include <map>
#include <optional>

#include "OrvuCore/Focus/Cloud/FocusSyncEngineState.h"
#include "OrvuCore/Focus/Cloud/PresenceLease.h"
#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// A state file that could not be written. The file at the path still holds
// what it held before. `reason` names the failed step, never a record or a
// device; it may name a folder, so it is logged as a private value and
// never shown.
class FocusSyncStateError : public std::exception {
public:
    explicit FocusSyncStateError(QString reason);
    const QString& reason() const { return m_reason; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    QString m_reason;
    QByteArray m_what;
};

// What the focus sync remembers between launches, kept as one JSON file:
// the engine's own state, the archived system fields of every record the
// backend has confirmed (so a later save carries its change tag), when the
// user last cleared the focus history, and the last known presence lease of
// each of the user's other devices. It holds no session content, title or
// key. Plain data: copy it to hand it to another thread.
//
// The file is
//   {["engineState": {…},] "systemFields": {name: Base64, …},
//    ["clearedAt": seconds since 2001,] "presence": {deviceID: lease, …}}
// compact, the optional members only when present; "systemFields" and
// "presence" are required on reading.
struct FocusSyncState {
    // Larger files read as missing.
    static constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;

    std::optional<FocusSyncEngineState> engineState;
    // Record name to that record's archived system fields.
    std::map<QString, QByteArray> systemFields;
    // Fetched sessions modified at or before this are not taken in.
    std::optional<Date> clearedAt;
    // Device id to the last known lease of that device.
    std::map<QString, PresenceLease> presence;

    // Throws json::EncodeError for a date that is not finite.
    QByteArray encoded() const;
    // Throws json::DecodeError for text that is not this form. Error paths
    // name members, never a record name or device id.
    static FocusSyncState decode(const QByteArray& bytes);

    // The state in the file, or the empty state when there is none to read:
    // no file, not a regular file owned by this user (a link, a FIFO, a
    // folder), unreadable, larger than kMaxFileBytes or not this form. A file
    // that does not decode is logged (without its content) and costs a full
    // re-sync, never a failure. Runs on the caller's thread.
    static FocusSyncState load(const QString& path);
    // Writes the file whole and atomically with mode 0600, first making its
    // folder (and missing parents) 0700 and refusing a link in the folder's
    // place; a link at the file's own path is replaced, never followed.
    // Throws FocusSyncStateError; the previous file then stays as it was.
    void save(const QString& path) const;

    bool operator==(const FocusSyncState&) const = default;
};

}  // namespace orvu

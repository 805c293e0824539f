#pragma once

#include <QtCore/QString>

#include "OrvuFoundation/Json/Json.h"

namespace orvu {

// One change the focus sync engine still has to send: the creation of the
// focus zone, or the save or deletion of one record of it, named by record
// name. Plain data; the engine keeps them in order, each at most once.
struct FocusPendingChange {
    enum class Kind { saveZone, saveRecord, deleteRecord };

    Kind kind = Kind::saveZone;
    // Empty for saveZone.
    QString recordName;

    static FocusPendingChange saveZone() { return {Kind::saveZone, {}}; }
    static FocusPendingChange saveRecord(QString recordName) {
        return {Kind::saveRecord, std::move(recordName)};
    }
    static FocusPendingChange deleteRecord(QString recordName) {
        return {Kind::deleteRecord, std::move(recordName)};
    }

    // {"kind": "saveZone" | "saveRecord" | "deleteRecord"[, "recordName": …]};
    // the name only for the record changes.
    json::Value toJson() const;
    // Throws json::DecodeError on an unknown kind, or a record change without
    // a non-empty name.
    static FocusPendingChange fromJson(const json::Value& object, const QString& path = {});

    bool operator==(const FocusPendingChange&) const = default;
};

}  // namespace orvu

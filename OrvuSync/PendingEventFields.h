#pragma once

#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

#include "OrvuPersistence/Value.h"

namespace orvu {

class Event;
struct EventSnapshot;

// The fields of an event that the user changed in an edit still on its way
// to Google, with the values the user gave them, kept in the "update" row's
// `changedFieldsJSON` (PendingSyncMutation). Fields are named as the Event
// schema names them.
//
// What it is for: a merge of Google's copy into the event keeps these fields
// and takes Google's values for the others, and the send patches only the
// Google fields these stand for, so another device's change of another field
// survives on both sides. Where both changed one field, the write that
// reaches Google last wins: the unsent value replaces Google's when it is
// sent, and a later change on Google comes back with the next fetch.
//
// An "update" row without them (written before the store knew the column,
// or by a write that does not say what it changed) sends the whole event,
// and a merge treats its event as before.
//
// Plain value; no state beyond its map.
struct PendingEventFields {
    QMap<QString, Value> values;

    bool isEmpty() const { return values.isEmpty(); }
    QStringList names() const { return values.keys(); }

    // The fields whose stored values differ between `before` and `after`,
    // with the values of `after`; bookkeeping of the sync (ids, calendar,
    // sync state, modification stamp, etag, Google's own series fields and
    // the cached description summary) never counts. `ignoring` names
    // further fields to leave out of the comparison.
    static PendingEventFields between(const Event& before, const Event& after,
                                      const QSet<QString>& ignoring = {});
    // The same against a snapshot of the event's earlier state; the fields a
    // snapshot does not capture are left out, and a change of the start or
    // end zone counts as a change of `timeZone`.
    static PendingEventFields since(const EventSnapshot& before, const Event& after);

    // `later` on top of these: its fields are added, its values win.
    void add(const PendingEventFields& later);

    // Writes the kept values into the event, each only where it differs.
    void applyTo(Event& event) const;

    // A JSON object of field names to values: text, flags and numbers as
    // such, instants as seconds since 2001, absent values as null; nullopt
    // when a text has no exact UTF-8 form (the row is then recorded as a
    // whole-event update).
    std::optional<QString> jsonText() const;
    // The fields `text` holds; nullopt for absent text and for text that is
    // not such an object, or names a field the Event schema lacks, or gives
    // a value of the wrong kind: the row then counts as a whole-event update.
    static std::optional<PendingEventFields> fromJsonText(const std::optional<QString>& text);

    bool operator==(const PendingEventFields&) const = default;
};

}  // namespace orvu

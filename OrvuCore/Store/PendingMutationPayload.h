#pragma once

#include <QtCore/QMap>
#include <QtCore/QString>
#include <optional>

namespace orvu {

// The parameters of one pending change, kept as JSON text in
// PendingSyncMutation::payloadJSON. Keys are written in member order and an
// absent member is left out. Every writer sets version 1.
struct PendingMutationPayload {
    qint64 version = 1;
    std::optional<QString> sendUpdates;          // Google's send-updates mode
    std::optional<QString> responseStatus;       // the reply to send
    std::optional<QString> responseEmail;        // the replying attendee
    std::optional<QString> remoteEventID;        // Google's event id
    std::optional<QString> targetCalendarRowID;  // Calendar::id of a move's destination
    std::optional<QMap<QString, QString>> privateProperties;
    std::optional<QString> organizerCalendarID;
    // A "create" row that journals a series split: the Google id of the
    // series master that the split ends, and the first start of the new
    // series (ISO 8601, UTC). A replay reads the master first and finishes
    // the split or undoes it locally.
    std::optional<QString> splitMasterEventID;
    std::optional<QString> splitStart;
    // An "update" row that journals the end of a series at one occurrence:
    // the Google id of the series master, and the first start that goes
    // (ISO 8601, UTC). A replay reads the master and its instances, cancels
    // the customised occurrences from that start on and ends the rule just
    // before it.
    std::optional<QString> trimSeriesEventID;
    std::optional<QString> trimFrom;

    // Compact UTF-8 JSON text. Throws json::EncodeError when a text member
    // (private properties included) is not valid UTF-16, such as a lone
    // surrogate, which has no exact UTF-8 form: nothing is ever stored in
    // place of what the caller gave.
    QString encodedJsonText() const;
    // Compact UTF-8 JSON text; "{}" should encoding ever fail.
    QString jsonText() const;
    // Text that is not a payload (not JSON, no integer "version", a member of
    // the wrong type) reads as the default payload: version 1, nothing else.
    static PendingMutationPayload fromJsonText(const QString& text);

    bool operator==(const PendingMutationPayload&) const = default;
};

}  // namespace orvu

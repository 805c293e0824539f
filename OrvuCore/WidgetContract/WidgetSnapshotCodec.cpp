/*
 * Turns each top-level record into file bytes and back through two shared templates, with one thin
 * encode and decode pair per snapshot file. Encoding streams the record into a fresh
 * WidgetJsonWriter; decoding parses the bytes into a document first and then lets the record read
 * itself from it. A record type takes part by offering writeJson() and a static fromJson().
 */
#include "OrvuCore/WidgetContract/WidgetSnapshotCodec.h"

#include "OrvuCore/WidgetContract/WidgetJsonWriter.h"

namespace orvu {

namespace {

// Bad JSON and a non-object document end here without an exception. Deeper faults arrive as
// DecodeError, whose path and reason are dropped, so callers learn only that decoding failed.
template <typename Record>
std::optional<Record> decodeRecord(const QByteArray& bytes) {
    const std::optional<json::Value> document = json::tryParse(bytes);
    if (!document || !document->is_object()) return std::nullopt;
    try {
        return Record::fromJson(*document, QString());
    } catch (const json::DecodeError&) {
        return std::nullopt;
    }
}

// An EncodeError passes through to the caller; writeSnapshotFile() catches it and keeps the old
// file.
template <typename Record>
QByteArray encodeRecord(const Record& record) {
    WidgetJsonWriter writer;
    record.writeJson(writer);
    return writer.bytes();
}

}  // namespace

QByteArray WidgetSnapshotCodec<WidgetPayload>::encode(const WidgetPayload& record) {
    return encodeRecord(record);
}
std::optional<WidgetPayload> WidgetSnapshotCodec<WidgetPayload>::decode(const QByteArray& bytes) {
    return decodeRecord<WidgetPayload>(bytes);
}

QByteArray WidgetSnapshotCodec<WidgetCalendarPayload>::encode(const WidgetCalendarPayload& record) {
    return encodeRecord(record);
}
std::optional<WidgetCalendarPayload> WidgetSnapshotCodec<WidgetCalendarPayload>::decode(
    const QByteArray& bytes) {
    return decodeRecord<WidgetCalendarPayload>(bytes);
}

QByteArray WidgetSnapshotCodec<WidgetTasksPayload>::encode(const WidgetTasksPayload& record) {
    return encodeRecord(record);
}
std::optional<WidgetTasksPayload> WidgetSnapshotCodec<WidgetTasksPayload>::decode(const QByteArray& bytes) {
    return decodeRecord<WidgetTasksPayload>(bytes);
}

QByteArray WidgetSnapshotCodec<WidgetAppearancePayload>::encode(const WidgetAppearancePayload& record) {
    return encodeRecord(record);
}
std::optional<WidgetAppearancePayload> WidgetSnapshotCodec<WidgetAppearancePayload>::decode(
    const QByteArray& bytes) {
    return decodeRecord<WidgetAppearancePayload>(bytes);
}

QByteArray WidgetSnapshotCodec<WidgetFocusPayload>::encode(const WidgetFocusPayload& record) {
    return encodeRecord(record);
}
std::optional<WidgetFocusPayload> WidgetSnapshotCodec<WidgetFocusPayload>::decode(const QByteArray& bytes) {
    return decodeRecord<WidgetFocusPayload>(bytes);
}

}  // namespace orvu

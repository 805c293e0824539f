/*
 * Writes a batch of events as JSON text into one growing byte array. analyticsBatchJson() lays
 * down the brackets, fixed keys and commas, while appendValue() and appendString() add to the same
 * array; names, ids, property keys and text values all pass through appendString() for escaping.
 */
#include "orvu_Calendar/Diagnostics/AnalyticsClient.h"

namespace orvu {
namespace {

// Appends `text` as a JSON string: UTF-8, with quotes, backslashes and
// control characters escaped.
void appendString(QByteArray& out, const QString& text) {
    out.append('"');
    const QByteArray utf8 = text.toUtf8();
    for (const char c : utf8) {
        // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would pass the
        // control-character test below; as unsigned it is 195 and is copied unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out.append('\\').append(c);
        } else if (byte < 0x20) {
            static constexpr char kHex[] = "0123456789abcdef";
            out.append("\\u00").append(kHex[byte >> 4]).append(kHex[byte & 0xf]);
        } else {
            out.append(c);
        }
    }
    out.append('"');
}

// Text, integers and Booleans as themselves; any other value as its text.
void appendValue(QByteArray& out, const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Bool:
            out.append(value.toBool() ? "true" : "false");
            return;
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            out.append(QByteArray::number(value.toLongLong()));
            return;
        default:
            appendString(out, value.toString());
    }
}

}  // namespace

QByteArray analyticsBatchJson(const QList<AnalyticsEvent>& events) {
    QByteArray out;
    // The reserve is only an estimate; longer batches still grow the array, and an empty list
    // gives "[]".
    out.reserve(256 * events.size() + 2);
    out.append('[');
    for (qsizetype i = 0; i < events.size(); ++i) {
        const AnalyticsEvent& event = events[i];
        if (i > 0) out.append(',');
        out.append("{\"event\":");
        appendString(out, event.name);
        out.append(",\"distinct_id\":");
        appendString(out, event.distinctId);
        out.append(",\"properties\":{");
        bool first = true;
        // The map iterates in key order, so equal properties produce equal text.
        for (auto it = event.properties.begin(); it != event.properties.end(); ++it) {
            if (!first) out.append(',');
            first = false;
            appendString(out, it.key());
            out.append(':');
            appendValue(out, it.value());
        }
        out.append("}}");
    }
    out.append(']');
    return out;
}

}  // namespace orvu

/*
 * Builds JSON by appending to one string, with a single pending-comma flag in place of a nesting
 * stack. Finishing a value sets the flag, and the next key or object start turns it into a comma,
 * so none lands before a closing bracket. Callers must pair each begin with its end and follow
 * each key() with one value.
 */
#include "OrvuCore/WidgetContract/WidgetJsonWriter.h"

#include <string_view>

#include "OrvuFoundation/Json/JsonPieces.h"

namespace orvu {

WidgetJsonWriter::WidgetJsonWriter() : m_encoder(QStringEncoder::Utf8, QStringConverter::Flag::Stateless) {
    m_out.reserve(4096);
}

// For a list of two objects, the first beginObject() adds no comma, endObject() sets the flag and
// the second beginObject() writes the comma: [{},{}].
void WidgetJsonWriter::separate() {
    if (m_needsComma) m_out.push_back(',');
    m_needsComma = false;
}

void WidgetJsonWriter::key(const char* name) {
    separate();
    json::appendEncodedString(m_out, name);
    m_out.push_back(':');
}

void WidgetJsonWriter::beginObject() {
    separate();
    m_out.push_back('{');
}

void WidgetJsonWriter::endObject() {
    m_out.push_back('}');
    m_needsComma = true;
}

void WidgetJsonWriter::beginArray(const char* name) {
    key(name);
    m_out.push_back('[');
}

void WidgetJsonWriter::endArray() {
    m_out.push_back(']');
    m_needsComma = true;
}

void WidgetJsonWriter::appendText(const QString& text) {
    // UTF-8 into a reused buffer: no allocation per text once it has grown.
    m_scratch.resize(static_cast<size_t>(m_encoder.requiredSpace(text.size())));
    // requiredSpace() is an upper bound, so `end`, not the buffer's size, marks where the text
    // stops.
    char* const end = m_encoder.appendToBuffer(m_scratch.data(), text);
    if (m_encoder.hasError()) {
        // A lone surrogate: written as json::fromString() writes it.
        m_encoder.resetState();
        const std::string utf8 = text.toStdString();
        json::appendEncodedString(m_out, utf8);
        return;
    }
    json::appendEncodedString(
        m_out, std::string_view(m_scratch.data(), static_cast<size_t>(end - m_scratch.data())));
}

void WidgetJsonWriter::string(const char* name, const QString& text) {
    key(name);
    appendText(text);
    m_needsComma = true;
}

void WidgetJsonWriter::put(const char* name, const std::optional<QString>& text) {
    if (text) string(name, *text);
}

void WidgetJsonWriter::date(const char* name, Date date) {
    value(name, json::Value(date.secondsSinceReferenceDate()));
}

void WidgetJsonWriter::put(const char* name, const std::optional<Date>& date) {
    // The parameter hides the method of the same name, hence this->.
    if (date) this->date(name, *date);
}

void WidgetJsonWriter::boolean(const char* name, bool flag) {
    key(name);
    m_out += flag ? "true" : "false";
    m_needsComma = true;
}

void WidgetJsonWriter::integer(const char* name, qint64 number) {
    value(name, json::Value(static_cast<std::int64_t>(number)));
}

void WidgetJsonWriter::value(const char* name, const json::Value& document) {
    // The key is written before the value is encoded, so after an EncodeError the writer holds
    // half a member and must be dropped.
    key(name);
    json::appendEncoded(m_out, document);
    m_needsComma = true;
}

QByteArray WidgetJsonWriter::bytes() const {
    return QByteArray(m_out.data(), static_cast<qsizetype>(m_out.size()));
}

}  // namespace orvu

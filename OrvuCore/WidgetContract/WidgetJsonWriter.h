#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringEncoder>
#include <optional>
#include <string>
#include <vector>

#include "OrvuFoundation/Json/Json.h"
#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// Puts the compact text of one snapshot file together member by member,
// exactly as json::encode() writes the same document ("/" as "\/", whole
// dates without ".0"), without building the document first. Members come in
// the order they are written; an absent optional writes nothing. A date
// with no JSON form (not finite) throws json::EncodeError. One writer per
// file, on one thread.
class WidgetJsonWriter {
public:
    WidgetJsonWriter();

    // An object: a member's value after key(), or an array element.
    void beginObject();
    void endObject();
    // Begins the array member `key`.
    void beginArray(const char* key);
    void endArray();
    // The name of the member whose value comes next.
    void key(const char* name);

    void string(const char* key, const QString& text);
    void date(const char* key, Date date);
    void put(const char* key, const std::optional<QString>& text);
    void put(const char* key, const std::optional<Date>& date);
    void boolean(const char* key, bool value);
    void integer(const char* key, qint64 value);
    void value(const char* key, const json::Value& value);
    // The array member `key` of each record's writeJson().
    template <typename Record>
    void list(const char* key, const std::vector<Record>& records) {
        beginArray(key);
        for (const Record& record : records) record.writeJson(*this);
        endArray();
    }

    QByteArray bytes() const;

private:
    void separate();
    void appendText(const QString& text);

    std::string m_out;
    std::string m_scratch;
    QStringEncoder m_encoder;
    bool m_needsComma = false;
};

}  // namespace orvu

#pragma once

#include "OrvuFoundation/Time/Date.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <concepts>
#include <optional>
#include <variant>

namespace orvu {

// One stored value of a record field: absent (null), a flag, a 64-bit integer,
// a double, text, bytes or an instant. Values are plain copies; a record keeps
// one per stored field. Conversions to the wrong kind return the type's zero
// value (false, 0, empty text, Date()) rather than throwing, so a reader of a
// non-optional field never fails on a row written without that column.
class Value {
public:
    enum class Kind { Null, Bool, Integer, Double, Text, Data, Date };

    Value() = default;
    Value(std::nullopt_t) {}
    template <std::integral T>
    Value(T v) {
        if constexpr (std::same_as<T, bool>)
            m_data = v;
        else
            m_data = static_cast<qint64>(v);
    }
    Value(double v) : m_data(v) {}
    Value(const QString& v) : m_data(v) {}
    Value(QString&& v) : m_data(std::move(v)) {}
    Value(const char* utf8) : m_data(QString::fromUtf8(utf8)) {}
    Value(const QByteArray& v) : m_data(v) {}
    Value(Date v) : m_data(v) {}
    template <typename T>
    Value(const std::optional<T>& v) {
        if (v) *this = Value(*v);
    }

    Kind kind() const { return static_cast<Kind>(m_data.index()); }
    bool isNull() const { return m_data.index() == 0; }

    bool toBool() const;
    qint64 toInteger() const;
    double toDouble() const;  // integers, flags and instants convert numerically
    QString toText() const;
    QByteArray toData() const;
    Date toDate() const;  // a Double is read as seconds since 2001

    // Same kind and same value; an absent value equals only an absent value.
    bool operator==(const Value& other) const { return m_data == other.m_data; }

    // Debug form, for test messages: "null", "true", "42", "\"text\"", ...
    QString debugText() const;

private:
    std::variant<std::monostate, bool, qint64, double, QString, QByteArray, Date> m_data;
};

}  // namespace orvu

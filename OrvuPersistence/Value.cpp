#include "OrvuPersistence/Value.h"

namespace orvu {

bool Value::toBool() const {
    switch (kind()) {
    case Kind::Bool: return std::get<bool>(m_data);
    case Kind::Integer: return std::get<qint64>(m_data) != 0;
    default: return false;
    }
}

qint64 Value::toInteger() const {
    switch (kind()) {
    case Kind::Bool: return std::get<bool>(m_data) ? 1 : 0;
    case Kind::Integer: return std::get<qint64>(m_data);
    case Kind::Double: return static_cast<qint64>(std::get<double>(m_data));
    default: return 0;
    }
}

double Value::toDouble() const {
    switch (kind()) {
    case Kind::Bool: return std::get<bool>(m_data) ? 1.0 : 0.0;
    case Kind::Integer: return static_cast<double>(std::get<qint64>(m_data));
    case Kind::Double: return std::get<double>(m_data);
    case Kind::Date: return std::get<Date>(m_data).secondsSinceReferenceDate();
    default: return 0.0;
    }
}

QString Value::toText() const {
    if (const auto* text = std::get_if<QString>(&m_data)) return *text;
    return QString();
}

QByteArray Value::toData() const {
    if (const auto* data = std::get_if<QByteArray>(&m_data)) return *data;
    return QByteArray();
}

Date Value::toDate() const {
    switch (kind()) {
    case Kind::Date: return std::get<Date>(m_data);
    case Kind::Double: return Date(std::get<double>(m_data));
    case Kind::Integer: return Date(static_cast<double>(std::get<qint64>(m_data)));
    default: return Date();
    }
}

QString Value::debugText() const {
    switch (kind()) {
    case Kind::Null: return QStringLiteral("null");
    case Kind::Bool: return toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case Kind::Integer: return QString::number(toInteger());
    case Kind::Double: return QString::number(toDouble(), 'g', 17);
    case Kind::Text: return u'"' + toText() + u'"';
    case Kind::Data: return QStringLiteral("<") + QString::fromLatin1(toData().toHex()) + u'>';
    case Kind::Date: return QStringLiteral("date(") + QString::number(toDate().secondsSinceReferenceDate(), 'g', 17) + u')';
    }
    return QString();
}

}  // namespace orvu

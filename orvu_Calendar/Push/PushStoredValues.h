#pragma once

#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariantMap>

#include "OrvuFoundation/Defaults/UserDefaults.h"

// How the push-channel service reads and writes its user-default values:
// a missing value, or one of another type, reads as empty.
namespace orvu::push_values {

inline QVariantMap dictionary(const UserDefaults& defaults, const char* key) {
    return defaults.dictionary(QString::fromLatin1(key)).value_or(QVariantMap());
}

// The numeric entries of a dictionary of numbers; other entries are skipped.
inline QMap<QString, double> numbers(const UserDefaults& defaults, const char* key) {
    QMap<QString, double> values;
    const QVariantMap stored = dictionary(defaults, key);
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        bool ok = false;
        const double value = it.value().toDouble(&ok);
        if (ok && it.value().typeId() != QMetaType::QString) values.insert(it.key(), value);
    }
    return values;
}

inline void writeNumbers(UserDefaults& defaults, const char* key, const QMap<QString, double>& values) {
    QVariantMap stored;
    for (auto it = values.cbegin(); it != values.cend(); ++it) stored.insert(it.key(), it.value());
    defaults.set(QString::fromLatin1(key), stored);
}

inline QSet<QString> stringSet(const UserDefaults& defaults, const char* key) {
    const QStringList list = defaults.stringArray(QString::fromLatin1(key)).value_or(QStringList());
    return QSet<QString>(list.cbegin(), list.cend());
}

inline void writeStringSet(UserDefaults& defaults, const char* key, const QSet<QString>& values) {
    QStringList list(values.cbegin(), values.cend());
    list.sort();
    defaults.set(QString::fromLatin1(key), list);
}

inline QString channelKey(const QString& account, const QString& calendarId) {
    return account + QLatin1Char('|') + calendarId;
}

}  // namespace orvu::push_values

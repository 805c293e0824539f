#include "OrvuFoundation/Time/TimeLocale.h"

#include <QtCore/QByteArray>

namespace orvu {

QString systemTimeLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        const QByteArray value = qgetenv(variable);
        if (value.isEmpty()) continue;
        QString name = QString::fromLatin1(value);
        for (const QChar separator : {QLatin1Char('.'), QLatin1Char('@')}) {
            const qsizetype at = name.indexOf(separator);
            if (at >= 0) name.truncate(at);
        }
        return name;
    }
    return {};
}

}  // namespace orvu

#include "OrvuFoundation/Text/Localization.h"

#include <QtCore/QCoreApplication>

namespace orvu {

QString localized(const char* context, const QString& english) {
    if (english.isEmpty()) return english;
    // Without an application object there are no translators: translate()
    // then hands the source text back, which is the fallback we want.
    const QByteArray source = english.toUtf8();
    const QString translated = QCoreApplication::translate(context, source.constData());
    return translated.isEmpty() ? english : translated;
}

QString localizedCount(const char* context, const QString& english, int count) {
    if (english.isEmpty()) return english;
    const QByteArray source = english.toUtf8();
    const QString translated = QCoreApplication::translate(context, source.constData(), nullptr, count);
    if (!translated.isEmpty()) return translated;
    return QString(english).replace(QStringLiteral("%n"), QString::number(count));
}

}  // namespace orvu

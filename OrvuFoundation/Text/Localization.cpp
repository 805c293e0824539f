#include "OrvuFoundation/Text/Localization.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <limits>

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
    if (count < 0) {
        // The translators write no "%n" for a negative count: the form of
        // its size, the number written with its sign.
        const int size = count == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -count;
        const QString number = QString::number(count);
        QString form = QCoreApplication::translate(context, source.constData(), nullptr, size);
        if (form.isEmpty()) return QString(english).replace(QStringLiteral("%n"), number);
        // "%n" is written plainly, "%Ln" in the locale's digits.
        QString written = QLocale().toString(size);
        if (!form.contains(written)) written = QString::number(size);
        return form.replace(written, number);
    }
    const QString translated = QCoreApplication::translate(context, source.constData(), nullptr, count);
    if (!translated.isEmpty()) return translated;
    return QString(english).replace(QStringLiteral("%n"), QString::number(count));
}

}  // namespace orvu

#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStringList>

#include "OrvuFoundation/Text/InterfaceLanguage.h"

namespace orvu::test {

// The tables the build makes beside the program, with its measure of them.
inline QString builtTranslations() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../orvu_Calendar/translations"));
}

// Fills the folder at `path` with the build's tables of `codes` ("en",
// "pt_BR": the names' part after "orvu_") and `measure` as their measure
// ("pt-BR\t10\t1000\n"): tables whose coverage a test decides. False when a
// file could not be written.
inline bool fillWithMeasuredTranslations(const QString& path, const QStringList& codes,
                                         const QByteArray& measure) {
    const QDir built(builtTranslations());
    const QDir folder(path);
    for (const QString& code : codes) {
        const QString name = QStringLiteral("orvu_%1.qm").arg(code);
        if (!QFile::copy(built.filePath(name), folder.filePath(name))) return false;
    }
    QFile file(folder.filePath(QString::fromLatin1(InterfaceLanguage::kCoverageFileName)));
    if (!file.open(QIODevice::WriteOnly)) return false;
    return file.write(measure) == measure.size();
}

// The build's English and Portuguese (Brasil) tables, the Portuguese one
// measured as covering every message of the interface, as a finished table
// is: for what the pane and the start-up do with a language they offer.
inline bool fillWithCoveringTranslations(const QString& path) {
    return fillWithMeasuredTranslations(path, {QStringLiteral("en"), QStringLiteral("pt_BR")},
                                        "pt-BR\t1222\t1222\n");
}

}  // namespace orvu::test

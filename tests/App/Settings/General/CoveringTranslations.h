#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>

#include "orvu_Calendar/Settings/General/InterfaceLanguage.h"

namespace orvu::test {

// The tables the build makes beside the program, with its measure of them.
inline QString builtTranslations() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../orvu_Calendar/translations"));
}

// Fills the folder at `path` with the build's tables and a measure in which the
// Portuguese (Brasil) table covers every message of the interface, as a
// finished table would: for what the pane and the start-up do with a
// language they offer. False when a file could not be written.
inline bool fillWithCoveringTranslations(const QString& path) {
    const QDir built(builtTranslations());
    const QDir folder(path);
    for (const QString& name : built.entryList({QStringLiteral("orvu_*.qm")}, QDir::Files))
        if (!QFile::copy(built.filePath(name), folder.filePath(name))) return false;
    QFile measure(folder.filePath(QString::fromLatin1(InterfaceLanguage::kCoverageFileName)));
    if (!measure.open(QIODevice::WriteOnly)) return false;
    return measure.write("pt-BR\t1222\t1222\n") > 0;
}

}  // namespace orvu::test

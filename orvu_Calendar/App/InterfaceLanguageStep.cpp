#include "orvu_Calendar/App/InterfaceLanguageStep.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include "orvu_Calendar/Settings/General/InterfaceLanguage.h"

namespace orvu {

QString InterfaceLanguageStep::translationsDirectory() {
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString beside = programFolder + QStringLiteral("/translations");
    if (QFileInfo(beside).isDir()) return beside;
    return QDir::cleanPath(programFolder + QStringLiteral("/../share/orvu/translations"));
}

void InterfaceLanguageStep::run(const UserDefaults& defaults) {
    InterfaceLanguage::apply(defaults, translationsDirectory());
}

}  // namespace orvu

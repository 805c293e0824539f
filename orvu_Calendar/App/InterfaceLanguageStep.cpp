#include "orvu_Calendar/App/InterfaceLanguageStep.h"

#include <QtGui/QGuiApplication>

#include "OrvuCore/Store/OrvuCoreResources.h"
#include "OrvuFoundation/Text/InterfaceLanguage.h"
#include "orvu_Calendar/App/DateFieldReadingOrder.h"

namespace orvu {

void InterfaceLanguageStep::run(const UserDefaults& defaults) {
    run(defaults, InterfaceLanguage::translationsDirectory());
}

void InterfaceLanguageStep::run(const UserDefaults& defaults, const QString& directory) {
    const InterfaceLanguage::Applied applied = InterfaceLanguage::apply(defaults, directory);
    OrvuCoreResources::installTranslations(applied.locale, directory);
    // The window reads the way its texts do: mirrored for a language written
    // right to left whose texts are shown, never for English texts.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    const Qt::LayoutDirection direction = applied.table ? applied.locale.textDirection() : Qt::LeftToRight;
    QGuiApplication::setLayoutDirection(direction);
    if (direction == Qt::RightToLeft) DateFieldReadingOrder::install();
}

}  // namespace orvu

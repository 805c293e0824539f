#include "orvu_Calendar/App/InterfaceLanguageStep.h"

#include "OrvuCore/Store/OrvuCoreResources.h"
#include "OrvuFoundation/Text/InterfaceLanguage.h"

namespace orvu {

void InterfaceLanguageStep::run(const UserDefaults& defaults) {
    const QString directory = InterfaceLanguage::translationsDirectory();
    const InterfaceLanguage::Applied applied = InterfaceLanguage::apply(defaults, directory);
    OrvuCoreResources::installTranslations(applied.locale, directory);
}

}  // namespace orvu

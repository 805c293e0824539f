#include "orvu_Calendar/App/InterfaceLanguageStep.h"

#include "orvu_Calendar/Settings/General/InterfaceLanguage.h"

namespace orvu {

void InterfaceLanguageStep::run(const UserDefaults& defaults) {
    InterfaceLanguage::apply(defaults, InterfaceLanguage::translationsDirectory());
}

}  // namespace orvu

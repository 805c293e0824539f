/*
 * Returns the build's group identifier, which must be a string literal for QStringLiteral.
 */
#include "OrvuIntents/Loaders/WidgetAppGroup.h"

#ifndef ORVU_APP_GROUP_IDENTIFIER
#error "the build defines ORVU_APP_GROUP_IDENTIFIER"
#endif

namespace orvu {

QString widgetAppGroupIdentifier() {
    return QStringLiteral(ORVU_APP_GROUP_IDENTIFIER);
}

}  // namespace orvu

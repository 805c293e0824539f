#include "OrvuSync/DataMaintenanceSyncError.h"

#include "OrvuFoundation/Text/Localization.h"

namespace orvu {

DataMaintenanceSyncError::DataMaintenanceSyncError(Case kind) : m_case(kind) {}

const char* DataMaintenanceSyncError::englishText(Case kind) {
    switch (kind) {
        case Case::operationInProgress:
            return QT_TRANSLATE_NOOP("OrvuSync", "Another data operation is already in progress.");
        case Case::notConfigured:
            return QT_TRANSLATE_NOOP("OrvuSync", "Calendar data is not ready yet.");
        case Case::noAccounts:
            return QT_TRANSLATE_NOOP("OrvuSync", "Connect a calendar account before running this operation.");
        case Case::offline:
            return QT_TRANSLATE_NOOP("OrvuSync", "Connect to the internet and try again.");
    }
    return "";
}

QString DataMaintenanceSyncError::errorDescription() const {
    return localized("OrvuSync", QString::fromUtf8(englishText(m_case)));
}

}  // namespace orvu

/*
 * Turns the stored source setting into a provider. make() returns a provider whatever the settings
 * hold, falling back to NoLocalContacts, so callers need no null check.
 */
#include "orvu_Calendar/Contacts/Local/LocalContactsSource.h"

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Text/TextTransforms.h"
#include "orvu_Calendar/Contacts/Local/EdsContactsProvider.h"
#include "orvu_Calendar/Contacts/Local/NoLocalContacts.h"
#include "orvu_Calendar/Contacts/Local/VCardFolderProvider.h"

namespace orvu {

std::unique_ptr<LocalContactsProvider> LocalContactsSource::make(std::shared_ptr<UserDefaults> settings,
                                                                 std::function<QCoro::Task<bool>()> askUser,
                                                                 QObject* parent) {
    const QString source = settings ? settings->string(kSourceKey).value_or(QString()) : QString();
    if (source == kDesktop)
        return std::make_unique<EdsContactsProvider>(settings, std::move(askUser), parent);
    if (source == kVCardFolder) {
        // Null settings cannot select this source, so `settings` can be used unchecked here. A
        // path of nothing but spaces counts as not given and falls through to NoLocalContacts.
        const QString folder = text::trimmed(settings->string(kFolderKey).value_or(QString()));
        if (!folder.isEmpty())
            return std::make_unique<VCardFolderProvider>(folder, settings, std::move(askUser), parent);
    }
    auto none = std::make_unique<NoLocalContacts>(parent);
    none->setSettings(std::move(settings));
    return none;
}

}  // namespace orvu

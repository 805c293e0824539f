#include "orvu_Calendar/Accounts/MicrosoftOAuthSettings.h"

namespace orvu {

bool MicrosoftOAuthSettings::isHosted() const {
    return redirectURI.toLower().startsWith(QLatin1String("https://"));
}

}  // namespace orvu

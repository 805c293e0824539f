#include "orvu_Calendar/App/SoftwareUpdate.h"

#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Text/Base64.h"
#include "orvu_Calendar/Runtime/AppBuildConfig.h"

namespace orvu {

bool SoftwareUpdate::isAcceptable(const Settings& settings) {
    const auto key = text::base64Decode(settings.publicKey.trimmed());
    if (!key || key->size() != 32) return false;
    if (settings.feedURL.isEmpty()) return false;
    const QUrl feed(settings.feedURL, QUrl::StrictMode);
    return feed.isValid() && !feed.host().isEmpty() && feed.scheme().toLower() == u"https";
}

SoftwareUpdate::Settings SoftwareUpdate::buildSettings() {
    return {QString::fromUtf8(app_build::updateFeedURL), QString::fromUtf8(app_build::updatePublicKey)};
}

SoftwareUpdate::SoftwareUpdate(Settings settings) : m_configured(isAcceptable(settings)) {}

void SoftwareUpdate::start() {
    if (!m_configured) return;
    qCInfo(log::category("Launch"))
        << "Update feed configured, but this build has no updater; nothing is checked";
}

}  // namespace orvu

#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <functional>

namespace orvu {

// Whether this build may offer software updates, decided once from the build
// settings (the update feed's address and the Base64 form of the 32-byte key
// that signs updates). Orvu for Linux ships through the distribution's or
// the desktop store's packages and has no updater of its own: nothing is ever
// downloaded or installed by the application. A configured build only reports
// that an updater could be used; builds stay unconfigured, so the "Check for
// Updates" command stays hidden and no check starts at launch.
class SoftwareUpdate {
public:
    struct Settings {
        QString feedURL;    // text of the feed's address
        QString publicKey;  // Base64 text of the signing key
    };

    // The acceptance rule: the key, trimmed of white space at both ends,
    // decodes as standard Base64 into exactly 32 bytes, and the feed is a
    // valid URL whose scheme is https (any case).
    static bool isAcceptable(const Settings& settings);

    // The settings of this build (AppBuildConfig).
    static Settings buildSettings();

    explicit SoftwareUpdate(Settings settings = buildSettings());

    bool isConfigured() const { return m_configured; }
    // The main menu shows "Check for Updates" only for a configured build.
    bool showsCheckForUpdatesCommand() const { return m_configured; }
    // Called once at launch. No updater exists in this application, so this
    // never checks, downloads or installs anything.
    void start();

private:
    bool m_configured = false;
};

}  // namespace orvu

#pragma once

#include <QtCore/QUrl>

namespace orvu {

// Shows a web page to the user, for the sign-in flows. openUrl() returns
// whether the page could be handed to a browser; it does not wait for the
// page. Called on the main thread.
class BrowserLauncher {
public:
    virtual ~BrowserLauncher() = default;
    virtual bool openUrl(const QUrl& url) = 0;
};

// The user's default browser (QDesktopServices::openUrl).
class DesktopBrowserLauncher : public BrowserLauncher {
public:
    bool openUrl(const QUrl& url) override;
};

}  // namespace orvu

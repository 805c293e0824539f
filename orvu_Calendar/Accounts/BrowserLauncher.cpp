#include "orvu_Calendar/Accounts/BrowserLauncher.h"

#include <QtGui/QDesktopServices>

namespace orvu {

bool DesktopBrowserLauncher::openUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

}  // namespace orvu

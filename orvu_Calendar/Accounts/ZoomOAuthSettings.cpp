#include "orvu_Calendar/Accounts/ZoomOAuthSettings.h"

namespace orvu {

QUrl ZoomOAuthSettings::hostedURL(const QString& path) const {
    QUrl url = resultURL;
    url.setPath(path);
    url.setQuery(QString());  // a null text removes the query
    url.setFragment(QString());
    return url;
}

}  // namespace orvu

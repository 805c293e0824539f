#pragma once

#include <QtCore/QStringList>

namespace orvu {

// The connected Google accounts, implemented by the application. The
// repository takes the first as the fallback owner of a calendar and the sync
// pass syncs exactly these accounts. Read on the main thread; never fails.
class AccountProvider {
public:
    virtual ~AccountProvider() = default;

    // The e-mail addresses of the connected accounts, in the application's order.
    virtual QStringList accounts() const = 0;
};

}  // namespace orvu

#include "OrvuGoogleAPI/TokenProvider.h"

namespace orvu {

QCoro::Task<void> TokenProvider::invalidateToken(QString account) {
    Q_UNUSED(account);
    co_return;
}

}  // namespace orvu

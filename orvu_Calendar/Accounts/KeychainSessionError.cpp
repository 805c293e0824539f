#include "orvu_Calendar/Accounts/KeychainSessionError.h"

#include "OrvuCore/Preferences/AppError.h"

namespace orvu {

KeychainSessionError::KeychainSessionError(Kind kind, QString detail)
    : m_kind(kind), m_detail(std::move(detail)), m_what(description().toUtf8()) {}

QString KeychainSessionError::description() const {
    return QStringLiteral("%1 %2: %3").arg(QLatin1String(kDomain), QLatin1String(toString(m_kind)), m_detail);
}

const char* toString(KeychainSessionError::Kind kind) {
    switch (kind) {
        case KeychainSessionError::Kind::notFound:
            return "notFound";
        case KeychainSessionError::Kind::unreadable:
            return "unreadable";
        case KeychainSessionError::Kind::malformed:
            return "malformed";
        case KeychainSessionError::Kind::writeFailed:
            return "writeFailed";
        case KeychainSessionError::Kind::removeFailed:
            return "removeFailed";
    }
    return "unknown";
}

bool isKeychainSessionError(std::exception_ptr error) {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const KeychainSessionError&) {
        return true;
    } catch (const AppError& appError) {
        return appError.kind() == AppError::Case::authentication &&
               appError.message().contains(QLatin1String(KeychainSessionError::kDomain));
    } catch (...) {
        return false;
    }
}

}  // namespace orvu

/*
 * Builds the readable message of a failed file call from its errno value, operation and path.
 */
#include "OrvuCore/Store/StoreFileError.h"

#include <cstring>

namespace orvu {

StoreFileError::StoreFileError(int errorNumber, QString operation, QString path)
    : m_errorNumber(errorNumber), m_operation(std::move(operation)), m_path(std::move(path)) {
    // Kept as a member so that the pointer returned by what() lives as long as the exception.
    m_what = description().toUtf8();
}

QString StoreFileError::description() const {
    return m_operation + QLatin1Char(' ') + m_path + QStringLiteral(": ") +
           QString::fromLocal8Bit(std::strerror(m_errorNumber));
}

}  // namespace orvu

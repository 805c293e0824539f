#include "OrvuSync/RepositoryWriteSupport.h"

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Logging/Log.h"

namespace orvu::writes {

const QLoggingCategory& log() {
    return orvu::log::category("CalendarRepository.CRUD");
}

QString quoted(const QString& text) {
    return u'"' + text + u'"';
}

QString description(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const AppError& appError) {
        return appError.message();
    } catch (const std::exception& other) {
        return QString::fromUtf8(other.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

}  // namespace orvu::writes

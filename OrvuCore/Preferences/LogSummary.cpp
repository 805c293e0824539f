#include "OrvuCore/Preferences/LogSummary.h"

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuFoundation/Security/Keychain.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace orvu {

namespace {

QString summary(const QString& domain, qint64 code) {
    return domain + QLatin1Char('#') + QString::number(code);
}

QString typeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    QString name = status == 0 && demangled ? QString::fromUtf8(demangled) : QString::fromUtf8(type.name());
    std::free(demangled);
    return name.replace(QLatin1String("::"), QLatin1String("."));
}

}  // namespace

QString logSummary(const std::exception& error) {
    if (const auto* appError = dynamic_cast<const AppError*>(&error)) {
        const QString shortForm = summary(QStringLiteral("OrvuCore.AppError"), appError->code());
        // A refusal's reason is the code's own text; any other message may
        // hold what the user wrote or Google answered.
        if (appError->isRefusal())
            return shortForm + QLatin1String(" (") + appError->message() + QLatin1Char(')');
        return shortForm;
    }
    if (const auto* transportError = dynamic_cast<const HttpTransportError*>(&error))
        return summary(QStringLiteral("OrvuFoundation.HttpTransportError"),
                       AppError::network(*transportError).networkFailure().code);
    if (const auto* keychainError = dynamic_cast<const KeychainError*>(&error))
        return summary(QStringLiteral("OrvuFoundation.KeychainError"), static_cast<int>(keychainError->kind()));
    return summary(typeName(typeid(error)), 0);
}

QString logSummary(std::exception_ptr error) {
    if (!error)
        return summary(QStringLiteral("unknown"), 0);
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        return logSummary(caught);
    } catch (...) {
        return summary(QStringLiteral("unknown"), 0);
    }
}

}  // namespace orvu

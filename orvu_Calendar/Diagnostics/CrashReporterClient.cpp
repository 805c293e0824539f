#include "orvu_Calendar/Diagnostics/CrashReporterClient.h"

#include "OrvuFoundation/Logging/Log.h"

namespace orvu {

bool UnavailableCrashReporterClient::start(const CrashReporterConfiguration&) {
    qCInfo(log::category("Diagnostics")) << "No crash-reporting client is available; crash reports stay off";
    return false;
}

}  // namespace orvu

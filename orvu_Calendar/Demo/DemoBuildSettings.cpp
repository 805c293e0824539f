/*
 * Gathers the generated build constants into one value, decoding channel and environment from
 * UTF-8.
 */
#include "DemoBuildSettings.h"

#include "orvu_Calendar/Demo/DemoBuildConfig.h"

namespace orvu {

DemoBuildSettings DemoBuildSettings::current() {
    return {build_config::demoBuild, QString::fromUtf8(build_config::distributionChannel),
            QString::fromUtf8(build_config::deploymentEnvironment)};
}

}  // namespace orvu

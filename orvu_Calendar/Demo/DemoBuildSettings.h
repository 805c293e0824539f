#pragma once

#include <QtCore/QString>

namespace orvu {

// What this build was configured with: whether it is a demo build (every launch
// runs on demo data) and which channel and environment it is shipped for.
struct DemoBuildSettings {
    bool demoBuild = false;
    QString distributionChannel;
    QString deploymentEnvironment;

    // The values CMake wrote for this build.
    static DemoBuildSettings current();
};

}  // namespace orvu

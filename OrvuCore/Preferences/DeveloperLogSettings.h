#pragma once

namespace orvu {

// Keys of the two developer switches; their readers live with the features.
struct DeveloperLogSettings {
    static constexpr const char* verboseLoggingDefaultsKey = "developer.verboseDebugLogging";
    static constexpr const char* desktopSearchIndexingDefaultsKey = "developer.desktopSearchIndexingInDebug";
};

}  // namespace orvu

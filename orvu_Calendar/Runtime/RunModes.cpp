/*
 * Decides from the environment, the arguments and the store's file name what kind of run this is,
 * and hands an open store's repository to the push channel. The checks come in pairs: one form
 * works on the values passed in, the other gathers this process's values and applies the same
 * rule. The rule for automated test runs is delegated to OAuthConfiguration.
 */
#include "orvu_Calendar/Runtime/RunModes.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>

#include "orvu_Calendar/Accounts/OAuthConfiguration.h"
#include "orvu_Calendar/Demo/DemoMode.h"
#include "orvu_Calendar/Demo/LargeDatasetSeeder.h"

namespace orvu {

namespace {

QStringList processArguments() {
    // Qt can list the arguments only once an application object exists. Before that the list is
    // empty, and the environment alone decides.
    if (QCoreApplication::instance()) return QCoreApplication::arguments();
    return {};
}

bool hasTestEnvironment(const QProcessEnvironment& environment) {
    if (environment.contains(QStringLiteral("ORVU_UNIT_TESTING")) &&
        environment.value(QStringLiteral("ORVU_UNIT_TESTING")) == QLatin1String("1"))
        return true;
    // Presence alone counts for these three, whereas ORVU_UNIT_TESTING set to "0" or "true" does
    // not.
    for (const char* name : {"XCTestConfigurationFilePath", "XCTestBundlePath", "XCInjectBundleInto"})
        if (environment.contains(QString::fromLatin1(name))) return true;
    return false;
}

}  // namespace

bool isRunningUnitTests(const QProcessEnvironment& environment, const QStringList& arguments) {
    if (hasTestEnvironment(environment)) return true;
    for (const QString& argument : arguments)
        if (argument.contains(QLatin1String("xctest"), Qt::CaseInsensitive)) return true;
    return false;
}

bool isRunningUnitTests() {
    return isRunningUnitTests(QProcessEnvironment::systemEnvironment(), processArguments());
}

// The rule lives with the sign-in's endpoints, which it guards too.
bool isAutomatedTestRun(const QProcessEnvironment& environment, const QStringList& arguments) {
    return OAuthConfiguration::isTelemetryDisabledForTesting(arguments, environment);
}

bool isAutomatedTestRun() {
    return isAutomatedTestRun(QProcessEnvironment::systemEnvironment(), processArguments());
}

bool isQuietLaunch(bool demoModeEnabled, bool unitTestRun, const QString& storePath) {
    if (demoModeEnabled || unitTestRun) return true;
    // Only the last path component is compared, so the large store is recognised in whatever
    // directory it lies.
    return QFileInfo(storePath).fileName() == QLatin1String(LargeDatasetSeeder::kLargeStoreFileName);
}

void handOverToPushChannel(PushChannel& channel, std::shared_ptr<CalendarRepository> repository,
                           SyncManager* syncCoordinator) {
    channel.setRepository(std::move(repository));
    channel.setSyncCoordinator(syncCoordinator);
    // Runs on by itself; the hand-over does not wait for it.
    static_cast<void>(channel.catchUpRegistrations());
}

bool isQuietLaunch() {
    if (DemoMode::isEnabled()) return true;
    if (isRunningUnitTests()) return true;
    // Both modes are already ruled out here, so the two false arguments leave just the file name
    // to decide.
    return isQuietLaunch(false, false, LargeDatasetSeeder::storeURL());
}

}  // namespace orvu

/*
 * Settles which store file the application opens, and opens or counts a store on request. The
 * build check guards both the choice and the opening, so neither a launch argument nor a stored
 * preference can bring in the large store on a build that fails it. isEnabled() gathers the real
 * inputs for the pure decide(), and storeURL() turns the answer into a path; both keep their first
 * result. Counting stands apart: counts() hands countStore() to a worker queue and awaits the four
 * numbers.
 */
#include "orvu_Calendar/Demo/LargeDatasetSeeder.h"

#include <QtCore/QLoggingCategory>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuFoundation/Async/SerialQueue.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Files/XdgPaths.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "orvu_Calendar/Demo/DemoBuildSettings.h"
#include "orvu_Calendar/Demo/LaunchArguments.h"

namespace orvu {

namespace {

Q_LOGGING_CATEGORY(logCategory, "app.quillet.orvu.LargeDatasetSeeder")

// Reads on the worker thread that calls it; every failure counts as none.
LargeDatasetSeeder::Counts countStore(const std::shared_ptr<ModelContainer>& container) {
    // All four counts start at zero, so a failure at any step leaves zeros for whatever was not
    // yet read.
    LargeDatasetSeeder::Counts counts;
    std::unique_ptr<ModelContext> context;
    try {
        context = container->makeContext();
    } catch (const std::exception& failure) {
        qCWarning(logCategory) << "cannot read the store to count it:" << failure.what();
        return counts;
    }
    // Calendars and events have separate try blocks, so a failed calendar count still lets the
    // events be counted.
    try {
        counts.calendars = context->fetchCount<Calendar>();
    } catch (const std::exception& failure) {
        qCWarning(logCategory) << "cannot count the calendars:" << failure.what();
    }
    try {
        // One call yields the total first and then one number per listed predicate, in list order;
        // reordering the predicates means reordering the indexes below.
        const auto eventCounts = context->fetchCounts<Event>(
            Predicate::all(), {Predicate::field(QStringLiteral("attendeesJSON")).isNotNull(),
                               Predicate::field(QStringLiteral("recurringEventID")).isNotNull()});
        counts.events = eventCounts.at(0);
        counts.eventsWithAttendees = eventCounts.at(1);
        counts.recurringInstances = eventCounts.at(2);
    } catch (const std::exception& failure) {
        qCWarning(logCategory) << "cannot count the events:" << failure.what();
    }
    return counts;
}

}  // namespace

// Either condition is enough: "Internal" with "production" passes, and so does "release" with
// "STAGING". The whole text must match, so "internal-beta" does not.
bool LargeDatasetSeeder::buildAllows(const QString& distributionChannel,
                                     const QString& deploymentEnvironment) {
    return distributionChannel.toLower() == QLatin1String("internal") ||
           deploymentEnvironment.toLower() == QLatin1String("staging");
}

bool LargeDatasetSeeder::decide(const DemoBuildSettings& build, const QStringList& arguments,
                                bool useLargeStoreDefault) {
    if (!buildAllows(build.distributionChannel, build.deploymentEnvironment)) return false;
    // The argument can only switch the large store on; without it the preference decides.
    if (arguments.contains(QString::fromLatin1(kLaunchArgument))) return true;
    return useLargeStoreDefault;
}

QString LargeDatasetSeeder::storePath(bool largeStore) {
    return XdgPaths::orvuDataDir() + QLatin1Char('/') +
           QString::fromLatin1(largeStore ? kLargeStoreFileName : kDefaultStoreFileName);
}

bool LargeDatasetSeeder::isEnabled() {
    // The initialiser of a function-local static runs once even when several threads arrive
    // together. A preference changed later therefore takes effect in the next process.
    static const bool enabled = [] {
        const DemoBuildSettings build = DemoBuildSettings::current();
        // The preference is read only by a build that may use the large store.
        if (!buildAllows(build.distributionChannel, build.deploymentEnvironment)) return false;
        return decide(build, launchArguments(),
                      UserDefaults::standard()->boolValue(QString::fromLatin1(kUseLargeStoreKey)));
    }();
    return enabled;
}

QString LargeDatasetSeeder::storeURL() {
    static const QString path = storePath(isEnabled());
    return path;
}

const QStringList& LargeDatasetSeeder::accountEmails() {
    static const QStringList emails{
        QStringLiteral("perf.debug@large-dataset.example"),
        QStringLiteral("team.north@large-dataset.example"),
        QStringLiteral("team.south@large-dataset.example"),
        QStringLiteral("team.west@large-dataset.example"),
    };
    return emails;
}

std::shared_ptr<ModelContainer> LargeDatasetSeeder::openContainer(const QString& storePath, Date now) {
    return openContainer(storePath, now, DemoBuildSettings::current());
}

std::shared_ptr<ModelContainer> LargeDatasetSeeder::openContainer(const QString& storePath, Date now,
                                                                  const DemoBuildSettings& build) {
    // Only the build is checked here, not isEnabled(), so an allowed build can open the path it is
    // given while the run itself uses the default store.
    if (!buildAllows(build.distributionChannel, build.deploymentEnvironment))
        throw LargeStoreUnsupportedError();
    return OrvuModelContainerFactory::makePersistentContainer(storePath, now);
}

QCoro::Task<LargeDatasetSeeder::Counts> LargeDatasetSeeder::counts(
    std::shared_ptr<ModelContainer> container) {
    if (!container) co_return Counts{};
    // The queue is held in the coroutine's frame, so it stays alive while the task is awaited. The
    // job captures its own shared pointer, which keeps the container alive on the worker.
    auto worker = std::make_shared<SerialQueue>(QStringLiteral("large-store-counts"));
    auto job = [container] { return countStore(container); };
    QCoro::Task<Counts> task = worker->run(std::move(job));
    const Counts result = co_await std::move(task);
    co_return result;
}

const char* LargeStoreUnsupportedError::what() const noexcept {
    return "the large debug store is not supported by this build";
}

}  // namespace orvu

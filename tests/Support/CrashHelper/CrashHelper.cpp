// A process that opens an Orvu store, creates one event the way the app does
// and keeps running its event loop while the create is sent, so that a test
// can kill it in the middle of the send.
//
//   orvu_crash_helper <store file> <Google origin> <account> <calendar id>
//                     <title> <start> <temporary Google id> <now>
//
// Dates are seconds since the reference date. The helper's clock stands at
// <now>, the test's manual time, and does not move.
//
// It prints "created" once the event is stored and its send has started, and
// exits with status 3 if the send ever ends by itself (the test wanted it held).

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <cstdio>
#include <memory>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuGoogleAPI/GoogleCalendarAccountRateLimiter.h"
#include "OrvuGoogleAPI/TokenProvider.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/AccountProvider.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/CalendarStore.h"

namespace {

using namespace orvu;

class FixedToken : public TokenProvider {
public:
    QCoro::Task<QString> accessToken(QString) override { co_return QStringLiteral("test-access-token"); }
};

class OneAccount : public AccountProvider {
public:
    explicit OneAccount(QString account) : m_account(std::move(account)) {}
    QStringList accounts() const override { return {m_account}; }

private:
    QString m_account;
};

enum Argument { kStore = 1, kOrigin, kAccount, kCalendar, kTitle, kStart, kTemporaryID, kNow, kCount };

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != kCount) {
        std::fprintf(stderr,
                     "usage: orvu_crash_helper store origin account calendar title start temporaryID now\n");
        return 2;
    }
    const QString account = arguments[kAccount];
    const QString calendarID = arguments[kCalendar];
    bool startIsNumber = false;
    bool nowIsNumber = false;
    const Date start(arguments[kStart].toDouble(&startIsNumber));
    const Date now(arguments[kNow].toDouble(&nowIsNumber));
    if (!startIsNumber || !nowIsNumber || !Event::isTemporaryGoogleID(arguments[kTemporaryID])) {
        std::fprintf(stderr, "orvu_crash_helper: bad date or temporary id\n");
        return 2;
    }

    auto defaults = UserDefaults::inMemory();
    UserDefaults::setStandardForTesting(defaults);
    auto clock = std::make_shared<ManualClock>(now);
    NotificationCenter center;
    auto container = ModelContainer::open(StoreConfiguration::file(arguments[kStore]), OrvuSchemaV8::schema(),
                                          OrvuMigrationPlan::plan());
    auto mainContext = std::make_shared<ModelContext>(container);
    auto store = std::make_shared<CalendarStore>(container, clock, defaults);

    CalendarRepository::Environment environment;
    environment.clock = clock;
    environment.defaults = defaults;
    environment.notificationCenter = &center;
    environment.session = makeNetworkTransport(nullptr, clock);
    environment.calendarService = {clock, std::make_shared<GoogleCalendarAccountRateLimiter>(clock),
                                   QUrl(arguments[kOrigin]), defaults, true};
    CalendarRepository repository(mainContext, store, std::make_shared<FixedToken>(),
                                  std::make_shared<OneAccount>(account), nullptr, nullptr, environment);
    repository.isNetworkAvailable = [] { return true; };

    const auto calendars =
        mainContext->fetch<Calendar>({Predicate::field("id") == Calendar::compoundID(calendarID, account)});
    if (calendars.empty()) {
        std::fprintf(stderr, "orvu_crash_helper: the store has no calendar %s\n", qPrintable(calendarID));
        return 2;
    }
    Event::Init init;
    init.googleEventID = arguments[kTemporaryID];
    init.id = Event::compoundID(calendarID, *init.googleEventID);
    init.calendarID = calendarID;
    init.title = arguments[kTitle];
    init.startDate = start;
    init.endDate = start.addingSeconds(3600);
    init.eventType = QStringLiteral("default");
    init.lastModified = clock->now();
    auto event = std::make_shared<Event>(init);
    event->setCalendar(calendars.front());
    repository.createEvent(event);
    std::printf("created\n");
    std::fflush(stdout);

    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &app, [&] {
        if (repository.backgroundWritesInFlight() == 0) {
            std::printf("send ended\n");
            std::fflush(stdout);
            app.exit(3);
        }
    });
    watch.start(20);
    const int status = app.exec();
    UserDefaults::setStandardForTesting(nullptr);
    return status;
}

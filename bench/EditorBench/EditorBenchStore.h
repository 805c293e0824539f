/*
 * Puts a temp-dir store, a sync repository and an editor model together around one refusing HTTP
 * transport. The EditorStore constructor opens the container first, then builds the context, the
 * calendar store and the repository on it, and saves one calendar. storeWeeklyMeeting() fills the
 * store, and newModel() gives an event to a model that uses the same repository, clock and
 * defaults. A write sent from there ends in RefusingGoogle, whose answer arrives through a zero
 * timer, so a Qt application must exist and its loop must turn. drain() turns it until no send is
 * in flight, and the destructor does so before it releases anything.
 */
#pragma once

// The store the editor's benchmarks open events from: the app's real store
// in a temp dir, one owned calendar "primary" of a@x, a real repository on
// the system clock, and a Google that refuses every write on the next turn
// of the event loop (400), so that the timed part of a save is the local one
// and the store keeps the series exactly as it was written.

#include <sqlite3.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <coroutine>
#include <memory>

#include "orvu_Calendar/QuickAdd/Facts/QuickAddCalendarFacts.h"
#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Event/EventAttendee.h"
#include "OrvuCore/Preferences/ColorPaletteCache.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/AccountProvider.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/CalendarStore.h"
#include "bench/Support/BenchRepository.h"
#include "bench/Support/FixedTokens.h"
#include "orvu_Calendar/Editor/EventEditorModel.h"

namespace orvu::bench {

// The same address is written into the calendar's compound ID and into the first guest of each
// stored event, so a change here has to be made there too.
class EditorAccount : public AccountProvider {
public:
    QStringList accounts() const override { return {QStringLiteral("a@x")}; }
};

// Answers every request on the next turn of the event loop with Google's
// "400 Bad Request": a write is never taken, never retried and never
// followed by a re-fetch of the series.
class RefusingGoogle : public HttpTransport {
public:
    QCoro::Task<HttpResponse> send(HttpRequest, CancellationToken) override {
        // Counted before the suspension, so a request still waiting for its answer is included.
        ++requests;
        // Without this suspension the refusal would be ready within the call that sent the
        // request, and its handling would run inside the timed save.
        co_await NextTurn{};
        HttpResponse response;
        response.status = 400;
        response.headers = {{"Content-Type", "application/json"}};
        response.body = R"({"error":{"code":400,"message":"Bad Request","errors":[]}})";
        co_return response;
    }
    qint64 requests = 0;

private:
    struct NextTurn {
        bool await_ready() const noexcept { return false; }
        // The timer holds a bare handle, which does not keep the coroutine alive: its frame must
        // still exist when the timer fires. If the loop never turns, the request stays suspended.
        void await_suspend(std::coroutine_handle<> handle) const {
            QTimer::singleShot(0, [handle] { handle.resume(); });
        }
        void await_resume() const noexcept {}
    };
};

// Members with initialisers are ready before the constructor body runs; the pointers without one
// are assigned there, each after the objects it is built on.
class EditorStore {
public:
    static constexpr const char* kFileName = "editor.store";
    static constexpr const char* kSeriesID = "weekly";

    EditorStore() {
        container = ModelContainer::open(StoreConfiguration::file(path()), OrvuSchemaV8::schema(),
                                         OrvuMigrationPlan::plan());
        mainContext = std::make_shared<ModelContext>(container);
        calendarStore = std::make_shared<CalendarStore>(container, clock, defaults);
        const CalendarRepository::Environment environment = bench::unlimitedRepositoryEnvironment(
            clock, defaults, center, google, QStringLiteral("https://www.googleapis.com"));
        repository = std::make_shared<CalendarRepository>(mainContext, calendarStore,
                                                          std::make_shared<FixedTokens>(),
                                                          std::make_shared<EditorAccount>(), nullptr, nullptr,
                                                          environment);
        // Answers without asking the system, so a run does not depend on the machine's own
        // connection.
        repository->isNetworkAvailable = [] { return true; };
        // An empty palette whose date lies 365 * 86400 = 31,536,000 seconds ahead of the clock, so
        // that the date cannot pass during a run.
        ColorPaletteCache::save({{}, {}, clock->now().addingSeconds(365 * 86400.0)}, *defaults);
        calendar = std::make_shared<Calendar>(Calendar::compoundID("primary", "a@x"), "primary", "Me",
                                              "#3366FF", true, false, "owner", 0, "a@x");
        calendar->setIsPrimary(true);
        // Stored before any event, because addEvent() links each event to this object.
        mainContext->insert(calendar);
        mainContext->save();
    }
    ~EditorStore() {
        // Has to come first: drain() asks the repository how many writes are left, and does not
        // wait once the pointer is null.
        drain();
        // Released from the top down: the repository was given the context and the calendar store,
        // and both of those were made from the container.
        repository.reset();
        calendarStore.reset();
        mainContext.reset();
        container.reset();
    }

    // The plain SQLite baseline opens this file on a connection of its own, so the store has to be
    // on disk.
    QString path() const { return dir.filePath(QString::fromLatin1(kFileName)); }

    // A weekly meeting "weekly" (Mondays 10:00-11:00 in Warsaw from 5 January
    // 2026) with `guests` guests, the organiser first, and `occurrences` of
    // its instances stored as occurrences of their own.
    std::shared_ptr<Event> storeWeeklyMeeting(int guests, int occurrences = 0) {
        // 5 January 2026 is a Monday, as BYDAY=MO needs, and +01:00 is Warsaw's winter offset. The
        // result is dereferenced unchecked, so the literal must parse.
        const Date start = *Date::fromIso8601(QStringLiteral("2026-01-05T10:00:00+01:00"));
        auto master = addEvent(QString::fromLatin1(kSeriesID), start, std::nullopt,
                               QStringLiteral("RRULE:FREQ=WEEKLY;BYDAY=MO"), guests);
        // The rule is held twice, as the single string given to addEvent() and as this list of
        // lines; keep the two equal.
        master->setRecurrenceLines(QStringList{QStringLiteral("RRULE:FREQ=WEEKLY;BYDAY=MO")});
        for (int i = 1; i <= occurrences; ++i) {
            // The first instance is "weekly_1" on 12 January, the second "weekly_2" on 19 January.
            // Each names the series and has no rule of its own.
            addEvent(QStringLiteral("%1_%2").arg(QString::fromLatin1(kSeriesID)).arg(i),
                     start.addingSeconds(i * 7 * 86400.0), QString::fromLatin1(kSeriesID), std::nullopt, guests);
            // Saves in batches, so unsaved inserts do not pile up. With 450 occurrences it saves
            // after 200 and 400, and the save below the loop takes the last 50; with fewer than
            // 200, that one also writes the master.
            if (i % 200 == 0) mainContext->save();
        }
        mainContext->save();
        return master;
    }

    // Shared by the store's editors, as the window shares it (declared after
    // the store, so it goes first).
    std::shared_ptr<quickAddCalendarFacts::HistoryCache> smartInputHistory =
        std::make_shared<quickAddCalendarFacts::HistoryCache>();

    EventEditorModel::Environment modelEnvironment() {
        EventEditorModel::Environment environment;
        environment.smartInputHistory = smartInputHistory;
        environment.clock = clock;
        environment.defaults = defaults;
        environment.workspaceDomains = [] { return QMap<QString, QString>(); };
        // A plain pointer into this store, so the store must outlive every model made with this
        // environment.
        environment.notificationCenter = &center;
        return environment;
    }

    std::unique_ptr<EventEditorModel> newModel(std::shared_ptr<Event> event) {
        // Read before the event is moved into the model below. With no event, the model starts at
        // the current time.
        const Date start = event ? event->startDate() : clock->now();
        return std::make_unique<EventEditorModel>(std::move(event), start, std::nullopt, false,
                                                  EventEditorEventType::event, QString(),
                                                  QList<std::shared_ptr<Calendar>>{calendar}, repository,
                                                  modelEnvironment());
    }

    // Runs the event loop until every background send of the repository ended.
    void drain() {
        // The cap ends the wait if a send never finishes, so a stuck write cannot hang the run.
        for (int i = 0; i < 1'000'000 && repository && repository->backgroundWritesInFlight() > 0; ++i)
            QCoreApplication::processEvents();
        // One more pass, made even when nothing was in flight, for events that the last send left
        // in the queue.
        QCoreApplication::processEvents();
    }

    // Declared ahead of the container and everything built on it, so the folder is removed only
    // after they are gone.
    QTemporaryDir dir;
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    std::shared_ptr<Clock> clock = makeSystemClock();
    std::shared_ptr<RefusingGoogle> google = std::make_shared<RefusingGoogle>();
    NotificationCenter center;
    std::shared_ptr<ModelContainer> container;
    std::shared_ptr<ModelContext> mainContext;
    std::shared_ptr<CalendarStore> calendarStore;
    std::shared_ptr<CalendarRepository> repository;
    std::shared_ptr<Calendar> calendar;

private:
    // Inserts without saving; the caller saves. A series master passes a rule and no series, an
    // occurrence passes a series and no rule.
    std::shared_ptr<Event> addEvent(const QString& googleID, Date start, std::optional<QString> series,
                                    std::optional<QString> rule, int guests) {
        Event::Init init;
        init.id = Event::compoundID("primary", googleID);
        init.googleEventID = googleID;
        init.calendarID = "primary";
        init.title = QStringLiteral("Product review");
        init.startDate = start;
        init.endDate = start.addingSeconds(3600);
        init.timeZone = QStringLiteral("Europe/Warsaw");
        init.eventDescription = QStringLiteral(
            "Agenda: the week's releases, open incidents and the roadmap.\n"
            "Notes go into the shared document before the meeting.");
        init.recurringEventID = std::move(series);
        init.recurrenceRule = std::move(rule);
        init.eventType = QStringLiteral("default");
        init.lastModified = clock->now().addingSeconds(-86400);
        init.etag = QStringLiteral("\"1\"");
        auto event = std::make_shared<Event>(init);
        QList<EventAttendee> attendees;
        // Guest 0 is the account itself, and every third guest has accepted: of 20 guests, numbers
        // 0, 3, 6, 9, 12, 15 and 18 have, and the other 13 still need to answer.
        for (int i = 0; i < guests; ++i)
            attendees.append(EventAttendee(i == 0 ? QStringLiteral("a@x") : QStringLiteral("guest%1@example.com").arg(i),
                                           std::nullopt, QStringLiteral("Guest %1").arg(i),
                                           QString::fromLatin1(i % 3 == 0 ? "accepted" : "needsAction"), i == 0,
                                           false, false, i == 0));
        event->setAttendees(attendees);
        event->setCalendar(calendar);
        mainContext->insert(event);
        return event;
    }
};

}  // namespace orvu::bench

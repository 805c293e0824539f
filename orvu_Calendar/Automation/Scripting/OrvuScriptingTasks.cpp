/*
 * Implements the task list, focus timer and free time operations of OrvuScripting and shapes their
 * results as JSON. The task and free time methods hand the shared state to a coroutine, which
 * waits for the store, then reads the repository from the configuration and fails with notReady if
 * it is still null. The timer methods run synchronously on the PomodoroService that the
 * environment supplies and share one status builder. Problems leave as thrown Failure values, so a
 * returned result means the request was answered.
 */
#include <algorithm>

#include "OrvuCore/GoogleWire/GoogleTask.h"
#include "OrvuCore/Preferences/NewTaskList.h"
#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Text/TextTransforms.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuGoogleAPI/FreeBusyService.h"
#include "OrvuGoogleAPI/GoogleTasksService.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "orvu_Calendar/AppServices/Demo/DemoLocalWrites.h"
#include "orvu_Calendar/AppServices/FreeTime/LocalFreeSlots.h"
#include "orvu_Calendar/Automation/Scripting/OrvuScripting.h"
#include "orvu_Calendar/Automation/Scripting/OrvuScriptingShared.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroService.h"
#include "orvu_Calendar/Services/AvailabilityFinder.h"

namespace orvu {

namespace {

using Failure = OrvuScripting::Failure;

// Both sides are brought to composed form first, so an "é" stored as one code point matches an "e"
// followed by a combining accent. Case folding alone would treat those as different names.
bool sameNameIgnoringCase(const QString& a, const QString& b) {
    return a.normalized(QString::NormalizationForm_C)
               .compare(b.normalized(QString::NormalizationForm_C), Qt::CaseInsensitive) == 0;
}

// The sort fixes the order in which listTaskLists reports the lists and in which chooseTaskList
// receives them.
std::vector<std::shared_ptr<TaskList>> taskListsByTitle(ModelContext& context) {
    FetchDescriptor descriptor;
    descriptor.sortBy = {
        SortDescriptor::forward(QStringLiteral("title"), SortDescriptor::Comparison::LocalizedStandard)};
    return context.fetch<TaskList>(descriptor);
}

// What the caller said about the target list. Each field may be absent, and chooseTaskList gives
// listID precedence over listName.
struct TaskListChoice {
    std::optional<QString> listName;
    std::optional<QString> listID;
    std::optional<QString> accountEmail;
};

// Tries the ID, then the name, then the default for new tasks, and either returns a list or
// throws, so callers need no null check. Once an ID or a name is given, a miss is an error and
// never falls through to the next way of choosing.
std::shared_ptr<TaskList> chooseTaskList(const std::vector<std::shared_ptr<TaskList>>& lists,
                                         const TaskListChoice& choice, const UserDefaults& defaults) {
    if (choice.listID) {
        // A list is identified by its ID together with its account, so an ID alone is refused even
        // when just one stored list carries it.
        if (!choice.accountEmail) throw Failure::taskListAccountRequired();
        for (const auto& list : lists)
            if (list->googleID() == *choice.listID &&
                list->accountEmail().compare(*choice.accountEmail, Qt::CaseInsensitive) == 0)
                return list;
        throw Failure::noTaskList(*choice.listID);
    }
    if (choice.listName) {
        std::vector<std::shared_ptr<TaskList>> named;
        for (const auto& list : lists) {
            if (!sameNameIgnoringCase(list->title(), *choice.listName)) continue;
            // The account narrows a shared name. With "Errands" under two accounts, the name alone
            // collects two lists and is ambiguous, while name plus account leaves one.
            if (choice.accountEmail &&
                list->accountEmail().compare(*choice.accountEmail, Qt::CaseInsensitive) != 0)
                continue;
            named.push_back(list);
        }
        if (named.empty()) throw Failure::noTaskList(*choice.listName);
        // A name that several lists share never picks one of them.
        if (named.size() > 1) throw Failure::ambiguousTaskList(*choice.listName);
        return named.front();
    }
    // An account by itself does not say which of its lists is meant, so it is refused instead of
    // being ignored in favour of the default list.
    if (choice.accountEmail) throw Failure::taskListAccountRequired();
    const auto list = NewTaskList::forNewTasks(lists, defaults);
    if (!list) throw Failure::noTaskList();
    return list;
}

QCoro::Task<QString> addTaskOf(std::shared_ptr<OrvuScripting::Shared> shared, QString title,
                               std::optional<Date> dueDate, TaskListChoice choice,
                               std::optional<QString> notes) {
    const QString trimmedTitle = text::trimmed(title);
    // Checked before the wait, so a blank title fails at once without needing the store. The error
    // carries the title as the caller typed it.
    if (trimmedTitle.isEmpty()) throw Failure::unparseable(title);
    co_await waitForStoreOf(shared, OrvuScripting::kStoreWait);
    const auto repository = shared->configuration.repository;
    if (!repository) throw Failure::notReady();

    const auto lists = taskListsByTitle(repository->modelContext());
    const std::shared_ptr<UserDefaults> defaults =
        shared->environment.defaults ? shared->environment.defaults : UserDefaults::standard();
    const std::shared_ptr<TaskList> list = chooseTaskList(lists, choice, *defaults);
    // These are copied out before the insert suspends, so the request, the local write and the
    // reply all use the values the list had when it was chosen.
    const QString listID = list->googleID();
    const QString listTitle = list->title();
    const QString account = list->accountEmail();

    std::optional<QString> trimmedNotes;
    if (notes) trimmedNotes = text::trimmed(*notes);
    // Notes that are empty after trimming are sent as absent, not as an empty string.
    const std::optional<QString> sentNotes =
        trimmedNotes && !trimmedNotes->isEmpty() ? trimmedNotes : std::optional<QString>();

    const WriteRoute route = WriteRoute::of(*repository);
    GoogleTask created;
    try {
        auto insert = route.insertTask([&] { return repository->tasksService(account); }, listID,
                                       trimmedTitle, sentNotes, dueDate);
        created = co_await std::move(insert);
    } catch (const CancelledError&) {
        // This handler must stay ahead of the catch-all, which would otherwise report a cancelled
        // call as a task that could not be saved.
        throw;
    } catch (const WriteRoute::NoTasksClient&) {
        // Reuses the wording of the noAccount failure but keeps the taskNotSaved kind, so every
        // insert error other than cancellation reaches the caller as the same kind.
        throw Failure::taskNotSaved(Failure::noAccount().message());
    } catch (...) {
        throw Failure::taskNotSaved(AvailabilityFinder::describe(std::current_exception()));
    }
    if (route.storeHoldsTheOnlyCopy()) {
        // The store is the task's only home: it goes in as the window's own
        // task field puts it there.
        if (!DemoLocalWrites(repository->modelContext(),
                             {shared->environment.clock, shared->environment.center})
                 .createTask(created, listID, account))
            throw Failure::taskNotSaved(QStringLiteral("The calendar store did not take it."));
    } else if (const auto taskAdded = shared->configuration.taskAdded) {
        // The local copy of the callback keeps it alive across this wait even if the configuration
        // is replaced meanwhile.
        co_await taskAdded();
    }

    // The ID comes from the created task, while the title is the trimmed one that was sent.
    json::Value record{{"id", created.id.toStdString()},
                       {"title", trimmedTitle.toStdString()},
                       {"listID", listID.toStdString()},
                       {"listName", listTitle.toStdString()},
                       {"accountEmail", account.toStdString()}};
    // Without a due date the key is left out altogether, unlike the focus status, which writes
    // null for values it lacks.
    if (dueDate) record["due"] = OrvuScripting::isoText(*dueDate).toStdString();
    json::putIfPresent(record, "notes", trimmedNotes);
    co_return OrvuScripting::jsonText(record);
}

QCoro::Task<QString> listTaskListsOf(std::shared_ptr<OrvuScripting::Shared> shared) {
    co_await waitForStoreOf(shared, OrvuScripting::kStoreWait);
    const auto repository = shared->configuration.repository;
    if (!repository) throw Failure::notReady();
    // Starting from an explicit array makes a store without lists answer with an empty array.
    json::Value records = json::Value::array();
    for (const auto& list : taskListsByTitle(repository->modelContext()))
        records.push_back(json::Value{{"id", list->googleID().toStdString()},
                                      {"name", list->title().toStdString()},
                                      {"accountEmail", list->accountEmail().toStdString()},
                                      {"isVisible", list->showsTasks()}});
    co_return OrvuScripting::jsonText(records);
}

// Never returns null, which is what lets the callers dereference the result directly. The pointer
// is borrowed, not owned.
PomodoroService* pomodoroOf(const OrvuScripting::Environment& environment) {
    PomodoroService* service = environment.pomodoro ? environment.pomodoro() : nullptr;
    // The timer is made at launch; without it there is nothing to report yet.
    if (!service) throw Failure::notReady();
    return service;
}

json::Value focusStatusOf(const PomodoroService& service) {
    // A stopped timer with its whole phase left counts as idle. With a phase of 1500 seconds, 1500
    // remaining is idle and 1200 remaining is paused.
    const bool atRest = service.timeRemaining() == service.phaseDuration();
    const char* state = service.isRunning() ? "running" : (atRest ? "idle" : "paused");
    json::Value status{{"state", state},
                       {"phase", service.isBreak() ? "break" : "focus"},
                       {"remainingSeconds", service.timeRemaining()},
                       {"endsAt", nullptr},
                       {"title", nullptr},
                       {"isBlock", service.clock().block.has_value()}};
    // The end time is given only while the timer runs; in a paused or idle state the key stays
    // null.
    if (service.isRunning() && service.clock().deadline)
        status["endsAt"] = OrvuScripting::isoText(*service.clock().deadline).toStdString();
    if (service.clock().block) status["title"] = service.clock().block->title.toStdString();
    return status;
}

// The stored events overlapping [from, to) for the demo's busy time.
QCoro::Task<std::vector<LocalFreeSlots::StoredEvent>> storedEventsOf(
    std::weak_ptr<CalendarRepository> repository, Date from, Date to) {
    // The strong reference is kept until the read is done. If the repository has already gone, the
    // result is simply no events.
    const auto held = repository.lock();
    if (!held) co_return std::vector<LocalFreeSlots::StoredEvent>{};
    co_return LocalFreeSlots::read(held->modelContext(), from, to);
}

// Limits the requested range, gathers calendars and accounts, runs AvailabilityFinder and returns
// the slots both as start and end pairs and as formatted text. Out-of-range numbers are adjusted,
// not rejected.
QCoro::Task<QString> findFreeTimeOf(std::shared_ptr<OrvuScripting::Shared> shared,
                                    OrvuScripting::FreeTimeRequest request) {
    const qint64 lasting = request.lasting.value_or(30);
    const qint64 daysAhead = request.daysAhead.value_or(5);
    const qint64 fromHour = request.fromHour.value_or(9);
    const qint64 toHour = request.toHour.value_or(17);

    co_await waitForStoreOf(shared, OrvuScripting::kStoreWait);
    const auto repository = shared->configuration.repository;
    if (!repository) throw Failure::notReady();
    ModelContext& context = repository->modelContext();
    const auto environment = shared->environment;

    const bool demo = environment.demoReferenceDate.has_value();
    // The demo measures from its fixed reference date, and the search gets a ManualClock set to
    // the same instant so both agree on the present.
    const Date now = demo ? *environment.demoReferenceDate : environment.clock->now();
    const GregorianCalendar calendar = GregorianCalendar::current();
    // Today counts as the first day: 5 days ahead adds 4, while 1 or 0 searches today alone.
    // Clamping happens before the narrowing to int, so a huge request becomes 366 and is not
    // truncated.
    const int extraDays = int(std::clamp<qint64>(daysAhead - 1, 0, 366));
    const Date lastDay = calendar.adding(CalendarComponent::Day, extraDays, now).value_or(now);

    const int startHour = int(std::clamp<qint64>(fromHour, 0, 23));
    // Keeps the window at least one hour long. From 20 to 8 becomes 20 to 21, and from 23 to 30
    // becomes 23 to 24.
    const int endHour = int(std::max<qint64>(std::min<qint64>(toHour, 24), startHour + 1));
    const int minutes = int(std::clamp<qint64>(lasting, 5, 24 * 60 * 366));

    std::vector<AvailabilityFinder::CalendarChoice> calendars;
    for (const auto& stored : context.fetch<Calendar>())
        calendars.push_back(AvailabilityFinder::CalendarChoice::from(*stored));
    AvailabilityFinder::Environment search;
    search.accounts = shared->configuration.accounts ? shared->configuration.accounts() : QStringList();
    search.freeBusy = environment.freeBusy;
    search.clock = demo ? std::make_shared<ManualClock>(now) : environment.clock;
    search.demo = demo;
    std::weak_ptr<CalendarRepository> held = repository;
    // The lambda holds the repository weakly, so the search does not extend its life. It is not a
    // coroutine itself: storedEventsOf takes its arguments by value, so a suspended read does not
    // depend on the lambda's capture.
    search.localEvents = [held](Date from,
                                Date to) -> QCoro::Task<std::vector<AvailabilityFinder::LocalEvent>> {
        return storedEventsOf(held, from, to);
    };
    const std::vector<AvailabilityFinder::TimeSlot> slots = co_await AvailabilityFinder::findFreeSlots(
        std::move(calendars), std::move(search), now, lastDay, startHour, endHour, minutes);

    json::Value entries = json::Value::array();
    for (const auto& slot : slots)
        entries.push_back(json::Value{{"start", OrvuScripting::isoText(slot.start).toStdString()},
                                      {"end", OrvuScripting::isoText(slot.end).toStdString()}});
    const TimeZone zone = environment.timeZone ? environment.timeZone() : TimeZone::current();
    // Built without its first two collaborators because it is used here only to format text, when
    // the environment has no FreeBusyService.
    const FreeBusyService writer(nullptr, nullptr, GoogleRequestTimeoutPolicy::foreground,
                                 GoogleRestRequester::Environment{environment.clock});
    const TimeDisplayMode mode =
        environment.defaults ? TimeDisplayModes::current(*environment.defaults) : TimeDisplayMode::system;
    const QString text = environment.freeBusy ? environment.freeBusy->formatAsText(slots, zone, mode)
                                              : writer.formatAsText(slots, zone, mode);
    co_return OrvuScripting::jsonText(json::Value{{"slots", entries}, {"text", text.toStdString()}});
}

}  // namespace

QCoro::Task<QString> OrvuScripting::addTask(QString title, std::optional<Date> dueDate,
                                            std::optional<QString> listName, std::optional<QString> listID,
                                            std::optional<QString> accountEmail,
                                            std::optional<QString> notes) const {
    // Everything is passed by value into the coroutine, so the pending task does not refer back to
    // this object.
    return addTaskOf(m_shared, std::move(title), dueDate,
                     TaskListChoice{std::move(listName), std::move(listID), std::move(accountEmail)},
                     std::move(notes));
}

QCoro::Task<QString> OrvuScripting::listTaskLists() const {
    return listTaskListsOf(m_shared);
}

json::Value OrvuScripting::focusStatus() const {
    return focusStatusOf(*pomodoroOf(m_shared->environment));
}

// Starts a session only from the idle state; otherwise the timer is left alone and the reply
// describes it with "started" false.
QString OrvuScripting::startFocus(std::optional<qint64> minutes) const {
    PomodoroService& service = *pomodoroOf(m_shared->environment);
    bool started = false;
    // A running timer, or one paused part-way, is never replaced.
    if (!service.isRunning() && service.timeRemaining() == service.phaseDuration()) {
        service.reset(minutes);
        // Read back from the service after the reset, so the reply reports whether the timer is
        // really running.
        started = service.isRunning();
    }
    json::Value status = focusStatusOf(service);
    status["started"] = started;
    return jsonText(status);
}

QString OrvuScripting::stopFocus() const {
    PomodoroService& service = *pomodoroOf(m_shared->environment);
    bool stopped = false;
    // Covers both a running and a paused timer. An idle one is not touched and answers with
    // "stopped" false.
    if (service.isRunning() || service.timeRemaining() != service.phaseDuration()) {
        service.stop();
        stopped = true;
    }
    // Taken after the stop, so the reply shows the resulting state.
    json::Value status = focusStatusOf(service);
    status["stopped"] = stopped;
    return jsonText(status);
}

QCoro::Task<QString> OrvuScripting::findFreeTime(FreeTimeRequest request) const {
    return findFreeTimeOf(m_shared, request);
}

}  // namespace orvu

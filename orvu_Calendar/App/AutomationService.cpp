/*
 * Serves the application's automation over D-Bus and runs the launcher's desktop actions.
 * handlers() pairs bus method names with operations that turn loosely typed BusArguments into
 * typed requests, and answer() awaits each of those operations and turns its result or expected
 * failure into a reply. checks() supplies the tests and the confirmation text that install() gives
 * to the bus object together with the handlers. Both work on one shared State, which the handlers
 * hold strongly, while the assistant's repository lookup and the desktop-action connection hold it
 * weakly. Desktop actions skip the bus: they run the same kind of intents and show the outcome as
 * a notification, or bring the window forward on today when there is no notification centre.
 */
#include "orvu_Calendar/App/AutomationService.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <exception>
#include <vector>

#include "OrvuCore/EventHelpers/OrvuDeepLink.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuDesktop/Bus/BusInterfaceTables.h"
#include "OrvuDesktop/Notifications/LocalNotificationCenter.h"
#include "OrvuDesktop/SingleInstance.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuIntents/Entities/CalendarEntity.h"
#include "OrvuIntents/Intents/CreateEventIntent.h"
#include "OrvuIntents/Intents/FreeTimeOutcome.h"
#include "OrvuIntents/Intents/IntentFailure.h"
#include "OrvuIntents/Intents/OpenEventIntent.h"
#include "OrvuIntents/Intents/OpenOrvuIntent.h"
#include "OrvuIntents/Intents/StartFocusIntent.h"
#include "OrvuIntents/Registries/IntentAuthRegistry.h"
#include "OrvuIntents/Registries/IntentFocusRegistry.h"
#include "OrvuIntents/SnippetViews/TodayEventsSnippet.h"
#include "OrvuIntents/Today/TodayContent.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "orvu_Calendar/App/IntentHostRegistration.h"
#include "orvu_Calendar/Automation/Assistant/AssistantConfirmationRequired.h"
#include "orvu_Calendar/Automation/Assistant/AssistantEventError.h"
#include "orvu_Calendar/Automation/Assistant/AssistantIntentValues.h"
#include "orvu_Calendar/Automation/Assistant/OrvuAssistant.h"
#include "orvu_Calendar/Automation/Catalogue/AutomationCatalogue.h"
#include "orvu_Calendar/Demo/CalendarDemoFixtures.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroService.h"
#include "orvu_Calendar/Notifications/NotificationService.h"
#include "orvu_Calendar/Runtime/AppBuildConfig.h"

namespace orvu {

// What the bus handlers, the checks and the desktop actions have in common. Coroutines take it as
// a shared_ptr by value, so the copy in their frame keeps it alive across a suspension even if the
// service is destroyed meanwhile.
struct AutomationService::State {
    Environment environment;
    // A reference, not a share: the scripting object has to outlive this State and therefore also
    // the handlers and running coroutines that still hold it.
    const OrvuScripting& scripting;
    // Empty until the service's constructor fills it, because the assistant's environment needs a
    // weak pointer to a State that already exists.
    std::unique_ptr<OrvuAssistant> assistant;

    State(const OrvuScripting& operations, Environment env)
        : environment(std::move(env)), scripting(operations) {}

    // The configured repository; none before the store is open.
    std::shared_ptr<CalendarRepository> repository() const {
        // Two separate reasons for null: scripting that is not configured yet, and an environment
        // that was given no repository function. Calling an empty std::function would throw, so it
        // is tested first.
        if (!scripting.isConfigured() || !environment.repository) return nullptr;
        return environment.repository();
    }
};

namespace {

using State = AutomationService::State;
using Failure = OrvuScripting::Failure;

// The names under which checks() registers its two domain checks; a check asked for under another
// name would not find them.
const QString kCalendarCheck = QStringLiteral("calendarID");
const QString kSingleEventCheck = QStringLiteral("singleEventID");

// Looks the text up when it is called, so it follows the translator installed at that moment.
// Without a translation Qt returns the English text itself.
QString automationText(const char* english) {
    return QCoreApplication::translate("OrvuAutomation", english);
}

BusReply failureReply(const QString& name, const QString& message) {
    return BusReply::failure(BusError::appError(name, message));
}

// Used by both calendar checks, so that an unknown calendar and a read-only one are refused with
// the same name and wording that the assistant's own error carries.
BusError calendarNotWritable() {
    const AssistantEventError error(AssistantEventError::Case::calendarNotWritable);
    return BusError::appError(error.errorName(), error.message());
}

// A complete reply, though checkStoredCalendar() takes only the error out of it.
BusReply notReady() {
    const Failure failure = Failure::notReady();
    return failureReply(failure.caseName(), failure.message());
}

// The work of one call, its expected failures turned into their named errors;
// anything else reaches the bus, which answers it as failed.
QCoro::Task<BusReply> answer(QCoro::Task<QString> work) {
    try {
        // The await has to stay inside the try block: a failed coroutine keeps its exception in
        // the task and rethrows it here, where the handlers below can still name it.
        QString json = co_await std::move(work);
        co_return BusReply::ok(std::move(json));
    } catch (const Failure& failure) {
        co_return failureReply(failure.caseName(), failure.message());
    } catch (const AssistantEventError& error) {
        co_return failureReply(error.errorName(), error.message());
    } catch (const AssistantConfirmationRequired& confirmation) {
        // A request for confirmation travels as an error too: the caller recognises it by its name
        // and finds the question to put to the user in the message.
        co_return failureReply(AssistantConfirmationRequired::errorName(), confirmation.dialog());
    } catch (const IntentFailure& failure) {
        co_return failureReply(failure.name(), failure.message());
    }
}

// Compact JSON with non-ASCII characters left as UTF-8. The replace handler matters because dump()
// throws by default on invalid UTF-8, and one bad byte in an event title would then fail the whole
// call; here it becomes a replacement character.
QString outcomeText(const IntentOutcome& outcome) {
    return QString::fromStdString(
        outcome.toJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

// ---- Intents1 ----

std::optional<CalendarEntity> snapshotCalendar(const State& state, const QString& googleID) {
    // Reads the snapshot directory rather than the store, so a calendar can be resolved before the
    // store is open. The query takes a list of ids; with one id asked for, the first entity is the
    // answer.
    const std::vector<CalendarEntity> found =
        CalendarEntityQuery(state.environment.snapshotDirectory).entities({googleID});
    if (found.empty()) return std::nullopt;
    return found.front();
}

QCoro::Task<QString> createEventIntent(std::shared_ptr<State> state, BusArguments arguments) {
    // Tested before anything is read from the arguments, because both pointers are handed on to
    // the intent below.
    if (!state->environment.intentBuffer || !state->environment.center) throw Failure::notReady();
    CreateEventIntent::Parameters parameters;
    parameters.eventTitle = arguments.text(QStringLiteral("eventTitle")).value_or(QString());
    // The start is dereferenced without a test, so it must have been established as present before
    // the handler runs; the other arguments here may be left out.
    parameters.startDate = *arguments.date(QStringLiteral("startDate"));
    // A call without a duration creates an event of 60 minutes.
    parameters.durationMinutes =
        static_cast<int>(arguments.integer(QStringLiteral("durationMinutes")).value_or(60));
    if (const auto calendar = arguments.text(QStringLiteral("calendar"))) {
        // A calendar that was named but is not in the snapshot ends the call, rather than letting
        // the event land in some other calendar. With no calendar argument the parameter stays
        // unset and the choice is left to the intent.
        parameters.calendar = snapshotCalendar(*state, *calendar);
        if (!parameters.calendar) throw AssistantEventError(AssistantEventError::Case::calendarNotWritable);
    }
    // Arguments of an awaited call are named first: a temporary in the
    // awaiting expression is not reliably destroyed once by this compiler.
    CreateEventIntent::Environment environment{state->environment.intentBuffer, state->environment.center,
                                               state->environment.clock};
    QCoro::Task<IntentOutcome> created =
        CreateEventIntent::perform(std::move(parameters), std::move(environment));
    const IntentOutcome outcome = co_await std::move(created);
    co_return outcomeText(outcome);
}

// Nothing is awaited here, yet it is a coroutine: an exception from perform() is thereby stored in
// the task and reaches the catch clauses of answer().
QCoro::Task<QString> openEventIntent(std::shared_ptr<State> state, BusArguments arguments) {
    OpenEventIntent::Parameters parameters;
    // The event id is a precondition, as it is dereferenced untested, while the date stays
    // optional.
    parameters.eventID = *arguments.text(QStringLiteral("eventID"));
    parameters.eventDate = arguments.date(QStringLiteral("eventDate"));
    const OpenEventIntent::Environment environment{state->environment.linkScheme,
                                                   state->environment.openLink};
    co_return outcomeText(OpenEventIntent::perform(parameters, environment));
}

QCoro::Task<QString> openAppIntent(std::shared_ptr<State> state) {
    // Opening the application needs only the notification centre, so this works whether or not the
    // store is open.
    if (!state->environment.center) throw Failure::notReady();
    co_return outcomeText(OpenOrvuIntent::perform(*state->environment.center));
}

QCoro::Task<QString> startFocusIntent(std::shared_ptr<State> state) {
    co_return outcomeText(
        StartFocusIntent::perform({state->environment.clock, state->environment.snapshotDirectory}));
}

// Shared by ShowAvailability on the bus and the free-time desktop action, so that both compute
// from the same clock, session, Google access and snapshot.
FreeTimeOutcome::Environment freeTimeEnvironment(const State& state) {
    FreeTimeOutcome::Environment environment;
    environment.clock = state.environment.clock;
    environment.session = state.environment.session;
    environment.google = state.environment.google;
    environment.snapshotDirectory = state.environment.snapshotDirectory;
    return environment;
}

QCoro::Task<QString> showAvailabilityIntent(std::shared_ptr<State> state, BusArguments arguments) {
    FreeTimeOutcome::Parameters parameters;
    // The duration must be present; the rest has defaults. A call with only durationMinutes = 45
    // asks for 45 minutes over 7 days ahead, between the hours 9 and 17.
    parameters.durationMinutes = static_cast<int>(*arguments.integer(QStringLiteral("durationMinutes")));
    parameters.startDate = arguments.date(QStringLiteral("startDate"));
    parameters.daysAhead = static_cast<int>(arguments.integer(QStringLiteral("daysAhead")).value_or(7));
    parameters.workStart = static_cast<int>(arguments.integer(QStringLiteral("workStart")).value_or(9));
    parameters.workEnd = static_cast<int>(arguments.integer(QStringLiteral("workEnd")).value_or(17));
    QCoro::Task<FreeTimeOutcome> made = FreeTimeOutcome::make(parameters, freeTimeEnvironment(*state));
    const FreeTimeOutcome outcome = co_await std::move(made);
    co_return outcomeText(outcome.toIntentOutcome());
}

// ---- Automation1 ----

QCoro::Task<QString> textOf(std::function<QString()> work) {
    // Wraps a synchronous call in a coroutine. If work() throws, the exception is kept in the
    // returned task and surfaces where answer() awaits it; called directly in a handler, it would
    // be thrown before answer() had even started.
    co_return work();
}

QCoro::Task<QString> findFreeTime(std::shared_ptr<State> state, BusArguments arguments) {
    // Unlike ShowAvailability, this fills in no defaults: an omitted value reaches the scripting
    // operation as an empty optional, and the operation decides what that means.
    OrvuScripting::FreeTimeRequest request;
    request.lasting = arguments.integer(QStringLiteral("lasting"));
    request.daysAhead = arguments.integer(QStringLiteral("daysAhead"));
    request.fromHour = arguments.integer(QStringLiteral("fromHour"));
    request.toHour = arguments.integer(QStringLiteral("toHour"));
    QCoro::Task<QString> found = state->scripting.findFreeTime(request);
    co_return co_await std::move(found);
}

// ---- Assistant1 ----

AssistantPerson::Handle emailHandle(const QString& address) {
    // Marks the text as an e-mail address without looking at its form.
    return AssistantPerson::Handle{address, AssistantPerson::Handle::Kind::emailAddress};
}

// Builds one attendee from one form of the "attendees" list. The first handle becomes the person's
// main one and the rest become aliases: three handles x, y, z give handle x and aliases y, z. With
// no handles both are left as they were constructed.
AssistantAttendeeEntity attendeeOf(const BusArguments& form) {
    AssistantAttendeeEntity attendee;
    attendee.person.displayName = form.text(QStringLiteral("name"));
    const QStringList handles = form.textList(QStringLiteral("handles")).value_or(QStringList());
    if (!handles.isEmpty()) attendee.person.handle = emailHandle(handles.first());
    // Starts at 1 because the first handle is already in place; for zero or one handles the loop
    // does not run.
    for (qsizetype index = 1; index < handles.size(); ++index)
        attendee.person.aliases.append(emailHandle(handles.at(index)));
    attendee.isAttendanceOptional = form.flag(QStringLiteral("isAttendanceOptional"));
    // The comparison is case-sensitive, and a word other than these three leaves the status at its
    // initial value instead of failing the call.
    if (const auto status = form.text(QStringLiteral("status"))) {
        if (*status == QLatin1String("accepted")) attendee.status = AssistantAttendeeStatus::accepted;
        if (*status == QLatin1String("declined")) attendee.status = AssistantAttendeeStatus::declined;
        if (*status == QLatin1String("tentative")) attendee.status = AssistantAttendeeStatus::tentative;
    }
    // Only the presence of "type" counts: whatever it says, the attendee is marked as unknown.
    if (form.contains(QStringLiteral("type"))) attendee.type = AssistantAttendeeType::unknown;
    return attendee;
}

// Keeps "no list given" apart from "an empty list given". The update passes that difference on in
// its request, while the creation turns both into an empty list.
std::optional<QList<AssistantAttendeeEntity>> attendeesOf(const BusArguments& arguments) {
    const auto forms = arguments.forms(QStringLiteral("attendees"));
    if (!forms) return std::nullopt;
    QList<AssistantAttendeeEntity> attendees;
    for (const BusArguments& form : *forms) attendees.append(attendeeOf(form));
    return attendees;
}

// "MO" to "SU", optionally after a signed ordinal ("2TU", "-1FR").
AssistantRecurrenceRule::Weekday weekdayOf(const QString& text) {
    // Matched against the upper-cased text, so "fr" is accepted as well as "FR". The anchors
    // refuse anything before or after, and text that does not fit ends the whole request with
    // unsupportedRecurrence.
    static const QRegularExpression pattern(QStringLiteral("^([+-]?[0-9]{1,2})?(MO|TU|WE|TH|FR|SA|SU)$"));
    const QRegularExpressionMatch match = pattern.match(text.toUpper());
    if (!match.hasMatch()) throw AssistantEventError(AssistantEventError::Case::unsupportedRecurrence);
    // The position in this list is cast straight to EventEditorWeekday, so the order here has to
    // follow that enumeration. indexOf() cannot return -1, because the pattern lets only these
    // seven codes through.
    static const QStringList days{QStringLiteral("MO"), QStringLiteral("TU"), QStringLiteral("WE"),
                                  QStringLiteral("TH"), QStringLiteral("FR"), QStringLiteral("SA"),
                                  QStringLiteral("SU")};
    AssistantRecurrenceRule::Weekday weekday;
    weekday.day = static_cast<EventEditorWeekday>(days.indexOf(match.captured(2)));
    // For "-1FR" the first group is "-1" and the second "FR", giving ordinal -1 and index 4. For
    // "MO" the first group is empty, so the ordinal stays unset and the index is 0.
    if (!match.captured(1).isEmpty()) weekday.ordinal = match.captured(1).toInt();
    return weekday;
}

// Without a recurrence form there is no rule at all, which differs from a rule made of defaults.
std::optional<AssistantRecurrenceRule> recurrenceOf(const BusArguments& arguments) {
    const BusArguments* form = arguments.form(QStringLiteral("recurrence"));
    if (!form) return std::nullopt;
    AssistantRecurrenceRule rule;
    // A frequency that is absent or none of the four words below leaves the one the rule was
    // constructed with.
    const QString frequency = form->text(QStringLiteral("frequency")).value_or(QString());
    if (frequency == QLatin1String("daily")) rule.frequency = AssistantRecurrenceRule::Frequency::daily;
    if (frequency == QLatin1String("weekly")) rule.frequency = AssistantRecurrenceRule::Frequency::weekly;
    if (frequency == QLatin1String("monthly")) rule.frequency = AssistantRecurrenceRule::Frequency::monthly;
    if (frequency == QLatin1String("yearly")) rule.frequency = AssistantRecurrenceRule::Frequency::yearly;
    // An omitted interval means every single period, for example every week for a weekly rule.
    rule.interval = form->integer(QStringLiteral("interval")).value_or(1);
    if (const auto count = form->integer(QStringLiteral("count")))
        rule.end = AssistantRecurrenceRule::End::afterOccurrences(*count);
    // Comes after the count, so when a form carries both, the end date replaces the number of
    // occurrences: a count of 5 with an "until" date ends on the date.
    if (const auto until = form->date(QStringLiteral("until")))
        rule.end = AssistantRecurrenceRule::End::afterDate(*until);
    for (const QString& day : form->textList(QStringLiteral("weekdays")).value_or(QStringList()))
        rule.weekdays.append(weekdayOf(day));
    return rule;
}

// An address takes precedence: when it is given, the common name and the list of addresses are not
// read. Otherwise the form becomes a place, even when it has neither name nor addresses.
std::optional<AssistantEventLocation> locationOf(const BusArguments& arguments) {
    const BusArguments* form = arguments.form(QStringLiteral("location"));
    if (!form) return std::nullopt;
    if (const auto address = form->text(QStringLiteral("address")))
        return AssistantEventLocation::address(*address);
    AssistantPlaceDescriptor place;
    place.commonName = form->text(QStringLiteral("commonName"));
    for (const QString& text : form->textList(QStringLiteral("addresses")).value_or(QStringList()))
        place.representations.append({AssistantPlaceDescriptor::Representation::Kind::address, text});
    return AssistantEventLocation::place(std::move(place));
}

// Carries the arguments over into the assistant's creation request. A missing title becomes empty
// text, while optional fields such as the end, the note and the recurrence keep their absence. A
// weekday that cannot be read throws from recurrenceOf() before the assistant is called.
QCoro::Task<QString> assistantCreateEvent(std::shared_ptr<State> state, BusArguments arguments,
                                          bool confirmed) {
    AssistantCreateEventIntent::Request request;
    request.title = arguments.text(QStringLiteral("title")).value_or(QString());
    // The start must be present at this point; it is dereferenced untested.
    request.startDate = *arguments.date(QStringLiteral("startDate"));
    request.endDate = arguments.date(QStringLiteral("endDate"));
    request.location = locationOf(arguments);
    request.calendarID = arguments.text(QStringLiteral("calendar"));
    request.isAllDay = arguments.flag(QStringLiteral("isAllDay"));
    request.recurrence = recurrenceOf(arguments);
    request.attendees = attendeesOf(arguments).value_or(QList<AssistantAttendeeEntity>());
    request.note = arguments.text(QStringLiteral("note"));
    QCoro::Task<QString> created = state->assistant->createEvent(std::move(request), confirmed);
    co_return co_await std::move(created);
}

// Keeps absence visible wherever creation fills in a value: title, attendees and the all-day flag
// are optionals here, so that "not mentioned" can be told from "set to empty" or "set to false".
QCoro::Task<QString> assistantUpdateEvent(std::shared_ptr<State> state, BusArguments arguments,
                                          bool confirmed) {
    AssistantUpdateEventIntent::Request request;
    request.eventID = *arguments.text(QStringLiteral("event"));
    request.title = arguments.text(QStringLiteral("title"));
    request.attendees = attendeesOf(arguments);
    request.startDate = arguments.date(QStringLiteral("startDate"));
    request.endDate = arguments.date(QStringLiteral("endDate"));
    // optionalFlag() rather than flag(): a call that leaves out isAllDay must stay distinguishable
    // from one that sends false.
    request.isAllDay = arguments.optionalFlag(QStringLiteral("isAllDay"));
    request.calendarID = arguments.text(QStringLiteral("calendar"));
    request.recurrence = recurrenceOf(arguments);
    request.note = arguments.text(QStringLiteral("note"));
    request.location = locationOf(arguments);
    // Without a span argument the request keeps the span it was constructed with.
    if (const auto span = arguments.text(QStringLiteral("span")))
        request.span = orvuEventSpanFromRawValue(*span);
    QCoro::Task<QString> updated = state->assistant->updateEvent(std::move(request), confirmed);
    co_return co_await std::move(updated);
}

// An assistant intent's answer: {"dialog", "value"}, the value the
// operation's JSON (no dialog when the intent says none).
QString intentReply(const AssistantIntentOutcome& outcome) {
    // Starts as an object, so an outcome with neither dialog nor value still gives a JSON object
    // and not null.
    json::Value reply = json::Value::object();
    if (outcome.dialog && !outcome.dialog->isEmpty()) reply["dialog"] = outcome.dialog->toStdString();
    // The value is itself JSON text and is parsed so that it nests as data instead of a quoted
    // string: dialog "Done" and value {"id":"x"} give {"dialog":"Done","value":{"id":"x"}}. Empty
    // text is not valid JSON and is therefore left out.
    if (!outcome.value.isEmpty()) reply["value"] = json::parse(outcome.value.toUtf8());
    return OrvuScripting::jsonText(reply);
}

// The step between an assistant intent and answer(): it awaits the outcome and wraps it in the
// dialog and value reply. Failures pass through unchanged, as the await rethrows them.
QCoro::Task<QString> intentText(QCoro::Task<AssistantIntentOutcome> intent) {
    const AssistantIntentOutcome outcome = co_await std::move(intent);
    co_return intentReply(outcome);
}

// A plain function, not a coroutine: its locals end when it returns the task. The parsing task
// therefore has to own whatever it needs of them once it is suspended.
QCoro::Task<QString> assistantParseSentence(std::shared_ptr<State> state, BusArguments arguments) {
    const QString sentence = arguments.text(QStringLiteral("sentence")).value_or(QString());
    const std::optional<QString> calendarName = arguments.text(QStringLiteral("calendarName"));
    return intentText(state->assistant->parseSentence(
        sentence, arguments.flag(QStringLiteral("addImmediately")), calendarName));
}

QCoro::Task<QString> assistantUpcomingEvents(std::shared_ptr<State> state, BusArguments arguments) {
    return intentText(state->assistant->upcomingEvents(
        arguments.date(QStringLiteral("starting")), arguments.date(QStringLiteral("ending")),
        arguments.integer(QStringLiteral("limit")), arguments.flag(QStringLiteral("conferencesOnly"))));
}

QCoro::Task<QString> assistantJoinConference(std::shared_ptr<State> state, BusArguments arguments) {
    const QString event = arguments.text(QStringLiteral("event")).value_or(QString());
    return intentText(state->assistant->joinConference(event));
}

QCoro::Task<QString> assistantRespond(std::shared_ptr<State> state, BusArguments arguments) {
    const QString event = arguments.text(QStringLiteral("event")).value_or(QString());
    const auto response =
        AssistantIntentValues::rsvpResponse(arguments.text(QStringLiteral("response")).value_or(QString()));
    // An answer that is absent or that rsvpResponse() does not recognise counts as accepted.
    return intentText(state->assistant->respondToEvent(event, response.value_or(OrvuRSVPResponse::accepted)));
}

// Confirmed: the bus asked for "confirmed" before the call reached here.
QCoro::Task<QString> assistantDeleteEvent(std::shared_ptr<State> state, BusArguments arguments) {
    const QString event = arguments.text(QStringLiteral("entity")).value_or(QString());
    std::optional<OrvuEventSpan> span;
    // The span stays empty when the caller gave none, which leaves the decision to deleteEvent().
    if (const auto raw = arguments.text(QStringLiteral("span"))) span = orvuEventSpanFromRawValue(*raw);
    // notifyGuests is handed on as an optional, so the assistant can tell silence from false;
    // DeleteEvent on the automation interface passes a plain flag instead.
    return intentText(state->assistant->deleteEvent(
        event, span, arguments.optionalFlag(QStringLiteral("notifyGuests")), true));
}

QCoro::Task<QString> assistantList(std::shared_ptr<State> state, BusArguments arguments) {
    const auto kind =
        AssistantIntentValues::listKind(arguments.text(QStringLiteral("kind")).value_or(QString()));
    // A kind that is absent or not recognised lists the calendars.
    return intentText(state->assistant->list(kind.value_or(OrvuListKind::calendars)));
}

QCoro::Task<QString> assistantAddTask(std::shared_ptr<State> state, BusArguments arguments) {
    OrvuAssistant::AddTaskRequest request;
    request.taskTitle = arguments.text(QStringLiteral("taskTitle")).value_or(QString());
    request.dueDate = arguments.date(QStringLiteral("dueDate"));
    request.listName = arguments.text(QStringLiteral("listName"));
    request.listID = arguments.text(QStringLiteral("listID"));
    request.accountEmail = arguments.text(QStringLiteral("accountEmail"));
    request.notes = arguments.text(QStringLiteral("notes"));
    return intentText(state->assistant->addTask(std::move(request)));
}

// Returns the assistant's text as it comes, without the dialog and value wrapper that intentText()
// puts around the other task operation, AddTask.
QCoro::Task<QString> assistantCreateTask(std::shared_ptr<State> state, BusArguments arguments) {
    OrvuAssistant::CreateTaskRequest request;
    request.title = arguments.text(QStringLiteral("title")).value_or(QString());
    request.listID = arguments.text(QStringLiteral("list"));
    request.note = arguments.text(QStringLiteral("note"));
    request.isFlagged = arguments.optionalFlag(QStringLiteral("isFlagged"));
    request.images = arguments.textList(QStringLiteral("images")).value_or(QStringList());
    request.tags = arguments.textList(QStringLiteral("tags")).value_or(QStringList());
    request.urls = arguments.textList(QStringLiteral("urls")).value_or(QStringList());
    request.dueDate = arguments.date(QStringLiteral("dueDate"));
    // For the recurrence, the location trigger and the section only their presence is recorded;
    // their contents are not read. The request can therefore say that they were asked for, but not
    // what they held.
    request.hasRecurrence = arguments.form(QStringLiteral("recurrence")) != nullptr;
    request.hasLocationTrigger = arguments.form(QStringLiteral("locationTrigger")) != nullptr;
    request.hasSection = arguments.contains(QStringLiteral("section"));
    return state->assistant->createTask(std::move(request));
}

// ---- domain checks ----

QCoro::Task<std::optional<BusError>> checkStoredCalendar(std::shared_ptr<State> state, QString id) {
    // Waits for the store first, so a call that arrives during start-up is judged on stored data.
    // A Failure while waiting becomes the check's error; any other exception leaves through the
    // task.
    try {
        QCoro::Task<std::shared_ptr<ModelContainer>> opened = state->scripting.waitForStore();
        co_await std::move(opened);
    } catch (const Failure& failure) {
        co_return BusError::appError(failure.caseName(), failure.message());
    }
    // Asked for only after the wait, since before it the answer could be null simply because the
    // store was still opening. It can still be null when the environment supplies no repository.
    const auto repository = state->repository();
    if (!repository) co_return notReady().error;
    FetchDescriptor descriptor;
    // Compares the store's own id, whereas checkSnapshotCalendar() compares the Google id. One
    // record is enough to decide.
    descriptor.predicate = Predicate::field("id") == id;
    descriptor.fetchLimit = 1;
    const auto calendars = repository->modelContext().fetch<Calendar>(descriptor);
    // An empty result from a check means that the call may proceed.
    if (!calendars.empty() && calendars.front()->canEdit()) co_return std::nullopt;
    co_return calendarNotWritable();
}

// A snapshot calendar (by Google id); once the store is open, its stored
// record of the same account must be one the user can write.
QCoro::Task<std::optional<BusError>> checkSnapshotCalendar(std::shared_ptr<State> state, QString googleID) {
    // The snapshot decides first: an id it does not contain is refused even if the store might
    // know it, because CreateEvent on the intents interface resolves its calendar from the
    // snapshot as well.
    const std::optional<CalendarEntity> entity = snapshotCalendar(*state, googleID);
    if (!entity) co_return calendarNotWritable();
    const auto repository = state->repository();
    // With no store to ask, being in the snapshot is enough; this check does not wait for the
    // store to open.
    if (!repository) co_return std::nullopt;
    FetchDescriptor descriptor;
    descriptor.predicate = Predicate::field("googleID") == googleID;
    for (const auto& calendar : repository->modelContext().fetch<Calendar>(descriptor)) {
        // The same Google id can be stored for several accounts, so records of other accounts are
        // skipped. If account A may only read a calendar and B may write it, a snapshot entry of B
        // passes. An entry without an e-mail cannot be told apart, so the read-only record of A
        // then refuses it.
        if (!entity->accountEmail.isEmpty() &&
            calendar->accountEmail().compare(entity->accountEmail, Qt::CaseInsensitive) != 0)
            continue;
        if (!calendar->canEdit()) co_return calendarNotWritable();
    }
    // Reached also when no stored record matches the account: only a matching record that cannot
    // be edited refuses the call.
    co_return std::nullopt;
}

QCoro::Task<std::optional<BusError>> checkSingleEvent(std::shared_ptr<State> state, BusDomainCheck check) {
    try {
        // The series test comes before the deletion test, so an event that fails both is reported
        // as a series.
        QCoro::Task<void> single = state->scripting.ensureSingleEvent(check.value);
        co_await std::move(single);
        // An event the user may not delete is refused before the caller is
        // asked to confirm its deletion.
        QCoro::Task<void> deletable = state->scripting.ensureDeletableEvent(check.value);
        co_await std::move(deletable);
    } catch (const Failure& failure) {
        // The deletion's own words for a series: the span the table refuses.
        const BusMethodSpec* method = bus::assistantInterface().method(check.methodName);
        // The method or its span key may not exist in the assistant table; span is then null and
        // the general translations below apply.
        const BusKeySpec* span = method ? method->key(QStringLiteral("span")) : nullptr;
        if (failure.failureCase() == Failure::Case::unsupportedRecurrence && span &&
            !span->refusedChoices.isEmpty()) {
            // The first refused choice carries a pair, an error name and an English text. Taking
            // both from the table gives a series the same refusal here as the table states for the
            // span.
            const auto& refusal = span->refusedChoices.first().second;
            co_return BusError::appError(refusal.first, automationText(refusal.second.toUtf8().constData()));
        }
        // Next in line is the assistant's own name for the failure, where it has one; only a
        // failure without such a counterpart keeps its scripting name.
        if (const auto translated = AssistantEventError::fromScriptingFailure(failure))
            co_return BusError::appError(translated->errorName(), translated->message());
        co_return BusError::appError(failure.caseName(), failure.message());
    }
    co_return std::nullopt;
}

// ---- desktop actions ----

QString notificationBody(const IntentOutcome& outcome) {
    // The fullest text available wins: the complete dialog, then the status message, then the
    // supporting line, which may itself be empty.
    if (!outcome.dialog.full.isEmpty()) return outcome.dialog.full;
    if (outcome.status) return outcome.status->message;
    return outcome.dialog.supporting;
}

// The today answer's buttons, as its card offers them: the hero card's own
// (join its meeting, or start focus) and "Open in Orvu"; each names the
// application's link it opens. A click on the body opens Orvu on today.
constexpr const char* kTodayCategory = "ORVU_TODAY";
// The categories name sets of buttons and the constants after them name single buttons. Each
// button also needs a link stored in the request under appLinkKey() of its name, which
// addTodayButtons() takes care of.
constexpr const char* kTodayJoinCategory = "ORVU_TODAY_JOIN";
constexpr const char* kTodayFocusCategory = "ORVU_TODAY_FOCUS";
constexpr const char* kTodayJoin = "TODAY_JOIN";
constexpr const char* kTodayStartFocus = "TODAY_START_FOCUS";
constexpr const char* kTodayOpen = "TODAY_OPEN";

// One category for each set of buttons that the today answer can have: open alone, join with open,
// and focus with open. The titles are translated when this runs, so merging the categories again
// refreshes them.
QList<NotificationCategory> todayCategories() {
    const auto action = [](const char* identifier, const char* english) {
        // The qualification is needed: the intentText() in the unnamed namespace above takes a
        // task and would hide the translating function of the same name.
        return NotificationAction{QString::fromLatin1(identifier), orvu::intentText(english), true, false};
    };
    const NotificationAction open = action(kTodayOpen, QT_TRANSLATE_NOOP("OrvuIntents", "Open in Orvu"));
    const NotificationAction join = action(kTodayJoin, QT_TRANSLATE_NOOP("OrvuIntents", "Join"));
    const NotificationAction focus =
        action(kTodayStartFocus, QT_TRANSLATE_NOOP("OrvuIntents", "Start Focus"));
    return {{QString::fromLatin1(kTodayCategory), {open}, QString()},
            {QString::fromLatin1(kTodayJoinCategory), {join, open}, QString()},
            {QString::fromLatin1(kTodayFocusCategory), {focus, open}, QString()}};
}

// Gives `request` the today card's buttons for `outcome` (an answer with
// buttons); the status answer keeps only the click on its body.
void addTodayButtons(NotificationRequest& request, const IntentOutcome& outcome, const QString& scheme) {
    // The card is rebuilt from the snippet's JSON so that the notification offers the same button
    // as the card would. An outcome without today content leaves the request untouched, with no
    // category.
    const std::optional<TodayContent> content = TodayContent::fromSnippetJson(outcome.snippet);
    if (!content) return;
    const TodayEventsSnippet card{content->model, content->now, content->format, true};
    // Only the button is taken from the hero card; the light scheme is there because building the
    // card asks for a style.
    const std::optional<TodayEventsSnippet::CardButton> button =
        card.heroCard(SnippetStyle::forScheme(ColorScheme::light)).button;
    // Starts with the category that has just the open button. If the card offers its own button,
    // the category is replaced below, but this link stays, since both other categories include
    // open too.
    request.category = QString::fromLatin1(kTodayCategory);
    request.userInfo.insert(NotificationService::appLinkKey(QString::fromLatin1(kTodayOpen)),
                            OrvuDeepLink::todayURL(scheme).toString());
    if (!button) return;
    // The category and the added link have to change together: a category whose button has no link
    // stored under its key would leave that button with nothing to open.
    if (button->kind == TodayEventsSnippet::CardButton::Kind::join) {
        request.category = QString::fromLatin1(kTodayJoinCategory);
        request.userInfo.insert(NotificationService::appLinkKey(QString::fromLatin1(kTodayJoin)),
                                OrvuDeepLink::conferenceURL(scheme, button->url, QString()).toString());
    } else {
        request.category = QString::fromLatin1(kTodayFocusCategory);
        request.userInfo.insert(NotificationService::appLinkKey(QString::fromLatin1(kTodayStartFocus)),
                                OrvuDeepLink::focusStartURL(scheme).toString());
    }
}

// Everything except "today" and "start-focus" falls through to the free-time search.
// runDesktopActionOf() has filtered the names beforehand, so a newly exported action needs a
// branch of its own here or it will be answered with free time.
QCoro::Task<IntentOutcome> desktopActionOutcome(std::shared_ptr<State> state, QString action) {
    if (action == QLatin1String("today"))
        co_return performTodayIntent(TodayIntent::showTodayEventsInteractive, *state->environment.clock,
                                     TodaySources{state->environment.snapshotDirectory, std::nullopt});
    if (action == QLatin1String("start-focus"))
        co_return StartFocusIntent::perform({state->environment.clock, state->environment.snapshotDirectory});
    FreeTimeOutcome::Parameters parameters;
    // The desktop action has no arguments to read, so it looks for half an hour and leaves the
    // other parameters at their own defaults.
    parameters.durationMinutes = 30;
    QCoro::Task<FreeTimeOutcome> made = FreeTimeOutcome::make(parameters, freeTimeEnvironment(*state));
    const FreeTimeOutcome outcome = co_await std::move(made);
    co_return outcome.toIntentOutcome();
}

QCoro::Task<bool> runDesktopActionOf(std::shared_ptr<State> state, QString action) {
    // The result tells whether the action was handled here: false leaves it to others, true means
    // that an answer was posted or the window was asked to show today.
    const CatalogueEntry* entry = AutomationCatalogue::entryForDesktopAction(action);
    // The launcher menu's own commands (new event, sync, settings) are the window's.
    if (!entry || entry->command.isEmpty() || !SingleInstance::exportedActions().contains(action))
        co_return false;
    // The intent runs before the notification centre is looked at, so starting focus takes effect
    // even where no notification can be posted.
    QCoro::Task<IntentOutcome> answered = desktopActionOutcome(state, action);
    const IntentOutcome outcome = co_await std::move(answered);
    if (!state->environment.notifications) {
        // No centre to post to (a demo run has none): the window comes
        // forward on today, where today's events, the focus timer and the
        // day's free time are, so the click still shows the answer.
        qCInfo(log::category("Automation"))
            << "No notification centre for the desktop action" << action << "- showing the window on today";
        if (state->environment.openLink)
            state->environment.openLink(OrvuDeepLink::todayURL(state->environment.linkScheme));
        co_return true;
    }
    NotificationRequest request;
    // Built from the action alone, so clicking the same action twice gives the same identifier,
    // for example "orvu-action-today".
    request.identifier = QStringLiteral("orvu-action-") + action;
    request.title = entry->localizedShortTitle();
    request.body = notificationBody(outcome);
    request.thread = QStringLiteral("orvu-actions");
    request.hasSound = false;
    request.trigger = NotificationTrigger::after(1);
    // A click on any answer opens Orvu on today, where its subject is.
    const QString scheme = state->environment.linkScheme;
    request.userInfo.insert(
        NotificationService::appLinkKey(QString::fromLatin1(NotificationResponse::kDefaultActionIdentifier)),
        OrvuDeepLink::todayURL(scheme).toString());
    if (action == QLatin1String("today")) {
        // The categories are merged before the request is added, because the request refers to one
        // of them by name.
        state->environment.notifications->mergeCategories(todayCategories());
        addTodayButtons(request, outcome, scheme);
    }
    state->environment.notifications->add(request);
    co_return true;
}

// For callers that drop the task: nobody would be there to receive an exception, so it is logged
// here. The arguments are taken by value and live in the coroutine's frame after the caller has
// returned.
QCoro::Task<void> runDetached(std::shared_ptr<State> state, QString action) {
    try {
        QCoro::Task<bool> ran = runDesktopActionOf(std::move(state), std::move(action));
        co_await std::move(ran);
    } catch (const std::exception& error) {
        qCWarning(log::category("Automation")) << "A desktop action failed:" << error.what();
    }
}

}  // namespace

// Works in two steps: State comes first, then the assistant, whose environment refers back to it.
// Clock, link scheme and link opener are copied from State, so both sides work with the same ones.
AutomationService::AutomationService(const OrvuScripting& scripting, Environment environment)
    : m_state(std::make_shared<State>(scripting, std::move(environment))) {
    OrvuAssistant::Environment assistant;
    assistant.clock = m_state->environment.clock;
    // State owns the assistant and the assistant owns this lambda. A shared_ptr captured here
    // would close that circle and State would never be freed.
    std::weak_ptr<State> weak = m_state;
    assistant.repository = [weak]() -> CalendarRepository* {
        const auto state = weak.lock();
        // The result does not own the repository: the shared_ptr from repository() ends with this
        // expression, so the pointer is good only while the provider behind it keeps the object
        // alive. Null stands for a State that is gone or a store that is not open.
        return state ? state->repository().get() : nullptr;
    };
    // Assigned only when a calendar function was given, so otherwise the assistant's environment
    // keeps its own default.
    if (m_state->environment.calendar) assistant.calendar = m_state->environment.calendar;
    assistant.linkScheme = m_state->environment.linkScheme;
    assistant.openLink = m_state->environment.openLink;
    m_state->assistant = std::make_unique<OrvuAssistant>(m_state->scripting, std::move(assistant));
}

AutomationService::~AutomationService() = default;

// Builds the complete table for the three interfaces. The stored handlers own a share of State, so
// they stay usable apart from the service object, as long as the scripting object lives.
AutomationBusHandlers AutomationService::handlers() const {
    AutomationBusHandlers handlers;
    const std::shared_ptr<State> state = m_state;
    // Captures the local table by reference and must not be kept beyond this function; the
    // handlers it stores capture nothing from it.
    const auto on = [&handlers](const BusInterfaceSpec& interface, const char* method, BusHandler handler) {
        handlers.set(interface.name, QString::fromLatin1(method), std::move(handler));
    };
    const auto work = [state](auto operation) {
        return [state, operation](BusArguments arguments) {
            // The operation is called before answer() starts. A coroutine keeps its exception in
            // the task, but one thrown by a plain function escapes here without a named error,
            // which is why synchronous scripting calls go through textOf().
            return answer(operation(state, std::move(arguments)));
        };
    };

    const BusInterfaceSpec& intents = bus::intentsInterface();
    on(intents, "CreateEvent", work(createEventIntent));
    on(intents, "OpenEvent", work(openEventIntent));
    on(intents, "OpenApp", work([](std::shared_ptr<State> s, BusArguments) { return openAppIntent(s); }));
    on(intents, "StartFocus",
       work([](std::shared_ptr<State> s, BusArguments) { return startFocusIntent(s); }));
    on(intents, "ShowAvailability", work(showAvailabilityIntent));

    const BusInterfaceSpec& automation = bus::automationInterface();
    // The automation operations call scripting directly and reply with its text as it is, without
    // the dialog and value wrapper used for the assistant's intents.
    on(automation, "ParseSentence", work([](std::shared_ptr<State> s, BusArguments a) {
           return s->scripting.createEvent(a.text(QStringLiteral("sentence")).value_or(QString()),
                                           a.flag(QStringLiteral("addImmediately")),
                                           a.text(QStringLiteral("calendarName")));
       }));
    on(automation, "AddTask", work([](std::shared_ptr<State> s, BusArguments a) {
           return s->scripting.addTask(
               a.text(QStringLiteral("title")).value_or(QString()), a.date(QStringLiteral("dueDate")),
               a.text(QStringLiteral("listName")), a.text(QStringLiteral("listID")),
               a.text(QStringLiteral("accountEmail")), a.text(QStringLiteral("notes")));
       }));
    on(automation, "UpcomingEvents", work([](std::shared_ptr<State> s, BusArguments a) {
           return s->scripting.upcomingEvents(
               a.date(QStringLiteral("startDate")), a.date(QStringLiteral("endDate")),
               a.integer(QStringLiteral("limit")), a.flag(QStringLiteral("conferencesOnly")));
       }));
    on(automation, "JoinConference", work([](std::shared_ptr<State> s, BusArguments a) {
           return s->scripting.joinConference(a.text(QStringLiteral("eventID")).value_or(QString()));
       }));
    on(automation, "RespondToEvent", work([](std::shared_ptr<State> s, BusArguments a) {
           // Only an absent response becomes "accepted" here; other text goes to respond() as it
           // was sent.
           return s->scripting.respond(
               a.text(QStringLiteral("eventID")).value_or(QString()),
               a.text(QStringLiteral("response")).value_or(QStringLiteral("accepted")));
       }));
    on(automation, "DeleteEvent", work([](std::shared_ptr<State> s, BusArguments a) {
           return s->scripting.deleteEvent(a.text(QStringLiteral("eventID")).value_or(QString()),
                                           a.flag(QStringLiteral("notifyGuests")));
       }));
    on(automation, "ListCalendars",
       work([](std::shared_ptr<State> s, BusArguments) { return s->scripting.listCalendars(); }));
    on(automation, "ListTaskLists",
       work([](std::shared_ptr<State> s, BusArguments) { return s->scripting.listTaskLists(); }));
    on(automation, "FocusStatus", work([](std::shared_ptr<State> s, BusArguments) {
           // focusStatus() gives a JSON value rather than text, so it is written out inside
           // textOf(), where a failure is caught as well.
           return textOf([s] { return OrvuScripting::jsonText(s->scripting.focusStatus()); });
       }));
    on(automation, "StartFocus", work([](std::shared_ptr<State> s, BusArguments a) {
           // Read before the inner lambda is made and captured by value, as the arguments end with
           // this handler. An omitted number stays empty and startFocus() decides the length.
           const auto minutes = a.integer(QStringLiteral("minutes"));
           return textOf([s, minutes] { return s->scripting.startFocus(minutes); });
       }));
    on(automation, "StopFocus", work([](std::shared_ptr<State> s, BusArguments) {
           return textOf([s] { return s->scripting.stopFocus(); });
       }));
    on(automation, "FindFreeTime", work(findFreeTime));

    const BusInterfaceSpec& assistant = bus::assistantInterface();
    on(assistant, "QueryEvents", work([](std::shared_ptr<State> s, BusArguments a) {
           return s->assistant->queryEvents(a.textList(QStringLiteral("ids")),
                                            a.text(QStringLiteral("text")));
       }));
    on(assistant, "QueryCalendars", work([](std::shared_ptr<State> s, BusArguments a) {
           return s->assistant->queryCalendars(a.textList(QStringLiteral("ids")),
                                               a.text(QStringLiteral("text")));
       }));
    on(assistant, "QueryTasks", work([](std::shared_ptr<State> s, BusArguments a) -> QCoro::Task<QString> {
           // Tasks are found by identifier only: a search or the suggestions
           // offer none (a task is reached by its id or as an intent's result).
           const auto ids = a.textList(QStringLiteral("ids"));
           // Only a missing list is answered here; an empty list of ids still goes to
           // queryTasks().
           if (!ids) return textOf([]() -> QString { return QStringLiteral("[]"); });
           return s->assistant->queryTasks(*ids);
       }));
    on(assistant, "QueryTaskLists", work([](std::shared_ptr<State> s, BusArguments a) {
           return s->assistant->queryTaskLists(a.textList(QStringLiteral("ids")),
                                               a.text(QStringLiteral("text")));
       }));
    // Set directly because work() passes only State and the arguments, while these two operations
    // also take the confirmed flag. It is fixed to true for calls that reach the handler.
    handlers.set(assistant.name, QStringLiteral("CreateEvent"), [state](BusArguments arguments) {
        return answer(assistantCreateEvent(state, std::move(arguments), true));
    });
    handlers.set(assistant.name, QStringLiteral("UpdateEvent"), [state](BusArguments arguments) {
        return answer(assistantUpdateEvent(state, std::move(arguments), true));
    });
    on(assistant, "OpenEvent", work([](std::shared_ptr<State> s, BusArguments a) {
           // The target must be present, as it is dereferenced untested.
           return s->assistant->openEvent(*a.text(QStringLiteral("target")));
       }));
    on(assistant, "ParseSentence", work(assistantParseSentence));
    on(assistant, "UpcomingEvents", work(assistantUpcomingEvents));
    on(assistant, "JoinConference", work(assistantJoinConference));
    on(assistant, "RespondToEvent", work(assistantRespond));
    on(assistant, "DeleteEvent", work(assistantDeleteEvent));
    on(assistant, "List", work(assistantList));
    on(assistant, "AddTask", work(assistantAddTask));
    on(assistant, "CreateTask", work(assistantCreateTask));
    return handlers;
}

// The checks hold State strongly, like the handlers, so they can be awaited independently of the
// service object.
AutomationBusChecks AutomationService::checks() const {
    AutomationBusChecks checks;
    const std::shared_ptr<State> state = m_state;
    checks.domainChecks.insert(kCalendarCheck, [state](BusDomainCheck check) {
        // The intents interface names calendars by the Google id found in the snapshot, and the
        // others by the id in the store. The same check name therefore leads to two lookups, and
        // the wrong one would refuse valid calendars.
        if (check.interfaceName == bus::intentsInterface().name)
            return checkSnapshotCalendar(state, std::move(check.value));
        return checkStoredCalendar(state, std::move(check.value));
    });
    checks.domainChecks.insert(kSingleEventCheck, [state](BusDomainCheck check) {
        return checkSingleEvent(state, std::move(check));
    });
    // The question comes from the method's table entry and is translated when it is asked; the
    // call's arguments do not change its wording.
    checks.confirmationDialog = [](const BusMethodSpec& method, const BusArguments&) {
        return automationText(method.confirmationDialog.toUtf8().constData());
    };
    return checks;
}

bool AutomationService::install(QDBusConnection bus) {
    // Assigned before it is installed, so calling install() again destroys the earlier bus object
    // first and only then registers the new one.
    m_bus = std::make_unique<AutomationBus>(std::move(bus), handlers(), checks(), m_state->environment.clock);
    if (m_bus->install()) return true;
    qCWarning(log::category("Automation")) << "The automation interfaces could not be served on the bus";
    // A bus object that could not be installed is dropped, leaving the service as if install() had
    // not been called; the caller can carry on without automation.
    m_bus.reset();
    return false;
}

// The weak pointer lets the connection outlast the service: a later action finds no State and does
// nothing. The instance is also the context object, so the connection ends with it. Attaching
// twice would run each action twice.
void AutomationService::attach(SingleInstance& instance) {
    std::weak_ptr<State> weak = m_state;
    QObject::connect(&instance, &SingleInstance::actionRequested, &instance,
                     [weak](const QString& action, const QVariantList&, const QVariantMap&) {
                         if (const auto state = weak.lock()) runDetached(state, action);
                     });
}

// Unlike the path through attach(), this hands the task to the caller, who learns whether the
// action was handled and receives any exception.
QCoro::Task<bool> AutomationService::runDesktopAction(QString action) const {
    return runDesktopActionOf(m_state, std::move(action));
}

// Collects what the running application provides. The centre, the buffer and the notification
// centre are kept as plain pointers, so they have to outlive the service and its running calls.
// The snapshot directory is not set here and keeps the default of Environment.
AutomationService::Environment appAutomationEnvironment(
    std::shared_ptr<Clock> clock, NotificationCenter& center, IntentEventBuffer& buffer,
    LocalNotificationCenter* notifications, std::function<void(const QUrl&)> openLink,
    std::function<std::shared_ptr<CalendarRepository>()> repository, bool demo) {
    AutomationService::Environment environment;
    environment.clock = clock;
    environment.center = &center;
    environment.intentBuffer = &buffer;
    environment.linkScheme = OrvuDeepLink::scheme(QString::fromLatin1(app_build::applicationID));
    environment.openLink = std::move(openLink);
    // The session gets the same clock as the environment, which is why the clock is copied above
    // and not moved.
    environment.session = makeNetworkTransport(nullptr, clock);
    // May be null; runDesktopActionOf() then opens the window on today instead of posting.
    environment.notifications = notifications;
    environment.repository = std::move(repository);
    // Set only for a demo run; otherwise the function stays empty, and the service's constructor
    // tests for exactly that.
    if (demo) environment.calendar = [] { return CalendarDemoFixtures::demoCalendar(); };
    return environment;
}

void connectAppIntentHosts(std::shared_ptr<AuthenticationService> authentication, PomodoroService* pomodoro) {
    // QPointer turns null when the timer object is deleted, and the lambda asks it anew at each
    // use, so the registered hosts never hold a dangling timer.
    const QPointer<PomodoroService> timer(pomodoro);
    const auto control = [timer]() -> PomodoroControl* { return timer.data(); };
    if (authentication) {
        // With authentication available, registerIntentHosts() receives both it and the timer
        // access, and the registration below is skipped.
        registerIntentHosts(std::move(authentication), control);
        return;
    }
    // Without authentication only the start of a focus session is registered. The empty result
    // stands for a timer that was null from the beginning or has since been deleted.
    IntentFocusRegistry::shared().setStartManualFocus([control]() -> std::optional<int> {
        PomodoroControl* pomodoroControl = control();
        return pomodoroControl ? startIntentFocus(*pomodoroControl) : std::nullopt;
    });
}

// Clears both registries whichever branch connectAppIntentHosts() took, so that they no longer
// hold the authentication service or the timer lambda.
void disconnectAppIntentHosts() {
    IntentAuthRegistry::shared().setProvider(nullptr);
    IntentFocusRegistry::shared().setStartManualFocus({});
}

}  // namespace orvu

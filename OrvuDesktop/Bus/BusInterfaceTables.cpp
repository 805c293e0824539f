#include "OrvuDesktop/Bus/BusInterfaceTables.h"

namespace orvu::bus {

namespace {

using Kind = BusKeyKind;

const QString kCalendarCheck = QStringLiteral("calendarID");
const QString kSingleEventCheck = QStringLiteral("singleEventID");

BusKeySpec key(const char* name, Kind kind, const char* summary) {
    BusKeySpec spec;
    spec.name = QString::fromLatin1(name);
    spec.kind = kind;
    spec.summary = QString::fromUtf8(summary);
    return spec;
}

BusKeySpec required(BusKeySpec spec) {
    spec.required = true;
    return spec;
}

BusKeySpec text(const char* name, const char* summary) {
    return key(name, Kind::Text, summary);
}

// A title: given blank, it reaches the operation, which refuses it.
BusKeySpec title(const char* name, const char* summary) {
    BusKeySpec spec = key(name, Kind::Text, summary);
    spec.keepsBlank = true;
    return spec;
}

BusKeySpec sentence(const char* name, const char* summary) {
    BusKeySpec spec = key(name, Kind::Text, summary);
    spec.maxCharacters = BusKeySpec::kMaxSentenceCharacters;
    return spec;
}

BusKeySpec searchText(const char* name, const char* summary) {
    BusKeySpec spec = key(name, Kind::Text, summary);
    spec.maxCharacters = BusKeySpec::kMaxSearchCharacters;
    return spec;
}

BusKeySpec notes(const char* name, const char* summary) {
    BusKeySpec spec = key(name, Kind::Text, summary);
    spec.maxBytes = BusKeySpec::kMaxNotesBytes;
    spec.allowsLineBreaks = true;
    return spec;
}

BusKeySpec flag(const char* name, const char* summary) {
    return key(name, Kind::Flag, summary);
}

BusKeySpec date(const char* name, const char* summary) {
    return key(name, Kind::Date, summary);
}

BusKeySpec integer(const char* name, qint64 minimum, qint64 maximum, const char* summary) {
    BusKeySpec spec = key(name, Kind::Integer, summary);
    spec.minimum = minimum;
    spec.maximum = maximum;
    return spec;
}

BusKeySpec defaulted(BusKeySpec spec, QVariant value) {
    spec.defaultValue = std::move(value);
    return spec;
}

BusKeySpec textList(const char* name, const char* summary) {
    return key(name, Kind::TextList, summary);
}

BusKeySpec choice(const char* name, QList<std::pair<QString, QString>> choices, const char* summary) {
    BusKeySpec spec = key(name, Kind::Choice, summary);
    spec.choices = std::move(choices);
    return spec;
}

BusKeySpec form(const char* name, const BusFormSpec& form, const char* summary) {
    BusKeySpec spec = key(name, Kind::Form, summary);
    spec.form = &form;
    return spec;
}

BusKeySpec formList(const char* name, const BusFormSpec& form, const char* summary) {
    BusKeySpec spec = key(name, Kind::FormList, summary);
    spec.form = &form;
    return spec;
}

BusKeySpec calendar(const char* name, const char* summary) {
    BusKeySpec spec = key(name, Kind::Text, summary);
    spec.domainCheck = kCalendarCheck;
    return spec;
}

QList<std::pair<QString, QString>> same(const QStringList& values) {
    QList<std::pair<QString, QString>> choices;
    for (const QString& value : values) choices.append({value, value});
    return choices;
}

const QStringList kResponses{QStringLiteral("accepted"), QStringLiteral("declined"),
                             QStringLiteral("tentative")};
const QStringList kSpans{QStringLiteral("this"), QStringLiteral("future"), QStringLiteral("all")};

// User-facing messages stay in English here; the conversion looks them up
// in the "OrvuAutomation" translations when it refuses a call.
QString unsupportedRecurrenceMessage() {
    return QStringLiteral(
        "Orvu can repeat an event daily, weekly, monthly or yearly. Other repeat rules aren\u2019t "
        "supported.");
}

BusKeySpec recurrenceNumber(const char* name, const char* summary) {
    BusKeySpec spec = integer(name, 1, 1000, summary);
    spec.rangeRefusal = BusRangeRefusal::UnsupportedRecurrence;
    return spec;
}

BusKeySpec refusedList(const char* name) {
    BusKeySpec spec = key(name, Kind::RefusedUnlessEmpty, "not supported: must be absent or empty");
    spec.rangeRefusal = BusRangeRefusal::UnsupportedRecurrence;
    return spec;
}

BusMethodSpec method(const char* name, QList<BusKeySpec> keys, const char* summary) {
    BusMethodSpec spec;
    spec.name = QString::fromLatin1(name);
    spec.keys = std::move(keys);
    spec.summary = QString::fromUtf8(summary);
    return spec;
}

BusMethodSpec confirming(BusMethodSpec spec, BusConfirmation when, const char* key, const char* dialog) {
    spec.confirmation = when;
    spec.confirmationKey = QString::fromLatin1(key);
    spec.confirmationDialog = QString::fromUtf8(dialog);
    return spec;
}

BusMethodSpec query(const char* name, const char* summary) {
    BusMethodSpec spec = method(
        name,
        {textList("ids", "identifiers to look up"), searchText("text", "text the name or title contains")},
        summary);
    spec.exclusiveKeys = {{QStringLiteral("ids"), QStringLiteral("text")}};
    return spec;
}

BusInterfaceSpec makeIntents() {
    BusInterfaceSpec spec;
    spec.name = QStringLiteral("app.quillet.orvu.Intents1");
    spec.objectPath = QStringLiteral("/app/quillet/orvu/Intents");
    spec.methods = {
        method(
            "CreateEvent",
            {title("eventTitle", "the event's title"), required(date("startDate", "when the event starts")),
             defaulted(integer("durationMinutes", 5, 1440, "length of the event in minutes"), 60),
             calendar("calendar", "the calendar to add the event to (defaults to your primary)")},
            "Creates a new event in Orvu"),
        method("OpenEvent",
               {required(text("eventID", "the Google Calendar event ID")),
                date("eventDate", "the event's start date, for faster navigation")},
               "Opens a specific event in Orvu"),
        method("OpenApp", {}, "Opens the Orvu app"),
        method("StartFocus", {}, "Starts a Focus session in Orvu"),
        method("ShowAvailability",
               {required(integer("durationMinutes", 5, 480, "only return slots at least this long")),
                date("startDate", "earliest day to search (defaults to today)"),
                defaulted(integer("daysAhead", 1, 30, "how many days forward to look"), 7),
                defaulted(integer("workStart", 0, 23, "earliest hour of day to include"), 9),
                defaulted(integer("workEnd", 1, 24, "latest hour of day to include"), 17)},
               "Shows when you\u2019re available over the next few days"),
    };
    return spec;
}

BusInterfaceSpec makeAutomation() {
    BusInterfaceSpec spec;
    spec.name = QStringLiteral("app.quillet.orvu.Automation1");
    spec.objectPath = QStringLiteral("/app/quillet/orvu/Automation");
    QList<std::pair<QString, QString>> responses = same(kResponses);
    responses.append({QStringLiteral("RsvA"), QStringLiteral("accepted")});
    responses.append({QStringLiteral("RsvD"), QStringLiteral("declined")});
    responses.append({QStringLiteral("RsvT"), QStringLiteral("tentative")});
    spec.methods = {
        method("ParseSentence",
               {sentence("sentence", "the sentence to read a date and a title from"),
                flag("addImmediately", "create the event instead of opening quick add"),
                text("calendarName", "the writable calendar to add it to")},
               "Creates an event from a typed sentence"),
        method("AddTask",
               {title("title", "the task's title"), date("dueDate", "the day the task is due"),
                text("listName", "the task list, by name"), text("listID", "the task list, by identifier"),
                text("accountEmail", "the account of the task list"), notes("notes", "the task's notes")},
               "Adds a Google task"),
        method("UpcomingEvents",
               {date("startDate", "start of the window"), date("endDate", "end of the window"),
                integer("limit", std::numeric_limits<int>::min(), 1000, "at most this many events"),
                flag("conferencesOnly", "only events with a meeting link")},
               "Lists upcoming events"),
        method("JoinConference", {text("eventID", "the event")}, "Opens an event's meeting link"),
        method("RespondToEvent",
               {text("eventID", "the event"),
                defaulted(choice("response", responses, "accepted, declined or tentative"),
                          QStringLiteral("accepted"))},
               "Answers an invitation"),
        confirming(
            method("DeleteEvent", {text("eventID", "the event"), flag("notifyGuests", "tell the guests")},
                   "Deletes an event"),
            BusConfirmation::Always, "", "Delete this event from Orvu?"),
        method("ListCalendars", {}, "Lists the calendars"),
        method("ListTaskLists", {}, "Lists the task lists"),
        method("FocusStatus", {}, "Tells the focus timer's state"),
        method("StartFocus", {integer("minutes", 5, 1440, "length of the session in minutes")},
               "Starts the focus timer"),
        method("StopFocus", {}, "Stops the focus timer"),
        method(
            "FindFreeTime",
            {defaulted(integer("lasting", std::numeric_limits<int>::min(), 1440, "minutes a slot lasts"), 30),
             defaulted(
                 integer("daysAhead", std::numeric_limits<int>::min(), 366, "days to search, today first"),
                 5),
             defaulted(integer("fromHour", std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                               "first hour of the day"),
                       9),
             defaulted(integer("toHour", std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                               "hour the day's window ends"),
                       17)},
            "Finds free time in the calendars"),
    };
    return spec;
}

BusInterfaceSpec makeAssistant() {
    BusInterfaceSpec spec;
    spec.name = QStringLiteral("app.quillet.orvu.Assistant1");
    spec.objectPath = QStringLiteral("/app/quillet/orvu/Assistant");

    BusKeySpec deleteSpan = choice("span", same({QStringLiteral("this")}), "this event only");
    const std::pair<QString, QString> oneAtATime{
        QStringLiteral("UnsupportedRecurrence"),
        QStringLiteral(
            "Orvu can delete one event at a time from automation. Open Orvu to change a whole series.")};
    deleteSpan.refusedChoices = {{QStringLiteral("future"), oneAtATime}, {QStringLiteral("all"), oneAtATime}};
    BusKeySpec deletedEvent = required(text("entity", "the event"));
    deletedEvent.domainCheck = kSingleEventCheck;
    BusKeySpec updateNote = notes("note", "the new description; empty removes it");
    updateNote.keepsText = true;

    spec.methods = {
        query("QueryEvents", "Finds events: by identifiers, by title, or the next ones"),
        query("QueryCalendars", "Finds calendars: by identifiers, by name, or the writable ones"),
        query("QueryTasks", "Finds tasks by identifiers (a search or the suggestions offer none)"),
        query("QueryTaskLists", "Finds task lists: by identifiers, by name, or all"),
        confirming(method("CreateEvent",
                          {title("title", "the event's title"), required(date("startDate", "start")),
                           date("endDate", "end"), form("location", locationForm(), "a place or an address"),
                           calendar("calendar", "the calendar to add the event to"),
                           required(flag("isAllDay", "an all-day event")),
                           form("recurrence", recurrenceForm(), "the repeat rule"),
                           formList("attendees", attendeeForm(), "the guests to invite"),
                           notes("note", "the event's description")},
                          "Creates an event in Orvu"),
                   BusConfirmation::WhenKeyNotEmpty, "attendees", "Create this event and invite its guests?"),
        method("OpenEvent", {required(text("target", "the event"))}, "Opens an event in Orvu"),
        confirming(
            method("UpdateEvent",
                   {required(text("event", "the event to change")), title("title", "the new title"),
                    formList("attendees", attendeeForm(), "the new guest list; empty removes every guest"),
                    date("startDate", "the new start"), date("endDate", "the new end"),
                    flag("isAllDay", "the new all-day state"),
                    calendar("calendar", "the calendar to move the event to"),
                    form("recurrence", recurrenceForm(), "the new repeat rule"), updateNote,
                    form("location", locationForm(), "the new place or address"),
                    choice("span", same(kSpans), "this, future or all events of a series")},
                   "Changes an event in Orvu"),
            BusConfirmation::WhenKeyPresent, "attendees", "Update this event and notify its guests?"),
        method("ParseSentence",
               {required(sentence("sentence", "the sentence to read a date and a title from")),
                flag("addImmediately", "create the event instead of opening quick add"),
                text("calendarName", "the writable calendar to add it to")},
               "Quick Add in Orvu"),
        method("UpcomingEvents",
               {date("starting", "start of the window"), date("ending", "end of the window"),
                integer("limit", std::numeric_limits<int>::min(), 1000, "at most this many events"),
                flag("conferencesOnly", "only events with a meeting link")},
               "Upcoming Events in Orvu"),
        method("JoinConference", {required(text("event", "the event"))}, "Join Conference in Orvu"),
        method("RespondToEvent",
               {required(text("event", "the event")),
                required(choice("response", same(kResponses), "accepted, declined or tentative"))},
               "Respond to Event in Orvu"),
        confirming(method("DeleteEvent", {deletedEvent, deleteSpan, flag("notifyGuests", "tell the guests")},
                          "Delete Event in Orvu"),
                   BusConfirmation::Always, "", "Delete this event from Orvu?"),
        method("List",
               {required(choice("kind", same({QStringLiteral("calendars"), QStringLiteral("taskLists")}),
                                "calendars or taskLists"))},
               "List in Orvu"),
        method("AddTask",
               {required(title("taskTitle", "the task's title")), date("dueDate", "the day the task is due"),
                text("listName", "the task list, by name"), text("listID", "the task list, by identifier"),
                text("accountEmail", "the account of the task list"), notes("notes", "the task's notes")},
               "Add Google Task in Orvu"),
        method(
            "CreateTask",
            {required(title("title", "the task's title")), text("list", "the task list"),
             notes("note", "the task's notes"), flag("isFlagged", "not supported: only false"),
             textList("images", "not supported: only empty"), textList("tags", "not supported: only empty"),
             textList("urls", "not supported: only empty"), date("dueDate", "the day the task is due"),
             form("recurrence", recurrenceForm(), "not supported"),
             form("locationTrigger", locationForm(), "not supported"), text("section", "not supported")},
            "Create Google Task in Orvu"),
    };
    return spec;
}

}  // namespace

const BusFormSpec& attendeeForm() {
    static const BusFormSpec form = [] {
        BusFormSpec spec;
        spec.name = QStringLiteral("attendee");
        BusKeySpec handles = textList("handles", "e-mail addresses, the main one first");
        handles.isAddress = true;
        handles.maxEntries = 20;
        BusKeySpec name = text("name", "the guest's name");
        name.isGuestName = true;
        spec.keys = {name, handles, flag("isAttendanceOptional", "the guest is optional"),
                     choice("status", same(kResponses), "the guest's answer"),
                     choice("type", same({QStringLiteral("unknown")}), "the kind of guest")};
        return spec;
    }();
    return form;
}

const BusFormSpec& recurrenceForm() {
    static const BusFormSpec form = [] {
        BusFormSpec spec;
        spec.name = QStringLiteral("recurrence");
        BusKeySpec frequency = required(choice("frequency",
                                               same({QStringLiteral("daily"), QStringLiteral("weekly"),
                                                     QStringLiteral("monthly"), QStringLiteral("yearly")}),
                                               "daily, weekly, monthly or yearly"));
        const std::pair<QString, QString> unsupported{QStringLiteral("UnsupportedRecurrence"),
                                                      unsupportedRecurrenceMessage()};
        frequency.refusedChoices = {{QStringLiteral("minutely"), unsupported},
                                    {QStringLiteral("hourly"), unsupported}};
        BusKeySpec weekdays = textList("weekdays", "MO to SU; an n-th weekday such as 2TU");
        weekdays.maxEntries = 7 * 53;
        weekdays.maxCharacters = 8;
        spec.keys = {frequency,
                     recurrenceNumber("interval", "every this many periods"),
                     recurrenceNumber("count", "ends after this many occurrences"),
                     date("until", "ends on this day"),
                     weekdays,
                     refusedList("months"),
                     refusedList("daysOfTheMonth"),
                     refusedList("daysOfTheYear"),
                     refusedList("weeks"),
                     refusedList("hours"),
                     refusedList("minutes"),
                     refusedList("seconds"),
                     refusedList("setPositions")};
        spec.exclusiveKeys = {{QStringLiteral("count"), QStringLiteral("until")}};
        return spec;
    }();
    return form;
}

const BusFormSpec& locationForm() {
    static const BusFormSpec form = [] {
        BusFormSpec spec;
        spec.name = QStringLiteral("location");
        spec.keys = {text("address", "a typed address"), text("commonName", "a place's name"),
                     textList("addresses", "a place's address texts")};
        spec.exclusiveKeys = {{QStringLiteral("address"), QStringLiteral("commonName")},
                              {QStringLiteral("address"), QStringLiteral("addresses")}};
        return spec;
    }();
    return form;
}

const BusInterfaceSpec& intentsInterface() {
    static const BusInterfaceSpec spec = makeIntents();
    return spec;
}

const BusInterfaceSpec& automationInterface() {
    static const BusInterfaceSpec spec = makeAutomation();
    return spec;
}

const BusInterfaceSpec& assistantInterface() {
    static const BusInterfaceSpec spec = makeAssistant();
    return spec;
}

const QList<const BusInterfaceSpec*>& automationInterfaces() {
    static const QList<const BusInterfaceSpec*> interfaces{&intentsInterface(), &automationInterface(),
                                                           &assistantInterface()};
    return interfaces;
}

}  // namespace orvu::bus

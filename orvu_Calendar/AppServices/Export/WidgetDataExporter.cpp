/*
 * Writes the widgets' snapshot files (events, calendars, appearance and tasks) from the store and
 * the user defaults, in jobs on its own queue. scheduleExport folds requests into the running
 * export and at most one follow-up; every run goes through exportOnce, which builds its payloads
 * around a single instant and leaves the files alone when their content hash equals that of the
 * last successful write. The store context, the in-progress memo and that hash are touched by the
 * queue's jobs, while m_running and m_pending are shared with callers under m_mutex. A preference
 * change can take the shorter way through exportAppearance. Both ways report their outcome through
 * announce, back on the object's own thread.
 */
#include "orvu_Calendar/AppServices/Export/WidgetDataExporter.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QMetaObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QStringView>
#include <algorithm>
#include <map>
#include <unordered_map>
#include <vector>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Event/EventAttendee.h"
#include "OrvuCore/Focus/FocusBlockRules.h"
#include "OrvuCore/Focus/FocusLink.h"
#include "OrvuCore/Preferences/CalendarDates.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/GoogleEventColor.h"
#include "OrvuCore/WidgetContract/WidgetSnapshotWriter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Files/XdgPaths.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuPersistence/FetchDescriptor.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/TaskCalendarQuery.h"

namespace orvu {

namespace {

using P = Predicate;

const QLoggingCategory& exportLog() {
    return log::category("WidgetExport");
}

// Handed to GoogleEventColor as the calendar's colour when an event's calendar is not among those
// fetched.
constexpr const char* kDefaultCalendarHex = "#4285F4";

// Half-open in the event query: an event belongs when it starts before `upper` and ends after
// `lower`, so one that ends exactly at `lower` is left out.
struct Window {
    Date lower;
    Date upper;
};

// From the first day of the month grid around `now`, as the widgets lay it
// out from the user's first weekday, to the later of the grid's end and the
// horizon.
std::optional<Window> exportWindow(Date now, const GregorianCalendar& calendar, int firstWeekday) {
    const std::vector<Date> grid = CalendarDates::monthGridDates(calendar, now, firstWeekday);
    if (grid.empty()) return std::nullopt;
    // The bound is exclusive, so it has to be the day after the last grid day; with the last day
    // itself as the bound, that day's events would be lost.
    const auto gridEnd = calendar.adding(CalendarComponent::Day, 1, grid.back());
    const auto horizon = calendar.adding(CalendarComponent::Day, WidgetDataExporter::kHorizonDays, now);
    // Without a window exportOnce reports Unchanged and writes nothing.
    if (!gridEnd || !horizon) return std::nullopt;
    return Window{grid.front(), std::max(*gridEnd, *horizon)};
}

// A text field may be stored as null or as an empty string when it holds nothing, and a test for
// one alone would miss rows holding the other.
P absentOrEmpty(const char* field) {
    return P::field(QString::fromLatin1(field)).isNull() || P::field(QString::fromLatin1(field)) == QString();
}

}  // namespace

// Every event in progress at `at` on `calendarIDs` (fewer than the limit, so
// none was cut). With no commit to the store since, the events in progress
// later are among these and those that started after `at`.
struct WidgetDataExporter::InProgressMemo {
    // The instant of the read, not of the last commit. A later run only has to add the events that
    // started after it.
    Date at;
    // Compared as a list, order included. The same calendars in another order merely cost the
    // shortcut, not correctness.
    QList<Value> calendarIDs;
    QList<Value> ids;
};

namespace {

// In progress by start, then upcoming by start, then past by latest end,
// each pass bounded by what is left of `limit`; the result by start (stable).
// `memo` (when given) narrows the in-progress read; `next` gets the memo of
// this read when it was complete.
std::vector<std::shared_ptr<Event>> fetchEvents(ModelContext& context, const QList<Value>& calendarIDs,
                                                const Window& window, Date now, int limit,
                                                const WidgetDataExporter::InProgressMemo* memo,
                                                std::optional<WidgetDataExporter::InProgressMemo>& next) {
    std::vector<std::shared_ptr<Event>> gathered;
    next.reset();
    // `next` is already cleared here, so a caller that asked for nothing also ends up without a
    // memo.
    if (limit <= 0 || calendarIDs.isEmpty()) return gathered;
    // Shared by all three passes: overlap with the window, a fetched calendar, and neither a block
    // copied from another calendar nor a travel event.
    const P common = P::field(QStringLiteral("startDate")) < window.upper &&
                     P::field(QStringLiteral("endDate")) > window.lower &&
                     P::field(QStringLiteral("calendarID")).in(calendarIDs) &&
                     absentOrEmpty("blockedFromCalendarID") && absentOrEmpty("travelSourceEventID");
    const auto byID =
        SortDescriptor::forward(QStringLiteral("id"), SortDescriptor::Comparison::LocalizedStandard);
    // For an event that does not end before it starts, exactly one pass matches. With `now` at
    // 10:00, 9:30-10:30 is in progress, 10:15-11:00 is upcoming, and 9:00-10:00 is past because an
    // end equal to `now` counts as over. The order of the passes decides what survives the limit:
    // the past gives way first.
    std::vector<FetchDescriptor> passes = {
        {common && P::field(QStringLiteral("startDate")) <= now && P::field(QStringLiteral("endDate")) > now,
         {SortDescriptor::forward(QStringLiteral("startDate")), byID}},
        {common && P::field(QStringLiteral("startDate")) > now,
         {SortDescriptor::forward(QStringLiteral("startDate")), byID}},
        {common && P::field(QStringLiteral("endDate")) <= now,
         {SortDescriptor::reverse(QStringLiteral("endDate")), byID}},
    };
    // Events in progress are found among those ending after now through the
    // (endDate, startDate) index, without reading the rows of every event
    // that started before now.
    passes[0].indexedBy = {QStringLiteral("endDate"), QStringLiteral("startDate")};
    // A memo from after `now` (the clock was set back) is of no use: an event that ended between
    // the two instants is missing from it though it is in progress again at `now`.
    if (memo && memo->calendarIDs == calendarIDs && memo->at <= now) {
        FetchDescriptor started{common && P::field(QStringLiteral("startDate")) > memo->at &&
                                P::field(QStringLiteral("startDate")) <= now &&
                                P::field(QStringLiteral("endDate")) > now};
        // Only the ids are needed; the rows themselves come with the first pass.
        started.propertiesToFetch = {QStringLiteral("id")};
        QList<Value> ids = memo->ids;
        for (const auto& event : context.fetch<Event>(started)) ids.push_back(event->id());
        // The ids are added to the time conditions and do not replace them, so a remembered event
        // that has ended since drops out here. Example: the memo of 10:00 holds A (9:00-10:05) and
        // B (9:00-11:00), and C starts at 10:03; at 10:10 the ids are A, B and C, and the pass
        // returns B and, if it still runs, C.
        passes[0].predicate = passes[0].predicate && P::field(QStringLiteral("id")).in(ids);
        passes[0].indexedBy = {QStringLiteral("id")};
    }
    for (size_t i = 0; i < passes.size(); ++i) {
        FetchDescriptor& pass = passes[i];
        // Signed arithmetic, so that a full result gives zero and ends the loop instead of
        // wrapping around.
        const qint64 left = limit - qint64(gathered.size());
        if (left <= 0) break;
        pass.fetchLimit = left;
        for (auto& event : context.fetch<Event>(pass)) gathered.push_back(std::move(event));
        // `gathered` holds only the first pass's events at this point and `left` is still the
        // whole limit. A count equal to the limit may have been cut, so it makes no memo: with a
        // limit of 50, 49 events are known to be complete and 50 are not.
        if (i == 0 && qint64(gathered.size()) < left) {
            next = WidgetDataExporter::InProgressMemo{now, calendarIDs, {}};
            for (const auto& event : gathered) next->ids.push_back(event->id());
        }
    }
    // The passes come out as in progress, upcoming, past, the last one backwards; the widgets get
    // one list by start. Events with equal starts keep the order in which they were gathered.
    std::stable_sort(gathered.begin(), gathered.end(),
                     [](const auto& a, const auto& b) { return a->startDate() < b->startDate(); });
    return gathered;
}

std::vector<WidgetTask> makeTasks(ModelContext& context, Date now, const GregorianCalendar& calendar,
                                  const UserDefaults& defaults) {
    const Date start = calendar.startOfDay(now);
    // Two calendar days, today and tomorrow: an export at 23:30 still covers the whole of
    // tomorrow. `end` is exclusive.
    const auto end = calendar.adding(CalendarComponent::Day, 2, start);
    std::vector<WidgetTask> tasks;
    if (!end) return tasks;
    for (const auto& [day, chips] :
         TaskCalendarQuery::chipsByDay(start, *end, context, calendar, defaults, now)) {
        // Keeps the two-day range whatever days the query's result contains.
        if (day < start || day >= *end) continue;
        for (const TaskCalendarChip& chip : chips) {
            // Dropped before the limit is applied, so finished tasks take no place from open ones.
            if (chip.isCompleted) continue;
            WidgetTask task;
            task.id = chip.id;
            task.title = chip.title.trimmed();
            if (task.title.isEmpty()) task.title = QStringLiteral("(No title)");
            task.day = day;
            if (chip.placement) {
                task.start = chip.placement->start;
                task.end = chip.placement->end;
            }
            tasks.push_back(std::move(task));
        }
    }
    // A task without a placement counts as starting at its day's own date, which puts it ahead of
    // the tasks timed later that day. The id settles ties, so equal content comes out in equal
    // order; the fingerprint depends on the order.
    std::sort(tasks.begin(), tasks.end(), [](const WidgetTask& a, const WidgetTask& b) {
        if (a.day != b.day) return a.day < b.day;
        const Date aStart = a.start.value_or(a.day), bStart = b.start.value_or(b.day);
        if (aStart != bStart) return aStart < bStart;
        return a.id < b.id;
    });
    // Cut only after sorting, so what goes is the latest tasks.
    if (tasks.size() > size_t(WidgetDataExporter::kTaskLimit)) tasks.resize(WidgetDataExporter::kTaskLimit);
    return tasks;
}

// The preferences the appearance file is made of.
constexpr const char* kAppearanceModeKey = "appearanceMode";
constexpr const char* kAppThemeKey = "appThemeID";
constexpr const char* kTextScaleKey = "appTextScale";
constexpr const char* kTimeFormatKey = "timeFormat";
constexpr const char* kThemeWidgetsKey = "applyAppThemeToWidgets";
constexpr const char* kWeekStartKey = CalendarDates::weekStartDayKey;

// Starts from the fallback and replaces just the preferences that are set, so an unset key, or no
// defaults at all, still gives a complete snapshot.
WidgetAppearanceSnapshot appearanceSnapshot(const UserDefaults* defaults) {
    WidgetAppearanceSnapshot snapshot = WidgetAppearanceSnapshot::fallback();
    if (!defaults) return snapshot;
    if (auto v = defaults->string(QString::fromLatin1(kAppearanceModeKey))) snapshot.appearanceModeRaw = *v;
    if (auto v = defaults->string(QString::fromLatin1(kAppThemeKey))) snapshot.appThemeIDRaw = *v;
    if (auto v = defaults->string(QString::fromLatin1(kTextScaleKey))) snapshot.appTextScaleRaw = *v;
    if (auto v = defaults->string(QString::fromLatin1(kTimeFormatKey))) snapshot.timeFormatRaw = *v;
    if (auto v = defaults->boolean(QString::fromLatin1(kThemeWidgetsKey)))
        snapshot.applyAppThemeToWidgets = *v;
    if (auto v = defaults->integer(QString::fromLatin1(kWeekStartKey))) snapshot.weekStartDay = *v;
    return snapshot;
}

// A 64-bit hash (FNV-1a) over the exported content, never over the export
// stamps. Each text is fed with its length, so field borders count.
class Fingerprint {
public:
    // With the length first, "ab" then "c" feeds 2, ab, 1, c, while "a" then "bc" feeds 1, a, 2,
    // bc. Callers wrap a QString in QStringView themselves: a bare one converts equally well to
    // QStringView and to an optional QString, and the call would be ambiguous.
    void add(QStringView text) {
        addBytes(quint64(text.size()));
        feed(text.data(), size_t(text.size()) * sizeof(QChar));
    }
    void add(bool flag) { addBytes(quint8(flag ? 1 : 2)); }
    void add(Date date) { addBytes(date.secondsSinceReferenceDate()); }
    template <typename T>
    void add(const std::optional<T>& value) {
        // The presence flag keeps an absent value apart from an empty one: an absent text feeds
        // the single byte 2, an empty text the byte 1 and then a length of 0.
        add(value.has_value());
        if (value) add(*value);
    }
    void add(const std::optional<QString>& value) {
        add(value.has_value());
        if (value) add(QStringView(*value));
    }
    QString text() const { return QString::number(m_hash); }

private:
    template <typename T>
    void addBytes(T value) {
        feed(&value, sizeof value);
    }
    void feed(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        // The product is meant to wrap at 64 bits, which unsigned arithmetic guarantees.
        for (size_t i = 0; i < size; ++i) m_hash = (m_hash ^ bytes[i]) * 0x100000001B3ull;
    }

    quint64 m_hash = 0xCBF29CE484222325ull;
};

// Decides whether a run rewrites the files, so a change confined to fields not fed here counts as
// no change. A new payload field whose change must reach the widgets has to be added. The export
// instants stay out, as they differ on every run; hasConference needs no entry because it follows
// from conferenceLink.
QString fingerprint(const WidgetPayload& events, const WidgetTasksPayload& tasks,
                    const WidgetCalendarPayload& calendars, const WidgetAppearanceSnapshot& appearance,
                    const QString& directory) {
    Fingerprint f;
    f.add(QStringView(directory));
    for (const WidgetEvent& e : events.events) {
        f.add(QStringView(e.id));
        f.add(QStringView(e.title));
        f.add(e.startDate);
        f.add(e.endDate);
        f.add(e.isAllDay);
        f.add(QStringView(e.calendarID));
        f.add(QStringView(e.calendarColorHex));
        f.add(QStringView(e.calendarName));
        f.add(e.conferenceLink);
        f.add(e.location);
        f.add(QStringView(e.accountEmail));
        f.add(e.googleEventID);
        f.add(e.kind);
        f.add(e.responseStatus);
    }
    for (const WidgetTask& t : tasks.tasks) {
        f.add(QStringView(t.id));
        f.add(QStringView(t.title));
        f.add(t.day);
        f.add(t.start);
        f.add(t.end);
    }
    for (const WidgetCalendar& c : calendars.calendars) {
        f.add(QStringView(c.googleID));
        f.add(QStringView(c.name));
        f.add(QStringView(c.colorHex));
        f.add(QStringView(c.accountEmail));
        f.add(c.isPrimary);
    }
    f.add(QStringView(appearance.appearanceModeRaw));
    f.add(QStringView(appearance.appThemeIDRaw));
    f.add(QStringView(appearance.appTextScaleRaw));
    f.add(QStringView(appearance.timeFormatRaw));
    f.add(appearance.applyAppThemeToWidgets);
    f.add(QStringView(QString::number(appearance.weekStartDay)));
    return f.text();
}

// The appearance file, unless the one in place was stamped after `payload`
// (that one counts as written).
bool writeAppearance(const QString& directory, const WidgetAppearancePayload& payload) {
    using Codec = WidgetSnapshotCodec<WidgetAppearancePayload>;
    // Matters when an appearance export waits behind a full run. Stamped 10:00:00 by its caller,
    // it may get its turn after a run stamped 10:00:01 has written preferences read later; the
    // older payload must not replace them. A file that is absent, does not decode or has an equal
    // stamp is written over.
    QFile existing(QDir(directory).filePath(QString::fromLatin1(Codec::kFileName)));
    if (existing.open(QIODevice::ReadOnly)) {
        const auto current = Codec::decode(existing.read(1 << 20));
        if (current && current->exportedAt > payload.exportedAt) return true;
    }
    return writeSnapshot(directory, payload);
}

// Lets a run put back a file that was removed even though the content has not changed.
bool allFilesExist(const QString& directory) {
    const QDir dir(directory);
    for (const char* name : {WidgetSnapshotCodec<WidgetPayload>::kFileName,
                             WidgetSnapshotCodec<WidgetCalendarPayload>::kFileName,
                             WidgetSnapshotCodec<WidgetAppearancePayload>::kFileName,
                             WidgetSnapshotCodec<WidgetTasksPayload>::kFileName})
        if (!QFileInfo(dir.filePath(QString::fromLatin1(name))).isFile()) return false;
    return true;
}

}  // namespace

// `environment.clock` has to be set, since both kinds of export read it without a check. The
// suspension, calendar, link and reload callbacks and the defaults may be absent.
WidgetDataExporter::WidgetDataExporter(Environment environment, QObject* parent)
    : QObject(parent), m_environment(std::move(environment)) {}

WidgetDataExporter::~WidgetDataExporter() {
    // The store connection belongs to the queue's thread.
    m_queue.post([this] {
        // The observation's callback uses this object and was registered with the context, so it
        // goes before the context does.
        m_eventsObservation = {};
        m_context.reset();
    });
    m_queue.drain();
}

// Callable while a run is in progress: the newest container replaces the waiting one, so three
// requests during a run lead to one follow-up, with the third's container. Suspension is asked
// only here; a run already accepted goes ahead.
void WidgetDataExporter::scheduleExport(std::shared_ptr<ModelContainer> container) {
    if (m_environment.exportsSuspended && m_environment.exportsSuspended()) return;
    {
        const std::lock_guard lock(m_mutex);
        if (m_running) {
            m_pending = std::move(container);
            return;
        }
        if (!container) return;
        // Set under the lock before the job is posted, so that a second caller arriving in between
        // parks its request instead of starting another run.
        m_running = true;
    }
    post(std::move(container));
}

void WidgetDataExporter::post(std::shared_ptr<ModelContainer> container) {
    m_queue.post([this, container = std::move(container)] {
        // Stays Failed when the run throws. The exception has to end here: if it left the job,
        // m_running would stay true and later requests would only be parked.
        Outcome outcome = Outcome::Failed;
        try {
            outcome = exportOnce(container);
        } catch (const std::exception& error) {
            qCCritical(exportLog()).noquote()
                << "Widget export read failed:" << QString::fromUtf8(error.what());
        }
        announce(outcome);
        std::shared_ptr<ModelContainer> next;
        {
            const std::lock_guard lock(m_mutex);
            // Taking the waiting container and clearing m_running happen under one lock. Were they
            // apart, a request arriving between them would still see a run, park its container and
            // never be served.
            next = std::move(m_pending);
            m_pending.reset();
            if (!next) m_running = false;
        }
        if (next) post(std::move(next));
    });
}

WidgetDataExporter::Outcome WidgetDataExporter::exportOnce(const std::shared_ptr<ModelContainer>& container) {
    ++m_runs;
    if (m_environment.beforeRun) m_environment.beforeRun(m_runs);
    // Read once, so that the window, the event passes, the tasks and all export stamps agree on
    // the instant.
    const Date now = m_environment.clock->now();
    const GregorianCalendar calendar =
        m_environment.calendar ? m_environment.calendar() : GregorianCalendar::current();
    const qint64 weekStart =
        m_environment.defaults
            ? m_environment.defaults->integer(QString::fromLatin1(kWeekStartKey)).value_or(0)
            : 0;
    const auto window = exportWindow(now, calendar, CalendarDates::resolvedFirstWeekday(weekStart, calendar));
    if (!window) return Outcome::Unchanged;

    // The context is made on the queue's thread at the first run and kept for the following ones.
    // Another container replaces it, and the memo goes too, since it describes the old store. If
    // makeContext throws, m_context is left empty and the next run tries again.
    if (!m_context || &m_context->container() != container.get()) {
        m_eventsObservation = {};
        m_context.reset();
        m_memo.reset();
        m_context = container->makeContext();
        m_eventsObservation = m_context->observe<Event>([this](const EntityChange&) { m_memo.reset(); });
    }
    ModelContext* context = m_context.get();
    context->processPendingChanges();  // any commit since the last run drops the memo
    // Each complete read makes a new memo, so this measures the time since the last such read.
    if (m_memo && now.secondsSince(m_memo->at) > kMemoSeconds) m_memo.reset();
    const auto calendars = context->fetch<Calendar>(FetchDescriptor{
        P::field(QStringLiteral("isVisible")) == true && P::field(QStringLiteral("showEvents")) == true});

    struct CalendarInfo {
        QString colorHex, name, accountEmail;
        bool owned = false;
    };
    QHash<QString, CalendarInfo> byGoogleID;
    QList<Value> calendarIDs;
    QStringList accounts;
    WidgetCalendarPayload calendarPayload{{}, now};
    for (const auto& row : calendars) {
        const QString googleID = row->googleID();
        // Two accounts can hold a row for the same Google calendar. The first row supplies the
        // colour, name, account and ownership for its events, and the id enters the query once;
        // the calendar file still lists every row.
        if (!byGoogleID.contains(googleID)) {
            byGoogleID.insert(googleID, {row->colorHex(), row->name(), row->accountEmail(),
                                         row->accessRole() == QLatin1String("owner")});
            calendarIDs.push_back(googleID);
            if (!accounts.contains(row->accountEmail())) accounts.push_back(row->accountEmail());
        }
        calendarPayload.calendars.push_back(
            {row->id(), googleID, row->name(), row->colorHex(), row->accountEmail(), row->isPrimary()});
    }
    const QSet<QString> accountSet(accounts.begin(), accounts.end());

    // Filled separately because fetchEvents reads the old memo while it makes the new one. After
    // an incomplete read m_memo becomes null and the next run reads in full.
    std::optional<InProgressMemo> memo;
    const auto events = fetchEvents(*context, calendarIDs, *window, now, kEventLimit, m_memo.get(), memo);
    m_memo = memo ? std::make_unique<InProgressMemo>(std::move(*memo)) : nullptr;

    std::unordered_map<QString, std::shared_ptr<FocusLink>> links;
    if (!events.empty()) {
        try {
            // If several links name the same event, the first one fetched is kept.
            for (auto& link : context->fetch<FocusLink>())
                links.try_emplace(link->eventID(), std::move(link));
        } catch (const std::exception&) {
            links.clear();  // exported as plain events
        }
    }

    WidgetPayload eventPayload{{}, now, m_environment.demoRun};
    eventPayload.events.reserve(events.size());
    for (const auto& event : events) {
        // `info` may be dereferenced only when `known` is true; otherwise it is the end iterator.
        const auto info = byGoogleID.constFind(event->calendarID());
        const bool known = info != byGoogleID.constEnd();
        WidgetEvent out;
        out.id = event->id();
        out.title = event->title();
        out.startDate = event->startDate();
        out.endDate = event->endDate();
        out.isAllDay = event->presentsAsAllDay();
        out.calendarID = event->calendarID();
        out.calendarColorHex = GoogleEventColor::displayHex(
            event->colorID(), known ? info->colorHex : QString::fromLatin1(kDefaultCalendarHex));
        out.calendarName = known ? info->name : QString();
        out.conferenceLink = event->conferenceLink();
        // An empty stored link counts as none. Cleared first, it lets the search through the
        // description and the location run.
        if (out.conferenceLink && out.conferenceLink->isEmpty()) out.conferenceLink.reset();
        if (!out.conferenceLink && m_environment.conferenceLink)
            out.conferenceLink = m_environment.conferenceLink({event->eventDescription(), event->location()});
        out.hasConference = out.conferenceLink.has_value();
        out.location = event->location();
        out.accountEmail = known ? info->accountEmail : QString();
        if (!event->googleEventID().isEmpty()) out.googleEventID = event->googleEventID();
        const auto link = links.find(out.id);
        if (FocusBlockRules::isFocusBlock(*event, link == links.end() ? nullptr : link->second.get(), nullptr,
                                          accountSet))
            out.kind = QString::fromLatin1(WidgetEvent::kFocusKind);
        // The response is that of the user's own attendee entry; with no matching entry it stays
        // absent.
        if (const auto self = EventAttendee::matchingSelf(
                event->attendees(), accounts, known ? std::optional(info->accountEmail) : std::nullopt,
                known && info->owned))
            out.responseStatus = self->responseStatus;
        eventPayload.events.push_back(std::move(out));
    }

    const WidgetTasksPayload taskPayload{m_environment.defaults
                                             ? makeTasks(*context, now, calendar, *m_environment.defaults)
                                             : std::vector<WidgetTask>{},
                                         now};
    const WidgetAppearancePayload appearancePayload{appearanceSnapshot(m_environment.defaults.get()), now};

    const QString directory =
        m_environment.directory.isEmpty() ? XdgPaths::appGroupDir() : m_environment.directory;
    if (directory.isEmpty()) {
        qCCritical(exportLog()) << "Widget App Group container is unavailable";
        return Outcome::Failed;
    }
    const QString print = fingerprint(eventPayload, taskPayload, calendarPayload,
                                      appearancePayload.appearance, m_environment.directory);
    // Leaving the files alone also leaves their old export stamps in place, and Unchanged does not
    // reload the widgets' timelines.
    if (m_lastFingerprint == print && allFilesExist(directory)) return Outcome::Unchanged;

    bool ok = writeSnapshot(directory, eventPayload);
    // The write stands to the left of `&& ok` so that it runs even after an earlier failure; the
    // other way round, one failed file would keep the later ones from being written.
    ok = writeSnapshot(directory, calendarPayload) && ok;
    ok = writeAppearance(directory, appearancePayload) && ok;
    ok = writeSnapshot(directory, taskPayload) && ok;
    if (!ok) {
        // Some files may be new and others old now. Were the previous hash kept, content returning
        // to its earlier state would match it and the mixture would stay.
        m_lastFingerprint.reset();
        return Outcome::Failed;
    }
    m_lastFingerprint = print;
    return Outcome::Written;
}

// Has to name the same keys as appearanceSnapshot reads; a key missing here is not recognised as
// one that changes the appearance file.
bool WidgetDataExporter::isAppearanceKey(const QString& key) {
    for (const char* appearance :
         {kAppearanceModeKey, kAppThemeKey, kTextScaleKey, kTimeFormatKey, kThemeWidgetsKey, kWeekStartKey})
        if (key == QLatin1String(appearance)) return true;
    return false;
}

void WidgetDataExporter::exportAppearance() {
    if (m_environment.exportsSuspended && m_environment.exportsSuspended()) return;
    // The preferences and the instant are taken in the caller's thread and copied into the job, so
    // the file shows them as they were at the call, however long the queue is. Neither m_running
    // nor the fingerprint is involved.
    const WidgetAppearancePayload payload{appearanceSnapshot(m_environment.defaults.get()),
                                          m_environment.clock->now()};
    const QString directory =
        m_environment.directory.isEmpty() ? XdgPaths::appGroupDir() : m_environment.directory;
    m_queue.post([this, payload, directory] {
        if (directory.isEmpty()) {
            qCCritical(exportLog()) << "Widget App Group container is unavailable";
            announce(Outcome::Failed);
            return;
        }
        // A newer file left in place reports Written as well, so the timelines are reloaded then
        // too.
        announce(writeAppearance(directory, payload) ? Outcome::Written : Outcome::Failed);
    });
}

// Called from the queue's jobs. The queued call runs the callback and the signal in this object's
// thread, which needs a running event loop there; the timelines are reloaded before `exported` is
// emitted.
void WidgetDataExporter::announce(Outcome outcome) {
    QPointer<WidgetDataExporter> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, outcome] {
            if (!self) return;
            if (outcome == Outcome::Written && self->m_environment.reloadTimelines)
                self->m_environment.reloadTimelines();
            Q_EMIT self->exported(outcome);
        },
        Qt::QueuedConnection);
}

// Waits for the jobs, not for their announcements: `exported` may still be pending in the event
// loop when this returns.
void WidgetDataExporter::drain() {
    // A run posts its follow-up from the queue, so drain until nothing runs.
    for (;;) {
        m_queue.drain();
        const std::lock_guard lock(m_mutex);
        // m_running stays true from one run to its follow-up, so a true value here means that
        // another job is queued or about to be.
        if (!m_running) return;
    }
}

}  // namespace orvu

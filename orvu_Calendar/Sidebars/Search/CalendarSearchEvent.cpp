#include "orvu_Calendar/Sidebars/Search/CalendarSearchEvent.h"

#include <QtCore/QThreadPool>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <iterator>
#include <memory>
#include <mutex>

#include "OrvuCore/Event/Event.h"
#include "OrvuFoundation/Async/PoolJobs.h"
#include "OrvuFoundation/Async/SerialQueue.h"
#include "OrvuFoundation/Text/TextTransforms.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuPersistence/PersistenceError.h"

namespace orvu {
namespace {

bool opensTag(QChar next) {
    return next.isLetter() || next == u'/' || next == u'!';
}

// The first `limit` UTF-16 units of `text`, not ending inside a surrogate pair.
QString headOf(const QString& text, qsizetype limit) {
    if (text.size() <= limit) return text;
    qsizetype cut = limit;
    if (cut > 0 && text.at(cut - 1).isHighSurrogate()) --cut;
    return text.left(cut);
}

// The fields a search record is made of (unfolded() below); the rest of an
// event's row (meeting keys, sync bookkeeping, summaries) stays unread.
const std::vector<QString>& recordFields() {
    static const std::vector<QString> fields = {QStringLiteral("id"),
                                                QStringLiteral("googleEventID"),
                                                QStringLiteral("calendarID"),
                                                QStringLiteral("title"),
                                                QStringLiteral("eventType"),
                                                QStringLiteral("workingLocationType"),
                                                QStringLiteral("workingLocationCustomLabel"),
                                                QStringLiteral("workingLocationOfficeLabel"),
                                                QStringLiteral("startDate"),
                                                QStringLiteral("endDate"),
                                                QStringLiteral("isAllDay"),
                                                QStringLiteral("timeZone"),
                                                QStringLiteral("location"),
                                                QStringLiteral("eventDescription"),
                                                QStringLiteral("colorID"),
                                                QStringLiteral("recurrenceRule"),
                                                QStringLiteral("recurrenceLinesJSON"),
                                                QStringLiteral("recurringEventID"),
                                                QStringLiteral("conferenceLink"),
                                                QStringLiteral("zoomJoinURL"),
                                                QStringLiteral("teamsJoinURL"),
                                                QStringLiteral("attendeesJSON")};
    return fields;
}

// What makes a record of a stored row: the record fields' places in the
// schema, in column order, and the column of the description.
struct RowPlan {
    std::vector<int> fields;
    int descriptionColumn = -1;
    // The snapshot being replaced, by event id (none on a first load).
    std::shared_ptr<const std::vector<CalendarSearchEvent>> previous;
    std::shared_ptr<const QHash<QStringView, const CalendarSearchEvent*>> previousByID;

    CalendarSearchEvent record(std::vector<Value>& row) const {
        Event event{PersistentModel::Restoring{}};
        std::optional<QByteArray> descriptionBytes;
        for (int column = 0; column < int(fields.size()); ++column) {
            const int field = fields[size_t(column)];
            Value value = std::move(row[size_t(column)]);
            if (column != descriptionColumn)
                event.setValue(field, std::move(value));
            else if (!value.isNull())
                descriptionBytes = value.toData();
        }
        CalendarSearchEvent made = CalendarSearchEvent::unfolded(event);
        const CalendarSearchEvent* before = nullptr;
        if (previousByID) {
            const auto found = previousByID->constFind(QStringView(made.eventID));
            if (found != previousByID->constEnd()) before = *found;
        }
        // The digest of the head read, from its bytes where the head is all of them.
        std::optional<QString> description;
        std::optional<quint64> digest;
        if (descriptionBytes) {
            description = QString::fromUtf8(*descriptionBytes);
            if (description->size() <= CalendarSearchEvent::kNotesFoldLimit)
                digest = CalendarSearchEvent::notesDigestOf(*descriptionBytes);
        }
        made.foldTexts(description, before, digest);
        return made;
    }
};

// The rows a read hands over, made into records on Qt's pool while it reads
// on, kFoldBatch rows to a task. The reading thread makes the records of a
// run itself when no worker has taken it: when more than kAhead runs wait
// (so that no more stored text than theirs is held), and at the end.
class RecordPipeline {
public:
    static constexpr std::size_t kAhead = 32;

    explicit RecordPipeline(RowPlan plan) : m_shared(std::make_shared<Shared>()) {
        m_shared->plan = std::move(plan);
    }
    // A read that ends early (an error, a cancel) leaves the runs no worker took.
    ~RecordPipeline() {
        for (; m_waiting < m_runs.size(); ++m_waiting) m_runs[m_waiting]->claimed.store(true);
        waitForWorkers();
    }

    // Takes a row's values (the vector is left empty), handing a full run on.
    void add(std::vector<Value>& row) {
        if (!m_filling) {
            m_filling = std::make_shared<Run>();
            m_filling->rows.reserve(CalendarSearchEvent::kFoldBatch);
        }
        m_filling->rows.push_back(std::move(row));
        if (m_filling->rows.size() == CalendarSearchEvent::kFoldBatch) handOn();
    }
    // Every record, in row order, once every run is made.
    std::vector<CalendarSearchEvent> records() {
        if (m_filling && !m_filling->rows.empty()) handOn();
        finish();
        std::size_t count = 0;
        for (const auto& run : m_runs) count += run->records.size();
        std::vector<CalendarSearchEvent> all;
        all.reserve(count);
        for (const auto& run : m_runs)
            std::move(run->records.begin(), run->records.end(), std::back_inserter(all));
        m_runs.clear();
        return all;
    }

private:
    struct Run {
        std::vector<std::vector<Value>> rows;
        std::vector<CalendarSearchEvent> records;
        std::atomic<bool> claimed{false};
    };
    struct Shared {
        RowPlan plan;
        std::mutex mutex;
        std::condition_variable idle;
        int working = 0;  // workers between their claim and its end

        static void make(const RowPlan& plan, Run& run) {
            run.records.reserve(run.rows.size());
            for (std::vector<Value>& row : run.rows) run.records.push_back(plan.record(row));
            run.rows = {};
        }
        void work(Run& run) {
            {
                const std::lock_guard lock(mutex);
                ++working;
            }
            if (!run.claimed.exchange(true)) make(plan, run);
            const std::lock_guard lock(mutex);
            if (--working == 0) idle.notify_all();
        }
    };

    void handOn() {
        std::shared_ptr<Run> run = std::move(m_filling);
        m_runs.push_back(run);
        QThreadPool::globalInstance()->start([shared = m_shared, run] { shared->work(*run); });
        while (m_waiting < m_runs.size() && m_runs[m_waiting]->claimed.load()) ++m_waiting;
        if (m_runs.size() - m_waiting > kAhead) claimOldest();
    }
    void claimOldest() {
        Run& run = *m_runs[m_waiting++];
        if (!run.claimed.exchange(true)) Shared::make(m_shared->plan, run);
    }
    // Makes every run no worker took, then waits for those they took.
    void finish() {
        while (m_waiting < m_runs.size()) claimOldest();
        waitForWorkers();
    }
    void waitForWorkers() {
        std::unique_lock lock(m_shared->mutex);
        m_shared->idle.wait(lock, [this] { return m_shared->working == 0; });
    }

    std::shared_ptr<Shared> m_shared;
    std::vector<std::shared_ptr<Run>> m_runs;
    std::shared_ptr<Run> m_filling;
    std::size_t m_waiting = 0;  // runs before this one are claimed
};

// The snapshot through a context of the calling thread, in one read of the
// stored rows: the record fields' values and no more of a description than
// what is folded, the rows of the window latest first (ties in the order
// they were stored, as a fetch sorted by start gives them).
std::vector<CalendarSearchEvent> readSnapshot(
    ModelContainer& container, Date now, const CancellationToken& cancellation,
    std::shared_ptr<const std::vector<CalendarSearchEvent>> previous) {
    const EntitySchema& schema = Event::entitySchema();
    const std::vector<QString>& fields = recordFields();
    RowPlan plan;
    if (previous && !previous->empty()) {
        auto byID = std::make_shared<QHash<QStringView, const CalendarSearchEvent*>>();
        byID->reserve(qsizetype(previous->size()));
        for (const CalendarSearchEvent& event : *previous) byID->insert(QStringView(event.eventID), &event);
        plan.previousByID = std::move(byID);
        plan.previous = std::move(previous);
    }
    for (const QString& field : fields) {
        if (field == QLatin1String("eventDescription")) plan.descriptionColumn = int(plan.fields.size());
        plan.fields.push_back(schema.fieldIndex(field));
    }
    FetchDescriptor descriptor;
    descriptor.predicate = Predicate::field(QStringLiteral("startDate")) >=
                               now.addingSeconds(-CalendarSearchEvent::kWindowSeconds) &&
                           Predicate::field(QStringLiteral("startDate")) <=
                               now.addingSeconds(CalendarSearchEvent::kWindowSeconds);
    descriptor.sortBy = {SortDescriptor::reverse(QStringLiteral("startDate"))};

    const auto context = container.makeContext();
    RecordPipeline pipeline(std::move(plan));
    std::size_t read = 0;
    context->fetchValues<Event>(
        descriptor, fields,
        [&](std::vector<Value>& row) {
            pipeline.add(row);
            if (++read % CalendarSearchEvent::kFoldBatch == 0) cancellation.throwIfCancelled();
        },
        {{QStringLiteral("eventDescription"), CalendarSearchEvent::kNotesFoldLimit, true}});
    return pipeline.records();
}

}  // namespace

CalendarSearchEvent CalendarSearchEvent::make(const Event& event) {
    CalendarSearchEvent record = unfolded(event);
    record.foldTexts(event.eventDescription());
    return record;
}

CalendarSearchEvent CalendarSearchEvent::unfolded(const Event& event) {
    CalendarSearchEvent record;
    record.eventID = event.id();
    record.calendarID = event.calendarID();
    record.title = event.title();
    record.displayTitle = event.displayTitle();
    // Mostly the title itself: one text for both.
    if (record.displayTitle == record.title) record.displayTitle = record.title;
    record.location = event.location();
    record.startDate = event.startDate();
    record.displayStartDate = event.displayStartDate();
    record.displayEndDate = event.displayEndDate();
    record.presentsAsAllDay = event.presentsAsAllDay();
    record.conferenceLink = event.effectiveConferenceLink();
    record.hasConferenceLink = record.conferenceLink.has_value();
    record.colorID = event.colorID();
    record.seriesID = event.routineSeriesID();
    record.isFocusTime = event.isFocusTime();
    for (const auto& attendee : event.attendees())
        record.attendees.append(CalendarEventAttendeeSnapshot{
            attendee.email(), std::nullopt, attendee.responseStatus, attendee.isOrganizer.value_or(false)});
    return record;
}

quint64 CalendarSearchEvent::notesDigestOf(QByteArrayView headUtf8) {
    return std::max<quint64>(1, quint64(qHash(headUtf8, 0)));
}

void CalendarSearchEvent::foldTexts(const std::optional<QString>& description,
                                    const CalendarSearchEvent* before, std::optional<quint64> digest) {
    const QString head = description ? headOf(*description, kNotesFoldLimit) : QString();
    notesDigest = !description ? 0 : digest ? *digest : notesDigestOf(head.toUtf8());
    if (before && before->displayTitle == displayTitle) {
        displayTitle = before->displayTitle;
        if (title == displayTitle) title = displayTitle;
        foldedTitle = before->foldedTitle;
    } else {
        foldedTitle = fold(displayTitle);
    }
    if (before && before->location == location) {
        location = before->location;
        foldedLocation = before->foldedLocation;
    } else {
        foldedLocation = location ? fold(*location) : QString();
    }
    if (before && before->notesDigest == notesDigest) {
        foldedNotes = before->foldedNotes;
        return;
    }
    foldedNotes = description ? fold(plainNotes(head)).toUtf8() : QByteArray();
    // The conversion reserves room for three bytes a unit; a snapshot keeps
    // only what the notes take.
    foldedNotes.squeeze();
}

std::vector<CalendarSearchEvent> CalendarSearchEvent::fetchSnapshot(
    ModelContainer& container, Date now, const CancellationToken& cancellation,
    std::shared_ptr<const std::vector<CalendarSearchEvent>> previous) {
    cancellation.throwIfCancelled();
    std::vector<CalendarSearchEvent> snapshot =
        readSnapshot(container, now, cancellation, std::move(previous));
    // The events of one calendar share one text of its id: a few texts in
    // place of one per event, and a keystroke tells a calendar shown or
    // hidden once per text. Equal locations (a few rooms for many events)
    // share one text, and so do their folded forms.
    QHash<QString, QString> calendarIDs;
    QHash<QString, std::pair<QString, QString>> locations;
    for (CalendarSearchEvent& event : snapshot) {
        const auto known = calendarIDs.constFind(event.calendarID);
        if (known != calendarIDs.constEnd())
            event.calendarID = *known;
        else
            calendarIDs.insert(event.calendarID, event.calendarID);
        if (!event.location) continue;
        const auto place = locations.constFind(*event.location);
        if (place == locations.constEnd()) {
            locations.insert(*event.location, {*event.location, event.foldedLocation});
        } else if (place->second == event.foldedLocation) {
            event.location = place->first;
            event.foldedLocation = place->second;
        }
    }
    cancellation.throwIfCancelled();
    return snapshot;
}

QHash<QString, QString> CalendarSearchEvent::storedDescriptions(ModelContainer& container,
                                                                const QStringList& eventIDs) {
    QHash<QString, QString> descriptions;
    if (eventIDs.isEmpty()) return descriptions;
    QList<Value> ids;
    for (const QString& id : eventIDs) ids.append(Value(id));
    const auto context = container.makeContext();
    FetchDescriptor descriptor;
    descriptor.predicate = Predicate::field(QStringLiteral("id")).in(ids);
    descriptor.propertiesToFetch = {QStringLiteral("id"), QStringLiteral("eventDescription")};
    for (const auto& event : context->fetch<Event>(descriptor))
        if (auto description = event->eventDescription())
            descriptions.insert(event->id(), std::move(*description));
    return descriptions;
}

QCoro::Task<std::vector<CalendarSearchEvent>> CalendarSearchEvent::loadSnapshot(
    std::shared_ptr<SerialQueue> reader, std::shared_ptr<ModelContainer> container, Date now,
    CancellationToken cancellation, std::shared_ptr<const std::vector<CalendarSearchEvent>> previous) {
    cancellation.throwIfCancelled();
    auto job = reader->run(
        [container, now, cancellation, previous = std::move(previous)]() mutable {
            return fetchSnapshot(*container, now, cancellation, std::move(previous));
        },
        cancellation);
    std::vector<CalendarSearchEvent> snapshot = co_await std::move(job);
    cancellation.throwIfCancelled();
    co_return snapshot;
}

QString CalendarSearchEvent::fold(const QString& text) {
    return text::searchFold(text);
}

QString CalendarSearchEvent::foldCharacter(QStringView character) {
    return text::searchFoldCharacter(character);
}

QString CalendarSearchEvent::plainNotes(const QString& description) {
    if (!description.contains(u'<')) return description;
    QString plain;
    plain.reserve(description.size());
    const QStringView text(description);
    const qsizetype size = text.size();
    qsizetype copied = 0;  // text before this is in `plain` already
    for (qsizetype open = text.indexOf(u'<'); open >= 0 && open < size; open = text.indexOf(u'<', open + 1)) {
        if (open + 1 == size || !opensTag(text.at(open + 1))) continue;
        const qsizetype close = text.indexOf(u'>', open + 2);
        if (close < 0) break;  // an unclosed tag stays as written
        plain.append(text.sliced(copied, open - copied));
        plain.append(u' ');
        copied = close + 1;
        open = close;
    }
    plain.append(text.sliced(copied));
    return plain;
}

QString CalendarSearchEvent::normalizedQuery(const QString& query) {
    return fold(text::trimmed(query));
}

std::optional<CalendarSearchMatch> CalendarSearchEvent::match(const QString& foldedQuery) const {
    const auto found = find(foldedQuery);
    return found ? std::optional<CalendarSearchMatch>(found->field) : std::nullopt;
}

std::optional<CalendarSearchEvent::Found> CalendarSearchEvent::find(const QString& foldedQuery) const {
    return find(Query(foldedQuery));
}

std::optional<CalendarSearchEvent::Found> CalendarSearchEvent::find(const Query& query) const {
    return find(query, Found{});
}

std::optional<CalendarSearchEvent::Found> CalendarSearchEvent::find(const Query& query, Found after) const {
    // Both sides are composed (NFC), so a plain search compares canonically;
    // a run of UTF-8 bytes always begins and ends between characters.
    if (query.text.isEmpty()) return std::nullopt;
    const auto start = [&](CalendarSearchMatch field) {
        return field == after.field ? std::max<qsizetype>(after.at, 0) : 0;
    };
    for (const auto& [field, text] : {std::pair{CalendarSearchMatch::title, &foldedTitle},
                                      std::pair{CalendarSearchMatch::location, &foldedLocation}}) {
        if (field < after.field) continue;
        const qsizetype from = start(field);
        if (text->size() - from < query.text.size()) continue;
        // A query that extends the earlier one mostly runs on where it began.
        if (from > 0 && QStringView(*text).sliced(from).startsWith(query.text)) return Found{field, from};
        const qsizetype at = text->indexOf(query.text, from);
        if (at >= 0) return Found{field, at};
    }
    const qsizetype from = start(CalendarSearchMatch::notes);
    const qsizetype size = query.utf8.size();
    if (foldedNotes.size() - from < size) return std::nullopt;
    const char* notes = foldedNotes.constData();
    if (from > 0 && std::memcmp(notes + from, query.utf8.constData(), size_t(size)) == 0)
        return Found{CalendarSearchMatch::notes, from};
    const void* at =
        memmem(notes + from, size_t(foldedNotes.size() - from), query.utf8.constData(), size_t(size));
    if (!at) return std::nullopt;
    return Found{CalendarSearchMatch::notes, qsizetype(static_cast<const char*>(at) - notes)};
}

}  // namespace orvu

#include "orvu_Calendar/Sidebars/Search/CalendarSearchEvent.h"

#include "OrvuCore/Event/Event.h"
#include <algorithm>

#include "OrvuFoundation/Async/PoolJobs.h"
#include "OrvuFoundation/Async/SerialQueue.h"
#include "OrvuFoundation/Text/TextTransforms.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"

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

}  // namespace

CalendarSearchEvent CalendarSearchEvent::make(const Event& event) {
    CalendarSearchEvent record = unfolded(event);
    record.foldTexts();
    return record;
}

CalendarSearchEvent CalendarSearchEvent::unfolded(const Event& event) {
    CalendarSearchEvent record;
    record.eventID = event.id();
    record.calendarID = event.calendarID();
    record.title = event.title();
    record.displayTitle = event.displayTitle();
    record.location = event.location();
    record.eventDescription = event.eventDescription();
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

void CalendarSearchEvent::foldTexts() {
    foldedTitle = fold(displayTitle);
    foldedLocation = location ? fold(*location) : QString();
    foldedNotes = eventDescription ? fold(plainNotes(headOf(*eventDescription, kNotesFoldLimit))) : QString();
}

std::vector<CalendarSearchEvent> CalendarSearchEvent::fetchSnapshot(ModelContainer& container, Date now,
                                                                    const CancellationToken& cancellation) {
    cancellation.throwIfCancelled();
    const auto context = container.makeContext();
    FetchDescriptor descriptor;
    descriptor.predicate = Predicate::field(QStringLiteral("startDate")) >= now.addingSeconds(-kWindowSeconds) &&
                           Predicate::field(QStringLiteral("startDate")) <= now.addingSeconds(kWindowSeconds);
    descriptor.sortBy = {SortDescriptor::reverse(QStringLiteral("startDate"))};
    // The fields a search record is made of (unfolded() below); the rest of
    // an event's row (meeting keys, sync bookkeeping, summaries) stays unread.
    descriptor.propertiesToFetch = {
        QStringLiteral("id"), QStringLiteral("googleEventID"), QStringLiteral("calendarID"),
        QStringLiteral("title"), QStringLiteral("eventType"), QStringLiteral("workingLocationType"),
        QStringLiteral("workingLocationCustomLabel"), QStringLiteral("workingLocationOfficeLabel"),
        QStringLiteral("startDate"), QStringLiteral("endDate"), QStringLiteral("isAllDay"),
        QStringLiteral("timeZone"), QStringLiteral("location"), QStringLiteral("eventDescription"),
        QStringLiteral("colorID"), QStringLiteral("recurrenceRule"), QStringLiteral("recurrenceLinesJSON"),
        QStringLiteral("recurringEventID"), QStringLiteral("conferenceLink"), QStringLiteral("zoomJoinURL"),
        QStringLiteral("teamsJoinURL"), QStringLiteral("attendeesJSON")};
    const auto events = context->fetch<Event>(descriptor);
    cancellation.throwIfCancelled();
    std::vector<CalendarSearchEvent> snapshot;
    snapshot.reserve(events.size());
    // The records are read here, on the context's thread; their texts are
    // folded in batches on the pool, each batch in place, so the order stays.
    for (const auto& event : events) snapshot.push_back(unfolded(*event));
    const std::size_t batches = (snapshot.size() + kFoldBatch - 1) / kFoldBatch;
    PoolJobs::run(batches, [&snapshot](std::size_t batch) {
        const std::size_t end = std::min(snapshot.size(), (batch + 1) * kFoldBatch);
        for (std::size_t i = batch * kFoldBatch; i < end; ++i) snapshot[i].foldTexts();
    });
    cancellation.throwIfCancelled();
    return snapshot;
}

QCoro::Task<std::vector<CalendarSearchEvent>> CalendarSearchEvent::loadSnapshot(
    std::shared_ptr<SerialQueue> reader, std::shared_ptr<ModelContainer> container, Date now,
    CancellationToken cancellation) {
    cancellation.throwIfCancelled();
    auto job = reader->run(
        [container, now, cancellation] { return fetchSnapshot(*container, now, cancellation); });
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
    // Both sides are composed (NFC), so a plain search compares canonically.
    if (foldedQuery.isEmpty()) return std::nullopt;
    if (foldedTitle.contains(foldedQuery)) return CalendarSearchMatch::title;
    if (foldedLocation.contains(foldedQuery)) return CalendarSearchMatch::location;
    if (foldedNotes.contains(foldedQuery)) return CalendarSearchMatch::notes;
    return std::nullopt;
}

}  // namespace orvu

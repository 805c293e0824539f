#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QByteArrayView>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuUI/Tiles/CalendarEventAttendeeSnapshot.h"

namespace orvu {

class Event;
class ModelContainer;
class SerialQueue;

// The field through which a search query matched an event, in the order they
// are tried.
enum class CalendarSearchMatch { title, location, notes };

// One stored event as the event search sees it: what a result row shows,
// plus its display title, location and notes already folded for matching, so
// that a keystroke folds only the query. A plain immutable value for any
// thread. Descriptions are outside text of any size: only their first
// kNotesFoldLimit UTF-16 units are reduced to notes and folded, and a notes
// snippet reads no further. The record keeps no description of its own: the
// few a result list shows are read from the store (storedDescriptions) once
// its rows are chosen.
//
//   const auto events = co_await CalendarSearchEvent::loadSnapshot(reader, container, now, token);
//   const QString q = CalendarSearchEvent::normalizedQuery(typed);
//   for (const auto& event : events)
//       if (const auto match = event.match(q)) ...
struct CalendarSearchEvent {
    static constexpr qsizetype kNotesFoldLimit = 64 * 1024;
    // The snapshot covers the stored starts this far either side of now.
    static constexpr double kWindowSeconds = 31'536'000;

    QString eventID;
    QString calendarID;
    QString title;
    QString displayTitle;
    std::optional<QString> location;
    Date startDate;
    Date displayStartDate;
    Date displayEndDate;
    bool presentsAsAllDay = false;
    bool hasConferenceLink = false;
    std::optional<QString> colorID;
    std::optional<QString> seriesID;
    bool isFocusTime = false;
    QList<CalendarEventAttendeeSnapshot> attendees;
    std::optional<QString> conferenceLink;
    QString foldedTitle;
    QString foldedLocation;
    // In UTF-8: notes are the bulk of a snapshot, mostly ASCII, and a byte
    // search runs through them faster than one of UTF-16 units.
    QByteArray foldedNotes;
    // A 64-bit hash of the UTF-8 of the description head that foldedNotes was folded
    // from (0 without a description): a reload keeps the earlier snapshot's
    // folded notes of an event whose head hashes the same.
    quint64 notesDigest = 0;

    const QString& id() const { return eventID; }
    bool operator==(const CalendarSearchEvent&) const = default;

    // The snapshot record of a stored event (read on the event's thread).
    // Attendees keep address, reply and organiser flag; their names are left out.
    static CalendarSearchEvent make(const Event& event);
    // The record without its folded texts, and the step that folds them with
    // the event's description: fetchSnapshot makes and folds the records of
    // each kFoldBatch rows it reads on Qt's thread pool while it reads on.
    static CalendarSearchEvent unfolded(const Event& event);
    // With `before` (the same event in the snapshot being replaced), the
    // texts equal to its own are shared with it, and so are its folded
    // notes when the description head hashes the same: a reload costs the
    // changed events, and the two snapshots hold one copy of the rest.
    // `digest`, when known, is notesDigestOf the head's UTF-8.
    void foldTexts(const std::optional<QString>& description, const CalendarSearchEvent* before = nullptr,
                   std::optional<quint64> digest = std::nullopt);
    static quint64 notesDigestOf(QByteArrayView headUtf8);
    static constexpr std::size_t kFoldBatch = 256;

    // The events whose stored start lies within kWindowSeconds of `now` (both
    // ends included), latest start first, read on `reader`'s worker through
    // a context made for it, in one read of the stored values
    // (ModelContext::fetchValues) of only the fields a record is made of and
    // no more of a description than its first kNotesFoldLimit characters;
    // the records are made and folded on Qt's pool while it reads. Throws
    // CancelledError when `cancellation` is set before the read, while it
    // reads rows, after the conversion, or by the time the worker has
    // delivered (a cancelled load never returns events; its wait ends at
    // once, also with no event loop running), and the store's
    // error (PersistenceError) when the read fails. `previous`, the snapshot
    // the load is to replace, lends its texts (foldTexts) and is held until
    // the read ends.
    static QCoro::Task<std::vector<CalendarSearchEvent>> loadSnapshot(
        std::shared_ptr<SerialQueue> reader, std::shared_ptr<ModelContainer> container, Date now,
        CancellationToken cancellation = {},
        std::shared_ptr<const std::vector<CalendarSearchEvent>> previous = {});
    // The same read on the calling thread.
    static std::vector<CalendarSearchEvent> fetchSnapshot(
        ModelContainer& container, Date now, const CancellationToken& cancellation = {},
        std::shared_ptr<const std::vector<CalendarSearchEvent>> previous = {});
    // The stored descriptions of the events with these ids, by id, read on
    // the calling thread with a context made for it; an event without one,
    // or no longer stored, is left out.
    static QHash<QString, QString> storedDescriptions(ModelContainer& container, const QStringList& eventIDs);

    // The search folding (text::searchFold) of a text, and of one character.
    static QString fold(const QString& text);
    static QString foldCharacter(QStringView character);
    // The description with every markup tag ("<" then a letter, "/" or "!",
    // through the next ">") replaced by one space; a "<" that opens no tag,
    // and an unclosed tag at the end, stay as written. Entities are left.
    static QString plainNotes(const QString& description);
    // A typed query as matching wants it: trimmed of white space and line
    // breaks at both ends, then folded.
    static QString normalizedQuery(const QString& query);

    // title, else location, else notes, whichever folded field holds the
    // normalised query as one run; nothing for an empty query.
    std::optional<CalendarSearchMatch> match(const QString& foldedQuery) const;
    // Where match() finds the query: the field and the offset of the first
    // run in its folded text.
    struct Found {
        CalendarSearchMatch field = CalendarSearchMatch::title;
        qsizetype at = 0;
        bool operator==(const Found&) const = default;
    };
    // (The offset counts UTF-16 units in the title and location, bytes in
    // the notes.)
    std::optional<Found> find(const QString& foldedQuery) const;
    // A normalised query in both the forms the fields are kept in.
    struct Query {
        QString text;
        QByteArray utf8;
        explicit Query(const QString& foldedQuery) : text(foldedQuery), utf8(foldedQuery.toUtf8()) {}
    };
    // The same when the query is known to hold nowhere before `after`: in no
    // field ahead of after.field, and not before offset `after.at` of that
    // field (a query that holds an earlier one, found there, starting with
    // it at offset k of its own, in that field's units: after.at less k).
    std::optional<Found> find(const Query& query, Found after) const;
    std::optional<Found> find(const Query& query) const;

    // A range of user-perceived characters: [first, second).
    using Range = std::pair<qsizetype, qsizetype>;
    struct Snippet {
        QString excerpt;
        std::vector<Range> ranges;
        bool operator==(const Snippet&) const = default;
    };
    // Every occurrence of the normalised query in `text` as shown, left to
    // right and not overlapping, in characters of `text`. None when the query
    // is empty or when folding changes the number of characters.
    static std::vector<Range> highlightRanges(const QString& foldedQuery, const QString& text);
    // `text` flattened to one line, cut to `context` characters either side
    // of the first occurrence (an ellipsis marks each cut side, the cut piece
    // trimmed of spaces), with every occurrence in it highlighted; nothing
    // when the query does not occur. Reads at most kNotesFoldLimit units.
    static std::optional<Snippet> snippet(const QString& text, const QString& foldedQuery, qsizetype context);
};

}  // namespace orvu

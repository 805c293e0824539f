#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuPersistence/ModelObservation.h"

namespace orvu {

class Event;
class ModelContext;

// One past event as the calendar suggestion weighs it.
struct QuickAddHistoryEvent {
    QString title;
    QStringList attendeeEmails;
    QString calendarID;
    bool operator==(const QuickAddHistoryEvent&) const = default;
};

// One stored event near a new event's time.
struct QuickAddScheduleEvent {
    QString id;
    QString title;
    Date start;
    Date end;
    bool isAllDay = false;
    bool isFree = false;      // transparency "transparent"
    bool isDeclined = false;  // the user's own attendee entry declined
    bool operator==(const QuickAddScheduleEvent&) const = default;
};

// Which calendar a new event most likely belongs to, from similar events of
// the last 90 days, and which stored events its time overlaps. Reads the
// store through the main-thread context; a read that fails counts as no
// events. Main thread only.
namespace quickAddCalendarFacts {

inline constexpr double kHistorySeconds = 7776000;  // 90 days
inline constexpr qint64 kHistoryLimit = 3000;
inline constexpr qint64 kScheduleLimit = 200;

// The timed events that started in the 90 days before `now`, newest first,
// at most kHistoryLimit of them. With `guestEmails` (lower-cased) given,
// only the guests of an event whose stored guest text names one of them
// are read: no other event's guests can vote.
QList<QuickAddHistoryEvent> historyEvents(ModelContext& context, Date now,
                                          const std::optional<QSet<QString>>& guestEmails = std::nullopt);
// The history of one context kept between suggestions (every keystroke of
// the quick-add asks again): the events of a stretch of `now` values, read
// once and dropped at any committed change of an event, when the context
// holds unsaved changes (their records are read as they stand), and for
// another context. Its answers are those of historyEvents. Main thread only.
class HistoryCache {
public:
    // How far past the `now` it was read for a kept history still answers.
    static constexpr double kReuseSeconds = 900;

    QList<QuickAddHistoryEvent> historyEvents(ModelContext& context, Date now,
                                              const std::optional<QSet<QString>>& guestEmails = std::nullopt);

private:
    struct Past {
        Date start;
        QString title;
        QString calendarID;
        std::shared_ptr<Event> event;                 // for its guests, read when first asked for
        std::optional<QStringList> attendeeEmails;
        bool namesAGuest = false;                     // of m_guestEmails
    };
    bool answers(const ModelContext& context, Date now) const;
    void read(ModelContext& context, Date now);
    void askFor(const std::optional<QSet<QString>>& guestEmails);

    const ModelContext* m_context = nullptr;
    ObservationToken m_observation;
    std::shared_ptr<bool> m_changed;
    Date m_readAt;
    std::vector<Past> m_events;
    std::optional<std::optional<QSet<QString>>> m_guestEmails;  // none: not asked since the read
};

// The folded words of at least 3 characters of `text`.
QSet<QString> titleTokens(const QString& text);

struct Votes {
    QHash<QString, int> perCalendar;
    int total = 0;
};
// An allowed event votes for its calendar when it shares a guest (lower-cased)
// or a title token with the new event.
Votes calendarVotes(const QSet<QString>& titleTokens, const QSet<QString>& guestEmails,
                    const QList<QuickAddHistoryEvent>& history, const QSet<QString>& allowedCalendarIDs);
// The calendar of at least 3 votes and more than half of all; none on a tie.
std::optional<QString> suggestionFromVotes(const Votes& votes);
std::optional<QString> suggestCalendar(const QString& title, const QSet<QString>& guestEmails,
                                       const QSet<QString>& allowedCalendarIDs, ModelContext& context, Date now,
                                       HistoryCache* cache = nullptr);

// The timed events overlapping [start, end) whose calendar is shown, by
// start, at most kScheduleLimit of them.
QList<QuickAddScheduleEvent> scheduleEvents(Date start, Date end, ModelContext& context);
// The busy events overlapping [start, end) strictly, but the one being
// edited, by start; none when the end is not after the start.
QList<QuickAddScheduleEvent> conflicts(Date start, Date end, const std::optional<QString>& editingEventID,
                                       ModelContext& context);
// "Overlaps <title>" or "Overlaps <title> +<others>"; none for no conflict.
std::optional<QString> conflictText(const QList<QuickAddScheduleEvent>& conflicts);

}  // namespace quickAddCalendarFacts
}  // namespace orvu

/*
 * Turns a flat list of calendar events into data ready to draw: lists, columns and labels per day
 * and, on request, an agenda per day. build() first settles ids, routine flags, cross-calendar
 * duplicates and blocked copies, then spreads pointers to the remaining events over the window's
 * days, and last sorts each day and copies its events out. The pointers refer to data.events, so
 * that vector must stay unchanged once placing has begun. DayTable and LabelMaker cache day starts
 * and clock texts for one build. Cancellation leaves build() as an exception, so a cancelled build
 * returns no partial data.
 */
#include "orvu_Calendar/ViewData/CalendarRenderData.h"

#include <QtCore/QCollator>
#include <QtCore/QCoreApplication>
#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "OrvuCore/EventHelpers/TimedEventLayout.h"
#include "OrvuCore/Preferences/AccountAliasStore.h"
#include "OrvuCore/Preferences/RoutineSeriesSet.h"
#include "OrvuCore/Preferences/TimeFormat.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuUI/Tiles/OrvuTileStateResolver.h"

namespace orvu {
namespace {

using Events = std::vector<CalendarRenderEvent>;

// Calendar, start and end: matches a blocked copy (by its source calendar)
// to the event it copies.
struct BlockKey {
    // For a copy this holds blockedFromCalendarID, for a possible source its own calendarID, so
    // both sides form the same key.
    QString calendar;
    Date start;
    Date end;
    bool operator==(const BlockKey&) const = default;
};

// Adding 0.0 turns -0.0 into +0.0, so two instants that compare equal feed the same value to the
// hash.
size_t qHash(const BlockKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.calendar, key.start.secondsSinceReferenceDate() + 0.0,
                      key.end.secondsSinceReferenceDate() + 0.0);
}

// Seconds since the reference date, compared exactly: events that differ by a fraction of a second
// have different spans and are not matched.
struct TimeSpanKey {
    double start;
    double end;
    bool operator==(const TimeSpanKey&) const = default;
};

struct TimeSpanKeyHash {
    size_t operator()(const TimeSpanKey& key) const noexcept {
        return qHashMulti(0, key.start + 0.0, key.end + 0.0);
    }
};

// Returns a view into the caller's text, which must outlive it. Text of blanks alone gives an
// empty view; other white space, such as a line break, stays.
QStringView trimmedSpacesAndTabs(QStringView text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (first < last && blank(text[first])) ++first;
    while (last > first && blank(text[last - 1])) --last;
    return text.sliced(first, last - first);
}

bool isAscii(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// Whether QString::toLower() of `text` equals `lower` (ASCII, in lower case),
// without making the lower-cased copy when `text` is ASCII.
bool lowersTo(QStringView text, QLatin1String lower) {
    // Some characters outside ASCII lower to ASCII ones: the Kelvin sign becomes "k". A plain
    // per-character comparison would miss such a match, so this text takes the full conversion.
    if (!isAscii(text)) return text.toString().toLower() == lower;
    if (text.size() != lower.size()) return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t c = text[i].unicode();
        // 'B' (0x42) plus 0x20 gives 'b' (0x62); digits, spaces and brackets pass unchanged.
        if (c >= u'A' && c <= u'Z') c = char16_t(c + (u'a' - u'A'));
        if (c != char16_t(uchar(lower[i].toLatin1()))) return false;
    }
    return true;
}

// Whether a.toLower() == b.toLower(), without lower-cased copies when both
// are ASCII.
bool sameLowered(const QString& a, const QString& b) {
    // For ASCII, case folding and lower-casing agree. Beyond it they can differ (a final sigma
    // folds to the ordinary sigma but stays itself when lowered), so the other path really lowers
    // both texts.
    if (isAscii(a) && isAscii(b)) return a.compare(b, Qt::CaseInsensitive) == 0;
    return a.toLower() == b.toLower();
}

// Decides which events crossCalendarDuplicates() may attach to a group with a different title. An
// empty title is not generic; it is grouped by exact title like a real one.
bool isGenericGroupTitle(const QString& title) {
    const QStringView trimmed = trimmedSpacesAndTabs(title);
    return lowersTo(trimmed, QLatin1String("busy")) || lowersTo(trimmed, QLatin1String("(no title)")) ||
           lowersTo(trimmed, QLatin1String("blocked"));
}

// Narrower than isGenericGroupTitle(): nothing is trimmed, "blocked" does not count and "(No
// title)" must match exactly. So " Busy " joins the generic events of a group but ranks as a real
// title in keeperPrecedes().
bool isGenericKeeperTitle(const QString& title) {
    return lowersTo(title, QLatin1String("busy")) || title == u"(No title)";
}

// The starts of the days of a window, computed once, so that placing many
// events asks the calendar engine only for days outside the window.
class DayTable {
public:
    // Fills m_starts in strictly ascending order, beginning with the day that holds the lower
    // bound. For a window from Monday 00:00 to the next Monday 00:00 it holds nine starts: the
    // seven days, the closing Monday, and the Tuesday after it, because a day equal to the upper
    // bound still gets a successor.
    DayTable(const GregorianCalendar& calendar, const CalendarRenderData::Window& window)
        : m_calendar(calendar) {
        Date day = calendar.startOfDay(window.lower);
        m_starts.push_back(day);
        // One entry past the day holding the upper bound closes the table.
        while (day <= window.upper && m_starts.size() < kMaxDays) {
            const auto next = nextFromCalendar(day);
            // The lookups below are binary searches, so a step that fails or does not move forward
            // ends the table instead of adding an unordered entry.
            if (!next || *next <= day) break;
            day = *next;
            m_starts.push_back(day);
        }
    }

    const Date& first() const { return m_starts.front(); }

    // upper_bound finds the first day start after the date, so the entry before it is the date's
    // own day: Tuesday 15:00 finds Wednesday and returns Tuesday. The last entry only closes the
    // range; dates from there on, or before the first entry, go to the calendar.
    Date startOfDay(Date date) const {
        if (m_starts.size() > 1 && date >= m_starts.front() && date < m_starts.back()) {
            const auto it = std::upper_bound(m_starts.begin(), m_starts.end(), date);
            return *(it - 1);
        }
        return m_calendar.startOfDay(date);
    }

    // Expects the start of a day. The table answers only when it holds exactly that instant, and
    // since the day lies before the last entry, the following entry exists.
    std::optional<Date> nextDay(Date day) const {
        if (m_starts.size() > 1 && day >= m_starts.front() && day < m_starts.back()) {
            const auto it = std::lower_bound(m_starts.begin(), m_starts.end(), day);
            if (it != m_starts.end() && *it == day) return *(it + 1);
        }
        return nextFromCalendar(day);
    }

private:
    // Bounds the table's memory for very long windows. Days past its end still work, at the cost
    // of a calendar call each.
    static constexpr size_t kMaxDays = 4000;

    // Steps by a calendar day, not by 24 hours, since a day with a clock change can last 23 or 25
    // hours, and then takes the start of the day reached.
    std::optional<Date> nextFromCalendar(Date day) const {
        const auto next = m_calendar.adding(CalendarComponent::Day, 1, day);
        if (!next) return std::nullopt;
        return m_calendar.startOfDay(*next);
    }

    GregorianCalendar m_calendar;
    std::vector<Date> m_starts;
};

// Calls `place(day)` for every day of the window that [start, endBound) touches.
template <typename Place>
void forEachDay(const DayTable& table, const CalendarRenderData::Window& window, Date start, Date spanEnd,
                const CancellationToken& cancellation, Place place) {
    // An event that began before the window starts at the window's first day. The end is
    // exclusive: Monday 22:00 to Wednesday 00:00 touches Monday and Tuesday only. An event that
    // ended before the first day leaves the loop without a call.
    Date day = std::max(table.startOfDay(start), table.first());
    const Date endBound = std::min(window.upper, spanEnd);
    while (day < endBound) {
        place(day);
        const auto next = table.nextDay(day);
        if (!next) return;
        // Checked at each step, so that an event spanning a great many days cannot hold up a
        // cancelled build.
        cancellation.throwIfCancelled();
        day = *next;
    }
}

// Clock texts of one build, each instant formatted once.
class LabelMaker {
public:
    explicit LabelMaker(TimeDisplayMode mode)
        : m_mode(mode),
          m_calendar(GregorianCalendar::current()),
          m_span(QCoreApplication::translate("CalendarRenderData", "%1 to %2")) {
        splitSpan();
    }

    // Joins title, time span and, when there is one, location: "Standup, 9:00 to 9:30, Room 4" for
    // the clock texts 9:00 and 9:30.
    QString label(const CalendarRenderEvent& event) {
        const QString start = clock(event.startDate);
        const QString end = clock(event.endDate);
        const bool withLocation = event.location && !event.location->isEmpty();
        QString text;
        if (!m_pieces) {
            // The title stays outside arg(), so a "%1" in an event's title is kept as text and not
            // replaced by a time.
            text = event.displayTitle + QStringLiteral(", ") + m_span.arg(start, end);
        } else {
            // A translation may name the end before the start; the pieces are in text order, so
            // the clock texts must follow it.
            const QString& first = m_startFirst ? start : end;
            const QString& second = m_startFirst ? end : start;
            text.reserve(event.displayTitle.size() + m_span.size() + start.size() + end.size() + 2 +
                         (withLocation ? event.location->size() + 2 : 0));
            text += event.displayTitle;
            text += QLatin1String(", ");
            text += m_pieces->at(0);
            text += first;
            text += m_pieces->at(1);
            text += second;
            text += m_pieces->at(2);
        }
        if (withLocation) {
            text += QLatin1String(", ");
            text += *event.location;
        }
        return text;
    }

private:
    // When the span text holds "%1" and "%2" once each and no other "%",
    // the text around and between them, so that labels are joined without
    // parsing it again (QString::arg gives the same text).
    void splitSpan() {
        // With exactly two percent signs, finding both markers proves that each occurs once. "%1
        // to %1" fails the search for "%2" and leaves m_pieces empty, so label() falls back to
        // arg().
        if (m_span.count(u'%') != 2) return;
        const qsizetype one = m_span.indexOf(QLatin1String("%1"));
        const qsizetype two = m_span.indexOf(QLatin1String("%2"));
        if (one < 0 || two < 0) return;
        // arg() reads up to two digits after the sign, so "%10" is marker ten and not "%1"
        // followed by a zero.
        auto digitAfter = [this](qsizetype at) { return at + 2 < m_span.size() && m_span[at + 2].isDigit(); };
        if (digitAfter(one) || digitAfter(two)) return;
        m_startFirst = one < two;
        const qsizetype low = std::min(one, two);
        const qsizetype high = std::max(one, two);
        // "%1 to %2" has its markers at 0 and 6, which gives the pieces "", " to " and "".
        m_pieces = std::array<QString, 3>{m_span.left(low), m_span.mid(low + 2, high - low - 2),
                                          m_span.mid(high + 2)};
    }

    // Looks up the instant first, then the minute of the day: 14:05 is 845, so meetings at 14:05
    // on different days share one formatted text. Seconds play no part in the text.
    QString clock(Date date) {
        const double key = date.secondsSinceReferenceDate() + 0.0;
        auto it = m_cache.constFind(key);
        if (it != m_cache.constEnd()) return *it;
        const auto parts = m_calendar.components(CalendarComponent::Hour | CalendarComponent::Minute, date);
        const int hour = parts.hour.value_or(0);
        const int minute = parts.minute.value_or(0);
        auto text = m_clockTexts.constFind(hour * 60 + minute);
        if (text == m_clockTexts.constEnd())
            text = m_clockTexts.insert(hour * 60 + minute, TimeFormat::clockTime(hour, minute, m_mode));
        m_cache.insert(key, *text);
        return *text;
    }

    TimeDisplayMode m_mode;
    GregorianCalendar m_calendar;
    QString m_span;  // the translated "%1 to %2"
    std::optional<std::array<QString, 3>> m_pieces;
    bool m_startFirst = true;
    QHash<double, QString> m_cache;    // by instant
    QHash<int, QString> m_clockTexts;  // by minute of the day
};

using Ref = const CalendarRenderEvent*;

// Pointers into the events of the running build. One event can be in several lists, and in the
// lists of several days.
struct PlacedDay {
    std::vector<Ref> timed;
    std::vector<Ref> allDay;
    std::vector<Ref> locations;
    std::vector<Ref> outOfOffice;
    std::vector<Ref> monthEvents;
};

// Stable, so events with the same start keep their input order and the result does not vary
// between builds of the same list.
void sortByStart(std::vector<Ref>& events) {
    std::stable_sort(events.begin(), events.end(),
                     [](const Ref a, const Ref b) { return a->startDate < b->startDate; });
}

Events copies(const std::vector<Ref>& refs) {
    Events result;
    result.reserve(refs.size());
    for (const Ref event : refs) result.push_back(*event);
    return result;
}

// Agenda order: all-day first, then by start, then by title in the
// collator's order. Runs of equal start are ordered by collation keys, made
// once per entry of such a run rather than once per comparison.
void sortForAgenda(std::vector<Ref>& refs, const QCollator& collator) {
    std::stable_sort(refs.begin(), refs.end(), [](const Ref a, const Ref b) {
        if (a->presentsAsAllDay != b->presentsAsAllDay) return a->presentsAsAllDay;
        return a->startDate < b->startDate;
    });
    for (auto first = refs.begin(); first != refs.end();) {
        // The first sort has put equal entries next to each other, so a run ends at the first
        // entry with another all-day flag or start. Only the order inside a run is still open.
        auto last = std::find_if(first + 1, refs.end(), [&](const Ref e) {
            return e->presentsAsAllDay != (*first)->presentsAsAllDay || e->startDate != (*first)->startDate;
        });
        if (last - first > 1) {
            std::vector<std::pair<QCollatorSortKey, Ref>> keyed;
            keyed.reserve(size_t(last - first));
            for (auto it = first; it != last; ++it)
                keyed.emplace_back(collator.sortKey((*it)->displayTitle), *it);
            // Titles that collate as equal keep the order of the first sort.
            std::stable_sort(keyed.begin(), keyed.end(),
                             [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
            for (size_t i = 0; i < keyed.size(); ++i) *(first + qsizetype(i)) = keyed[i].second;
        }
        first = last;
    }
}

// The events less every blocked copy whose source event is among them.
std::vector<Ref> withoutFoldedCopies(const Events& events) {
    // The result points into the given events, which must outlive it.
    std::vector<Ref> refs;
    refs.reserve(events.size());
    for (const auto& event : events) refs.push_back(&event);
    return BlockedEventFilter::filter(refs);
}

}  // namespace

// An order for sorting, decided by the first rule that differs: originals before blocked copies,
// real titles before generic ones, the preferred calendar before others, then the smaller id. So
// "Lunch" in another calendar beats "Busy" in the preferred one. The id makes the choice
// independent of input order.
bool CalendarRenderData::keeperPrecedes(const CalendarRenderEvent& a, const CalendarRenderEvent& b,
                                        const QString& preferredCalendarID) {
    if (a.isBlockedCopy() != b.isBlockedCopy()) return !a.isBlockedCopy();
    const bool aGeneric = isGenericKeeperTitle(a.title);
    const bool bGeneric = isGenericKeeperTitle(b.title);
    if (aGeneric != bGeneric) return !aGeneric;
    const bool aPreferred = a.calendarID == preferredCalendarID;
    const bool bPreferred = b.calendarID == preferredCalendarID;
    if (aPreferred != bPreferred) return aPreferred;
    return a.id < b.id;
}

// Finds the same meeting held in several visible calendars. Take "Standup" in calendars A and B
// and "Busy" in C, all with one span: the three form one group, and if A is preferred its event is
// the keeper, the other two ids are hidden, and the keeper's extra calendars are B and C.
CalendarRenderData::Duplicates CalendarRenderData::crossCalendarDuplicates(
    const Events& events, const QSet<QString>& visibleCalendarIDs, const QString& preferredCalendarID) {
    Duplicates result;
    if (visibleCalendarIDs.isEmpty()) return result;

    // Groups by identical start and end, in order of first appearance.
    std::unordered_map<TimeSpanKey, size_t, TimeSpanKeyHash> groupIndex;
    std::vector<std::vector<const CalendarRenderEvent*>> groups;
    for (const auto& event : events) {
        // Blocked copies are matched to their source in build(), and an event in a calendar that
        // is not visible must not cause a visible one to be hidden.
        if (event.isBlockedCopy() || !visibleCalendarIDs.contains(event.calendarID)) continue;
        const TimeSpanKey key{event.startDate.secondsSinceReferenceDate(),
                              event.endDate.secondsSinceReferenceDate()};
        // The index passed in is stored only for a new key, and the emplace_back that follows
        // makes it valid.
        const auto [it, inserted] = groupIndex.try_emplace(key, groups.size());
        if (inserted) groups.emplace_back();
        groups[it->second].push_back(&event);
    }

    auto spansTwoCalendars = [](const std::vector<const CalendarRenderEvent*>& group) {
        for (const auto* event : group)
            if (event->calendarID != group.front()->calendarID) return true;
        return false;
    };

    for (const auto& group : groups) {
        if (group.size() < 2 || !spansTwoCalendars(group)) continue;

        std::vector<std::vector<const CalendarRenderEvent*>> titled;  // by exact title, first met first
        QHash<QString, size_t> titleIndex;
        std::vector<const CalendarRenderEvent*> generic;
        for (const auto* event : group) {
            if (isGenericGroupTitle(event->title)) {
                generic.push_back(event);
                continue;
            }
            auto it = titleIndex.constFind(event->title);
            if (it == titleIndex.constEnd()) {
                it = titleIndex.insert(event->title, titled.size());
                titled.emplace_back();
            }
            titled[*it].push_back(event);
        }
        if (!generic.empty()) {
            // With no real title in the span, the generic events stand for each other: "Busy" and
            // "(No title)" in two calendars become one group.
            if (titled.empty()) {
                titled.push_back(std::move(generic));
            } else {
                // Generic events cannot tell which meeting they mirror, so they join the title
                // with the most events. The strict comparison lets the title met first win a tie.
                size_t largest = 0;
                for (size_t i = 1; i < titled.size(); ++i)
                    if (titled[i].size() > titled[largest].size()) largest = i;
                titled[largest].insert(titled[largest].end(), generic.begin(), generic.end());
            }
        }

        for (auto& candidates : titled) {
            // Tested again because splitting by title can leave a part with one event or one
            // calendar, even when the whole span had two.
            if (candidates.size() < 2 || !spansTwoCalendars(candidates)) continue;
            std::stable_sort(candidates.begin(), candidates.end(),
                             [&](const CalendarRenderEvent* a, const CalendarRenderEvent* b) {
                                 return keeperPrecedes(*a, *b, preferredCalendarID);
                             });
            const CalendarRenderEvent& keeper = *candidates.front();
            for (size_t i = 1; i < candidates.size(); ++i) {
                // Two events in the keeper's own calendar are separate entries, not mirrors, so
                // the second stays visible.
                if (candidates[i]->calendarID == keeper.calendarID) continue;
                result.hiddenIDs.insert(candidates[i]->id);
                result.extraCalendarIDs[keeper.id].insert(candidates[i]->calendarID);
            }
        }
    }
    return result;
}

// Uses the same LabelMaker as build(), so one event can be labelled again in the wording of the
// day labels.
std::pair<QString, QString> CalendarRenderData::accessibilityLabel(const CalendarRenderEvent& event,
                                                                   TimeDisplayMode timeMode) {
    LabelMaker maker(timeMode);
    return {event.id, maker.label(event)};
}

CalendarRenderData CalendarRenderData::build(Events input, const BuildOptions& options,
                                             const CancellationToken& cancellation) {
    cancellation.throwIfCancelled();
    CalendarRenderData data;

    // Unique identifiers, first occurrence wins.
    {
        QSet<QString> seen;
        seen.reserve(qsizetype(input.size()));
        // The hidden and blocked sets and the labels are keyed by id, so a repeated id would mix
        // two events up. For ids a, b, a the first a and b stay, in order. The set is captured by
        // reference, so copies of the predicate share it.
        const auto repeated =
            std::remove_if(input.begin(), input.end(), [&seen](const CalendarRenderEvent& event) {
                if (seen.contains(event.id)) return true;
                seen.insert(event.id);
                return false;
            });
        input.erase(repeated, input.end());
    }
    data.events = std::move(input);
    Events& events = data.events;

    if (!options.routineSeriesIDs.isEmpty()) {
        for (auto& event : events) {
            const auto series =
                RoutineSeriesSet::seriesID(event.recurringEventID, event.googleEventID, event.isRecurring);
            // Only ever sets the flag; one already set on the input stays. It must precede
            // placing, which reads the flag and copies the events.
            if (series && options.routineSeriesIDs.contains(*series)) event.isRoutine = true;
        }
    }

    Duplicates duplicates =
        crossCalendarDuplicates(events, options.visibleCalendarIDs, options.defaultCalendarID);
    data.hiddenIDs = std::move(duplicates.hiddenIDs);
    data.extraCalendarIDs = std::move(duplicates.extraCalendarIDs);

    // Collected in a pass of their own, since a copy may come later in the list than its source,
    // and an instance later than its series master.
    QHash<BlockKey, QSet<QString>> copiesBySource;
    QSet<QString> instanceSeries;
    for (const auto& event : events) {
        cancellation.throwIfCancelled();
        if (event.isBlockedCopy())
            copiesBySource[BlockKey{*event.blockedFromCalendarID, event.startDate, event.endDate}].insert(
                event.calendarID);
        if (event.recurringEventID && !event.recurringEventID->isEmpty())
            instanceSeries.insert(*event.recurringEventID);
    }

    const Window& window = options.window;
    const DayTable table(options.calendar, window);

    // Days collect pointers into `events` (which no longer changes); the
    // sorted lists are copied out once at the end.
    std::map<Date, PlacedDay> placed;
    for (const auto& event : events) {
        cancellation.throwIfCancelled();
        // Stands before the filters below, so a source event is marked as blocked even when it is
        // not placed on a day. A copy in calendar H of an event in W puts H among that event's
        // extra calendars, next to those found as duplicates.
        if (!event.isBlockedCopy() && !copiesBySource.isEmpty()) {
            const auto copies =
                copiesBySource.constFind(BlockKey{event.calendarID, event.startDate, event.endDate});
            if (copies != copiesBySource.constEnd()) {
                data.blockedIDs.insert(event.id);
                data.extraCalendarIDs[event.id].unite(*copies);
            }
        }
        // A recurring event without a series id of its own is taken as the series itself. It is
        // dropped only when the list also holds an instance naming it; otherwise it is placed like
        // a single event.
        const bool seriesMaster =
            event.isRecurring && (!event.recurringEventID || event.recurringEventID->isEmpty());
        if (seriesMaster && instanceSeries.contains(event.googleEventID)) continue;
        if (event.isBlockedCopy()) continue;
        if (event.isTravelBlock && !options.showsTravel) continue;
        if (data.hiddenIDs.contains(event.id)) continue;
        if (!options.visibleCalendarIDs.contains(event.calendarID)) continue;

        forEachDay(table, window, event.startDate, event.calendarSpanEndDate, cancellation, [&](Date key) {
            PlacedDay& day = placed[key];
            // The month list is filled independently of the lists below: a routine meeting is
            // missing from it but still lands in the timed list.
            if (!event.isRoutine && !event.isWorkingLocation) day.monthEvents.push_back(&event);
            // Tested first, so an all-day working location goes to the locations and not to the
            // all-day list.
            if (event.isWorkingLocation) {
                day.locations.push_back(&event);
            } else if (event.presentsAsAllDay) {
                day.allDay.push_back(&event);
                if (event.isOutOfOffice) day.outOfOffice.push_back(&event);
            } else {
                day.timed.push_back(&event);
            }
        });
    }

    const QSet<QString> ownAddresses =
        AccountAliasStore::addresses(options.accounts, *UserDefaults::standard());
    LabelMaker labels(options.timeMode);
    for (auto& [key, refs] : placed) {
        cancellation.throwIfCancelled();
        sortByStart(refs.timed);
        sortByStart(refs.allDay);
        sortByStart(refs.locations);
        std::stable_sort(refs.monthEvents.begin(), refs.monthEvents.end(), [](const Ref a, const Ref b) {
            if (a->presentsAsAllDay != b->presentsAsAllDay) return a->presentsAsAllDay;
            return a->startDate < b->startDate;
        });
        Day& day = data.days[key];
        day.timed = copies(refs.timed);
        day.allDay = copies(refs.allDay);
        day.locations = copies(refs.locations);
        day.outOfOffice = copies(refs.outOfOffice);
        day.monthEvents = copies(refs.monthEvents);

        // Built in the order of refs.timed, because the layout's results point back by index; the
        // list must be sorted before and left alone after.
        std::vector<TimedEventLayout::Entry> entries;
        entries.reserve(refs.timed.size());
        for (const Ref event : refs.timed) {
            const TileState state =
                event->isOutOfOffice
                    ? TileState::accepted
                    : OrvuTileStateResolver::resolve(event->attendees, false, ownAddresses, event->isFree());
            // A backdrop passes neither the routine nor the pending flag on, so a declined routine
            // event enters the layout as a backdrop alone.
            const bool backdrop = event->isOutOfOffice || state == TileState::free ||
                                  state == TileState::declined || state == TileState::cancelled;
            entries.push_back({event->startDate, event->endDate, !backdrop && event->isRoutine, backdrop,
                               !backdrop && state == TileState::pending});
        }
        // Counts up in the order the layout returns its placements, starting again at 0 for each
        // day.
        std::int64_t zOrder = 0;
        day.columns.reserve(entries.size());
        for (const auto& p : TimedEventLayout::place(entries))
            day.columns.push_back(
                {*refs.timed[p.index], p.leading, p.width, p.depth, zOrder++, p.column, p.columnCount});

        day.labels.reserve(qsizetype(refs.timed.size()));
        for (const Ref event : refs.timed) day.labels.insert(event->id, labels.label(*event));
    }

    if (!options.agenda) return data;
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::map<Date, std::vector<Ref>> agenda;
    // Starts again from the whole event list: the hidden, visibility and travel filters of the day
    // lists do not apply here. It also spans days by endDate, not calendarSpanEndDate.
    for (const Ref event : withoutFoldedCopies(events)) {
        if (event->isWorkingLocation) continue;
        forEachDay(table, window, event->startDate, event->endDate, cancellation,
                   [&](Date key) { agenda[key].push_back(event); });
    }
    for (auto& [key, refs] : agenda) {
        // Sorting comes first because it decides which of several repeats is kept. The all-day
        // flag is not part of the span key, so an all-day entry, sorted to the front, also
        // displaces a timed one with the same span and title.
        sortForAgenda(refs, collator);
        // An entry repeats an earlier one of the same start and end whose
        // title is the same once lower-cased.
        std::unordered_map<TimeSpanKey, std::vector<Ref>, TimeSpanKeyHash> keptBySpan;
        keptBySpan.reserve(refs.size());
        Events& kept = data.agenda[key];
        kept.reserve(refs.size());
        for (const Ref entry : refs) {
            auto& sameSpan = keptBySpan[{entry->startDate.secondsSinceReferenceDate(),
                                         entry->endDate.secondsSinceReferenceDate()}];
            if (std::any_of(sameSpan.begin(), sameSpan.end(), [entry](const Ref other) {
                    return sameLowered(other->displayTitle, entry->displayTitle);
                }))
                continue;
            sameSpan.push_back(entry);
            kept.push_back(*entry);
        }
    }
    return data;
}

}  // namespace orvu

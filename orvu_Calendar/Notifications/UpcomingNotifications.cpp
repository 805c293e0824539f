#include "orvu_Calendar/Notifications/UpcomingNotifications.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <algorithm>
#include <limits>
#include <optional>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/EventHelpers/EventReminders.h"
#include "OrvuCore/Preferences/AccountAliasStore.h"
#include "OrvuCore/Preferences/TimeFormat.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/ReminderPreferences.h"
#include "OrvuFoundation/Async/SerialQueue.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/FetchDescriptor.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "orvu_Calendar/ViewData/CalendarRenderData.h"

namespace orvu {

namespace {

using EventList = std::vector<std::shared_ptr<Event>>;
using S = ScheduledNotification;

constexpr qint64 kDefaultMeetingEndingMinutes = 3;
constexpr double kShortestEndingAlertMeetingSeconds = 900;

QString tr(const char* text) {
    return QCoreApplication::translate("UpcomingNotifications", text);
}

QString latin(const char* text) {
    return QString::fromLatin1(text);
}

// The fire instant's minute on the user's wall clock, keeping the instant:
// a minute of the hour repeated when summer time ends names the one meant.
NotificationTrigger minuteTrigger(const GregorianCalendar& calendar, Date fire) {
    return NotificationTrigger::atInstant(calendar, fire)
        .value_or(NotificationTrigger::atMinute(0, 0, 0, 0, 0));
}

// One run's read-only state and the alerts it has made so far.
class PlanRun {
public:
    PlanRun(const UpcomingNotifications::Input& input, ModelContext& context)
        : m_input(input), m_context(context) {}

    ScheduledNotificationPlan run() {
        checkpoint();
        const Date now = m_input.now;
        const Date horizon = m_input.calendar.adding(CalendarComponent::Day, 1, now).value_or(now);

        readCalendars();
        const EventList candidates = timedCandidates(now, horizon);
        const int alerted =
            std::min<int>(int(candidates.size()), UpcomingNotifications::kAlertedTimedEventLimit);
        for (int i = 0; i < alerted; ++i) {
            checkpoint();
            planTimedEvent(*candidates[size_t(i)], candidates);
        }
        planAllDayEvents(now);
        planConflict(candidates);
        findOrphanTravelBlocks(candidates);

        checkpoint();
        for (const auto& event : candidates) m_plan.travelSourceIDs.push_back(event->persistentIdentifier());
        // Each record goes out as the centre will hand it back.
        for (auto& record : m_plan.requests) record = S::fromRequest(record.makeRequest());
        return std::move(m_plan);
    }

private:
    void checkpoint() const { m_input.cancellation.throwIfCancelled(); }

    void readCalendars() {
        const QSet<QString> accounts(m_input.accountEmails.begin(), m_input.accountEmails.end());
        for (const auto& calendar : m_context.fetch<Calendar>(FetchDescriptor{})) {
            if (!accounts.contains(calendar->accountEmail()) || !calendar->isVisible()) continue;
            m_plan.activeCalendarIDs.insert(calendar->googleID());
            if (!calendar->showEvents() || !calendar->notificationsEnabled()) continue;
            if (!m_calendars.contains(calendar->googleID())) {
                m_calendars.insert(calendar->googleID(), calendar);
                m_notifyingIDs.append(Value(calendar->googleID()));
            }
        }
        const QSet<QString> addresses =
            AccountAliasStore::addresses(m_input.accountEmails, *UserDefaults::standard());
        m_myAddresses = QStringList(addresses.begin(), addresses.end());
        m_myAddressSet = addresses;
        m_endingMinutes = m_input.preferences.meetingEndingMinutes > 0
                              ? m_input.preferences.meetingEndingMinutes
                              : kDefaultMeetingEndingMinutes;
    }

    // Events of notifying calendars starting strictly inside (from, to), in start order.
    EventList fetchStarting(bool allDay, Date from, Date to) {
        using P = Predicate;
        FetchDescriptor query;
        query.predicate = P::field(QStringLiteral("calendarID")).in(m_notifyingIDs) &&
                          P::field(QStringLiteral("isAllDay")) == allDay &&
                          P::field(QStringLiteral("startDate")) > from &&
                          P::field(QStringLiteral("startDate")) < to;
        query.sortBy = {SortDescriptor::forward(QStringLiteral("startDate"))};
        return m_context.fetch<Event>(query);
    }

    bool wanted(const Event& event) const {
        if (!m_calendars.contains(event.calendarID())) return false;
        if (event.isDeclinedByCurrentUser(m_myAddresses)) return false;
        return !m_input.preferences.remindOnlyRespondedEvents || !event.isPendingInvitation(m_myAddresses);
    }

    EventList timedCandidates(Date now, Date horizon) {
        if (m_notifyingIDs.isEmpty() || !(horizon > now)) return {};
        const EventList found = fetchStarting(false, now, horizon);
        m_plan.candidateCount = int(found.size());
        EventList kept;
        for (const auto& event : found)
            if (!event->isTravelBlock() && wanted(*event)) kept.push_back(event);
        return BlockedEventFilter::filter(kept);
    }

    QList<qint64> reminderMinutes(const Event& event) const {
        return EventReminders::effectiveMinutes(event, m_calendars.value(event.calendarID()).get(),
                                                m_input.preferences.timedAlertMinutes);
    }

    std::optional<Date> fireBefore(Date date, qint64 minutes) const {
        if (minutes > std::numeric_limits<int>::max()) return std::nullopt;
        const auto fire = m_input.calendar.adding(CalendarComponent::Minute, -int(minutes), date);
        if (!fire || !(*fire > m_input.now)) return std::nullopt;
        return fire;
    }

    S alert(const Event& event, Date fire) const {
        S record;
        record.title = event.displayTitle();
        record.category = latin(S::kEventCategory);
        record.thread = latin(S::kEventsThread);
        record.userInfo = {{latin(S::kEventIDKey), event.id()},
                           {latin(S::kCalendarIDKey), event.calendarID()}};
        record.trigger = minuteTrigger(m_input.calendar, fire);
        return record;
    }

    void makeCallAlert(S& record, const Event& event, const QString& link) const {
        record.category = latin(S::kCallCategory);
        record.thread = latin(S::kCallsThread);
        record.userInfo.insert(latin(S::kConferenceLinkKey), link);
        const auto calendar = m_calendars.value(event.calendarID());
        record.userInfo.insert(latin(S::kAccountEmailKey), calendar ? calendar->accountEmail() : QString());
    }

    static QString conferenceLabel(const Event& event) {
        const auto name = event.conferenceName();
        return name ? *name : tr("video call");
    }

    QString reminderBody(const Event& event, const QList<EventAttendee>& attendees) const {
        QStringList parts{clock(event.startDate())};
        if (const auto location = event.location(); location && !location->isEmpty())
            parts.append(*location);
        else if (event.conferenceLink())
            parts.append(conferenceLabel(event));
        QStringList names;
        int considered = 0;
        for (const auto& attendee : attendees) {
            if (considered == 2) break;
            if (m_myAddressSet.contains(attendee.email().toLower())) continue;
            ++considered;
            QString name = attendee.displayName.value_or(QString());
            if (name.isEmpty()) name = attendee.email().section(QLatin1Char('@'), 0, 0);
            if (!name.isEmpty()) names.append(name);
        }
        if (!names.isEmpty()) {
            QString people = names.join(QStringLiteral(", "));
            const qsizetype extra = attendees.size() - names.size() - 1;
            if (extra > 0) people += QStringLiteral(" + ") + QString::number(extra);
            parts.append(people);
        }
        return parts.join(QStringLiteral(" — "));
    }

    void planTimedEvent(const Event& event, const EventList& candidates) {
        const QList<EventAttendee> attendees = event.attendees();
        const auto link = event.conferenceLink();
        const QList<qint64> minutes = reminderMinutes(event);
        for (qsizetype i = 0; i < minutes.size(); ++i) {
            const auto fire = fireBefore(event.startDate(), minutes[i]);
            if (!fire) continue;
            S record = alert(event, *fire);
            record.identifier = latin(S::kEventPrefix) + event.id() + QLatin1Char('-') + QString::number(i);
            record.body = reminderBody(event, attendees);
            record.interruptionLevel = S::kActive;
            if (link) {
                makeCallAlert(record, event, *link);
                record.relevanceScore = 0.9;
            } else {
                record.relevanceScore = attendees.isEmpty() ? 0.5 : 0.7;
            }
            m_plan.requests.push_back(std::move(record));
        }
        if (link && !minutes.contains(1)) {
            if (const auto fire = fireBefore(event.startDate(), 1)) {
                S record = alert(event, *fire);
                record.identifier = latin(S::kCallPrefix) + event.id();
                record.body = tr("Starting in 1 minute — %1").arg(conferenceLabel(event));
                makeCallAlert(record, event, *link);
                record.interruptionLevel = S::kActive;
                record.relevanceScore = 1.0;
                m_plan.requests.push_back(std::move(record));
            }
        }
        if (m_input.preferences.meetingEndingAlert && !attendees.isEmpty() &&
            event.endDate().secondsSinceReferenceDate() - event.startDate().secondsSinceReferenceDate() >=
                kShortestEndingAlertMeetingSeconds) {
            if (const auto fire = fireBefore(event.endDate(), m_endingMinutes)) {
                S record = alert(event, *fire);
                record.identifier = latin(S::kEndingPrefix) + event.id();
                record.body = endingBody(event, candidates);
                record.interruptionLevel = S::kPassive;
                record.relevanceScore = 0.4;
                m_plan.requests.push_back(std::move(record));
            }
        }
    }

    QString endingBody(const Event& event, const EventList& candidates) const {
        const Date end = event.endDate();
        const Date latest = end.addingSeconds(UpcomingNotifications::kNextMeetingGapSeconds);
        for (const auto& next : candidates) {
            if (next->startDate() >= end && next->startDate() <= latest)
                return tr("Ending in %1 min — Next: %2 at %3")
                    .arg(QString::number(m_endingMinutes), next->displayTitle(), clock(next->startDate()));
        }
        return tr("Ending in %1 min").arg(QString::number(m_endingMinutes));
    }

    void planAllDayEvents(Date now) {
        const qint64 minutes = m_input.preferences.allDayAlertMinutesBefore;
        if (minutes <= 0 || m_notifyingIDs.isEmpty()) return;
        const auto end = m_input.calendar.adding(CalendarComponent::Day, 2, now);
        if (!end) return;
        EventList kept;
        for (const auto& event : fetchStarting(true, now, *end))
            if (wanted(*event)) kept.push_back(event);
        kept = BlockedEventFilter::filter(kept);
        if (kept.size() > size_t(UpcomingNotifications::kAlertedAllDayEventLimit))
            kept.resize(size_t(UpcomingNotifications::kAlertedAllDayEventLimit));
        for (const auto& event : kept) {
            checkpoint();
            const auto fire = fireBefore(event->startDate(), minutes);
            if (!fire) continue;
            S record = alert(*event, *fire);
            record.identifier = latin(S::kAllDayPrefix) + event->id();
            record.body = tr("All-day event");
            record.thread = latin(S::kAllDayThread);
            record.interruptionLevel = S::kPassive;
            record.relevanceScore = 0.3;
            m_plan.requests.push_back(std::move(record));
        }
    }

    void planConflict(const EventList& candidates) {
        if (!m_input.preferences.conflictNotifications) return;
        EventList ordered = candidates;
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const auto& a, const auto& b) { return a->startDate() < b->startDate(); });
        for (size_t i = 0; i + 1 < ordered.size(); ++i) {
            const Event& a = *ordered[i];
            const Event& b = *ordered[i + 1];
            if (!(a.endDate() > b.startDate())) continue;
            const DateComponents day = m_input.calendar.components(
                CalendarComponent::Year | CalendarComponent::Month | CalendarComponent::Day, a.startDate());
            S record;
            record.identifier = latin(S::kConflictPrefix) + QString::number(day.year.value_or(0)) +
                                QLatin1Char('-') + QString::number(day.month.value_or(0)) + QLatin1Char('-') +
                                QString::number(day.day.value_or(0));
            record.title = tr("Schedule Conflict");
            record.body = tr("%1 and %2 overlap at %3").arg(a.title(), b.title(), clock(a.startDate()));
            record.category = latin(S::kEventCategory);
            record.thread = latin(S::kEventsThread);
            record.userInfo = {{latin(S::kEventIDKey), a.id()}, {latin(S::kCalendarIDKey), a.calendarID()}};
            record.interruptionLevel = S::kPassive;
            record.relevanceScore = 0.6;
            record.trigger = NotificationTrigger::after(1);
            m_plan.requests.push_back(std::move(record));
            return;
        }
    }

    void findOrphanTravelBlocks(const EventList& candidates) {
        QSet<QString> keep;
        if (m_input.preferences.travelTimeEnabled) {
            for (const auto& event : candidates) keep.insert(event->id());
        } else if (!m_input.preferences.needsTravelDisabledCleanup) {
            return;
        }
        FetchDescriptor query;
        query.predicate = Predicate::field(QStringLiteral("travelSourceEventID")).isNotNull();
        query.propertiesToFetch = {QStringLiteral("id"), QStringLiteral("travelSourceEventID")};
        for (const auto& block : m_context.fetch<Event>(query))
            if (!keep.contains(block->travelSourceEventID().value_or(QString())))
                m_plan.orphanTravelBlockIDs.append(block->id());
    }

    // A clock time of the user's zone in the user's clock form.
    QString clock(Date date) const {
        return TimeFormat::clockTime(date, m_input.calendar.timeZone(), m_input.preferences.timeMode);
    }

    const UpcomingNotifications::Input& m_input;
    ModelContext& m_context;
    ScheduledNotificationPlan m_plan;
    QHash<QString, std::shared_ptr<Calendar>>
        m_calendars;  // notifying calendars by Google id, first fetched wins
    QList<Value> m_notifyingIDs;
    QStringList m_myAddresses;
    QSet<QString> m_myAddressSet;
    qint64 m_endingMinutes = kDefaultMeetingEndingMinutes;
};

}  // namespace

ScheduledNotificationPlan UpcomingNotifications::makeNotificationPlan(ModelContainer& container,
                                                                      const Input& input) {
    input.cancellation.throwIfCancelled();
    const std::unique_ptr<ModelContext> context = container.makeContext();
    context->setAutosaveEnabled(false);
    return PlanRun(input, *context).run();
}

QCoro::Task<ScheduledNotificationPlan> UpcomingNotifications::plan(std::shared_ptr<SerialQueue> reader,
                                                                   std::shared_ptr<ModelContainer> container,
                                                                   Input input) {
    // A named job, started before it is awaited: g++ 12 mishandles a capturing
    // lambda temporary inside a co_await expression.
    auto work = [container, input = std::move(input)] { return makeNotificationPlan(*container, input); };
    auto job = reader->run(std::move(work));
    co_return co_await std::move(job);
}

}  // namespace orvu

#include "orvu_Calendar/Notifications/Invitations/InvitationAlerts.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Event/OwnReplies.h"
#include "OrvuCore/Preferences/RespondedInvitationsStore.h"
#include "OrvuCore/Preferences/TimeFormat.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuDesktop/Notifications/LocalNotificationCenter.h"
#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Async/SerialQueue.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Time/DateFormat.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/NeedsActionBackfill.h"
#include "OrvuSync/PendingInvitationQueries.h"
#include "OrvuSync/PendingInvitationRule.h"
#include "OrvuSync/SyncActor.h"
#include "orvu_Calendar/Runtime/AppLinks.h"
#include "orvu_Calendar/Services/IgnoredInvitations.h"

namespace orvu {

namespace {

using S = ScheduledNotification;

QString tr(const char* text) {
    return QCoreApplication::translate("InvitationAlerts", text);
}

const QLoggingCategory& notificationsLog() {
    return log::category("Notifications");
}

// One announcement and the start it announces.
struct Announcement {
    ScheduledNotification record;
    Date start;
};

std::vector<std::shared_ptr<Calendar>> listedCalendars(ModelContext& context) {
    FetchDescriptor descriptor;
    descriptor.predicate = PendingInvitationRule::listedCalendars();
    descriptor.sortBy = {SortDescriptor::forward(QStringLiteral("sortOrder"))};
    return context.fetch<Calendar>(descriptor);
}

// The first listed calendar of each Google id, by sortOrder, as the
// invitations list resolves them, when it is one of `accounts`.
QHash<QString, std::shared_ptr<Calendar>> activeCalendars(
    const std::vector<std::shared_ptr<Calendar>>& calendars, const QSet<QString>& accounts) {
    QHash<QString, std::shared_ptr<Calendar>> map;
    for (const auto& calendar : calendars)
        if (!map.contains(calendar->googleID())) map.insert(calendar->googleID(), calendar);
    map.removeIf(
        [&accounts](const auto& entry) { return !accounts.contains(entry.value()->accountEmail()); });
    return map;
}

QString organizerName(const Event& event) {
    for (const Event::Attendee& guest : event.attendees()) {
        if (!guest.isOrganizer.value_or(false)) continue;
        if (guest.displayName && !guest.displayName->isEmpty()) return *guest.displayName;
        return guest.email();
    }
    return tr("Someone");
}

ScheduledNotification invitationRecord(const Event& event, const DateFormat& when) {
    ScheduledNotification record;
    record.identifier = QLatin1String(S::kInvitationPrefix) + event.id();
    record.title = tr("New Invitation");
    record.body = tr("%1 invited you to %2 — %3")
                      .arg(organizerName(event), event.displayTitle(), when.format(event.startDate()));
    record.hasSound = true;
    record.category = QString::fromLatin1(S::kInvitationCategory);
    record.thread = QString::fromLatin1(S::kInvitationsThread);
    record.userInfo = {{QString::fromLatin1(S::kEventIDKey), event.id()},
                       {QString::fromLatin1(S::kCalendarIDKey), event.calendarID()}};
    record.interruptionLevel = S::kActive;
    record.relevanceScore = 0.8;
    record.trigger = NotificationTrigger::after(InvitationAlerts::kNotificationDelaySeconds);
    return record;
}

DateFormat invitationDateFormat(const GregorianCalendar& calendar, TimeDisplayMode timeMode) {
    return DateFormat::fromTemplate(QStringLiteral("yMMMd") + TimeFormat::templateFields(timeMode),
                                    calendar.locale(), calendar.timeZone());
}

std::vector<Announcement> announcements(ModelContext& context, const InvitationAlerts::Inputs& inputs,
                                        const QSet<QString>& excludedKeys,
                                        const GregorianCalendar& calendar) {
    std::vector<Announcement> found;
    const QSet<QString> accounts(inputs.accounts.cbegin(), inputs.accounts.cend());
    const auto calendars = listedCalendars(context);
    const auto active = activeCalendars(calendars, accounts);
    if (active.isEmpty()) return found;
    const PendingInvitationRule rule(inputs.now, inputs.ignoredIDs, inputs.respondedIDs);
    const OwnReplies replies(inputs.accounts);
    FetchDescriptor descriptor;
    descriptor.predicate = rule.candidates(active.keys()) &&
                           Predicate::field(QStringLiteral("endDate")) <
                               Value(inputs.now.addingSeconds(InvitationAlerts::kLookAheadSeconds));
    descriptor.sortBy = {SortDescriptor::forward(QStringLiteral("startDate")),
                         SortDescriptor::forward(QStringLiteral("id"))};
    const DateFormat when = invitationDateFormat(calendar, inputs.timeMode);
    for (const auto& event : context.fetch<Event>(descriptor)) {
        if (!rule.includes(*event, active.value(event->calendarID()).get(), replies)) continue;
        if (excludedKeys.contains(PendingInvitationRule::invitationKey(*event))) continue;
        found.push_back({invitationRecord(*event, when), event->startDate()});
    }
    return found;
}

}  // namespace

struct InvitationAlerts::State {
    Dependencies deps;
    std::shared_ptr<SerialQueue> reader;
    // Cancelled when the alerts go away: a fill or read still waiting ends
    // at once, so nothing is left for an event loop that has ended.
    CancellationToken lifetime = CancellationToken::create();
    QHash<QString, double> ownAnnounced;  // without the service's set: identifier to start

    bool wasAnnounced(const QString& identifier, Date start) const {
        if (deps.wasAnnounced) return deps.wasAnnounced(identifier, start);
        const auto found = ownAnnounced.constFind(identifier);
        return found != ownAnnounced.cend() && *found == start.secondsSinceReferenceDate();
    }
    void markAnnounced(const QString& identifier, Date start, Date now) {
        if (deps.markAnnounced) return deps.markAnnounced(identifier, start, now);
        ownAnnounced.insert(identifier, start.secondsSinceReferenceDate());
    }

    LocalNotificationCenter* center() const { return deps.center ? deps.center() : nullptr; }
    GregorianCalendar calendar() const {
        return deps.calendar ? deps.calendar() : GregorianCalendar::current();
    }
    bool largeDebugStore() const { return deps.isLargeDebugStore && deps.isLargeDebugStore(); }
    bool notificationsEnabled() const {
        if (!deps.defaults) return true;
        return alertsEnabledOnThisDevice(*deps.defaults) &&
               deps.defaults->boolean(QString::fromLatin1(kNotificationsEnabledKey)).value_or(true);
    }
    Inputs inputs() const {
        Inputs read;
        read.now = deps.clock->now();
        if (deps.accounts) read.accounts = deps.accounts();
        if (deps.defaults) read.ignoredIDs = IgnoredInvitations::read(*deps.defaults);
        if (deps.defaults) read.timeMode = TimeDisplayModes::current(*deps.defaults);
        if (deps.responded) read.respondedIDs = deps.responded->ids();
        return read;
    }

    // The pending invitation notifications; with `keep`, only those not in it.
    void withdrawPending(const QSet<QString>* keep) const {
        LocalNotificationCenter* centre = center();
        if (!centre) return;
        QStringList withdrawn;
        for (const NotificationRequest& request : centre->pendingRequests())
            if (request.identifier.startsWith(QLatin1String(S::kInvitationPrefix)) &&
                (!keep || !keep->contains(request.identifier)))
                withdrawn.append(request.identifier);
        if (!withdrawn.isEmpty()) centre->removePendingRequests(withdrawn);
    }

    // Adds what was not announced yet, in the given order; a refused request
    // is skipped and stays unannounced.
    void announce(const std::vector<Announcement>& found, Date now) {
        LocalNotificationCenter* centre = center();
        if (!centre) return;
        int added = 0;
        for (const Announcement& announcement : found) {
            if (wasAnnounced(announcement.record.identifier, announcement.start)) continue;
            try {
                centre->add(announcement.record.makeRequest());
            } catch (const std::exception& error) {
                qCWarning(notificationsLog) << "An invitation notification was refused:" << error.what();
                continue;
            }
            markAnnounced(announcement.record.identifier, announcement.start, now);
            ++added;
        }
        if (added > 0) qCInfo(notificationsLog) << "Announced" << added << "invitations";
    }
};

InvitationAlerts::InvitationAlerts(Dependencies dependencies) : m_state(std::make_shared<State>()) {
    m_state->deps = std::move(dependencies);
    m_state->reader =
        m_state->deps.reader
            ? m_state->deps.reader
            : std::make_shared<SerialQueue>(QStringLiteral("app.quillet.orvu.InvitationAlerts"));
}

InvitationAlerts::~InvitationAlerts() {
    m_state->lifetime.cancel();
}

InvitationAlerts::Inputs InvitationAlerts::readInputs() const {
    return m_state->inputs();
}

namespace {

// The sync actor's fill of the guests-still-to-answer index over the rule's
// window, which the store reads below rely on.
QCoro::Task<void> fillIndex(std::function<SyncActor*()> syncActor, Date now, CancellationToken cancellation) {
    SyncActor* actor = syncActor ? syncActor() : nullptr;
    if (!actor) co_return;
    const PendingInvitationRule rule(now, {}, {});
    try {
        auto filling = NeedsActionBackfill::run(actor, rule.now(), rule.horizon(), cancellation);
        co_await std::move(filling);
    } catch (const CancelledError&) {
        throw;
    } catch (const std::exception& error) {
        qCWarning(notificationsLog) << "The invitation index could not be filled:" << error.what();
    }
}

// The announcements of the store, read on the reader; a failed read gives none.
QCoro::Task<std::vector<Announcement>> readAnnouncements(std::shared_ptr<SerialQueue> reader,
                                                         std::function<SyncActor*()> syncActor,
                                                         std::shared_ptr<ModelContainer> container,
                                                         InvitationAlerts::Inputs inputs,
                                                         QSet<QString> excluded, GregorianCalendar calendar,
                                                         CancellationToken cancellation) {
    auto filling = fillIndex(std::move(syncActor), inputs.now, cancellation);
    co_await std::move(filling);
    auto job = [container, inputs, excluded, calendar]() -> std::vector<Announcement> {
        try {
            const auto context = container->makeContext();
            return announcements(*context, inputs, excluded, calendar);
        } catch (const std::exception& error) {
            qCWarning(notificationsLog) << "Invitations could not be read:" << error.what();
            return {};
        }
    };
    auto reading = reader->run(std::move(job), cancellation);
    co_return co_await std::move(reading);
}

QCoro::Task<void> notifySynced(std::shared_ptr<InvitationAlerts::State> state,
                               std::shared_ptr<ModelContainer> container, QSet<QString> excludedKeys) {
    if (!container || state->largeDebugStore()) co_return;
    if (!state->notificationsEnabled()) {
        state->withdrawPending(nullptr);
        co_return;
    }
    const InvitationAlerts::Inputs inputs = state->inputs();
    auto reading = readAnnouncements(state->reader, state->deps.syncActor, container, inputs,
                                     std::move(excludedKeys), state->calendar(), state->lifetime);
    std::vector<Announcement> found;
    try {
        found = co_await std::move(reading);
    } catch (const CancelledError&) {
        co_return;  // the alerts are going away
    }
    state->announce(found, inputs.now);
}

QCoro::Task<void> reconcile(std::shared_ptr<InvitationAlerts::State> state,
                            std::shared_ptr<ModelContainer> container) {
    if (!container || state->largeDebugStore()) co_return;
    if (!state->notificationsEnabled()) {
        state->withdrawPending(nullptr);
        co_return;
    }
    const InvitationAlerts::Inputs inputs = state->inputs();
    auto reading = readAnnouncements(state->reader, state->deps.syncActor, container, inputs, {},
                                     state->calendar(), state->lifetime);
    std::vector<Announcement> found;
    try {
        found = co_await std::move(reading);
    } catch (const CancelledError&) {
        co_return;  // the alerts are going away
    }
    QSet<QString> waiting;
    for (const Announcement& announcement : found) waiting.insert(announcement.record.identifier);
    // An invitation answered or ignored since it was announced leaves no
    // notification behind it.
    state->withdrawPending(&waiting);
    state->announce(found, inputs.now);
}

QCoro::Task<QSet<QString>> readPendingKeys(std::shared_ptr<InvitationAlerts::State> state,
                                           std::shared_ptr<ModelContainer> container) {
    if (!container) co_return QSet<QString>{};
    const InvitationAlerts::Inputs inputs = state->inputs();
    try {
        auto filling = fillIndex(state->deps.syncActor, inputs.now, state->lifetime);
        co_await std::move(filling);
    } catch (const CancelledError&) {
        co_return QSet<QString>{};  // the alerts are going away
    }
    auto job = [container, inputs]() -> QSet<QString> {
        try {
            const auto context = container->makeContext();
            return InvitationAlerts::pendingInvitationKeys(
                *context, PendingInvitationRule(inputs.now, inputs.ignoredIDs, inputs.respondedIDs),
                OwnReplies(inputs.accounts));
        } catch (const std::exception& error) {
            qCWarning(notificationsLog) << "Pending invitations could not be read:" << error.what();
            return {};
        }
    };
    auto reading = state->reader->run(std::move(job), state->lifetime);
    try {
        co_return co_await std::move(reading);
    } catch (const CancelledError&) {
        co_return QSet<QString>{};  // the alerts are going away
    }
}

QCoro::Task<int> updateBadge(std::shared_ptr<InvitationAlerts::State> state,
                             std::shared_ptr<ModelContainer> container) {
    auto reading = readPendingKeys(state, std::move(container));
    const QSet<QString> keys = co_await std::move(reading);
    if (state->lifetime.isCancelled()) co_return 0;
    const int count = int(keys.size());
    if (LocalNotificationCenter* centre = state->center()) centre->setBadgeCount(count);
    co_return count;
}

}  // namespace

QCoro::Task<void> InvitationAlerts::notifySyncedInvitations(std::shared_ptr<ModelContainer> container,
                                                            QSet<QString> excludedKeys) {
    return notifySynced(m_state, std::move(container), std::move(excludedKeys));
}

QCoro::Task<void> InvitationAlerts::reconcileInvitationNotifications(
    std::shared_ptr<ModelContainer> container) {
    return reconcile(m_state, std::move(container));
}

QCoro::Task<QSet<QString>> InvitationAlerts::currentPendingInvitationKeys(
    std::shared_ptr<ModelContainer> container) {
    return readPendingKeys(m_state, std::move(container));
}

QCoro::Task<int> InvitationAlerts::refreshBadge(std::shared_ptr<ModelContainer> container) {
    return updateBadge(m_state, std::move(container));
}

QSet<QString> InvitationAlerts::pendingInvitationKeys(ModelContext& context,
                                                      const PendingInvitationRule& rule,
                                                      const OwnReplies& replies) {
    return PendingInvitationQueries::keys(context, rule, replies);
}

std::vector<ScheduledNotification> InvitationAlerts::newInvitationRequests(
    ModelContext& context, const Inputs& inputs, const QSet<QString>& excludedKeys,
    const GregorianCalendar& calendar) {
    std::vector<ScheduledNotification> records;
    for (Announcement& announcement : announcements(context, inputs, excludedKeys, calendar))
        records.push_back(std::move(announcement.record));
    return records;
}

ScheduledNotification InvitationAlerts::invitationRequest(const Event& event,
                                                          const GregorianCalendar& calendar,
                                                          TimeDisplayMode timeMode) {
    return invitationRecord(event, invitationDateFormat(calendar, timeMode));
}

}  // namespace orvu

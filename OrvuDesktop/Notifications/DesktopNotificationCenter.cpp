#include "OrvuDesktop/Notifications/DesktopNotificationCenter.h"

#include <QtCore/QStandardPaths>
#include <QtDBus/QDBusArgument>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusPendingCallWatcher>
#include <QtDBus/QDBusPendingReply>
#include <QtDBus/QDBusServiceWatcher>
#include <algorithm>
#include <cmath>
#include <utility>

#include "OrvuFoundation/Async/WallClockTimer.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"

namespace orvu {

namespace {

const QLoggingCategory& lcCenter() {
    return log::category("Notifications");
}

// The reasons of NotificationClosed.
constexpr uint kClosedExpired = 1;
constexpr uint kClosedDismissed = 2;
constexpr uint kClosedByCall = 3;

// A timer may wake a hair before the instant it waited for (wall and timer
// time do not round alike): a trigger this close counts as due.
constexpr double kDueSlack = 0.001;

// A skipped wall-clock hour is at most this long.
constexpr double kLongestGap = 3 * 3600;

const QString kDefaultAction = QString::fromLatin1(NotificationResponse::kDefaultActionIdentifier);
// The Notify calls under way carry this name; a server answers one at once,
// so a quit waits for it no longer than this.
const QString kNotifyCallName = QStringLiteral("orvu-notify-call");
constexpr int kNotifyTimeoutMs = 3000;

// dunst's own interface, beside the standard one on the same object.
constexpr const char* kDunstInterface = "org.dunstproject.cmd0";

// The ids of dunst's NotificationListHistory answer: an array of
// dictionaries, each with its "id".
QSet<uint> idsOf(const QVariant& history) {
    QSet<uint> ids;
    if (!history.canConvert<QDBusArgument>()) return ids;
    const QDBusArgument argument = history.value<QDBusArgument>();
    if (argument.currentType() != QDBusArgument::ArrayType) return ids;
    argument.beginArray();
    while (!argument.atEnd()) {
        QVariantMap entry;
        argument >> entry;
        bool ok = false;
        const uint id = entry.value(QStringLiteral("id")).toUInt(&ok);
        if (ok) ids.insert(id);
    }
    argument.endArray();
    return ids;
}

QString service() {
    return QString::fromLatin1(DesktopNotificationCenter::kService);
}

QString objectPath() {
    return QString::fromLatin1(DesktopNotificationCenter::kPath);
}

bool namesWallClockMinute(const DateComponents& c) {
    return c.year && c.month && c.day && c.hour && c.minute;
}

}  // namespace

DesktopNotificationCenter::DesktopNotificationCenter(QDBusConnection bus, const QString& databasePath,
                                                     std::shared_ptr<Clock> clock,
                                                     NotificationCenter* defaults, QObject* parent)
    : QObject(parent),
      m_bus(std::move(bus)),
      m_store(databasePath),
      m_clock(std::move(clock)),
      m_defaults(defaults) {}

DesktopNotificationCenter::~DesktopNotificationCenter() {
    if (m_timer) m_clock->cancelTimer(m_timer);
    m_minutes.reset();
    // A notification on its way to the server is recorded as shown once the
    // server's answer is read: waiting for that answer here, and reading one
    // that came but still waits in the event queue, keeps a quit in between
    // from showing it a second time at the next start.
    for (auto* watcher : findChildren<QDBusPendingCallWatcher*>(kNotifyCallName, Qt::FindDirectChildrenOnly))
        watcher->waitForFinished();
}

QString DesktopNotificationCenter::defaultDatabasePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/orvu/notifications.db");
}

void DesktopNotificationCenter::start() {
    if (m_started) return;
    m_started = true;
    // A request added before the start went to the file as well: the file
    // holds each one once, in the order they were added.
    m_pending.clear();
    for (StoredNotificationRequest& stored : m_store.load()) m_pending.append(Pending{std::move(stored)});
    // Until the server answers, these are what the one of their ids showed;
    // adoptServer() keeps them only if it is that server still.
    for (StoredShownNotification& shown : m_store.loadShown()) {
        if (!m_shown.contains(shown.id)) m_shownOrder.append(shown.id);
        m_shown.insert(shown.id, Shown{std::move(shown.request), shown.date, std::move(shown.server), true});
    }

    if (m_bus.isConnected()) {
        // The bus's own id tells this session's server from one of an earlier
        // login, which may have been given the same unique name.
        const QDBusMessage id = m_bus.call(QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId")));
        if (id.type() == QDBusMessage::ReplyMessage && !id.arguments().isEmpty())
            m_busId = id.arguments().constFirst().toString();
        m_bus.connect(QString(), objectPath(), service(), QStringLiteral("ActionInvoked"), this,
                      SLOT(onActionInvoked(QDBusMessage)));
        m_bus.connect(QString(), objectPath(), service(), QStringLiteral("NotificationClosed"), this,
                      SLOT(onNotificationClosed(QDBusMessage)));
        m_watcher = new QDBusServiceWatcher(service(), m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
        connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
                [this](const QString&, const QString&, const QString& newOwner) { ownerChanged(newOwner); });
        lookForServer();
    } else {
        qCWarning(lcCenter()) << "No session bus: notifications wait until one is there";
    }

    m_minutes = std::make_unique<WallClockTimer>(m_clock, m_defaults, [this] { run(); });
    m_minutes->start();
    if (m_defaults)
        m_zoneChange = m_defaults->addObserver(QString::fromLatin1(kTimeZoneDidChange),
                                               [this](const Notification&) { run(); });
    run();
}

// MARK: - Requests

void DesktopNotificationCenter::setCategories(const QList<NotificationCategory>& categories) {
    m_categories = categories;
    postKeptAgain();
}

void DesktopNotificationCenter::setResponseHandler(ResponseHandler handler) {
    m_onResponse = std::move(handler);
    postKeptAgain();
}

const NotificationCategory* DesktopNotificationCenter::categoryNamed(const QString& identifier) const {
    const auto category =
        std::find_if(m_categories.cbegin(), m_categories.cend(),
                     [&](const NotificationCategory& c) { return c.identifier == identifier; });
    return category == m_categories.cend() ? nullptr : &*category;
}

void DesktopNotificationCenter::add(const NotificationRequest& request) {
    if (request.identifier.isEmpty()) throw NotificationRequestError("A notification needs an identifier");
    StoredNotificationRequest stored{request, std::nullopt};
    if (request.trigger.kind == NotificationTrigger::Kind::calendar) {
        const std::optional<Date>& at = request.trigger.date;
        if (!namesWallClockMinute(request.trigger.components) ||
            (at ? !std::isfinite(at->secondsSinceReferenceDate())
                : !resolveWallClock(request.trigger.components, TimeZone::current())))
            throw NotificationRequestError("The trigger of notification " + request.identifier.toStdString() +
                                           " names no date and time");
    } else {
        if (!std::isfinite(request.trigger.interval) || request.trigger.interval <= 0)
            throw NotificationRequestError("The trigger of notification " + request.identifier.toStdString() +
                                           " needs a positive interval");
        stored.fireAt = m_clock->now().addingSeconds(request.trigger.interval);
    }
    const int index = pendingIndex(request.identifier);
    if (!request.inPlaceOf.isEmpty()) {
        if (const std::optional<uint> id = shownId(request.inPlaceOf)) {
            stored.replaces = ShownPlace{*id, m_shown[*id].server};
        } else if (index >= 0 && m_pending[index].stored.request.inPlaceOf == request.inPlaceOf) {
            stored.replaces = m_pending[index].stored.replaces;  // added again: the place stays
        }
    }
    m_store.put(stored);  // throws before anything changes
    if (index >= 0) m_pending.removeAt(index);
    m_pending.append(Pending{std::move(stored)});
    scheduleRun();
}

QList<NotificationRequest> DesktopNotificationCenter::pendingRequests() const {
    QList<NotificationRequest> requests;
    for (const Pending& pending : m_pending)
        if (!pending.sending) requests.append(pending.stored.request);
    return requests;
}

void DesktopNotificationCenter::removePendingRequests(const QStringList& identifiers) {
    if (identifiers.isEmpty()) return;
    const QSet<QString> removed(identifiers.cbegin(), identifiers.cend());
    m_pending.removeIf(
        [&](const Pending& p) { return !p.sending && removed.contains(p.stored.request.identifier); });
    m_store.remove(identifiers);
    arm();
}

QList<DeliveredNotification> DesktopNotificationCenter::deliveredNotifications() const {
    QList<DeliveredNotification> shown;
    for (uint id : m_shownOrder) {
        const Shown& entry = m_shown[id];
        shown.append(DeliveredNotification{entry.request, entry.date});
    }
    return shown;
}

void DesktopNotificationCenter::removeDeliveredNotifications(const QStringList& identifiers) {
    const QSet<QString> removed(identifiers.cbegin(), identifiers.cend());
    QList<uint> closed;
    for (uint id : std::as_const(m_shownOrder))
        if (removed.contains(m_shown[id].request.identifier)) closed.append(id);
    closeShown(closed);
}

void DesktopNotificationCenter::closeShown(const QList<uint>& ids) {
    QList<uint> closed;
    for (uint id : ids) {
        const auto shown = m_shown.constFind(id);
        if (shown == m_shown.cend()) continue;
        closed.append(id);
        if (m_owner.isEmpty()) {
            m_closeWhenFound.append({shown->server, id});
        } else if (shown->server == serverKey()) {
            QDBusMessage close = QDBusMessage::createMethodCall(m_owner, objectPath(), service(),
                                                                QStringLiteral("CloseNotification"));
            close.setArguments({id});
            m_bus.asyncCall(close);
        }
    }
    forgetShown(closed);
}

void DesktopNotificationCenter::forgetShown(const QList<uint>& ids) {
    if (ids.isEmpty()) return;
    for (uint id : ids) {
        m_shown.remove(id);
        m_shownOrder.removeAll(id);
    }
    m_store.removeShown(ids);
}

QString DesktopNotificationCenter::serverKey() const {
    return m_busId + QLatin1Char(' ') + m_owner;
}

void DesktopNotificationCenter::adoptServer() {
    const QString key = serverKey();
    QList<uint> others;
    for (uint id : std::as_const(m_shownOrder))
        if (m_shown[id].server != key) others.append(id);
    for (uint id : others) {
        m_shown.remove(id);
        m_shownOrder.removeAll(id);
    }
    m_store.removeShownExcept(key);
    const QList<std::pair<QString, uint>> closing = std::exchange(m_closeWhenFound, {});
    for (const auto& [server, id] : closing) {
        if (server != key) continue;
        QDBusMessage close = QDBusMessage::createMethodCall(m_owner, objectPath(), service(),
                                                            QStringLiteral("CloseNotification"));
        close.setArguments({id});
        m_bus.asyncCall(close);
    }
    checkKept();
}

void DesktopNotificationCenter::checkKept() {
    if (m_keptChecked || m_checkingKept || !hasServer()) return;
    if (std::none_of(m_shown.cbegin(), m_shown.cend(), [](const Shown& s) { return s.postedByEarlierRun; }))
        return;
    m_checkingKept = true;
    // dunst keeps what it closed, with the ids, where any client can read it;
    // another server answers with an error, and then nothing is known closed.
    const QDBusMessage ask =
        QDBusMessage::createMethodCall(m_owner, objectPath(), QString::fromLatin1(kDunstInterface),
                                       QStringLiteral("NotificationListHistory"));
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(ask, kNotifyTimeoutMs), this);
    const quint64 generation = m_serverGeneration;
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        if (generation != m_serverGeneration) return;  // ownerChanged starts again
        m_checkingKept = false;
        m_keptChecked = true;
        const QDBusMessage reply = watcher->reply();
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
            const QSet<uint> closed = idsOf(reply.arguments().constFirst());
            QList<uint> gone;
            for (uint id : std::as_const(m_shownOrder))
                if (m_shown[id].postedByEarlierRun && closed.contains(id)) gone.append(id);
            forgetShown(gone);
        }
        postKeptAgain();
        // What waited to replace a kept one replaces what is left of it.
        scheduleRun();
    });
}

void DesktopNotificationCenter::postKeptAgain() {
    if (!m_keptChecked || !m_capabilities || !m_onResponse) return;
    const quint64 generation = m_serverGeneration;
    for (uint id : std::as_const(m_shownOrder)) {
        Shown& shown = m_shown[id];
        if (!shown.postedByEarlierRun) continue;
        const NotificationCategory* category = categoryNamed(shown.request.category);
        if (!shown.request.category.isEmpty() && !category) continue;  // its buttons come with its category
        // A request on its way in its place takes it over; posted again, it
        // would cover that one.
        if (std::any_of(m_pending.cbegin(), m_pending.cend(),
                        [id](const Pending& p) { return p.sending && p.replacing == id; }))
            continue;
        shown.postedByEarlierRun = false;
        shown.postingAgain = true;
        // The same text and buttons in its place, without its sound.
        NotificationRequest again = shown.request;
        again.hasSound = false;
        QDBusMessage notify =
            QDBusMessage::createMethodCall(m_owner, objectPath(), service(), QStringLiteral("Notify"));
        notify.setArguments(notifyArguments(again, category, *m_capabilities, id));
        auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(notify, kNotifyTimeoutMs), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, id, generation] {
            watcher->deleteLater();
            if (generation != m_serverGeneration) return;
            if (const auto shown = m_shown.find(id); shown != m_shown.end()) shown->postingAgain = false;
            // A request waiting to replace it goes now, with the id it has.
            scheduleRun();
            const QDBusPendingReply<uint> reply = *watcher;
            if (reply.isError()) {
                // Still shown, and closed on request; its buttons answer no one.
                qCWarning(lcCenter())
                    << "The notification server refused a notification shown again:" << reply.error().name();
                return;
            }
            postedAgain(id, reply.value());
        });
    }
}

void DesktopNotificationCenter::postedAgain(uint id, uint newId) {
    if (newId == id) return;
    // The server no longer had it and showed it anew.
    if (!m_shown.contains(id)) {
        // Withdrawn meanwhile: the new one goes too.
        QDBusMessage close = QDBusMessage::createMethodCall(m_owner, objectPath(), service(),
                                                            QStringLiteral("CloseNotification"));
        close.setArguments({newId});
        m_bus.asyncCall(close);
        return;
    }
    const Shown shown = m_shown.take(id);
    m_shownOrder.replace(m_shownOrder.indexOf(id), newId);
    m_shown.insert(newId, shown);
    try {
        m_store.putShown(StoredShownNotification{newId, shown.server, shown.request, shown.date}, false);
    } catch (const NotificationRequestError& error) {
        qCWarning(lcCenter()) << error.what();
    }
}

int DesktopNotificationCenter::pendingIndex(const QString& identifier) const {
    for (int i = 0; i < m_pending.size(); ++i)
        if (!m_pending[i].sending && m_pending[i].stored.request.identifier == identifier) return i;
    return -1;
}

std::optional<uint> DesktopNotificationCenter::shownId(const QString& identifier) const {
    for (uint id : m_shownOrder)
        if (m_shown[id].request.identifier == identifier) return id;
    return std::nullopt;
}

uint DesktopNotificationCenter::replacedId(const StoredNotificationRequest& stored) const {
    const NotificationRequest& request = stored.request;
    if (const std::optional<uint> own = shownId(request.identifier)) return *own;
    if (request.inPlaceOf.isEmpty()) return 0;
    if (const std::optional<uint> shown = shownId(request.inPlaceOf)) return *shown;
    // The one it came from was closed since: its place, unless this server
    // has given that id to another notification meanwhile.
    if (stored.replaces && stored.replaces->server == serverKey() && !m_shown.contains(stored.replaces->id))
        return stored.replaces->id;
    return 0;
}

bool DesktopNotificationCenter::takingBack(uint id) const {
    const auto shown = m_shown.constFind(id);
    if (shown == m_shown.cend()) return false;
    return shown->postingAgain || (shown->postedByEarlierRun && m_checkingKept);
}

// MARK: - Triggers

namespace {

// One calendar per zone for the whole walk over the pending requests: making
// one costs more than resolving a trigger with it.
const GregorianCalendar& calendarOf(const TimeZone& zone) {
    thread_local std::optional<GregorianCalendar> cached;
    if (!cached || !(cached->timeZone() == zone)) cached.emplace(zone);
    return *cached;
}

}  // namespace

std::optional<Date> DesktopNotificationCenter::resolveWallClock(const DateComponents& components,
                                                                const TimeZone& zone) {
    const GregorianCalendar& calendar = calendarOf(zone);
    const std::optional<Date> date = calendar.date(components);
    if (!date) return std::nullopt;
    const DateComponents read =
        calendar.components(CalendarComponent::Year | CalendarComponent::Month | CalendarComponent::Day |
                                CalendarComponent::Hour | CalendarComponent::Minute,
                            *date);
    const auto same = [](std::optional<int> wanted, std::optional<int> got) {
        return !wanted || wanted == got;
    };
    if (same(components.year, read.year) && same(components.month, read.month) &&
        same(components.day, read.day) && same(components.hour, read.hour) &&
        same(components.minute, read.minute))
        return date;
    // The wall clock skipped that time: the first instant after the gap is
    // the change itself, which lies before the date read past the gap.
    const std::optional<Date> change = zone.nextTransition(date->addingSeconds(-kLongestGap));
    if (change && *change <= *date) return change;
    return date;
}

std::optional<Date> DesktopNotificationCenter::fireDate(const Pending& pending) const {
    const NotificationRequest& request = pending.stored.request;
    if (request.trigger.kind == NotificationTrigger::Kind::interval) return pending.stored.fireAt;
    if (request.trigger.date) return request.trigger.date;
    return resolveWallClock(request.trigger.components, TimeZone::current());
}

void DesktopNotificationCenter::scheduleRun() {
    if (!m_started || m_runQueued) return;
    m_runQueued = true;
    QMetaObject::invokeMethod(
        this, [this] { run(); }, Qt::QueuedConnection);
}

void DesktopNotificationCenter::run() {
    m_runQueued = false;
    if (!m_started) return;
    const Date now = m_clock->now();
    QStringList due;
    QStringList dropped;
    for (Pending& pending : m_pending) {
        if (pending.sending) continue;
        const std::optional<Date> at = fireDate(pending);
        if (!at || at->secondsSince(now) > kDueSlack) continue;
        // However it waited (for the process, the machine or a server), a
        // reminder this late tells of something long begun: dropped.
        if (now.secondsSince(*at) >= kLatestDelivery) {
            dropped.append(pending.stored.request.identifier);
        } else if (hasServer()) {
            due.append(pending.stored.request.identifier);
        } else {
            pending.waitingForServer = true;
        }
    }
    if (!dropped.isEmpty()) {
        qCInfo(lcCenter()) << "Dropped" << dropped.size() << "notifications that came due too long ago";
        const QSet<QString> gone(dropped.cbegin(), dropped.cend());
        m_pending.removeIf(
            [&](const Pending& p) { return !p.sending && gone.contains(p.stored.request.identifier); });
        m_store.remove(dropped);
    }
    for (const QString& identifier : due) deliver(identifier);
    const bool waiting = std::any_of(m_pending.cbegin(), m_pending.cend(),
                                     [](const Pending& p) { return p.waitingForServer && !p.sending; });
    if (waiting && !hasServer()) lookForServer();
    arm();
}

void DesktopNotificationCenter::arm() {
    if (m_timer) m_clock->cancelTimer(m_timer);
    m_timer = 0;
    if (!m_started) return;
    const Date now = m_clock->now();
    std::optional<Date> earliest;
    for (const Pending& pending : m_pending) {
        if (pending.sending) continue;
        const std::optional<Date> at = fireDate(pending);
        if (at && at->secondsSince(now) > kDueSlack && (!earliest || *at < *earliest)) earliest = at;
    }
    if (!earliest) return;
    // Wakes within the slack before the trigger rather than a rounding after it.
    const auto wait = std::chrono::duration_cast<Clock::Duration>(
        std::chrono::duration<double>(earliest->secondsSince(now) - kDueSlack / 2));
    m_timer = m_clock->startTimer(std::max(wait, Clock::Duration(1)), false, [this] {
        m_timer = 0;
        run();
    });
}

// MARK: - Delivery

QVariantList DesktopNotificationCenter::notifyArguments(const NotificationRequest& request,
                                                        const NotificationCategory* category,
                                                        const QStringList& capabilities, uint replacesId) {
    QStringList actions;
    if (capabilities.contains(QStringLiteral("actions"))) {
        actions << kDefaultAction << QStringLiteral("Open");
        if (category)
            for (const NotificationAction& action : category->actions)
                actions << action.identifier << action.title;
    }
    // Servers that read markup in the body would read it in the event's own
    // text too; the summary is plain text everywhere.
    const QString body =
        capabilities.contains(QStringLiteral("body-markup")) ? request.body.toHtmlEscaped() : request.body;
    QVariantMap hints{
        {QStringLiteral("desktop-entry"), QString::fromLatin1(kDesktopEntry)},
        {QStringLiteral("urgency"), QVariant::fromValue<uchar>(request.interruptionLevel <= 0 ? 0 : 1)},
    };
    if (request.hasSound) {
        hints.insert(QStringLiteral("sound-name"), QString::fromLatin1(kSoundName));
    } else {
        hints.insert(QStringLiteral("suppress-sound"), true);
    }
    if (!request.thread.isEmpty()) hints.insert(QStringLiteral("x-orvu-thread"), request.thread);
    return {QStringLiteral("Orvu"), replacesId, QString::fromLatin1(kDesktopEntry),
            request.title,          body,       actions,
            QVariant(hints),        -1};
}

void DesktopNotificationCenter::deliver(const QString& identifier) {
    const int index = pendingIndex(identifier);
    if (index < 0 || !m_capabilities) return;
    Pending& pending = m_pending[index];
    // Which id it replaces is known once the kept notification is taken
    // back; the answer that ends the take-back runs the due requests again.
    const uint replaces = replacedId(pending.stored);
    if (replaces != 0 && takingBack(replaces)) return;
    pending.sending = true;
    pending.replacing = replaces;
    const NotificationRequest& request = pending.stored.request;
    QDBusMessage notify =
        QDBusMessage::createMethodCall(m_owner, objectPath(), service(), QStringLiteral("Notify"));
    notify.setArguments(notifyArguments(request, categoryNamed(request.category), *m_capabilities, replaces));
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(notify, kNotifyTimeoutMs), this);
    watcher->setObjectName(kNotifyCallName);
    const quint64 generation = m_serverGeneration;
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, identifier, generation] {
        watcher->deleteLater();
        if (generation != m_serverGeneration) return;  // the server went; ownerChanged requeued it
        const QDBusPendingReply<uint> reply = *watcher;
        if (reply.isError()) {
            qCWarning(lcCenter()) << "The notification server refused a notification:"
                                  << reply.error().name();
            notDelivered(identifier);
        } else {
            delivered(identifier, reply.value());
        }
    });
}

void DesktopNotificationCenter::delivered(const QString& identifier, uint id) {
    const auto sent = std::find_if(m_pending.begin(), m_pending.end(), [&](const Pending& p) {
        return p.sending && p.stored.request.identifier == identifier;
    });
    if (sent == m_pending.end()) return;
    NotificationRequest request = sent->stored.request;
    m_pending.erase(sent);
    const Shown shown{std::move(request), m_clock->now(), serverKey()};
    // A request added again while this one was on its way keeps its row.
    const bool forgetPending = pendingIndex(identifier) < 0;
    try {
        m_store.putShown(StoredShownNotification{id, shown.server, shown.request, shown.date}, forgetPending);
    } catch (const NotificationRequestError& error) {
        // Shown all the same; a restart no longer answers its buttons.
        qCWarning(lcCenter()) << error.what();
        if (forgetPending) m_store.remove({identifier});
    }
    if (const std::optional<uint> old = shownId(identifier); old && *old != id) {
        m_shown.remove(*old);
        m_shownOrder.removeAll(*old);
    }
    // An id already shown (the notification this one took the place of)
    // keeps its place in the order, now for this request.
    if (!m_shown.contains(id)) m_shownOrder.append(id);
    m_shown.insert(id, shown);
}

void DesktopNotificationCenter::notDelivered(const QString& identifier) {
    for (Pending& pending : m_pending) {
        if (!pending.sending || pending.stored.request.identifier != identifier) continue;
        pending.sending = false;
        pending.waitingForServer = true;
    }
    // Asked again at the next run rather than at once, so a server that
    // refuses every call is not called in a loop.
    m_capabilities.reset();
}

// MARK: - The server

void DesktopNotificationCenter::lookForServer() {
    if (m_looking || !m_bus.isConnected()) return;
    m_looking = true;
    // Called on the well-known name, so a server the bus can start is started.
    QDBusMessage ask =
        QDBusMessage::createMethodCall(service(), objectPath(), service(), QStringLiteral("GetCapabilities"));
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(ask), this);
    const quint64 generation = m_serverGeneration;
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        if (generation != m_serverGeneration) return;
        m_looking = false;
        const QDBusMessage reply = watcher->reply();
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return;
        if (!m_owner.isEmpty() && reply.service() != m_owner) return;
        m_owner = reply.service();
        m_capabilities = reply.arguments().constFirst().toStringList();
        adoptServer();
        scheduleRun();
    });
}

void DesktopNotificationCenter::ownerChanged(const QString& newOwner) {
    if (newOwner == m_owner) return;
    ++m_serverGeneration;
    m_looking = false;
    m_checkingKept = false;
    m_owner = newOwner;
    m_capabilities.reset();
    // The new server knows none of the old one's ids.
    m_shown.clear();
    m_shownOrder.clear();
    m_closeWhenFound.clear();
    m_store.removeShownExcept(serverKey());
    for (Pending& pending : m_pending) {
        if (!pending.sending) continue;
        pending.sending = false;
        pending.waitingForServer = true;
    }
    if (!newOwner.isEmpty()) lookForServer();
}

bool DesktopNotificationCenter::fromServer(const QDBusMessage& message) const {
    return !m_owner.isEmpty() && message.service() == m_owner;
}

void DesktopNotificationCenter::onActionInvoked(const QDBusMessage& message) {
    const QVariantList arguments = message.arguments();
    if (!fromServer(message) || arguments.size() < 2) return;
    const uint id = arguments[0].toUInt();
    const QString key = arguments[1].toString();
    const auto shown = m_shown.constFind(id);
    if (shown == m_shown.cend() || shown->server != serverKey()) return;
    const NotificationRequest& request = shown->request;
    bool offered = key == kDefaultAction;
    for (const NotificationCategory& category : m_categories)
        if (category.identifier == request.category)
            for (const NotificationAction& action : category.actions) offered |= action.identifier == key;
    if (!offered) return;
    const NotificationResponse response{key, request};
    if (m_onResponse) m_onResponse(response);
    // Answered: some servers (dunst) keep showing a notification whose button
    // was chosen. Closed after the handler, so a request it adds in this
    // one's place (a snooze) finds where it was shown.
    closeShown({id});
}

void DesktopNotificationCenter::onNotificationClosed(const QDBusMessage& message) {
    const QVariantList arguments = message.arguments();
    if (!fromServer(message) || arguments.size() < 2) return;
    const uint id = arguments[0].toUInt();
    const uint reason = arguments[1].toUInt();
    if (!m_shown.contains(id) || m_shown[id].server != serverKey()) return;
    const bool keepsExpired = m_capabilities && m_capabilities->contains(QStringLiteral("persistence"));
    const bool gone =
        reason == kClosedDismissed || reason == kClosedByCall || (reason == kClosedExpired && !keepsExpired);
    if (!gone) return;
    forgetShown({id});
}

// MARK: - Badge

void DesktopNotificationCenter::setBadgeCount(int count) {
    count = std::max(count, 0);
    if (m_badge == count) return;
    m_badge = count;
    QDBusMessage update =
        QDBusMessage::createSignal(QString::fromLatin1(kLauncherEntryPath),
                                   QString::fromLatin1(kLauncherEntryInterface), QStringLiteral("Update"));
    const QVariantMap properties{
        {QStringLiteral("count"), QVariant::fromValue<qint64>(count)},
        {QStringLiteral("count-visible"), count > 0},
    };
    update.setArguments({QString::fromLatin1(kLauncherAppUri), properties});
    if (m_bus.isConnected()) m_bus.send(update);
}

}  // namespace orvu

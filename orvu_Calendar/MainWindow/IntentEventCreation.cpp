#include "orvu_Calendar/MainWindow/IntentEventCreation.h"

#include <QtCore/QMetaType>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/EventHelpers/AppNotificationNames.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Text/Localization.h"
#include "OrvuIntents/Intents/IntentEventBuffer.h"
#include "OrvuPersistence/Predicate.h"
#include "OrvuSync/AccountProvider.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/RepositoryWriteSupport.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {

namespace {

const QLoggingCategory& mainWindowLog() {
    return log::category("MainWindow");
}

template <typename T>
std::optional<T> typed(const QVariantMap& payload, const QString& key) {
    const QVariant value = payload.value(key);
    if (value.metaType() != QMetaType::fromType<T>()) return std::nullopt;
    return value.value<T>();
}

}  // namespace

IntentEventCreation::IntentEventCreation(Window window, IntentEventBuffer& buffer, NotificationCenter& center,
                                         std::shared_ptr<Clock> clock, QObject* parent)
    : QObject(parent),
      m_window(std::move(window)),
      m_buffer(buffer),
      m_center(center),
      m_clock(std::move(clock)) {
    m_observer =
        center.addObserver(AppNotificationNames::createEventFromIntent,
                           [this](const Notification& notification) { received(notification.userInfo); });
}

IntentEventCreation::IntentEventCreation(MainWindowModel& model, IntentEventBuffer& buffer,
                                         NotificationCenter& center, QObject* parent,
                                         std::function<QStringList()> accounts)
    : IntentEventCreation(
          Window{[&model] { return model.repository(); }, [&model] { return model.allCalendars(); },
                 [&model](Date date) { model.setSelectedDate(date); }, std::move(accounts)},
          buffer, center, model.clock(), parent) {
    connect(&model, &MainWindowModel::allCalendarsChanged, this, &IntentEventCreation::calendarsLoaded);
}

bool IntentEventCreation::isReady() const {
    return m_calendarsLoaded && m_window.repository && m_window.repository();
}

void IntentEventCreation::prepareWindow() {
    m_drainWanted = true;
    drainBuffer();
}

void IntentEventCreation::calendarsLoaded() {
    if (m_calendarsLoaded) return;
    m_calendarsLoaded = true;
    if (m_drainWanted) drainBuffer();
}

void IntentEventCreation::drainBuffer() {
    if (!isReady()) {
        qCInfo(mainWindowLog()) << "Create Event intents wait for the window's repository and calendars";
        return;
    }
    m_drainWanted = false;
    for (const QVariantMap& payload : m_buffer.drain())
        if (handleCreateEventIntent(payload) == Outcome::notReady) m_buffer.enqueue(payload);
}

void IntentEventCreation::received(const QVariantMap& payload) {
    const QString id = IntentEventBuffer::intentID(payload);
    if (!id.isEmpty() && m_handledIDs.contains(id)) {
        m_buffer.remove(id);
        return;
    }
    if (!isReady()) {
        // Kept (once) for the drain that follows the window's preparation.
        m_buffer.remove(id);
        m_buffer.enqueue(payload);
        m_drainWanted = true;
        qCInfo(mainWindowLog()) << "Create Event intent waits for the window's repository and calendars";
        return;
    }
    handleCreateEventIntent(payload);
    m_buffer.remove(id);
}

IntentEventCreation::Outcome IntentEventCreation::handleCreateEventIntent(const QVariantMap& payload) {
    const QString id = IntentEventBuffer::intentID(payload);
    if (!id.isEmpty() && m_handledIDs.contains(id)) return Outcome::alreadyHandled;
    const auto repository = m_window.repository ? m_window.repository() : nullptr;
    if (!repository) return Outcome::notReady;
    if (!id.isEmpty()) m_handledIDs.insert(id);

    QString eventID;
    QString failure;
    const Outcome outcome = create(payload, eventID, failure);
    if (!id.isEmpty()) postHandled(id, outcome, eventID, failure);
    return outcome;
}

IntentEventCreation::Outcome IntentEventCreation::create(const QVariantMap& payload, QString& eventID,
                                                         QString& failure) {
    const auto repository = m_window.repository();
    const auto title = typed<QString>(payload, AppNotificationNames::titleKey);
    const auto start = typed<Date>(payload, AppNotificationNames::startDateKey);
    const auto end = typed<Date>(payload, AppNotificationNames::endDateKey);
    if (!title || !start || !end) {
        qCCritical(mainWindowLog()) << kMissingFieldsMessage;
        return Outcome::missingFields;
    }
    const auto target = intentTargetCalendar(typed<QString>(payload, AppNotificationNames::calendarIDKey),
                                             typed<QString>(payload, AppNotificationNames::accountEmailKey));
    if (!target) {
        qCCritical(mainWindowLog()) << kNoTargetMessage;
        return Outcome::noWritableTarget;
    }

    const QString identifier = Event::makeTemporaryGoogleID();
    Event::Init init;
    init.id = identifier;
    init.googleEventID = identifier;
    init.calendarID = target->calendarID;
    init.title = *title;
    init.startDate = *start;
    init.endDate = *end;
    init.isAllDay = false;
    init.syncState = SyncState::pending;
    init.lastModified = m_clock->now();
    const auto event = std::make_shared<Event>(init);
    {
        // A refusal is told synchronously, inside createEvent.
        const auto refusals = repository->notificationCenter().addObserver(
            QString::fromLatin1(CalendarRepository::kEventActionFailed),
            [&failure](const Notification& notice) {
                failure = notice.userInfo.value(QStringLiteral("message")).toString();
            });
        repository->createEvent(event);
    }
    if (writes::firstStored<Event>(repository->modelContext(), Predicate::field("id") == identifier) !=
        event) {
        qCCritical(mainWindowLog()) << "Create Event intent's event was not stored";
        return Outcome::notSaved;
    }
    failure.clear();
    eventID = identifier;
    if (m_window.setSelectedDate) m_window.setSelectedDate(*start);
    return Outcome::created;
}

void IntentEventCreation::postHandled(const QString& intentID, Outcome outcome, const QString& eventID,
                                      const QString& failure) {
    QVariantMap notice{{AppNotificationNames::intentIDKey, intentID}};
    if (outcome == Outcome::created) {
        notice.insert(AppNotificationNames::eventIDKey, eventID);
    } else if (outcome == Outcome::noWritableTarget) {
        notice.insert(AppNotificationNames::failureNameKey, QStringLiteral("NoWritableCalendar"));
        notice.insert(AppNotificationNames::failureMessageKey,
                      localized("OrvuIntents", QString::fromUtf8(kNoWritableCalendarText)));
    } else {
        notice.insert(AppNotificationNames::failureNameKey, QStringLiteral("NotSaved"));
        notice.insert(
            AppNotificationNames::failureMessageKey,
            failure.isEmpty() ? localized("OrvuIntents", QString::fromUtf8(kNotSavedText)) : failure);
    }
    m_center.post(AppNotificationNames::intentEventHandled, notice);
}

std::optional<IntentEventCreation::Target> IntentEventCreation::intentTargetCalendar(
    const std::optional<QString>& calendarID, const std::optional<QString>& accountEmail) const {
    std::vector<std::shared_ptr<Calendar>> writable;
    if (m_window.calendars)
        for (const auto& calendar : m_window.calendars())
            if (calendar && calendar->canEdit()) writable.push_back(calendar);

    if (calendarID)
        for (const auto& calendar : writable)
            if (calendar->googleID() == *calendarID)
                return Target{calendar->googleID(), calendar->accountEmail()};

    const auto repository = m_window.repository ? m_window.repository() : nullptr;
    QStringList accounts = repository && repository->accountProvider()
                               ? repository->accountProvider()->accounts()
                               : QStringList();
    if (accounts.isEmpty() && m_window.accounts) accounts = m_window.accounts();
    QString account;
    if (accountEmail && accounts.contains(*accountEmail))
        account = *accountEmail;
    else if (!accounts.isEmpty())
        account = accounts.front();
    else
        return std::nullopt;

    for (const auto& calendar : writable)
        if (calendar->accountEmail() == account && calendar->isPrimary())
            return Target{calendar->googleID(), calendar->accountEmail()};
    for (const auto& calendar : writable)
        if (calendar->accountEmail() == account)
            return Target{calendar->googleID(), calendar->accountEmail()};
    return std::nullopt;
}

}  // namespace orvu

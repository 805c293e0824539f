#include "orvu_Calendar/Settings/Calendars/CalendarsSettingsModel.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLoggingCategory>
#include <algorithm>
#include <exception>

#include "OrvuCore/Preferences/GoogleCalendarSettingsSeed.h"
#include "OrvuCore/Preferences/LogSummary.h"
#include "OrvuCore/Preferences/StoredIDSet.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/FetchDescriptor.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/AccountProvider.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/SyncManager.h"
#include "orvu_Calendar/Accounts/AuthenticationService.h"
#include "orvu_Calendar/Settings/SettingsAccountGroups.h"

namespace orvu {

namespace {

Q_LOGGING_CATEGORY(lcCalendarsSettings, "app.quillet.orvu.CalendarsSettings")

using Model = CalendarsSettingsModel;

QString key(const char* name) {
    return QString::fromLatin1(name);
}

// The keys whose writes the pane shows.
const char* const kWatchedKeys[] = {Model::kDefaultCalendarKey,
                                    DefaultEventDurations::storageKey,
                                    GoogleAlignedPreference::addMeetToNewEvents,
                                    Model::kWeekViewDaysKey,
                                    Model::kWeekStartDayKey,
                                    TimeDisplayModes::storageKey,
                                    Model::kKeepsTimelinePositionKey,
                                    Model::kVisibleHoursKey,
                                    Model::kShowWeekNumbersKey,
                                    Model::kDimsPastEventsKey,
                                    Model::kShowDeclinedEventsKey,
                                    GoogleAlignedPreference::showPendingInvitations,
                                    GoogleAlignedPreference::seededFromAccount,
                                    GoogleAlignedPreference::sourceTimezone,
                                    AgendaCalendarVisibility::storageKey};

}  // namespace

CalendarsSettingsModel::CalendarsSettingsModel(Environment environment, QObject* parent)
    : QObject(parent),
      m_env(std::move(environment)),
      m_store(
          m_env.container, [this] { m_calendars.clear(); }, "CalendarsSettings", m_env.clock,
          [this] { loadCalendars(); }) {
    m_seenTimeFormat = timeFormat();
    connect(m_env.defaults.get(), &UserDefaults::changed, this, &CalendarsSettingsModel::preferenceWritten);
    if (m_env.authentication) {
        connect(m_env.authentication.get(), &AuthenticationService::accountsChanged, this,
                &CalendarsSettingsModel::calendarsChanged);
        connect(m_env.authentication.get(), &AuthenticationService::registryChanged, this,
                &CalendarsSettingsModel::calendarsChanged);
        connect(m_env.authentication.get(), &AuthenticationService::accountsChanged, this,
                &CalendarsSettingsModel::importStateChanged);
    }
    if (m_env.syncManager)
        connect(m_env.syncManager, &SyncManager::repositoryChanged, this,
                &CalendarsSettingsModel::importStateChanged);
    if (m_env.notifications)
        for (const char* name : {kCalendarDidMutate, kSyncFinished})
            m_observers.push_back(m_env.notifications->addObserver(key(name), [this](const Notification&) {
                if (m_active && !m_announcing) loadCalendars();
            }));
    loadCalendars();
}

CalendarsSettingsModel::~CalendarsSettingsModel() {
    m_observers.clear();
    m_calendars.clear();
    m_store.reset();
}

void CalendarsSettingsModel::setActive(bool active) {
    if (active == m_active) return;
    m_active = active;
    if (!active) return;
    // A change of the clock made while away is no change seen by the pane.
    m_seenTimeFormat = timeFormat();
    // The first showing uses what the constructor read.
    if (m_shownBefore) loadCalendars();
    m_shownBefore = true;
}

ModelContext* CalendarsSettingsModel::context() {
    return m_store.current();
}

void CalendarsSettingsModel::loadCalendars() {
    FetchDescriptor ordered;
    ordered.sortBy = {
        SortDescriptor::forward(QStringLiteral("sortOrder")),
        SortDescriptor::forward(QStringLiteral("name"), SortDescriptor::Comparison::LocalizedStandard)};
    m_store.read("The calendars", ordered, m_calendars);
    Q_EMIT calendarsChanged();
}

QString CalendarsSettingsModel::readFailedText() {
    return tr("Your calendars could not be read just now. Orvu will try again.");
}

std::vector<std::shared_ptr<Calendar>> CalendarsSettingsModel::editableCalendars() const {
    std::vector<std::shared_ptr<Calendar>> editable;
    for (const auto& calendar : m_calendars)
        if (calendar->canEdit() && calendar->isVisible()) editable.push_back(calendar);
    return editable;
}

bool CalendarsSettingsModel::matchesFilter(const Calendar& calendar, const QString& filter) {
    if (filter.isEmpty()) return true;
    return calendar.name().contains(filter, Qt::CaseInsensitive) ||
           calendar.accountEmail().contains(filter, Qt::CaseInsensitive);
}

std::vector<CalendarsSettingsModel::AccountGroup> CalendarsSettingsModel::accountGroups(
    const QString& filter) const {
    return settingsAccountGroups<AccountGroup>(
        m_calendars, m_env.authentication.get(),
        [&filter](const Calendar& calendar) { return matchesFilter(calendar, filter); });
}

bool CalendarsSettingsModel::flag(Column column, const Calendar& calendar) const {
    switch (column) {
        case Column::use:
            return calendar.showEvents();
        case Column::agenda:
            return AgendaCalendarVisibility::isVisible(
                calendar.googleID(),
                m_env.defaults->string(key(AgendaCalendarVisibility::storageKey)).value_or(QString()));
        case Column::menuBar:
            return calendar.showInMenuBar();
        case Column::alerts:
            return calendar.notificationsEnabled();
    }
    return false;
}

bool CalendarsSettingsModel::isFlagEnabled(Column column, const Calendar& calendar) {
    if (column == Column::use) return !calendar.isPrimary();
    return calendar.showEvents();
}

bool CalendarsSettingsModel::setFlag(Column column, bool on, const std::shared_ptr<Calendar>& calendar) {
    if (!calendar || !isFlagEnabled(column, *calendar) || flag(column, *calendar) == on) return false;
    if (column == Column::agenda) {
        const QString agendaKey = key(AgendaCalendarVisibility::storageKey);
        m_env.defaults->set(
            agendaKey, AgendaCalendarVisibility::setting(
                           on, calendar->googleID(), m_env.defaults->string(agendaKey).value_or(QString())));
        return true;
    }

    switch (column) {
        case Column::use:
            calendar->setShowEvents(on);
            break;
        case Column::menuBar:
            calendar->setShowInMenuBar(on);
            break;
        case Column::alerts:
            calendar->setNotificationsEnabled(on);
            break;
        case Column::agenda:
            break;
    }
    if (ModelContext* store = calendar->modelContext()) {
        try {
            store->save();
        } catch (const std::exception& error) {
            qCWarning(lcCalendarsSettings) << "Saving a calendar's switch failed:" << error.what();
            store->rollback();
            Q_EMIT calendarChanged(calendar->id());
            return false;
        }
    }
    Q_EMIT calendarChanged(calendar->id());
    // The views that show calendars read them again; this model holds them already.
    if (m_env.notifications) {
        m_announcing = true;
        m_env.notifications->post(key(kCalendarDidMutate));
        m_announcing = false;
    }

    switch (column) {
        case Column::use:
            if (m_env.refreshMenuBar) m_env.refreshMenuBar();
            if (m_env.requestReschedule) m_env.requestReschedule(true);
            // The newly used calendar is fetched at once; the cycle runs by itself.
            if (on && m_env.syncManager) {
                auto sync = m_env.syncManager->forceSync();
            }
            break;
        case Column::menuBar:
            if (m_env.refreshMenuBar) m_env.refreshMenuBar();
            break;
        case Column::alerts:
            if (m_env.requestReschedule) m_env.requestReschedule(false);
            break;
        case Column::agenda:
            break;
    }
    return true;
}

// --- Preferences -------------------------------------------------------------

qint64 CalendarsSettingsModel::integer(const char* name, qint64 fallback) const {
    return m_env.defaults->integer(key(name)).value_or(fallback);
}

void CalendarsSettingsModel::setInteger(const char* name, qint64 value, qint64 shown) {
    // A stored value the pane does not offer shows another: choosing that
    // other one is a change.
    const std::optional<qint64> stored = m_env.defaults->integer(key(name));
    if (stored ? *stored == value : shown == value) return;
    m_env.defaults->set(key(name), value);
}

QString CalendarsSettingsModel::defaultCalendarID() const {
    return m_env.defaults->string(key(kDefaultCalendarKey)).value_or(QString());
}

DefaultEventDuration CalendarsSettingsModel::defaultEventDuration() const {
    return DefaultEventDurations::current(*m_env.defaults);
}

qint64 CalendarsSettingsModel::weekViewDays() const {
    return integer(kWeekViewDaysKey, 7);
}

qint64 CalendarsSettingsModel::weekStartDay() const {
    return integer(kWeekStartDayKey, 0);
}

TimeDisplayMode CalendarsSettingsModel::timeFormat() const {
    return TimeDisplayModes::current(*m_env.defaults);
}

qint64 CalendarsSettingsModel::visibleHours() const {
    return integer(kVisibleHoursKey, 0);
}

bool CalendarsSettingsModel::booleanDefault(const char* name) {
    const QLatin1String written(name);
    return written != QLatin1String(GoogleAlignedPreference::addMeetToNewEvents);
}

bool CalendarsSettingsModel::boolean(const char* name) const {
    return m_env.defaults->boolean(key(name)).value_or(booleanDefault(name));
}

void CalendarsSettingsModel::setDefaultCalendarID(const QString& googleID) {
    if (m_env.defaults->object(key(kDefaultCalendarKey)).isValid() ? defaultCalendarID() == googleID
                                                                   : googleID.isEmpty())
        return;
    m_env.defaults->set(key(kDefaultCalendarKey), googleID);
}

void CalendarsSettingsModel::setDefaultEventDuration(DefaultEventDuration duration) {
    setInteger(DefaultEventDurations::storageKey, DefaultEventDurations::rawValue(duration),
               DefaultEventDurations::rawValue(defaultEventDuration()));
}

void CalendarsSettingsModel::setWeekViewDays(qint64 days) {
    setInteger(kWeekViewDaysKey, days, weekViewDays());
}

void CalendarsSettingsModel::setWeekStartDay(qint64 day) {
    setInteger(kWeekStartDayKey, day, weekStartDay());
}

void CalendarsSettingsModel::setTimeFormat(TimeDisplayMode mode) {
    const QString raw = TimeDisplayModes::rawValue(mode);
    const std::optional<QString> stored = m_env.defaults->string(key(TimeDisplayModes::storageKey));
    if (stored ? *stored == raw : mode == timeFormat()) return;
    m_env.defaults->set(key(TimeDisplayModes::storageKey), raw);
}

void CalendarsSettingsModel::setVisibleHours(qint64 hours) {
    setInteger(kVisibleHoursKey, hours, visibleHours());
}

void CalendarsSettingsModel::setBoolean(const char* name, bool on) {
    const std::optional<bool> stored = m_env.defaults->boolean(key(name));
    if (stored ? *stored == on : booleanDefault(name) == on) return;
    m_env.defaults->set(key(name), on);
}

std::optional<QString> CalendarsSettingsModel::timeZoneMismatchNote() const {
    const QString google =
        m_env.defaults->string(key(GoogleAlignedPreference::sourceTimezone)).value_or(QString());
    if (google.isEmpty()) return std::nullopt;
    const QString local = TimeZone::current().identifier();
    if (google == local) return std::nullopt;
    return tr("Google Calendar is set to %1; this computer is on %2. Orvu follows this computer.")
        .arg(google, local);
}

void CalendarsSettingsModel::preferenceWritten(const QString& written) {
    if (std::none_of(std::begin(kWatchedKeys), std::end(kWatchedKeys),
                     [&written](const char* watched) { return written == QLatin1String(watched); }))
        return;
    if (written == QLatin1String(TimeDisplayModes::storageKey)) {
        const TimeDisplayMode now = timeFormat();
        if (now != m_seenTimeFormat) {
            m_seenTimeFormat = now;
            if (m_active && m_env.exportAppearance) m_env.exportAppearance();
        }
    }
    if (written == QLatin1String(GoogleAlignedPreference::seededFromAccount)) Q_EMIT importStateChanged();
    Q_EMIT preferenceChanged(written);
}

// --- Import from Google --------------------------------------------------------

QString CalendarsSettingsModel::importFailedText() {
    return tr("Couldn’t read settings from Google. The account may need to grant Orvu permission again.");
}

std::optional<QString> CalendarsSettingsModel::googleImportAccount() const {
    const std::shared_ptr<CalendarRepository> repository =
        m_env.syncManager ? m_env.syncManager->repository() : nullptr;
    const QStringList accounts = repository && repository->accountProvider()
                                     ? repository->accountProvider()->accounts()
                                     : QStringList{};
    // The account the settings came from while it is still connected, else the first one.
    const QString remembered =
        m_env.defaults->string(key(GoogleAlignedPreference::seededFromAccount)).value_or(QString());
    if (!remembered.isEmpty() && accounts.contains(remembered)) return remembered;
    if (accounts.isEmpty()) return std::nullopt;
    return accounts.front();
}

void CalendarsSettingsModel::importGoogleSettings() {
    if (m_importing) return;
    const std::optional<QString> account = googleImportAccount();
    if (!account) return;
    std::shared_ptr<CalendarRepository> repository =
        m_env.syncManager ? m_env.syncManager->repository() : nullptr;
    if (!repository) return;
    m_importing = true;
    m_importError.reset();
    Q_EMIT importStateChanged();
    // Runs by itself; it finishes, and its writes stand, when the pane has gone.
    auto run =
        runImport(QPointer<CalendarsSettingsModel>(this), std::move(repository), *account, m_env.defaults);
}

QCoro::Task<void> CalendarsSettingsModel::runImport(QPointer<CalendarsSettingsModel> self,
                                                    std::shared_ptr<CalendarRepository> repository,
                                                    QString account, std::shared_ptr<UserDefaults> defaults) {
    std::optional<GoogleCalendarSettings> settings;
    try {
        auto fetch = repository->fetchGoogleCalendarSettings(account);
        settings = co_await std::move(fetch);
    } catch (const std::exception& error) {
        qCInfo(lcCalendarsSettings).noquote()
            << "Reading the Google Calendar settings failed:" << logSummary(error);
    }
    if (settings) GoogleCalendarSettingsSeed::apply(*settings, account, *defaults, true);
    if (!self) co_return;
    self->m_importing = false;
    if (!settings) self->m_importError = importFailedText();
    Q_EMIT self->importStateChanged();
}

}  // namespace orvu

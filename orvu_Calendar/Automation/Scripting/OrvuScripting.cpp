#include "orvu_Calendar/Automation/Scripting/OrvuScripting.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>

#include "OrvuSync/AccountProvider.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/SyncManager.h"
#include "orvu_Calendar/Automation/Scripting/OrvuScriptingShared.h"

namespace orvu {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("OrvuAutomation", text);
}

QString quoted(const QString& text) {
    return QStringLiteral("\u201C") + text + QStringLiteral("\u201D");
}

}  // namespace

// ---- Failure ---------------------------------------------------------------

OrvuScripting::Failure::Failure(Case failureCase, std::optional<QString> payload, QString message)
    : m_case(failureCase),
      m_payload(std::move(payload)),
      m_message(std::move(message)),
      m_what(m_message.toUtf8()) {}

OrvuScripting::Failure OrvuScripting::Failure::noWritableCalendar(std::optional<QString> name) {
    if (!name)
        return Failure(Case::noWritableCalendar, std::nullopt,
                       tr("orvu has no writable calendar to add this to."));
    return Failure(Case::noWritableCalendar, name,
                   tr("orvu has no writable calendar named %1.").arg(quoted(*name)));
}

OrvuScripting::Failure OrvuScripting::Failure::unparseable(QString text) {
    const QString message = tr("orvu could not read a date or a title out of %1.").arg(quoted(text));
    return Failure(Case::unparseable, std::move(text), message);
}

OrvuScripting::Failure OrvuScripting::Failure::eventNotFound(QString identifier) {
    const QString message = tr("orvu has no event with identifier %1.").arg(quoted(identifier));
    return Failure(Case::eventNotFound, std::move(identifier), message);
}

OrvuScripting::Failure OrvuScripting::Failure::noConference(QString title) {
    const QString message = tr("%1 has no meeting link to join.").arg(quoted(title));
    return Failure(Case::noConference, std::move(title), message);
}

OrvuScripting::Failure OrvuScripting::Failure::noTaskList(std::optional<QString> nameOrIdentifier) {
    if (!nameOrIdentifier)
        return Failure(Case::noTaskList, std::nullopt, tr("orvu has no task list to add this to."));
    return Failure(Case::noTaskList, nameOrIdentifier,
                   tr("orvu has no task list named %1.").arg(quoted(*nameOrIdentifier)));
}

OrvuScripting::Failure OrvuScripting::Failure::ambiguousTaskList(QString name) {
    const QString message =
        tr("More than one task list is named %1. Specify its account or list ID.").arg(quoted(name));
    return Failure(Case::ambiguousTaskList, std::move(name), message);
}

OrvuScripting::Failure OrvuScripting::Failure::taskNotSaved(QString message) {
    const QString text = tr("orvu could not save the task: %1").arg(message);
    return Failure(Case::taskNotSaved, std::move(message), text);
}

OrvuScripting::Failure OrvuScripting::Failure::notReady() {
    return Failure(Case::notReady, std::nullopt,
                   tr("orvu is still opening its calendar store. Try again in a moment."));
}

OrvuScripting::Failure OrvuScripting::Failure::noAccount() {
    return Failure(Case::noAccount, std::nullopt, tr("No Google account is connected to orvu."));
}

OrvuScripting::Failure OrvuScripting::Failure::taskListAccountRequired() {
    return Failure(Case::taskListAccountRequired, std::nullopt,
                   tr("Specify both the task list ID and its connected account email."));
}

OrvuScripting::Failure OrvuScripting::Failure::unsupportedRecurrence() {
    return Failure(Case::unsupportedRecurrence, std::nullopt,
                   tr("Siri can delete one event at a time. Open orvu to change a whole series."));
}

OrvuScripting::Failure OrvuScripting::Failure::notSaved(std::optional<QString> message) {
    if (!message || message->trimmed().isEmpty())
        return Failure(Case::notSaved, std::nullopt, tr("orvu could not save the event."));
    return Failure(Case::notSaved, message, tr("orvu could not save the event: %1").arg(*message));
}

OrvuScripting::Failure OrvuScripting::Failure::unsupportedResponse(QString response) {
    const QString message =
        tr("orvu can answer an invitation only with \u201Caccepted\u201D, \u201Cdeclined\u201D or "
           "\u201Ctentative\u201D, not %1.")
            .arg(quoted(response));
    return Failure(Case::unsupportedResponse, std::move(response), message);
}

OrvuScripting::Failure OrvuScripting::Failure::eventReadOnly(QString title) {
    const QString message =
        tr("Orvu can\u2019t delete %1: you can only read its calendar.").arg(quoted(title));
    return Failure(Case::eventReadOnly, std::move(title), message);
}

OrvuScripting::Failure OrvuScripting::Failure::notInvited(QString title) {
    const QString message =
        tr("%1 doesn\u2019t invite you, so Orvu has no answer to give.").arg(quoted(title));
    return Failure(Case::notInvited, std::move(title), message);
}

OrvuScripting::Failure OrvuScripting::Failure::linkNotOpened(QString title) {
    const QString message =
        tr("Orvu couldn\u2019t hand the meeting link of %1 to the desktop.").arg(quoted(title));
    return Failure(Case::linkNotOpened, std::move(title), message);
}

QString OrvuScripting::Failure::caseName() const {
    switch (m_case) {
        case Case::noWritableCalendar:
            return QStringLiteral("NoWritableCalendar");
        case Case::unparseable:
            return QStringLiteral("Unparseable");
        case Case::eventNotFound:
            return QStringLiteral("EventNotFound");
        case Case::noConference:
            return QStringLiteral("NoConference");
        case Case::noTaskList:
            return QStringLiteral("NoTaskList");
        case Case::ambiguousTaskList:
            return QStringLiteral("AmbiguousTaskList");
        case Case::taskNotSaved:
            return QStringLiteral("TaskNotSaved");
        case Case::notReady:
            return QStringLiteral("NotReady");
        case Case::noAccount:
            return QStringLiteral("NoAccount");
        case Case::taskListAccountRequired:
            return QStringLiteral("TaskListAccountRequired");
        case Case::unsupportedRecurrence:
            return QStringLiteral("UnsupportedRecurrence");
        case Case::notSaved:
            return QStringLiteral("NotSaved");
        case Case::unsupportedResponse:
            return QStringLiteral("UnsupportedResponse");
        case Case::eventReadOnly:
            return QStringLiteral("EventReadOnly");
        case Case::notInvited:
            return QStringLiteral("NotInvited");
        case Case::linkNotOpened:
            return QStringLiteral("LinkNotOpened");
    }
    return {};
}

// ---- configuration and the store wait --------------------------------------

OrvuScripting::OrvuScripting(Environment environment) : m_shared(std::make_shared<Shared>()) {
    m_shared->environment = std::move(environment);
}

OrvuScripting::~OrvuScripting() {
    // A call still waiting keeps the shared state and sees no store.
    m_shared->configuration = {};
}

void OrvuScripting::configure(SyncManager* syncManager, std::shared_ptr<ModelContainer> container) {
    Configuration configuration;
    configuration.container = std::move(container);
    if (syncManager) {
        configuration.repository = syncManager->repository();
        QPointer<SyncManager> manager(syncManager);
        configuration.taskAdded = [manager]() -> QCoro::Task<void> { return requestSyncOf(manager); };
    }
    std::weak_ptr<CalendarRepository> repository = configuration.repository;
    configuration.accounts = [repository]() -> QStringList {
        const auto held = repository.lock();
        if (!held || !held->accountProvider()) return {};
        return held->accountProvider()->accounts();
    };
    configure(std::move(configuration));
}

void OrvuScripting::configure(Configuration configuration) {
    m_shared->configuration = std::move(configuration);
}

void OrvuScripting::reset() {
    m_shared->configuration = {};
}

bool OrvuScripting::isConfigured() const {
    return m_shared->isConfigured();
}

QCoro::Task<std::shared_ptr<ModelContainer>> OrvuScripting::waitForStore(Clock::Duration timeout) const {
    return waitForStoreOf(m_shared, timeout);
}

std::optional<OrvuScripting::Failure> OrvuScripting::writeBlockingFailure() const {
    if (!m_shared->isConfigured()) return Failure::notReady();
    return std::nullopt;
}

std::function<std::optional<QString>()> OrvuScripting::writeReadiness() const {
    std::weak_ptr<Shared> weak = m_shared;
    return [weak]() -> std::optional<QString> {
        const auto shared = weak.lock();
        if (!shared || shared->isConfigured()) return std::nullopt;
        return Failure::notReady().message();
    };
}

QString OrvuScripting::jsonText(const json::Value& value) {
    return QString::fromUtf8(json::encode(value, {.sortedKeys = true, .escapeSlashes = false}));
}

QString OrvuScripting::isoText(Date instant) {
    return instant.iso8601(false);
}

const OrvuScripting::Environment& OrvuScripting::environment() const {
    return m_shared->environment;
}

// ---- shared state ------------------------------------------------------------

bool OrvuScripting::Shared::isConfigured() const {
    return configuration.repository && configuration.container;
}

QCoro::Task<void> requestSyncOf(QPointer<SyncManager> manager) {
    if (manager) co_await manager->requestSync();
}

QCoro::Task<std::shared_ptr<ModelContainer>> waitForStoreOf(std::shared_ptr<OrvuScripting::Shared> shared,
                                                            Clock::Duration timeout) {
    const std::shared_ptr<Clock> clock = shared->environment.clock;
    const Clock::Duration deadline = clock->monotonicNow() + timeout;
    for (;;) {
        if (clock->monotonicNow() >= deadline) throw OrvuScripting::Failure::notReady();
        if (shared->isConfigured()) {
            // A copy: g++ 12 moves from a member named in co_return.
            std::shared_ptr<ModelContainer> container = shared->configuration.container;
            co_return container;
        }
        co_await clock->sleep(OrvuScripting::kPollInterval);
    }
}

}  // namespace orvu

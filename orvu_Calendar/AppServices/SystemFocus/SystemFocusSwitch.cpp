#include "orvu_Calendar/AppServices/SystemFocus/SystemFocusSwitch.h"

#include <QtCore/QLoggingCategory>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/AppServices/SystemFocus/DesktopDoNotDisturb.h"
#include "orvu_Calendar/AppServices/SystemFocus/FocusHooksRunner.h"

namespace orvu {

namespace {
Q_LOGGING_CATEGORY(logCategory, "app.quillet.orvu.SystemFocusSwitch")
}

SystemFocusSwitch::SystemFocusSwitch(Environment environment, QObject* parent)
    : QObject(parent),
      m_defaults(std::move(environment.defaults)),
      m_doNotDisturb(environment.doNotDisturb),
      m_terminationTimeout(environment.terminationTimeout) {
    if (m_defaults) m_isEnabled = m_defaults->boolean(QString::fromLatin1(kEnabledKey)).value_or(false);
}

SystemFocusSwitch::~SystemFocusSwitch() {
    m_lifetime.end();
}

void SystemFocusSwitch::setEnabled(bool enabled) {
    if (enabled == m_isEnabled) return;
    m_isEnabled = enabled;
    if (m_defaults) m_defaults->set(QString::fromLatin1(kEnabledKey), enabled);
    Q_EMIT isEnabledChanged(enabled);
    apply();
    if (enabled) refreshStatus();
}

void SystemFocusSwitch::sessionIsActiveChanged(bool active) {
    if (active == m_sessionIsActive) return;
    m_sessionIsActive = active;
    apply();
}

void SystemFocusSwitch::apply() {
    if (!m_runner) return;
    const bool wanted = m_isEnabled && m_sessionIsActive;
    // Do-not-disturb follows the session whether or not the hooks are there.
    applyDoNotDisturb();
    if (wanted == m_isFocusOn) return;
    setFocusOn(wanted);
    m_pending.enqueue(
        QString::fromLatin1(wanted ? FocusHooksRunner::kFocusOnHook : FocusHooksRunner::kFocusOffHook));
    if (!m_chainRunning) runChain();
}

QCoro::Task<void> SystemFocusSwitch::runChain() {
    m_chainRunning = true;
    const Lifetime::Watch alive = m_lifetime.watch();
    while (!m_pending.isEmpty()) {
        const QString name = m_pending.dequeue();
        SystemFocusShortcutRunning* const runner = m_runner;
        if (!runner) continue;
        // A named task: g++ 12 destroys some temporaries of a co_await twice.
        QCoro::Task<SystemFocusRunResult> run = runner->run(name);
        const SystemFocusRunResult result = co_await run;
        if (!alive) co_return;
        switch (result) {
            case SystemFocusRunResult::ok:
                setStatus(SystemFocusStatus::ready);
                break;
            case SystemFocusRunResult::missing:
                setStatus(SystemFocusStatus::missingShortcuts);
                break;
            case SystemFocusRunResult::denied:
                setStatus(SystemFocusStatus::permissionDenied);
                break;
            case SystemFocusRunResult::failed:
                break;
        }
        if (name == QLatin1String(FocusHooksRunner::kFocusOnHook) && result != SystemFocusRunResult::ok) {
            // A later apply() tries again; an "off" already queued behind this
            // one still runs. Do-not-disturb stays as the session wants it.
            setFocusOn(false);
        }
    }
    m_chainRunning = false;
    Q_EMIT runsFinished();
}

QCoro::Task<void> SystemFocusSwitch::refreshStatus() {
    if (!m_runner) co_return;
    const Lifetime::Watch alive = m_lifetime.watch();
    QCoro::Task<SystemFocusShortcutList> listing = m_runner->installedShortcuts();
    const SystemFocusShortcutList list = co_await listing;
    if (!alive) co_return;
    switch (list.kind) {
        case SystemFocusShortcutList::Kind::names:
            setStatus(list.names.contains(QLatin1String(FocusHooksRunner::kFocusOnHook)) &&
                              list.names.contains(QLatin1String(FocusHooksRunner::kFocusOffHook))
                          ? SystemFocusStatus::ready
                          : SystemFocusStatus::missingShortcuts);
            break;
        case SystemFocusShortcutList::Kind::denied:
            setStatus(SystemFocusStatus::permissionDenied);
            break;
        case SystemFocusShortcutList::Kind::failed:
            break;
    }
}

void SystemFocusSwitch::reconcile() {
    if (m_doNotDisturb) m_doNotDisturb->reconcile();
    apply();
}

void SystemFocusSwitch::applicationWillTerminate() {
    if (!m_runner) return;
    if (m_doNotDisturb) m_doNotDisturb->deactivateNow();
    if (!m_isFocusOn) return;
    setFocusOn(false);
    m_pending.clear();
    const SystemFocusRunResult result =
        m_runner->runBlocking(QString::fromLatin1(FocusHooksRunner::kFocusOffHook), m_terminationTimeout);
    if (result != SystemFocusRunResult::ok)
        qCInfo(logCategory) << "Focus could not be switched off before quitting";
}

void SystemFocusSwitch::applyDoNotDisturb() {
    if (m_doNotDisturb) m_doNotDisturb->setActive(m_isEnabled && m_sessionIsActive);
}

void SystemFocusSwitch::setStatus(SystemFocusStatus status) {
    if (status == m_status) return;
    m_status = status;
    Q_EMIT statusChanged(status);
}

void SystemFocusSwitch::setFocusOn(bool on) {
    if (on == m_isFocusOn) return;
    m_isFocusOn = on;
    Q_EMIT isFocusOnChanged(on);
}

}  // namespace orvu

#include "OrvuCore/Preferences/SyncedSettings.h"

#include <QCoro/QCoroSignal>
#include <QtCore/QPointer>
#include <deque>
#include <vector>

#include "OrvuCore/Preferences/AccountNamesSync.h"
#include "OrvuCore/Preferences/CalendarOrderSync.h"
#include "OrvuCore/Preferences/LogSummary.h"
#include "OrvuCore/Preferences/PreferencesSync.h"
#include "OrvuCore/Preferences/SyncedSettingsDomain.h"
#include "OrvuCore/Preferences/SyncedSettingsStore.h"
#include "OrvuCore/Preferences/TaskListColorsSync.h"
#include "OrvuFoundation/Logging/Log.h"

namespace orvu {

struct SyncedSettings::Job {
    enum class Kind { start, forcedPass, unforcedPass };
    Kind kind = Kind::forcedPass;
    QString namesKey;
    std::function<void()> onChange;
};

// Everything a pass touches. Shared with running passes so that a pass that
// is suspended on the keychain outlives its owner safely.
struct SyncedSettings::State {
    State(std::shared_ptr<UserDefaults> d, std::shared_ptr<const SyncedSettingsCarrier> carrier,
          std::shared_ptr<Clock> c)
        : defaults(std::move(d)), clock(std::move(c)), store(std::move(carrier)) {}

    std::shared_ptr<UserDefaults> defaults;
    std::shared_ptr<Clock> clock;
    std::shared_ptr<const SyncedSettingsCarrier> store;
    bool started = false;
    std::vector<std::unique_ptr<SyncedSettingsDomain>> domains;
    std::function<void()> onChange;
    std::deque<Job> jobs;
    bool pumpScheduled = false;
    bool running = false;
    QPointer<SyncedSettings> owner;

    bool anyDomainOwns(const QString& key) const {
        for (const auto& domain : domains) {
            if (domain->owns(key)) return true;
        }
        return false;
    }

    bool switchIsOn() const { return defaults->boolean(QString::fromLatin1(enabledKey)).value_or(true); }

    void writeMirror(const SyncedEntryMap& map) {
        const QString key = QString::fromLatin1(mirrorKey);
        if (const std::optional<QByteArray> payload = SyncedSettingsStore::encodeMirror(map))
            defaults->set(key, *payload);
        else
            defaults->remove(key);
    }
};

SyncedSettings::SyncedSettings(std::shared_ptr<UserDefaults> defaults, std::shared_ptr<Keychain> keychain,
                               std::shared_ptr<Clock> clock, QObject* parent)
    : SyncedSettings(std::move(defaults),
                     std::make_shared<const SyncedSettingsStore>(std::move(keychain),
                                                                 QString::fromLatin1(keychainService)),
                     std::move(clock), parent) {}

SyncedSettings::SyncedSettings(std::shared_ptr<UserDefaults> defaults,
                               std::shared_ptr<const SyncedSettingsCarrier> carrier,
                               std::shared_ptr<Clock> clock, QObject* parent)
    : QObject(parent),
      m_state(std::make_shared<State>(std::move(defaults), std::move(carrier), std::move(clock))) {
    m_state->owner = this;
    m_isEnabled = m_state->switchIsOn();
}

SyncedSettings::~SyncedSettings() = default;

void SyncedSettings::start(const QString& namesKey, std::function<void()> onChange) {
    enqueue(Job{Job::Kind::start, namesKey, std::move(onChange)});
}

void SyncedSettings::syncNow() {
    enqueue(Job{Job::Kind::forcedPass, {}, {}});
}

void SyncedSettings::setEnabled(bool enabled) {
    m_state->defaults->set(QString::fromLatin1(enabledKey), enabled);
    if (m_isEnabled != enabled) {
        m_isEnabled = enabled;
        Q_EMIT isEnabledChanged(enabled);
    }
    if (enabled)
        syncNow();
    else if (m_status != Status::idle)
        publishStatus(Status::idle);
}

QCoro::Task<void> SyncedSettings::waitUntilIdle() {
    if (!m_state->running && !m_state->pumpScheduled && m_state->jobs.empty()) co_return;
    co_await qCoro(this, &SyncedSettings::becameIdle);
}

void SyncedSettings::enqueue(Job job) {
    // Unforced passes that wait side by side do the same work: keep one.
    if (job.kind == Job::Kind::unforcedPass && !m_state->jobs.empty() &&
        m_state->jobs.back().kind == Job::Kind::unforcedPass)
        return;
    m_state->jobs.push_back(std::move(job));
    if (m_state->running || m_state->pumpScheduled) return;
    m_state->pumpScheduled = true;
    QMetaObject::invokeMethod(
        this,
        [state = m_state] {
            state->pumpScheduled = false;
            auto task = pump(state);
            Q_UNUSED(task);
        },
        Qt::QueuedConnection);
}

void SyncedSettings::publishStatus(Status status) {
    if (m_status != status) {
        m_status = status;
        Q_EMIT statusChanged(status);
    }
    if (status == Status::synced) {
        m_lastSyncDate = m_state->clock->now();
        Q_EMIT lastSyncDateChanged();
    }
}

QCoro::Task<void> SyncedSettings::pump(std::shared_ptr<State> state) {
    state->running = true;
    while (!state->jobs.empty()) {
        Job job = std::move(state->jobs.front());
        state->jobs.pop_front();
        try {
            switch (job.kind) {
                case Job::Kind::start:
                    if (state->started) break;
                    state->started = true;
                    state->domains.clear();
                    state->domains.push_back(std::make_unique<TaskListColorsSync>(state->defaults));
                    state->domains.push_back(
                        std::make_unique<AccountNamesSync>(job.namesKey, state->defaults));
                    state->domains.push_back(std::make_unique<PreferencesSync>(state->defaults));
                    state->domains.push_back(std::make_unique<CalendarOrderSync>(state->defaults));
                    state->onChange = std::move(job.onChange);
                    if (state->owner) {
                        QObject::connect(state->defaults.get(), &UserDefaults::changed, state->owner.data(),
                                         [owner = state->owner](const QString&) {
                                             if (owner) owner->enqueue(Job{Job::Kind::unforcedPass, {}, {}});
                                         });
                    }
                    co_await runPass(state, true, 0);
                    break;
                case Job::Kind::forcedPass:
                    if (state->started) co_await runPass(state, true, 0);
                    break;
                case Job::Kind::unforcedPass:
                    if (state->started) co_await runPass(state, false, state->clock->now().unixSeconds());
                    break;
            }
        } catch (const std::exception& error) {
            qCCritical(log::category("SyncedSettings")).noquote()
                << "Synced settings pass failed:" << logSummary(error);
        }
    }
    state->running = false;
    if (state->owner) Q_EMIT state->owner->becameIdle();
}

QCoro::Task<void> SyncedSettings::runPass(std::shared_ptr<State> state, bool force, double now) {
    const SyncedEntryMap mirror =
        SyncedSettingsStore::decodeMirror(state->defaults->data(QString::fromLatin1(mirrorKey)));

    SyncedEntryMap current;
    for (const auto& domain : state->domains) {
        for (auto& [key, entry] : domain->localEntries(mirror, now)) current[key] = entry;
    }

    if (!force) {
        SyncedEntryMap ownedMirror;
        for (const auto& [key, entry] : mirror) {
            if (state->anyDomainOwns(key)) ownedMirror.emplace(key, entry);
        }
        if (current == ownedMirror) co_return;
    }

    const auto publish = [&state](Status status) {
        if (state->owner) state->owner->publishStatus(status);
    };

    if (!state->switchIsOn()) {
        state->writeMirror(SyncedSettingsStore::merge(current, mirror));
        publish(Status::idle);
        co_return;
    }

    const std::optional<SyncedEntryMap> remote = co_await state->store->read();
    if (!remote) {
        state->writeMirror(SyncedSettingsStore::merge(current, mirror));
        publish(Status::unavailable);
        co_return;
    }

    const SyncedEntryMap merged = SyncedSettingsStore::merge(current, *remote);
    if (merged != mirror) state->writeMirror(merged);
    bool localChanged = false;
    for (const auto& domain : state->domains) localChanged = domain->apply(merged) || localChanged;
    if (localChanged && state->onChange) state->onChange();

    if (merged == *remote) {
        publish(Status::synced);
        co_return;
    }
    const bool written = co_await state->store->write(merged);
    publish(written ? Status::synced : Status::failed);
}

}  // namespace orvu

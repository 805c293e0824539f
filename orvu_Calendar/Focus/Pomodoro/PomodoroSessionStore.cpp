#include "orvu_Calendar/Focus/Pomodoro/PomodoroSessionStore.h"

#include "OrvuFoundation/Logging/Log.h"

namespace orvu {

namespace {

const QLoggingCategory& logCategory() {
    return log::category("PomodoroSessionStore");
}

}  // namespace

PomodoroSessionStore::PomodoroSessionStore(std::shared_ptr<UserDefaults> defaults)
    : m_defaults(std::move(defaults)) {}

std::optional<PomodoroClock> PomodoroSessionStore::load() const {
    const std::optional<QByteArray> bytes = m_defaults->data(QString::fromLatin1(kKey));
    if (!bytes) return std::nullopt;
    try {
        return PomodoroClock::fromJson(json::parse(*bytes));
    } catch (const json::DecodeError& error) {
        qCWarning(logCategory()).noquote()
            << "stored pomodoro clock does not decode at" << error.path() << "(" << error.reason()
            << "); the stored bytes stay until the next save";
        return std::nullopt;
    }
}

bool PomodoroSessionStore::save(const PomodoroClock& clock) {
    const QString key = QString::fromLatin1(kKey);
    if (clock.isDefault()) {
        m_defaults->remove(key);
        return true;
    }
    const std::optional<QByteArray> bytes = json::tryEncode(clock.toJson());
    if (!bytes) {
        qCWarning(logCategory()) << "pomodoro clock does not encode; the stored clock stays as it was";
        return false;
    }
    return m_defaults->set(key, QVariant(*bytes));
}

}  // namespace orvu

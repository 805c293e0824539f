#include "orvu_Calendar/Focus/FocusSessionLog.h"

#include <QtCore/QCoreApplication>
#include <exception>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Focus/FocusSessionStore.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Json/Json.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuPersistence/PersistenceError.h"

namespace orvu {
namespace {

const QLoggingCategory& logCategory() {
    return log::category("FocusSessionLog");
}

// What a failure says of itself, for the log only: a store error by its
// domain and code, anything else by its type's words.
QString describe(const std::exception& error) {
    if (const auto* store = dynamic_cast<const PersistenceError*>(&error))
        return QStringLiteral("%1 %2").arg(store->domain()).arg(store->code());
    return QString::fromUtf8(error.what());
}

QString recorderKey() {
    return QString::fromLatin1(FocusSessionLog::kRecorderKey);
}

}  // namespace

QString FocusSessionLog::ClearResult::errorDescription() const {
    if (succeeded) return {};
    return QCoreApplication::translate("FocusSessionLog",
                                       "The focus history could not be cleared. Nothing was deleted; "
                                       "please try again.");
}

// The stored recorder and its bytes; nothing when the key is absent or does
// not decode.
std::optional<FocusSessionLog::StoredRecorder> FocusSessionLog::readStoredRecorder(
    const UserDefaults& defaults) {
    std::optional<QByteArray> stored = defaults.data(recorderKey());
    if (!stored) return std::nullopt;
    try {
        return StoredRecorder{FocusSessionRecorder::fromJson(json::parse(*stored)), std::move(*stored)};
    } catch (const std::exception& error) {
        qCWarning(logCategory()) << "stored focus recorder does not decode, starting idle:"
                                 << log::privateValue(QString::fromUtf8(error.what()));
        return std::nullopt;
    }
}

FocusSessionLog::FocusSessionLog(std::shared_ptr<UserDefaults> defaults, std::shared_ptr<Clock> clock)
    : m_defaults(std::move(defaults)),
      m_clock(std::move(clock)),
      m_device(
          FocusDeviceIdentity::current(QString::fromLatin1(FocusDeviceIdentity::kPlatform), *m_defaults)),
      m_stored(readStoredRecorder(*m_defaults)),
      m_recorder(m_stored ? m_stored->recorder : FocusSessionRecorder()) {}

FocusSessionLog::~FocusSessionLog() = default;

void FocusSessionLog::setModelContext(ModelContext* context) {
    m_context = context;
    flush();
}

void FocusSessionLog::persistRecorder() {
    // A periodic snapshot leaves the recorder as it was: neither encode it
    // again nor rewrite the defaults file, as long as the key still holds
    // what was last written (anyone may have changed or removed it since).
    if (m_stored && m_stored->recorder == m_recorder && m_defaults->data(recorderKey()) == m_stored->encoded)
        return;
    std::optional<QByteArray> encoded = json::tryEncode(m_recorder.toJson());
    if (!encoded) {
        qCWarning(logCategory()) << "focus recorder does not encode; the stored state stays as it was";
        return;
    }
    m_defaults->set(recorderKey(), QVariant(*encoded));
    m_stored = StoredRecorder{m_recorder, std::move(*encoded)};
}

void FocusSessionLog::stage(const FocusSessionRecord& record) {
    if (!record.isWorthKeeping()) return;
    const auto found = m_unsavedIndex.constFind(record.recordName);
    if (found != m_unsavedIndex.constEnd()) {
        m_unsaved[size_t(*found)] = record;
        return;
    }
    m_unsavedIndex.insert(record.recordName, qsizetype(m_unsaved.size()));
    m_unsaved.push_back(record);
}

void FocusSessionLog::commit(const QList<FocusSessionRecord>& records) {
    persistRecorder();
    for (const FocusSessionRecord& record : records) stage(record);
    flush();
}

bool FocusSessionLog::flush() {
    if (!m_context) return m_unsaved.empty();
    if (m_unsaved.empty()) return true;
    try {
        FocusSessionStore::upsert(m_unsaved, *m_context);
        m_context->save();
    } catch (const std::exception& error) {
        // Nothing of this flush may linger unsaved in the context: the next
        // flush upserts the staged records again.
        m_context->rollback();
        qCWarning(logCategory()).noquote()
            << "writing" << m_unsaved.size()
            << "focus sessions failed, kept for the next write:" << describe(error);
        return false;
    }
    const QList<FocusSessionRecord> written(m_unsaved.begin(), m_unsaved.end());
    m_unsaved.clear();
    m_unsavedIndex.clear();
    if (m_didWrite) m_didWrite();
    if (m_didPersist) m_didPersist(written);
    return true;
}

std::optional<QString> FocusSessionLog::calendarID(const QString& eventID) {
    const auto cached = m_calendarIDs.constFind(eventID);
    if (cached != m_calendarIDs.constEnd()) return *cached;
    if (!m_context) return std::nullopt;
    try {
        const std::shared_ptr<Event> event =
            m_context->fetchFirst<Event>(Predicate::field(QStringLiteral("id")) == Value(eventID));
        if (!event) return std::nullopt;
        m_calendarIDs.insert(eventID, event->calendarID());
        return event->calendarID();
    } catch (const std::exception& error) {
        qCWarning(logCategory()).noquote()
            << "looking up a focus block's calendar failed:" << describe(error);
        return std::nullopt;
    }
}

FocusSessionLog::ClearResult FocusSessionLog::clearHistory() {
    if (!m_context) return {};
    flush();
    QStringList names;
    qint64 cleared = 0;
    QString failure;
    try {
        names = FocusSessionStore::liveRecordNames(*m_context);
        cleared = FocusSessionStore::clearHistory(*m_context, m_clock->now());
        // Names that read as empty after a failed read would keep the other
        // devices from ever hearing of these deletions.
        if (cleared == names.size())
            m_context->save();
        else
            failure = QStringLiteral("the live sessions read differently twice");
    } catch (const std::exception& error) {
        failure = describe(error);
    }
    if (!failure.isEmpty()) {
        m_context->rollback();
        qCWarning(logCategory()).noquote()
            << "clearing the focus history failed, nothing cleared:" << failure;
        return {false, 0};
    }
    m_unsaved.clear();
    m_unsavedIndex.clear();
    if (m_didWrite) m_didWrite();
    if (m_didClear) m_didClear(names);
    return {true, cleared};
}

}  // namespace orvu

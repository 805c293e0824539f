#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <vector>

#include "OrvuPersistence/PersistentModel.h"

namespace orvu {

// What changed of one observed record since the last delivery: the fields
// whose value the record reads changed (a write in its own context, another
// context's commit, a rollback, a fetch that found newer stored values), or
// that its row was deleted.
struct RecordChange {
    PersistentIdentifier identifier;
    std::vector<int> fieldIndexes;  // in field order
    QStringList fields;             // the same fields by name
    bool deleted = false;           // the row was deleted by a save of any context
};

// The committed changes of one record type since the last delivery, by row
// key: rows inserted, updated and deleted by saves of this context or of
// any other context of the container.
struct EntityChange {
    QString entityName;
    std::vector<qint64> inserted;
    std::vector<qint64> updated;
    std::vector<qint64> deleted;
};

// Keeps one observer registered; destroying or cancelling it unregisters the
// observer. Destroy it on the thread of the context it came from; it may
// outlive the context.
class ObservationToken {
public:
    ObservationToken() = default;
    explicit ObservationToken(std::function<void()> cancel) : m_cancel(std::move(cancel)) {}
    ~ObservationToken() { cancel(); }
    ObservationToken(ObservationToken&& other) noexcept : m_cancel(std::exchange(other.m_cancel, {})) {}
    ObservationToken& operator=(ObservationToken&& other) noexcept {
        if (this != &other) {
            cancel();
            m_cancel = std::exchange(other.m_cancel, {});
        }
        return *this;
    }
    ObservationToken(const ObservationToken&) = delete;
    ObservationToken& operator=(const ObservationToken&) = delete;

    void cancel() {
        if (auto cancel = std::exchange(m_cancel, {})) cancel();
    }
    bool isActive() const { return static_cast<bool>(m_cancel); }

private:
    std::function<void()> m_cancel;
};

}  // namespace orvu

#pragma once

#include <QtCore/QString>
#include <memory>

namespace orvu {

class CalendarRenderEvent;
class Event;
class ModelContext;

// The event an event row stands for, held by its stored id (a stored event
// and a render snapshot both name it so) and looked up again whenever it is
// acted upon, so that a row never acts on a record another context has
// since deleted or replaced. Main thread only (resolve reads the context).
class CalendarEventSource {
public:
    explicit CalendarEventSource(QString eventID) : m_id(std::move(eventID)) {}
    static CalendarEventSource of(const Event& event);
    static CalendarEventSource of(const CalendarRenderEvent& snapshot);

    const QString& id() const { return m_id; }

    // The stored event with this id, or null when there is none, it is
    // deleted, or the read fails.
    std::shared_ptr<Event> resolve(ModelContext& context) const;

private:
    QString m_id;
};

}  // namespace orvu

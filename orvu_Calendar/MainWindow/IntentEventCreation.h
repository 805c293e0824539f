#pragma once

#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QVariantMap>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Time/Date.h"

namespace orvu {

class Calendar;
class CalendarRepository;
class Clock;
class IntentEventBuffer;
class MainWindowModel;

// Creates the events that the create-event command describes, in the main
// window: payloads arrive as "orvu.createEventFromIntent" notifications and,
// for payloads sent before the window existed, from the intent buffer, which
// the window drains when it is prepared. Each event is created like one drawn
// in the grid (a temporary id that is also its Google id, pending, handed to
// the repository), and the window then selects its start date.
//
// Each payload is handled once: a payload whose "intentID" was handled is
// ignored when the same payload comes again, through either road. Once a
// payload with an id is handled, "orvu.intentEventHandled" says so with that
// id and the new event's id, or the failure's name and sentence (an event the
// repository did not keep counts as a failure), so the command that sent it
// answers only then. Payloads
// wait in the buffer until the window has a repository and its first
// calendar snapshot, so an early notification or drain drops nothing. Only
// calendars the user may write to (role "owner" or "writer") receive events.
//
// Main thread only. The window owns one for its life.
class IntentEventCreation : public QObject {
    Q_OBJECT
public:
    // What the creation reads of the window, and how it selects a date.
    struct Window {
        std::function<std::shared_ptr<CalendarRepository>()> repository;
        // The calendars in display order.
        std::function<std::vector<std::shared_ptr<Calendar>>()> calendars;
        std::function<void(Date)> setSelectedDate;
        // The window's accounts, asked when the repository knows none (demo
        // mode's made-up accounts); none: no account.
        std::function<QStringList()> accounts;
    };

    // The calendar an event goes to.
    struct Target {
        QString calendarID;  // the calendar's Google id
        QString accountEmail;
        bool operator==(const Target&) const = default;
    };

    enum class Outcome { created, notReady, missingFields, noWritableTarget, notSaved, alreadyHandled };

    IntentEventCreation(Window window, IntentEventBuffer& buffer, NotificationCenter& center,
                        std::shared_ptr<Clock> clock, QObject* parent = nullptr);
    // Over the window's model: its repository, its calendars and its
    // selected date. A change of the model's calendars counts as a completed
    // snapshot; the snapshot refresh also calls calendarsLoaded() after its
    // first read, which may find no calendars at all.
    IntentEventCreation(MainWindowModel& model, IntentEventBuffer& buffer, NotificationCenter& center,
                        QObject* parent = nullptr, std::function<QStringList()> accounts = {});

    // The window was prepared: takes the buffered payloads now when the first
    // calendar snapshot is in, else as soon as it is.
    void prepareWindow();
    // The window's first calendar snapshot completed (later calls change nothing).
    void calendarsLoaded();
    bool hasCalendars() const { return m_calendarsLoaded; }

    // Creates the payload's event. Payloads that cannot be handled yet
    // (notReady) are left to the caller; the others count as handled.
    Outcome handleCreateEventIntent(const QVariantMap& payload);

    // The calendar for the payload's optional calendar and account: the first
    // writable calendar with that Google id; else, for the given account when
    // it is signed in (otherwise the first signed-in account), its first
    // writable primary calendar, then its first writable calendar.
    std::optional<Target> intentTargetCalendar(const std::optional<QString>& calendarID,
                                               const std::optional<QString>& accountEmail) const;

    static constexpr const char* kMissingFieldsMessage = "Create Event intent is missing required fields";
    static constexpr const char* kNoTargetMessage = "Create Event intent has no writable target calendar";
    // The sentences of the handled notice's failures.
    static constexpr const char* kNoWritableCalendarText =
        QT_TRANSLATE_NOOP("OrvuIntents", "Orvu has no writable calendar to add this to.");
    static constexpr const char* kNotSavedText =
        QT_TRANSLATE_NOOP("OrvuIntents", "Orvu couldn\u2019t save the event.");

private:
    void received(const QVariantMap& payload);
    Outcome create(const QVariantMap& payload, QString& eventID, QString& failure);
    void postHandled(const QString& intentID, Outcome outcome, const QString& eventID,
                     const QString& failure);
    void drainBuffer();
    bool isReady() const;

    Window m_window;
    IntentEventBuffer& m_buffer;
    NotificationCenter& m_center;
    std::shared_ptr<Clock> m_clock;
    NotificationCenter::Token m_observer;
    QSet<QString> m_handledIDs;
    bool m_calendarsLoaded = false;
    bool m_drainWanted = false;
};

}  // namespace orvu

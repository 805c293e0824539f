#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QUuid>
#include <QtGui/QColor>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuCore/Store/RecurrentScope.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Popovers/CalendarEventSource.h"
#include "orvu_Calendar/Popovers/PopoverPlacement.h"
#include "orvu_Calendar/Popovers/PresentationCloser.h"
#include "orvu_Calendar/Shared/SingleClickWait.h"

class QWidget;

namespace orvu {

class CalendarRepository;
class Clock;
class Event;
class EventActionHandler;
class ModelContext;
class PopoverHost;
class PopoverRegistry;
class UserDefaults;

// What the popover's content is built from: the event, its calendar's
// colour, the actions its buttons run and the closer of the popover it sits
// in. The actions are the controller's: edit closes the popover and opens
// the editor 0.3 s later, delete closes it and deletes at once, an answer
// goes to the repository (when there is one) and closes it.
struct EventPopoverContentInputs {
    std::shared_ptr<Event> event;
    QColor calendarColor;
    std::function<void()> onEdit;
    std::function<void()> onDelete;
    std::function<void(const QString& status, RecurrentScope scope)> onRSVP;
    PresentationCloser closer;
};

// Makes an event row open its event: a click shows the event's popover
// anchored to the row, or hands the event to the inspector while the
// inspector editor is on (InspectorEditorSetting, read at every press); a
// double click opens the editor. It also answers
// "orvu.editSelectedEvent" while its popover is open and the requests to
// focus its event: "orvu.focusEventInCalendar" (with handlesFocusRequests)
// or a focus token (without).
//
// The event is held by id (CalendarEventSource) and looked up again for
// every click, edit and focus request: for an event that is gone they do
// nothing (a token request still reports onFocusConsumed).
//
// The row is watched through an event filter: any widget can be a row. The
// content of the popover comes from the content factory, so the card can
// be any widget. Main thread only; the controller is a child of the row.
class EventPopoverController : public QObject {
    Q_OBJECT

public:
    using ContentFactory = std::function<QWidget*(const EventPopoverContentInputs&)>;
    using EventAction = std::function<void(Event&)>;

    // How long the editor waits after a shown popover starts closing.
    static constexpr std::chrono::milliseconds kEditDelay{300};

    struct Environment {
        ModelContext* context = nullptr;
        std::shared_ptr<UserDefaults> defaults;
        std::shared_ptr<Clock> clock;
        NotificationCenter* center = nullptr;
        QPointer<EventActionHandler> actions;  // none: the inspector is never used
        PopoverRegistry* popovers = nullptr;
        AppTheme theme = AppTheme::fallback();
        ContentFactory content;
        // Told "Event popover" at every click (the responsiveness record).
        std::function<void(const QString& action)> recordAction;
    };

    struct Options {
        bool enabled = true;  // false: the row is left alone (else it is drawn at 92 % opacity)
        QColor calendarColor;
        PopoverEdge arrowEdge = PopoverEdge::leading;
        bool handlesFocusRequests = false;
        EventAction onEdit;
        EventAction onDelete;
        EventAction onSelect;                            // told of every click and double click first
        std::shared_ptr<CalendarRepository> repository;  // none: an answer only closes
        std::function<void()> onDismiss;
        std::function<void()> onFocusConsumed;
    };

    EventPopoverController(QWidget* row, CalendarEventSource source, Environment environment,
                           Options options);
    ~EventPopoverController() override;

    const CalendarEventSource& source() const { return m_source; }

    // A focus request by token: acts when the token changes while the row
    // is shown, and each time the row comes on screen with a token set.
    void setFocusRequest(std::optional<QString> eventID, std::optional<QUuid> token);

    void setTheme(const AppTheme& theme) { m_env.theme = theme; }

    // The gestures, also for callers that take clicks in their own way.
    // `select`: the event is selected first (false: the press selected it).
    void handleClick(bool select = true);
    void handleDoubleClick();
    // The press (its input timestamp) of a click such a caller took on the
    // row: a press outside the popover it opens, on the row and within the
    // desktop's double-click interval of this one, is a double click.
    void notePress(quint64 timestamp);

    // Whether a press at `global` at `timestamp` is the second press of a
    // double click whose first press, at `firstPress`, was on `row` (global
    // coordinates): on the row, within QStyleHints::mouseDoubleClickInterval.
    static bool isSecondPress(const QRect& row, quint64 firstPress, QPoint global, quint64 timestamp);

    bool isPopoverShown() const;
    PopoverHost* popover() const { return m_popover; }
    bool isEditPending() const { return m_editTimer != 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void activate(bool select = true);
    // A click whose press read the inspector editor setting as `inspects`.
    void handleClick(bool select, bool inspects);
    void activate(bool select, bool inspects);
    void openEditor(const QString& eventID);
    void showPopover(const std::shared_ptr<Event>& event);
    void closePopover();
    void handleEditSelectedEvent();
    void handleFocusRequest();
    void popoverClosed();
    void deleteFromPopover();
    void answerFromPopover(const QString& status, RecurrentScope scope);

    QPointer<QWidget> m_row;
    CalendarEventSource m_source;
    Environment m_env;
    Options m_options;
    QPointer<PopoverHost> m_popover;
    std::optional<QString> m_presentedID;
    std::optional<QString> m_focusEventID;
    std::optional<QUuid> m_focusToken;
    quint64 m_lastPressTimestamp = 0;
    bool m_havePress = false;
    bool m_holdDismiss = false;
    bool m_dismissHeld = false;
    quint64 m_editTimer = 0;
    NotificationCenter::Token m_editToken;
    NotificationCenter::Token m_focusTokenObserver;
    // A press's card on the watched row, until no double click can follow.
    SingleClickWait m_cardWait;
};

}  // namespace orvu

/*
 * Gives a calendar row its click behaviour: a single click selects the event and shows its card or
 * the inspector, a double click opens the editor. An event filter on the row sorts the presses,
 * with a clock-driven wait holding the card back while a double click is still possible. Command
 * notifications and focus requests reach the same activate and openEditor steps. The controller
 * keeps the id of the presented event, and the card's edit, delete and answer callbacks look the
 * event up again by it, so an event that has gone in the meantime is left alone.
 */
#include "orvu_Calendar/Popovers/EventPopoverController.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QWidget>
#include <algorithm>

#include "OrvuCore/Event/Event.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuSync/CalendarRepository.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/Services/InteractionMarks.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/ViewData/InspectorEditorSetting.h"

namespace orvu {

namespace {
constexpr qreal kRowOpacity = 0.92;
}  // namespace

EventPopoverController::EventPopoverController(QWidget* row, CalendarEventSource source,
                                               Environment environment, Options options)
    : QObject(row),
      m_row(row),
      m_source(std::move(source)),
      m_env(std::move(environment)),
      m_options(std::move(options)),
      m_cardWait(m_env.clock) {
    // A disabled controller installs no filter and no observers, so neither clicks nor commands
    // reach it.
    if (!m_options.enabled || !row) return;
    row->installEventFilter(this);
    // Setting a graphics effect makes Qt delete the one already installed, so a row with its own
    // effect keeps it.
    if (!row->graphicsEffect()) {
        auto* opacity = new QGraphicsOpacityEffect(row);
        opacity->setOpacity(kRowOpacity);
        row->setGraphicsEffect(opacity);
    }
    if (m_env.center) {
        m_editToken = m_env.center->addObserver(AppCommandNames::editSelectedEvent,
                                                [this](const Notification&) { handleEditSelectedEvent(); });
        m_focusTokenObserver =
            m_env.center->addObserver(AppCommandNames::focusEventInCalendar, [this](const Notification& n) {
                // Focus requests arrive by one of two routes. With handlesFocusRequests set this
                // notification is acted on; otherwise handleFocusRequest serves the request given
                // through setFocusRequest. The two checks are opposites, so a request is not
                // served twice.
                if (!m_options.handlesFocusRequests) return;
                const QVariant id = n.userInfo.value(QStringLiteral("eventID"));
                if (id.typeId() != QMetaType::QString) return;
                if (id.toString() == m_source.id()) activate();
            });
    }
}

EventPopoverController::~EventPopoverController() {
    // The timer's callback captures this controller, so it must not fire after destruction.
    if (m_editTimer && m_env.clock) m_env.clock->cancelTimer(m_editTimer);
    m_options.onDismiss = nullptr;
    if (m_popover) {
        // The popover is a child of the row's window, not of this controller, so it has to be
        // closed here. Disconnecting first keeps popoverClosed from running on a controller that
        // is being destroyed.
        m_popover->disconnect(this);
        m_popover->closeAs(PopoverCloseReason::program);
    }
}

// Only watches: it returns false on every path, so the row still handles its own events.
bool EventPopoverController::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_row) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) break;
            // The second press of a double click: the double-click event follows.
            const bool second =
                m_havePress && SingleClickWait::isWithinInterval(m_lastPressTimestamp, mouse->timestamp());
            m_havePress = true;
            m_lastPressTimestamp = mouse->timestamp();
            if (second) {
                m_cardWait.withdraw();  // a double click: the editor, and no card on the way
                break;
            }
            const bool inspects = InspectorEditorSetting::isOn(m_env.defaults.get());
            // Without a clock there is no way to wait, and the inspector needs no wait, so
            // selection and opening happen together at the press.
            if (!m_cardWait.hasClock() || inspects) {
                handleClick(true, inspects);
                break;
            }
            // Selected at once; the card once no double click can follow.
            if (m_env.context && m_options.onSelect)
                if (const std::shared_ptr<Event> pressed = m_source.resolve(*m_env.context))
                    m_options.onSelect(*pressed);
            // The row was selected at the press, so the delayed click passes false for `select`.
            // The second false keeps the choice of the card made at the press, even if the
            // inspector setting changes during the wait.
            m_cardWait.start(mouse->timestamp(), mouse->timestamp(), [this] { handleClick(false, false); });
            break;
        }
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) break;
            // Forgets the press, so that a third quick press starts a new click instead of pairing
            // with an earlier one.
            m_havePress = false;
            m_cardWait.withdraw();
            handleDoubleClick();
            break;
        case QEvent::Show:
            // Serves a request that came while the row was hidden, since setFocusRequest acts only
            // on a visible row.
            handleFocusRequest();
            break;
        default:
            break;
    }
    return false;
}

void EventPopoverController::handleClick(bool select) {
    handleClick(select, InspectorEditorSetting::isOn(m_env.defaults.get()));
}

void EventPopoverController::handleClick(bool select, bool inspects) {
    if (m_env.recordAction) m_env.recordAction(QStringLiteral("Event popover"));
    activate(select, inspects);
}

// Records a press that did not come through the event filter, so that the next one can be
// recognised as its second.
void EventPopoverController::notePress(quint64 timestamp) {
    m_havePress = true;
    m_lastPressTimestamp = timestamp;
}

// `row` and `global` are both in screen coordinates. A row of 80 × 20 at (100, 200) takes points
// up to (179, 219); a press beside it is not a second press, however quick.
bool EventPopoverController::isSecondPress(const QRect& row, quint64 firstPress, QPoint global,
                                           quint64 timestamp) {
    return row.contains(global) && SingleClickWait::isWithinInterval(firstPress, timestamp);
}

void EventPopoverController::activate(bool select) {
    activate(select, InspectorEditorSetting::isOn(m_env.defaults.get()));
}

void EventPopoverController::activate(bool select, bool inspects) {
    if (!m_env.context) return;
    const std::shared_ptr<Event> event = m_source.resolve(*m_env.context);
    if (!event) return;
    if (select && m_options.onSelect) m_options.onSelect(*event);
    // The inspector replaces the card: when no inspect handler is set, nothing opens and there is
    // no fall back to the popover.
    if (inspects) {
        if (m_env.actions && m_env.actions->inspectEvent()) m_env.actions->inspectEvent()(*event);
        return;
    }
    // The wait from the click to the card settled on screen.
    InteractionMarks::begin(QStringLiteral("event.card"), QStringLiteral("calendar"));
    showPopover(event);
}

void EventPopoverController::handleDoubleClick() {
    if (!m_env.context) return;
    const std::shared_ptr<Event> event = m_source.resolve(*m_env.context);
    if (!event) return;
    if (m_options.onSelect) m_options.onSelect(*event);
    openEditor(event->id());
}

// Opens the editor at once when no card was showing, else kEditDelay after closing it. It takes an
// id rather than an event because the edit may run later.
void EventPopoverController::openEditor(const QString& eventID) {
    // Read before closePopover, which changes the answer.
    const bool wasShown = isPopoverShown();
    closePopover();
    auto edit = [this, eventID] {
        // Marks the timer as spent, so that neither the destructor nor a later openEditor cancels
        // one that has already fired.
        m_editTimer = 0;
        if (!m_options.onEdit || !m_env.context) return;
        // Looked up again: the event may have gone while the popover closed.
        if (const auto event = CalendarEventSource(eventID).resolve(*m_env.context)) m_options.onEdit(*event);
    };
    if (!wasShown || !m_env.clock) {
        edit();
        return;
    }
    // A repeated request replaces the pending one, so only the last edit is carried out.
    if (m_editTimer) m_env.clock->cancelTimer(m_editTimer);
    m_editTimer = m_env.clock->startTimer(kEditDelay, false, std::move(edit));
}

bool EventPopoverController::isPopoverShown() const {
    return m_popover && m_popover->isOpen();
}

void EventPopoverController::showPopover(const std::shared_ptr<Event>& event) {
    if (!m_row) return;
    if (m_popover) {
        // Disconnected before it is closed, so that replacing one card with another does not
        // report a dismissal.
        m_popover->disconnect(this);
        m_popover->closeAs(PopoverCloseReason::program);
    }
    m_presentedID = event->id();
    // A child of the row's window: desktops place a popup relative to its parent.
    auto* host = new PopoverHost(m_env.popovers, m_row->window());
    host->setTheme(m_env.theme);
    m_popover = host;

    EventPopoverContentInputs inputs;
    inputs.event = event;
    inputs.calendarColor = m_options.calendarColor;
    // The callbacks hold a QPointer because the card's content belongs to the window's popover and
    // may outlive this controller.
    inputs.onEdit = [self = QPointer<EventPopoverController>(this)] {
        if (self && self->m_presentedID) self->openEditor(*self->m_presentedID);
    };
    inputs.onDelete = [self = QPointer<EventPopoverController>(this)] {
        if (self) self->deleteFromPopover();
    };
    inputs.onRSVP = [self = QPointer<EventPopoverController>(this)](const QString& status,
                                                                    RecurrentScope scope) {
        if (self) self->answerFromPopover(status, scope);
    };
    inputs.closer = host->closer();
    if (m_env.content) host->setContent(m_env.content(inputs));

    connect(host, &PopoverHost::closed, this, [this] { popoverClosed(); });
    // On desktops where the popover takes the mouse, the second press of a
    // double click on the row lands outside the popover.
    connect(host, &PopoverHost::pressedOutside, this, [this](QPoint global, quint64 timestamp) {
        if (!m_row || !m_havePress) return;
        // Worked out at the time of the press, as the row may have moved since the card was shown.
        const QRect rowRect(m_row->mapToGlobal(QPoint(0, 0)), m_row->size());
        // Cleared whether or not the presses match, so one recorded press is compared with at most
        // one press outside.
        m_havePress = false;
        if (isSecondPress(rowRect, m_lastPressTimestamp, global, timestamp)) {
            // The press is the double click's: not replayed to the row's window.
            m_popover->setAttribute(Qt::WA_NoMouseReplay);
            handleDoubleClick();
        }
    });
    const QRect anchor(m_row->mapToGlobal(QPoint(0, 0)), m_row->size());
    host->showFor(anchor, m_options.arrowEdge, m_row->screen());
}

void EventPopoverController::closePopover() {
    if (m_popover) m_popover->closeAs(PopoverCloseReason::program);
}

void EventPopoverController::popoverClosed() {
    // While a deletion is under way the dismissal is only noted; deleteFromPopover reports it
    // afterwards.
    if (m_holdDismiss) {
        m_dismissHeld = true;
        return;
    }
    if (m_options.onDismiss) m_options.onDismiss();
}

void EventPopoverController::handleEditSelectedEvent() {
    // The command goes to every controller that observes it; only one whose card is open responds.
    if (isPopoverShown() && m_presentedID) openEditor(*m_presentedID);
}

void EventPopoverController::setFocusRequest(std::optional<QString> eventID, std::optional<QUuid> token) {
    // The token, not the event id, marks a request as new: asking for the same event again with a
    // fresh token activates it again, while a changed id under the same token waits for the row's
    // next show.
    const bool changed = token != m_focusToken;
    m_focusEventID = std::move(eventID);
    m_focusToken = token;
    if (changed && m_row && m_row->isVisible()) handleFocusRequest();
}

void EventPopoverController::handleFocusRequest() {
    if (m_options.handlesFocusRequests || !m_focusToken || !m_focusEventID) return;
    if (*m_focusEventID != m_source.id()) return;
    activate();
    // Reported even when activate found no stored event to present.
    if (m_options.onFocusConsumed) m_options.onFocusConsumed();
}

void EventPopoverController::deleteFromPopover() {
    if (!m_presentedID || !m_env.context) return;
    // Closed first, deleted at once, and the dismissal told after both.
    m_holdDismiss = true;
    closePopover();
    if (const auto event = CalendarEventSource(*m_presentedID).resolve(*m_env.context);
        event && m_options.onDelete)
        m_options.onDelete(*event);
    m_holdDismiss = false;
    // Reports the dismissal only if the popover closed during the hold, and clears the note for
    // the next deletion. If the card was already closed, nothing was held and nothing is told.
    if (std::exchange(m_dismissHeld, false) && m_options.onDismiss) m_options.onDismiss();
}

// The answer is given before the card closes, the reverse of deleteFromPopover, and the card
// closes even when there is no repository or the event is gone.
void EventPopoverController::answerFromPopover(const QString& status, RecurrentScope scope) {
    if (m_presentedID && m_options.repository && m_env.context)
        if (auto event = CalendarEventSource(*m_presentedID).resolve(*m_env.context))
            m_options.repository->respondToEvent(event, status, scope);
    closePopover();
}

}  // namespace orvu

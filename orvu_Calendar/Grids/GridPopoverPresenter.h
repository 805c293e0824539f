#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Popovers/EventPopoverController.h"
#include "orvu_Calendar/Popovers/PopoverPlacement.h"
#include "orvu_Calendar/Popovers/PresentationCloser.h"

class QWidget;

namespace orvu {

class Event;
class EventActionHandler;
class FocusPlanState;
class ModelContext;
class PopoverHost;
class PopoverRegistry;
class ResponsivenessRecorder;

// The one popover of a grid host at a time (event details, task cards, time
// pickers, overflow lists, the focus-plan form), each in a PopoverHost, and
// which item it shows (`presented`), so the host can act on that item.
// Showing anything closes what was shown before without running its
// `onDismiss`; only a close by the user (Escape, a click outside) runs it.
// The presented item is an id, never a record: event details look their
// event up again for every button.
//
//   GridPopoverPresenter presenter(clock, &registry);
//   presenter.setContext(GridPopoverPresenter::Context{&actions, context, theme});
//   presenter.setAnchorView(grid);
//   presenter.setEventDetailFactory([](const EventPopoverContentInputs& in) { return new Card(in); });
//   presenter.showEventDetail(eventID, colour, tileFrame, grid, edit);
//
// Content comes from the factories the host registers; content handed to
// `present` is owned by the popover. Closures given to content hold the
// presenter by QPointer and do nothing once it is gone. Main thread only.
class GridPopoverPresenter : public QObject {
    Q_OBJECT

public:
    // Which item the open popover shows. Equal when the kind and the id are.
    struct Presented {
        enum class Kind { event, focusTask, task, focusPlan, other };
        Kind kind = Kind::other;
        QString id;  // render id (event), chip or block id (focusTask), chip id (task); empty otherwise

        static Presented event(QString renderID) { return {Kind::event, std::move(renderID)}; }
        static Presented focusTask(QString id) { return {Kind::focusTask, std::move(id)}; }
        static Presented task(QString chipID) { return {Kind::task, std::move(chipID)}; }
        static Presented focusPlan() { return {Kind::focusPlan, {}}; }
        static Presented other() { return {Kind::other, {}}; }
        bool operator==(const Presented&) const = default;
    };

    // What the host lends its popovers; rewritten at every host update.
    struct Context {
        QPointer<EventActionHandler> actions;
        ModelContext* modelContext = nullptr;
        AppTheme theme = AppTheme::fallback();
    };

    using EventDetailFactory = EventPopoverController::ContentFactory;
    using FocusPlanFactory = std::function<QWidget*(FocusPlanState& plan, PresentationCloser closer)>;
    using EventAction = std::function<void(Event&)>;

    // How long dismiss(then:) waits after closing a shown popover.
    static constexpr std::chrono::milliseconds kDismissDelay{300};

    // `clock` times dismiss(then:); `registry` is told of every popover (the
    // Escape handler asks it) and outlives them.
    GridPopoverPresenter(std::shared_ptr<Clock> clock, PopoverRegistry* registry, QObject* parent = nullptr);
    ~GridPopoverPresenter() override;

    // The registry later popovers are told of (null: none); it outlives them.
    void setRegistry(PopoverRegistry* registry) { m_registry = registry; }

    void setContext(std::optional<Context> context) { m_context = std::move(context); }
    const std::optional<Context>& context() const { return m_context; }
    // The view popovers are positioned against when a request names none.
    void setAnchorView(QWidget* view) { m_anchorView = view; }
    QWidget* anchorView() const { return m_anchorView; }

    void setEventDetailFactory(EventDetailFactory factory) { m_eventDetailFactory = std::move(factory); }
    void setFocusPlanFactory(FocusPlanFactory factory) { m_focusPlanFactory = std::move(factory); }
    // The plan the focus-plan form edits; none gives the default without a plan.
    void setFocusPlanState(std::shared_ptr<FocusPlanState> plan);
    FocusPlanState& focusPlanState() const { return *m_focusPlan; }
    // Told "Event popover" when event details show; none records nothing.
    void setResponsivenessRecorder(std::shared_ptr<ResponsivenessRecorder> recorder);

    // Shows `content` (the popover takes it) for `presented`, pointing at
    // `anchor` in `view`'s coordinates (`view` null: the anchor view). Without
    // any view nothing is shown, nothing is closed and `content` is deleted;
    // false then.
    bool present(QWidget* content, Presented presented, QRect anchor, QWidget* view,
                 PopoverEdge arrowEdge = PopoverEdge::leading);

    // The details of the event `eventID` (a render id, which names the stored
    // event) in the registered factory's content. Nothing without a context,
    // a factory, a view, or when the event is gone. Its buttons look the event
    // up again: edit runs `onEdit`, delete closes and runs the actions'
    // deleteEvent, an answer goes to the actions' repository (when there is
    // one) and closes.
    void showEventDetail(const QString& eventID, const QColor& calendarColor, QRect anchor, QWidget* view,
                         EventAction onEdit);

    // The focus-plan form for the current plan, from the registered factory.
    // Nothing without a factory or a view, or while the plan has none.
    void showFocusPlan(QRect anchor, QWidget* view);

    // Closes the current popover without running `onDismiss`.
    void closeSilently();
    // Closes silently, then runs `then`: 0.3 s later on the clock when a
    // popover was shown, else on the next turn of the event loop. Nothing
    // runs once the presenter is gone.
    void dismiss(std::function<void()> then);

    // The binding chip cards and time pickers use as their "is presented":
    // true while a popover is shown; setting false closes silently, true does nothing.
    bool isShown() const;
    void setShown(bool shown);
    // A closer for content: closes silently; nothing once the presenter is gone.
    PresentationCloser closer();

    const std::optional<Presented>& presented() const { return m_presented; }
    // Writes `presented`; presentedChanged only when the value differs.
    void setPresented(std::optional<Presented> presented);

    // Run when the user closes the current popover; every show and every
    // close by the program resets it.
    void setOnDismiss(std::function<void()> onDismiss) { m_onDismiss = std::move(onDismiss); }

    PopoverHost* popover() const { return m_popover; }

Q_SIGNALS:
    void presentedChanged();

private:
    QWidget* positioningView(QWidget* view) const;
    void show(PopoverHost* host, Presented presented, QRect anchor, QWidget* view, PopoverEdge arrowEdge);
    void popoverClosed(PopoverHost* host);
    std::shared_ptr<Event> resolve(const QString& eventID) const;

    std::shared_ptr<Clock> m_clock;
    PopoverRegistry* m_registry;
    std::optional<Context> m_context;
    QPointer<QWidget> m_anchorView;
    QPointer<PopoverHost> m_popover;
    std::function<void()> m_onDismiss;
    std::optional<Presented> m_presented;
    EventDetailFactory m_eventDetailFactory;
    FocusPlanFactory m_focusPlanFactory;
    std::shared_ptr<FocusPlanState> m_focusPlan;
    std::shared_ptr<ResponsivenessRecorder> m_recorder;
    std::vector<Clock::TimerId> m_dismissTimers;
};

}  // namespace orvu

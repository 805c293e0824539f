#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtWidgets/QMenu>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Popovers/AvailabilityPopover.h"
#include "orvu_Calendar/Popovers/EventPopoverController.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/Popovers/PopoverRegistry.h"

class QWidget;

namespace orvu {

class Calendar;
class Clock;
class Event;
class EventClipboard;
class GridEventClickOpener;
class GridPopoverPresenter;
class MainWindowModel;
class ModelContext;
class UserDefaults;
class WeekSceneView;
class WeekTimedGridView;

// The popovers of the main window's calendar. A click on an event tile of
// the day or week grids (timed grid and all-day row) opens the event's card
// in a PopoverHost anchored at the tile, its arrow on the leading edge, or,
// with "rightSidebar.inspectorEditor" on, hands the event to the inspector
// (EventPopoverController decides, as for any event row); one card is open
// at a time, and the clicked event becomes its page's selection. The card
// takes the second press of a double click on the tile, which closes it and
// opens the editor. A right-click on a tile opens the event's context menu, whose
// commands go to the window's EventActionHandler ("Block on calendar" to
// the block sheet). "Find a time" opens the availability popover of an
// event with guests; picking a slot there moves the event through the
// handler (which asks what it must).
//
// The availability popover is shown through the window's
// GridPopoverPresenter (presenter()), which the grids share for their other
// popovers, so one of them is open at a time; the context menu is built by
// GridMenuFactory.
//
// The card's content comes from the card factory (setEventCardFactory);
// until one is set a small card shows the title, the time and "Find a Time".
// Every popover is registered with the window's PopoverRegistry, which the
// shortcut key monitor asks first on Escape.
//
// Main thread only; the model and the context outlive it.
class MainWindowPopovers : public QObject {
    Q_OBJECT

public:
    using ContentFactory = EventPopoverController::ContentFactory;

    struct Environment {
        MainWindowModel* model = nullptr;
        std::shared_ptr<ModelContext> context;
        std::shared_ptr<UserDefaults> defaults;
        std::shared_ptr<Clock> clock;
        NotificationCenter* center = nullptr;
        EventClipboard* clipboard = nullptr;
        // The name the user gave an account, else its address (absent: the address).
        std::function<QString(const QString& account)> accountDisplayName;
        // The registry the key monitor asks on Escape; it outlives every
        // popover (none: one of the process's own that lives until exit).
        PopoverRegistry* popovers = nullptr;
        AvailabilityPopover::Loader availabilityLoader;
        std::function<void(const QString& action)> recordAction;
    };

    MainWindowPopovers(Environment environment, QWidget* window);
    ~MainWindowPopovers() override;

    PopoverRegistry& registry() const { return *m_registry; }
    GridEventClickOpener& clickOpener() const { return *m_opener; }
    // The window's grid popovers: anchored at the window, lent the window's
    // actions, store context and theme.
    GridPopoverPresenter& presenter() const { return *m_presenter; }

    // The event card's content; an empty factory brings back the small default card.
    void setEventCardFactory(ContentFactory factory);
    // The small card: the event's title and time, and "Find a Time" (calling
    // `findATime`) when the event has guests.
    static QWidget* defaultEventCard(const EventPopoverContentInputs& inputs,
                                     std::function<void()> findATime);

    void setTheme(const AppTheme& theme);

    // Takes clicks on the grids of a day or week page, lends the page's
    // popover presenters the window's registry and its band the window's
    // event card (a month page's events get that card too; other pages: nothing),
    // and opens the card of an event the page's timed grid revealed on
    // request, as a click would (with "rightSidebar.inspectorEditor" on the
    // page hands it to the inspector instead).
    void watchPage(QWidget* page);

    // What a click on the tile of `eventID` at `anchor` (global) does. With
    // the click's press timestamp, a second press on the tile within the
    // desktop's double-click interval, which the open card takes, closes the
    // card and opens the editor.
    void openEventCard(const QString& eventID, const QRect& anchor, QWidget* tileView,
                       std::optional<quint64> pressTimestamp = std::nullopt);
    // The event's context menu at `globalPosition`; null when the event is gone.
    QMenu* openContextMenu(const QString& eventID, const QPoint& globalPosition, QWidget* parent);
    // The availability popover of the event at `anchor` (global); closes an
    // open card first. Nothing for an event that is gone.
    void openFindATime(const QString& eventID, const QRect& anchor);

    // What is open now (null when nothing).
    PopoverHost* eventCard() const;
    EventPopoverController* eventCardController() const;
    PopoverHost* availabilityPopover() const { return m_availability; }
    QMenu* contextMenu() const { return m_menu; }

private:
    void openRevealedEvent(const QString& eventID, WeekTimedGridView& grid);
    std::shared_ptr<Event> resolve(const QString& eventID) const;
    // Makes the clicked tile's event its page's selection, as the keyboard's
    // commands on the selected event expect.
    static void selectTile(QWidget* tileView, const QString& tileID, const Event& event);
    // The event's calendar among the window's, or null.
    std::shared_ptr<Calendar> calendarOf(const Event& event) const;

    Environment m_env;
    QPointer<QWidget> m_window;
    PopoverRegistry* m_registry = nullptr;
    GridEventClickOpener* m_opener = nullptr;
    GridPopoverPresenter* m_presenter = nullptr;
    ContentFactory m_cardFactory;
    AppTheme m_theme = AppTheme::fallback();
    // The hidden stand-in over the clicked tile that the card's controller
    // watches and anchors at; the next click replaces it.
    QPointer<QWidget> m_cardAnchor;
    QPointer<EventPopoverController> m_cardController;
    QPointer<PopoverHost> m_availability;
    QPointer<QMenu> m_menu;
};

}  // namespace orvu

#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Grids/GridPopoverPresenter.h"
#include "orvu_Calendar/Grids/MonthTarget.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/Shared/SingleClickWait.h"
#include "orvu_Calendar/ViewData/MonthDayRefs.h"

class QMenu;

namespace orvu {

class Calendar;
class Clock;
class Event;
class EventActionHandler;
class EventClipboard;
class GridPainter;
class GridStyle;
class ModelContext;
class MonthWeekRowView;
class PopoverRegistry;
class TaskChipActions;
class UserDefaults;

// The month grid's inputs shared by every row of one render.
struct MonthGridContext {
    QPointer<EventActionHandler> actions;
    ModelContext* modelContext = nullptr;
    AppTheme theme = AppTheme::fallback();
    std::vector<std::shared_ptr<Calendar>> calendars;  // all of them, for menus and moves
    QHash<QString, QColor> calendarColors;             // visible calendars by Google id
    QSet<QString> blockedEventIDs;
    TimeDisplayMode timeMode = TimeDisplayMode::twentyFourHour;
    QStringList accountEmails;
    std::function<void(Date day)> onDayTap;
    std::function<void(const QString& eventID)> onEventSelect;
};

// The one non-visual object behind a month grid: it turns the targets its
// rows report (clicks, menus, drops) into popovers, inspector requests,
// editor requests and the window's event actions, and hands rows and the
// weekday header one style and painter per appearance. It draws nothing.
//
// Rows are held by QPointer (a deleted row drops out); popovers go through
// the one GridPopoverPresenter it owns; closures given to popovers and
// menus capture ids and QPointers, and look the event up again when they
// run, so a deleted event or row does nothing. A drop names an event by
// opaque text from any application: it moves only a stored event of a
// visible calendar whose timing the user may change, and only to another
// day. "orvu.focusEventInCalendar" shows the named event from the topmost
// row that draws it; "orvu.editSelectedEvent" edits the event whose
// details are shown.
//
// Main thread only.
class MonthGridController : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kFocusEventNotification = "orvu.focusEventInCalendar";
    static constexpr const char* kEditSelectedNotification = "orvu.editSelectedEvent";
    static constexpr double kMoreListRowHeight = 20;

    struct Dependencies {
        std::shared_ptr<Clock> clock;
        PopoverRegistry* popovers = nullptr;
        std::shared_ptr<UserDefaults> defaults;  // the standard defaults when null
        NotificationCenter* center = nullptr;    // the default centre when null
        EventClipboard* clipboard = nullptr;
        // The name the user gave an account, else its address (absent: the address).
        std::function<QString(const QString& account)> accountDisplayName;
        TaskChipActions* taskActions = nullptr;
        GregorianCalendar calendar = GregorianCalendar::current();
        GridPopoverPresenter::EventDetailFactory eventDetailFactory;
    };

    struct StylePair {
        std::shared_ptr<const GridStyle> style;
        std::shared_ptr<GridPainter> painter;
    };

    explicit MonthGridController(Dependencies dependencies, QObject* parent = nullptr);
    ~MonthGridController() override;

    void setContext(std::optional<MonthGridContext> context);
    const std::optional<MonthGridContext>& context() const { return m_context; }
    GridPopoverPresenter& presenter() const { return *m_presenter; }
    const Dependencies& dependencies() const { return m_deps; }

    // The style and painter of an appearance: the very same pair while
    // theme, explicit clock mode and scale stay equal.
    StylePair gridStyle(const AppTheme& theme, TimeDisplayMode timeMode, double displayScale);

    void addRow(MonthWeekRowView* row);
    QList<MonthWeekRowView*> rows() const;

    // A click of `clickCount` on `target`; `pressTimestamp` is its press's
    // input time, when known, and `heldMs` how long the button was down.
    // A pointer's single click on an event selects it at once and shows its
    // card only once the click cannot be the first half of a double click
    // (the desktop's double-click interval from the press has run out on the
    // clock); a double click opens the editor with no card drawn on the way,
    // and any other click or menu first withdraws the waiting card. Without
    // a press time (assistive tools' press) or a clock, and in inspector
    // mode, a click acts at once. A card that is open still takes the next
    // press: one on the event within the interval opens the editor.
    void handleClick(const MonthTarget& target, MonthWeekRowView& row, int clickCount,
                     std::optional<quint64> pressTimestamp = std::nullopt, quint64 heldMs = 0);
    // Whether a single click's card waits for the double-click decision.
    bool isCardPending() const { return m_cardWait.isPending(); }
    // The target's context menu (owned by the row, deleted when closed); null for none.
    QMenu* menu(const std::optional<MonthTarget>& target, MonthWeekRowView& row);
    // The movable event `text` names: a stored event of a visible calendar
    // whose timing the user may change; null for anything else.
    std::shared_ptr<Event> movableEvent(const QString& text) const;
    // A drop of `text` on `day`; `pressedDay` is the day whose cell the drag
    // began in (a multi-day event moves by the days from it to `day`), absent
    // for a drag from elsewhere (the event's start day then lands on `day`).
    // True when the move was asked for (saved, or waiting for an answer).
    bool moveEvent(const QString& text, const MonthDayRefs& day,
                   std::optional<Date> pressedDay = std::nullopt);

    // The start of a new event made on `day`: 09:00, the next valid time on
    // a day that skips it, `day` itself when the calendar forms none.
    Date newEventStart(Date day) const;

    // The presented event's id (kept after its popover closes).
    const std::optional<QString>& presentedEventID() const { return m_presentedEventID; }

private:
    bool inspectorMode() const;
    std::shared_ptr<Event> resolve(const QString& eventID) const;
    void createEvent(Date day);
    void showEvent(const CalendarRenderEvent& event, MonthWeekRowView& row, QRectF rect,
                   std::optional<quint64> pressTimestamp = std::nullopt);
    void openEditor(const CalendarRenderEvent& event);
    // The event or working location `target` names in `row`, if it still shows.
    const CalendarRenderEvent* clickedEvent(const MonthTarget& target, MonthWeekRowView& row) const;
    // A pointer's single click on an event: its card after the double-click
    // decision (see handleClick).
    void showEventAfterDoubleClickWait(const MonthTarget& target, MonthWeekRowView& row,
                                       std::optional<quint64> pressTimestamp, quint64 heldMs);
    void showFocusTask(const FocusTaskMerge::Item& item, const CalendarRenderEvent& block,
                       MonthWeekRowView& row, QRectF rect);
    void showTaskChip(const TaskChip& chip, bool doubleClick, MonthWeekRowView& row, QRectF rect);
    // The time picker of `chip`, at the chip's rectangle in `row`, in place of what was shown.
    void showTimePicker(const TaskChip& chip, MonthWeekRowView& row, QRectF rect);
    // What "Set time…" and "Change time…" run: the picker while row and controller live.
    std::function<void()> timePickerOpener(const TaskChip& chip, MonthWeekRowView& row, QRectF rect);
    void toggleCompletion(const TaskChip& chip);
    void toggleFocus(const FocusTaskMerge::Item& item);
    void showMoreList(const MonthDayRefs& day, MonthWeekRowView& row, QRectF rect);
    // The menus of a focus block serving a task and of a task chip, parented
    // to `parent`; "Set time…" shows the picker at `rect` in `row`.
    QMenu* focusTaskMenu(const FocusTaskMerge::Item& item, QWidget* parent) const;
    QMenu* taskChipMenu(const TaskChip& chip, MonthWeekRowView& row, QRectF rect, QWidget* parent);
    void focusEvent(const Notification& notification);
    void editPresentedEvent();
    QColor calendarColor(const QString& calendarID) const;

    Dependencies m_deps;
    std::optional<MonthGridContext> m_context;
    GridPopoverPresenter* m_presenter = nullptr;
    QList<QPointer<MonthWeekRowView>> m_rows;
    std::optional<QString> m_presentedEventID;
    SingleClickWait m_cardWait;  // a single click's card, until no double click can follow
    struct CachedStyle {
        AppTheme theme;
        TimeDisplayMode timeMode;
        double scale;
        StylePair pair;
    };
    std::optional<CachedStyle> m_styleCache;
    std::vector<NotificationCenter::Token> m_observers;
};

}  // namespace orvu

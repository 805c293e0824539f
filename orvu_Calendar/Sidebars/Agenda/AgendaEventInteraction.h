#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtGui/QColor>
#include <memory>

#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/ViewData/CalendarRenderEvent.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaServices.h"
#include "orvu_Calendar/Sidebars/Kit/AgendaContext.h"

class QMenu;
class QWidget;

namespace orvu {

class EventPopoverController;

// Makes a widget that stands for one event in the agenda (an event row, a
// chip, the primary card) behave like the event: a click shows its detail
// card at the widget (or puts it in the inspector while
// "rightSidebar.inspectorEditor" is on), a double click opens the editor,
// and the context menu offers Open, Join (events with a meeting) and Copy
// Link (events Google already knows). Every action looks the live event up
// by id first and does nothing when it has gone.
//
// The widget keeps its place across refreshes; setEvent() hands it each
// refresh's snapshot and context. Main thread only; a child of the widget.
class AgendaEventInteraction : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kTemporaryIDPrefix = "orvu-temp-";
    // How the popover controller draws a row that opens an event.
    static constexpr double kRowOpacity = 0.92;

    AgendaEventInteraction(QWidget* row, std::shared_ptr<const AgendaServices> services,
                           const AppTheme& theme);
    // Takes the popover controller (a child of the row) with it.
    ~AgendaEventInteraction() override;

    void setEvent(const CalendarRenderEvent& event, const QColor& color, const AgendaContext& context);
    void setTheme(const AppTheme& theme);
    // The row's own opacity (0.55 for ended and declined rows), under the
    // controller's 92 %.
    void setRowOpacity(double opacity);

    const CalendarRenderEvent& event() const { return m_event; }
    EventPopoverController* controller() const { return m_controller; }

    // The menu's items, in order, for this event.
    QStringList menuTitles() const;
    QMenu* makeMenu(QWidget* parent);
    void open();
    bool join();
    bool copyLink();

private:
    void rebuildController();

    QPointer<QWidget> m_row;
    std::shared_ptr<const AgendaServices> m_services;
    AppTheme m_theme;
    CalendarRenderEvent m_event;
    QColor m_color;
    AgendaContext m_context;
    QPointer<EventPopoverController> m_controller;
};

}  // namespace orvu

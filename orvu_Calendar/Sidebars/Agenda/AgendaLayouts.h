#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <optional>

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/ViewData/CalendarRenderEvent.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaRowItems.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaTexts.h"
#include "orvu_Calendar/Sidebars/Kit/AgendaContext.h"

class QAbstractButton;

namespace orvu {

class AgendaLabel;
class AgendaPrimaryCard;
class AgendaTodaySection;
class AgendaTomorrowSection;
class SidebarJoinButton;
class SidebarActionButton;
class SidebarOverflowScroll;
class WidgetEmptyState;
struct AgendaDayModel;

// One of the agenda's three shapes over the same day model; the widget
// keeps one at a time, made for the height it has, and hands it each
// refresh's model. Main thread only.
class AgendaLayout : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    virtual AgendaLayoutKind kind() const = 0;
    virtual void setModel(const AgendaDayModel& model, const GregorianCalendar& calendar) = 0;
};

// "AGENDA" over a scrolling column of today and tomorrow, or the empty
// state "Nothing scheduled" when neither day has anything.
class AgendaLargeLayout : public AgendaLayout {
    Q_OBJECT
public:
    AgendaLargeLayout(AgendaRowItems rows, TimeDisplayMode timeMode, QWidget* parent = nullptr);
    AgendaLayoutKind kind() const override { return AgendaLayoutKind::large; }
    void setModel(const AgendaDayModel& model, const GregorianCalendar& calendar) override;

    AgendaTodaySection* today() const { return m_today; }
    AgendaTomorrowSection* tomorrow() const { return m_tomorrow; }
    WidgetEmptyState* emptyState() const { return m_empty; }
    SidebarOverflowScroll* scroll() const { return m_scroll; }
    bool showsEmptyState() const;

private:
    AgendaTodaySection* m_today;
    AgendaTomorrowSection* m_tomorrow;
    WidgetEmptyState* m_empty;
    SidebarOverflowScroll* m_scroll;
};

// "AGENDA", the primary card and the first two entries of today.
class AgendaMediumLayout : public AgendaLayout {
    Q_OBJECT
public:
    static constexpr int kEntryLimit = 2;

    explicit AgendaMediumLayout(AgendaRowItems rows, QWidget* parent = nullptr);
    AgendaLayoutKind kind() const override { return AgendaLayoutKind::medium; }
    void setModel(const AgendaDayModel& model, const GregorianCalendar& calendar) override;

    AgendaPrimaryCard* card() const { return m_card; }
    AgendaRowColumn* entries() const { return m_entries; }

private:
    AgendaRowItems m_rows;
    AgendaPrimaryCard* m_card;
    AgendaRowColumn* m_entries;
};

// One 30-point line: a bar in the primary item's colour, what matters now
// ("Standup · in 5 min", "Free until 11:00") and Join or Focus.
class AgendaCollapsedLayout : public AgendaLayout {
    Q_OBJECT
public:
    static constexpr int kHeight = 30;

    explicit AgendaCollapsedLayout(AgendaRowItems rows, QWidget* parent = nullptr);
    AgendaLayoutKind kind() const override { return AgendaLayoutKind::collapsed; }
    void setModel(const AgendaDayModel& model, const GregorianCalendar& calendar) override;

    // The bar's colour: focus for a session or block, the event's colour for
    // a current or next event the model holds, none otherwise.
    static std::optional<QColor> accentColor(const AgendaDayModel& model);

    QString statusText() const;
    std::optional<QColor> shownAccent() const { return m_accent; }
    SidebarJoinButton* joinButton() const { return m_join; }
    SidebarActionButton* focusButton() const { return m_focus; }
    bool showsJoin() const;
    bool showsFocus() const;
    const std::optional<AgendaFocusRequest>& lastRequest() const { return m_lastRequest; }

    void join();
    void scheduleFocus();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AgendaRowItems m_rows;
    std::optional<QColor> m_accent;
    AgendaLabel* m_status;
    SidebarJoinButton* m_join = nullptr;
    std::optional<QColor> m_joinColor;
    SidebarActionButton* m_focus;
    std::optional<CalendarRenderEvent> m_event;
    AgendaContext m_context;
    std::optional<Date> m_focusUntil;
    std::optional<AgendaFocusRequest> m_lastRequest;
};

}  // namespace orvu

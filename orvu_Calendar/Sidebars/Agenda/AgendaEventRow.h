#pragma once

#include <QtWidgets/QWidget>
#include <memory>
#include <optional>

#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/ViewData/CalendarRenderEvent.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaServices.h"
#include "orvu_Calendar/Sidebars/Kit/AgendaContext.h"

namespace orvu {

class AgendaEventInteraction;
class AgendaLabel;
class AgendaRowFrameView;

// One timed event of the agenda: the start time (stronger while the event
// runs) and the event's colour bar, then a title line (a moon for focus
// blocks, the title, struck through when declined, a link icon when the
// block is tied to a task, a camera for a video call) over either the
// overlap line or the duration and location. Ended and declined events are
// dimmed; the row is tinted under the pointer and opens its event like any
// agenda item. setEvent() takes each refresh's values and changes texts only.
// Main thread only.
class AgendaEventRow : public QWidget {
    Q_OBJECT
public:
    static constexpr double kDimmedOpacity = 0.55;

    AgendaEventRow(std::shared_ptr<const AgendaServices> services, const AgendaContext& context,
                   const AppTheme& theme, QWidget* parent = nullptr);

    void setEvent(const CalendarRenderEvent& event, const std::optional<QString>& overlaps,
                  const AgendaContext& context);
    void setTheme(const AppTheme& theme);

    const CalendarRenderEvent& event() const { return m_event; }
    QString timeText() const;
    bool isEmphasised() const;
    bool isDimmed() const { return m_dimmed; }
    QString titleText() const;
    bool isStruckThrough() const;
    QString secondLine() const;
    bool showsOverlap() const { return m_overlaps.has_value(); }
    bool showsMoon() const;
    bool showsLink() const;
    bool showsCamera() const;
    AgendaEventInteraction* interaction() const { return m_interaction; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void applyLook();

    std::shared_ptr<const AgendaServices> m_services;
    AppTheme m_theme;
    CalendarRenderEvent m_event;
    std::optional<QString> m_overlaps;
    bool m_declined = false;
    bool m_dimmed = false;
    bool m_hovered = false;
    AgendaRowFrameView* m_frame;
    QWidget* m_moon;
    AgendaLabel* m_title;
    QWidget* m_link;
    QWidget* m_camera;
    AgendaLabel* m_caption;
    AgendaEventInteraction* m_interaction;
};

}  // namespace orvu

#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <memory>
#include <optional>

#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/ViewData/CalendarRenderEvent.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaPlanner.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaServices.h"
#include "orvu_Calendar/Sidebars/Kit/AgendaContext.h"

class QLabel;
class QVBoxLayout;

namespace orvu {

class AgendaEventInteraction;
class AgendaLabel;
class ModelContext;
class SidebarJoinButton;
struct AgendaDayModel;

// The card at the top of the agenda: what matters now. A running focus
// session or block (moon, "Focus · 20 min left", title, progress, "Until
// 10:25 · next: …"), the event under way ("Now · 25 min left", title,
// progress), the next event ("In 10 min", title, its times) or a clear day
// ("Nothing else today", "Free until tomorrow 8:30"); the overlap line under
// an item that overlaps another; Join while a meeting runs or starts within
// ten minutes. On a rounded card fill with an accent bar on the leading
// edge. The card of an event opens it like an event row. Every text is
// computed from the model's `now`; setModel() at each refresh changes texts,
// not widgets. Main thread only.
class AgendaPrimaryCard : public QWidget {
    Q_OBJECT
public:
    AgendaPrimaryCard(std::shared_ptr<const AgendaServices> services, const AppTheme& theme,
                      QWidget* parent = nullptr);
    ~AgendaPrimaryCard() override;

    void setModel(const AgendaDayModel& model);
    void setTheme(const AppTheme& theme);

    // Opens the event's meeting in the account of its calendar: the live
    // event's meeting link, else the first meeting link of its description,
    // then its location, through conferenceOpenURL. Only an https address or
    // a meeting application's own link is opened; the stored event gone, no
    // link, a link that is not a valid address or of another scheme (file,
    // javascript …) do nothing and give false.
    static bool joinMeeting(const CalendarRenderEvent& event, const AgendaContext& context,
                            ModelContext& modelContext, const AgendaServices& services);

    QColor accentColor() const { return m_accent; }
    QString headerText() const;
    QString titleText() const;
    QString detailText() const;
    std::optional<QString> overlapText() const;
    double progress() const { return m_progress; }
    bool showsProgress() const;
    SidebarJoinButton* joinButton() const { return m_join; }
    bool showsJoin() const;
    AgendaEventInteraction* interaction() const { return m_interaction; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    class ProgressBar;
    void applyLook();
    void setJoin(const std::optional<QColor>& color);

    std::shared_ptr<const AgendaServices> m_services;
    AppTheme m_theme;
    QColor m_accent;
    double m_progress = 0;
    std::optional<CalendarRenderEvent> m_event;
    AgendaContext m_context;
    AgendaLabel* m_header;
    QLabel* m_title;
    ProgressBar* m_bar;
    AgendaLabel* m_detail;
    AgendaLabel* m_overlap;
    QWidget* m_headerRow;
    SidebarJoinButton* m_join = nullptr;
    std::optional<QColor> m_joinColor;
    AgendaEventInteraction* m_interaction = nullptr;
    bool m_focusHeader = false;
};

}  // namespace orvu

#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <functional>

#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Focus/Planning/FocusScheduleRequest.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaServices.h"
#include "orvu_Calendar/Sidebars/FocusSchedule/FocusSchedulePopoverModel.h"

class QWidget;

namespace orvu {

class FocusSchedulePopover;
class PopoverHost;
class PopoverRegistry;

// Shows the schedule popover for a request at the view that asked for it
// (a task row's "Schedule…" or "Move…", an agenda gap's focus button), one
// at a time: a new request closes the open popover first. The popover closes
// itself on "Cancel" and after confirming; a click outside discards it.
//
//   FocusSchedulePresentation presentation(environmentFactory, themeSource, &registry);
//   tasks.presentSchedule = presentation.presenter();
//   agenda.scheduleFocus = presentation.agendaPresenter();
//
// Main thread only; the presenters do nothing once it is gone.
class FocusSchedulePresentation : public QObject {
    Q_OBJECT

public:
    // The popover model's environment, made afresh for each popover
    // (onClose is set here).
    using EnvironmentFactory = std::function<FocusSchedulePopoverModel::Environment()>;

    FocusSchedulePresentation(EnvironmentFactory environment, std::function<AppTheme()> theme,
                              PopoverRegistry* popovers, QObject* parent = nullptr);
    ~FocusSchedulePresentation() override;

    void present(const FocusScheduleRequest& request, QWidget* anchor);
    FocusSchedulePresenter presenter();
    // A gap of the agenda: its window, no task, no account, nothing to move.
    std::function<void(const AgendaFocusRequest& request, QWidget* anchor)> agendaPresenter();

    // The open popover and its host; null while none is open.
    FocusSchedulePopover* popover() const;
    PopoverHost* host() const { return m_host; }

private:
    EnvironmentFactory m_environment;
    std::function<AppTheme()> m_theme;
    PopoverRegistry* m_popovers;
    QPointer<PopoverHost> m_host;
};

}  // namespace orvu

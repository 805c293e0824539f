#include "orvu_Calendar/Sidebars/FocusSchedule/FocusSchedulePresentation.h"

#include <QtWidgets/QWidget>

#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/Sidebars/FocusSchedule/FocusSchedulePopover.h"

namespace orvu {

FocusSchedulePresentation::FocusSchedulePresentation(EnvironmentFactory environment,
                                                     std::function<AppTheme()> theme,
                                                     PopoverRegistry* popovers, QObject* parent)
    : QObject(parent),
      m_environment(std::move(environment)),
      m_theme(std::move(theme)),
      m_popovers(popovers) {}

FocusSchedulePresentation::~FocusSchedulePresentation() {
    if (m_host) m_host->closeAs(PopoverCloseReason::program);
}

FocusSchedulePopover* FocusSchedulePresentation::popover() const {
    return m_host && m_host->isOpen() ? qobject_cast<FocusSchedulePopover*>(m_host->content()) : nullptr;
}

void FocusSchedulePresentation::present(const FocusScheduleRequest& request, QWidget* anchor) {
    if (m_host) m_host->closeAs(PopoverCloseReason::program);
    const AppTheme theme = m_theme ? m_theme() : AppTheme::fallback();
    auto* host = new PopoverHost(m_popovers);
    host->setDeleteOnClose(true);
    host->setTheme(theme);
    m_host = host;
    FocusSchedulePopoverModel::Environment environment =
        m_environment ? m_environment() : FocusSchedulePopoverModel::Environment{};
    const QPointer<PopoverHost> closing(host);
    environment.onClose = [closing] {
        if (closing) closing->closeAs(PopoverCloseReason::program);
    };
    auto model = std::make_unique<FocusSchedulePopoverModel>(request, std::move(environment));
    host->setContent(new FocusSchedulePopover(std::move(model), theme));
    QRect anchorRect;
    QScreen* screen = nullptr;
    if (anchor) {
        anchorRect = QRect(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
        screen = anchor->screen();
    }
    host->showFor(anchorRect, PopoverEdge::leading, screen);
}

FocusSchedulePresenter FocusSchedulePresentation::presenter() {
    return [self = QPointer<FocusSchedulePresentation>(this)](const FocusScheduleRequest& request,
                                                              QWidget* anchor) {
        if (self) self->present(request, anchor);
    };
}

std::function<void(const AgendaFocusRequest&, QWidget*)> FocusSchedulePresentation::agendaPresenter() {
    return
        [self = QPointer<FocusSchedulePresentation>(this)](const AgendaFocusRequest& gap, QWidget* anchor) {
            if (!self) return;
            FocusScheduleRequest request;
            request.id = gap.id;
            request.window = gap.window;
            self->present(request, anchor);
        };
}

}  // namespace orvu

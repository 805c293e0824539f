/*
 * Ties one agenda widget to its event: an opacity effect dims it, a context menu offers actions on
 * the event, and a popover controller is attached to it. setEvent() has to come first, since the
 * context menu stays shut while the event id is empty and no controller exists until then. The
 * stored event and context feed the later actions, while the controller is built for one id and
 * one colour and is replaced when either changes. join() and copyLink() need a model context and
 * return false without one.
 */
#include "orvu_Calendar/Sidebars/Agenda/AgendaEventInteraction.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidget>

#include "OrvuCore/EventHelpers/AppNotificationNames.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/Services/ExternalLinks.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaPrimaryCard.h"

namespace orvu {

AgendaEventInteraction::AgendaEventInteraction(QWidget* row, std::shared_ptr<const AgendaServices> services,
                                               const AppTheme& theme)
    : QObject(row), m_row(row), m_services(std::move(services)), m_theme(theme) {
    // Set before the controller, which then keeps it for its 92 %.
    auto* opacity = new QGraphicsOpacityEffect(row);
    opacity->setOpacity(kRowOpacity);
    row->setGraphicsEffect(opacity);
    row->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(row, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (!m_row || m_event.id.isEmpty()) return;
        QMenu* menu = makeMenu(m_row);
        // popup() returns at once, so nothing here could delete the menu afterwards. Without this
        // attribute each request would leave one more menu behind, held by the row until the row
        // itself goes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(m_row->mapToGlobal(at));
    });
}

AgendaEventInteraction::~AgendaEventInteraction() {
    // The controller belongs to the row, not to this object, so it has to be deleted by hand. If
    // the row deleted it first, the QPointer is already null and this does nothing.
    delete m_controller;
}

void AgendaEventInteraction::setEvent(const CalendarRenderEvent& event, const QColor& color,
                                      const AgendaContext& context) {
    // The id and colour are fixed when a controller is built, so a refresh that changes neither
    // keeps the current one. The comparison must run before the members below are overwritten.
    const bool rebuild = !m_controller || event.id != m_event.id || color != m_color;
    m_event = event;
    m_color = color;
    m_context = context;
    if (rebuild) rebuildController();
}

void AgendaEventInteraction::setTheme(const AppTheme& theme) {
    m_theme = theme;
    if (m_controller) m_controller->setTheme(theme);
}

void AgendaEventInteraction::setRowOpacity(double opacity) {
    if (!m_row) return;
    if (auto* effect = qobject_cast<QGraphicsOpacityEffect*>(m_row->graphicsEffect())) {
        // Starts from the constant, not from the effect's present value, so repeated refreshes do
        // not compound: 0.55 gives 0.92 × 0.55 = 0.506 every time, and 1.0 brings back 0.92.
        const double value = kRowOpacity * opacity;
        if (!qFuzzyCompare(effect->opacity(), value)) effect->setOpacity(value);
    }
}

void AgendaEventInteraction::rebuildController() {
    if (m_controller) delete m_controller;
    if (!m_row) return;
    EventPopoverController::Environment environment;
    environment.context = m_services->modelContext.get();
    environment.defaults = m_services->defaults;
    environment.clock = m_services->clock;
    environment.center = m_services->notifications;
    environment.actions = m_services->actions;
    environment.popovers = m_services->popovers;
    environment.theme = m_theme;
    environment.content = m_services->eventCard;
    EventPopoverController::Options options;
    options.calendarColor = m_color;
    options.arrowEdge = PopoverEdge::leading;
    options.handlesFocusRequests = false;
    // The lambdas below outlive this call and do not own the handler, so they check both that it
    // still exists and that its callback is set before calling.
    const QPointer<EventActionHandler> handler = m_services->actions;
    options.onEdit = [handler](Event& live) {
        if (handler && handler->editEvent()) handler->editEvent()(live);
    };
    options.onDelete = [handler](Event& live) {
        if (handler && handler->deleteEvent()) handler->deleteEvent()(live);
    };
    if (handler) options.repository = handler->repository();
    m_controller = new EventPopoverController(m_row, CalendarEventSource(m_event.id), std::move(environment),
                                              std::move(options));
}

QStringList AgendaEventInteraction::menuTitles() const {
    QStringList titles{tr("Open")};
    if (m_event.hasConference) titles << tr("Join");
    // An id such as "orvu-temp-7" gets no Copy Link. copyLink() repeats the test, so it also
    // refuses when called without the menu.
    if (!m_event.googleEventID.startsWith(QLatin1String(kTemporaryIDPrefix))) titles << tr("Copy Link");
    return titles;
}

QMenu* AgendaEventInteraction::makeMenu(QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("agendaEventMenu"));
    const QPointer<AgendaEventInteraction> self(this);
    const QStringList titles = menuTitles();
    // menuTitles() puts Open first for every event, so index 0 is there even when it is the only
    // title.
    menu->addAction(titles[0], this, [self] {
        if (self) self->open();
    });
    if (m_event.hasConference)
        menu->addAction(tr("Join"), this, [self] {
            if (self) self->join();
        });
    if (titles.contains(tr("Copy Link")))
        menu->addAction(tr("Copy Link"), this, [self] {
            if (self) self->copyLink();
        });
    return menu;
}

void AgendaEventInteraction::open() {
    NotificationCenter& center =
        m_services->notifications ? *m_services->notifications : NotificationCenter::defaultCenter();
    center.post(AppNotificationNames::openEventInApp,
                {{AppNotificationNames::eventIDKey, m_event.id},
                 {AppNotificationNames::dateKey, QVariant::fromValue(m_event.startDate)}});
}

bool AgendaEventInteraction::join() {
    if (!m_services->modelContext) return false;
    return AgendaPrimaryCard::joinMeeting(m_event, m_context, *m_services->modelContext, *m_services);
}

bool AgendaEventInteraction::copyLink() {
    if (m_event.googleEventID.startsWith(QLatin1String(kTemporaryIDPrefix)) || !m_services->modelContext)
        return false;
    const std::shared_ptr<Event> live = m_event.resolveModel(*m_services->modelContext);
    if (!live) return false;
    const auto found = m_context.accountByCalendar.constFind(m_event.calendarID);
    // A calendar without an entry passes on no account, and the copy is still attempted.
    const std::optional<QString> account =
        found == m_context.accountByCalendar.constEnd() ? std::nullopt : std::optional<QString>(*found);
    QClipboard* clipboard = m_services->clipboard ? m_services->clipboard : QGuiApplication::clipboard();
    return clipboard && copyGoogleCalendarEventLink(*live, account, *clipboard);
}

}  // namespace orvu

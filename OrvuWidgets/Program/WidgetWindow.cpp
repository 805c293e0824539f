/*
 * Keeps one scene in step with the timeline's entry, the theme and the screen scale, and turns
 * presses into a focus start or a link. Signals from the host and the styles end in invalidate(),
 * which marks the scene dirty; scene() is the one place that decides to rebuild, so painting, hit
 * testing and ticking read the same state. While a countdown runs, a clock timer calls tick(),
 * which rewrites the scene or builds it again. Timers are held by id, 0 meaning none.
 */
#include "OrvuWidgets/Program/WidgetWindow.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QMenu>

#include "OrvuCore/EventHelpers/OrvuDeepLink.h"
#include "OrvuUI/Theme/ThemedPalette.h"
#include "OrvuWidgets/Program/FocusStarter.h"
#include "OrvuWidgets/Program/WidgetStyles.h"
#include "OrvuWidgets/Views/FocusWidgetView.h"
#include "OrvuWidgets/Views/WidgetRenderer.h"
#include "OrvuWidgets/Views/WidgetViews.h"

namespace orvu {

WidgetWindow::WidgetWindow(PlacedWidget placed, Environment environment, QWidget* parent)
    : QWidget(parent), m_placed(std::move(placed)), m_environment(std::move(environment)) {
    Qt::WindowFlags flags = Qt::Tool | Qt::FramelessWindowHint;
    if (m_environment.placesItself) flags |= Qt::WindowStaysOnBottomHint;
    setWindowFlags(flags);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowTitle(WidgetKinds::displayName(m_placed.kind));
    setFixedSize(WidgetFamilies::size(m_placed.family).toSize());
    // The window is not visible yet, so moveEvent ignores this move and the saved position is not
    // reported back.
    if (m_environment.placesItself && m_placed.position) move(*m_placed.position);

    m_host = std::make_unique<WidgetTimelineHost>(
        m_placed.kind, m_placed.configuration,
        WidgetTimelineHost::Environment{m_environment.clock, m_environment.calendar,
                                        m_environment.directory});
    connect(m_host.get(), &WidgetTimelineHost::entryChanged, this, &WidgetWindow::invalidate);
    if (m_environment.styles)
        connect(m_environment.styles, &WidgetStyles::changed, this, &WidgetWindow::invalidate);
    // Started after the connections, so that an entry shown during start() already reaches
    // invalidate().
    m_host->start();
}

WidgetWindow::~WidgetWindow() {
    // Both callbacks capture this, so neither timer may outlive the window.
    if (m_tickTimer) m_environment.clock->cancelTimer(m_tickTimer);
    if (m_positionTimer) m_environment.clock->cancelTimer(m_positionTimer);
}

const WidgetScene& WidgetWindow::scene() {
    // The scale is compared here because a move to a screen of another density sends no signal to
    // invalidate().
    if (m_dirty || m_builtScale != devicePixelRatioF()) rebuild();
    return m_scene;
}

AppTheme WidgetWindow::theme() const {
    return m_environment.styles->theme(widgetEntryAppearance(m_host->entry()));
}

void WidgetWindow::setCalendar(const GregorianCalendar& calendar) {
    // Stored before the host is told: an entryChanged emitted during that call rebuilds the scene
    // from this copy.
    m_environment.calendar = calendar;
    m_host->setCalendar(calendar);
}

void WidgetWindow::setConfiguration(const AgendaConfiguration& configuration) {
    m_placed.configuration = configuration;
    m_host->setConfiguration(configuration);
}

void WidgetWindow::invalidate() {
    // Must come before updateTicking(), which calls scene() and would otherwise judge the old
    // entry's ticking area.
    m_dirty = true;
    update();
    updateTicking();
}

// Replaces scene, renderer and context together, so that a paint or a tick never mixes two styles
// or entries.
void WidgetWindow::rebuild() {
    const double scale = devicePixelRatioF();
    const WidgetEntry& entry = m_host->entry();
    const WidgetStyles::Drawing drawing = m_environment.styles->drawing(widgetEntryAppearance(entry), scale);
    m_renderer = drawing.renderer;
    m_context.style = drawing.style;
    m_context.renderingMode = WidgetRenderingMode::fullColor;
    m_context.calendar = m_environment.calendar;
    m_context.urlScheme = m_environment.urlScheme;
    m_context.size = WidgetFamilies::contentSize(m_placed.family);
    m_context.now = m_environment.clock->now();
    m_scene = m_environment.builder ? m_environment.builder(m_placed.kind, m_placed.family, entry, m_context)
                                    : WidgetViews::scene(m_placed.kind, m_placed.family, entry, m_context);
    m_builtScale = scale;
    m_dirty = false;
}

bool WidgetWindow::retickCountdown() {
    // A dirty scene may belong to an earlier entry, and a scene from a custom builder need not
    // hold the countdown's elements; both have to be built anew.
    if (m_dirty || m_environment.builder || m_placed.kind != WidgetKind::focus) return false;
    const auto* focus = std::get_if<FocusEntry>(&m_host->entry());
    if (!focus) return false;
    m_context.now = m_environment.clock->now();
    return FocusWidgetView::tick(m_scene, *focus, m_context);
}

void WidgetWindow::paintEvent(QPaintEvent* event) {
    // Fetched before m_renderer is used, since the first rebuild is what sets the renderer.
    const WidgetScene& current = scene();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF dirty = event->rect();
    const bool whole = dirty.contains(QRectF(rect()));
    m_renderer->paint(current, painter, whole ? std::nullopt : std::optional<QRectF>(dirty));
    ++m_paintCount;
    m_lastPaintedArea = event->rect();
}

void WidgetWindow::updateTicking() {
    // Calling scene() here cannot loop, because rebuild() never calls back into invalidate() or
    // updateTicking().
    const bool wanted = scene().tickingRect.has_value() && !countdownIsOver();
    if (wanted && !m_tickTimer) {
        m_tickTimer = m_environment.clock->startTimer(kTickInterval, true, [this] { tick(); });
    } else if (!wanted && m_tickTimer) {
        m_environment.clock->cancelTimer(m_tickTimer);
        m_tickTimer = 0;
    }
}

void WidgetWindow::tick() {
    // A countdown whose text keeps its length is rewritten in place; any
    // other change builds the scene again.
    if (!retickCountdown()) m_dirty = true;
    // Read after the rewrite, as a rebuild may move or drop the area. The aligned rectangle rounds
    // outwards: an area from 10.4 to 50.2 is repainted from 10 to 51.
    const std::optional<QRectF> area = scene().tickingRect;
    if (area)
        update(area->toAlignedRect());
    else
        update();
    // The tick that reaches the end paints the zero and is the last.
    updateTicking();
}

// The end instant itself counts as over, matching the countdown's 0:00. An entry without a running
// session or without an end is never over.
bool WidgetWindow::countdownIsOver() const {
    const auto* focus = std::get_if<FocusEntry>(&m_host->entry());
    if (!focus || !focus->payload || !focus->payload->running) return false;
    const std::optional<Date> endsAt = focus->payload->running->endsAt;
    return endsAt && *endsAt <= m_environment.clock->now();
}

void WidgetWindow::press(QPointF point) {
    const WidgetScene& current = scene();
    // Tested before the links, so that a press on "Start" does not also open the link beneath it.
    if (current.startFocusRect && current.startFocusRect->contains(point)) {
        if (m_environment.focusStarter)
            m_environment.focusStarter->start();
        else
            open(OrvuDeepLink::focusStartURL(m_environment.urlScheme));
        return;
    }
    if (const std::optional<QUrl> link = current.linkAt(point)) open(*link);
}

void WidgetWindow::open(const QUrl& url) {
    // The focus-start link is accepted by comparison, whether or not route() knows it; any other
    // link must be routed.
    const bool routed = OrvuDeepLink::route(url, {}).has_value() ||
                        url == OrvuDeepLink::focusStartURL(m_environment.urlScheme);
    if (!routed || !m_environment.opener) return;
    m_environment.opener(url);
}

QMenu* WidgetWindow::makeContextMenu(QWidget* parent) {
    auto* menu = new QMenu(parent);
    const AppTheme drawnIn = theme();
    menu->setPalette(themedPalette(QGuiApplication::palette(), drawnIn, drawnIn.palette.surfaceElevated));
    // The actions read m_placed.id when chosen, and with the window as their context they are
    // disconnected when it is destroyed.
    if (WidgetKinds::isConfigurable(m_placed.kind)) {
        menu->addAction(tr("Edit Widget…"), this, [this] { Q_EMIT editRequested(m_placed.id); });
    }
    menu->addAction(tr("Remove Widget"), this, [this] { Q_EMIT removeRequested(m_placed.id); });
    return menu;
}

void WidgetWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        press(event->position());
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void WidgetWindow::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = makeContextMenu(this);
    // popup() returns at once, so the menu has to delete itself; otherwise each opening would
    // leave another child on the window.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void WidgetWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (!m_environment.placesItself || !isVisible()) return;
    // Each move restarts the wait: moves at 0, 200 and 400 ms give one report, at 900 ms.
    if (m_positionTimer) m_environment.clock->cancelTimer(m_positionTimer);
    m_positionTimer = m_environment.clock->startTimer(kPositionSaveDelay, false, [this] {
        // The one-shot timer is spent, so its id is cleared before a later move or the destructor
        // could cancel it.
        m_positionTimer = 0;
        m_placed.position = pos();
        Q_EMIT moved(m_placed.id, pos());
    });
}

}  // namespace orvu

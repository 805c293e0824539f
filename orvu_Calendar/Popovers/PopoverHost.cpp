#include "orvu_Calendar/Popovers/PopoverHost.h"

#include <QtCore/QEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QScreen>
#include <QtWidgets/QVBoxLayout>
#include <cstdlib>

#if defined(ORVU_HAVE_XCB) && QT_CONFIG(xcb)
#define ORVU_ASKS_XCB 1
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

#include "orvu_Calendar/Popovers/PopoverRegistry.h"
#include "orvu_Calendar/Shared/ThemedPalette.h"

namespace orvu {

namespace {

constexpr int kPadding = 14;
constexpr qreal kCornerRadius = 10;
constexpr qreal kArrowHalfWidth = 9;

// The card and its arrow, in the widget's own coordinates, `inset` inside
// `frame`: half a pixel for the border's line, none for the outline that
// holds the line.
QPainterPath cardPath(const QRectF& frame, const PopoverPlacement& placement, qreal inset) {
    const qreal arrow = PopoverPlacement::kArrowLength;
    QRectF body = frame.adjusted(inset, inset, -inset, -inset);
    QPolygonF triangle;
    const qreal tip = placement.arrowTipOffset;
    switch (placement.arrowEdge) {
        case PopoverEdge::top:
            body.setTop(body.top() + arrow);
            triangle << QPointF(tip - kArrowHalfWidth, body.top() + 1) << QPointF(tip, frame.top())
                     << QPointF(tip + kArrowHalfWidth, body.top() + 1);
            break;
        case PopoverEdge::bottom:
            body.setBottom(body.bottom() - arrow);
            triangle << QPointF(tip - kArrowHalfWidth, body.bottom() - 1) << QPointF(tip, frame.bottom())
                     << QPointF(tip + kArrowHalfWidth, body.bottom() - 1);
            break;
        case PopoverEdge::leading:
            body.setLeft(body.left() + arrow);
            triangle << QPointF(body.left() + 1, tip - kArrowHalfWidth) << QPointF(frame.left(), tip)
                     << QPointF(body.left() + 1, tip + kArrowHalfWidth);
            break;
        case PopoverEdge::trailing:
            body.setRight(body.right() - arrow);
            triangle << QPointF(body.right() - 1, tip - kArrowHalfWidth) << QPointF(frame.right(), tip)
                     << QPointF(body.right() - 1, tip + kArrowHalfWidth);
            break;
    }
    QPainterPath path;
    path.addRoundedRect(body, kCornerRadius, kCornerRadius);
    QPainterPath arrowPath;
    arrowPath.addPolygon(triangle);
    arrowPath.closeSubpath();
    return path.united(arrowPath);
}

#ifdef ORVU_ASKS_XCB
xcb_connection_t* x11Connection() {
    if (QGuiApplication::platformName() != u"xcb") return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}
#endif

}  // namespace

quint32 PopoverHost::compositingManagerSelection() {
#ifdef ORVU_ASKS_XCB
    xcb_connection_t* connection = x11Connection();
    if (!connection) return 0;
    int screen = 0;
    char* host = nullptr;
    int display = 0;
    if (xcb_parse_display(nullptr, &host, &display, &screen) == 0) screen = 0;
    std::free(host);
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.constData()),
        nullptr);
    if (!atom) return 0;
    const xcb_atom_t selection = atom->atom;
    std::free(atom);
    return selection;
#else
    return 0;
#endif
}

bool PopoverHost::windowSystemShowsTranslucency() {
    // Wayland composites every window; the offscreen platform keeps the alpha.
    if (QGuiApplication::platformName() != u"xcb") return true;
#ifdef ORVU_ASKS_XCB
    // A compositing manager announces itself by owning its selection, as the
    // window manager standards have it.
    xcb_connection_t* connection = x11Connection();
    const quint32 selection = compositingManagerSelection();
    if (!connection || selection == 0) return false;
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
    if (!owner) return false;
    const bool owned = owner->owner != XCB_NONE;
    std::free(owner);
    return owned;
#else
    return false;  // no way to ask: cut the corners, which looks right either way
#endif
}

PopoverHost::PopoverHost(PopoverRegistry* registry, QWidget* parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint),
      m_layout(new QVBoxLayout(this)),
      m_registry(registry) {
    setAttribute(Qt::WA_TranslucentBackground);
    setObjectName(QStringLiteral("popover"));
    m_layout->setSpacing(0);
    applyMargins();
    setTheme(m_theme);
}

PopoverHost::~PopoverHost() {
    if (m_registry) m_registry->remove(this);
}

void PopoverHost::setContent(QWidget* content) {
    if (m_content == content) return;
    if (m_content) {
        m_layout->removeWidget(m_content);
        m_content->deleteLater();
    }
    m_content = content;
    if (content) m_layout->addWidget(content);
}

void PopoverHost::setTheme(const AppTheme& theme) {
    m_theme = theme;
    setPalette(themedPalette(palette(), theme, theme.palette.surfaceElevated));
    update();
}

void PopoverHost::applyMargins() {
    const int arrow = PopoverPlacement::kArrowLength;
    QMargins margins(kPadding, kPadding, kPadding, kPadding);
    switch (m_placement.arrowEdge) {
        case PopoverEdge::top:
            margins.setTop(kPadding + arrow);
            break;
        case PopoverEdge::bottom:
            margins.setBottom(kPadding + arrow);
            break;
        case PopoverEdge::leading:
            margins.setLeft(kPadding + arrow);
            break;
        case PopoverEdge::trailing:
            margins.setRight(kPadding + arrow);
            break;
    }
    m_layout->setContentsMargins(margins);
}

void PopoverHost::showFor(const QRect& anchor, PopoverEdge preferredArrowEdge, QScreen* screen) {
    if (!screen) screen = QGuiApplication::screenAt(anchor.center());
    if (!screen) screen = QGuiApplication::primaryScreen();
    m_anchor = anchor;
    m_preferredEdge = preferredArrowEdge;
    m_screen = screen;
    if (screen) setScreen(screen);
    m_isTranslucent = !m_translucencyCheck || m_translucencyCheck();
    place();
    // The window system may show see-through pixels this time and not the last.
    applyShape();
    m_closingByProgram = false;
    m_open = true;
    if (m_registry) m_registry->add(this);
    show();
    raise();
    activateWindow();
    if (m_content) m_content->setFocus(Qt::PopupFocusReason);
}

void PopoverHost::place() {
    QScreen* screen = m_screen.data();
    const QRect available = screen ? screen->availableGeometry() : QRect(m_anchor.center(), QSize(1, 1));
    // The size the layout gives the content: its hint within its own limits
    // (a fixed width wins over the hint).
    const QSize contentSize = m_content ? m_content->sizeHint()
                                              .expandedTo(m_content->minimumSizeHint())
                                              .expandedTo(m_content->minimumSize())
                                              .boundedTo(m_content->maximumSize())
                                        : QSize(0, 0);
    const QSize body(contentSize.width() + 2 * kPadding, contentSize.height() + 2 * kPadding);
    const PopoverPlacement placement = PopoverPlacement::place(m_anchor, body, m_preferredEdge, available);
    if (placement == m_placement && geometry() == placement.frame) return;
    m_placement = placement;
    applyMargins();
    setGeometry(m_placement.frame);
    applyShape();
    update();
}

bool PopoverHost::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // The content asked for another size: the card follows it, placed again.
    if (event->type() == QEvent::LayoutRequest && m_open && isVisible()) place();
    return handled;
}

void PopoverHost::closeAs(PopoverCloseReason reason) {
    if (!m_open) return;
    m_closingByProgram = reason == PopoverCloseReason::program;
    if (isVisible())
        hide();
    else
        finishClosing();
}

PresentationCloser PopoverHost::closer() {
    return [host = QPointer<PopoverHost>(this)] {
        if (host) host->closeAs(PopoverCloseReason::program);
    };
}

void PopoverHost::finishClosing() {
    if (!m_open) return;
    m_open = false;
    const PopoverCloseReason reason =
        m_closingByProgram ? PopoverCloseReason::program : PopoverCloseReason::user;
    m_closingByProgram = false;
    if (m_registry) m_registry->remove(this);
    Q_EMIT closed(reason);
    if (m_deleteOnClose) deleteLater();
}

QRegion PopoverHost::cardRegion() const {
    return QRegion(cardPath(QRectF(rect()), m_placement, 0).toFillPolygon().toPolygon(), Qt::WindingFill);
}

void PopoverHost::applyShape() {
    if (m_isTranslucent)
        clearMask();
    else
        setMask(cardRegion());
}

void PopoverHost::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Without see-through pixels the mask cuts the corners; what lies inside
    // it around the line would show black, so it takes the card's colour.
    if (!m_isTranslucent) painter.fillRect(rect(), m_theme.palette.surfaceElevated);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_theme.palette.border, 1));
    painter.setBrush(m_theme.palette.surfaceElevated);
    painter.drawPath(cardPath(QRectF(rect()), m_placement, 0.5));
}

void PopoverHost::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    applyShape();
}

void PopoverHost::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        closeAs(PopoverCloseReason::user);
        return;
    }
    QWidget::keyPressEvent(event);
}

void PopoverHost::mousePressEvent(QMouseEvent* event) {
    if (rect().contains(event->position().toPoint())) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    const QPointer<PopoverHost> self(this);
    Q_EMIT pressedOutside(event->globalPosition().toPoint(), event->timestamp());
    if (self) closeAs(PopoverCloseReason::user);
}

void PopoverHost::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    finishClosing();
}

}  // namespace orvu

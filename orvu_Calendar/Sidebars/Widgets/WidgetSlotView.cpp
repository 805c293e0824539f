#include "orvu_Calendar/Sidebars/Widgets/WidgetSlotView.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QAccessible>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QAccessibleWidget>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QMenu>

#include "orvu_Calendar/Shared/RightSidebarEnvironment.h"

namespace orvu {

// The top band of a slot: takes the presses there so a drag can reorder,
// and hands every press that is not a reorder on to the widget's view.
class WidgetSlotHeaderBand : public QWidget {
public:
    explicit WidgetSlotHeaderBand(WidgetSlotView& slot) : QWidget(&slot), m_slot(slot) {
        setObjectName(QStringLiteral("widgetSlotHeaderBand"));
        setAttribute(Qt::WA_NoSystemBackground);
    }

    void refreshCursor() {
        if (m_slot.isReordering())
            setCursor(Qt::ClosedHandCursor);
        else if (m_slot.canMoveUp() || m_slot.canMoveDown())
            setCursor(Qt::OpenHandCursor);
        else
            unsetCursor();
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        event->accept();
        if (event->button() != Qt::LeftButton) return;
        m_pressed = true;
        m_reordering = false;
        m_pressPosition = event->position();
        m_grabY = stackY(event);
        m_passThrough = !(m_slot.canMoveUp() || m_slot.canMoveDown());
        if (m_passThrough) forward(event);
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        if (!m_pressed) return;
        if (m_passThrough) {
            forward(event);
            return;
        }
        if (!m_reordering &&
            (event->position() - m_pressPosition).manhattanLength() < QApplication::startDragDistance())
            return;
        m_reordering = true;
        m_slot.reportReorder(WidgetSlotView::ReorderPhase::changed, m_grabY, stackY(event));
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (!m_pressed || event->button() != Qt::LeftButton) return;
        m_pressed = false;
        if (m_passThrough) {
            forward(event);
        } else if (m_reordering) {
            m_reordering = false;
            m_slot.reportReorder(WidgetSlotView::ReorderPhase::ended, m_grabY, stackY(event));
        } else {
            // A click, not a drag: it belongs to the widget's view.
            QMouseEvent press(QEvent::MouseButtonPress, event->position(), event->scenePosition(),
                              event->globalPosition(), Qt::LeftButton, Qt::LeftButton, event->modifiers());
            forward(&press);
            forward(event);
        }
        m_target = nullptr;
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override {
        event->accept();
        if (m_passThrough || !m_reordering) forward(event);
    }

    void contextMenuEvent(QContextMenuEvent* event) override {
        event->accept();
        m_slot.showHeaderMenu(event->globalPos());
    }

private:
    double stackY(QMouseEvent* event) const {
        QWidget* stack = m_slot.parentWidget();
        const QPointF point = mapTo(stack ? stack : &m_slot, event->position());
        return point.y();
    }

    // Sends the event to the deepest child of the widget's view under it.
    void forward(QMouseEvent* event) {
        QWidget* content = m_slot.content();
        if (!content) return;
        const QPointF inSlot = mapToParent(event->position());
        if (event->type() == QEvent::MouseButtonPress || !m_target) {
            QWidget* child = content->childAt(content->mapFrom(&m_slot, inSlot).toPoint());
            m_target = child ? child : content;
        }
        QWidget* target = m_target;
        if (!target) return;
        const QPointF local = target->mapFrom(&m_slot, inSlot);
        QMouseEvent copy(event->type(), local, event->scenePosition(), event->globalPosition(),
                         event->button(), event->buttons(), event->modifiers());
        QCoreApplication::sendEvent(target, &copy);
    }

    WidgetSlotView& m_slot;
    QPointer<QWidget> m_target;
    QPointF m_pressPosition;
    double m_grabY = 0;
    bool m_pressed = false;
    bool m_reordering = false;
    bool m_passThrough = false;
};

namespace {

// The slot as a named group whose actions move and hide its widget.
class WidgetSlotAccessible : public QAccessibleWidget {
public:
    explicit WidgetSlotAccessible(WidgetSlotView* slot) : QAccessibleWidget(slot, QAccessible::Grouping) {}

    QStringList actionNames() const override { return slot()->accessibleActionNames(); }
    void doAction(const QString& name) override { slot()->performAccessibleAction(name); }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    WidgetSlotView* slot() const { return static_cast<WidgetSlotView*>(widget()); }
};

QAccessibleInterface* slotAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("orvu::WidgetSlotView") && object && object->isWidgetType())
        return new WidgetSlotAccessible(static_cast<WidgetSlotView*>(object));
    return nullptr;
}

void installSlotAccessibleFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(slotAccessibleFactory);
        return true;
    }();
    (void)installed;
}

QString text(const char* english) {
    return QCoreApplication::translate("RightSidebar", english);
}

}  // namespace

WidgetSlotView::WidgetSlotView(RightSidebarWidget widget, QWidget* parent)
    : QWidget(parent), m_widget(widget), m_band(new WidgetSlotHeaderBand(*this)) {
    installSlotAccessibleFactory();
    setObjectName(QStringLiteral("widgetSlot-") + RightSidebarWidgets::rawValue(widget));
    setAccessibleName(rightSidebarWidgetTitle(widget));
    setFocusPolicy(Qt::TabFocus);
    m_band->raise();
}

WidgetSlotView::~WidgetSlotView() = default;

QString WidgetSlotView::moveUpText() {
    return text("Move Up");
}
QString WidgetSlotView::moveDownText() {
    return text("Move Down");
}
QString WidgetSlotView::hideText() {
    return text("Hide Widget");
}

void WidgetSlotView::setContent(QWidget* content) {
    if (m_content == content) return;
    delete m_content.data();
    m_content = content;
    if (content) {
        content->setParent(this);
        content->setGeometry(rect());
        content->show();
    }
    m_band->raise();
}

void WidgetSlotView::setMoveFlags(bool canMoveUp, bool canMoveDown) {
    if (m_canMoveUp == canMoveUp && m_canMoveDown == canMoveDown) return;
    m_canMoveUp = canMoveUp;
    m_canMoveDown = canMoveDown;
    m_band->refreshCursor();
}

void WidgetSlotView::setReordering(bool reordering) {
    if (m_isReordering == reordering) return;
    m_isReordering = reordering;
    // Lifted while dragged: an opaque card with a soft shadow below it.
    if (reordering) {
        auto* shadow = new QGraphicsDropShadowEffect(this);
        shadow->setColor(QColor(0, 0, 0, qRound(0.15 * 255)));
        shadow->setBlurRadius(12);
        shadow->setOffset(0, 2);
        setGraphicsEffect(shadow);
    } else {
        setGraphicsEffect(nullptr);
    }
    m_band->refreshCursor();
    update();
}

QMenu* WidgetSlotView::makeHeaderMenu(QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QPointer<WidgetSlotView> self(this);
    QAction* up = menu->addAction(moveUpText(), menu, [self] {
        if (self) self->moveUp();
    });
    up->setEnabled(m_canMoveUp);
    QAction* down = menu->addAction(moveDownText(), menu, [self] {
        if (self) self->moveDown();
    });
    down->setEnabled(m_canMoveDown);
    // A move the stack's ends rule out says why.
    menu->setToolTipsVisible(true);
    if (!m_canMoveUp) up->setToolTip(text("This widget is already at the top."));
    if (!m_canMoveDown) down->setToolTip(text("This widget is already at the bottom."));
    menu->addSeparator();
    menu->addAction(hideText(), menu, [self] {
        if (self) self->hideWidget();
    });
    return menu;
}

void WidgetSlotView::showHeaderMenu(const QPoint& globalPosition) {
    makeHeaderMenu(window())->popup(globalPosition);
}

QStringList WidgetSlotView::accessibleActionNames() const {
    QStringList names;
    if (m_canMoveUp) names << moveUpText();
    if (m_canMoveDown) names << moveDownText();
    names << hideText();
    return names;
}

void WidgetSlotView::performAccessibleAction(const QString& name) {
    if (name == moveUpText() && m_canMoveUp)
        moveUp();
    else if (name == moveDownText() && m_canMoveDown)
        moveDown();
    else if (name == hideText())
        hideWidget();
}

void WidgetSlotView::moveUp() {
    if (onMove) onMove(m_widget, -1);
}

void WidgetSlotView::moveDown() {
    if (onMove) onMove(m_widget, +1);
}

void WidgetSlotView::hideWidget() {
    if (onHide) onHide(m_widget);
}

void WidgetSlotView::reportReorder(ReorderPhase phase, double startY, double pointerY) {
    if (onReorder && parentWidget()) onReorder(m_widget, phase, startY, pointerY);
}

void WidgetSlotView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_content) m_content->setGeometry(rect());
    m_band->setGeometry(0, 0, width(), kHeaderBandHeight);
}

void WidgetSlotView::paintEvent(QPaintEvent*) {
    if (!m_isReordering) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = palette().color(QPalette::Window);
    fill.setAlphaF(0.92);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
    painter.fillPath(card, fill);
}

void WidgetSlotView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Menu) {
        event->accept();
        showHeaderMenu(mapToGlobal(QPoint(0, kHeaderBandHeight)));
        return;
    }
    QWidget::keyPressEvent(event);
}

void WidgetSlotView::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() == QContextMenuEvent::Keyboard) {
        event->accept();
        showHeaderMenu(mapToGlobal(QPoint(0, kHeaderBandHeight)));
        return;
    }
    event->ignore();
}

}  // namespace orvu

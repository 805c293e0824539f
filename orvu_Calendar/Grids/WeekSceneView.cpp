/*
 * Paints a stored scene into a widget and exposes its interactive, labelled elements to assistive
 * technologies. Events first pass through the mirror, so handlers work in logical coordinates,
 * while painting maps the scene back to what is shown. Assigning a scene or a style empties the
 * prepared area, so the next paint has the painter prepare tile images before it draws. The
 * accessible wrapper made by the factory reads the view's entries live, and each entry reaches
 * back to the view through a weak pointer.
 */
#include "orvu_Calendar/Grids/WeekSceneView.h"

#include <QtCore/QHash>
#include <QtGui/QHelpEvent>
#include <QtGui/QPaintEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QAccessibleWidget>
#include <QtWidgets/QToolTip>
#include <mutex>

#include "OrvuUI/Grid/GridPainter.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Grid/GridTextCache.h"

namespace orvu {

std::optional<QString> WeekSceneView::toolTipAt(QPointF) const {
    return std::nullopt;
}

bool WeekSceneView::event(QEvent* event) {
    const LayoutMirror shown = mirror();
    // A null result means the event needs no translation and is handled as it came. Otherwise the
    // handlers see the translated copy, which must outlive them so that the answer can be carried
    // back to the original event.
    if (const std::unique_ptr<QEvent> logical = shown.logicalEvent(*event)) {
        const bool handled = logicalEvent(logical.get());
        LayoutMirror::answer(*event, *logical);
        return handled;
    }
    return logicalEvent(event);
}

bool WeekSceneView::logicalEvent(QEvent* event) {
    if (event->type() == QEvent::LayoutDirectionChange) {
        // The prepared images were made for the scene in the other direction, so none of the
        // painted area counts as prepared any more. The event still goes on to QWidget below.
        m_preparedArea = QRegion();
        update();
    }
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (const auto text = toolTipAt(help->pos()))
            QToolTip::showText(help->globalPos(), *text, this);
        else
            QToolTip::hideText();
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

namespace {

// The view itself to assistive technologies: a group whose children are
// the view's entries.
class WeekSceneAccessible : public QAccessibleWidget {
public:
    explicit WeekSceneAccessible(WeekSceneView* view) : QAccessibleWidget(view, QAccessible::Grouping) {}

    int childCount() const override { return static_cast<int>(view()->accessibilityEntries().size()); }

    // An index outside the list gives null, also when a client still uses a child count from
    // before a rebuild.
    QAccessibleInterface* child(int index) const override {
        const auto& entries = view()->accessibilityEntries();
        if (index < 0 || index >= entries.size()) return nullptr;
        return entries[index];
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto& entries = view()->accessibilityEntries();
        for (qsizetype i = 0; i < entries.size(); ++i)
            if (entries[i] == child) return static_cast<int>(i);
        return -1;
    }

    // Entries follow scene order, so walking backwards finds the topmost one. Both the point and
    // the entry rectangles are in screen coordinates.
    QAccessibleInterface* childAt(int x, int y) const override {
        const auto& entries = view()->accessibilityEntries();
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
            if ((*it)->rect().contains(x, y)) return *it;
        return nullptr;
    }

private:
    // The cast holds because the factory creates this wrapper for a WeekSceneView and nothing
    // else.
    WeekSceneView* view() const { return static_cast<WeekSceneView*>(widget()); }
};

// Returning null for other objects lets Qt go on to its other factories.
QAccessibleInterface* sceneViewAccessibleFactory(const QString&, QObject* object) {
    if (auto* view = qobject_cast<WeekSceneView*>(object)) return new WeekSceneAccessible(view);
    return nullptr;
}

void installAccessibleFactoryOnce() {
    // Each view's constructor comes through here, and the flag lets the first one alone register
    // the factory.
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(&sceneViewAccessibleFactory); });
}

}  // namespace

WeekSceneView::WeekSceneView(QWidget* parent) : QWidget(parent) {
    installAccessibleFactoryOnce();
    // Qt no longer erases the background, so paintEvent must fill the whole exposed rectangle
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

WeekSceneView::~WeekSceneView() {
    // Entries are not QObject children, so nothing else would delete them with the view; they go
    // through the cache that owns them.
    for (AccessibilityEntry* entry : std::as_const(m_entries))
        QAccessible::deleteAccessibleInterface(entry->id());
}

bool WeekSceneView::setStyle(std::shared_ptr<const GridStyle> style) {
    // With no style set, the call goes through and returns true, even for a null argument.
    if (m_style && style == m_style) return false;
    m_style = std::move(style);
    m_painter = m_style ? std::make_shared<GridPainter>(m_style) : nullptr;
    m_preparedArea = QRegion();
    update();
    return true;
}

void WeekSceneView::setOnActivate(std::function<void(const GridElement&)> onActivate) {
    m_onActivate = std::move(onActivate);
}

void WeekSceneView::assignScene(GridScene scene) {
    m_scene = std::move(scene);
    m_preparedArea = QRegion();
    update();
    // The entries are read from m_scene, so the scene must be stored first; the signal comes last
    // so that listeners find both in step.
    rebuildAccessibilityEntries();
    Q_EMIT sceneAssigned();
}

// Old entries are pooled by element id and handed out again in scene order. With old ids a, a, b
// and new ids a, c, the second a is reused, c is created, and the first a and b are deleted.
void WeekSceneView::rebuildAccessibilityEntries() {
    QHash<QString, QList<AccessibilityEntry*>> pool;
    QStringList oldIDs;
    for (AccessibilityEntry* entry : std::as_const(m_entries)) {
        const QString id = entry->element() ? entry->element()->id : QString();
        pool[id].append(entry);
        oldIDs.append(id);
    }

    QList<AccessibilityEntry*> entries;
    QStringList newIDs;
    for (const GridElement& element : m_scene.elements) {
        if (!element.isInteractive || !element.accessibilityLabel) continue;
        AccessibilityEntry* entry = nullptr;
        auto found = pool.find(element.id);
        if (found != pool.end() && !found->isEmpty())
            entry = found->takeLast();
        else
            entry = new AccessibilityEntry(this);
        // A reused entry is assigned too, since its frame or label may have changed under the same
        // id.
        entry->assign(element);
        entries.append(entry);
        newIDs.append(element.id);
    }
    for (const auto& left : std::as_const(pool))
        for (AccessibilityEntry* entry : left) QAccessible::deleteAccessibleInterface(entry->id());

    m_entries = std::move(entries);
    if (newIDs != oldIDs) {
        QAccessibleEvent event(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&event);
        Q_EMIT accessibilityChildrenChanged();
    }
}

void WeekSceneView::paint(const GridScene& scene, GridPainter& painter, QPainter& qpainter,
                          const QRectF& dirty) {
    const LayoutMirror shown = mirror();
    if (!shown.isMirrored()) return painter.draw(scene, qpainter, dirty);
    // The scene is turned into its shown form, so the logical rectangle must be turned the same
    // way: in a view 400 wide, logical 0 to 100 is shown at 300 to 400. This path reads m_style,
    // which paintEvent guarantees by returning early without a painter.
    painter.draw(shown.scene(scene, *m_style), qpainter, shown.rect(dirty));
}

void WeekSceneView::drawElement(GridPainter& painter, const GridElement& element, QPainter& qpainter) const {
    const LayoutMirror shown = mirror();
    painter.draw(shown.isMirrored() ? shown.element(element, *m_style) : element, qpainter);
}

std::optional<GridElement> WeekSceneView::hitElement(QPointF point, bool farEdgesInside) const {
    for (auto it = m_scene.elements.crbegin(); it != m_scene.elements.crend(); ++it) {
        if (!it->isInteractive) continue;
        const QRectF& f = it->frame;
        // QRectF::contains accepts points on the far edges, so the exclusive case tests them
        // again. For a frame from 10 to 20, x = 20 is then outside, and two tiles that share an
        // edge do not both claim it.
        const bool inside = farEdgesInside
                                ? (point.x() >= f.left() && point.x() <= f.right() && point.y() >= f.top() &&
                                   point.y() <= f.bottom())
                                : f.contains(point) && point.x() < f.right() && point.y() < f.bottom();
        if (inside) return *it;
    }
    return std::nullopt;
}

void WeekSceneView::paintEvent(QPaintEvent* event) {
    QPainter qpainter(this);
    const QRect exposed = event->rect();
    qpainter.fillRect(exposed,
                      m_style ? m_style->inputs().theme.palette.canvas : palette().color(QPalette::Window));
    if (!m_painter) return;
    // The tile images kept follow the view's own area (a day column's
    // background spans the whole view, shown or not), at the current device
    // pixel ratio; the laid-out texts, shared by the window's views, what
    // the window shows.
    m_painter->setMaxTileBytes(GridPainter::tileBytesFor(size(), devicePixelRatioF()));
    m_style->textCache().setMaxBytes(GridTextCache::bytesFor(window()->size()));
    // The tile images missing under an area not painted since the scene was
    // assigned are made on a worker first, then composited here.
    const LayoutMirror shown = mirror();
    if (!(QRegion(exposed) - m_preparedArea).isEmpty()) {
        // Preparation takes the mirrored scene with the exposed rectangle as shown, whereas
        // paint() below takes the logical scene with a logical rectangle.
        m_painter->prepareOnPool(shown.scene(m_scene, *m_style), devicePixelRatioF(), QRectF(exposed));
        m_preparedArea += exposed;
    }
    // Only the exposed rectangle was filled with the canvas, so elements reaching past it must not
    // draw over pixels kept from earlier paints.
    qpainter.setClipRect(exposed);
    paint(m_scene, *m_painter, qpainter, shown.rect(QRectF(exposed)));
}

// MARK: accessibility entries

WeekSceneView::AccessibilityEntry::AccessibilityEntry(WeekSceneView* owner) : m_owner(owner) {
    // Registering hands ownership to the accessibility cache; the id is what the view later
    // deletes the entry by.
    m_id = QAccessible::registerAccessibleInterface(this);
}

void WeekSceneView::AccessibilityEntry::assign(const GridElement& element) {
    m_element = element;
}

bool WeekSceneView::AccessibilityEntry::press() const {
    if (!m_owner || !m_element || !m_owner->m_onActivate) return false;
    m_owner->m_onActivate(*m_element);
    return true;
}

bool WeekSceneView::AccessibilityEntry::isValid() const {
    return !m_owner.isNull();
}

QWindow* WeekSceneView::AccessibilityEntry::window() const {
    return m_owner ? m_owner->window()->windowHandle() : nullptr;
}

QAccessibleInterface* WeekSceneView::AccessibilityEntry::parent() const {
    return m_owner ? QAccessible::queryAccessibleInterface(m_owner.data()) : nullptr;
}

QString WeekSceneView::AccessibilityEntry::text(QAccessible::Text type) const {
    if (type != QAccessible::Name || !m_element) return {};
    return m_element->accessibilityLabel.value_or(QString());
}

QRect WeekSceneView::AccessibilityEntry::rect() const {
    if (!m_owner || !m_element || !m_owner->isVisible()) return {};
    // Rounds outward to whole pixels: a frame from 10.4 to 20.2 covers 10 to 21.
    const QRect local = m_owner->shownRect(m_element->frame).toAlignedRect();
    return QRect(m_owner->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State WeekSceneView::AccessibilityEntry::state() const {
    QAccessible::State state;
    if (!m_owner || !m_owner->isVisible()) state.invisible = true;
    return state;
}

void* WeekSceneView::AccessibilityEntry::interface_cast(QAccessible::InterfaceType type) {
    // The cast matters because the class has two bases: the action part lies at another address
    // than the object, and a void pointer cannot be adjusted later.
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QStringList WeekSceneView::AccessibilityEntry::actionNames() const {
    if (!m_owner || !m_element || !m_owner->m_onActivate) return {};
    return {pressAction()};
}

void WeekSceneView::AccessibilityEntry::doAction(const QString& actionName) {
    if (actionName == pressAction()) press();
}

}  // namespace orvu

#pragma once

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtGui/QAccessibleInterface>
#include <QtGui/QRegion>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuUI/Grid/GridScene.h"
#include "OrvuUI/Layout/LayoutMirror.h"

class QPainter;

namespace orvu {

class GridPainter;
class GridStyle;

// The base of every retained-scene strip of the day and week views (header,
// all-day row, working-location row, timed grid). It holds one grid style,
// the painter bound to it and the scene a subclass built, paints the exposed
// rectangle of that scene, and offers the scene's interactive, labelled
// elements to assistive technologies as accessibility entries that survive
// rebuilds while their element ids stay. It knows nothing of events, tasks
// or dates.
//
// The view is opaque: it fills the exposed rectangle with the theme's canvas
// before drawing, and draws only the elements that meet that rectangle
// through paint().
//
// Subclass contract: a host first stores the subclass's callbacks, then
// calls setStyle() with the shared style, then stores new data, then calls
// the subclass's rebuild, forced when setStyle() reported a change. A
// rebuild does nothing without a style or with a zero width, skips while
// its inputs and width are unchanged, and otherwise assigns the new scene
// through assignScene(). Hit tests walk the scene from its last element to
// its first and consider interactive elements only.
//
// Under a right-to-left layout the view is mirrored by mirror(): scenes,
// hit tests, gestures and the points of paint() stay logical (the first day
// at x = 0); the view draws them mirrored and hands its subclass every
// pointer event (mouse, context menu, tooltip, drag and drop) at its
// logical position. Whatever leaves the view in its own coordinates (a
// popover's anchor, an accessibility rectangle) goes through shownRect().
//
// Main thread only.
//
//   view->setStyle(WeekGridStyle::style(theme, scheme, mode, scale));
class WeekSceneView : public QWidget {
    Q_OBJECT

public:
    class AccessibilityEntry;

    explicit WeekSceneView(QWidget* parent = nullptr);
    ~WeekSceneView() override;

    // Takes the style when none was set yet or when it is another instance
    // than the current one (identity, not equality): a new painter is made
    // for it, the whole view is scheduled for repainting and true is
    // returned. The same instance again changes nothing and returns false.
    // The scene is not rebuilt here; the result is the caller's force flag.
    virtual bool setStyle(std::shared_ptr<const GridStyle> style);
    using QWidget::setStyle;

    const std::shared_ptr<const GridStyle>& gridStyle() const { return m_style; }
    // The painter of the current style; null until a style is set.
    GridPainter* painter() const { return m_painter.get(); }
    // The same painter, shared with work that outlives a style change.
    const std::shared_ptr<GridPainter>& gridPainterShared() const { return m_painter; }
    const GridScene& scene() const { return m_scene; }

    // Called when an assistive technology presses an entry. Without a
    // handler a press is refused (it reports failure and does nothing).
    void setOnActivate(std::function<void(const GridElement&)> onActivate);
    bool hasActivateHandler() const { return static_cast<bool>(m_onActivate); }

    // The accessibility children, in scene order.
    const QList<AccessibilityEntry*>& accessibilityEntries() const { return m_entries; }

    // Re-lists the entries from the scene: one per interactive element with
    // a label, in scene order, reusing an entry of the same element id
    // (taken from the end of that id's entries) and dropping the rest. The
    // assistive technologies hear of it only when the list of ids changed.
    virtual void rebuildAccessibilityEntries();

    // The topmost interactive element under a point of the view (points on
    // the right and bottom edges are outside), for hosts that take clicks.
    std::optional<GridElement> elementAt(QPointF point) const { return hitElement(point, false); }
    // The tooltip over a point, shown on the desktop's tooltip request;
    // none by default (and then any shown one is hidden).
    virtual std::optional<QString> toolTipAt(QPointF point) const;

    // Between the logical scene and the view as shown: mirrored under a
    // right-to-left layout, the identity otherwise.
    LayoutMirror mirror() const { return LayoutMirror(width(), layoutDirection()); }
    // A logical rectangle where the view shows it.
    QRectF shownRect(const QRectF& logical) const { return mirror().rect(logical); }

Q_SIGNALS:
    // The list of entry ids changed (entries added, removed or reordered);
    // emitted with the reorder event sent to assistive technologies.
    void accessibilityChildrenChanged();
    // A newly built scene was assigned (after its entries were rebuilt).
    void sceneAssigned();

protected:
    bool event(QEvent* event) override;
    // Draws the scene's elements that meet `dirty` (enlarged by the
    // elements' dirty outset); `dirty` is logical, as the scene is.
    // Overrides draw single elements through drawElement().
    virtual void paint(const GridScene& scene, GridPainter& painter, QPainter& qpainter, const QRectF& dirty);
    // Draws one logical element where the view shows it.
    void drawElement(GridPainter& painter, const GridElement& element, QPainter& qpainter) const;

    // Stores a newly built scene, schedules a repaint of the whole view and
    // rebuilds the accessibility entries.
    void assignScene(GridScene scene);

    // The topmost interactive element containing the point; with
    // `farEdgesInside` false, points on the right and bottom edges are
    // outside.
    std::optional<GridElement> hitElement(QPointF point, bool farEdgesInside) const;

    void paintEvent(QPaintEvent* event) override;

private:
    // The event as the subclass takes it: tooltips, then QWidget's handlers.
    bool logicalEvent(QEvent* event);

    std::shared_ptr<const GridStyle> m_style;
    std::shared_ptr<GridPainter> m_painter;
    GridScene m_scene;
    std::function<void(const GridElement&)> m_onActivate;
    QList<AccessibilityEntry*> m_entries;
    QRegion m_preparedArea;  // painted since the scene was assigned
};

// One accessibility child of a scene view: a button standing for one scene
// element. Owned by the accessibility cache (registered at creation, deleted
// through it when its view drops it or is destroyed); its view is held
// weakly, so an entry whose view is gone has an empty rectangle and refuses
// presses.
class WeekSceneView::AccessibilityEntry : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit AccessibilityEntry(WeekSceneView* owner);

    QAccessible::Id id() const { return m_id; }
    const std::optional<GridElement>& element() const { return m_element; }
    void assign(const GridElement& element);

    // Calls the view's activation handler with the element and returns
    // true; false (and nothing happens) without a view, an element or a
    // handler.
    bool press() const;

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text, const QString&) override {}
    // The element's frame in screen coordinates while the view is shown;
    // empty otherwise.
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // Offers the press action only while a press would succeed.
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<WeekSceneView> m_owner;
    std::optional<GridElement> m_element;
    QAccessible::Id m_id = 0;
};

}  // namespace orvu

#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <functional>

#include "OrvuCore/Preferences/RightSidebarLayout.h"

class QMenu;

namespace orvu {

class WidgetSlotHeaderBand;

// One widget of the widget stack in its rounded slot. The widget's view
// fills the slot; over its top 22 points lies the header band:
//   - a left-button drag there reports `onReorder` (changed with every
//     move, ended on release) when the widget can move up or down; a press
//     that does not become a drag, and any press while it cannot move, goes
//     through to the widget's own view;
//   - a secondary click there, or the Menu key on the focused slot, opens
//     the header menu "Move Up", "Move Down", "Hide Widget".
// For assistive technologies the slot is a group named by the widget's title
// offering the same three actions. Main thread only; the stack owns it.
class WidgetSlotView : public QWidget {
    Q_OBJECT
public:
    enum class ReorderPhase { changed, ended };
    static constexpr int kHeaderBandHeight = 22;
    static constexpr double kCornerRadius = 8;

    explicit WidgetSlotView(RightSidebarWidget widget, QWidget* parent = nullptr);
    ~WidgetSlotView() override;

    RightSidebarWidget widget() const { return m_widget; }
    // The widget's own view, reparented into the slot; may be null (a slot
    // whose widget has no view yet shows nothing).
    void setContent(QWidget* content);
    QWidget* content() const { return m_content; }

    bool canMoveUp() const { return m_canMoveUp; }
    bool canMoveDown() const { return m_canMoveDown; }
    void setMoveFlags(bool canMoveUp, bool canMoveDown);
    bool isReordering() const { return m_isReordering; }
    void setReordering(bool reordering);

    // The header menu, parented to `parent` and deleted when closed.
    QMenu* makeHeaderMenu(QWidget* parent);
    void showHeaderMenu(const QPoint& globalPosition);

    // The accessible actions in the order offered now.
    QStringList accessibleActionNames() const;
    void performAccessibleAction(const QString& name);

    static QString moveUpText();
    static QString moveDownText();
    static QString hideText();

    std::function<void(RightSidebarWidget, int step)> onMove;
    std::function<void(RightSidebarWidget)> onHide;
    std::function<void(RightSidebarWidget, ReorderPhase, double startY, double pointerY)> onReorder;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    friend class WidgetSlotHeaderBand;
    void moveUp();
    void moveDown();
    void hideWidget();
    void reportReorder(ReorderPhase phase, double startY, double pointerY);

    RightSidebarWidget m_widget;
    QPointer<QWidget> m_content;
    WidgetSlotHeaderBand* m_band;
    bool m_canMoveUp = false;
    bool m_canMoveDown = false;
    bool m_isReordering = false;
};

}  // namespace orvu

#pragma once

#include <QtWidgets/QWidget>
#include <functional>

namespace orvu {

// The 16-point band between two slots of the widget stack. It only reports
// the pointer: `onDrag` with the pointer's y in the parent's coordinates on
// every move of a left-button drag, `onEnd` once when such a drag ends (a
// press without a drag ends nothing), `onReset` on a double click. Draws a
// 1-point separator line across its middle, stronger while hovered or
// dragged. Main thread only.
class RightSidebarDividerView : public QWidget {
    Q_OBJECT
public:
    explicit RightSidebarDividerView(QWidget* parent = nullptr);

    std::function<void(double pointerY)> onDrag;
    std::function<void()> onEnd;
    std::function<void()> onReset;

    bool isHovering() const { return m_isHovering; }
    bool isDragging() const { return m_isDragging; }
    // The line's colour now: the separator colour, or the stronger one.
    QColor lineColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_isHovering = false;
    bool m_isDragging = false;
};

}  // namespace orvu

#pragma once

#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <functional>

namespace orvu {

// The coloured capsule at the end of an event row that joins its call: a
// camera symbol and "Join" in white on the provider's colour, 18 % darker
// while the mouse is over it or pressed on it. A release inside it closes
// the panel and runs `handler` on a later turn; the row's own handler never
// runs for it. Never stretches or shrinks. Main thread only.
class MenuBarJoinPill : public QWidget {
    Q_OBJECT
public:
    MenuBarJoinPill(const QColor& color, const QString& title, std::function<void()> handler,
                    QWidget* parent = nullptr);

    QSize sizeHint() const override;
    bool isHovered() const { return m_hovered; }
    const QString& title() const { return m_title; }
    // Closes the panel, then runs the handler.
    void activate();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void setHovered(bool hovered);

    QColor m_color;
    QString m_title;
    std::function<void()> m_handler;
    bool m_hovered = false;
};

}  // namespace orvu

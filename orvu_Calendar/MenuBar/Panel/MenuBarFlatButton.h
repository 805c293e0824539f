#pragma once

#include <QtCore/QPointF>
#include <QtCore/QSize>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtWidgets/QAbstractButton>
#include <functional>
#include <optional>

namespace orvu {

// The focus row's borderless buttons, in two styles. Round: a 22 px circle
// (or the size the creator fixes) with a faint fill and outline, darker
// while hovered or pressed, and a tinted symbol centred and moved by
// `symbolOffset`. Plain: a capsule around a text title, filled with `fill`
// when set, else faintly while hovered or pressed. Pressing runs `onPress`;
// the panel stays open. Never takes the keyboard focus. Main thread only.
class MenuBarFlatButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit MenuBarFlatButton(QWidget* parent = nullptr);

    std::optional<QColor> fill;
    bool circle = false;
    QSize padding{12, 4};
    QString symbol;
    double symbolPointSize = 9;
    QColor symbolTint;
    QPointF symbolOffset{0, 0};
    QFont titleFont;
    QColor titleColor;
    std::function<void()> onPress;

    bool isHovered() const { return m_hovered; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void drawSymbol(QPainter& painter);

    bool m_hovered = false;
};

}  // namespace orvu
